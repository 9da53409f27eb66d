#include "platform/QtSettingsStore.h"

#include <QEvent>
#include <functional>

namespace yfe {

namespace {
// Values are 8-bit texts in the system code page: kept byte for byte as Latin-1.
QString ToQ(const std::string& text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }
std::string FromQ(const QString& text) { return text.toLatin1().toStdString(); }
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

QtSettingsStore::QtSettingsStore()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, "Yelto_fe", "Yelto_fe")),
      holdWhileBatch_(std::make_unique<DeferredWriteFilter>([this] { return InBatch(); })) {
  settings_->installEventFilter(holdWhileBatch_.get());
}

std::optional<std::string> QtSettingsStore::Get(const std::string& section, const std::string& key) const {
  QVariant value = settings_->value(KeyPath(section, key));
  if (!value.isValid()) return std::nullopt;
  return FromQ(value.toString());
}

void QtSettingsStore::Set(const std::string& section, const std::string& key, const std::string& value) {
  settings_->setValue(KeyPath(section, key), ToQ(value));
  if (!InBatch()) Sync();
}

bool QtSettingsStore::RemoveSection(const std::string& section) {
  QString group = Group(section);
  settings_->beginGroup(group);
  bool exists = !settings_->allKeys().isEmpty();
  settings_->endGroup();
  if (!exists) return false;
  settings_->remove(group);
  if (!InBatch()) return Sync();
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

bool QtSettingsStore::Sync(std::string* reason) {
  settings_->sync();
  if (settings_->status() == QSettings::NoError) return true;
  if (reason) *reason = "The settings file " + FromQ(settings_->fileName()) + " could not be written";
  return false;
}

}  // namespace yfe
