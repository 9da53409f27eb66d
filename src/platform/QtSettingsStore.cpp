#include "platform/QtSettingsStore.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>

#include "platform/LockHolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <ctime>

namespace yfe {

namespace {
// Texts in the store are UTF-8, as QSettings and the file system keep them.
QString ToQ(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
std::string FromQ(const QString& text) { return text.toUtf8().toStdString(); }

// Valid UTF-8 comes back byte for byte from a round trip; anything else comes back changed
// (invalid bytes become U+FFFD). QStringDecoder::hasError does not report invalid input here.
bool IsUtf8(const std::string& text) {
  QByteArrayView bytes(text.data(), static_cast<qsizetype>(text.size()));
  return QString::fromUtf8(bytes).toUtf8() == bytes;
}

// A value as it goes into the file: a UTF-8 text as text; any other bytes (a CFG text in the DOS
// code page) as a byte array, so that they come back byte for byte.
QVariant ToStored(const std::string& value) {
  if (IsUtf8(value)) return ToQ(value);
  return QByteArray(value.data(), static_cast<qsizetype>(value.size()));
}

// Earlier versions kept each byte as one Latin-1 character, so "/home/zoë" was written as
// "/home/zoÃ«". A text of such characters whose bytes form UTF-8 is read as that UTF-8.
std::string FromStored(const QVariant& value) {
  if (value.typeId() == QMetaType::QByteArray) return value.toByteArray().toStdString();
  QString text = value.toString();
  bool latin1 = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x100; });
  bool ascii = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
  if (latin1 && !ascii) {
    std::string bytes = text.toLatin1().toStdString();
    if (IsUtf8(bytes)) return bytes;
  }
  return FromQ(text);
}
QString Group(const std::string& section) {
  QString group = ToQ(section);
  group.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return group;
}
QString KeyPath(const std::string& section, const std::string& key) { return Group(section) + '/' + ToQ(key); }

// QSettings also writes its changes from the event loop on its own. A message box inside a
// command runs the loop, which would put half of the command's keys on disk; while a batch is
// open that write is held back, and the batch's end writes everything.
class DeferredWriteFilter : public QObject {
 public:
  explicit DeferredWriteFilter(std::function<bool()> hold) : hold_(std::move(hold)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::UpdateRequest && hold_()) return true;
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<bool()> hold_;
};
}  // namespace

QtSettingsStore::QtSettingsStore(std::chrono::milliseconds lockPatience)
    : lockPatience_(lockPatience),
      settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, "Yelto_fe", "Yelto_fe")),
      holdWhileBatch_(std::make_unique<DeferredWriteFilter>([this] { return InBatch(); })) {
  settings_->installEventFilter(holdWhileBatch_.get());
}

std::optional<std::string> QtSettingsStore::Get(const std::string& section, const std::string& key) const {
  QVariant value = settings_->value(KeyPath(section, key));
  if (!value.isValid()) return std::nullopt;
  return FromStored(value);
}

void QtSettingsStore::Set(const std::string& section, const std::string& key, const std::string& value) {
  settings_->setValue(KeyPath(section, key), ToStored(value));
  if (!InBatch()) Record(Sync());
}

bool QtSettingsStore::RemoveSection(const std::string& section) {
  QString group = Group(section);
  settings_->beginGroup(group);
  bool exists = !settings_->allKeys().isEmpty();
  settings_->endGroup();
  if (!exists) return false;
  settings_->remove(group);
  if (!InBatch()) {
    Outcome synced = Sync();
    bool ok = synced.ok();
    Record(std::move(synced));
    return ok;
  }
  return true;
}

std::vector<std::string> QtSettingsStore::Keys(const std::string& section) const {
  settings_->beginGroup(Group(section));
  const QStringList keys = settings_->childKeys();
  settings_->endGroup();
  std::vector<std::string> out;
  for (const auto& key : keys) out.push_back(FromQ(key));
  return out;
}

std::vector<std::string> QtSettingsStore::Sections(const std::string& section) const {
  settings_->beginGroup(Group(section));
  const QStringList groups = settings_->childGroups();
  settings_->endGroup();
  std::vector<std::string> out;
  for (const auto& group : groups) out.push_back(FromQ(group));
  return out;
}

