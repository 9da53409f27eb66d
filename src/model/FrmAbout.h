// The About window and the hidden picture window behind its close button.
#pragma once
#include <functional>
#include <string>

#include "model/Controls.h"
#include "model/FormModel.h"

namespace yfe {

class App;

// A picture control: which of its pictures it shows and whether it has a single-line border.
class PictureBox : public Control {
 public:
  using Control::Control;
  int picture() const { return picture_; }
  void setPicture(int picture) { if (picture_ != picture) { picture_ = picture; Notify(); } }
  bool border() const { return border_; }
  void setBorder(bool border) { if (border_ != border) { border_ = border; Notify(); } }

 private:
  int picture_ = 0;
  bool border_ = false;
};

class FrmAbout : public FormModel {
 public:
  explicit FrmAbout(App& app);

  // Client area of about 6150 x 4545 twips outside.
  static constexpr int kClientWidth = 6060, kClientHeight = 4140;

  PictureBox Image1{"Image1", "", {0, 0, 6060, 900}};
  Label lblTitle{"lblTitle", "Yelto Front End", {240, 1020, 3120, 375}};
  Label lblVersionCaption{"lblVersionCaption", "Version:", {240, 1440, 735, 255}};
  Label lblVersion{"lblVersion", "0.92 Beta", {990, 1440, 945, 255}};
  Label lblPlatform{"lblPlatform", "For  Windows 95", {1950, 1440, 1410, 255}};
  Label lblDesigned{"lblDesigned", "Designed for Yelto v.2.1 and higher", {240, 1740, 3120, 255}};
  Control Line1{"Line1", "", {240, 2100, 3120, 0}};
  Label lblAuthor{"lblAuthor", "Written by the Yelto FE developers", {240, 2220, 3120, 255}};
  Label lblEmail{"lblEmail", "E-mail: yelto-fe@example.org", {240, 2520, 3120, 255}};
  Label lblHomePage{"lblHomePage", "Home page: https://example.org/yelto_fe", {240, 2820, 3120, 255}};
  Control Line2{"Line2", "", {240, 3180, 3120, 0}};
  Label lblNotice{"lblNotice",
                  "Free software, given as it is, without any warranty. Yelto is the work of its own makers.",
                  {240, 3300, 3120, 495}};
  TextBox Text1{"Text1", {3480, 1020, 2460, 2400}};
  PictureBox cmdOK{"cmdOK", "", {4980, 3540, 960, 510}};
  // The two looks of cmdOK: b_ok(0) normal, b_ok(1) under the pointer. Never shown themselves.
  PictureBox b_ok0{"b_ok(0)", "", {4980, 3540, 960, 510}};
  PictureBox b_ok1{"b_ok(1)", "", {4980, 3540, 960, 510}};

  bool loaded() const { return loaded_; }
  // Runs the Load reaction; views listen to onLoad to start over (the notes scrolled to the top).
  void Load();
  std::function<void()> onLoad;

  // Events that the view delivers.
  void GotFocus();                  // the window or the notes box gets the focus
  void MouseMoveOnBackground();     // the pointer over the window's background or the notes box
  void MouseMoveOnOK();
  void MouseDownOnOK();
  void MouseUpOnOK(bool ctrl, bool shift, bool alt);
  void CloseBox();                  // closes instead of hiding: the next showing loads anew

 private:
  void NormalLook();
  App& app_;
  bool loaded_ = false;
};

class FrmBaby : public FormModel {
 public:
  FrmBaby();
  static constexpr int kClientWidth = 3405, kClientHeight = 4770;

  PictureBox Image1{"Image1", "", {120, 120, 3165, 3240}};
  Label lblName{"lblName", "Little Yelto", {120, 3480, 3165, 255}};
  Label lblCaption1{"lblCaption1", "Born:", {120, 3840, 1335, 255}};
  Label lblValue1{"lblValue1", "with version 0.92", {1470, 3840, 1815, 255}};
  Label lblCaption2{"lblCaption2", "Favourite toy:", {120, 4200, 1335, 255}};
  Label lblValue2{"lblValue2", "a 64 unit cube", {1470, 4200, 1815, 255}};

  void ClickImage() { Hide(); }
  void CloseBox() { Hide(); }
};

// The Click of cmdAbout: shows the About window modally, loading it on its first showing.
void ShowAbout(App& app);

}  // namespace yfe
