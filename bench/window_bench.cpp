// brenmoor-bench-window: runs one program on the X display of $DISPLAY and
// measures what a player feels of it: the time from launch to its first
// window on screen, the CPU it uses while it sits idle after settle_s
// seconds (percent of one core, over measure_s seconds) and its peak memory.
// Prints one line: first_window_s idle_cpu_pct peak_mb. scripts/bench-peers
// runs it in rounds for the game and any peer.
//
// Each -c seconds,x,y clicks the left button at (x, y) of the screen that
// many seconds after the first window (in order, all before settle_s): the
// way to play a game up to the scene to measure, as a player's hand would.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <signal.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point from) {
  return std::chrono::duration<double>(Clock::now() - from).count();
}

// User and system time of the process, all its threads, in clock ticks.
long CpuTicks(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  std::string text;
  std::getline(file, text);
  const size_t close = text.rfind(')');  // the command name may hold spaces
  if (close == std::string::npos) return -1;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  long utime = 0, stime = 0;
  for (int i = 3; fields >> field; i++) {
    if (i == 14) utime = std::stol(field);
    if (i == 15) {
      stime = std::stol(field);
      break;
    }
  }
  return utime + stime;
}

double PeakMb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6)) / 1024.0;
  return -1;
}

// Waits for the first window mapped on the root window after the launch.
bool WaitForMap(Display* display, double timeoutS, Clock::time_point start) {
  const int fd = ConnectionNumber(display);
  while (SecondsSince(start) < timeoutS) {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify) return true;
    }
    fd_set read;
    FD_ZERO(&read);
    FD_SET(fd, &read);
    timeval wait{0, 2000};
    select(fd + 1, &read, nullptr, nullptr, &wait);
  }
  return false;
}

struct Click {
  double at = 0;
  int x = 0, y = 0;
};

void ClickAt(Display* display, const Click& click) {
  XTestFakeMotionEvent(display, -1, click.x, click.y, CurrentTime);
  XFlush(display);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  XTestFakeButtonEvent(display, 1, True, CurrentTime);
  XFlush(display);
  std::this_thread::sleep_for(std::chrono::milliseconds(80));
  XTestFakeButtonEvent(display, 1, False, CurrentTime);
  XFlush(display);
}

void SleepUntil(Clock::time_point start, double seconds) {
  std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)));
}

void Stop(pid_t pid) {
  kill(pid, SIGTERM);
  for (int i = 0; i < 200; i++) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}
}  // namespace

int main(int argc, char** argv) {
  std::vector<Click> clicks;
  int first = 1;
  for (; first + 1 < argc && std::string(argv[first]) == "-c"; first += 2) {
    Click click;
    if (std::sscanf(argv[first + 1], "%lf,%d,%d", &click.at, &click.x, &click.y) != 3) first = argc;
    clicks.push_back(click);
  }
  if (argc - first < 3) {
    std::fprintf(stderr, "usage: %s [-c seconds,x,y]... settle_s measure_s command [args...]\n", argv[0]);
    return 2;
  }
  const double settle = std::atof(argv[first]), measure = std::atof(argv[first + 1]);
  char** command = argv + first + 2;
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "cannot open the X display\n");
    return 1;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, True);
  const Clock::time_point start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    execvp(command[0], command);
    std::perror(command[0]);
    _exit(127);
  }
  if (!WaitForMap(display, 60.0, start)) {
    std::fprintf(stderr, "%s showed no window\n", command[0]);
    Stop(pid);
    return 1;
  }
  const double firstWindow = SecondsSince(start);
  const Clock::time_point shown = Clock::now();
  for (const Click& click : clicks) {
    SleepUntil(shown, click.at);
    ClickAt(display, click);
  }
  SleepUntil(shown, settle);
  const long ticksBefore = CpuTicks(pid);
  const Clock::time_point from = Clock::now();
  std::this_thread::sleep_for(std::chrono::duration<double>(measure));
  const long ticks = CpuTicks(pid) - ticksBefore;
  const double cpu = 100.0 * ticks / sysconf(_SC_CLK_TCK) / SecondsSince(from);
  const double peak = PeakMb(pid);
  Stop(pid);
  XCloseDisplay(display);
  if (ticksBefore < 0 || peak < 0) {
    std::fprintf(stderr, "%s ended before it was measured\n", command[0]);
    return 1;
  }
  std::printf("%.3f %.1f %.1f\n", firstWindow, cpu, peak);
  return 0;
}
