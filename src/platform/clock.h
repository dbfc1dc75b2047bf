// Time: a millisecond tick count, busy waits and the process's CPU time.
#pragma once

#include <cstdint>

// Milliseconds from a monotonic clock (or the virtual clock in tests).
uint32_t GetTickCount();
// Returns after n milliseconds. Sleeps in steps of at most 1 ms and calls the wait
// hook each step, so the window stays responsive during long waits.
void WaitTicks(int n);
// The function WaitTicks calls while it waits (the display layer pumps its events
// there); null for none.
void SetWaitHook(void (*hook)());
// Seconds of CPU the whole process has used so far (user and system).
double ProcessCpuSeconds();

namespace clocktest {
// With the virtual clock on, GetTickCount reads a counter that only Advance and
// WaitTicks move, so waits return at once.
void UseVirtualClock(bool on);
bool IsVirtualClock();
void Advance(uint32_t ms);
} // namespace clocktest
