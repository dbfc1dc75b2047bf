// The batting boards: the two overall groups, the split groups and the streak group.
#include <algorithm>

#include "leaders/LeaderBoards.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/sortpredicates.h"

namespace {
using CPredicate = int (*)(const CPlayer*, const CPlayer*);

// A rate figure and a count figure of the boards (three places unless told).
constexpr CBoardFigure Rate(double (*value)(const CPlayer&)) { return {EFigureKind::Decimal, 5, 3, value}; }
// The width is in characters and the decimals are fixed at 0. Two is enough for doubles, triples
// and home runs, which sit in the narrow "2B 3B HR" columns; the other counts take three.
constexpr CBoardFigure Count(double (*value)(const CPlayer&), int width = 3) {
    return {EFigureKind::Count, width, 0, value};
}

// The figures of one batting line of the player: the season line or the work line a split
// was copied into. Both name their common members alike.
template <auto Line> struct CLineFigures {
    // Line is a pointer to member fixed at compile time, so (p.*Line) picks the batting line
    // without a runtime switch. Each getter is a plain static function returning double, because a
    // CBoardFigure holds a bare function pointer and one signature has to serve rates and counts
    // alike.
    static double Avg(const CPlayer& p) { return (p.*Line).m_avg; }
    static double Obp(const CPlayer& p) { return (p.*Line).m_obp; }
    static double Slg(const CPlayer& p) { return (p.*Line).m_slg; }
    static double Pa(const CPlayer& p) { return (p.*Line).m_plateAppearances; }
    static double Ab(const CPlayer& p) { return (p.*Line).m_atBats; }
    static double H(const CPlayer& p) { return (p.*Line).m_hits; }
    static double K(const CPlayer& p) { return (p.*Line).m_strikeouts; }
    static double Tb(const CPlayer& p) { return (p.*Line).m_totalBases; }
    static double Doubles(const CPlayer& p) { return (p.*Line).m_doubles; }
    static double Triples(const CPlayer& p) { return (p.*Line).m_triples; }
    static double Hr(const CPlayer& p) { return (p.*Line).m_homeRuns; }
    static double Rbi(const CPlayer& p) { return (p.*Line).m_rbi; }
    static double R(const CPlayer& p) { return (p.*Line).m_runs; }
    static double Bb(const CPlayer& p) { return (p.*Line).m_walks; }
    static double Hbp(const CPlayer& p) { return (p.*Line).m_hitByPitch; }
    static double Sh(const CPlayer& p) { return (p.*Line).m_sacHits; }
    static double Sf(const CPlayer& p) { return (p.*Line).m_sacFlies; }

    // The widths must match the headers: a figure takes its width plus one blank, so AB with width
    // 3 fills the four columns of "  AB", and D2 with width 2 the three of " 2B". SF has a second
    // form, SF2, because the sacrifice hits header sets its label tight as "SH SF". A changed
    // width shifts all figures to its right away from their labels.
    static inline const CBoardFigure AVG = Rate(Avg), OBP = Rate(Obp), SLG = Rate(Slg), PA = Count(Pa),
                                     AB = Count(Ab), HITS = Count(H), K3 = Count(K), TB = Count(Tb),
                                     D2 = Count(Doubles, 2), T2 = Count(Triples, 2), HR2 = Count(Hr, 2),
                                     RBI = Count(Rbi), RUNS = Count(R), BB = Count(Bb), HBP = Count(Hbp),
                                     SH = Count(Sh), SF = Count(Sf), SF2 = Count(Sf, 2);
};

using Season = CLineFigures<&CPlayer::m_seasonBatting>;
using Split = CLineFigures<&CPlayer::m_recentBatting>;

// Figures of the season line alone.
double StealPct(const CPlayer& p) { return p.m_seasonBatting.m_stolenBasePct; }
// These getters name m_seasonBatting directly instead of taking the line as a template parameter.
// Used in CountingRows or SplitRows they would show the whole season's number on a split board, so
// they belong in the two overall groups only.
double Iw(const CPlayer& p) { return p.m_seasonBatting.m_intentionalWalks; }
double Gdp(const CPlayer& p) { return p.m_seasonBatting.m_groundedIntoDoublePlays; }
double Sb(const CPlayer& p) { return p.m_seasonBatting.m_stolenBases; }
double Cs(const CPlayer& p) { return p.m_seasonBatting.m_caughtStealing; }
double G(const CPlayer& p) { return p.m_seasonBatting.m_games; }
double Gs(const CPlayer& p) { return p.m_seasonBatting.m_gamesStarted; }
double Ci(const CPlayer& p) { return p.m_seasonBatting.m_catcherInterference; }
double Ebh(const CPlayer& p) { return p.m_seasonBatting.m_extraBaseHits; }
double Rc(const CPlayer& p) { return p.m_seasonBatting.m_runsCreated; }
double Rc27(const CPlayer& p) { return p.m_seasonBatting.m_runsCreatedPer27; }
double Tavg(const CPlayer& p) { return p.m_seasonBatting.m_totalAverage; }
double Iso(const CPlayer& p) { return p.m_seasonBatting.m_isolatedPower; }
double Ops(const CPlayer& p) { return p.m_seasonBatting.m_ops; }

// Six characters with two decimals leave three digits before the point, enough for 100.00. The
// header label "SB%" ends at the same column: 29 for the name plus 6 gives 35.
const CBoardFigure SB_PCT{EFigureKind::Decimal, 6, 2, StealPct};
// ISO is four characters wide where the rates beside it have five, which is why the headers give
// it "  ISO" (one blank plus four) but "   OPS" (one blank plus five).
const CBoardFigure RC{EFigureKind::Decimal, 5, 1, Rc}, RC27{EFigureKind::Decimal, 5, 2, Rc27},
    TAVG = Rate(Tavg), ISO{EFigureKind::Decimal, 4, 3, Iso}, OPS = Rate(Ops);
// All of these take the default width of three, so each fills four columns with its blank, as in "
// EBH" or "  CS".
const CBoardFigure GAMES = Count(G), GS = Count(Gs), IW = Count(Iw), GDP = Count(Gdp), SB = Count(Sb),
                   CS = Count(Cs), CI = Count(Ci), EBH = Count(Ebh);

// The counting boards that the overall group and the split groups share: the same headers,
// name widths and figures, read from the season line or from the split's copy. The split
// boards' titles go on with the split title and have no board 10, so from "PA" on they are
// numbered one higher after the overall group's "G" and "HBP".
template <typename F> std::vector<CBoardRow> CountingRows(bool split, CPredicate const (&keys)[13]) {
    // The board's number and title for each of the two uses. An overall title is complete and ends
    // in a colon; a split title ends in a blank, so that "Hits " and "vs. LHP" join to "Hits vs.
    // LHP".
    struct CName {
        int overall, split;
        const char *overallTitle, *splitTitle;
    };
    // This table, boards below and the caller's keys are parallel arrays joined only by their
    // index. A board inserted or moved in one has to be inserted or moved at the same place in the
    // other two, or a title would stand over another board's figures or order.
    static const CName names[13] = {
        {0, 0, "Batting Average :", "Batting Average "},
        {1, 1, "At Bats :", "At Bats "},
        {2, 2, "Hits :", "Hits "},
        {3, 3, "Doubles :", "Doubles "},
        {4, 4, "Triples :", "Triples "},
        {5, 5, "Homeruns :", "Homeruns "},
        {6, 6, "RBI :", "RBI "},
        {7, 7, "Runs :", "Runs "},
        {8, 8, "Bases on Balls :", "Bases on Balls "},
        {9, 9, "Strikeouts :", "Strikeouts "},
        {11, 11, "Plate Appearences :", "Plate Appearences "},
        {13, 14, "Sacrifice Flies :", "Sacrifice Flies "},
        {14, 15, "Sacrifice Hits :", "Sacrifice Hits "},
    };
    // In each row the first figure is the one the board is sorted by, and the others follow in the
    // order of the header's labels. The width is the space for the name: width plus the first
    // figure's width gives the column where the first label ends, so 28 + 5 = 33 for AVG and 29 +
    // 3 = 32 for AB. The table is not static, as its figures depend on F and it is needed only
    // while the rows are built.
    const struct {
        const char* header;
        int width;
        std::vector<CBoardFigure> figures;
    } boards[13] = {
        {"6  Pos  Player                AVG  AB   H 2B 3B HR RBI  BB   K",
         28,
         {F::AVG, F::AB, F::HITS, F::D2, F::T2, F::HR2, F::RBI, F::BB, F::K3}},
        {"6  Pos  Player                AB   H 2B 3B HR RBI  BB   K   AVG",
         29,
         {F::AB, F::HITS, F::D2, F::T2, F::HR2, F::RBI, F::BB, F::K3, F::AVG}},
        {"6  Pos  Player                H  AB 2B 3B HR RBI  BB   K   AVG",
         28,
         {F::HITS, F::AB, F::D2, F::T2, F::HR2, F::RBI, F::BB, F::K3, F::AVG}},
        {"6  Pos  Player               2B  AB   H 3B HR RBI  BB   K   AVG",
         29,
         {F::D2, F::AB, F::HITS, F::T2, F::HR2, F::RBI, F::BB, F::K3, F::AVG}},
        {"6  Pos  Player               3B  AB   H 2B HR RBI  BB   K   AVG",
         29,
         {F::T2, F::AB, F::HITS, F::D2, F::HR2, F::RBI, F::BB, F::K3, F::AVG}},
        {"6  Pos  Player               HR  AB   H 2B 3B RBI  BB   K   AVG",
         29,
         {F::HR2, F::AB, F::HITS, F::D2, F::T2, F::RBI, F::BB, F::K3, F::AVG}},
        {"6  Pos  Player               RBI  AB   H 2B 3B HR  BB   K   AVG",
         29,
         {F::RBI, F::AB, F::HITS, F::D2, F::T2, F::HR2, F::BB, F::K3, F::AVG}},
        {"6  Pos  Player                 R  AB   H 2B 3B HR  BB   K   AVG",
         29,
         {F::RUNS, F::AB, F::HITS, F::D2, F::T2, F::HR2, F::BB, F::K3, F::AVG}},
        {"6  Pos  Player                BB  AB  PA   K", 29, {F::BB, F::AB, F::PA, F::K3}},
        {"6  Pos  Player                 K  AB  PA  BB", 29, {F::K3, F::AB, F::PA, F::BB}},
        {"6  Pos  Player                PA  AB   K  BB", 29, {F::PA, F::AB, F::K3, F::BB}},
        {"6  Pos  Player                SF  PA  AB RBI", 29, {F::SF, F::PA, F::AB, F::RBI}},
        {"6  Pos  Player                SH SF  PA  AB", 29, {F::SH, F::SF2, F::PA, F::AB}},
    };
    // The rows come out in table order. The numbers in them have gaps, which the caller fills with
    // boards of its own.
    std::vector<CBoardRow> rows;
    // For i = 11 the overall group gets board 13, "Sacrifice Flies :", and a split group gets
    // board 14, "Sacrifice Flies ", both with keys[11] and the header that starts with SF.
    for (int i = 0; i < 13; ++i)
        rows.push_back({split ? names[i].split : names[i].overall,
                        split ? names[i].splitTitle : names[i].overallTitle, boards[i].header, keys[i],
                        boards[i].width, boards[i].figures});
    return rows;
}

// Twenty boards numbered 0 to 19: thirteen shared ones from CountingRows and seven that exist for
// the season line alone.
std::vector<CBoardRow> OverallRows() {
    // The order is that of the names table in CountingRows. The array is passed by reference with
    // its bound, so another size does not compile, but a forgotten entry does: it would leave a
    // null pointer in the last place.
    static constexpr CPredicate keys[13] = {
        ComparePlayersBattingAverage,
        ComparePlayersAtBats,
        ComparePlayersHits,
        ComparePlayersDoubles,
        ComparePlayersTriples,
        ComparePlayersHomeRuns,
        ComparePlayersRunsBattedIn,
        ComparePlayersRuns,
        ComparePlayersWalks,
        ComparePlayersStrikeouts,
        ComparePlayersPlateAppearances,
        ComparePlayersSacrificeFlies,
        ComparePlayersSacrificeHits,
    };
    // This yields boards 0 to 9, 11, 13 and 14, with figures read from the season line.
    std::vector<CBoardRow> rows = CountingRows<Season>(false, keys);
    // The numbers fill the gaps left by the shared boards (10 and 12) and then go on from 15 to
    // 19. A new board needs a number that neither list uses.
    const std::vector<CBoardRow> more = {
        {10, "Games :", "6  Pos  Player                 G  GS", ComparePlayersGamesPlayed, 29, {GAMES, GS}},
        {12,
         "HBP :",
         "6  Pos  Player               HBP  PA  AB   K  BB",
         ComparePlayersHitByPitch,
         29,
         {Season::HBP, Season::PA, Season::AB, Season::K3, Season::BB}},
        {15,
         "Intentional Walks :",
         "6  Pos  Player                IW  PA  AB   K  BB",
         ComparePlayersIntentionalWalks,
         29,
         {IW, Season::PA, Season::AB, Season::K3, Season::BB}},
        {16,
         "Grounded into Double Play :",
         "6  Pos  Player               GDP  PA  AB   K  BB",
         ComparePlayersGroundedIntoDoublePlays,
         29,
         {GDP, Season::PA, Season::AB, Season::K3, Season::BB}},
        {17,
         "Stolen Bases :",
         "6  Pos  Player                SB  CS    SB%",
         ComparePlayersStolenBases,
         29,
         {SB, CS, SB_PCT}},
        {18,
         "Caught Stealing :",
         "6  Pos  Player                CS  SB    SB%",
         ComparePlayersCaughtStealing,
         29,
         {CS, SB, SB_PCT}},
        {19,
         "Stealing Percentage :",
         "6  Pos  Player                  SB%  SB  CS",
         ComparePlayersStolenBasePct,
         29,
         {SB_PCT, SB, CS}},
    };
    // The extra boards go to the end, so a row's place in the vector is not its number: index 10
    // holds board 11, and index 13 holds board 10. Code that wants a certain board has to go by
    // the number.
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

// Eleven more season boards, kept as a group of their own whose numbers start again at 0. A board
// number therefore identifies a board only together with its group.
std::vector<CBoardRow> SecondOverallRows() {
    using S = Season;
    // Here the rows stand in number order. The figures mix S, the members shared with the split
    // line, and the season-only constants such as EBH and RC; both read m_seasonBatting, so a
    // row's figures agree with each other.
    return {
        {0,
         "Games Started :",
         "6  Pos  Player                GS   G",
         ComparePlayersBattingGamesStarted,
         29,
         {GS, GAMES}},
        // The catcher's interference board carries the games-started title.
        {1,
         "Games Started :",
         "6  Pos  Player                CI",
         ComparePlayersCatcherInterference,
         29,
         {CI}},
        {2,
         "Extra Base Hits :",
         "6  Pos  Player               EBH  TB   AVG   OBP   SLG  PA  AB",
         ComparePlayersExtraBaseHits,
         29,
         {EBH, S::TB, S::AVG, S::OBP, S::SLG, S::PA, S::AB}},
        {3,
         "Total Bases :",
         "6  Pos  Player                TB EBH   AVG   OBP   SLG  PA  AB",
         ComparePlayersTotalBases,
         29,
         {S::TB, EBH, S::AVG, S::OBP, S::SLG, S::PA, S::AB}},
        {4,
         "On Base Percentage :",
         "6  Pos  Player                 OBP   AVG   H  BB  HP  PA",
         ComparePlayersOnBasePct,
         29,
         {S::OBP, S::AVG, S::HITS, S::BB, S::HBP, S::PA}},
        {5,
         "Slugging Percentage :",
         "6  Pos  Player                 SLG  TB EBH   AVG   OBP  PA  AB",
         ComparePlayersSluggingPct,
         29,
         {S::SLG, S::TB, EBH, S::AVG, S::OBP, S::PA, S::AB}},
        {6,
         "Runs Created :",
         "6  Pos  Player                  RC  RC27  TAVG  ISO   OPS",
         ComparePlayersRunsCreated,
         29,
         {RC, RC27, TAVG, ISO, OPS}},
        {7,
         "Runs Created / 27 Outs:",
         "6  Pos  Player                RC27    RC  TAVG  ISO   OPS",
         ComparePlayersRunsCreatedPer27Outs,
         29,
         {RC27, RC, TAVG, ISO, OPS}},
        {8,
         "Total Average :",
         "6  Pos  Player                TAVG    RC  RC27  ISO   OPS",
         ComparePlayersTotalAverage,
         29,
         {TAVG, RC, RC27, ISO, OPS}},
        {9,
         "Isolated Power :",
         "6  Pos  Player                ISO    RC  RC27   AVG   SLG",
         ComparePlayersIsolatedPower,
         29,
         {ISO, RC, RC27, S::AVG, S::SLG}},
        {10,
         "On-Base plus Slugging Percentage :",
         "6  Pos  Player                 OPS   OBP   SLG  PA",
         ComparePlayersOnBasePlusSlugging,
         29,
         {OPS, S::OBP, S::SLG, S::PA}},
    };
}

// The fifteen boards of every split group, read from the split's copy.
std::vector<CBoardRow> SplitRows() {
    // The Recent counterparts of the keys in OverallRows, in the same order. They have to go with
    // the figures of Split: a season key here would rank the players by numbers that the split
    // board does not show.
    static constexpr CPredicate keys[13] = {
        ComparePlayersRecentBattingAverage,
        ComparePlayersRecentAtBats,
        ComparePlayersRecentHits,
        ComparePlayersRecentDoubles,
        ComparePlayersRecentTriples,
        ComparePlayersRecentHomeRuns,
        ComparePlayersRecentRunsBattedIn,
        ComparePlayersRecentRuns,
        ComparePlayersRecentWalks,
        ComparePlayersRecentStrikeouts,
        ComparePlayersRecentPlateAppearances,
        ComparePlayersRecentSacrificeFlies,
        ComparePlayersRecentSacrificeHits,
    };
    using F = Split;
    // This yields boards 0 to 9, 11, 14 and 15. The two boards below take 12 and 13, and number 10
    // stays free, since games played has no split board.
    std::vector<CBoardRow> rows = CountingRows<F>(true, keys);
    // The overall groups carry this board as number 4 of the second group. The split groups have
    // no second group, so it joins the counting boards here.
    rows.push_back({12,
                    "On Base Percentage ",
                    "6  Pos  Player                 OBP   AVG   H  BB  HP  PA",
                    ComparePlayersRecentOnBasePct,
                    29,
                    {F::OBP, F::AVG, F::HITS, F::BB, F::HBP, F::PA}});
    // Unlike the season's slugging board this one has no EBH column, because the EBH figure reads
    // the season line and would not match the split.
    rows.push_back({13,
                    "Slugging Percentage ",
                    "6  Pos  Player                 SLG  TB   AVG   OBP  PA  AB",
                    ComparePlayersRecentSluggingPct,
                    29,
                    {F::SLG, F::TB, F::AVG, F::OBP, F::PA, F::AB}});
    return rows;
}

// A split copies its whole line into the player's work line before the test.
template <auto Line> void CopyLine(CPlayer& p) { p.m_recentBatting = p.*Line; }
// A pointer to member cannot name one element of an array, so months get a template on the index
// instead of CopyLine. Like the other copies it overwrites m_recentBatting, so a player holds one
// split at a time, and sorting and reading the figures must be done before the next split is
// copied.
template <int I> void CopyMonth(CPlayer& p) { p.m_recentBatting = p.m_battingByMonth[I]; }
// The index follows the order of the minor league splits below: 0 for AAA, 1 for AA, 2 for A.
template <int I> void CopyMinorLevel(CPlayer& p) { p.m_recentBatting = p.m_minorBatting[I]; }

// The weekly and monthly group: this week and last week, then April up to the current month.
int CalendarSplitCount() { return std::clamp(g_league ? g_league->m_month - 1 : 2, 2, 8); }

// The index is a template argument because a figure stores a plain function pointer with the
// player as its only parameter; each index thus becomes a function of its own.
template <int I> double Streak(const CPlayer& p) { return p.m_streaks[I]; }
// Works as Streak does, with the CAREER_HIGH_ constants as index into m_careerHighs.
template <int I> double CareerHigh(const CPlayer& p) { return p.m_careerHighs[I]; }

// Builds a board that pairs the longest and the current run of one kind of streak. The key must
// sort by the figure passed as first, since that one stands in the leading column.
CBoardRow StreakRow(int number, const char* title, const char* header, CPredicate key, int width,
                    CBoardFigure first, CBoardFigure second) {
    return {number, title, header, key, width, {first, second}};
}

// Twelve boards: four kinds of streak, each shown twice with its two figures swapped, then four
// single-game highs.
std::vector<CBoardRow> StreakRows() {
    // The width has no default here because the labels differ in length: three for LHS, four for
    // LHRS, five for LRBIS.
    constexpr auto count = [](double (*value)(const CPlayer&), int width) {
        return CBoardFigure{EFigureKind::Count, width, 0, value};
    };
    // Each figure is used by two boards, leading in one and second in the other, so it is made
    // once under a name.
    const CBoardFigure lhs = count(Streak<STREAK_LONGEST_HITTING>, 3),
                       chs = count(Streak<STREAK_CURRENT_HITTING>, 3),
                       lrs = count(Streak<STREAK_LONGEST_RUNS>, 3),
                       crs = count(Streak<STREAK_CURRENT_RUNS>, 3),
                       lrbis = count(Streak<STREAK_LONGEST_RBI>, 5),
                       crbis = count(Streak<STREAK_CURRENT_RBI>, 5),
                       lhrs = count(Streak<STREAK_LONGEST_HOME_RUN>, 4),
                       chrs = count(Streak<STREAK_CURRENT_HOME_RUN>, 4);
    // Boards 8 to 11 are written out in full because they have one figure, while StreakRow takes
    // exactly two.
    return {
        StreakRow(0, "Longest Hitting Streak :", "6  Pos  Player              LHS CHS",
                  ComparePlayersLongestHittingStreak, 28, lhs, chs),
        StreakRow(1, "Current Hitting Streak :", "6  Pos  Player              CHS LHS",
                  ComparePlayersCurrentHittingStreak, 28, chs, lhs),
        StreakRow(2, "Longest Run Streak :", "6  Pos  Player              LRS CRS",
                  ComparePlayersLongestRunStreak, 28, lrs, crs),
        StreakRow(3, "Current Run Streak :", "6  Pos  Player              CRS LRS",
                  ComparePlayersCurrentRunStreak, 28, crs, lrs),
        // These two pad the name to 26: their figures end two columns left of the labels.
        StreakRow(4, "Longest RBI Streak :", "6  Pos  Player              LRBIS CRBIS",
                  ComparePlayersLongestRbiStreak, 26, lrbis, crbis),
        StreakRow(5, "Current RBI Streak :", "6  Pos  Player              CRBIS LRBIS",
                  ComparePlayersCurrentRbiStreak, 26, crbis, lrbis),
        StreakRow(6, "Longest HR Streak :", "6  Pos  Player              LHRS CHRS",
                  ComparePlayersLongestHomeRunStreak, 28, lhrs, chrs),
        StreakRow(7, "Current HR Streak :", "6  Pos  Player              CHRS LHRS",
                  ComparePlayersCurrentHomeRunStreak, 28, chrs, lhrs),
        {8,
         "Most Hits in a Game :",
         "6  Pos  Player              Hits",
         ComparePlayersMostHitsInGame,
         28,
         {count(CareerHigh<CAREER_HIGH_HITS>, 4)}},
        {9,
         "Most HR in a Game :",
         "6  Pos  Player                HR",
         ComparePlayersMostHomeRunsInGame,
         28,
         {count(CareerHigh<CAREER_HIGH_HOME_RUNS>, 4)}},
        {10,
         "Most RBI in a Game :",
         "6  Pos  Player               RBI",
         ComparePlayersMostRbiInGame,
         28,
         {count(CareerHigh<CAREER_HIGH_RBI>, 4)}},
        {11,
         "Most Runs in a Game :",
         "6  Pos  Player              Runs",
         ComparePlayersMostRunsInGame,
         28,
         {count(CareerHigh<CAREER_HIGH_RUNS>, 4)}},
    };
}

// Fills in what the split groups have in common: the qualified pool, the title followed by the
// split's title, and a fresh set of SplitRows. The splits are taken by value and moved on.
// splitCount stays null except for the calendar group, whose number of splits changes with the
// date.
CBoardSection SplitSection(int group, std::vector<CBoardSplit> splits, int (*splitCount)() = nullptr) {
    return {LEADERS_MODE_BATTING, group,      EPoolRule::Qualified, ETitleStyle::TitleThenSplit,
            std::move(splits),    splitCount, SplitRows()};
}
} // namespace

// Appends eight sections, groups 0 to 7, and leaves what the vector already holds. A second call
// on the same vector would add all of them again.
void AddBattingSections(std::vector<CBoardSection>& sections) {
    // The overall groups have no splits and no count function; their rows read the season line
    // directly, so nothing has to be copied first.
    sections.push_back(
        {LEADERS_MODE_BATTING, 0, EPoolRule::Qualified, ETitleStyle::Title, {}, nullptr, OverallRows()});
    // Differs from group 0 only in its number and its rows.
    sections.push_back({LEADERS_MODE_BATTING,
                        1,
                        EPoolRule::Qualified,
                        ETitleStyle::Title,
                        {},
                        nullptr,
                        SecondOverallRows()});
    // Each split pairs the end of the title with the function that copies its line. The two must
    // name the same split, as nothing else ties the heading to the figures.
    sections.push_back(SplitSection(2, {{"vs. LHP", CopyLine<&CPlayer::m_battingVsLeft>},
                                        {"vs. RHP", CopyLine<&CPlayer::m_battingVsRight>}}));
    // The order matters, since CalendarSplitCount gives only a number: the two weeks come first
    // and the months follow by date. Month 4 gives 3, the weeks and April; month 9 gives 8, the
    // full list. Month 10 would give 9 and is held at 8, because September and October share one
    // line. Before April, or without a league, the 2 weeks remain. The function itself is passed,
    // not its result, so the month is read when it is called.
    sections.push_back(SplitSection(3,
                                    {
                                        {"Current Week", CopyLine<&CPlayer::m_battingThisWeek>},
                                        {"Last Week", CopyLine<&CPlayer::m_battingLastWeek>},
                                        {"in April", CopyMonth<0>},
                                        {"in May", CopyMonth<1>},
                                        {"in June", CopyMonth<2>},
                                        {"in July", CopyMonth<3>},
                                        {"in August", CopyMonth<4>},
                                        {"in September/October", CopyMonth<5>},
                                    },
                                    CalendarSplitCount));
    // Home and road need no count function, as both splits exist at any date.
    sections.push_back(SplitSection(4, {{"at Home", CopyLine<&CPlayer::m_battingHome>},
                                        {"on the Road", CopyLine<&CPlayer::m_battingAway>}}));
    // Three lines that can overlap: a pinch hitter's turn may also come with runners in scoring
    // position. Their figures therefore need not add up to the season's.
    sections.push_back(
        SplitSection(5, {
                            {"in Close/Late Situation", CopyLine<&CPlayer::m_battingCloseAndLate>},
                            {"with Runners in Sco/Pos", CopyLine<&CPlayer::m_battingRisp>},
                            {"as Pinch Hitter", CopyLine<&CPlayer::m_battingAsPinchHitter>},
                        }));
    // These lines come from m_minorBatting, apart from the season line that the overall groups
    // read.
    sections.push_back(SplitSection(6, {
                                           {"in AAA Minor League", CopyMinorLevel<0>},
                                           {"in AA Minor League", CopyMinorLevel<1>},
                                           {"in A Minor League", CopyMinorLevel<2>},
                                       }));
    // Every listed player takes part: no filter or minimum applies to streaks and highs.
    sections.push_back(
        {LEADERS_MODE_BATTING, 7, EPoolRule::EveryListed, ETitleStyle::Title, {}, nullptr, StreakRows()});
}
