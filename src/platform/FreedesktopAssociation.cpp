#include "platform/FreedesktopAssociation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "common/DosDriveView.h"
#include "launch/DesktopEntry.h"
#include "launch/IniFile.h"
#include "MapMimePackage.h"

namespace yfe {

namespace {

constexpr const char* kMimePackage = "yelto_fe-quake-map.xml";
constexpr const char* kIconName = "yelto_fe";
constexpr const char* kMimeIconName = "text-x-quake-map";

constexpr const char* kMimeXml = kMapMimePackageXml;

// A 32 by 32 icon: a yellow "Y" on a dark brown square.
QByteArray IconXpm() {
  QByteArray xpm = "/* XPM */\nstatic char *yelto_fe[] = {\n\"32 32 2 1\",\n\". c #3B2A1A\",\n\"# c #E8C547\",\n";
  for (int y = 0; y < 32; ++y) {
    QByteArray row(32, '.');
    for (int x = 0; x < 32; ++x) {
      bool arms = y >= 4 && y < 16 && (std::abs(x - (6 + (y - 4))) <= 2 || std::abs(x - (25 - (y - 4))) <= 2);
      bool stem = y >= 15 && y < 28 && x >= 14 && x <= 17;
      if (arms || stem) row[x] = '#';
    }
    xpm += "\"" + row + "\"" + (y < 31 ? ",\n" : "\n");
  }
  return xpm + "};\n";
}

QString DataHome() { return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation); }
QString ConfigHome() { return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation); }

// Runs a tool with an argument list (never a shell); empty when it ended with 0, else what failed.
std::string Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForStarted(10000)) return program.toStdString() + ": " + process.errorString().toStdString();
  if (!process.waitForFinished(60000)) {
    process.kill();
    process.waitForFinished();
    return program.toStdString() + " did not finish";
  }
  if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0) return {};
  QString detail = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
  return (program + " " + arguments.join(' ') + ": " + (detail.isEmpty() ? "failed" : detail)).toStdString();
}

std::string WriteWhole(const QString& path, const QByteArray& contents) {
  auto written = WriteFileAtomic(path.toStdString(), contents.toStdString());
  return written.Describe();
}

Outcome Failed(const std::string& what, const std::string& detail) { return Outcome::Failure(what, detail); }

// The desktop entry that was installed with `program` (<prefix>/bin/yelto_fe beside
// <prefix>/share/applications/yelto_fe.desktop, <prefix>/share being one of the system's data
// folders); empty when the program runs from elsewhere, such as its build folder.
QString InstalledDesktopEntry(const std::string& program) {
  const QString own = QFileInfo(QString::fromStdString(program)).canonicalFilePath();
  if (own.isEmpty()) return {};
  QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
  folders.removeAll(DataHome());
  for (const QString& folder : folders) {
    const QString entry = folder + "/applications/" + kDesktopFileName;
    if (QFileInfo::exists(entry) && QFileInfo(folder + "/../bin/yelto_fe").canonicalFilePath() == own) return entry;
  }
  return {};
}

QByteArray ReadWhole(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Uninstalls the per-user copy of the map type, when there is one: the user's database would
// merge it over the installed type (an older copy matched every .map by its name alone). Empty
// when done, else what failed.
std::string RemoveUserMimeType() {
  const QString path = DataHome() + "/mime/packages/" + kMimePackage;
  return QFile::exists(path) ? Run("xdg-mime", {"uninstall", "--mode", "user", path}) : std::string();
}

// The keys of the front end's desktop entry, each set in place so that an edited entry keeps its
// other lines.
std::vector<std::pair<std::string, std::string>> DesktopKeys(const std::string& programPath) {
  return {
      {"Type", "Application"},
      {"Name", "Yelto_fe"},
      {"Comment", "Starts Yelto in DOSBox with the chosen maps"},
      {"Exec", DesktopExecValue(programPath)},
      {"Icon", kIconName},
      {"MimeType", std::string(kMapMimeType) + ";"},
      {"Terminal", "false"},
      {"NoDisplay", "true"},
  };
}

}  // namespace

// Read back from the files the tools write, not by asking the tools: asking takes as long as
// installing.
bool FreedesktopAssociation::InPlace() const {
  const std::string entry = ReadWhole(QString::fromStdString(DesktopFilePath())).toStdString();
  if (entry.empty()) return false;
  std::string wanted = entry;
  for (const auto& [key, value] : DesktopKeys(programPath_)) wanted = SetIniValue(wanted, "Desktop Entry", key, value, "\n");
  if (wanted != entry) return false;
  const QString data = DataHome(), xpm = QString(kIconName) + ".xpm";
  const QString mimeXpm = QString(kMimeIconName) + ".xpm";
  if (ReadWhole(data + "/mime/packages/" + kMimePackage) != kMimeXml) return false;
  if (!QFile::exists(data + "/mime/mime.cache")) return false;
  for (const QString& icon : {data + "/icons/hicolor/32x32/apps/" + xpm, data + "/icons/hicolor/32x32/mimetypes/" + mimeXpm})
    if (ReadWhole(icon) != IconXpm()) return false;
  return DefaultApplication(ReadWhole(ConfigHome() + "/mimeapps.list").toStdString(), kMapMimeType) ==
         kDesktopFileName;
}

