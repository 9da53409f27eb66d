/*
 * Builds the WAD dialog and the progress window from their models through the binder helpers; the
 * progress window waits before it appears, so short work never shows it.
 */
#include "gui/WadViews.h"

#include <QEventLoop>
#include <QTimer>

#include "gui/Binders.h"

namespace yfe::gui {

MakeWadView::MakeWadView(QWidget* parent, FrmMakeWad& model) : ModalView(parent, model) {
  LabelFor(MakeLabel(this, model.lblWadSources, layout_), MakeListBox(this, model.lstWadSources, layout_), layout_);
  MakeButton(this, model.cmdAddWadSourceFile, layout_);
  MakeButton(this, model.cmdAddWadSourceFolder, layout_);
  Named(MakeButton(this, model.cmdRemoveWadSource, layout_), QStringLiteral("Remove the source"));
  LabelFor(MakeLabel(this, model.lblWadFile, layout_), MakeTextBox(this, model.txtWadFile, layout_), layout_);
  Named(MakeButton(this, model.cmdBrowseWadFile, layout_), QStringLiteral("Choose the WAD file"));
  LabelFor(MakeLabel(this, model.lblWadPalette, layout_), MakeTextBox(this, model.txtWadPalette, layout_), layout_);
  Named(MakeButton(this, model.cmdBrowseWadPalette, layout_), QStringLiteral("Choose the palette"));
  MakeLabel(this, model.lblWadPaletteNote, layout_);
  QPushButton* make = MakeButton(this, model.cmdMakeWadOK, layout_);
  // Being the default button, it is pressed by Enter in the text boxes.
  make->setDefault(true);
  make->setAutoDefault(true);
  MakeButton(this, model.cmdCancel, layout_);
  // The title bar's close box goes through the model, which decides what closing means.
  onCloseBox = [&model] { model.CloseBox(); };
  FitAndPlace(FrmMakeWad::kClientWidth, FrmMakeWad::kClientHeight);
}

WadProgressView::WadProgressView(QWidget* parent, FrmWadProgress& model) : ModalView(parent, model) {
  MakeLabel(this, model.lblWadStep, layout_);
  Named(MakeProgressBar(this, model.prgWad, layout_), QStringLiteral("Progress"));
  MakeButton(this, model.cmdCancelWad, layout_);
  BindTimer(this, model.tmrWadMaking);
  onCloseBox = [&model] { model.CloseBox(); };
  FitAndPlace(FrmWadProgress::kClientWidth, FrmWadProgress::kClientHeight);
}

int WadProgressView::exec() {
  QEventLoop wait;
  // This local loop ends at the show delay or as soon as the model hides itself, whichever comes
  // first.
  QTimer::singleShot(kShowAfterMilliseconds, &wait, &QEventLoop::quit);
  QTimer ended;
  QObject::connect(&ended, &QTimer::timeout, &wait, [this, &wait] {
    if (!model().visible()) wait.quit();
  });
  // Polling every 20 ms means work that ends after 120 ms returns about then, not after 500 ms.
  ended.start(20);
  // Timers, and with them tmrWadMaking's work, keep running while keyboard and mouse input waits
  // in the queue.
  wait.exec(QEventLoop::ExcludeUserInputEvents);
  // The work ended during the wait, so the window is never shown.
  if (!model().visible()) return 0;
  return ModalView::exec();
}

}  // namespace yfe::gui
