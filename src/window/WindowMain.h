// The window part of yelto_fe, built as the shared library libyelto_fe_window.so: the yelto_fe
// executable loads it only when the window is wanted, so that the command-line lister starts
// without loading the Qt GUI libraries.
#pragma once

#define YFE_WINDOW_LIBRARY "libyelto_fe_window.so"
#define YFE_WINDOW_MAIN "yfe_window_main"

extern "C" {
// Start-up, then the window until it closes; or the direct launch. Returns the exit code.
using YfeWindowMain = int (*)(int argc, char** argv);
__attribute__((visibility("default"))) int yfe_window_main(int argc, char** argv);
}
