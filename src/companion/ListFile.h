// Writing a file of the library (the list file, a written WAD): all of it at once, through a new
// file beside it that is renamed over it, so the file is never seen half-written. The list file
// lies in a temporary folder: a link planted at its name is replaced, not followed. A WAD is the
// user's own file: a link is written through to its file, whose permissions stay, and a file the
// user may not write is refused.
#pragma once
#include <cstdio>
#include <functional>
#include <string>

namespace yfe::companion {

// Writes `target` through `write`, which fills the open temporary file and returns false when it
// could not. False when anything failed; the old target then stays and no temporary file remains.
enum class Links { Replace, WriteThrough };
bool ReplaceFileWith(const char* target, Links links, const std::function<bool(std::FILE*)>& write);

// False when the text could not be written or put in place; the old list file then stays.
bool ReplaceListFile(const char* listFile, const std::string& text);

}  // namespace yfe::companion
