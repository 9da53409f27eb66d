// The profile that a map file names in the comment lines at its top.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace yfe {

class DosDriveView;

// The name after "profile " in the first comment line ("//...") that holds it, trimmed; the
// header ends at the first line that begins with "{". Lines end with CR LF, LF or CR.
// nullopt when the header names no profile.
std::optional<std::string> ReadMapHeaderProfile(std::string_view text);

// True for a name that can only mean a CFG file in the editor's folder: not empty, and without
// "\", "/", ":", ".." or control characters.
bool IsPlainCfgName(std::string_view name);

// The most bytes of a map file read for its header: thousands of comment lines, where a real
// map's header holds a few before its first "{". A map of gigabytes is never read whole for it.
inline constexpr std::size_t kMapHeaderBytes = std::size_t{1} << 20;

// The lines of a file's first bytes that were read whole: all of `start` when the file ended
// there, else `start` up to its last line end, since the bound may have cut the last line.
std::string_view WholeLinesOf(std::string_view start, bool fileEnded);

// The profile named by the header of a map file, when it is a plain CFG base name. Only the
// first kMapHeaderBytes are read. A map file is outside input: any other name counts as none.
std::optional<std::string> MapFileProfile(const DosDriveView& drives, std::string_view mapPath);

}  // namespace yfe
