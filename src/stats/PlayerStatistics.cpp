// Installing the program's statistics.
#include "stats/PlayerStatistics.h"

// The old pointer is saved before being overwritten.
CPlayerStatistics::CPlayerStatistics() : m_previous(g_gameStatistics) { g_gameStatistics = this; }

// Overlapping objects must be destroyed newest first.
CPlayerStatistics::~CPlayerStatistics() { g_gameStatistics = m_previous; }
