// The profile that a map file names in the comment lines at its top.
#pragma once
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

// The profile named by the header of a map file, when it is a plain CFG base name. A map file
// is outside input: any other name counts as none.
std::optional<std::string> MapFileProfile(const DosDriveView& drives, std::string_view mapPath);

}  // namespace yfe
