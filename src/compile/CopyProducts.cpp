#include "compile/CopyProducts.h"

#include <filesystem>

namespace yfe {

namespace {

Outcome CopyInto(const std::filesystem::path& file, const std::filesystem::path& folder) {
  const std::filesystem::path target = folder / file.filename();
  std::error_code error;
  if (std::filesystem::equivalent(file, target, error)) return Outcome::Success();
  std::filesystem::copy_file(file, target, std::filesystem::copy_options::overwrite_existing, error);
  if (error) return Outcome::Failure(target.string(), error.message());
  return Outcome::Success();
}

}  // namespace

Outcome CopyProducts(const std::string& bsp, const std::string& lit, const std::string& mapsFolder) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(bsp, error))
    return Outcome::Failure(bsp, "the compilers made no such file");
  std::filesystem::create_directories(mapsFolder, error);
  if (error) return Outcome::Failure(mapsFolder, error.message());
  if (Outcome copied = CopyInto(bsp, mapsFolder); !copied) return copied;
  if (!lit.empty() && std::filesystem::is_regular_file(lit, error)) return CopyInto(lit, mapsFolder);
  return Outcome::Success();
}

}  // namespace yfe
