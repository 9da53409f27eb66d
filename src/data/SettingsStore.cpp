/*
 * Reads and writes settings through the store's Get and Set, turning numbers into their decimal
 * text and falling back to a default only when Get finds no key. The StoreKey overloads take the
 * section, key and default from the key table, and ReadNumber then reads the text the way the
 * key's type says.
 */
#include "data/SettingsStore.h"

#include <algorithm>
#include <cmath>

#include "common/Numbers.h"
#include "common/TextProcs.h"

namespace yfe {

std::string ReadSetting(const SettingsStore& store, const std::string& section, const std::string& key,
                        const std::string& defaultValue) {
  // A stored empty text is returned as it is; only a missing key gives the default.
  auto value = store.Get(section, key);
  return value ? *value : defaultValue;
}

std::string ReadSetting(const SettingsStore& store, const std::string& section, const std::string& key,
                        long defaultValue) {
  return ReadSetting(store, section, key, std::to_string(defaultValue));
}

void WriteSetting(SettingsStore& store, const std::string& section, const std::string& key,
                  const std::string& value) {
  store.Set(section, key, value);
}

void WriteSetting(SettingsStore& store, const std::string& section, const std::string& key, long value) {
  store.Set(section, key, std::to_string(value));
}

std::string ReadSetting(const SettingsStore& store, const StoreKey& key) {
  return ReadSetting(store, key.section, key.key, key.defaultValue);
}

std::string ReadSetting(const SettingsStore& store, const StoreKey& key, const std::string& defaultValue) {
  return ReadSetting(store, key.section, key.key, defaultValue);
}

void WriteSetting(SettingsStore& store, const StoreKey& key, const std::string& value) {
  store.Set(key.section, key.key, value);
}

void WriteSetting(SettingsStore& store, const StoreKey& key, long value) {
  store.Set(key.section, key.key, std::to_string(value));
}

std::optional<std::string> ReadStored(const SettingsStore& store, const StoreKey& key) {
  return store.Get(key.section, key.key);
}

int ReadNumber(const SettingsStore& store, const StoreKey& key) { return ReadNumber(store, key, key.defaultValue); }

int ReadNumber(const SettingsStore& store, const StoreKey& key, const std::string& defaultValue) {
  const std::string text = ReadSetting(store, key, defaultValue);
  switch (key.type) {
    case StoreType::WholeNumber:
      // When WholeIn yields nothing for the stored text, the default is parsed with the same
      // bounds, and 0 is used when that fails too.
      return static_cast<int>(WholeIn(text, -32768, 32767).value_or(WholeIn(defaultValue, -32768, 32767).value_or(0)));
    case StoreType::Number:
      // No 16-bit limit: screens are wider than that in twips.
      return static_cast<int>(std::clamp(std::round(LeadingNumber(text)), -1.0e9, 1.0e9));
    case StoreType::Flag:
    case StoreType::Text:
      break;
  }
  // Flag and Text keys fall through to here and read the leading number through ToInt16.
  return ToInt16(LeadingNumber(text));
}

int RemoveProfileSection(SettingsStore& store, const std::string& section, const std::string& name) noexcept {
  try {
    // The section is "Profiles" and the name is "3" for the store path "Profiles\3". The catch
    // turns any exception into -1, so that the noexcept promise holds.
    return store.RemoveSection(section + "\\" + name) ? 0 : -1;
  } catch (...) {
    return -1;
  }
}

}  // namespace yfe
