// Which names DOS opens as they stand, and short names of the front end's own for those it
// does not. DOSBox shows a host name that DOS cannot open under an alias ("MY_BIG~1.MAP")
// whose number depends on the folder and the DOSBox version, so the front end never hands
// DOS such a name: it finds them here and chooses names of its own.
#pragma once
#include <set>
#include <string>
#include <string_view>

namespace yfe {

// Why DOS cannot open one name (a folder or file name, without separators).
enum class DosNameProblem {
  None,
  NotShort,   // not 8.3: more than eight characters, more than three after the ".", or more dots
  Blank,      // a blank, which DOS takes as the end of the name
  Character,  // a character outside DOS's set (letters, digits, _-!#$&'()@^`{}), or not ASCII
  Alias,      // a "~": DOSBox's own short names have one, so a real one may clash with them
  Device,     // the name of a DOS device (CON, NUL, COM1, ...), which DOS opens whatever the extension
};

// The problem of a name; None for a name that DOS opens as it stands (letter case does not
// matter: DOS compares names in upper case).
DosNameProblem CheckDosName(std::string_view name);

// The problem in words, for a message: "e1m1_remake.map is not an 8.3 name".
std::string DescribeDosNameProblem(DosNameProblem problem, std::string_view name);

// A name that DOS opens, made for `longName`: its letters, digits and DOS's other characters
// in upper case, the part before the last "." cut to eight and the extension to three, with a
// number at the end of the first part when `taken` (upper-case names) holds it already.
std::string ShortNameFor(std::string_view longName, const std::set<std::string>& taken);

}  // namespace yfe
