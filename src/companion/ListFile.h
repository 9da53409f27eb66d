// Writing a file of the library (the list file, a written WAD): all of it at once, through a new
// file beside it that is renamed over it, so the file is never seen half-written and a link
// planted at its name is replaced, not followed.
#pragma once
#include <cstdio>
#include <functional>
#include <string>

namespace yfe::companion {

// Writes `target` through `write`, which fills the open temporary file and returns false when it
// could not. False when anything failed; the old target then stays and no temporary file remains.
bool ReplaceFileWith(const char* target, const std::function<bool(std::FILE*)>& write);

// False when the text could not be written or put in place; the old list file then stays.
bool ReplaceListFile(const char* listFile, const std::string& text);

}  // namespace yfe::companion
