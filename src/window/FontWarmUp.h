#pragma once

#include <thread>

namespace yfe::window {

// Loads fontconfig's configuration and font cache on a thread of its own while Qt connects to the
// display, so that the first text the window measures does not wait for it. The destructor waits
// for the thread; fontconfig keeps what it loaded for Qt's font database.
class FontWarmUp {
 public:
  FontWarmUp();
  ~FontWarmUp();
  FontWarmUp(const FontWarmUp&) = delete;
  FontWarmUp& operator=(const FontWarmUp&) = delete;

 private:
  std::thread thread_;
};

}  // namespace yfe::window
