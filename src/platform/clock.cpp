// Millisecond ticks from the monotonic clock, busy waits, the process's CPU time, and the
// virtual clock of tests.
#include "platform/clock.h"

#include <sys/resource.h>

#include <chrono>
#include <ctime>
#include <thread>

#include "platform/termination.h"

namespace {
void (*g_waitHook)(int ms) = nullptr;
bool g_virtualClock = false;
uint32_t g_virtualTicks = 0;

uint32_t RealTicks() {
    using namespace std::chrono;
    static const steady_clock::time_point start = steady_clock::now();
    return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now() - start).count());
}
} // namespace

uint32_t GetTickCount() { return g_virtualClock ? g_virtualTicks : RealTicks(); }

void WaitTicks(int n) {
    // Once the program is to end nothing is paced any more: the announcer's lines, a replay and
    // the pause between games go by at once, so a screen in the middle of them reaches its
    // next look for the end without waiting (or spinning) through the rest.
    if (n <= 0 || IsTerminationRequested())
        return;
    if (g_virtualClock) {
        g_virtualTicks += static_cast<uint32_t>(n);
        if (g_waitHook)
            g_waitHook(0);
        return;
    }
    const uint32_t start = RealTicks();
    for (uint32_t passed = 0; passed < static_cast<uint32_t>(n); passed = RealTicks() - start) {
        const int left = n - static_cast<int>(passed);
        if (g_waitHook)
            g_waitHook(left);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(left));
    }
}

void SetWaitHook(void (*hook)(int ms)) { g_waitHook = hook; }

double ProcessCpuSeconds() {
    timespec now{};
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now) != 0)
        return 0.0;
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double ProcessSystemCpuSeconds() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0)
        return 0.0;
    return static_cast<double>(usage.ru_stime.tv_sec) + static_cast<double>(usage.ru_stime.tv_usec) * 1e-6;
}

namespace clocktest {
void UseVirtualClock(bool on) {
    if (on && !g_virtualClock)
        g_virtualTicks = RealTicks();
    g_virtualClock = on;
}
bool IsVirtualClock() { return g_virtualClock; }
void Advance(uint32_t ms) { g_virtualTicks += ms; }
} // namespace clocktest
