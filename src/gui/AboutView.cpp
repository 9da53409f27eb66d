/*
 * Builds the About window's view over its FrmAbout model: a black window with grey text, a banner,
 * labels, a read-only notes box and a picture label that serves as the close button. Each widget
 * is bound to its model control, so later model changes come back through the bound sync lambdas.
 * Mouse moves, presses and releases on the OK picture, mouse moves over the notes and the
 * background, and focus changes are turned into the model's own calls. The banner and button
 * pictures are drawn only after FitAndPlace returns the scale, since their sizes come from the
 * scaled places of their controls. BabyView is a framed picture with labels, and releasing the
 * mouse over it calls the model's ClickImage.
 */
#include "gui/AboutView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "gui/Binders.h"
#include "gui/Pictures.h"

namespace yfe::gui {

namespace {
// kGrey is the text and the upper separator line, kMidGrey the lower separator line, and kDarkGrey
// the notes background.
const QColor kGrey(192, 192, 192), kMidGrey(128, 128, 128), kDarkGrey(64, 64, 64);

// Starts from the widget's current font, so only the size and the weight change and the family is
// kept.
void SetFontSize(QWidget* widget, double points, bool bold) {
  QFont font = widget->font();
  font.setPointSizeF(points);
  font.setBold(bold);
  widget->setFont(font);
}
}  // namespace

AboutView::AboutView(QWidget* parent, FrmAbout& model) : ModalView(parent, model), m_(model) {
  QPalette dark = palette();
  dark.setColor(QPalette::Window, Qt::black);
  dark.setColor(QPalette::WindowText, kGrey);
  setPalette(dark);
  // Makes the widget paint the palette's black Window colour behind its children.
  setAutoFillBackground(true);
  // With tracking on, mouseMoveEvent arrives even when no button is held, which is what feeds
  // MouseMoveOnBackground.
  setMouseTracking(true);

  auto* banner = new QLabel(this);
  // No sync here: the banner's pixmap is set at the end of the constructor, once the scale is
  // known.
  BindWidget(banner, m_.Image1, layout_, kNoMeasure, nullptr);
  SetFontSize(MakeLabel(this, m_.lblTitle, layout_), 14, true);
  for (Label* label : {&m_.lblVersionCaption, &m_.lblVersion, &m_.lblPlatform, &m_.lblDesigned, &m_.lblAuthor,
                       &m_.lblEmail, &m_.lblHomePage})
    MakeLabel(this, *label, layout_);
  QLabel* notice = MakeLabel(this, m_.lblNotice, layout_);
  SetFontSize(notice, 6.5, false);
  notice->setWordWrap(true);

  notes_ = Named(new QPlainTextEdit(this), QStringLiteral("Notes"));
  notes_->setReadOnly(true);
  notes_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QPalette box = notes_->palette();
  box.setColor(QPalette::Base, kDarkGrey);
  box.setColor(QPalette::Text, kGrey);
  notes_->setPalette(box);
  BindWidget(notes_, m_.Text1, layout_, kNoMeasure, [this] {
    // The model's text uses CRLF line ends, and the edit wants plain LF. The text is only reset
    // when it differs, because setPlainText moves the cursor and scroll position back to the
    // start.
    QString text = Q(m_.Text1.text()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (notes_->toPlainText() != text) notes_->setPlainText(text);
  });
  // The viewport receives the mouse moves and the edit itself receives FocusIn, so the filter has
  // to watch both.
  notes_->viewport()->setMouseTracking(true);
  notes_->viewport()->installEventFilter(this);
  notes_->installEventFilter(this);
  BuildCloseButton();

  onCloseBox = [this] { m_.CloseBox(); };
  // Each load shows the notes from their first line.
  m_.onLoad = [this] { notes_->verticalScrollBar()->setValue(0); };
  TwipScale scale = FitAndPlace(FrmAbout::kClientWidth, FrmAbout::kClientHeight);
  // Drawn for the screen's device pixels, so that they are sharp at any scale.
  const qreal ratio = devicePixelRatioF();
  banner->setPixmap(AboutBanner(scale.rect(m_.Image1.place()).size(), ratio));
  QSize okSize = scale.rect(m_.cmdOK.place()).size();
  // Index 0 is the plain look and index 1 the picture look, chosen by cmdOK.picture().
  okLooks_[0] = AboutOkPicture(0, okSize, ratio);
  okLooks_[1] = AboutOkPicture(1, okSize, ratio);
  ok_->setPixmap(okLooks_[m_.cmdOK.picture() ? 1 : 0]);
}

void AboutView::BuildCloseButton() {
  // The keyboard presses it as the mouse does: Enter alone closes, Ctrl+Enter shows the picture.
  auto* ok = Named(new PictureLabel(this), QStringLiteral("OK"));
  // Replays a full click: a press, then a release with the same Ctrl, Shift and Alt flags that a
  // mouse release would pass.
  ok->onKeyboardPress = [this](Qt::KeyboardModifiers mods) {
    m_.MouseDownOnOK();
    m_.MouseUpOnOK(mods & Qt::ControlModifier, mods & Qt::ShiftModifier, mods & Qt::AltModifier);
  };
  ok_ = ok;
  ok_->setMouseTracking(true);
  ok_->installEventFilter(this);
  ok_->setLineWidth(1);
  BindWidget(ok_, m_.cmdOK, layout_, kNoMeasure, [this] {
    // Bind runs this sync at once, which happens in the constructor before okLooks_ is drawn. That
    // first run skips the pixmap and sets only the frame and its colour.
    if (!okLooks_[0].isNull()) ok_->setPixmap(okLooks_[m_.cmdOK.picture() ? 1 : 0]);
    ok_->setFrameShape(m_.cmdOK.border() ? QFrame::Box : QFrame::NoFrame);
    QPalette border = ok_->palette();
    border.setColor(QPalette::WindowText, kGrey);
    ok_->setPalette(border);
  });
}

// Events on the OK picture are consumed, so the label does nothing with them itself. Events on the
// notes are only observed and then passed on, so the edit still scrolls and takes the focus.
bool AboutView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ok_) {
    switch (event->type()) {
      case QEvent::MouseMove: m_.MouseMoveOnOK(); return true;
      case QEvent::MouseButtonPress: m_.MouseDownOnOK(); return true;
      case QEvent::MouseButtonRelease: {
        auto mods = static_cast<QMouseEvent*>(event)->modifiers();
        m_.MouseUpOnOK(mods & Qt::ControlModifier, mods & Qt::ShiftModifier, mods & Qt::AltModifier);
        return true;
      }
      default: return false;
    }
  }
  if (event->type() == QEvent::MouseMove && watched == notes_->viewport()) m_.MouseMoveOnBackground();
  if (event->type() == QEvent::FocusIn && watched == notes_) m_.GotFocus();
  return false;
}

