// The pre-game form: which batters of both lineups and which starters are on a hot or a cold
// streak, and over how many recent games it holds. The pitch model moves their averages.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "common/helpers.h"
#include "engine/Game.h"
#include "league/Player.h"
#include "league/Ratings.h"

namespace {
// Marks need more logged games than these.
constexpr int BATTER_LOGGED_GAMES = 7;
constexpr int PITCHER_LOGGED_GAMES = 4;
constexpr int BATTER_WINDOW = 5;
constexpr int PITCHER_WINDOW = 3;
// Log entries asked for early: enough for the first window and the widening that mostly follows.
constexpr std::size_t TAIL_ENTRIES = 8;

double Finite(double x) { return std::isfinite(x) ? x : 0.0; }

void MarkBatter(CPlayer& batter) {
    const int logged = batter.BattingLogCount();
    if (batter.m_isPitcher || logged <= BATTER_LOGGED_GAMES)
        return;
    auto average = [&batter](int games) {
        ComputeRecentBatting(batter, games);
        return batter.m_recentBatting.m_avg;
    };
    const double base = Finite(batter.m_battingRatings[0].m_avg);
    const double recent = average(BATTER_WINDOW);
    int best = 0;
    if (recent > 1.2 * base) {
        batter.m_hotCold = FORM_HOT;
        best = ExtendStreak(BATTER_WINDOW, logged, recent, average, EStreakMiss::LOWER);
    } else if (recent < 0.7 * base) {
        batter.m_hotCold = FORM_COLD;
        best = ExtendStreak(BATTER_WINDOW, logged, recent, average, EStreakMiss::HIGHER);
    } else {
        return;
    }
    ComputeRecentBatting(batter, best);
    batter.m_formGames = static_cast<int16_t>(best);
}

void MarkStarter(CPlayer& pitcher) {
    const int logged = pitcher.PitchingLogCount();
    if (logged <= PITCHER_LOGGED_GAMES)
        return;
    auto era = [&pitcher](int games) {
        ComputeRecentPitching(pitcher, games);
        return pitcher.m_recentPitching.m_era;
    };
    const double recent = era(PITCHER_WINDOW);
    const int wins = pitcher.m_recentPitching.m_wins;
    const int losses = pitcher.m_recentPitching.m_losses;
    const double rated = Finite(pitcher.m_pitchingRatings[0].m_era);
    int best = 0;
    if (wins > losses && wins >= 2 && recent < 3.50 && recent < 0.9 * rated) {
        pitcher.m_hotCold = FORM_HOT;
        best = ExtendStreak(PITCHER_WINDOW, logged, recent, era, EStreakMiss::HIGHER);
    } else if (losses > wins && recent > 1.2 * rated) {
        pitcher.m_hotCold = FORM_COLD;
        best = ExtendStreak(PITCHER_WINDOW, logged, recent, era, EStreakMiss::LOWER);
    } else {
        return;
    }
    ComputeRecentPitching(pitcher, best);
    pitcher.m_formGames = static_cast<int16_t>(best);
}

// A player of a game's form: a batter of a lineup or a starter, in the order they are marked.
struct CFormPlayer {
    CPlayer* player;
    bool starter;
};

// The form reads a few cold bytes of each player far apart in his record: his log's count, then
// the end of his log. Each is asked for for every player of the form before the first is read.
void PrefetchForForm(std::span<const CFormPlayer> form) {
    for (const auto& [player, starter] : form) {
        if (starter) {
            PrefetchBytes(&player->m_pitchingLogCount, sizeof player->m_pitchingLogCount);
            PrefetchBytes(&player->m_pitchingRatings[0].m_era, sizeof(double));
        } else {
            PrefetchBytes(&player->m_battingLogCount, sizeof player->m_battingLogCount);
            PrefetchBytes(&player->m_isPitcher, sizeof player->m_isPitcher);
            PrefetchBytes(&player->m_battingRatings[0].m_avg, sizeof(double));
        }
    }
    const auto prefetchTail = [](const auto log) {
        const std::size_t tail = std::min(log.size(), TAIL_ENTRIES);
        PrefetchBytes(log.data() + (log.size() - tail), tail * sizeof log[0]);
    };
    for (const auto& [player, starter] : form) {
        if (starter)
            prefetchTail(player->PitchingLog());
        else
            prefetchTail(player->BattingLog());
    }
}
} // namespace

void CGame::ComputeRecentForm() {
    std::array<CFormPlayer, 2 * (LINEUP_SLOTS + 1)> form;
    std::size_t count = 0;
    for (const auto& side : m_teams) {
        if (!side)
            continue;
        for (int slot = 0; slot < LINEUP_SLOTS; ++slot)
            if (CPlayer* batter = FindLineupPlayer(*side, slot))
                form[count++] = {batter, false};
        if (CPlayer* starter = side->m_fielders[0])
            form[count++] = {starter, true};
    }
    const std::span<const CFormPlayer> players(form.data(), count);
    PrefetchForForm(players);
    for (const auto& [player, starter] : players) {
        if (starter)
            MarkStarter(*player);
        else
            MarkBatter(*player);
    }
}
