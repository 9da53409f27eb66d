/*
 * Decides whether one folder or file name opens in DOS as it stands, and makes up 8.3 names for
 * names that do not. CheckDosName runs its tests in a fixed order: blank, then bad character, then
 * tilde, then 8.3 shape, then device name. A name is reported under the first problem it hits, and
 * DescribeDosNameProblem turns that result into message text. ShortNameFor filters a long name
 * down to DOS characters through Usable, then numbers the base until the result is neither a
 * device nor in the caller's taken set.
 */
#include "launch/DosNames.h"

#include "common/TextProcs.h"

namespace yfe {

namespace {

constexpr std::string_view kOtherCharacters = "_-!#$&'()@^`{}";

// Only ASCII letters, digits and the listed punctuation pass, so any byte of 0x80 or above fails.
// '.' and '~' are not in the set; the callers deal with them.
bool IsDosCharacter(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
         kOtherCharacters.find(static_cast<char>(c)) != std::string_view::npos;
}

bool IsDevice(std::string_view base) {
  static const std::set<std::string> devices{"CON",  "PRN",  "AUX",  "NUL",  "CLOCK$", "COM1", "COM2", "COM3",
                                             "COM4", "COM5", "COM6", "COM7", "COM8",   "COM9", "LPT1", "LPT2",
                                             "LPT3", "LPT4", "LPT5", "LPT6", "LPT7",   "LPT8", "LPT9"};
  // The base is compared in upper case, so "nul" and "Com1" match.
  return devices.count(ToUpper(base)) > 0;
}

// The characters of `text` that DOS takes, in upper case.
std::string Usable(std::string_view text) {
  std::string kept;
  for (unsigned char c : text)
    if (IsDosCharacter(c)) kept += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return kept;
}

}  // namespace

DosNameProblem CheckDosName(std::string_view name) {
  // The blank test runs before the scan, so a name with both a blank and a tilde reports Blank.
  if (name.find(' ') != std::string_view::npos) return DosNameProblem::Blank;
  bool tilde = false;
  for (unsigned char c : name) {
    if (c == '~') {
      tilde = true;
    } else if (c != '.' && !IsDosCharacter(c)) {
      return DosNameProblem::Character;
    }
  }
  // The tilde is reported only after the whole scan, so a bad character anywhere wins over it.
  if (tilde) return DosNameProblem::Alias;
  const auto dot = name.find('.');
  const std::string_view base = name.substr(0, dot);
  const std::string_view extension = dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
  // "E1M1.MAP" splits into "E1M1" and "MAP" and passes. "A.B.C" leaves a dot in its extension,
  // "A." has nothing after its dot, and ".X" has an empty base, so all three are NotShort.
  if (base.empty() || base.size() > 8 || extension.size() > 3 || extension.find('.') != std::string_view::npos ||
      (dot != std::string_view::npos && extension.empty()))
    return DosNameProblem::NotShort;
  if (IsDevice(base)) return DosNameProblem::Device;
  return DosNameProblem::None;
}

std::string DescribeDosNameProblem(DosNameProblem problem, std::string_view name) {
  const std::string quoted = "\"" + std::string(name) + "\"";
  switch (problem) {
    case DosNameProblem::None:
      return {};
    case DosNameProblem::NotShort:
      return quoted + " is not an 8.3 name";
    case DosNameProblem::Blank:
      return quoted + " holds a blank";
    case DosNameProblem::Character:
      return quoted + " holds a character that DOS does not take";
    case DosNameProblem::Alias:
      return quoted + " holds a \"~\", the mark of the short names that DOSBox makes up";
    case DosNameProblem::Device:
      return quoted + " is the name of a DOS device";
  }
  // This is reached only for a value outside the listed enumerators, which gets no text.
  return {};
}

std::string ShortNameFor(std::string_view longName, const std::set<std::string>& taken) {
  const auto dot = longName.rfind('.');
  // A leading dot counts as no extension, so ".profile" becomes "PROFILE", because Usable drops
  // the dot.
  const bool hasExtension = dot != std::string_view::npos && dot > 0;
  std::string base = Usable(hasExtension ? longName.substr(0, dot) : longName).substr(0, 8);
  std::string extension = hasExtension ? Usable(longName.substr(dot + 1)).substr(0, 3) : std::string();
  // A name with no usable characters, such as "~~~.map", becomes "FILE.MAP".
  if (base.empty()) base = "FILE";
  if (!extension.empty()) extension.insert(0, ".");
  std::string first = base;
  for (unsigned number = 1;; ++number) {
    if (number > 1) {
      const std::string digits = std::to_string(number);
      // From the second try on, the digits replace the end of the base so that it stays within
      // eight characters. "LONGNAME" at number 12 gives "LONGNA12", and at number 1 the base
      // stands alone.
      first = base.substr(0, 8 - digits.size()) + digits;
    }
    std::string candidate = first + extension;
    // Only the part before the extension is tested as a device, so "con.txt" moves on to
    // "CON2.TXT". Candidates are upper case, which matches the upper-case names in `taken`.
    if (!IsDevice(first) && taken.count(candidate) == 0) return candidate;
  }
}

}  // namespace yfe
