// Everything derived from a player's rating lines: the overall and matchup lines the game
// engine reads before every plate appearance, the 1..5 grades, the display grades, the
// overall values by which the computer compares players, the fielding rating at a strange
// position, the last-games lines, and the derived figures of imported season statistics.
// Each function works on one player and changes only that player.
#pragma once

#include <cstdint>
#include <functional>

struct CPark;
class CPlayer;
struct CPitchingLine;
struct CSeasonPitchingLine;

// The six kinds of m_battingGrades, m_pitchingGrades and the talents, and their order in
// each group of display grades. For batters the strikeout grade rewards few strikeouts,
// for pitchers many.
inline constexpr int GRADE_AVERAGE = 0;
inline constexpr int GRADE_DOUBLES = 1;
inline constexpr int GRADE_TRIPLES = 2;
inline constexpr int GRADE_HOME_RUNS = 3;
inline constexpr int GRADE_STRIKEOUTS = 4;
inline constexpr int GRADE_WALKS = 5;
inline constexpr int GRADE_KINDS = 6;

// Where each group of display grades starts in m_battingDisplayGrades and
// m_pitchingDisplayGrades (m_pitchingDisplayGrades[13] is not used).
inline constexpr int BATTING_DISPLAY_VS_RIGHT = 0;
inline constexpr int BATTING_DISPLAY_OVERALL = 6;
inline constexpr int BATTING_DISPLAY_VS_LEFT = 12;
inline constexpr int PITCHING_DISPLAY_ERA = 0;
inline constexpr int PITCHING_DISPLAY_OVERALL = 1;
inline constexpr int PITCHING_DISPLAY_VS_RIGHT = 7;
inline constexpr int PITCHING_DISPLAY_VS_LEFT = 14;

// The component ERA of a line whose ratings allow less than one inning.
inline constexpr double NO_INNINGS_ERA = 99.0;

// Completes the six rating lines from the lines against left and right and fills the work
// lines m_recentBatting and m_recentPitching for one matchup: against a left-hander (a
// batter's pitcher or a pitcher's batter) or a right-hander, or the overall lines; a
// closer's pitching work line is sharpened, and a park scales both for its batters. Runs
// before every plate appearance: it writes only this player, and the six lines are worked
// out only when they are not already the lines an earlier derivation left (kept by id, so
// the first derivation of a new id may allocate).
void DeriveRatingLines(CPlayer& player, bool againstLeftHander, bool overall, const CPark* park);
// Its two halves: the six rating lines (deriving them again gives the same lines), and the
// work lines of one matchup from them.
void DeriveStoredRatingLines(CPlayer& player);
// The same, trusting the change marks where they are trusted: the lines of this very object,
// found derived here before, are not compared again while he is unchanged beyond his play
// state. For the set-ups, which derive the lines of whole rosters day after day.
void DeriveStoredRatingLinesByMark(CPlayer& player);
void SetWorkRatingLines(CPlayer& player, bool againstLeftHander, bool overall, const CPark* park);
// Asks the processor to fetch what the next derivation of this player compares (his six
// lines and the lines kept for him), so that a game's first derivations do not wait on
// memory one after the other. Changes nothing.
void PrefetchRatingLines(const CPlayer& player);

// Test support: forgets the lines kept from earlier derivations, so the next derivation of
// each player works them out.
namespace ratingstest {
void ForgetDerivedLines();
} // namespace ratingstest

// The ERA display grade (0..10) from the ERA of the pitching work line.
void GradeFromEra(CPlayer& player);

// Every entry of m_overallValues that the player's kind uses. Reads the display grades, so
// ComputeRatingGrades runs first.
void ComputeOverallValues(CPlayer& player);

// The grade value (m_overallValues[7]) that the given 1..5 grades (order of GRADE_*) give
// this player: the true grades, or the grades a scout reports.
int ComputeGradeValue(const CPlayer& player, const uint8_t (&grades)[GRADE_KINDS]);

// All display grades but the ERA grade, from the rating lines (re-derived first); copies the
// 1..5 grades into the talents.
void ComputeRatingGrades(CPlayer& player);

// The 1..5 grades from the overall rating lines as last derived (callers run
// ComputeRatingGrades first), copied into the talents.
void ComputeGradesFromRatings(CPlayer& player);
// The same grades from the overall lines the split lines would derive, without deriving
// them (nor writing any rating line): for a player whose lines are derived again after a
// change of the split lines anyway.
void ComputeGradesFromSplitRatings(CPlayer& player);

// Derived figures (averages, runs created, total average...) of the current and previous
// season batting blocks and their lines against left and right. A figure whose divisor is
// 0 keeps its value.
void RecomputeSeasonBattingFigures(CPlayer& player);

// Derived figures of the previous season's pitching block and its lines against left and
// right. A figure whose divisor is 0 keeps its value.
void RecomputePreviousPitchingFigures(CPlayer& player);
// The same figures of any season pitching block and its lines against left and right: ERA
// and the per-nine figures, the opponents' averages, the component ERA over whole innings
// (the hand lines keep no innings, so they get no ERA).
void RecomputeSeasonPitchingBlock(CSeasonPitchingLine& block, CPitchingLine& vsLeft, CPitchingLine& vsRight);

// The component ERA of a pitching line's counts over whole innings; NO_INNINGS_ERA below
// one inning or without batters faced.
double ComputeComponentEra(int hits, int homeRuns, int walks, int hitBatsmen, int battersFaced, int innings);

// The last `games` logged games (fewer when fewer are logged) summed into m_recentBatting:
// at-bats, hits, home runs, runs batted in and the average.
void ComputeRecentBatting(CPlayer& player, int games);

// The last `games` logged games summed into m_recentPitching: innings and thirds, earned
// runs, walks, strikeouts, wins, losses, saves and the ERA.
void ComputeRecentPitching(CPlayer& player, int games);

// Which way a widened form window breaks the streak.
enum class EStreakMiss { LOWER, HIGHER };

// Widens a form window game by game from `first` while the streak holds: a window whose figure
// (figure(n) over the last n games) moves the `miss` way from the best figure so far is a
// miss, which keeps that figure; any other becomes the best. Stops at the second miss or once
// the window holds every logged game; gives the longest window that held.
int ExtendStreak(int first, int logged, double firstFigure, const std::function<double(int)>& figure,
                 EStreakMiss miss);

// The player's fielding rating (0..5) at position code 1..9: the stored rating, or one
// derived from his primary position when he has none there; 0 for any other code.
int GetPositionRating(const CPlayer& player, int position);
