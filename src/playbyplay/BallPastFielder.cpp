// A single on which the ball gets past the fielder: the engine announces the hit, then the
// error, in one box. It credits the error only after the second announcement, so the count
// said is one more than the season line holds.
#include <array>

#include "common/helpers.h"
#include "engine/GameState.h"
#include "playbyplay/Announcer.h"
#include "playbyplay/Phrases.h"

namespace {
// The ball gets past him, by draw 1..4: the text before his name and after it (draw 1
// names nobody).
constexpr std::array<std::array<const char*, 2>, 4> PAST_HIM = {
    {{"Ohh, it's through his legs and rolls toward the wall!", nullptr},
     {"Hey, it skips past ", " as he tried to pick that ball up!"},
     {"", " cannot pick it up! The ball rolls past him!"},
     {"And ", " misses the ball as it took a funny hop!"}}};
constexpr std::array<const char*, 2> RUNNERS_ADVANCE = {"The runners will advance a base.",
                                                        "That will be an extra base for the runner!"};
} // namespace

void CAnnouncer::NarrateBallPastFielder() {
    const CGameState& game = Game();
    const CPlayer* fielder = game.GetFielder(game.m_ballFielder);
    if (Digit(1) == 1) {
        NarratePitch();
        SaySwing();
        SayBallDroppingIn();
        const auto& line = PAST_HIM[static_cast<std::size_t>(RandomInt(4) - 1)];
        if (line[1] == nullptr)
            SayLine(line[0]);
        else
            SayLine(line[0] + ChoosePlayerName(fielder) + line[1]);
        return;
    }
    SayLine(game.CountRunnersOnBase() > 1 ? RUNNERS_ADVANCE[0] : RUNNERS_ADVANCE[1]);
    SayErrorCharge(fielder, SeasonErrorsAtGamePosition(fielder) + 1);
}