namespace {

// QSettings opens the store file before it takes the file's size and time, so a copy that reads
// while another one replaces the file keeps the old content under the new size and time, and from
// then on takes the file for unchanged. A time past every earlier one makes its next sync read
// the file again. A file this user may not touch is left as it is.
void MakeNextSyncRead(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  struct stat status {};
  if (::stat(name.constData(), &status) != 0) return;
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  timespec later = status.st_mtim;
  later.tv_nsec += 1000000;
  if (later.tv_nsec >= 1000000000) {
    later.tv_nsec -= 1000000000;
    later.tv_sec += 1;
  }
  const bool nowIsLater = now.tv_sec > later.tv_sec || (now.tv_sec == later.tv_sec && now.tv_nsec > later.tv_nsec);
  const timespec times[2] = {{0, UTIME_OMIT}, nowIsLater ? now : later};
  (void)::utimensat(AT_FDCWD, name.constData(), times, 0);
}

// An exclusive flock on a file beside the store, held for the object's lifetime. The system
// releases it when its process ends, so a copy that died never blocks the others. After
// `patience` without the lock (a copy that hangs, or was stopped), or when the file cannot be
// made, the object holds nothing and the store is written unlocked rather than not at all.
class StoreUpdateLock {
 public:
  StoreUpdateLock(const QString& path, std::chrono::milliseconds patience) {
    fd_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ >= 0 && !TakeLockWithin(fd_, static_cast<int>(patience.count()))) {
      busy_ = true;
      Release();
    }
  }
  ~StoreUpdateLock() { Release(); }
  StoreUpdateLock(const StoreUpdateLock&) = delete;
  StoreUpdateLock& operator=(const StoreUpdateLock&) = delete;
  bool held() const { return fd_ >= 0; }
  // Another process holds the lock.
  bool busy() const { return busy_; }

 private:
  void Release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  int fd_ = -1;
  bool busy_ = false;
};

}  // namespace

// QSettings merges each copy's changed keys into the file, but a list is read, changed and
// written back whole: the lock keeps two copies from doing that at once, and the sync under it
// reads what the other copies wrote. The change's keys are written in one go, so that a copy that
// reads the file meanwhile sees all of it or none.
void QtSettingsStore::Update(const std::function<void(SettingsStore&)>& change) {
  StoreUpdateLock lock(LockPath(), Patience());
  LockCame(lock.held(), lock.busy());
  updating_ = true;
  Record(Sync());
  BeginBatch();
  change(*this);
  EndBatch();
  Record(Sync());
  updating_ = false;
}

QString QtSettingsStore::LockPath() const {
  // The store's folder holds the lock file; before the first write it may not be there yet.
  QDir().mkpath(QFileInfo(settings_->fileName()).absolutePath());
  return settings_->fileName() + ".update-lock";
}

std::chrono::milliseconds QtSettingsStore::Patience() const {
  return lockMissed_ ? std::chrono::milliseconds(0) : lockPatience_;
}

void QtSettingsStore::LockCame(bool came, bool busy) {
  if (came || !busy) {
    lockMissed_ = false;
    return;
  }
  lockMissed_ = true;
  if (lockTold_) return;
  lockTold_ = true;
  const std::string lock = FromQ(LockPath());
  Notify("The settings file is locked by " + LockHolder(lock) + ":\r\n" + lock +
         "\r\n\r\nThe settings are saved without waiting for it, so a change that copy makes at the same "
         "time may be lost.");
}

Outcome QtSettingsStore::Sync() {
  std::optional<StoreUpdateLock> lock;
  if (!updating_) {
    lock.emplace(LockPath(), Patience());
    LockCame(lock->held(), lock->busy());
  }
  MakeNextSyncRead(settings_->fileName());
  settings_->sync();
  // FormatError tells of lines that the read could not take (a damaged file, a byte-order mark);
  // the write itself failed only with AccessError.
  if (settings_->status() != QSettings::AccessError) return Outcome::Success();
  return Outcome::Failure(FromQ(settings_->fileName()), WriteFailureReason());
}

// QSettings says only that the write failed; the folder or the file tells why.
std::string QtSettingsStore::WriteFailureReason() const {
  QFileInfo file(settings_->fileName());
  QFileInfo folder(file.absolutePath());
  if (file.exists() && !file.isWritable()) return std::strerror(EACCES);
  if (!folder.exists()) return "The folder " + FromQ(folder.absoluteFilePath()) + " cannot be made";
  if (!folder.isWritable()) return "The folder " + FromQ(folder.absoluteFilePath()) + ": " + std::strerror(EACCES);
  return "The file could not be written (is the disk full?)";
}

}  // namespace yfe
