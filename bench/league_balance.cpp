// Figures of a league's balance, for checking a league a user can make before playing it:
// the batting rates of the league's stored totals beside those of its big-league players'
// ratings (the active rosters' batters and pitchers, each player once, as the engine meets
// them), the rates the engine's plate appearance aims at from the two, the stored league
// position averages beside those worked out afresh, and the trade board's weak keys of
// every team.
//
//   league_balance [league folder]
//
// Works on a temporary copy of the league folder (default build/program/car2000.lg, found from
// the working folder or from the program's own build folder); "test" builds the generated
// test league instead.
#include <cmath>
#include <cstdio>
#include <string>

#include "BenchLeague.h"
#include "common/helpers.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/PlayerRatingGeneration.h"
#include "league/Ratings.h"
#include "league/Team.h"
#include "transactions/TradeTests.h"

namespace {
// Per-hit and per-plate-appearance rates, the ones the plate appearance divides by.
struct CRates {
    double avg = 0, doubles = 0, triples = 0, homeRuns = 0, strikeouts = 0, walks = 0, hitByPitch = 0;
};

double Ratio(double a, double b) { return b != 0 ? a / b : 0.0; }

struct CSums {
    double players = 0, atBats = 0, hits = 0, doubles = 0, triples = 0, homeRuns = 0, strikeouts = 0,
           walks = 0, hitByPitch = 0, plateAppearances = 0;
    CRates Rates() const {
        CRates r;
        r.avg = Ratio(hits, atBats);
        r.doubles = Ratio(doubles, hits);
        r.triples = Ratio(triples, hits);
        r.homeRuns = Ratio(homeRuns, hits);
        r.strikeouts = Ratio(strikeouts, atBats);
        r.walks = Ratio(walks, plateAppearances);
        r.hitByPitch = Ratio(hitByPitch, plateAppearances);
        return r;
    }
};

// The league's stored totals, as the sums of its season.
CRates StoredRates(const CLeague& league) {
    CSums totals;
    totals.atBats = league.m_totalAtBats;
    totals.hits = league.m_totalHits;
    totals.doubles = league.m_totalDoubles;
    totals.triples = league.m_totalTriples;
    totals.homeRuns = league.m_totalHomeRuns;
    totals.strikeouts = league.m_totalStrikeouts;
    totals.walks = league.m_totalWalks;
    totals.hitByPitch = league.m_totalHitByPitch;
    totals.plateAppearances = league.m_totalPlateAppearances;
    return totals.Rates();
}

void AddBatter(CSums& s, CPlayer& player) {
    DeriveStoredRatingLines(player);
    const CBattingLine& b = player.m_battingRatings[RATING_LINE_OVERALL];
    const double atBats = RATING_AT_BATS;
    const double hits = b.m_avg * atBats;
    ++s.players;
    s.atBats += atBats;
    s.hits += hits;
    s.doubles += b.m_doubles;
    s.triples += b.m_triples;
    s.homeRuns += b.m_homeRuns;
    s.strikeouts += b.m_strikeouts;
    s.walks += b.m_walks;
    s.hitByPitch += b.m_hitByPitch;
    s.plateAppearances += atBats + b.m_walks + b.m_hitByPitch;
}

void AddPitcher(CSums& s, CPlayer& player) {
    DeriveStoredRatingLines(player);
    const CPitchingLine& p = player.m_pitchingRatings[RATING_LINE_OVERALL];
    ++s.players;
    s.atBats += p.m_atBats;
    s.hits += p.m_hits;
    s.doubles += p.m_doubles;
    s.triples += p.m_triples;
    s.homeRuns += p.m_homeRuns;
    s.strikeouts += p.m_strikeouts;
    s.walks += p.m_walks;
    s.hitByPitch += p.m_hitBatsmen;
    s.plateAppearances += p.m_battersFaced;
}

void PrintRates(const char* name, const CRates& r) {
    std::printf("%-22s avg %.3f  2b/h %.3f  3b/h %.3f  hr/h %.3f  k/ab %.3f  bb/pa %.3f  hbp/pa %.4f\n", name,
                r.avg, r.doubles, r.triples, r.homeRuns, r.strikeouts, r.walks, r.hitByPitch);
}

// What the plate appearance's products come to for an average batter meeting an average
// pitcher: batter rate x pitcher rate / league rate.
CRates Aimed(const CRates& b, const CRates& p, const CRates& l) {
    auto aim = [](double x, double y, double z) { return z != 0 ? x * y / z : 0.0; };
    return {aim(b.avg, p.avg, l.avg),
            aim(b.doubles, p.doubles, l.doubles),
            aim(b.triples, p.triples, l.triples),
            aim(b.homeRuns, p.homeRuns, l.homeRuns),
            aim(b.strikeouts, p.strikeouts, l.strikeouts),
            aim(b.walks, p.walks, l.walks),
            aim(b.hitByPitch, p.hitByPitch, l.hitByPitch)};
}

const char* const KEY_NAMES[] = {"",   "",   "C",  "1B", "2B", "3B", "SS",
                                 "LF", "CF", "RF", "DH", "SP", "RP", "CL"};
constexpr int WEAKNESS_KEYS[] = {2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13};
} // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : DefaultBenchLeague(argv[0]);
    CBenchFolder work("league_balance");
    if (!PrepareGivenBenchLeague(work, folder))
        return 1;
    CLeague& league = *g_league;

    CSums batters, pitchers;
    for (int number = 1; number <= league.GetTeamCount(); ++number) {
        CTeam team;
        team.Load(number);
        team.BuildActiveRosterList();
        for (CPlayer* player : team.m_players)
            player->m_isPitcher != 0 ? AddPitcher(pitchers, *player) : AddBatter(batters, *player);
    }
    const CRates stored = StoredRates(league);
    std::printf("league: %s (%d teams, %.0f active batters, %.0f active pitchers)\n", folder.c_str(),
                league.GetTeamCount(), batters.players, pitchers.players);
    PrintRates("stored totals", stored);
    PrintRates("active batters", batters.Rates());
    PrintRates("active pitchers", pitchers.Rates());
    PrintRates("aimed at", Aimed(batters.Rates(), pitchers.Rates(), stored));

    // The stored position averages, then worked out again from the players as they are now.
    int storedAverages[14];
    for (int key = 0; key < 14; ++key)
        storedAverages[key] = league.m_averageRatingByPosition[key];
    league.ComputeAverageRatingsByPosition();
    std::printf("\nposition averages   ");
    for (int key = 2; key <= 13; ++key)
        std::printf("%5s", KEY_NAMES[key]);
    std::printf("\n  stored            ");
    for (int key = 2; key <= 13; ++key)
        std::printf("%5d", storedAverages[key]);
    std::printf("\n  worked out now    ");
    for (int key = 2; key <= 13; ++key)
        std::printf("%5d", league.m_averageRatingByPosition[key]);
    for (int key = 0; key < 14; ++key)
        league.m_averageRatingByPosition[key] = storedAverages[key];

    // The trade board's WEAKNESSES of every team, against the stored averages.
    std::printf("\n\nweak keys (trade board, stored averages)\n");
    int weakTeams[14] = {};
    for (int number = 1; number <= league.GetTeamCount(); ++number) {
        CTeam team;
        team.Load(number);
        team.BuildOrganizationList();
        std::string keys;
        for (int key : WEAKNESS_KEYS)
            if (IsTeamWeakAtPosition(key, team)) {
                keys += std::string(" ") + KEY_NAMES[key];
                ++weakTeams[key];
            }
        // The team's best value at each fielding key, as the weakness test reads it.
        SortByOverallValueDescending(team.m_players);
        std::string values;
        for (int key = 2; key <= 9; ++key) {
            int best = 0;
            for (const CPlayer* player : team.m_players)
                if (player->m_isPitcher == 0 && player->m_position == key) {
                    best = TradeOverallValue(*player);
                    break;
                }
            values += " " + std::to_string(best);
        }
        std::printf("  %2d %-3s%-40s |%s\n", number, team.GetAbbreviation().c_str(),
                    keys.empty() ? " NONE!" : keys.c_str(), values.c_str());
    }
    std::printf("teams weak at each key:");
    for (int key : WEAKNESS_KEYS)
        std::printf(" %s %d", KEY_NAMES[key], weakTeams[key]);
    std::printf("\n");
    return 0;
}
