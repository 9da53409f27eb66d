/*
 * Builds the About window's model and drives its picture button. cmdOK shows b_ok0's picture
 * normally and b_ok1's under the pointer, and gains a border while pressed. On release it either
 * hides the window or, with Ctrl alone, shows FrmBaby modally. ShowAbout loads the window once;
 * CloseBox clears loaded_ so the next showing loads again.
 */
#include "model/FrmAbout.h"

#include "model/App.h"

namespace yfe {

namespace {
const char* const kNotes =
    "Thanks for trying Yelto Front End!\r\n"
    "\r\n"
    "Please read the readme file that comes with the front end for the details on using it: "
    "it has information on known bugs, on the features of every panel, and tips for getting "
    "the most out of Yelto.\r\n"
    "\r\n"
    "Questions about the front end, bug reports and wishes go to the front end's developers "
    "(see the e-mail address on the left).\r\n"
    "\r\n"
    "Questions about Yelto itself, its editing commands and its CFG settings go to the makers "
    "of Yelto.\r\n"
    "\r\n"
    "Questions about Quake, Quake 2 and their tools are best asked where level designers meet.";
}  // namespace

FrmAbout::FrmAbout(App& app) : FormModel("frmAbout"), app_(app) {
  caption = "About Yelto Front End";
  Text1.setText(kNotes);
  Text1.setReadOnly(true);
  b_ok0.setVisible(false);
  b_ok1.setVisible(false);
  // Gives the under-pointer look a picture other than b_ok0's default of 0.
  b_ok1.setPicture(1);
}

void FrmAbout::NormalLook() {
  cmdOK.setPicture(b_ok0.picture());
  cmdOK.setBorder(false);
}

void FrmAbout::Load() {
  loaded_ = true;
  NormalLook();
  if (onLoad) onLoad();
}

void FrmAbout::GotFocus() { NormalLook(); }
void FrmAbout::MouseMoveOnBackground() { NormalLook(); }
void FrmAbout::MouseMoveOnOK() { cmdOK.setPicture(b_ok1.picture()); }
void FrmAbout::MouseDownOnOK() { cmdOK.setBorder(true); }

void FrmAbout::MouseUpOnOK(bool ctrl, bool shift, bool alt) {
  // Shift or Alt held together with Ctrl counts as a plain release and hides the window.
  if (ctrl && !shift && !alt) {
    app_.frmBaby.Show();
    app_.dialogs().ShowModal(app_.frmBaby);
    app_.frmBaby.Hide();
    return;
  }
  Hide();
}

void FrmAbout::CloseBox() {
  loaded_ = false;
  Hide();
}

FrmBaby::FrmBaby() : FormModel("frmBaby") {
  caption = "Oh Baby!!";
  Image1.setBorder(true);
}

void ShowAbout(App& app) {
  auto& about = app.frmAbout;
  if (!about.loaded()) about.Load();
  about.Show();
  app.dialogs().ShowModal(about);
  // Hidden once ShowModal returns, with loaded_ still set, so the next call skips Load.
  about.Hide();
}

}  // namespace yfe