void AboutView::mouseMoveEvent(QMouseEvent* event) {
  // Moves over the labels, the lines and the banner reach here too; only the background counts.
  if (!childAt(event->position().toPoint())) m_.MouseMoveOnBackground();
}

void AboutView::changeEvent(QEvent* event) {
  ModalView::changeEvent(event);
  // The model hears GotFocus both when the window becomes active and when the notes box takes the
  // focus.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) m_.GotFocus();
}

void AboutView::paintEvent(QPaintEvent* event) {
  ModalView::paintEvent(event);
  // The engraved separators: a light grey line with a mid grey line below it.
  QPainter painter(this);
  // Each line is drawn along the top edge of its scaled place, in two rows one pixel apart.
  for (const Control* line : {&m_.Line1, &m_.Line2}) {
    QRect r = layout_.scale().rect(line->place());
    painter.setPen(kGrey);
    painter.drawLine(r.left(), r.top(), r.right(), r.top());
    painter.setPen(kMidGrey);
    painter.drawLine(r.left(), r.top() + 1, r.right(), r.top() + 1);
  }
}

BabyView::BabyView(QWidget* parent, FrmBaby& model) : ModalView(parent, model), m_(model) {
  picture_ = new QLabel(this);
  picture_->setFrameShape(QFrame::Box);
  picture_->installEventFilter(this);
  BindWidget(picture_, m_.Image1, layout_, kNoMeasure, nullptr);
  QLabel* name = MakeLabel(this, m_.lblName, layout_, Qt::AlignHCenter);
  QFont bold = name->font();
  bold.setBold(true);
  name->setFont(bold);
  for (Label* label : {&m_.lblCaption1, &m_.lblValue1, &m_.lblCaption2, &m_.lblValue2}) MakeLabel(this, *label, layout_);
  onCloseBox = [this] { m_.CloseBox(); };
  TwipScale scale = FitAndPlace(FrmBaby::kClientWidth, FrmBaby::kClientHeight);
  // The Box frame is one pixel wide on each side, so the picture is made 2 pixels smaller each way
  // to fit inside it.
  picture_->setPixmap(BabyPicture(scale.rect(m_.Image1.place()).size() - QSize(2, 2), devicePixelRatioF()));
}

bool BabyView::eventFilter(QObject* watched, QEvent* event) {
  // Only the release counts as a click. Presses and other events pass through to the label.
  if (watched == picture_ && event->type() == QEvent::MouseButtonRelease) {
    m_.ClickImage();
    return true;
  }
  return false;
}

}  // namespace yfe::gui
