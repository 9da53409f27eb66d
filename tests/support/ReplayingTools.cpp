/*
 * Builds shell wrapper scripts that replay recorded map-compiler runs from testdata/compile.
 * RealRun turns a recording name into a Replay (the recorded output file, an exit status and the
 * files to write), chosen by the words in that name. PlaceReplayingTool turns a Replay into an
 * executable /bin/sh script that execs YFE_REPLAY_TOOL with --output, --status, --signal,
 * --record, --wait, --write and --remove options and then passes on the caller's arguments. Output
 * rewritten for another map, and writes given as bytes, are first saved as files beside the
 * script, so the replay tool only ever copies files.
 */
#include "support/ReplayingTools.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace yfe::test {

namespace {

// `text` in single quotes for /bin/sh.
std::string Quoted(const std::string& text) {
  // Each single quote closes the quoting, adds an escaped quote and reopens it, so "it's" becomes
  // 'it'\''s' and any text stays one shell word.
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// The bytes of a small .lit: its header (QLIT, version 1) and a few coloured samples.
std::string LitBytes() { return std::string("QLIT\x01\0\0\0", 8) + std::string(48, '\x40'); }

// The bytes of a file.
std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Letters, digits and underscores count as part of a name, so the whole-name check below leaves
// "box" inside "box_leak" or "q2box" alone.
bool NamePart(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The recorded output with the recording's folder and map names replaced by those of `map`.
std::string AsRunOn(std::string output, const fs::path& map) {
  // The search resumes after the inserted text, so a new name that contains `from` (a map named
  // "mybox") is never replaced again or looped over.
  const auto replace = [&output](const std::string& from, const std::string& to, bool wholeName) {
    for (std::size_t at = output.find(from); at != std::string::npos; at = output.find(from, at)) {
      const bool whole = (at == 0 || !NamePart(output[at - 1])) &&
                         (at + from.size() == output.size() || !NamePart(output[at + from.size()]));
      if (wholeName && !whole) {
        at += from.size();
        continue;
      }
      output.replace(at, from.size(), to);
      at += to.size();
    }
  };
  // Each recorded name is replaced only where it stands whole, so each of "box_leak", "q2box" and
  // "box" matches just its own occurrences.
  for (const char* name : {"box_leak", "box_syntax", "q2box", "box"}) replace(name, map.stem().string(), true);
  // The folder is replaced wherever it occurs; for /home/me/leaks/leaky.map it becomes
  // /home/me/leaks.
  replace("/home/ann/quake/mymaps", map.parent_path().string(), false);
  return output;
}

}  // namespace

fs::path CompileTestdata(const std::string& relative) { return fs::path(YFE_TESTDATA) / "compile" / relative; }

Replay RealRun(const std::string& recording) {
  Replay replay;
  replay.output = CompileTestdata("output/" + recording + ".txt");
  // A misspelt recording throws instead of replaying nothing.
  if (!fs::exists(replay.output)) throw std::invalid_argument("no recording " + recording);
  const auto has = [&](const char* word) { return recording.find(word) != std::string::npos; };
  // rfind at 0 is a prefix test. For example, "qbsp-alpha8-leak" gives status 0, a .bsp copied
  // from box.bsp and a .pts, while a name containing "syntax" gives status 1 and no .bsp.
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
  // exec replaces the wrapper shell, so the exit status or signal the caller sees is the replay
  // tool's own.
  std::string command = "exec /bin/sh " + Quoted(YFE_REPLAY_TOOL) + " --name " + Quoted(name);
  fs::path output = replay.output;
  // The rewritten copy is made only when there is both an output and a map, and it overwrites any
  // earlier copy of the same name.
  if (!output.empty() && !replay.asRunOn.empty()) {
    output = folder / (name + ".replay.txt");
    std::ofstream(output, std::ios::binary | std::ios::trunc) << AsRunOn(Bytes(replay.output), replay.asRunOn);
  }
  if (!output.empty()) command += " --output " + Quoted(output.string());
  command += " --status " + std::to_string(replay.status);
  if (replay.signal != 0) command += " --signal " + std::to_string(replay.signal);
  if (!replay.record.empty()) command += " --record " + Quoted(replay.record.string());
  if (!replay.wait.empty()) command += " --wait " + Quoted(replay.wait.string());
  // Each write reaches the tool as "extension=path", for example ".lit=<folder>/light.replay.lit".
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
  // The "--" ends the replay options, so the compiler arguments in "$@" are never read as options.
  std::ofstream(tool, std::ios::binary | std::ios::trunc) << "#!/bin/sh\n" << command << " -- \"$@\"\n";
  fs::permissions(tool, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  return tool;
}

}  // namespace yfe::test
