/*
 * Takes an exclusive flock with a bounded wait, and names a lock's holder from Linux's /proc.
 * /proc/locks gives the holder's process id, matched by the file's device and inode, and
 * /proc/<pid>/comm and /proc/<pid>/stat give its name and state. A /proc file that cannot be read
 * gives an empty line, and so the plainer answer.
 */
#include "platform/LockHolder.h"

#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cerrno>
#include <cstdio>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace yfe {

namespace {

std::string FirstLine(const std::string& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  return line;
}

// The state letter of a process from its stat line (after the name in parentheses).
char StateOf(long pid) {
  const std::string stat = FirstLine("/proc/" + std::to_string(pid) + "/stat");
  const auto close = stat.rfind(')');
  // rfind finds the last ')', since the name may hold one; the state sits two characters on, past
  // the space, and is '?' for a short or missing line.
  return close != std::string::npos && close + 2 < stat.size() ? stat[close + 2] : '?';
}

// The holder's process id from /proc/locks, 0 when none is listed for the file.
long HolderPid(const std::string& path) {
  struct stat file {};
  if (::stat(path.c_str(), &file) != 0) return 0;
  std::ifstream locks("/proc/locks");
  for (std::string line; std::getline(locks, line);) {
    // "1: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF"; a waiter's line has "->" after the number.
    std::istringstream fields(line);
    std::string number, kind, mode, access, where;
    long pid = 0;
    if (!(fields >> number >> kind) || kind == "->") continue;
    if (!(fields >> mode >> access >> pid >> where)) continue;
    unsigned major = 0, minor = 0;
    unsigned long long inode = 0;
    // The device numbers are hexadecimal and the inode decimal; a line of another form is skipped.
    if (std::sscanf(where.c_str(), "%x:%x:%llu", &major, &minor, &inode) != 3) continue;
    if (inode == file.st_ino && major == ::major(file.st_dev) && minor == ::minor(file.st_dev)) return pid;
  }
  return 0;
}

}  // namespace

bool TakeLockWithin(int fd, int patienceMilliseconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(patienceMilliseconds);
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    // An interrupted try is simply repeated.
    if (errno == EINTR) continue;
    // Any error but contention fails at once; with a patience of 0 the deadline has already passed
    // after the first try.
    if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

std::string LockHolder(const std::string& path) {
  const long pid = HolderPid(path);
  if (pid <= 0) return "another process";
  std::string text = "process " + std::to_string(pid);
  const std::string name = FirstLine("/proc/" + std::to_string(pid) + "/comm");
  const char state = StateOf(pid);
  const bool stopped = state == 'T' || state == 't';
  // A stopped process without a name gives "(stopped)"; a running one with neither adds no
  // parentheses.
  if (!name.empty() || stopped) text += " (" + name + (stopped ? (name.empty() ? "stopped" : ", stopped") : "") + ")";
  return text;
}

}  // namespace yfe
