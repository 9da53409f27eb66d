/*
 * Runs one command-line compile inside a display-free Qt event loop: CompileCommand starts its
 * steps on QtStepProcesses, and its ended callback stores the exit status and quits the loop.
 */
#include "window/CompileMain.h"

#include <QCoreApplication>
#include <iostream>
#include <string>

#include "app/CompileCommand.h"
#include "app/ProcessEnvironment.h"
#include "platform/QtStepProcesses.h"
#include "settings/StoreFile.h"

int yfe_compile_main(const char* program, const char* map, int play) {
  // Static because Qt keeps argc and argv for the application's whole life.
  static std::string programName = program;
  static char* arguments[] = {programName.data(), nullptr};
  static int count = 1;
  QCoreApplication application(count, arguments);
  yfe::ProcessEnvironment env;
  yfe::StoreFileReader store(yfe::StoreFilePath(env.ConfigHome(), env.HomeDirectory()));
  yfe::QtStepProcesses processes;
  yfe::QtStepProcesses::EndStepsOnSignals();
  yfe::CompileCommand command(processes, std::cout, std::cerr);
  int status = 0;
  command.ended = [&status, &application](int ended) {
    status = ended;
    application.exit(0);
  };
  // A value here means the command ended without the event loop.
  if (auto done = command.Start(map, play != 0, store, env)) return *done;
  application.exec();
  return status;
}
