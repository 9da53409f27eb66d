// The progress of making a texture WAD: what is read now, how far the making is, and Cancel.
// The making runs in `job`; the work reports through `progress`, which the window reads on
// `tmrWadMaking`'s ticks.
#pragma once
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>

#include "model/BackgroundJob.h"
#include "model/Controls.h"
#include "model/FormModel.h"

namespace yfe {

// What the making's thread tells the window's: written there, read here, under the lock.
struct WadMakingProgress {
  std::mutex lock;
  std::size_t done = 0, total = 0;
  std::string what;
  std::atomic<bool> cancel{false};
};

class FrmWadProgress : public FormModel {
 public:
  static constexpr int kClientWidth = 5100, kClientHeight = 1290;
  FrmWadProgress();

  Label lblWadStep{"lblWadStep", "", {90, 90, 4920, 255}};
  ProgressBar prgWad{"prgWad", "", {90, 420, 4920, 255}};
  Button cmdCancelWad{"cmdCancelWad", "Cancel", {3915, 840, 1095, 315}};
  Timer tmrWadMaking{"tmrWadMaking", 50};

  BackgroundJob job;
  std::shared_ptr<WadMakingProgress> progress;
  void CloseBox() { cmdCancelWad.Click(); }
};

}  // namespace yfe
