/*
 * Creates the splash and main windows and registers, under each form's name, a factory that builds
 * that form's modal view on the app's model. A view's parent is the active window when one is
 * given, else the main window. The factories hold the app by reference, so it must outlive the
 * dialogs that use them.
 */
#include "gui/Gui.h"

#include "gui/AboutView.h"
#include "gui/DirSelectView.h"
#include "gui/FormDialogs.h"
#include "gui/TextureBrowserView.h"
#include "gui/WadViews.h"
#include "app/TextureWad.h"
#include "platform/QtPictureReader.h"

namespace yfe::gui {

Gui::Gui(App& app, QtDialogs& dialogs)
    : splash_(std::make_unique<SplashView>(app.frmSplash)), main_(std::make_unique<MainWindow>(app)) {
  MainWindow* main = main_.get();
  // A null active window falls back to the main window.
  auto owner = [main](QWidget* active) { return active ? active : main; };
  dialogs.RegisterView("frmDirSelect", [&app, owner](QWidget* active) {
    return new DirSelectView(owner(active), app.frmDirSelect);
  });
  dialogs.RegisterView("frmAbout", [&app, owner](QWidget* active) { return new AboutView(owner(active), app.frmAbout); });
  dialogs.RegisterView("frmEditSetting", [&app, owner](QWidget* active) {
    return new EditSettingView(owner(active), app.frmEditSetting);
  });
  dialogs.RegisterView("frmNewProfile", [&app, owner](QWidget* active) {
    return new NewProfileView(owner(active), app.frmNewProfile);
  });
  dialogs.RegisterView("frmTextureBrowser", [&app, owner](QWidget* active) {
    return new TextureBrowserView(owner(active), app.frmTextureBrowser);
  });
  dialogs.RegisterView("frmMakeWad", [&app, owner](QWidget* active) { return new MakeWadView(owner(active), app.frmMakeWad); });
  dialogs.RegisterView("frmWadProgress", [&app, owner](QWidget* active) {
    return new WadProgressView(owner(active), app.frmWadProgress);
  });
  // Static, so the reader lives until the program ends and the pointer passed on stays valid after
  // this constructor returns.
  static const QtPictureReader pictures;
  SetWadPictureReader(&pictures);
  dialogs.RegisterView("frmBaby", [&app, owner](QWidget* active) { return new BabyView(owner(active), app.frmBaby); });
}

}  // namespace yfe::gui
