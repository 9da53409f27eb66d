/*
 * Creates a symbolic link through std::filesystem and turns its error code into a failed Outcome
 * that names the link.
 */
#include "common/HostLink.h"

#include <system_error>

namespace yfe {

Outcome MakeLink(const std::filesystem::path& target, const std::filesystem::path& link) {
  std::error_code ec;
  std::filesystem::create_symlink(target, link, ec);
  if (ec) return Outcome::Failure(link.string(), ec.message());
  return Outcome::Success();
}

}  // namespace yfe
