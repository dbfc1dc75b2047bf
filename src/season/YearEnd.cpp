/*
 * Closes the year for one player at a time: age, years in the draft pool, retirement, the
 * previous-season copies and the rows of the season history. ApplyPlayerYearEnd runs these steps
 * in an order that matters, since retirement is judged with the new age and pool years but before
 * this season's history row is written. The date and year come from g_league, which must exist. A
 * separate step marks older, weak players on the lower minor league levels for retirement. The
 * results stay in the player object; saving it is left to the caller.
 */
#include "season/YearEnd.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

#include "common/helpers.h"
#include "league/CareerTotals.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "season/NewSeason.h"

namespace {
// A count stored in a narrower row field keeps its largest value instead of wrapping.
template <class TField> TField Saturated(int value) {
    // The clamp is done on the int, before the cast: for an 8-bit field 300 becomes 255, and a
    // negative value becomes 0.
    return static_cast<TField>(std::clamp(value, 0, int{std::numeric_limits<TField>::max()}));
}

void AgePlayer(CPlayer& p, const CLeague& league) {
    // Adds a year for a birthday up to opening day or after the league's current date. With
    // opening day in early April and the date at the end of October, March and December birthdays
    // count here, but one in July does not.
    if (DayOfYear(p.m_birthDay, p.m_birthMonth) <= league.m_openingDay || p.m_birthMonth > league.m_month ||
        (p.m_birthMonth == league.m_month && p.m_birthDay > league.m_day))
        p.m_age = static_cast<int16_t>(p.m_age + 1);
}

// A pitcher is judged by batters faced and anyone else by plate appearances; a pitcher's trips to
// the plate don't count.
bool HasNoAppearance(const CPlayer& p) {
    return p.m_isPitcher != 0 ? p.m_seasonPitching.m_battersFaced == 0
                              : p.m_seasonBatting.m_plateAppearances == 0;
}

bool HasNoCareer(const CPlayer& p) {
    return p.m_isPitcher != 0 ? GetCareerInningsPitched(p) == 0 : GetCareerAtBats(p) == 0;
}

// Needs both a long career and a season that was poor or very short. The career limits are
// exclusive: exactly 1500 innings or 6000 at-bats is not enough.
bool IsFadingVeteran(const CPlayer& p) {
    if (p.m_isPitcher != 0) {
        if (GetCareerInningsPitched(p) <= 1500)
            return false;
        return p.m_seasonPitching.m_era > 6.5 || p.m_seasonPitching.m_innings < 30;
    }
    if (GetCareerAtBats(p) <= 6000)
        return false;
    return p.m_seasonBatting.m_avg < 0.22 || p.m_seasonBatting.m_atBats < 50;
}

// The rules in order with the new age; a draw is made only when the rest of its rule holds.
void DecideRetirement(CPlayer& p) {
    const int age = p.m_age;
    const int unsigned_ = p.m_draftPoolYears;
    // Only sets the flag, so a rule that fires doesn't end the checks. Later draws are still made,
    // and how many there are depends on the player's data, not on earlier outcomes.
    auto retire = [&p] { p.m_isRetiring = 1; };
    if (unsigned_ >= 3 && CoinFlip())
        retire();
    if (unsigned_ >= 4)
        retire();
    if (p.m_injuryDays == 254)
        retire();
    if (unsigned_ == 2 && age >= 40)
        retire();
    if (age >= 40 && CoinFlip())
        retire();
    if (age >= 38 && RandomInt(5) == 1)
        retire();
    if (age >= 44)
        retire();
    if (age >= 34 && HasNoAppearance(p))
        retire();
    if (age >= 30 && HasNoCareer(p))
        retire();
    if (age >= 36 && IsFadingVeteran(p))
        retire();

    // An injury value of 254 makes the retirement final; for the other rules a good season can
    // still undo it. A flag already set on entry goes through the same test.
    if (p.m_isRetiring == 0 || p.m_injuryDays == 254)
        return;
    // Overrides even the age limit: a hitter of 45 with 21 home runs plays on, as does one with
    // 301 at-bats and an average of .270. A pitcher needs more than 100 batters faced and an ERA
    // below 4.5.
    const bool reprieved = p.m_isPitcher != 0
                               ? p.m_seasonPitching.m_battersFaced > 100 && p.m_seasonPitching.m_era < 4.5
                               : p.m_seasonBatting.m_homeRuns > 20 ||
                                     (p.m_seasonBatting.m_atBats > 300 && p.m_seasonBatting.m_avg >= 0.27);
    if (reprieved)
        p.m_isRetiring = 0;
}

// Must run while the season fields still hold the finished season, as it overwrites what was kept
// from the year before.
void CopyToPreviousSeason(CPlayerRecord& p) {
    p.m_previousSeasonBatting = p.m_seasonBatting;
    p.m_previousBattingVsLeft = p.m_battingVsLeft;
    p.m_previousBattingVsRight = p.m_battingVsRight;
    p.m_previousPitchingVsLeft = p.m_pitchingVsLeft;
    p.m_previousPitchingVsRight = p.m_pitchingVsRight;
    p.m_previousSeasonPitching = p.m_seasonPitching;
    std::memcpy(p.m_awardCountsAtSeasonStart, p.m_awardCounts, sizeof p.m_awardCounts);
    std::memcpy(p.m_careerHighsAtSeasonStart, p.m_careerHighs, sizeof p.m_careerHighs);
    // The longest home runs are placed right behind the career highs in the same array. The offset
    // is a byte count used as an element count, which fits one-byte elements.
    std::memcpy(p.m_careerHighsAtSeasonStart + sizeof p.m_careerHighs, p.m_longestHomeRuns,
                sizeof p.m_longestHomeRuns);
    for (int position = 1; position <= 9; ++position)
        p.m_previousFielding[position] = p.m_fielding[position];
}

// The counts a history row takes over from the season line as they are.
template <auto To, auto From> void Copy(auto& row, const auto& line) { row.*To = line.*From; }
using BS = CBattingSeason;
using SB = CSeasonBattingLine;
using PS = CPitchingSeason;
using SP = CSeasonPitchingLine;
// Each entry is a plain assignment without a clamp, so a count whose row field is too narrow for
// it belongs in WriteBattingRow with Saturated instead.
constexpr void (*BATTING_COPIES[])(BS&, const SB&) = {Copy<&BS::m_atBats, &SB::m_atBats>,
                                                      Copy<&BS::m_hits, &SB::m_hits>,
                                                      Copy<&BS::m_doubles, &SB::m_doubles>,
                                                      Copy<&BS::m_triples, &SB::m_triples>,
                                                      Copy<&BS::m_homeRuns, &SB::m_homeRuns>,
                                                      Copy<&BS::m_runs, &SB::m_runs>,
                                                      Copy<&BS::m_stolenBases, &SB::m_stolenBases>,
                                                      Copy<&BS::m_caughtStealing, &SB::m_caughtStealing>,
                                                      Copy<&BS::m_rbi, &SB::m_rbi>,
                                                      Copy<&BS::m_walks, &SB::m_walks>,
                                                      Copy<&BS::m_strikeouts, &SB::m_strikeouts>};
// Thirds of innings and walks are absent because WritePitchingRow clamps them to 8 bits.
constexpr void (*PITCHING_COPIES[])(PS&, const SP&) = {
    Copy<&PS::m_games, &SP::m_games>,           Copy<&PS::m_hitsAllowed, &SP::m_hits>,
    Copy<&PS::m_innings, &SP::m_innings>,       Copy<&PS::m_wins, &SP::m_wins>,
    Copy<&PS::m_losses, &SP::m_losses>,         Copy<&PS::m_saves, &SP::m_saves>,
    Copy<&PS::m_earnedRuns, &SP::m_earnedRuns>, Copy<&PS::m_completeGames, &SP::m_completeGames>,
    Copy<&PS::m_shutouts, &SP::m_shutouts>,     Copy<&PS::m_strikeouts, &SP::m_strikeouts>};

void WriteBattingRow(CPlayer& p, int year) {
    // The second argument chooses the kind of history, false for batting and true for pitching. If
    // the row number yields no row, the season is left out of the history.
    const int row = FindFreeSeasonRow(p, false, true);
    CBattingSeason* season = p.BattingHistoryRow(row);
    if (season == nullptr)
        return;
    const CSeasonBattingLine& line = p.m_seasonBatting;
    // A pitcher's games are taken from his pitching line, so his batting row also counts games in
    // which he didn't bat.
    season->m_games = p.m_isPitcher != 0 ? p.m_seasonPitching.m_games : line.m_games;
    for (const auto copy : BATTING_COPIES)
        copy(*season, line);
    // Hits already count one base for each, so the others add just their extra bases: 150 hits
    // with 30 doubles, 5 triples and 20 home runs give 150 + 30 + 10 + 60 = 250.
    season->m_totalBases =
        Saturated<uint16_t>(line.m_hits + line.m_doubles + 2 * line.m_triples + 3 * line.m_homeRuns);
    season->m_year = static_cast<int16_t>(year);
    // Guards the divisions; without at-bats both averages keep what the row held. The 250 total
    // bases above in 500 at-bats give a slugging average of .500.
    if (line.m_atBats > 0) {
        season->m_avg = static_cast<double>(line.m_hits) / line.m_atBats;
        season->m_slg = static_cast<double>(season->m_totalBases) / line.m_atBats;
    }
    // Tested apart from at-bats, since walks alone are enough for a value: 150 hits and 60 walks
    // in 500 at-bats give 210 / 560 = .375.
    if (line.m_atBats + line.m_walks > 0)
        season->m_obp = static_cast<double>(line.m_hits + line.m_walks) / (line.m_atBats + line.m_walks);
}

void WritePitchingRow(CPlayer& p, int year) {
    const int row = FindFreeSeasonRow(p, true, true);
    CPitchingSeason* season = p.PitchingHistoryRow(row);
    if (season == nullptr)
        return;
    const CSeasonPitchingLine& line = p.m_seasonPitching;
    for (const auto copy : PITCHING_COPIES)
        copy(*season, line);
    season->m_inningThirds = Saturated<uint8_t>(line.m_thirds);
    season->m_walks = Saturated<uint8_t>(line.m_walks);
    season->m_year = static_cast<int16_t>(year);
    // Thirds are added as fractions of an inning: 70 earned runs in 200 innings and 2 thirds give
    // 630 / 200.67, about 3.14.
    if (line.m_innings > 0)
        season->m_era = 9.0 * line.m_earnedRuns / (line.m_innings + line.m_thirds * 0.33333);
}
} // namespace

