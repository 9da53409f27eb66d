/*
 * Turns the command-line words into one Options value. ParseOptions first finds "--", then scans
 * the words before it for --help and --version. It then handles the commands that must come first
 * and gives every other word to the window as a map. The listing, map-check and WAD forms keep
 * their whole argument list for their own parsers. --compile is parsed here by CompileOptions.
 */
#include "app/Options.h"

#include "app/MapChecker.h"
#include "app/CompileCommand.h"
#include "app/MakeWadCommand.h"
#include "app/TextureLister.h"

#ifndef YFE_VERSION
// The version printed when the build defines none.
#define YFE_VERSION "unknown"
#endif

namespace yfe {

namespace {

// "-" alone is not an option, so it is taken as a path.
bool IsOption(const std::string& argument) { return argument.size() > 1 && argument[0] == '-'; }

Options Wrong(std::string error) {
  Options wrong;
  wrong.kind = Options::Wrong;
  wrong.error = std::move(error);
  return wrong;
}

// "--compile" first, then one map and "--play" in any order; `end` is the index of "--".
Options CompileOptions(const std::vector<std::string>& arguments, std::size_t end) {
  Options options;
  options.kind = Options::Compile;
  // Starts at 1 to skip "--compile". After "--" every word is a map, even "--play": {"--compile",
  // "--", "-x.map"} gives end = 1 and maps = {"-x.map"}.
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    if (i == end) continue;
    if (i < end && arguments[i] == kPlayOption) options.play = true;
    else if (i < end && IsOption(arguments[i])) return Wrong("unknown option " + arguments[i] + " after --compile");
    else options.maps.push_back(arguments[i]);
  }
  // No map, or two maps, are both wrong.
  if (options.maps.size() != 1) return Wrong("--compile takes one map");
  return options;
}

}  // namespace

Options ParseOptions(const std::vector<std::string>& arguments) {
  Options options;
  std::size_t end = 0;  // the index of "--", or the count
  while (end < arguments.size() && arguments[end] != "--") ++end;
  // --help returns at once, while --version only marks the kind, so "--version --help" gives Help.
  for (std::size_t i = 0; i < end; ++i) {
    if (arguments[i] == "--help" || arguments[i] == "-h") {
      options.kind = Options::Help;
      return options;
    }
    if (arguments[i] == "--version") options.kind = Options::Version;
  }
  if (options.kind == Options::Version) return options;

  if (!arguments.empty() && (arguments[0] == kListTexturesOption || arguments[0] == kCheckMapOption)) {
    options.kind = arguments[0] == kListTexturesOption ? Options::ListTextures : Options::CheckMap;
    // The whole list is kept, with the option itself and any "--", for the command's own parser.
    options.listArguments = arguments;
    return options;
  }
  if (!arguments.empty() && arguments[0] == kCompileOption) return CompileOptions(arguments, end);
  if (!arguments.empty() && arguments[0] == kMakeWadOption) {
    options.kind = Options::MakeWad;
    options.listArguments = arguments;
    return options;
  }
  // The window form: a word before "--" that starts with "-" is always wrong. {"e1m1.map",
  // "--check-map"} gives "--check-map must come first".
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (i == end) continue;
    if (i < end && IsOption(arguments[i])) {
      Options wrong;
      wrong.kind = Options::Wrong;
      wrong.error = arguments[i] == kListTexturesOption || arguments[i] == kCheckMapOption ||
                            arguments[i] == kCompileOption || arguments[i] == kMakeWadOption
                        ? arguments[i] + " must come first"
                        : "unknown option " + arguments[i];
      return wrong;
    }
    options.maps.push_back(arguments[i]);
  }
  return options;
}

std::string UsageText() {
  return "usage: yelto_fe [--] [MAP...]\n"
         "       yelto_fe --list-textures [--game \"Quake\"|\"Quake 2\"] [--] SOURCE\n"
         "       yelto_fe --check-map [--] MAP...\n"
         "       yelto_fe --compile [--play] [--] MAP\n"
         "       yelto_fe --make-wad [--palette FILE] [--] OUT.WAD SOURCE...\n"
         "       yelto_fe --help | --version\n"
         "\n"
         "Without a map, opens the window that edits Yelto's settings. With maps, starts Yelto in\n"
         "DOSBox on them at once, with the profile the first map's header names.\n"
         "\n"
         "  --list-textures SOURCE  print the texture names of a WAD2 file, a PAK file, a Quake map\n"
         "                          (.bsp) or a folder of .wal files, one per line; needs no display\n"
         "  --game GAME             the game to list them for: \"Quake\" or \"Quake 2\"\n"
         "  --check-map MAP...      print for each map its entities, brushes and textures, then the\n"
         "                          textures that none of the profile's texture sources holds; exits\n"
         "                          1 when one is missing, 2 when a map cannot be read; needs no display\n"
         "  --compile MAP           compile MAP with the steps of its profile's Compile panel and\n"
         "                          copy the .bsp into the game folder; prints the output and exits\n"
         "                          with the failing step's status; needs no display\n"
         "  --play                  with --compile: then start the engine on the map\n"
         "  --make-wad OUT.WAD SOURCE...\n"
         "                          write a Quake WAD2 of the textures of the sources: game folders\n"
         "                          (Quake or its id1), .bsp, .pak, .wad files, folders of PNG, TGA\n"
         "                          and PCX pictures; prints what came from where; needs no display\n"
         "  --palette FILE          with --make-wad: the palette.lmp for pictures when no game folder\n"
         "                          among the sources has gfx/palette.lmp\n"
         "  --                      ends the options: what follows is a path even if it starts with -\n"
         "  -h, --help              print this help and exit\n"
         "  --version               print the version and exit\n";
}

// Without a defined YFE_VERSION this gives "yelto_fe unknown\n".
std::string VersionText() { return std::string("yelto_fe ") + YFE_VERSION + "\n"; }

}  // namespace yfe
