// The floor for the readers: reads a WAD2 or PAK directory, picks the names the way the front
// end does (no "PALETTE"; PAK paths holding "textures", cut by 9, without .wal/.WAL), keeps at
// most 32,767, sorts them the way the list does and prints them. No checks, no list file.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::int32_t Int32(const unsigned char* p) {
  return static_cast<std::int32_t>(p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24);
}

bool Less(const std::string& a, const std::string& b) {
  auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return lower(a[i]) < lower(b[i]);
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

void Erase(std::string& text, const char* what) {
  for (std::size_t at = 0; (at = text.find(what, at)) != std::string::npos;) text.erase(at, 4);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  bool pak = std::strcmp(argv[1], "pak") == 0;
  std::FILE* file = std::fopen(argv[2], "rb");
  if (!file) return 1;
  unsigned char header[12];
  if (std::fread(header, 1, 12, file) != 12) return 1;
  long offset = Int32(header + (pak ? 4 : 8));
  std::size_t entrySize = pak ? 64 : 32;
  std::size_t count = pak ? Int32(header + 8) / 64 : Int32(header + 4);
  std::vector<unsigned char> directory(count * entrySize);
  std::fseek(file, offset, SEEK_SET);
  if (std::fread(directory.data(), 1, directory.size(), file) != directory.size()) return 1;
  std::fclose(file);

  std::vector<std::string> names;
  for (std::size_t i = 0; i < count && names.size() < 32767; ++i) {
    const char* field = reinterpret_cast<const char*>(directory.data() + i * entrySize + (pak ? 0 : 16));
    std::string name(field, strnlen(field, pak ? 56 : 16));
    if (pak) {
      if (name.find("textures") == std::string::npos || name.size() < 9) continue;
      name.erase(0, 9);
      Erase(name, ".wal");
      Erase(name, ".WAL");
    } else if (name == "PALETTE") {
      continue;
    }
    names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end(), Less);
  std::string out;
  for (const auto& name : names) out.append(name).push_back('\n');
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}
