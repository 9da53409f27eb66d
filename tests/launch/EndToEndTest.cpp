// The whole launch with real parts: the real process launcher starts the real DOSBox (no
// display: SDL's dummy drivers), which runs the written batch file and in it the stand-in
// editor; the test reads what the editor received.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "launch/Launch.h"
#include "platform/SystemPorts.h"
#include "support/TestSupport.h"

namespace yfe::test {
namespace {

bool WaitFor(const fs::path& file, std::chrono::seconds limit) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    if (fs::exists(file)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

TEST(EndToEnd, DirectLaunchRunsTheEditorInDosBoxWithBothMaps) {
  Harness h;
  setenv("HOME", h.home.path().c_str(), 1);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);

  fs::create_directories(h.driveC / "YELTO");
  fs::copy_file(YFE_STANDIN_EDITOR, h.driveC / "YELTO" / "YELTO.EXE", fs::copy_options::overwrite_existing);
  auto onDrive = h.WriteC("MAPS/A.MAP", "{ a }");
  auto outside = h.home.Write("outside maps/B.MAP", "{ b }");
  // DOSBox runs under `timeout`, so it can never outlive the test; the file `dosbox.rc`
  // tells when it ended and how.
  auto wrapper = h.home.Write("bin/dosbox", std::string("#!/bin/sh\ntimeout 120 ") + YFE_DOSBOX + " \"$@\" > \"" +
                                                (h.home.path() / "dosbox.log").string() + "\" 2>&1\necho $? > \"" +
                                                (h.home.path() / "dosbox.rc").string() + "\"\n");
  fs::permissions(wrapper, fs::perms::owner_all);
  auto extraConf = h.home.Write("extra.conf", "[sdl]\noutput=surface\n[mixer]\nnosound=true\n[cpu]\ncycles=max\n");

  QtLauncher launcher;
  App app(Ports{*h.store, h.drives, h.dialogs, launcher, h.waiter, h.events, h.env, h.association});
  app.state.EditorDir = "C:\\YELTO\\";
  app.state.TempDir = h.env.tempDirectory + "/";
  app.state.CfgName = "p0";
  app.state.BackupDir = "C:\\BACKUPS\\";
  app.state.MapFiles = {onDrive.string(), outside.string()};
  app.state.MapFileCount = 2;
  app.frmMain.txtCommandline.setText("C:\\YELTO\\YELTO.EXE");
  app.frmMain.CreateBackups.setValue(1);
  app.frmMain.BackupIncrement.setValue(1);
  app.frmMain.txtDosBoxProgram.setText(wrapper.string());
  app.frmMain.txtDosBoxConf.setText(extraConf.string());

  ASSERT_EQ(LaunchYelto(app), 0);
  EXPECT_EQ(h.waiter.waits, std::vector<int>{1000});
  EXPECT_EQ(h.home.Read("dos/BACKUPS/A.001"), "{ a }");
  EXPECT_EQ(h.home.Read("dos/BACKUPS/B.001"), "{ b }");

  ASSERT_TRUE(WaitFor(h.home.path() / "dosbox.rc", std::chrono::seconds(150))) << "DOSBox did not end";
  EXPECT_EQ(h.home.Read("dosbox.rc"), "0\n") << h.home.Read("dosbox.log");
  EXPECT_EQ(h.home.Read("dos/YELTO/YELTO.OUT"), "TAIL= C:\\MAPS\\A.MAP D:\\B.MAP\r\nDIR=C:\\YELTO\r\n")
      << h.home.Read("dosbox.log");
}

}  // namespace
}  // namespace yfe::test

namespace yfe::test {
namespace {

TEST(EndToEnd, MissingDosBoxProgramIsNamedInAMessage) {
  Harness h;
  h.WriteC("YELTO/YELTO.EXE", "");
  QtLauncher launcher;
  App app(Ports{*h.store, h.drives, h.dialogs, launcher, h.waiter, h.events, h.env, h.association});
  app.state.EditorDir = "C:\\YELTO\\";
  app.state.TempDir = h.env.tempDirectory + "/";
  app.frmMain.txtCommandline.setText("C:\\YELTO\\YELTO.EXE");
  app.frmMain.txtDosBoxProgram.setText("no-such-dosbox-program");
  h.dialogs.ExpectMessage("Yelto_fe", MsgResult::OK);
  EXPECT_EQ(LaunchYelto(app), -1);
  EXPECT_NE(h.dialogs.shown.back().text.find("DOSBox could not be started:\r\nno-such-dosbox-program\r\n"),
            std::string::npos)
      << h.dialogs.shown.back().text;
}

}  // namespace
}  // namespace yfe::test
