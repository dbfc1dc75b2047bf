// Scouted ratings.
#include "teamops/scouting.h"

namespace {
scoutingtest::Observer g_observer = nullptr;
} // namespace

void ComputeScoutedRatings(CPlayer& player, const CCoach* scout) {
    if (g_observer != nullptr)
        g_observer(player, scout);
}

void scoutingtest::SetObserver(Observer observer) { g_observer = observer; }
