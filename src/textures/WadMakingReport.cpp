// The report of a making, as a few lines for the user.
#include <string>

#include "textures/WadMaking.h"

namespace yfe {

namespace {

// The most entries of one kind named; the rest are counted.
constexpr std::size_t kMostNamed = 10;

template <class Item, class Line>
void ListSome(std::string& text, const std::string& title, const std::vector<Item>& items, Line line) {
  if (items.empty()) return;
  text += title + " (" + std::to_string(items.size()) + "):\n";
  for (std::size_t i = 0; i < items.size() && i < kMostNamed; ++i) text += "  " + line(items[i]) + "\n";
  if (items.size() > kMostNamed) text += "  and " + std::to_string(items.size() - kMostNamed) + " more\n";
}

}  // namespace

std::string WadMakingReport::Text() const {
  std::string text;
  if (ok()) text = "Wrote " + std::to_string(written) + (written == 1 ? " texture to " : " textures to ") +
                   output + ".\n";
  else text = "No WAD was written: " + outcome.Describe() + "\n";
  // The counts even when nothing was written: they say what was found.
  for (const FromSource& from : sources)
    text += "  " + std::to_string(from.textures) + (from.textures == 1 ? " texture from " : " textures from ") +
            from.source + "\n";
  if (duplicates > 0)
    text += std::to_string(duplicates) + (duplicates == 1 ? " texture was" : " textures were") +
            " the same as one of the same name already taken, and written once.\n";
  if (!palette.empty()) text += "Colours of pictures brought to the palette of " + palette + ".\n";
  auto change = [](const NameChange& c) { return c.from + " -> " + c.to + " (" + c.source + ")"; };
  ListSome(text, "Renamed, as a texture of the same name with other pixels was taken before", renamed, change);
  ListSome(text, "Names with blanks, which a map cannot name, written with _", blanks, change);
  ListSome(text, "Names cut to 15 characters", cut, change);
  ListSome(text, "Skipped", skipped, [](const Skipped& s) { return s.what + ": " + s.why; });
  return text;
}

}  // namespace yfe
