// The CPU time of the games' own play, counted for the figures programs.
#include "engine/PlayTimer.h"

#include "platform/clock.h"

namespace {
bool g_counting = false;
int g_depth = 0;
double g_seconds = 0.0;
} // namespace

void StartCountingPlayTime() {
    g_counting = true;
    g_seconds = 0.0;
}

void StopCountingPlayTime() { g_counting = false; }

double CountedPlayCpuSeconds() { return g_seconds; }

CPlayTimeScope::CPlayTimeScope() {
    if (g_counting && g_depth == 0)
        m_start = ProcessCpuSeconds();
    ++g_depth;
}

CPlayTimeScope::~CPlayTimeScope() {
    --g_depth;
    if (m_start >= 0.0)
        g_seconds += ProcessCpuSeconds() - m_start;
}
