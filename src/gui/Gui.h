// All views of the front end over one application: the splash and main windows, and the modal
// windows that the dialogs adapter builds on their first showing.
#pragma once
#include <memory>

#include "model/App.h"
#include "gui/MainWindow.h"
#include "gui/QtDialogs.h"
#include "gui/SplashView.h"

namespace yfe::gui {

class Gui {
 public:
  Gui(App& app, QtDialogs& dialogs);
  MainWindow& mainWindow() { return *main_; }
  SplashView& splash() { return *splash_; }

 private:
  std::unique_ptr<SplashView> splash_;
  std::unique_ptr<MainWindow> main_;
};

}  // namespace yfe::gui
