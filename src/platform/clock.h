// Time: a millisecond tick count, busy waits and the process's CPU time.
#pragma once

#include <cstdint>

// Milliseconds from a monotonic clock (or the virtual clock in tests).
uint32_t GetTickCount();
// Returns after n milliseconds, or at once when the program is to end (IsTerminationRequested:
// no time passes then, on the virtual clock either). The time passes in the wait hook, which
// returns early when the window system has something to take in, so the window stays
// responsive during long waits without the program waking up to look.
void WaitTicks(int n);
// The function WaitTicks lets its time pass in, with the milliseconds still to wait: it
// returns when they have passed or earlier (the display layer sleeps on its events there and
// takes them in); null for none (a plain sleep).
void SetWaitHook(void (*hook)(int ms));
// Seconds of CPU the whole process has used so far (user and system).
double ProcessCpuSeconds();
// The part of it the system spent on the process's behalf (system calls, page faults), as the
// system apportions it; 0 when it cannot be read.
double ProcessSystemCpuSeconds();

namespace clocktest {
// With the virtual clock on, GetTickCount reads a counter that only Advance and
// WaitTicks move, so waits return at once.
void UseVirtualClock(bool on);
bool IsVirtualClock();
void Advance(uint32_t ms);
} // namespace clocktest
