// Telling the user when the settings store could not be written, so that no setting is lost in
// silence.
#pragma once

namespace yfe {

class App;

// Says first what the store has to tell once (a lock that another copy keeps). When a write of
// the store failed since the last call, says what could not be saved and where, and keeps
// SettingsChanged at 1 so that the closing query asks again. True when it reported a failure.
bool ReportStoreFailure(App& app);

// Runs one command's writes of the store as a batch and reports a failure once they end.
class StoreCommand {
 public:
  explicit StoreCommand(App& app);
  ~StoreCommand();
  StoreCommand(const StoreCommand&) = delete;
  StoreCommand& operator=(const StoreCommand&) = delete;
  // Ends the batch now; true when everything reached the disk (else the user has been told).
  [[nodiscard]] bool Finish();

 private:
  App& app_;
  bool open_ = true;
};

}  // namespace yfe
