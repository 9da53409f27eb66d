// The splash window shown while the front end starts: no title bar, centred, not movable. It
// never covers a dialog: it asks for no place above other windows, and it steps aside while a
// modal window (a message, the folder picker) shows during start-up, coming back after it.
#pragma once
#include <QPointer>
#include <QWidget>
#include <vector>

#include "model/FormModel.h"
#include "gui/FormLayout.h"

namespace yfe::gui {

class SplashView : public QWidget {
 public:
  explicit SplashView(FormModel& model);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Follow(bool paintNow);
  FormModel& model_;
  FormLayout layout_;
  Control frame_{"Label1", "Starting Yelto FE...", {0, 0, 3075, 765}};
  Control note_{"Label2", "Hang on a sec", {120, 450, 2835, 255}};
  std::vector<QPointer<QWidget>> modals_;  // the modal windows showing now
};

}  // namespace yfe::gui
