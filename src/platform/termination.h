// The system's request to end the program (logout, kill, Ctrl+C in a terminal): SIGTERM,
// SIGHUP and SIGINT only raise a flag. The window then reports a close on every poll, the
// screen loops end as on a window close, questions take their cancel answer, and the program
// saves the league and exits without asking whether to quit.
#pragma once

#include <cstdint>

// Installs the handlers of SIGTERM, SIGHUP and SIGINT.
void InstallTerminationHandlers();
bool IsTerminationRequested();
// What the handlers do; also for tests.
void RequestTermination();
// Test support: forgets a request (and a request set to come).
void ClearTerminationRequest();
// Test support: the program sees a signal only where it looks for one, so a signal at any moment
// of a command is a request found by one of its looks. The looks made so far; and a request
// raised at the look after the next count ones (0: none).
unsigned long long TerminationLooks();
void RequestTerminationAfterLooks(unsigned long long count);
// Test support: the tick count (GetTickCount, the virtual clock in tests) at which the request
// set to come was raised, so a test can tell how long the program went on after it; 0 until then.
uint32_t TicksAtRequestSetToCome();
