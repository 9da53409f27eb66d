#include "support/ReplayingTools.h"

#include <fstream>
#include <stdexcept>

namespace yfe::test {

namespace {

// `text` in single quotes for /bin/sh.
std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// The bytes of a small .lit: its header (QLIT, version 1) and a few coloured samples.
std::string LitBytes() { return std::string("QLIT\x01\0\0\0", 8) + std::string(48, '\x40'); }

}  // namespace

fs::path CompileTestdata(const std::string& relative) { return fs::path(YFE_TESTDATA) / "compile" / relative; }

Replay RealRun(const std::string& recording) {
  Replay replay;
  replay.output = CompileTestdata("output/" + recording + ".txt");
  if (!fs::exists(replay.output)) throw std::invalid_argument("no recording " + recording);
  const auto has = [&](const char* word) { return recording.find(word) != std::string::npos; };
  if (recording.rfind("qbsp", 0) == 0) {
    if (has("syntax")) replay.status = 1;
    else replay.writes.push_back({".bsp", CompileTestdata(has("q2") ? "q2box.bsp" : "box.bsp"), {}});
    if (has("leak")) replay.writes.push_back({".pts", CompileTestdata("box_leak.pts"), {}});
  } else if (recording == "light-0.18.1") {
    replay.status = 1;
  } else if (recording == "light-alpha8") {
    replay.writes.push_back({".lit", {}, LitBytes()});
  }
  return replay;
}

fs::path PlaceReplayingTool(const fs::path& folder, const std::string& name, const Replay& replay) {
  fs::create_directories(folder);
  std::string command = "exec /bin/sh " + Quoted(YFE_REPLAY_TOOL) + " --name " + Quoted(name);
  if (!replay.output.empty()) command += " --output " + Quoted(replay.output.string());
  command += " --status " + std::to_string(replay.status);
  if (replay.signal != 0) command += " --signal " + std::to_string(replay.signal);
  if (!replay.record.empty()) command += " --record " + Quoted(replay.record.string());
  if (!replay.wait.empty()) command += " --wait " + Quoted(replay.wait.string());
  for (const ReplayedFile& file : replay.writes) {
    fs::path from = file.from;
    if (from.empty()) {
      from = folder / (name + ".replay" + file.extension);
      std::ofstream(from, std::ios::binary) << file.bytes;
    }
    command += " --write " + Quoted(file.extension + "=" + from.string());
  }
  for (const std::string& extension : replay.removes) command += " --remove " + Quoted(extension);
  const fs::path tool = folder / name;
  std::ofstream(tool, std::ios::binary | std::ios::trunc) << "#!/bin/sh\n" << command << " -- \"$@\"\n";
  fs::permissions(tool, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  return tool;
}

}  // namespace yfe::test
