/*
 * Looks a program up the way a PATH search finds it, accepting only a regular file that the
 * process may execute. MissingProgramText builds on ProgramFound, which builds on FindProgram.
 */
#include "launch/ProgramLookup.h"

#include <sys/stat.h>
#include <unistd.h>

namespace yfe {

namespace {

bool IsExecutableFile(const std::string& path) {
  struct stat status {};
  // stat follows links, so a link to an executable counts. A folder with search permission fails
  // S_ISREG.
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

bool ProgramFound(const std::string& program, const std::string& searchPath) {
  return !FindProgram(program, searchPath).empty();
}

std::string FindProgram(const std::string& program, const std::string& searchPath) {
  if (program.empty()) return {};
  if (program.find('/') != std::string::npos) return IsExecutableFile(program) ? program : std::string();
  std::size_t start = 0;
  // The <= lets a trailing ':' yield a last, empty entry, which stands for the current folder. For
  // example, "/bin::/usr/bin" tries "/bin", then ".", then "/usr/bin".
  while (start <= searchPath.size()) {
    std::size_t end = searchPath.find(':', start);
    if (end == std::string::npos) end = searchPath.size();
    const std::string folder = end > start ? searchPath.substr(start, end - start) : ".";
    if (IsExecutableFile(folder + "/" + program)) return folder + "/" + program;
    start = end + 1;
  }
  return {};
}

std::string MissingProgramText(const std::string& program, const std::string& searchPath) {
  if (ProgramFound(program, searchPath)) return {};
  const std::string where = program.find('/') != std::string::npos ? "there is no program file " + program
                                                                    : "no program " + program + " is on the PATH";
  return "Run would stop when it starts DOSBox: " + where +
         ". Choose the DOSBox program in the DOSBox panel.\n\n";
}

}  // namespace yfe
