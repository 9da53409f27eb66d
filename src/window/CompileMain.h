// The command line's compile in the window library: it runs Qt's event loop without a display,
// for the step processes' output as it comes.
#pragma once

#define YFE_COMPILE_MAIN "yfe_compile_main"

extern "C" {
// Compiles `map` (and plays it when `play` is not 0) as `yelto_fe --compile` does. Returns the
// exit code.
using YfeCompileMain = int (*)(const char* program, const char* map, int play);
__attribute__((visibility("default"))) int yfe_compile_main(const char* program, const char* map, int play);
}
