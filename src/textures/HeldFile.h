// A host file kept open while one reader reads it range after range: the WAD making reads many
// small ranges (a map's texture headers, a WAD's lumps) and would otherwise open the file for
// each. Not for several threads at once; FileBytes is.
#pragma once
#include <cstdio>
#include <filesystem>
#include <string>

#include "textures/ByteSource.h"

namespace yfe {

class HeldFile : public ByteSource {
 public:
  HeldFile(std::filesystem::path host, std::string name) : host_(std::move(host)), name_(std::move(name)) {}
  ~HeldFile() override;
  HeldFile(const HeldFile&) = delete;
  HeldFile& operator=(const HeldFile&) = delete;

  // Opens a regular file (never a FIFO or a device) and finds its size.
  Outcome Open();
  std::uint64_t size() const override { return size_; }
  Outcome Read(std::uint64_t offset, std::uint64_t length, std::string& out) const override;
  const std::string& name() const override { return name_; }

 private:
  std::filesystem::path host_;
  std::string name_;
  std::FILE* file_ = nullptr;
  std::uint64_t size_ = 0;
};

}  // namespace yfe
