// Writing the list file: all names at once, through a new file beside it that is renamed over
// it, so the list file is never seen half-written and a link planted at its name is replaced,
// not followed.
#pragma once
#include <string>

namespace yfe::companion {

// False when the text could not be written or put in place; the old list file then stays.
bool ReplaceListFile(const char* listFile, const std::string& text);

}  // namespace yfe::companion
