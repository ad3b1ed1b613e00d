// brenmoor-bench-window: runs one program on the X display of $DISPLAY and
// measures what a player feels of it: the time from launch to its first
// window on screen, the CPU it uses while it sits idle after settle_s
// seconds (percent of one core, over measure_s seconds) and its peak memory.
// Prints one line: first_window_s idle_cpu_pct peak_mb. scripts/bench-peers
// runs it in rounds for the game and any peer.
#include <X11/Xlib.h>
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
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s settle_s measure_s command [args...]\n", argv[0]);
    return 2;
  }
  const double settle = std::atof(argv[1]), measure = std::atof(argv[2]);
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
    execvp(argv[3], argv + 3);
    std::perror(argv[3]);
    _exit(127);
  }
  if (!WaitForMap(display, 60.0, start)) {
    std::fprintf(stderr, "%s showed no window\n", argv[3]);
    Stop(pid);
    return 1;
  }
  const double firstWindow = SecondsSince(start);
  std::this_thread::sleep_for(std::chrono::duration<double>(settle));
  const long ticksBefore = CpuTicks(pid);
  const Clock::time_point from = Clock::now();
  std::this_thread::sleep_for(std::chrono::duration<double>(measure));
  const long ticks = CpuTicks(pid) - ticksBefore;
  const double cpu = 100.0 * ticks / sysconf(_SC_CLK_TCK) / SecondsSince(from);
  const double peak = PeakMb(pid);
  Stop(pid);
  XCloseDisplay(display);
  if (ticksBefore < 0 || peak < 0) {
    std::fprintf(stderr, "%s ended before it was measured\n", argv[3]);
    return 1;
  }
  std::printf("%.3f %.1f %.1f\n", firstWindow, cpu, peak);
  return 0;
}
