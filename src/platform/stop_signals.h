// The signals that ask a program to stop: SIGTERM (a shutdown, a kill),
// SIGHUP (logging out, a closed terminal) and SIGINT (Ctrl-C). Caught, they
// end the game as closing its window does, at the end of the frame, so no
// file is ever left half written. A second one ends the game at once.
#pragma once

// Catches the stop signals nothing else has claimed (a tool's temporary
// folder may have its own).
void CatchStopSignals();
// True once after a stop signal arrived.
bool StopSignalled();
