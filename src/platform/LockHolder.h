// Who holds a lock file: for a message that says why a lock did not come.
#pragma once
#include <string>

namespace yfe {

// Waits at most `patienceMilliseconds` for an exclusive flock on the open file `fd`, trying
// again every few milliseconds; true when it came. With 0, tries once.
bool TakeLockWithin(int fd, int patienceMilliseconds);

// The process that holds a flock on the file `path`, as "process 1234 (yelto_fe, stopped)",
// or "another process" when the system does not tell.
std::string LockHolder(const std::string& path);

}  // namespace yfe
