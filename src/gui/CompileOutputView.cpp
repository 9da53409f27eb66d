#include "gui/CompileOutputView.h"

#include <QElapsedTimer>
#include <QFontDatabase>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>

namespace yfe::gui {

namespace {

// Output gathered this long is drawn together, a slice of this many bytes at a time for at most
// kDrawMilliseconds; what is left waits for the next round, so that a step printing faster than
// the view draws never keeps the window from answering, and the output keeps being read while
// the lines that the view would drop at once pile up and go undrawn.
constexpr int kFlushMilliseconds = 40;
constexpr int kDrawMilliseconds = 10;
constexpr std::size_t kSliceBytes = 16 * 1024;

QTextCharFormat MarkFormat(OutputLog::Mark mark) {
  QTextCharFormat format;
  if (mark == OutputLog::Mark::Failing) {
    format.setForeground(Qt::red);
    format.setFontWeight(QFont::Bold);
  } else if (mark == OutputLog::Mark::Warning) {
    format.setForeground(QColor(0x8a, 0x60, 0x00));
  }
  return format;
}

}  // namespace

CompileOutputView::CompileOutputView(QWidget* parent, OutputLog& log) : QPlainTextEdit(parent), log_(log) {
  setReadOnly(true);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  setTabChangesFocus(true);
  setMaximumBlockCount(kLines);
  setUndoRedoEnabled(false);
  flush_.setSingleShot(true);
  QObject::connect(&flush_, &QTimer::timeout, this, [this] { Flush(); });
  log_.ForEachLine([this](std::string_view text, Mark mark) { Take(text, mark); });
  log_.onAppend = [this](std::string_view text, Mark mark) { Take(text, mark); };
  log_.onClear = [this] {
    pending_.clear();
    redrawLast_ = clearAll_ = false;
    clear();
  };
}

CompileOutputView::~CompileOutputView() {
  log_.onAppend = nullptr;
  log_.onClear = nullptr;
}

void CompileOutputView::Take(std::string_view text, Mark mark) {
  while (!text.empty()) {
    if (text.front() == '\r') {
      Redraw();
      text.remove_prefix(1);
      continue;
    }
    const std::size_t end = text.find_first_of("\r\n");
    const std::size_t taken = end == std::string_view::npos ? text.size() : text[end] == '\n' ? end + 1 : end;
    if (pending_.empty() || pending_.back().ended) pending_.emplace_back();
    Pending& line = pending_.back();
    line.text.append(text.substr(0, taken));
    if (mark != Mark::None) line.mark = mark;
    line.ended = line.text.back() == '\n';
    text.remove_prefix(taken);
  }
  DropUnseen();
  if (!flush_.isActive()) flush_.start(kFlushMilliseconds);
}

// The line not yet ended starts again: its pending text goes, and when it began in the document,
// the document's last line is drawn again.
void CompileOutputView::Redraw() {
  if (!pending_.empty() && !pending_.back().ended) pending_.pop_back();
  if (pending_.empty()) redrawLast_ = true;
}

void CompileOutputView::DropUnseen() {
  if (pending_.size() <= static_cast<std::size_t>(kLines)) return;
  while (pending_.size() > static_cast<std::size_t>(kLines)) pending_.pop_front();
  clearAll_ = true;
}

// Draws the pending lines for a while; the rest follows once the window's events have run.
void CompileOutputView::Flush() {
  QScrollBar* bar = verticalScrollBar();
  const bool atEnd = bar->value() == bar->maximum();
  if (clearAll_) clear();
  QTextCursor cursor(document());
  cursor.movePosition(QTextCursor::End);
  if (redrawLast_ && !clearAll_) {
    cursor.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
  }
  clearAll_ = redrawLast_ = false;
  QElapsedTimer drawing;
  drawing.start();
  do DrawSlice(cursor);
  while (!pending_.empty() && !drawing.hasExpired(kDrawMilliseconds));
  if (atEnd) bar->setValue(bar->maximum());
  if (!pending_.empty()) flush_.start(kFlushMilliseconds);
}

void CompileOutputView::DrawSlice(QTextCursor& cursor) {
  std::string plain;  // unmarked lines drawn together
  std::size_t drawn = 0;
  while (!pending_.empty() && drawn < kSliceBytes) {
    Pending line = std::move(pending_.front());
    pending_.pop_front();
    drawn += line.text.size();
    if (line.mark == Mark::None) {
      plain += line.text;
      continue;
    }
    Draw(cursor, plain, Mark::None);
    plain.clear();
    Draw(cursor, line.text, line.mark);
  }
  Draw(cursor, plain, Mark::None);
}

// A marked piece ends its line: the whole line is marked, from the line's start.
void CompileOutputView::Draw(QTextCursor& cursor, const std::string& text, Mark mark) {
  if (text.empty()) return;
  const int lineStart = cursor.block().position();
  cursor.insertText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), QTextCharFormat());
  if (mark == Mark::None) return;
  QTextCursor line(document());
  line.setPosition(lineStart);
  line.setPosition(cursor.position(), QTextCursor::KeepAnchor);
  line.mergeCharFormat(MarkFormat(mark));
}

}  // namespace yfe::gui
