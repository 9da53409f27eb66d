/*
 * Constructs the App: window models get the App itself, then five Wire calls connect their
 * reactions.
 */
#include "app/App.h"

namespace yfe {

App::App(Ports p)
    : ports(p), frmMain(*this), frmDirSelect(*this), frmEditSetting(*this), frmNewProfile(*this), frmAbout(*this) {
  WireProfiles(*this);
  WireOtherSettings(*this);
  WireTextures(*this);
  WireLaunch(*this);
  WireAbout(*this);
}

}  // namespace yfe
