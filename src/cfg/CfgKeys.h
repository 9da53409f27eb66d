// The setting keys of a CFG file, in the order the writer writes them.
#pragma once
#include <array>
#include <optional>
#include <string_view>

namespace yfe {

inline constexpr std::size_t kCfgKeyCount = 22;

// The keys of the table, in the writer's order; each names one field of CfgProfile.
const std::array<std::string_view, kCfgKeyCount>& CfgKeyTable();

// The position of a key in the table (exact, case-sensitive), or nullopt for a key outside it.
std::optional<std::size_t> FindCfgKey(std::string_view name);

// The key that names the current profile: written by the writer, ignored by the reader.
inline constexpr std::string_view kProfileKey = "profile";

}  // namespace yfe
