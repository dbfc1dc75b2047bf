// The daily updates of every player: birthdays, the injury and disabled-list countdowns
// with the positions learnt by playing them, and the pitchers' allowance and fatigue.
#include "teamops/DailyUpkeep.h"

#include <algorithm>
#include <numeric>

#include "common/helpers.h"
#include "league/Era.h"
#include "league/GameCodes.h"
#include "league/Injuries.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/PlayerMarks.h"
#include "league/Ratings.h"

namespace {
// Starts at a position without a rating after which the player has learnt it.
constexpr int GAMES_TO_LEARN_POSITION = 25;
// A starter who threw more than this on one of the last three days is tired.
constexpr int STARTER_HEAVY_DAY_PITCHES = 50;
constexpr int MAX_DURATION = 5;
constexpr int MAX_POSITION_RATING = 5;

// Pitches a pitcher may throw over five days, by duration 0..5. Relievers of duration 1..3
// are short men whatever the era: their allowance is not scaled.
struct CAllowance {
    int pitches;
    bool scaled;
};
constexpr CAllowance STARTER_ALLOWANCES[MAX_DURATION + 1] = {{120, true}, {180, true}, {190, true},
                                                             {210, true}, {230, true}, {250, true}};
constexpr CAllowance RELIEVER_ALLOWANCES[MAX_DURATION + 1] = {{80, true},  {45, false}, {55, false},
                                                              {65, false}, {80, true},  {90, true}};

bool IsStarter(const CPlayer& player) { return player.m_pitcherRole == 1; }

bool IsPositionToLearn(const CPlayer& player, int position) {
    return player.m_defense[position] == 0 &&
           player.m_fielding[position].m_gamesStarted > GAMES_TO_LEARN_POSITION;
}

// What the injury countdown may change, but for the defense.
struct CInjuryState {
    int16_t injuryDays, dlDaysLeft, penaltyPct;
    uint8_t status, playingHurt;
    bool operator==(const CInjuryState&) const = default;
};
CInjuryState InjuryState(const CPlayer& player) {
    return {player.m_injuryDays, player.m_dlDaysLeft, player.m_injuryPenaltyPct, player.m_healthStatus,
            player.m_playingHurt};
}

// The pitcher's allowance and his tiredness after today's pitch counts.
void UpdateFatigueStatus(CPlayer& player);

double EraEnduranceFactor() {
    return EnduranceFactor(g_league && g_league->m_era ? g_league->m_era->m_pitcherEndurance : 0);
}
} // namespace

void AgePlayerOnBirthday(CPlayer& player) {
    // The league year has no 29 February, so a leap-day birthday never comes round.
    if (g_league && player.m_birthMonth == g_league->m_month && player.m_birthDay == g_league->m_day) {
        ++player.m_age;
        MarkPlayerChanged(player);
    }
}

void CountDownInjuryDays(CPlayer& player) {
    // Most players are healthy and off the list: nothing to count down.
    if (player.m_injuryDays == 0 && player.m_dlDaysLeft == 0 && player.m_playingHurt == 0 &&
        player.m_injuryPenaltyPct == 0 && player.m_healthStatus != GAME_STATUS_INJURED &&
        player.m_healthStatus != GAME_STATUS_DAY_TO_DAY)
        return;
    const CInjuryState before = InjuryState(player);
    // A negative count (a damaged or edited record) counts as 0: the player heals.
    if (player.m_injuryDays < 0)
        player.m_injuryDays = 0;
    if (player.m_injuryDays < INJURY_DAYS_CAREER) {
        player.m_injuryDays = static_cast<int16_t>(std::max(player.m_injuryDays - 1, 0));
        if (player.m_injuryDays == 0) {
            if (player.m_healthStatus == GAME_STATUS_INJURED ||
                player.m_healthStatus == GAME_STATUS_DAY_TO_DAY)
                player.m_healthStatus = GAME_STATUS_AVAILABLE;
            player.m_playingHurt = 0;
            player.m_injuryPenaltyPct = 0;
        }
    }
    if (player.m_dlDaysLeft > 0)
        --player.m_dlDaysLeft;
    else if (player.m_dlDaysLeft < 0)
        player.m_dlDaysLeft = 0;
    if (player.m_injuryDays == 0)
        player.m_playingHurt = 0;
    if (!(InjuryState(player) == before))
        MarkPlayerPlayStateChanged(player);
}

