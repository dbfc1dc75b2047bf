// The close-play lead-in before a tight call at a base, the line of a runner moving up on a
// play, and the pitchout that found nobody running.
#include <array>

#include "common/helpers.h"
#include "engine/GameState.h"
#include "playbyplay/Announcer.h"
#include "playbyplay/Phrases.h"

using phrases::Pick;

namespace {
constexpr std::array<const char*, 5> CLOSE_PLAYS = {"close play...", "OHH, a very close play...",
                                                    "here is a close call...", "it'll be close...",
                                                    "REAL close call..."};
// Where the runner went, by d1 1..3.
constexpr std::array<const char*, 3> ADVANCES = {" goes to second.", " goes to third.", " scores."};
constexpr std::array<const char*, 4> NOBODY_MOVED = {"But nobody was moving.",
                                                     "But it doesn't work this time.", "Nobody took off.",
                                                     "But the runner didn't move an inch."};
} // namespace

void CAnnouncer::SayClosePlay() { SayLine(Pick(CLOSE_PLAYS, RandomInt(5))); }

void CAnnouncer::NarrateRunnerAdvance() {
    const int base = Digit(1);
    if (base < 1 || base > static_cast<int>(ADVANCES.size()))
        return;
    SayLine(ChoosePlayerName(Game().m_movingRunner) + Pick(ADVANCES, base));
}

void CAnnouncer::NarrateNobodyMoved() {
    NarratePitch(); // a pitchout's pitch says so
    SayLine(Pick(NOBODY_MOVED, RandomInt(4)));
}