void ApplyPlayerYearEnd(CPlayer& player) {
    const CLeague& league = *g_league;
    AgePlayer(player, league);
    // Comes before DecideRetirement, whose pool rules count the year just ended. The sum is an
    // int, so the limit stops it at 32767 before the cast could wrap.
    if (player.m_isDraftEligible != 0)
        player.m_draftPoolYears = static_cast<int16_t>(std::min(player.m_draftPoolYears + 1, 32767));
    DecideRetirement(player);
    CopyToPreviousSeason(player);
    // A player without a game gains no experience and no history row, but his previous-season
    // fields have already been replaced by this empty season.
    if (player.m_seasonBatting.m_games == 0 && player.m_seasonPitching.m_games == 0)
        return;
    player.m_experience = static_cast<int16_t>(std::min(player.m_experience + 1, 32767));
    WriteBattingRow(player, league.m_year);
    // A pitcher gets this row in addition to the batting row above.
    if (player.m_isPitcher != 0)
        WritePitchingRow(player, league.m_year);
}

void ApplyLateMinorLeagueRetirement(CPlayer& player, const CTeam& team) {
    // Sets the flag but never clears it, and a good season brings no reprieve here. The age limit
    // is exclusive, so the rule starts at 37.
    const int level = team.GetPlayerLevel(player.m_id);
    if ((level == ROSTER_LEVEL_AA || level == ROSTER_LEVEL_A) && player.m_age > 36 &&
        player.m_overallValues[0] < 300)
        player.m_isRetiring = 1;
}
