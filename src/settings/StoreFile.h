// The store's INI file read without Qt, as the QSettings adapter reads it: for the command line,
// which must not load Qt to find the drive table. It reads the user's own file only, not the
// system-wide fallbacks that QSettings would also consult.
#pragma once
#include <map>
#include <string>

#include "data/SettingsStore.h"

namespace yfe {

// $XDG_CONFIG_HOME/Yelto_fe/Yelto_fe.ini: `xdgConfigHome` when it is an absolute path, else
// `home`/.config, or `home`/`xdgConfigHome` for a relative one (as QSettings resolves it).
std::string StoreFilePath(const std::string& xdgConfigHome, const std::string& home);

// One value's text in the file as QSettings reads it: quotes, backslash escapes, "@ByteArray(...)",
// "@String(...)", "@@"; a list (unquoted commas) or another variant type reads as an empty text,
// "@Invalid()" as no value. Texts of the older
// Latin-1 form whose bytes form UTF-8 are read as that UTF-8, as the adapter does.
std::optional<std::string> StoreValueText(std::string_view raw);

// A snapshot of the file. Changes stay in memory: Sync reports that nothing is written.
class StoreFileReader : public SettingsStore {
 public:
  // A missing or unreadable file reads as an empty store.
  explicit StoreFileReader(const std::string& path);
  std::optional<std::string> Get(const std::string& section, const std::string& key) const override;
  void Set(const std::string& section, const std::string& key, const std::string& value) override;
  bool RemoveSection(const std::string& section) override;
  std::vector<std::string> Keys(const std::string& section) const override;
  std::vector<std::string> Sections(const std::string& section) const override;
  Outcome Sync() override;

 private:
  std::map<std::string, std::string> values_;  // "group/key" as QSettings names it
};

}  // namespace yfe
