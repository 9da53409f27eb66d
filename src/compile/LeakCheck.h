// Whether a compile step found a leak, from the compiler's own evidence: the point file (.pts) or
// line file (.lin) it writes beside the map, which leads into the leak, and its own leak line.
// Never a word somewhere in its output: compilers echo paths ("Input file: /maps/leaks/box.map").
// And which lines of the output tell of a failure or a warning.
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

// Whether a line of a compiler's output (its colour sequences read) is the compiler's own report
// of a leak: "Leak file written to box.pts", or a line that starts with "**** leaked ****",
// "MAP LEAKED" or "LEAK:".
bool SaysLeak(std::string_view line);

// Whether a line is the banner that compilers print before the message of a failure
// ("************ ERROR ************"): the line that says what failed is the next one.
bool IsErrorBanner(std::string_view line);

// Whether a line of output tells of a failure: a leak, an error or a fatal stop, as a word of
// the text, not a part of a path or a file name ("Input file: /maps/errors/box.map"), and not a
// banner. The output marks these lines.
bool IsFailingLine(std::string_view line);

// Whether a line starts with a warning ("WARNING: ...", "*** WARNING 06: ...").
bool IsWarningLine(std::string_view line);

}  // namespace yfe
