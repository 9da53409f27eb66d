// What the window benchmarks share: medians and milliseconds, a dialogs port that answers every
// message with OK (and prints it), and an environment fixed on one temporary home.
#pragma once
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "model/App.h"

namespace yfe::bench {

using Clock = std::chrono::steady_clock;

inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

inline double Ms(Clock::time_point from) {
  return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

class NoDialogs : public Dialogs {
 public:
  MsgResult MessageBox(const std::string& text, const std::string&, MsgIcon, MsgButtons, MsgKeys) override {
    std::fprintf(stderr, "message: %s\n", text.c_str());
    return MsgResult::OK;
  }
  std::optional<std::string> FileOpen(const FileOpenRequest&) override { return std::nullopt; }
  void ShowModal(FormModel& form) override { form.Hide(); }
};

class FixedEnvironment : public Environment {
 public:
  explicit FixedEnvironment(std::string home) : home_(std::move(home)) {}
  std::vector<std::string> Arguments() const override { return {}; }
  std::string CurrentDirectory() const override { return home_; }
  std::string TempDirectory() const override { return home_; }
  std::string HomeDirectory() const override { return home_; }
  std::string ProgramPath() const override { return "/usr/bin/yelto_fe"; }
  int ScreenHeightTwips() const override { return 11520; }

 private:
  std::string home_;
};

}  // namespace yfe::bench