std::string FreedesktopAssociation::DesktopFilePath() {
  return (DataHome() + "/applications/" + kDesktopFileName).toStdString();
}

Outcome FreedesktopAssociation::AssociateMapFiles() {
  const std::string failed = "The .map files could not be associated with Yelto_fe:";
  // Installed, the package brought the desktop entry, the MIME type and the icons: only the
  // default is set. A per-user entry of the same name would hide the installed one, so it goes,
  // and so does a per-user copy of the type.
  if (!InstalledDesktopEntry(programPath_).isEmpty()) {
    const QString own = QString::fromStdString(DesktopFilePath());
    if (QFile::exists(own) && !QFile::remove(own)) return Failed(failed, own.toStdString() + ": cannot be removed");
    if (auto error = RemoveUserMimeType(); !error.empty()) return Failed(failed, error);
    if (DefaultApplication(ReadWhole(ConfigHome() + "/mimeapps.list").toStdString(), kMapMimeType) == kDesktopFileName)
      return {};
    if (auto error = Run("xdg-mime", {"default", kDesktopFileName, kMapMimeType}); !error.empty())
      return Failed(failed, error);
    return {};
  }
  if (InPlace()) return {};
  QTemporaryDir work;
  if (!work.isValid()) return Failed(failed, work.errorString().toStdString());

  const QString desktopPath = QString::fromStdString(DesktopFilePath());
  QDir().mkpath(QFileInfo(desktopPath).path());
  if (!QFile::exists(desktopPath))
    if (auto error = WriteWhole(desktopPath, "[Desktop Entry]\n"); !error.empty()) return Failed(failed, error);
  DosDriveView hostFiles;
  for (const auto& [key, value] : DesktopKeys(programPath_)) {
    std::string reason;
    if (WriteIniValue(hostFiles, desktopPath.toStdString(), "Desktop Entry", key, value, "\n", &reason) != 0)
      return Failed(failed, desktopPath.toStdString() + ": " + (reason.empty() ? "missing" : reason));
  }

  const QString xml = work.filePath(kMimePackage), xpm = work.filePath(QString(kIconName) + ".xpm");
  for (auto error : {WriteWhole(xml, kMimeXml), WriteWhole(xpm, IconXpm())})
    if (!error.empty()) return Failed(failed, error);
  for (auto error : {
           Run("xdg-mime", {"install", "--mode", "user", "--novendor", xml}),
           Run("xdg-icon-resource", {"install", "--mode", "user", "--novendor", "--size", "32", xpm, kIconName}),
           Run("xdg-icon-resource", {"install", "--mode", "user", "--novendor", "--context", "mimetypes", "--size",
                                     "32", xpm, kMimeIconName}),
           Run("xdg-mime", {"default", kDesktopFileName, kMapMimeType}),
       })
    if (!error.empty()) return Failed(failed, error);
  return Outcome::Success();
}

Outcome FreedesktopAssociation::UnassociateMapFiles() {
  const std::string failed = "The association of .map files with Yelto_fe could not be removed:";
  QFile::remove(QString::fromStdString(DesktopFilePath()));
  // The default application may be noted in either of the user's two mimeapps.list files.
  for (const QString& list : {ConfigHome() + "/mimeapps.list", DataHome() + "/applications/mimeapps.list"}) {
    QFile file(list);
    if (!file.exists()) continue;
    if (!file.open(QIODevice::ReadOnly)) return Failed(failed, list.toStdString() + ": " + file.errorString().toStdString());
    std::string text = file.readAll().toStdString();
    file.close();
    std::string kept = RemoveDefaultApplication(text, kMapMimeType, kDesktopFileName);
    if (kept != text)
      if (auto error = WriteWhole(list, QByteArray::fromStdString(kept)); !error.empty()) return Failed(failed, error);
  }
  // The installed MIME type and icons belong to the package; a per-user copy goes all the same.
  if (!InstalledDesktopEntry(programPath_).isEmpty()) {
    if (auto error = RemoveUserMimeType(); !error.empty()) return Failed(failed, error);
    return {};
  }
  QTemporaryDir work;
  if (!work.isValid()) return Failed(failed, work.errorString().toStdString());
  const QString xml = work.filePath(kMimePackage);
  if (auto error = WriteWhole(xml, kMimeXml); !error.empty()) return Failed(failed, error);
  for (auto error : {
           Run("xdg-mime", {"uninstall", "--mode", "user", xml}),
           Run("xdg-icon-resource", {"uninstall", "--mode", "user", "--size", "32", kIconName}),
           Run("xdg-icon-resource", {"uninstall", "--mode", "user", "--context", "mimetypes", "--size", "32",
                                     kMimeIconName}),
       })
    if (!error.empty()) return Failed(failed, error);
  return Outcome::Success();
}

}  // namespace yfe
