// yelto_fe: the command-line lister runs here on the core and QtCore (for the settings store);
// the window lives in libyelto_fe_window.so, loaded only when it is wanted, so that listing
// textures does not pay for loading the Qt GUI libraries.
#include <dlfcn.h>

#include <filesystem>
#include <iostream>
#include <string_view>

#include "platform/QtSettingsStore.h"
#include "platform/SystemPorts.h"
#include "app/TextureLister.h"
#include "window/WindowMain.h"

namespace {

// The window library beside the executable; else wherever the loader finds it.
void* LoadWindowLibrary() {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    if (void* library = dlopen((self.parent_path() / YFE_WINDOW_LIBRARY).c_str(), RTLD_NOW | RTLD_LOCAL))
      return library;
  }
  return dlopen(YFE_WINDOW_LIBRARY, RTLD_NOW | RTLD_LOCAL);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == yfe::kListTexturesOption) {  // no display needed
    yfe::QtSettingsStore store;
    yfe::QtEnvironment env;
    return yfe::ListTextures({argv + 1, argv + argc}, store, env, std::cout, std::cerr);
  }
  void* library = LoadWindowLibrary();
  auto windowMain = library ? reinterpret_cast<YfeWindowMain>(dlsym(library, YFE_WINDOW_MAIN)) : nullptr;
  if (!windowMain) {
    const char* reason = dlerror();
    std::cerr << "yelto_fe: cannot load the window library " YFE_WINDOW_LIBRARY ": " << (reason ? reason : "") << '\n';
    return 1;
  }
  return windowMain(argc, argv);
}
