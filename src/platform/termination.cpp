// The termination flag and the signal handlers that raise it.
#include "platform/termination.h"

#include <csignal>
#include <initializer_list>

#include "platform/clock.h"

namespace {
volatile std::sig_atomic_t g_terminationRequested = 0;
unsigned long long g_looks = 0;
// The look that raises a request a test set to come; 0 for none.
unsigned long long g_requestAtLook = 0;
uint32_t g_ticksAtRequest = 0;

extern "C" void OnTerminationSignal(int) { g_terminationRequested = 1; }
} // namespace

void InstallTerminationHandlers() {
    struct sigaction action = {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted reads and writes are restarted: a save in progress finishes.
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT})
        sigaction(signalNumber, &action, nullptr);
}

bool IsTerminationRequested() {
    if (++g_looks == g_requestAtLook) {
        g_terminationRequested = 1;
        g_ticksAtRequest = GetTickCount();
    }
    return g_terminationRequested != 0;
}
void RequestTermination() { g_terminationRequested = 1; }
void ClearTerminationRequest() {
    g_terminationRequested = 0;
    g_requestAtLook = 0;
    g_ticksAtRequest = 0;
}
unsigned long long TerminationLooks() { return g_looks; }
void RequestTerminationAfterLooks(unsigned long long count) { g_requestAtLook = count == 0 ? 0 : g_looks + count + 1; }
uint32_t TicksAtRequestSetToCome() { return g_ticksAtRequest; }
