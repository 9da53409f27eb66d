// Whether a compile step found a leak: the compilers write a point file (.pts) or a line file
// (.lin) beside the map that leads into the leak, and say so in their output.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace yfe {

// The leak files of a map as they stand before a step: each path with its last write time
// when it exists.
class LeakFiles {
 public:
  explicit LeakFiles(const std::string& mapHostPath);
  // The name of a leak file that the step wrote (new, or written since), when there is one.
  std::optional<std::string> WrittenSince() const;

 private:
  struct Seen {
    std::filesystem::path path;
    std::optional<std::filesystem::file_time_type> written;
  };
  std::vector<Seen> seen_;
};

// Whether a line of a compiler's output reports a leak ("**** leaked ****", "Leak file
// written"), not a setting or a denial ("-noleak", "no leaks").
bool SaysLeak(std::string_view line);

// Whether a line of output tells of a failure: a leak, an error or a fatal stop. The output
// marks these lines.
bool IsFailingLine(std::string_view line);

}  // namespace yfe
