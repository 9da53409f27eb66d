/*
 * Names the dialog and marks its path fields and source list as holding host text.
 */
#include "model/FrmMakeWad.h"

namespace yfe {

FrmMakeWad::FrmMakeWad() : FormModel("frmMakeWad") {
  caption = "Make a Texture WAD";
  for (TextBox* box : {&txtWadFile, &txtWadPalette}) box->setTextCoding(TextCoding::Host);
  lstWadSources.setTextCoding(TextCoding::Host);
}

}  // namespace yfe
