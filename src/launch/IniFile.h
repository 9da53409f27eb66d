// Sectioned text files ("[section]" headers and key=value entries): setting one value.
#pragma once
#include <string>
#include <string_view>

#include "common/DosDriveView.h"

namespace yfe {

// The text with `key`=`value` set in the first section named `section`: the key's first entry
// there is replaced, or the entry is added as the section's last line, or the section is
// appended with the one entry. Empty lines are dropped and every line ends with `lineEnd`.
std::string SetIniValue(std::string_view text, const std::string& section, const std::string& key,
                        const std::string& value, std::string_view lineEnd = "\r\n");

// Sets the value in the file at `path` and rewrites it whole (atomically). -1 when no file
// exists there (nothing is written), -2 when it could not be read or written (with the
// system's reason in `reason`), 0 otherwise.
[[nodiscard]] int WriteIniValue(const DosDriveView& drives, std::string_view path, const std::string& section,
                  const std::string& key, const std::string& value, std::string_view lineEnd = "\r\n",
                  std::string* reason = nullptr);

}  // namespace yfe
