/*
 * Reports trouble with the settings store to the user and groups writes into batches. StoreCommand
 * begins a batch when constructed and ends it in Finish, or in its destructor if Finish was never
 * called, then passes any failure to ReportStoreFailure.
 */
#include "app/StoreFailure.h"

#include "common/TextProcs.h"
#include "model/App.h"

namespace yfe {

bool ReportStoreFailure(App& app) {
  const std::string notice = app.store().TakeNotice();
  if (!notice.empty()) app.dialogs().MessageBox(notice, "Yelto_fe", MsgIcon::Warning, MsgButtons::OK);
  Outcome failure = app.store().TakeFailure();
  // A true Outcome means no write failed, so nothing more is shown.
  if (failure) return false;
  app.state.SettingsChanged = 1;
  app.dialogs().MessageBox(JoinCrLf({"The settings could not be saved to", failure.what(), failure.reason()}),
                           "Yelto_fe", MsgIcon::Warning, MsgButtons::OK);
  return true;
}

StoreCommand::StoreCommand(App& app) : app_(app) { app_.store().BeginBatch(); }

StoreCommand::~StoreCommand() {
  if (open_) (void)Finish();
}

bool StoreCommand::Finish() {
  // Finish runs only once: later calls, including the destructor's, return true.
  if (!open_) return true;
  open_ = false;
  app_.store().EndBatch();
  return !ReportStoreFailure(app_);
}

}  // namespace yfe
