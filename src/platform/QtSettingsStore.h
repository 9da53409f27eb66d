// The settings store on QSettings, INI format, per user:
// $XDG_CONFIG_HOME/Yelto_fe/Yelto_fe.ini. Section "Profiles\3" is the group "Profiles/3".
#pragma once
#include <QSettings>
#include <chrono>
#include <memory>

#include "data/SettingsStore.h"

namespace yfe {

class QtSettingsStore : public SettingsStore {
 public:
  // How long a write waits for the lock that another copy holds, at most. The window's store
  // waits less than a frame's worth, so that a stopped copy never holds the window.
  static constexpr std::chrono::milliseconds kLockPatience{1000};
  static constexpr std::chrono::milliseconds kWindowLockPatience{50};

  explicit QtSettingsStore(std::chrono::milliseconds lockPatience = kLockPatience);
  std::optional<std::string> Get(const std::string& section, const std::string& key) const override;
  void Set(const std::string& section, const std::string& key, const std::string& value) override;
  bool RemoveSection(const std::string& section) override;
  std::vector<std::string> Keys(const std::string& section) const override;
  std::vector<std::string> Sections(const std::string& section) const override;
  void Update(const std::function<void(SettingsStore&)>& change) override;
  Outcome Sync() override;
  QString fileName() const { return settings_->fileName(); }

 private:
  std::string WriteFailureReason() const;
  // The lock file that every copy's syncs and updates take in turn.
  QString LockPath() const;
  // How long the next write waits for the lock: nothing more once it did not come, until it does.
  std::chrono::milliseconds Patience() const;
  // Remembers whether the lock came, and tells the user once what holds it.
  void LockCame(bool came, bool held);
  std::chrono::milliseconds lockPatience_;
  bool lockMissed_ = false, lockTold_ = false;
  std::unique_ptr<QSettings> settings_;
  std::unique_ptr<QObject> holdWhileBatch_;
  bool updating_ = false;  // inside Update, which holds the lock already
};

}  // namespace yfe
