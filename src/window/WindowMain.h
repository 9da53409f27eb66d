// The window part of yelto_fe, built as the shared library libyelto_fe_window.so: the yelto_fe
// executable loads it only when the window is wanted, so that the command line starts without
// loading any Qt library.
#pragma once

#define YFE_WINDOW_LIBRARY "libyelto_fe_window.so"
#define YFE_WINDOW_MAIN "yfe_window_main"

extern "C" {
// Start-up, then the window until it closes; or the direct launch of `maps` when there are
// any. `program` is the name the program was started by. The command line has been read: no
// option reaches Qt, and every map path comes as it was given. Returns the exit code.
using YfeWindowMain = int (*)(const char* program, int mapCount, const char* const* maps);
__attribute__((visibility("default"))) int yfe_window_main(const char* program, int mapCount, const char* const* maps);
}
