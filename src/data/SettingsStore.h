// The per-user settings store: sections of keys with text values, nested with "\".
#pragma once
#include <functional>
#include <optional>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

#include "common/Outcome.h"
#include "data/StoreKeys.h"

namespace yfe {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual std::optional<std::string> Get(const std::string& section, const std::string& key) const = 0;
  virtual void Set(const std::string& section, const std::string& key, const std::string& value) = 0;
  // Removes the section and everything below it; false when it did not exist or could not go.
  virtual bool RemoveSection(const std::string& section) = 0;
  // The keys of a section, without those of nested sections.
  virtual std::vector<std::string> Keys(const std::string& section) const = 0;
  // The names of the sections directly below `section` ("Profiles" holds "0", "1", ...).
  virtual std::vector<std::string> Sections(const std::string& section) const = 0;
  // Writes pending changes to lasting storage; the outcome names the store's file.
  virtual Outcome Sync() = 0;

  // For what several copies of the program write (the profile list, the recent maps): runs
  // `change` on the store's lasting content as it is now, keeps every other copy out of its own
  // Update meanwhile and writes the change's keys when it returns. A failed write is kept for
  // TakeFailure. Without lasting storage of its own, a store just runs the change and syncs.
  virtual void Update(const std::function<void(SettingsStore&)>& change) {
    change(*this);
    Record(Sync());
  }

  // While a batch is open, changes are not synced key by key but once when the outermost
  // batch ends, so a command's keys reach the disk together.
  void BeginBatch() { ++batchDepth_; }
  void EndBatch() {
    if (batchDepth_ > 0 && --batchDepth_ == 0) Record(Sync());
  }

  // The first failed write since the last call, then success: each command asks after it ends,
  // so that no failed write of the store goes unreported.
  Outcome TakeFailure() { return std::exchange(failure_, Outcome::Success()); }
  // What the user should know about how the store was written (a lock that another copy kept),
  // once: empty when there is nothing new.
  std::string TakeNotice() { return std::exchange(notice_, std::string()); }

 protected:
  bool InBatch() const { return batchDepth_ > 0; }
  // Keeps a failed sync until TakeFailure asks for it; an earlier failure is kept over a later one.
  void Record(Outcome outcome) {
    if (!outcome && failure_) failure_ = std::move(outcome);
  }
  void Notify(std::string notice) { notice_ = std::move(notice); }

 private:
  int batchDepth_ = 0;
  Outcome failure_;
  std::string notice_;
};

// Opens a batch for the lifetime of the object.
class StoreBatch {
 public:
  explicit StoreBatch(SettingsStore& store) : store_(store) { store_.BeginBatch(); }
  ~StoreBatch() { store_.EndBatch(); }
  StoreBatch(const StoreBatch&) = delete;
  StoreBatch& operator=(const StoreBatch&) = delete;

 private:
  SettingsStore& store_;
};

// The stored text, or the default turned into text when the key or its section is missing.
std::string ReadSetting(const SettingsStore& store, const std::string& section, const std::string& key,
                        const std::string& defaultValue = "");
std::string ReadSetting(const SettingsStore& store, const std::string& section, const std::string& key,
                        long defaultValue);

void WriteSetting(SettingsStore& store, const std::string& section, const std::string& key,
                  const std::string& value);
void WriteSetting(SettingsStore& store, const std::string& section, const std::string& key, long value);

// The same, for a key of the table in StoreKeys.h: its default when the key is missing, unless
// the caller gives another.
std::string ReadSetting(const SettingsStore& store, const StoreKey& key);
std::string ReadSetting(const SettingsStore& store, const StoreKey& key, const std::string& defaultValue);
void WriteSetting(SettingsStore& store, const StoreKey& key, const std::string& value);
void WriteSetting(SettingsStore& store, const StoreKey& key, long value);

// The stored text of a key, or nothing when the store lacks it.
std::optional<std::string> ReadStored(const SettingsStore& store, const StoreKey& key);
// The value of a key of a number type (Flag, WholeNumber, Number), read as its type says; its
// default when the key is missing, unless the caller gives another.
int ReadNumber(const SettingsStore& store, const StoreKey& key);
int ReadNumber(const SettingsStore& store, const StoreKey& key, const std::string& defaultValue);

// Deletes the section `section` + "\" + `name`: 0 when done, -1 on any failure.
[[nodiscard]] int RemoveProfileSection(SettingsStore& store, const std::string& section, const std::string& name) noexcept;

}  // namespace yfe
