/*
 * Runs a compile from the command line without a window. Start builds a drive table and compile
 * settings from the store for the profile the map uses, plans the chain, and either returns a
 * failing status at once or starts the CompileChain. The chain's listener echoes all output to
 * `out` and remembers the last Failing line; at the end it writes that line to `err` when the end
 * has a reason, keeps the status and calls `ended`.
 */
#include "app/CompileCommand.h"

#include <filesystem>

#include "app/CompileProfile.h"
#include "common/DosDriveView.h"
#include "common/SystemPorts.h"
#include "compile/CompileChain.h"
#include "settings/DriveSettings.h"

namespace yfe {

namespace {

// The map's host path: a DOS path through the drive table, a relative one from the current folder.
std::string MapHostPath(const std::string& map, const DosDriveView& drives, const Environment& env) {
  // DOS paths go through the drive table; one it cannot resolve is kept as given.
  if (DosDriveView::IsDosPath(map)) {
    const auto host = drives.Resolve(map);
    return host ? host->string() : map;
  }
  std::filesystem::path host(map);
  // Relative paths are joined to the current folder and lexically_normal folds . and .. parts,
  // e.g. maps/../e1m1.map from /home/u gives /home/u/e1m1.map.
  if (host.is_relative()) host = std::filesystem::path(env.CurrentDirectory()) / host;
  return host.lexically_normal().string();
}

}  // namespace

CompileCommand::CompileCommand(StepProcesses& processes, std::ostream& out, std::ostream& err)
    : out_(out), err_(err) {
  chain_ = std::make_unique<CompileChain>(
      processes, CompileChain::Listener{[this](std::string_view text, CompileChain::Kind kind) {
                                          out_ << text << std::flush;
                                          // Each Failing line overwrites the one before, so only
                                          // the last is reported at the end.
                                          if (kind == CompileChain::Kind::Failing) lastFailing_ = text;
                                        },
                                        [this](const CompileChain::End& end) {
                                          if (!end.reason.empty()) err_ << "yelto_fe: " << lastFailing_ << std::flush;
                                          status_ = end.status;
                                          if (ended) ended(end.status);
                                        }});
}

CompileCommand::~CompileCommand() = default;

std::optional<int> CompileCommand::Start(const std::string& map, bool play, const SettingsStore& store,
                                         const Environment& env) {
  const DosDriveView drives(LoadDriveTable(store, env.HomeDirectory()));
  const std::string host = MapHostPath(map, drives, env);
  const std::string searchPath = ProcessSearchPath();
  const CompileSettings settings =
      CompileSettingsFor(store, CompileProfileName(store, drives, map), std::nullopt, host, searchPath,
                         env.HomeDirectory());
  CompilePlanning planning = PlanCompile(settings, host, play, searchPath);
  // A plan that cannot be built never starts the chain, so `ended` is not called for it.
  if (!planning.plan) {
    err_ << "yelto_fe: " << planning.error << '\n';
    return CompileChain::kFailedStatus;
  }
  // status_ is cleared first: if the chain ends inside Start, the end listener has set it before
  // the return; otherwise it stays empty and `ended` brings the status later.
  status_.reset();
  chain_->Start(std::move(*planning.plan));
  return status_;
}

}  // namespace yfe
