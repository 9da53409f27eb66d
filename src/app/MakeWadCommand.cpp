/*
 * Parses the --make-wad command line into a WadMakingRequest, runs MakeWad and turns its report
 * into an exit code. The first path is the WAD to write, and the rest are sources. Options are
 * recognised only before "--".
 */
#include "app/MakeWadCommand.h"

#include "app/Options.h"
#include "textures/WadMaking.h"

namespace yfe {

namespace {

int Wrong(std::ostream& err, const std::string& error) {
  err << "yelto_fe: " << error << "\n" << UsageText();
  return 2;
}

}  // namespace

int MakeWadCommand(const std::vector<std::string>& arguments, const PictureReader* pictures, std::ostream& out,
                   std::ostream& err) {
  WadMakingRequest request;
  request.pictures = pictures;
  std::vector<std::string> paths;
  bool options = true;
  // Starts at 1 to skip "--make-wad" itself.
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (options && argument == "--") {
      options = false;
    } else if (options && argument == kWadPaletteOption) {
      if (i + 1 >= arguments.size()) return Wrong(err, std::string(kWadPaletteOption) + " takes a palette file");
      request.paletteFile = arguments[++i];
    } else if (options && argument.size() > 1 && argument[0] == '-') {
      return Wrong(err, "unknown option " + argument + " after " + kMakeWadOption);
    } else {
      paths.push_back(argument);
    }
  }
  if (paths.size() < 2) return Wrong(err, std::string(kMakeWadOption) + " takes the WAD to write and at least one source");
  request.output = paths.front();
  request.sources.assign(paths.begin() + 1, paths.end());
  const WadMakingReport report = MakeWad(request);
  out << report.Text() << std::flush;
  if (!report.ok()) {
    err << "yelto_fe: " << report.outcome.Describe() << "\n";
    return 1;
  }
  // A failed write to out still exits 1, even when the WAD was made.
  return out ? 0 : 1;
}

}  // namespace yfe
