// yelto_fe: the command line. Its options are read before anything else, and --help, --version,
// the texture lister and the map check run here on the core alone, without loading any Qt
// library; the window lives in libyelto_fe_window.so, loaded only when it is wanted, and so does
// --compile, which runs Qt's processes without a display, and the PNG reader of --make-wad.
#include <dlfcn.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/MakeWadCommand.h"
#include "app/MapChecker.h"
#include "app/Options.h"
#include "app/ProcessEnvironment.h"
#include "app/TextureLister.h"
#include "settings/StoreFile.h"
#include "textures/PictureFiles.h"
#include "window/CompileMain.h"
#include "window/PictureReaderEntry.h"
#include "window/WindowMain.h"

namespace {

// The window library in the program's private library folder (YFE_PRIVATE_LIBDIR, relative to
// the program's own folder once installed), beside the program in the build folder, or wherever
// the program's RUNPATH leads the loader.
void* LoadWindowLibrary(const std::string& programPath) {
  if (!programPath.empty()) {
    std::filesystem::path own = std::filesystem::path(programPath).parent_path();
    for (const auto& folder : {own / YFE_PRIVATE_LIBDIR, own})
      if (void* library = dlopen((folder / YFE_WINDOW_LIBRARY).c_str(), RTLD_NOW | RTLD_LOCAL)) return library;
  }
  return dlopen(YFE_WINDOW_LIBRARY, RTLD_NOW | RTLD_LOCAL);
}

// An entry of the window library, or null after saying why it cannot be loaded.
template <class Entry>
Entry LoadEntry(const char* name) {
  yfe::ProcessEnvironment env;
  void* library = LoadWindowLibrary(env.ProgramPath());
  auto entry = library ? reinterpret_cast<Entry>(dlsym(library, name)) : nullptr;
  if (!entry) {
    const char* reason = dlerror();
    std::cerr << "yelto_fe: cannot load the window library " YFE_WINDOW_LIBRARY ": " << (reason ? reason : "") << '\n';
  }
  return entry;
}

int RunWindow(const std::vector<std::string>& maps, const char* programName) {
  auto windowMain = LoadEntry<YfeWindowMain>(YFE_WINDOW_MAIN);
  if (!windowMain) return 1;
  std::vector<const char*> paths;
  for (const auto& map : maps) paths.push_back(map.c_str());
  return windowMain(programName, static_cast<int>(paths.size()), paths.data());
}

// The compile runs in the window library too, for Qt's processes, but opens no window.
int RunCompile(const std::string& map, bool play, const char* programName) {
  auto compileMain = LoadEntry<YfeCompileMain>(YFE_COMPILE_MAIN);
  if (!compileMain) return 1;
  return compileMain(programName, map.c_str(), play ? 1 : 0);
}

// Reads PNG pictures through the window library's reader on Qt, loaded at the first PNG: a WAD
// made of maps, WADs, TGA and PCX pictures loads no Qt library.
class PngThroughWindowLibrary : public yfe::PictureReader {
 public:
  yfe::Outcome Read(const std::filesystem::path& file, std::uint32_t largestSide, yfe::Picture& picture) const override {
    if (!loaded_) {
      loaded_ = true;
      if (auto entry = LoadEntry<YfePictureReader>(YFE_PICTURE_READER)) reader_ = entry();
    }
    if (!reader_) return yfe::Outcome::Failure("", "PNG pictures cannot be read: the window library is missing");
    return reader_->Read(file, largestSide, picture);
  }

 private:
  mutable bool loaded_ = false;
  mutable const yfe::PictureReader* reader_ = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
  yfe::ForgetRelativeBaseDirectories();
  const yfe::Options options = yfe::ParseOptions({argv + (argc > 0 ? 1 : 0), argv + argc});
  switch (options.kind) {
    case yfe::Options::Help:
      std::cout << yfe::UsageText() << std::flush;
      return std::cout ? 0 : 1;
    case yfe::Options::Version:
      std::cout << yfe::VersionText() << std::flush;
      return std::cout ? 0 : 1;
    case yfe::Options::Wrong:
      std::cerr << "yelto_fe: " << options.error << "\n" << yfe::UsageText();
      return 2;
    case yfe::Options::ListTextures: {  // no display needed
      yfe::ProcessEnvironment env;
      yfe::StoreFileReader store(yfe::StoreFilePath(env.ConfigHome(), env.HomeDirectory()));
      return yfe::ListTextures(options.listArguments, store, env, std::cout, std::cerr);
    }
    case yfe::Options::CheckMap: {  // no display needed
      yfe::ProcessEnvironment env;
      yfe::StoreFileReader store(yfe::StoreFilePath(env.ConfigHome(), env.HomeDirectory()));
      return yfe::CheckMaps(options.listArguments, store, env, std::cout, std::cerr);
    }
    case yfe::Options::MakeWad: {  // no display needed
      PngThroughWindowLibrary png;
      return yfe::MakeWadCommand(options.listArguments, &png, std::cout, std::cerr);
    }
    case yfe::Options::Compile:  // no display needed
      return RunCompile(options.maps.front(), options.play, argc > 0 ? argv[0] : "yelto_fe");
    case yfe::Options::Window:
      break;
  }
  return RunWindow(options.maps, argc > 0 ? argv[0] : "yelto_fe");
}
