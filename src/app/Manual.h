// F1: the manual (the README this program was installed or built with, else its manual page) in
// the desktop's viewer.
#pragma once
#include <string>
#include <vector>

namespace yfe {

class App;

// Where the manual may be, in the order looked at, for the program at `programPath`: the
// installed README (<prefix>/share/doc/...), the README beside the program (a build folder), the
// installed manual page.
std::vector<std::string> ManualPlaces(const std::string& programPath);

// Opens the first manual found; says where it looked when none is, and when no viewer opens it.
void OpenManual(App& app);

}  // namespace yfe
