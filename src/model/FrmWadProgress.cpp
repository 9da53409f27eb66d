/*
 * Names the progress window and marks its step label as holding host text.
 */
#include "model/FrmWadProgress.h"

namespace yfe {

FrmWadProgress::FrmWadProgress() : FormModel("frmWadProgress") {
  caption = "Making a Texture WAD";
  lblWadStep.setTextCoding(TextCoding::Host);
}

}  // namespace yfe
