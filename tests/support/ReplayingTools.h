// Stand-in map compilers that replay what real ones did on the maps of testdata/compile: the
// exact bytes they printed, their exit status and the files they wrote. A stand-in is a wrapper
// named after the tool (qbsp, vis, light) that runs tests/support/replay-tool.sh.
//
//   test::PlaceReplayingTool(bin, "qbsp", test::RealRun("qbsp-alpha8-leak"));
//   test::Replay fails = test::RealRun("qbsp-alpha8-syntax");
//   fails.record = home / "record.txt";  // name, working folder and [argument] lines
//   test::PlaceReplayingTool(bin, "qbsp", fails);
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace yfe::test {

namespace fs = std::filesystem;

// A file of testdata/compile ("box.bsp", "output/qbsp-alpha8-leak.txt").
fs::path CompileTestdata(const std::string& relative);

// One file a tool writes beside its input, under the input's name with `extension`: a copy of
// `from`, else `bytes`.
struct ReplayedFile {
  std::string extension;  // ".bsp", ".pts", ".lit"
  fs::path from;
  std::string bytes;
};

struct Replay {
  fs::path output;  // the recording printed as it is; empty: nothing
  int status = 0;   // the exit status
  int signal = 0;   // when not 0, the tool ends by this signal instead
  std::vector<ReplayedFile> writes;
  std::vector<std::string> removes;  // extensions of files beside the input that the tool removes
  fs::path record;                   // when set, the tool appends its name, folder and arguments
  fs::path wait;                     // when set, the tool waits for this file after its output
  // When set, the output as the tool prints it for this map: the recorded folder
  // (/home/ann/quake/mymaps) and map name (box, box_leak, ...) replaced by this map's, as in
  // "Input file: /home/me/leaks/leaky.map".
  fs::path asRunOn;
};

// What the real tool did for a recording of testdata/compile/output, named without ".txt"
// ("qbsp-alpha8-leak"): that output, its exit status (a leak exits 0, a syntax error and
// light-0.18.1 exit 1) and its files (the .bsp of box.map or q2box.map, the leak's .pts, the .lit
// of the coloured light; light-alpha8 writes a .lit, the others none).
Replay RealRun(const std::string& recording);

// Writes the stand-in `name` into `folder` (made when missing), executable; returns its path.
fs::path PlaceReplayingTool(const fs::path& folder, const std::string& name, const Replay& replay);

}  // namespace yfe::test
