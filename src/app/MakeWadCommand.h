// The command line's WAD making: yelto_fe --make-wad OUT.WAD SOURCE... [--palette FILE]
// makes a WAD2 of the sources' textures without a window, prints the report and exits 0 when the
// WAD was written.
#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace yfe {

class PictureReader;

inline constexpr const char* kMakeWadOption = "--make-wad";
// The palette for pictures when no game folder among the sources has one.
inline constexpr const char* kWadPaletteOption = "--palette";

// `arguments` starts with "--make-wad"; "--" ends the options. `pictures` decodes PNG pictures
// (may be null). Returns the exit code: 0 when the WAD was written, 1 when it was not (the
// reason on `err`), 2 for a wrong command line.
int MakeWadCommand(const std::vector<std::string>& arguments, const PictureReader* pictures, std::ostream& out,
                   std::ostream& err);

}  // namespace yfe
