// The options of the yelto_fe command line: what it asks for, its usage text and its version.
// Read before anything else, so that --help and --version need no display and touch no file.
#pragma once
#include <string>
#include <vector>

namespace yfe {

struct Options {
  enum Kind {
    Window,        // the window, or the direct launch of `maps` when there are any
    Help,          // print the usage, exit 0
    Version,       // print the name and version, exit 0
    ListTextures,  // the lister, with `listArguments`
    CheckMap,      // the map check, with `listArguments`
    Compile,       // compile `maps[0]` without a window, and play it when `play`
    MakeWad,       // make a WAD, with `listArguments`
    Wrong          // print `error` and the usage to standard error, exit 2
  } kind = Window;
  std::vector<std::string> maps;
  std::vector<std::string> listArguments;  // starting with "--list-textures", "--check-map" or "--make-wad"
  std::string error;
  bool play = false;
};

// `arguments` without the program's own name. "--" ends the options: everything after it is a
// path, whatever its first character. Before it, --help and --version win wherever they stand,
// "--list-textures", "--check-map", "--compile" and "--make-wad" must come first, and any other word that starts
// with "-" (but "-" alone) is an unknown option: no option is ever taken as a map path.
// "--compile" takes one map and, anywhere before "--", "--play".
Options ParseOptions(const std::vector<std::string>& arguments);

// The usage of every form, ending with a line break.
std::string UsageText();
// "yelto_fe" and the version, ending with a line break.
std::string VersionText();

}  // namespace yfe
