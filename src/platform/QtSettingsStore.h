// The settings store on QSettings, INI format, per user:
// $XDG_CONFIG_HOME/Yelto_fe/Yelto_fe.ini. Section "Profiles\3" is the group "Profiles/3".
#pragma once
#include <QSettings>
#include <memory>

#include "data/SettingsStore.h"

namespace yfe {

class QtSettingsStore : public SettingsStore {
 public:
  QtSettingsStore();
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
  std::unique_ptr<QSettings> settings_;
  std::unique_ptr<QObject> holdWhileBatch_;
  bool updating_ = false;  // inside Update, which holds the lock already
};

}  // namespace yfe
