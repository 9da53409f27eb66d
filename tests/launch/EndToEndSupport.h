// What the end-to-end launch tests share: a user's home with the stand-in editor, the built
// yelto_fe started as a file manager starts it, and the wait for the DOSBox runs it started.
#pragma once
#include <QProcess>
#include <QProcessEnvironment>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "support/TestSupport.h"

namespace yfe::test {

using namespace std::chrono_literals;

template <typename Done>
bool PollUntil(std::chrono::seconds limit, Done done) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    if (done()) return true;
    std::this_thread::sleep_for(100ms);
  }
  return done();
}

std::string ReadAll(const fs::path& file);

// The names in a folder, sorted.
std::vector<std::string> NamesIn(const fs::path& folder);

// A user's store and DOS drive: two profiles, the default one ("Main", Yelto.cfg) and "My Mod"
// (mymod.cfg), the stand-in editor as C:\<editorFolder>\YELTO.EXE, backups on, the real DOSBox
// with `extraConf` as the extra configuration file.
void PrepareUser(Harness& h, const fs::path& extraConf, const std::string& editorFolder = "YELTO");

// The environment of the user of `h`: its home (with the cache folder that holds the runs), a
// private runtime folder, no display (SDL's dummy drivers).
QProcessEnvironment UserEnvironment(const Harness& h);

// The cache folder of UserEnvironment, under which every run's files lie.
fs::path RuntimeFolder(const Harness& h);

// Starts the built yelto_fe with `maps` as a file manager would, from the home folder.
void StartFrontEnd(QProcess& frontEnd, const Harness& h, const std::vector<fs::path>& maps);

// Waits for a started front end to end by itself; what it wrote when it did not, or when it
// failed, else empty.
std::string FrontEndProblem(QProcess& frontEnd);

// Waits (bounded) for the DOSBox runs of `h` to end, then kills any left. The number that had
// to be killed.
std::size_t EndStragglers(const Harness& h, std::chrono::seconds limit);

}  // namespace yfe::test
