// Injuries during play: how long an injury keeps a player out, in the words the logs,
// reports and stories use. The check itself is CGameState::CheckForInjury.
#pragma once

#include <string>

// Situations of an injury during play (the injury table's key is the situation + 1).
enum : int {
    INJURY_HIT_BY_PITCH = 0,
    INJURY_MAKING_CATCH = 1,
    INJURY_THROWING = 2,
    INJURY_HIT_BY_LINE_DRIVE = 3,
    INJURY_HOME_PLATE_COLLISION = 4,
    INJURY_RUNNING_BASES = 5,
    INJURY_PITCHING = 6,
    INJURY_STEALING = 7,
};

// Injury lengths that are not a number of days.
constexpr int INJURY_DAYS_SEASON = 255;
constexpr int INJURY_DAYS_CAREER = 254;

// "full season", "career over", "<n> days" below a week (also "1 days"), "one week",
// "<w> weeks", or "<w>-<w+1> weeks" when 3 or 4 days are left over.
std::string FormatInjuryDuration(int days);