bool HasPositionToLearn(const CPlayer& player) {
    for (int position = 1; position <= 9; ++position)
        if (IsPositionToLearn(player, position))
            return true;
    return false;
}

bool LearnStartedPositions(CPlayer& player) {
    bool learnt = false;
    // Only the positions he has no rating at read their fielding lines, each its one count.
    for (int position = 1; position <= 9; ++position)
        if (IsPositionToLearn(player, position)) {
            player.m_defense[position] =
                static_cast<uint8_t>(std::clamp(GetPositionRating(player, position), 0, MAX_POSITION_RATING));
            MarkPlayerChanged(player);
            learnt = true;
        }
    return learnt;
}

void CountDownPlayerInjury(CPlayer& player) {
    CountDownInjuryDays(player);
    LearnStartedPositions(player);
}

void UpdatePitcherDailyFatigue(CPlayer& player) {
    // The days move on in his pitch counts only when he pitched in the last of them: a change
    // of his bytes, marked as any (a later step of the run writes only who is marked).
    const bool pitched = player.m_todaysPitches != 0 ||
                         std::any_of(std::begin(player.m_recentPitches), std::end(player.m_recentPitches),
                                     [](uint8_t pitches) { return pitches != 0; });
    std::copy(std::begin(player.m_recentPitches) + 1, std::end(player.m_recentPitches),
              std::begin(player.m_recentPitches));
    player.m_recentPitches[4] = player.m_todaysPitches;
    player.m_todaysPitches = 0;
    const uint8_t statusBefore = player.m_healthStatus;
    if (player.m_isPitcher)
        UpdateFatigueStatus(player);
    if (pitched || player.m_healthStatus != statusBefore)
        MarkPlayerPlayStateChanged(player);
}

namespace {
void UpdateFatigueStatus(CPlayer& player) {
    const int recent =
        std::accumulate(std::begin(player.m_recentPitches), std::end(player.m_recentPitches), 0);
    const int duration = IsStarter(player) ? player.m_durationAsStarter : player.m_durationAsReliever;
    // A duration outside the table keeps yesterday's allowance.
    if (duration <= MAX_DURATION) {
        const CAllowance& allowance =
            IsStarter(player) ? STARTER_ALLOWANCES[duration] : RELIEVER_ALLOWANCES[duration];
        player.m_pitchLimit = static_cast<uint16_t>(
            allowance.scaled ? RoundToInt(allowance.pitches * EraEnduranceFactor()) : allowance.pitches);
    }

    uint8_t& status = player.m_healthStatus;
    if (recent >= player.m_pitchLimit) {
        if (status == GAME_STATUS_AVAILABLE || status == GAME_STATUS_IN_GAME ||
            status == GAME_STATUS_REMOVED || status == GAME_STATUS_TIRED)
            status = GAME_STATUS_TIRED;
    } else if (status == GAME_STATUS_TIRED) {
        status = GAME_STATUS_AVAILABLE;
    }
    // A starter needs his rest after a long outing whatever the five-day total says.
    if (IsStarter(player) && status < GAME_STATUS_INJURED &&
        std::any_of(std::begin(player.m_recentPitches) + 2, std::end(player.m_recentPitches),
                    [](uint8_t pitches) { return pitches > STARTER_HEAVY_DAY_PITCHES; }))
        status = GAME_STATUS_TIRED;
    if (player.m_playingHurt)
        status = GAME_STATUS_DAY_TO_DAY;
}
} // namespace

void PrefetchDailyUpdates(const CPlayer& player, bool withFieldingLines) {
    const auto span = [](const auto& first, const auto& last) {
        const char* from = reinterpret_cast<const char*>(&first);
        PrefetchBytes(from,
                      static_cast<std::size_t>(reinterpret_cast<const char*>(&last) - from) + sizeof last);
    };
    PrefetchBytes(&player.m_isEmptySlot, sizeof player.m_isEmptySlot);
    // Birth date, injury counts, durations and defense lie together; then the pitch history.
    span(player.m_birthYear, player.m_defense);
    span(player.m_recentPitches, player.m_healthStatus);
    // The fielding lines of the positions without a rating are read: most players have several.
    if (withFieldingLines)
        span(player.m_fielding[1], player.m_fielding[9]);
}
