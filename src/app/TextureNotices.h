// How the user is told what a texture listing met: the message box of each notice.
#pragma once
#include <string>
#include <vector>

#include "model/Ports.h"
#include "textures/Textures.h"

namespace yfe {

class App;

struct NoticeMessage {
  std::string text, title;
  MsgIcon icon = MsgIcon::None;
};

NoticeMessage TextureNoticeMessage(const TextureNotice& notice);

// Shows each notice's message box, in order.
void TellTextureNotices(App& app, const std::vector<TextureNotice>& notices);

}  // namespace yfe
