// Where the window goes: the display platform chosen from the session, and a clear line in place
// of Qt's abort when no display can be reached.
#pragma once
#include <functional>
#include <optional>
#include <string>

namespace yfe::window {

inline constexpr const char* kNoDisplayLine =
    "yelto_fe: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY reaches one); "
    "texture names are listed without one: yelto_fe --list-textures SOURCE";

// The platform plugins to try, in order ("wayland;xcb" on a Wayland session, "xcb" on X11);
// empty when QT_QPA_PLATFORM chooses; nullopt when no display is set at all.
// `variable` reads the environment.
std::optional<std::string> ChoosePlatform(const std::function<std::string(const char*)>& variable);

// While alive (around the construction of the application object), Qt's messages are dropped,
// and a fatal one (no platform plugin could be started: the display is unreachable) prints
// kNoDisplayLine and ends the process with 1 instead of aborting with a core dump. The dropped
// warnings tell of a platform tried before the one that worked, or of the failure the line
// reports.
class DisplayGuard {
 public:
  DisplayGuard();
  ~DisplayGuard();
  DisplayGuard(const DisplayGuard&) = delete;
  DisplayGuard& operator=(const DisplayGuard&) = delete;
};

}  // namespace yfe::window
