// Text pieces of the .map association on freedesktop systems.
#pragma once
#include <string>
#include <string_view>

namespace yfe {

constexpr const char* kMapMimeType = "text/x-quake-map";
constexpr const char* kDesktopFileName = "yelto_fe.desktop";

// The Exec value that starts `programPath` with the chosen files: the path quoted as one
// argument by the Desktop Entry rules, then escaped as a string value, then " -- %F"
// (so that a file whose name starts with "-" is never taken for an option).
std::string DesktopExecValue(const std::string& programPath);

// The mimeapps.list text without `desktopId` as the default application of `mimeType`: the
// id is taken out of that entry of [Default Applications], and the entry goes when it is
// left empty. Everything else stays as written.
std::string RemoveDefaultApplication(std::string_view text, const std::string& mimeType, const std::string& desktopId);

// The default application of `mimeType` in a mimeapps.list text: the first id of its entry in
// [Default Applications], or an empty text when there is none.
std::string DefaultApplication(std::string_view text, const std::string& mimeType);

}  // namespace yfe
