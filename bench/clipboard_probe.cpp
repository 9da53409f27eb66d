// How long a window leaves a user waiting: asks the owner of the CLIPBOARD selection for its text
// every 20 ms and times each answer (an owner answers on its window's thread, so a busy thread
// answers late). Prints "ready" after the first answer, each new longest wait as it happens
// ("longest N ms"), so that a run cut short still shows it, and at SIGTERM or SIGINT a summary:
// answers, median and longest in milliseconds.
//   bench_clipboard_probe
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
volatile std::sig_atomic_t stopped = 0;

void Stop(int) { stopped = 1; }

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Waits for the answer to one request; false when the probe is stopped first.
bool AwaitAnswer(Display* display, Window probe) {
  while (!stopped) {
    XEvent event;
    if (XCheckTypedWindowEvent(display, probe, SelectionNotify, &event)) {
      if (event.xselection.property != None) XDeleteProperty(display, probe, event.xselection.property);
      return true;
    }
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    poll(&fd, 1, 5);
  }
  return false;
}

}  // namespace

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "no display\n");
    return 1;
  }
  std::signal(SIGTERM, Stop);
  std::signal(SIGINT, Stop);
  const Window probe = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
  const Atom text = XInternAtom(display, "UTF8_STRING", False);
  const Atom into = XInternAtom(display, "BENCH_PROBE", False);
  std::vector<double> waits;
  double longest = 0;
  while (!stopped) {
    const auto asked = Clock::now();
    if (XGetSelectionOwner(display, clipboard) == None) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      continue;
    }
    XConvertSelection(display, clipboard, text, into, probe, CurrentTime);
    XFlush(display);
    const bool answered = AwaitAnswer(display, probe);
    const double wait = Ms(Clock::now() - asked);
    if (!answered) {  // stopped while the window still owes an answer: that wait counts too
      if (wait > longest) std::printf("still waiting after %.1f ms\n", wait);
      longest = std::max(longest, wait);
      break;
    }
    if (waits.empty()) std::printf("ready\n");
    waits.push_back(wait);
    if (wait > longest) {
      longest = wait;
      std::printf("longest %.1f ms\n", longest);
    }
    std::fflush(stdout);
    std::this_thread::sleep_until(asked + std::chrono::milliseconds(20));
  }
  if (!waits.empty()) {
    std::vector<double> sorted = waits;
    std::sort(sorted.begin(), sorted.end());
    std::printf("answers %zu, median %.1f ms, longest %.1f ms\n", sorted.size(), sorted[sorted.size() / 2], longest);
  }
  XCloseDisplay(display);
  return 0;
}
