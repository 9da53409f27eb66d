// Times a program's start to the map of its window: selects the root window's substructure
// events, starts the command, and waits for the MapNotify of a top-level window titled TITLE
// (under Xvfb there is no window manager, so top-level windows map straight on the root).
// Prints the milliseconds and the window's size, then ends the program.
//   bench_mapwait TITLE COMMAND [ARGUMENTS...]
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 1;
  Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  auto start = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[2], argv + 2);
    _exit(127);
  }
  int status = 1;
  auto deadline = start + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < deadline) {
    if (!XPending(display)) {
      pollfd fd{ConnectionNumber(display), POLLIN, 0};
      poll(&fd, 1, 100);
      continue;
    }
    XEvent event;
    XNextEvent(display, &event);
    if (event.type != MapNotify) continue;
    char* name = nullptr;
    bool match = XFetchName(display, event.xmap.window, &name) && name && std::strcmp(name, argv[1]) == 0;
    if (name) XFree(name);
    if (!match) continue;
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    XWindowAttributes attributes;
    XGetWindowAttributes(display, event.xmap.window, &attributes);
    std::printf("%.2f %d %d\n", ms, attributes.width, attributes.height);
    status = 0;
    break;
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  XCloseDisplay(display);
  return status;
}
