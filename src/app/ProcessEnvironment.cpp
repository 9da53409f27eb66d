/*
 * Gives the environment port from the process itself, reading variables with getenv and paths with
 * std::filesystem. Each query returns an empty string, or a fixed default, when it fails.
 */
#include "app/ProcessEnvironment.h"

#include <cstdlib>
#include <filesystem>

namespace yfe {

namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable and an empty one both give "".
  return value ? value : "";
}

// Without a trailing slash, as QDir gives its paths.
std::string Clean(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  // Every trailing slash is removed except a lone "/": "/home/u//" gives "/home/u".
  return path;
}

}  // namespace

std::string ProcessEnvironment::CurrentDirectory() const {
  std::error_code ec;
  auto current = std::filesystem::current_path(ec);
  // Empty when the current folder cannot be read.
  return ec ? std::string() : current.string();
}

std::string ProcessEnvironment::TempDirectory() const {
  std::string temp = Variable("TMPDIR");
  return temp.empty() ? "/tmp" : Clean(temp);
}

std::string ProcessEnvironment::HomeDirectory() const {
  std::string home = Variable("HOME");
  return home.empty() ? "/" : Clean(home);
}

std::string ProcessEnvironment::ProgramPath() const {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  // Empty when the /proc link cannot be read.
  return ec ? std::string() : self.string();
}

std::string ProcessEnvironment::ConfigHome() const { return Variable("XDG_CONFIG_HOME"); }

void ForgetRelativeBaseDirectories() {
  for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"}) {
    const char* value = std::getenv(name);
    // A set but empty value also fails the '/' test and is unset.
    if (value && value[0] != '/') ::unsetenv(name);
  }
}

}  // namespace yfe
