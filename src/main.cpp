// yelto_fe: builds the models, the real adapters and the views, and runs start-up.
#include <QApplication>
#include <iostream>
#include <string_view>

#include "platform/QtSettingsStore.h"
#include "platform/SystemPorts.h"
#include "textures/TextureLister.h"

int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == yfe::kListTexturesOption) {  // no display needed
    yfe::QtSettingsStore store;
    yfe::QtEnvironment env;
    return yfe::ListTextures({argv + 1, argv + argc}, store, env, std::cout, std::cerr);
  }
  QApplication application(argc, argv);
  return 0;
}
