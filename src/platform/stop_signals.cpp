/*
 * The handler only stores the signal's number; the program polls StopSignalled, which answers true
 * once, while a second signal gets the system's default action.
 */
#include "platform/stop_signals.h"

#include <signal.h>

#include <csignal>
#include <initializer_list>

namespace {
volatile std::sig_atomic_t arrived = 0;
bool answered = false;

void OnStop(int signal) {
  if (arrived) {  // the player insists: no clean end this time
    // The signal stays blocked while its handler runs, so the raised one takes effect once OnStop
    // returns.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    return;
  }
  arrived = signal;
}
}  // namespace

void CatchStopSignals() {
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
    struct sigaction now {};
    // A signal that is already ignored, as under nohup, stays ignored.
    if (sigaction(signal, nullptr, &now) != 0 || now.sa_handler != SIG_DFL) continue;
    struct sigaction stop {};
    stop.sa_handler = OnStop;
    sigemptyset(&stop.sa_mask);
    sigaction(signal, &stop, nullptr);
  }
}

bool StopSignalled() {
  if (!arrived || answered) return false;
  answered = true;
  return true;
}
