#include "data/SettingsStore.h"

namespace yfe {

std::string ReadSetting(const SettingsStore& store, const std::string& section, const std::string& key,
                        const std::string& defaultValue) {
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

int RemoveProfileSection(SettingsStore& store, const std::string& section, const std::string& name) noexcept {
  try {
    return store.RemoveSection(section + "\\" + name) ? 0 : -1;
  } catch (...) {
    return -1;
  }
}

}  // namespace yfe
