// The Compile panel's output: read-only monospaced text that follows the output log as it grows,
// the failing lines in bold red and the warnings in dark yellow.
#pragma once
#include <QPlainTextEdit>
#include <QTimer>
#include <deque>
#include <string>
#include <string_view>

#include "model/FrmMainCompile.h"

namespace yfe::gui {

class CompileOutputView : public QPlainTextEdit {
 public:
  // How many lines the view keeps; older ones go, so a tool printing without end costs no more
  // memory or time.
  static constexpr int kLines = 20000;

  // Shows what `log` holds already (the panel is built when it first shows, and a compile may run
  // before that) and follows it from then on.
  CompileOutputView(QWidget* parent, OutputLog& log);
  ~CompileOutputView() override;

 private:
  using Mark = OutputLog::Mark;
  struct Pending {
    std::string text;
    Mark mark = Mark::None;
    bool ended = false;
  };

  void Take(std::string_view text, Mark mark);
  void Redraw();
  void DropUnseen();
  void Flush();
  void DrawSlice(QTextCursor& cursor);
  void Draw(QTextCursor& cursor, const std::string& text, Mark mark);

  OutputLog& log_;
  // The lines still to draw after the document's end; the first continues its last line. The
  // redraws of a line and lines that the view would drop at once are never drawn.
  std::deque<Pending> pending_;
  bool redrawLast_ = false;  // the document's last line is to be drawn again from its start
  bool clearAll_ = false;    // the pending lines alone fill the view
  QTimer flush_;
};

}  // namespace yfe::gui
