// The splash window shown while the front end starts: no title bar, centred, not movable.
#pragma once
#include <QWidget>

#include "model/FormModel.h"
#include "gui/FormLayout.h"

namespace yfe::gui {

class SplashView : public QWidget {
 public:
  explicit SplashView(FormModel& model);

 private:
  FormModel& model_;
  FormLayout layout_;
  Control frame_{"Label1", "Starting Yelto FE...", {0, 0, 3075, 765}};
  Control note_{"Label2", "Hang on a sec", {120, 450, 2835, 255}};
};

}  // namespace yfe::gui
