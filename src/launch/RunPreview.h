// What a run writes and starts, as texts: the batch file, the DOSBox program with its arguments
// and the run's DOSBox configuration. The launch writes exactly these texts, and the Launch
// panel shows them, made by the same function for the run folder it will have.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace yfe {

class App;
class RunDrives;

// The names inside a run's folder: its DOSBox configuration and its own DOS drive.
inline constexpr const char* kRunConfName = "dosbox.conf";
inline constexpr const char* kRunDriveName = "drive";

struct RunTexts {
  std::string batch;  // Yelto_fe.bat, in the editor's folder and on the run's own drive
  std::string program;
  std::vector<std::string> arguments;
  std::string confPath;
  std::string conf;
};

// The texts of a run in `folder` with the drives and the batch text the launch collected.
// nullopt when DOSBox cannot mount one of the folders; `refused` then names the drive and folder.
std::optional<RunTexts> MakeRunTexts(const App& app, const RunDrives& drives, const std::string& batchText,
                                     const std::string& folder, std::string* refused = nullptr);

// The DOSBox command line of `texts` as a person reads it (and a POSIX shell would take it).
std::string CommandLineText(const RunTexts& texts);

// The three texts one after the other, under headings, with "\n" line ends.
std::string PreviewText(const RunTexts& texts, const std::string& editorDir);

// The run folder the preview shows: the next run's, with XXXXXX for the letters it will get.
std::string PreviewRunFolder(const App& app);

// What Run would write and start now for a run in `folder`, with the maps it would open; when
// Run would stop, the reason it would give.
std::string RunPreview(App& app, const std::string& folder);

// Brings the Launch panel's preview up to date when the panel shows, and asks for it again
// when the panel next shows otherwise.
void UpdateRunPreview(App& app);

// Asks for the preview to be brought up to date once the settings are still for a moment.
void ScheduleRunPreview(App& app);

}  // namespace yfe
