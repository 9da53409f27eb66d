// Symbolic links on the host, for names of the front end's own that stand for a user's file.
#pragma once
#include <filesystem>

#include "common/Outcome.h"

namespace yfe {

// Makes `link` a symbolic link to `target` (which need not exist). Fails, naming the link,
// when `link` exists or cannot be made.
Outcome MakeLink(const std::filesystem::path& target, const std::filesystem::path& link);

}  // namespace yfe
