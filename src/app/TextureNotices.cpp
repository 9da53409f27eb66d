/*
 * Turns each texture notice into one message box. A failed load adds the notice's text to the
 * load-failed message, under "Error!" with a warning icon. A full list always shows the same fixed
 * text.
 */
#include "app/TextureNotices.h"

#include "model/App.h"

namespace yfe {

NoticeMessage TextureNoticeMessage(const TextureNotice& notice) {
  switch (notice.kind) {
    case TextureNotice::LoadFailed:
      return {kLoadFailedMessage + notice.text, "Error!", MsgIcon::Warning};
    case TextureNotice::ListFull:
      return {kListFullMessage, "Yelto_fe", MsgIcon::None};
    case TextureNotice::FolderUnreadable:
    // These three kinds fall through to the plain box: the notice's own text, titled Yelto_fe,
    // with no icon.
    case TextureNotice::TooManyFolders:
    case TextureNotice::EntriesNotRead:
      break;
  }
  return {notice.text, "Yelto_fe", MsgIcon::None};
}

void TellTextureNotices(App& app, const std::vector<TextureNotice>& notices) {
  for (const TextureNotice& notice : notices) {
    NoticeMessage message = TextureNoticeMessage(notice);
    app.dialogs().MessageBox(message.text, message.title, message.icon, MsgButtons::OK);
  }
}

}  // namespace yfe
