// The team reports. The batting, pitching, fielding, minor league, roster, ratings and
// prospects reports list the team's players in tables of player link rows; the salary,
// coaching staff and finances reports are plain text lines.
#include "reports/TeamReports.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "common/TextColumns.h"
#include "common/helpers.h"
#include "common/objectlists.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/ReportFile.h"
#include "league/Team.h"
#include "league/sortpredicates.h"
#include "league/texttables.h"
#include "reports/FinanceBlock.h"
#include "reports/RatingRows.h"
#include "reports/TeamReportBlocks.h"
#include "teamops/RosterLevels.h"

namespace {

// The first letter of the first name and the last name, after three blanks.
std::string StatsName(const CPlayer& player) {
    // The initial is cut from the sanitized name. An empty first name is harmless, because
    // substr(0, 1) of an empty string is an empty string; the last name then follows four blanks.
    return "   " + SanitizeName(player.FirstName()).substr(0, 1) + " " + SanitizeName(player.LastName());
}

// Without a league the month is 0, which gives no monthly batting tables and leaves the pitching
// splits at their minimum of four.
int CurrentMonth() { return g_league ? g_league->m_month : 0; }

// The months 4 (April) .. 9 played so far: none before April, all six from October on.
int LastMonthShown() { return std::min(CurrentMonth(), 9); }

// One table: the header, then a row for each listed player whose line passes the test, its
// columns read from the column table.
template <typename LineOf, typename Test, typename Columns>
void AddPlayerTable(CReportText& text, const std::vector<CPlayer*>& players, const std::string& header,
                    int nameWidth, LineOf line, Test test, const Columns& columns) {
    // Printed before the players are tested, so a table without a qualifying player still shows
    // its header.
    text.Line(header);
    for (const CPlayer* player : players) {
        // Binds to the line inside the player. The accessors passed in spell out a reference
        // return type, because a lambda without one would return a copy of the whole line for each
        // player.
        const auto& figures = line(*player);
        if (!test(figures))
            continue;
        std::string row = PlayerLinkRow(player->m_id, StatsName(*player), nameWidth);
        // AddColumn puts one blank after the cell, so a column of width 3 takes 4 characters. The
        // header text has to be spaced by the same count, and nothing checks that the two agree.
        for (const auto& column : columns)
            AddColumn(row, column.text(figures), column.width);
        text.Line(row);
    }
}

// The plain class behind the reference an accessor returns: one returning const
// CSeasonBattingLine& gives CSeasonBattingLine. The table functions use it to pick the column
// table made for that class.
template <typename LineOf> using LineType = std::remove_cvref_t<std::invoke_result_t<LineOf, const CPlayer&>>;

// Batting: the main table (with or without games) of a season or split line.
constexpr const char* BATTING_HEADER =
    "6   Name            G  AB   H 2B 3B HR RBI   R  BB   K  AVG  OBP  SLG";
// Dropping the games removes a width of 3 and its blank, so AB and the headings after it stand
// four characters further left than in BATTING_HEADER.
constexpr const char* BATTING_HEADER_NO_GAMES =
    "6   Name           AB   H 2B 3B HR RBI   R  BB   K  AVG  OBP  SLG";

// The games come first, so the table without them starts at the second column.
template <class L>
constexpr std::array<CReportColumn<L>, 13> BATTING_COLUMNS = {{
    {CountText<&L::m_games>, 3},
    {CountText<&L::m_atBats>, 3},
    {CountText<&L::m_hits>, 3},
    {CountText<&L::m_doubles>, 2},
    {CountText<&L::m_triples>, 2},
    {CountText<&L::m_homeRuns>, 2},
    {CountText<&L::m_rbi>, 3},
    {CountText<&L::m_runs>, 3},
    {CountText<&L::m_walks>, 3},
    {CountText<&L::m_strikeouts>, 3},
    {FigureText<&L::m_avg, 3>, 4},
    {FigureText<&L::m_obp, 3>, 4},
    {FigureText<&L::m_slg, 3>, 4},
}};

// Works for season lines as well as split lines, since the columns are instantiated for whatever
// class the accessor returns. The rows come in the order of the list passed in, so the caller
// sorts first.
template <typename LineOf>
void AddBattingTable(CReportText& text, const std::vector<CPlayer*>& players, LineOf line,
                     bool withGames = true) {
    // A span of dynamic extent gives both branches of the choice below the same type, the full
    // table and the one without its first column. It views a constant with static lifetime, so
    // nothing is copied and nothing can dangle.
    const std::span<const CReportColumn<LineType<LineOf>>> columns = BATTING_COLUMNS<LineType<LineOf>>;
    // The test is on plate appearances, not at-bats: a player with 2 plate appearances, both
    // walks, has 0 at-bats and still gets a row.
    AddPlayerTable(
        text, players, withGames ? BATTING_HEADER : BATTING_HEADER_NO_GAMES, 29, line,
        [](const auto& l) { return l.m_plateAppearances > 0; }, withGames ? columns : columns.subspan(1));
}

// Pitching: season table 1's columns, shared by the split tables.
constexpr const char* PITCHING_HEADER = "6   Name            ERA  W  L  S   G  GS    IP  HA   R  ER  BB   K";

template <typename LineOf>
void AddPitchingTable(CReportText& text, const std::vector<CPlayer*>& players, LineOf line) {
    // Batters faced decides who is listed, not innings, so a pitcher who faced three men and
    // retired none still has his row.
    AddPlayerTable(
        text, players, PITCHING_HEADER, 29, line, [](const auto& l) { return l.m_battersFaced > 0; },
        PITCHING_LINE_COLUMNS<LineType<LineOf>>);
}

using SB = CSeasonBattingLine;
using SP = CSeasonPitchingLine;
using PL = CPitchingLine;
using FL = CFieldingLine;

// The order and widths must follow the heading text given in WriteTeamBattingReport. When a column
// is added, the array size has to grow with it: too small a size does not compile, while too large
// a size leaves an empty entry that AddPlayerTable would still try to print.
constexpr std::array<CReportColumn<SB>, 14> BATTING_MORE_COLUMNS = {{
    {CountText<&SB::m_gamesStarted>, 3},
    {CountText<&SB::m_plateAppearances>, 3},
    {CountText<&SB::m_hitByPitch>, 2},
    {CountText<&SB::m_intentionalWalks>, 2},
    {CountText<&SB::m_catcherInterference>, 2},
    {CountText<&SB::m_groundedIntoDoublePlays>, 3},
    {CountText<&SB::m_gameWinningHits>, 2},
    {CountText<&SB::m_sacHits>, 2},
    {CountText<&SB::m_sacFlies>, 2},
    {CountText<&SB::m_totalBases>, 3},
    {CountText<&SB::m_extraBaseHits>, 3},
    {CountText<&SB::m_stolenBases>, 2},
    {CountText<&SB::m_caughtStealing>, 2},
    {FigureText<&SB::m_stolenBasePct, 1>, 4},
}};

// The averages get width 5 here against 4 in the main table, so their headings stand one character
// further apart.
constexpr std::array<CReportColumn<SB>, 7> BATTING_RUNS_COLUMNS = {{
    {FigureText<&SB::m_runsCreated, 1>, 5},
    {FigureText<&SB::m_runsCreatedPer27, 1>, 6},
    {FigureText<&SB::m_totalAverage, 3>, 5},
    {FigureText<&SB::m_isolatedPower, 3>, 5},
    {FigureText<&SB::m_avg, 3>, 5},
    {FigureText<&SB::m_obp, 3>, 5},
    {FigureText<&SB::m_slg, 3>, 5},
}};

// Goes with a name field of 30, where the main pitching table uses 29. The name width, these
// widths and the heading text determine the alignment together, so a change to one needs the
// others adjusted.
constexpr std::array<CReportColumn<SP>, 13> PITCHING_AGAINST_COLUMNS = {{
    {CountText<&SP::m_battersFaced>, 4},
    {CountText<&SP::m_atBats>, 4},
    {CountText<&SP::m_hits>, 3},
    {CountText<&SP::m_doubles>, 2},
    {CountText<&SP::m_triples>, 2},
    {CountText<&SP::m_homeRuns>, 2},
    {CountText<&SP::m_rbiAgainst>, 3},
    {CountText<&SP::m_hitBatsmen>, 2},
    {CountText<&SP::m_stolenBasesAllowed>, 2},
    {CountText<&SP::m_caughtStealing>, 2},
    {CountText<&SP::m_wildPitches>, 2},
    {CountText<&SP::m_balks>, 2},
    {CountText<&SP::m_doublePlays>, 2},
}};

// The component ERA is formatted as a plain figure with two decimals, unlike the ERA of the minor
// league table, whose EraText also takes the innings and thirds.
constexpr std::array<CReportColumn<SP>, 11> PITCHING_ROLE_COLUMNS = {{
    {CountText<&SP::m_completeGames>, 2},
    {PercentText<&SP::m_completeGamePct>, 5},
    {CountText<&SP::m_shutouts>, 3},
    {CountText<&SP::m_qualityStarts>, 2},
    {PercentText<&SP::m_qualityStartPct>, 4},
    {CountText<&SP::m_saveOpportunities>, 3},
    {CountText<&SP::m_blownSaves>, 2},
    {PercentText<&SP::m_savePct>, 5},
    {CountText<&SP::m_reliefAppearances>, 3},
    {CountText<&SP::m_gamesFinished>, 2},
    {FigureText<&SP::m_componentEra, 2>, 5},
}};

// The counts of runners left and inherited runners each stand before their scored count and
// percentage, so the percentage can be read from the two cells to its left.
constexpr std::array<CReportColumn<SP>, 10> PITCHING_RATE_COLUMNS = {{
    {FigureText<&SP::m_runnersPerNine, 1>, 4},
    {FigureText<&SP::m_hitsPerNine, 1>, 4},
    {FigureText<&SP::m_strikeoutsPerNine, 1>, 4},
    {FigureText<&SP::m_walksPerNine, 1>, 4},
    {CountText<&SP::m_runnersLeft>, 3},
    {CountText<&SP::m_runnersLeftScored>, 3},
    {PercentText<&SP::m_runnersLeftScoredPct>, 5},
    {CountText<&SP::m_inheritedRunners>, 3},
    {CountText<&SP::m_inheritedRunnersScored>, 3},
    {PercentText<&SP::m_inheritedRunnersScoredPct>, 5},
}};

// Typed for CPitchingLine because it serves the two lines against left and right-handed batters,
// not the season line. It has at-bats but no batters faced, which matches the row test used with
// it.
constexpr std::array<CReportColumn<PL>, 11> PITCHING_HAND_COLUMNS = {{
    {CountText<&PL::m_atBats>, 3},
    {CountText<&PL::m_hits>, 3},
    {CountText<&PL::m_doubles>, 2},
    {CountText<&PL::m_triples>, 2},
    {CountText<&PL::m_homeRuns>, 2},
    {CountText<&PL::m_rbiAgainst>, 3},
    {CountText<&PL::m_walks>, 3},
    {CountText<&PL::m_strikeouts>, 3},
    {FigureText<&PL::m_avgAgainst, 3>, 5},
    {FigureText<&PL::m_obpAgainst, 3>, 5},
    {FigureText<&PL::m_slgAgainst, 3>, 5},
}};

// The minor-league pitching table: the season table's columns in another order.
constexpr std::array<CReportColumn<PL>, 12> MINOR_PITCHING_COLUMNS = {{
    {CountText<&PL::m_games>, 3},
    {CountText<&PL::m_gamesStarted>, 2},
    {CountText<&PL::m_wins>, 2},
    {CountText<&PL::m_losses>, 2},
    {CountText<&PL::m_saves>, 2},
    {EraText<&PL::m_era, &PL::m_innings, &PL::m_thirds>, 5},
    {InningsColumn<&PL::m_innings, &PL::m_thirds>, 5},
    {CountText<&PL::m_hits>, 3},
    {CountText<&PL::m_runs>, 3},
    {CountText<&PL::m_earnedRuns>, 3},
    {CountText<&PL::m_walks>, 3},
    {CountText<&PL::m_strikeouts>, 3},
}};

// A catcher's fielding table goes on with his catching figures, everyone else's with the
// innings in the field.
constexpr std::array<CReportColumn<FL>, 12> CATCHER_COLUMNS = {{
    {CountText<&FL::m_games>, 3},
    {CountText<&FL::m_gamesStarted>, 3},
    {CountText<&FL::m_putouts>, 4},
    {CountText<&FL::m_assists>, 3},
    {CountText<&FL::m_totalChances>, 4},
    {CountText<&FL::m_doublePlays>, 3},
    {CountText<&FL::m_errors>, 2},
    {FigureText<&FL::m_fieldingPct, 3>, 5},
    {CountText<&FL::m_passedBalls>, 2},
    {CountText<&FL::m_stealAttempts>, 3},
    {CountText<&FL::m_runnersThrownOut>, 2},
    {PercentText<&FL::m_thrownOutPct>, 4},
}};
// Built at compile time from the catcher's table, so a change of width or content in the shared
// columns reaches both tables at once.
constexpr std::array<CReportColumn<FL>, 9> FIELDER_COLUMNS = [] {
    std::array<CReportColumn<FL>, 9> columns{};
    // Indexes 0 to 7 run from the games to the fielding percentage. A column inserted before the
    // passed balls in CATCHER_COLUMNS moves this bound, the index below and the array size of 9.
    for (std::size_t i = 0; i < 8; ++i)
        columns[i] = CATCHER_COLUMNS[i];
    // The innings take the place of the four catching columns that follow the fielding percentage
    // for a catcher.
    columns[8] = {InningsColumn<&FL::m_innings, &FL::m_thirds>, 6};
    return columns;
}();

// Sorts the team's own list in place, so the new order stays for whoever reads the list next. The
// direction goes through a global flag, which also keeps the value given here after the sort.
void SortPlayers(CTeam& team, int descending, int (*predicate)(const CPlayer*, const CPlayer*)) {
    g_sortDescending = descending;
    ShellSortObjects(team.m_players, predicate);
}

} // namespace

// Prints the season tables by batting average, the two pitching-hand splits by their own averages
// and the rest by name. The order of the steps matters, since the tables read the one list that
// the sorts rearrange. The text is collected in memory and written once at the end.
bool WriteTeamBattingReport(CTeam& team) {
    team.BuildOrganizationListUnscouted();
    SortPlayers(team, 1, ComparePlayersBattingAverage);
    // A reference, not a copy: after a later SortPlayers the tables passed this name print in the
    // new order.
    const std::vector<CPlayer*>& players = team.m_players;
    const auto season = [](const CPlayer& p) -> const CSeasonBattingLine& { return p.m_seasonBatting; };

    CReportText text;
    text.Blank();
    text.Line("6  " + SanitizeName(team.GetName()) + " Batting Report :");
    text.Blank();
    AddBattingTable(text, players, season);

    text.Blank();
    // The same test as in AddBattingTable, so the three season tables list the same players in the
    // same order and can be read side by side.
    const auto appeared = [](const CSeasonBattingLine& l) { return l.m_plateAppearances > 0; };
    AddPlayerTable(text, players, "6   Name           GS  PA HP IW CI GDP GW SH SF  TB EBH SB CS  SB%", 29,
                   season, appeared, BATTING_MORE_COLUMNS);

    text.Blank();
    AddPlayerTable(text, players, "6   Name             RC  RC/27  TAVG   ISO   AVG   OBP   SLG", 29, season,
                   appeared, BATTING_RUNS_COLUMNS);

    text.Blank();
    text.Rule();
    text.Line("6  Batting Splits :");
    text.Blank();
    text.Line("6   Versus LHP :");
    // The sort key is the figure of the split about to be printed, so the list is sorted again
    // before the table against the other hand.
    SortPlayers(team, 1, ComparePlayersAverageVsLeft);
    AddBattingTable(text, players, [](const CPlayer& p) -> const CBattingLine& { return p.m_battingVsLeft; });
    text.Blank();
    text.Line("6   Versus RHP :");
    SortPlayers(team, 1, ComparePlayersAverageVsRight);
    AddBattingTable(text, players,
                    [](const CPlayer& p) -> const CBattingLine& { return p.m_battingVsRight; });

    // From here on the tables share one name order, which makes a player easy to find from one
    // split to the next.
    SortPlayers(team, 0, ComparePlayersName);
    // The ascending sort has left the shared flag at 0. This puts it back to 1 without touching
    // the order of the list.
    g_sortDescending = 1;

    text.Blank();
    text.Rule();
    text.Line("6   This Week :");
    AddBattingTable(text, players,
                    [](const CPlayer& p) -> const CBattingLine& { return p.m_battingThisWeek; });
    text.Rule();
    text.Line("6   Last Week :");
    AddBattingTable(text, players,
                    [](const CPlayer& p) -> const CBattingLine& { return p.m_battingLastWeek; });

    text.Blank();
    static const char* const MONTHS[] = {"6   April/March :", "6   May :",    "6   June :",
                                         "6   July :",        "6   August :", "6   September/October :"};
    // Month 4 is index 0 in both the headings and the stored lines. In June the loop prints 4, 5
    // and 6, indexes 0 to 2; from October on LastMonthShown holds it at 9, index 5, the last
    // heading. Before April it does not run.
    for (int month = 4; month <= LastMonthShown(); ++month) {
        text.Rule();
        text.Line(MONTHS[month - 4]);
        // The month is captured by value and shifted the same way as the heading, so the title and
        // the figures below it cannot come from different months.
        AddBattingTable(text, players, [month](const CPlayer& p) -> const CBattingLine& {
            return p.m_battingByMonth[month - 4];
        });
    }

    text.Blank();
    // A pointer to member names the line to print, so one loop serves the five situations.
    // withGames is false where the table is printed without the games column.
    struct CSituation {
        const char* heading;
        CBattingLine CPlayerRecord::*line;
        bool withGames;
    };
    static const CSituation SITUATIONS[] = {
        {"6   At Home :", &CPlayerRecord::m_battingHome, true},
        {"6   Away :", &CPlayerRecord::m_battingAway, true},
        {"6   Close/Late :", &CPlayerRecord::m_battingCloseAndLate, false},
        {"6   Runners in Scoring Position :", &CPlayerRecord::m_battingRisp, false},
        {"6   Pinch Hitting :", &CPlayerRecord::m_battingAsPinchHitter, false}};
    for (const CSituation& s : SITUATIONS) {
        text.Rule();
        text.Line(s.heading);
        // Each situation keeps the name order and drops players without a plate appearance in it,
        // so the tables can differ in length.
        AddBattingTable(
            text, players, [&s](const CPlayer& p) -> const CBattingLine& { return p.*s.line; }, s.withGames);
    }

    // The result is kept so that the organisation list is rebuilt whether or not the file could be
    // written. The rebuild cannot change the report, whose text is already complete.
    const bool written = WriteReportFile(text);
    team.BuildOrganizationList();
    return written;
}

// Prints four season tables in the order of the ERA sort, then the splits by name. Unlike the
// batting report it does not rebuild the list at the end, so the team keeps the list built here,
// in name order.
bool WriteTeamPitchingReport(CTeam& team) {
    team.BuildOrganizationListUnscouted();
    SortPlayers(team, 1, ComparePlayersEra);
    const std::vector<CPlayer*>& players = team.m_players;
    const auto season = [](const CPlayer& p) -> const CSeasonPitchingLine& { return p.m_seasonPitching; };
    // Matches the test in AddPitchingTable, so the four season tables show the same pitchers in
    // the same order.
    const auto faced = [](const CSeasonPitchingLine& l) { return l.m_battersFaced > 0; };

    CReportText text;
    text.Blank();
    text.Line("6  " + SanitizeName(team.GetName()) + " Pitching Report :");
    text.Blank();
    AddPitchingTable(text, players, season);

    text.Blank();
    // The season tables differ in name width, 29, 30 or 32, because their first columns and
    // headings start at different places.
    AddPlayerTable(text, players, "6   Name             BF   AB  HA 2B 3B HR RBI HP SB CS WP BK GDP", 30,
                   season, faced, PITCHING_AGAINST_COLUMNS);

    text.Blank();
    AddPlayerTable(text, players, "6   Name             CG   CG% SHO QS  QS% SVO BS   SV%  RA GF   ERC", 32,
                   season, faced, PITCHING_ROLE_COLUMNS);

    text.Blank();
    AddPlayerTable(text, players, "6   Name              R/9  H/9  K/9 BB/9  RL RLS  RLS%  IR IRS  IRS%", 32,
                   season, faced, PITCHING_RATE_COLUMNS);

    // The split tables all keep the name order, which stays afterwards.
    SortPlayers(team, 0, ComparePlayersName);

    text.Rule();
    // Here a pointer to member is enough, because each side has a member of its own. The splits
    // further down include array elements, which a pointer to member cannot name.
    struct CSide {
        const char* heading;
        CPitchingLine CPlayerRecord::*line;
    };
    static const CSide SIDES[] = {{"6  VS LHB :", &CPlayerRecord::m_pitchingVsLeft},
                                  {"6  VS RHB :", &CPlayerRecord::m_pitchingVsRight}};
    for (const CSide& side : SIDES) {
        text.Line(side.heading);
        text.Blank();
        // This table is filtered by at-bats, not batters faced. A pitcher who only walked the
        // batters of one side has 0 at-bats against them and gets no row there.
        AddPlayerTable(
            text, players, "6   Name              AB   H 2B 3B HR RBI  BB   K   AVG   OBP   SLG", 32,
            [&side](const CPlayer& p) -> const CPitchingLine& { return p.*side.line; },
            [](const CPitchingLine& l) { return l.m_atBats > 0; }, PITCHING_HAND_COLUMNS);
        text.Blank();
    }

    // The line is reached through a plain function pointer, which lets the table mix separate
    // members with elements of the monthly array. The lambdas convert to it because they capture
    // nothing.
    struct CSplit {
        const char* heading;
        const CPitchingLine& (*line)(const CPlayer&);
    };
    // The order is part of the logic: the four splits that do not depend on the month come first
    // and the months follow in calendar order, so the loop below can cut the list off by count
    // alone.
    static const CSplit SPLITS[] = {
        {"6   At Home :", [](const CPlayer& p) -> const CPitchingLine& { return p.m_pitchingHome; }},
        {"6   Away :", [](const CPlayer& p) -> const CPitchingLine& { return p.m_pitchingAway; }},
        {"6   This Week :", [](const CPlayer& p) -> const CPitchingLine& { return p.m_pitchingThisWeek; }},
        {"6   Last Week :", [](const CPlayer& p) -> const CPitchingLine& { return p.m_pitchingLastWeek; }},
        {"6   March/April :",
         [](const CPlayer& p) -> const CPitchingLine& { return p.m_pitchingByMonth[0]; }},
        {"6   May :", [](const CPlayer& p) -> const CPitchingLine& { return p.m_pitchingByMonth[1]; }},
        {"6   June :", [](const CPlayer& p) -> const CPitchingLine& { return p.m_pitchingByMonth[2]; }},
        {"6   July :", [](const CPlayer& p) -> const CPitchingLine& { return p.m_pitchingByMonth[3]; }},
        {"6   August :", [](const CPlayer& p) -> const CPitchingLine& { return p.m_pitchingByMonth[4]; }},
        {"6   September/October :", [](const CPlayer& p) -> const CPitchingLine& {
             return p.m_pitchingByMonth[5];
         }}};
    // Month 4 sits at index 4, so the count is the last month plus one. In April that is 5, the
    // four fixed splits and March/April; in September it is 10, the whole array, and
    // LastMonthShown keeps later months there too. In March 3 + 1 gives 4, and with no league the
    // minimum of 4 applies.
    const int splitCount = std::max(4, LastMonthShown() + 1);
    for (int i = 0; i < splitCount; ++i) {
        text.Blank();
        text.Rule();
        text.Line(SPLITS[i].heading);
        text.Blank();
        // A split in which nobody faced a batter still gets its heading and column header, with no
        // rows below.
        AddPitchingTable(text, players, SPLITS[i].line);
    }

    return WriteReportFile(text);
}

// Builds the report from the shared blocks, using the team's player list first for the active
// roster and then for the disabled list. The file is written after both, and the organisation list
// is put back at the end.
bool WriteTeamReport(CTeam& team) {
    team.BuildActiveRosterList();
    // AddTeamRosterBlock relies on this: it prints the batter groups in the order it finds and
    // does not sort them itself.
    SortPlayers(team, 0, ComparePlayersPosition);
    g_sortDescending = 1;

    CReportText text;
    AddTeamHeaderBlock(text, team,
                       "2  " + SanitizeName(team.GetName()) + " " + SanitizeName(team.GetNickname()) +
                           " Report :");
    AddTeamRosterBlock(text, team);
    // Has to follow the roster block, because it replaces the active roster in team.m_players with
    // the disabled list.
    AddTeamDisabledListBlock(text, team);

    const bool written = WriteReportFile(text);
    // The disabled list is still in the team at this point, so the organisation list is rebuilt on
    // success and on failure alike.
    team.BuildOrganizationList();
    return written;
}

namespace {

// "3   ", the first letter of the first name, a blank and the last name, padded to 18
// characters (a longer name stays whole).
std::string SalaryNameColumn(const CPlayer& player) {
    std::string column =
        "3   " + SanitizeName(player.FirstName()).substr(0, 1) + " " + SanitizeName(player.LastName());
    // The test also guards the subtraction: sizes are unsigned, so for a name of 20 characters 18
    // - 20 would wrap to a huge count.
    if (column.size() < 18)
        column.append(18 - column.size(), ' ');
    return column;
}

// The dollar sign is padded together with the amount, so it stands right before the number and not
// in a fixed column. "$ 500" is 5 characters and gets ten blanks in front; the six blanks behind
// separate the next column.
std::string SalaryColumn(int salary) { return PadLeftToWidth("$ " + FormatThousands(salary), 15) + "      "; }

int CurrentYear() { return g_league ? g_league->m_year : 0; }

} // namespace

// The contract must be a big league one in its last year, with no extension of either kind agreed.
// Less than 4 in experience keeps a player out unless he earns more than 100000: experience 3 at
// 100000 is not a free agent, experience 3 at 150000 is, and experience 4 is at either salary.
bool IsPossibleFreeAgent(const CPlayer& player) {
    const CContractTerms& contract = player.m_contract;
    return contract.m_isBigLeague != 0 && contract.m_years == 1 &&
           (player.m_experience >= 4 || contract.m_salary > 100000) && player.m_extension.m_salary == 0 &&
           player.m_extension.m_isMinorLeague == 0;
}

// Three lists come from one salary-sorted pass order: current big league contracts, signed
// extensions and possible free agents. The list is sorted in the team itself and stays in that
// order after the report.
bool WriteTeamSalaryReport(CTeam& team) {
    team.BuildOrganizationList();
    // Highest salary first; equal salaries stay as the sort leaves them.
    SortPlayers(team, 1, ComparePlayersSalary);

    CReportText text;
    text.Blank();
    text.Line("6  " + SanitizeName(team.GetName()) + " Salary Report :");
    text.Blank();
    text.Line("6   Name                   Salary   Through       Left");
    text.Blank();
    for (const CPlayer* player : team.m_players) {
        const CContractTerms& contract = player->m_contract;
        if (contract.m_isBigLeague == 0)
            continue;
        std::string left;
        // The years count the current season, so 1 means nothing is left after it. A contract of 3
        // years in 2030 runs through 2032 and shows "2 year(s)". In the last year, experience
        // below 4 at exactly 100000 reads "Automatic" and other cases read "NONE".
        if (contract.m_years == 1)
            left = player->m_experience < 4 && contract.m_salary == 100000 ? "Automatic" : "NONE";
        else
            left = IntToString(contract.m_years - 1) + " year(s)";
        text.Line(SalaryNameColumn(*player) + SalaryColumn(contract.m_salary) +
                  PadLeftToWidth(IntToString(CurrentYear() + contract.m_years - 1), 4) + " " +
                  PadLeftToWidth(left, 10));
    }

    text.Blank();
    text.Line("6  Extentions Signed :");
    text.Blank();
    text.Line("6   Name                   Salary     Years");
    text.Blank();
    // Goes through the whole list again, including players without a big league contract, who were
    // skipped above. An extension counts here by its salary, so one whose salary is 0 is not
    // listed.
    for (const CPlayer* player : team.m_players)
        if (player->m_extension.m_salary > 0)
            text.Line(SalaryNameColumn(*player) + SalaryColumn(player->m_extension.m_salary) +
                      PadLeftToWidth(IntToString(player->m_extension.m_years), 4) + " ");

    text.Blank();
    text.Line("6  Free Agents after this season :");
    text.Blank();
    text.Line("6   Name");
    text.Blank();
    for (const CPlayer* player : team.m_players)
        if (IsPossibleFreeAgent(*player))
            text.Line(SalaryNameColumn(*player));

    return WriteReportFile(text);
}

// Walks the six coaching jobs in a fixed order and prints the details of whoever holds each. What
// differs between the jobs, the heading and the skills worth showing, is held in tables, so the
// loop has a single path.
bool WriteCoachingStaffReport(CTeam& team) {
    team.BuildOrganizationList();
    g_sortDescending = 1;

    // A label with the member that holds the rating. An entry left as {} has a null label and a
    // null member pointer, which marks an unused place.
    struct CSkill {
        const char* label;
        int32_t CCoachRecord::*skill;
    };
    struct CJob {
        const char* heading;
        CSkill skills[2];
    };
    // The row is the job number minus one, so the order must stay that of the numbers passed to
    // GetCoach. The three minor league jobs leave their skills empty because they share the
    // DEVELOPING pair.
    static const CJob JOBS[] = {
        {"6  HITTING COACH:", {{"3   SKILLS AS HITTING COACH: ", &CCoachRecord::m_hittingCoach}, {}}},
        {"6  PITCHING COACH:", {{"3   SKILLS AS PITCHING COACH: ", &CCoachRecord::m_pitchingCoach}, {}}},
        {"6  SCOUTING DIRECTOR:",
         {{"3   SKILLS IN SCOUTING HITTING: ", &CCoachRecord::m_scoutHitting},
          {"3   SKILLS IN SCOUTING PITCHING: ", &CCoachRecord::m_scoutPitching}}},
        {"6  AAA MINORS COACH:", {}},
        {"6  AA MINORS COACH:", {}},
        {"6  A MINORS COACH:", {}},
    };
    static const CSkill DEVELOPING[2] = {
        {"3   SKILLS IN DEVELOPING HITTING: ", &CCoachRecord::m_developHitting},
        {"3   SKILLS IN DEVELOPING PITCHING: ", &CCoachRecord::m_developPitching}};

    CReportText text;
    text.Blank();
    text.Line("2  " + SanitizeName(team.GetName()) + " Coaching Staff :");
    text.Blank();
    text.Blank();
    for (int job = 1; job <= 6; ++job) {
        const CJob& entry = JOBS[job - 1];
        text.Line(entry.heading);
        // A vacant job gives a null pointer; its heading is still printed, followed by the blank
        // line.
        if (const CCoach* coach = team.GetCoach(job)) {
            text.Line("3   NAME:           " + SanitizeName(coach->FirstName()) + " " +
                      SanitizeName(coach->LastName()));
            text.Line("3   AGE:            " + IntToString(coach->m_age));
            text.Line("3   EXPERIENCE:     " + IntToString(coach->m_experience) + " years");
            text.Line("3   SALARY:         " + IntToString(coach->m_salary));
            // The current season counts as the first contract year, hence the minus one: 1 year
            // left in 2030 reads 2030.
            text.Line("3   SIGNED THROUGH: " + IntToString(CurrentYear() + coach->m_contractYears - 1));
            // Jobs 4 to 6 are the AAA, AA and A coaches, rated by how they develop players. Jobs 1
            // to 3 use the skills of their own row.
            const CSkill* skills = job >= 4 ? DEVELOPING : entry.skills;
            // The label test must come before the rating is read, because an unused entry's member
            // pointer is null and may not be applied to the coach.
            for (int i = 0; i < 2; ++i)
                if (skills[i].label != nullptr)
                    text.Line(skills[i].label + RatingWord10(coach->*skills[i].skill));
        }
        text.Blank();
    }
    return WriteReportFile(text);
}

// Adds the two sums still available below the shared finance block. The player list is not built
// or sorted here, as no line of this function reads it.
bool WriteTeamFinancesReport(CTeam& team) {
    CReportText text;
    text.Blank();
    AppendTeamFinanceBlock(text, team);
    text.Blank();
    text.Blank();
    text.Rule();
    text.Blank();
    // Both amounts come from the same calculation; the argument selects between the one for
    // extensions, true, and the one for free agents, false.
    text.Line("3    Money left for contract extentions : $ " +
              FormatThousands(team.ComputeAvailableMoney(true)));
    text.Line("3    Money left for signing free agents : $ " +
              FormatThousands(team.ComputeAvailableMoney(false)));
    text.Blank();
    return WriteReportFile(text);
}

// Prints one table per position, so a player with games at several positions appears in several
// tables. The rows keep the order in which the organisation list was built.
bool WriteTeamFieldingReport(CTeam& team) {
    team.BuildOrganizationList();

    CReportText text;
    text.Blank();
    text.Line("6  " + SanitizeName(team.GetName()) + " Fielding Report :");
    text.Blank();
    // Pitcher to right field; a designated hitter fields nowhere.
    for (int position = 1; position <= 9; ++position) {
        // Decides both the end of the header and the column table below, which have to change
        // together or the figures would stand under the wrong headings.
        const bool catcher = position == 2;
        text.Rule();
        text.Line("6   " + PositionName(position));
        // The fielding lines are indexed by the position number itself, with no shift, unlike the
        // monthly lines. The two column arrays differ in length and so in type, which is why both
        // are wrapped in spans before the choice.
        AddPlayerTable(
            text, team.m_players,
            std::string("6   Name              G  GS   PO   A   TC  DP  E   PCT") +
                (catcher ? " PB SBA TO  PCT" : " Def.Inn."),
            31, [position](const CPlayer& p) -> const CFieldingLine& { return p.m_fielding[position]; },
            [](const CFieldingLine& l) { return l.m_games > 0; },
            catcher ? std::span<const CReportColumn<FL>>(CATCHER_COLUMNS)
                    : std::span<const CReportColumn<FL>>(FIELDER_COLUMNS));
    }
    return WriteReportFile(text);
}

namespace {

// Whether a farm player should move: up when good enough for a higher level, a warning when
// not good enough for his own (A takes anybody).
std::string ReadinessComment(int level, const CPlayer& player) {
    // Worked out before the switch because the AAA, AA and A cases all need it.
    const bool aaa = IsPlayerGoodEnoughForLevel(ROSTER_LEVEL_AAA, player);
    switch (level) {
    case ROSTER_LEVEL_AAA:
        return aaa ? "" : "NOT ready for AAA !";
    case ROSTER_LEVEL_AA:
        // The two parts are tested independently, so a player who is right for AA and not yet for
        // AAA gets an empty comment. The explicit std::string is needed because two character
        // pointers cannot be added.
        return std::string(IsPlayerGoodEnoughForLevel(ROSTER_LEVEL_AA, player) ? "" : "NOT ready for AA !") +
               (aaa ? "Ready for AAA." : "");
    default:
        // The higher level is tested first, so a player good enough for both gets the one message
        // that takes him furthest.
        if (aaa)
            return "Ready for AAA.";
        return IsPlayerGoodEnoughForLevel(ROSTER_LEVEL_AA, player) ? "Ready for AA." : "";
    }
}

// The link field is padded to 31 before the position, so the columns line up as long as the name
// fits; a longer name pushes the rest of its row to the right.
std::string MinorRosterRow(const CPlayer& player, int level) {
    return PlayerLinkRow(player.m_id, StatsName(player), 31) +
           PadLeftToWidth(PositionAbbrev(player.m_position), 2) + " " +
           PadLeftToWidth(IntToString(player.m_age), 4) + "    " + ReadinessComment(level, player);
}

} // namespace

// Prints, level by level, who is on the roster and then the figures earned at that level. The
// team's player list is switched twice in each pass: the level's own list for the roster, the
// organisation list for the figures.
bool WriteMinorLeagueReport(CTeam& team) {
    // Index i of the minor-league lines is the level's place here.
    struct CLevel {
        int level;
        void (CTeam::*build)();
        const char* heading;
    };
    // The place in this array also selects the stored lines, so reordering the rows would print
    // one level's figures under another level's heading.
    static const CLevel LEVELS[] = {{ROSTER_LEVEL_AAA, &CTeam::BuildAaaList, " AAA Minor League Roster:"},
                                    {ROSTER_LEVEL_AA, &CTeam::BuildAaList, " AA Minor League :"},
                                    {ROSTER_LEVEL_A, &CTeam::BuildAList, " A Minor League :"}};

    CReportText text;
    text.Line("6   " + SanitizeName(team.GetName()) + " MINOR LEAGUE REPORT :");
    for (int i = 0; i < 3; ++i) {
        const CLevel& level = LEVELS[i];
        // The AAA comments judge the values as they came in; later levels see the values
        // that the organisation list below has recomputed.
        (team.*level.build)();
        // Building the level's list has replaced the previous one, so the age sort is needed again
        // in every pass.
        SortPlayers(team, 1, ComparePlayersAge);
        text.Blank();
        text.Line("6   " + std::string(65, '-'));
        text.Line("6  " + SanitizeName(team.GetAffiliateName(level.level)) + level.heading);
        text.Blank();
        text.Line("6   Name           Pos  Age    Comment");
        text.Blank();
        for (const CPlayer* player : team.m_players)
            text.Line(MinorRosterRow(*player, level.level));

        // The figures are taken from the whole organisation, not from the level's roster, so a
        // player with a line at this level is listed even when he is now on another one. The row
        // tests drop those without figures here.
        team.BuildOrganizationList();
        text.Blank();
        text.Line("6   BATTING :");
        AddBattingTable(text, team.m_players,
                        [i](const CPlayer& p) -> const CBattingLine& { return p.m_minorBatting[i]; });
        text.Blank();
        text.Line("6   PITCHING :");
        // Has a header and column order of its own, with the games before the record and ERA, so
        // it cannot go through AddPitchingTable.
        AddPlayerTable(
            text, team.m_players, "6   Name            G GS  W  L  S   ERA    IP  HA   R  ER  BB   K", 29,
            [i](const CPlayer& p) -> const CPitchingLine& { return p.m_minorPitching[i]; },
            [](const CPitchingLine& l) { return l.m_battersFaced > 0; }, MINOR_PITCHING_COLUMNS);
    }

    team.BuildOrganizationList();
    return WriteReportFile(text);
}

// Prints four tables from one list: batters and pitchers by rating, then both again by talent
// after a second sort. The sort flag set once at the start serves both sorts.
bool WriteTeamRatingsReport(CTeam& team) {
    team.BuildOrganizationList();
    // Sorted on a list of its own: the team keeps its organisation in slot order.
    std::vector<CPlayer*> players = team.m_players;
    g_sortDescending = 1;
    ShellSortObjects(players, ComparePlayersOverallValue);

    CReportText text;
    text.Line("2  RATINGS REPORT :");
    text.Blank();
    // The boolean tells the table which half of the list to print, false for batters and true for
    // pitchers. The row functions ignore the place they are given, because these tables show no
    // rank.
    AddRatingTable(text, "6  BATTERS BY RATINGS: ", RATINGS_BATTER_HEADERS, players, false,
                   [](const CPlayer& p, int) { return RatingsBatterRow(p); });
    AddRatingTable(text, "6  PITCHERS BY RATINGS: ", RATINGS_PITCHER_HEADERS, players, true,
                   [](const CPlayer& p, int) { return RatingsPitcherRow(p); });

    // From the order the first sort left.
    ShellSortObjects(players, ComparePlayersPotentialValue);
    AddRatingTable(text, "6  BATTERS BY TALENT: ", TALENT_BATTER_HEADERS, players, false,
                   [](const CPlayer& p, int) { return TalentBatterRow(p); });
    AddRatingTable(text, "6  PITCHERS BY TALENT: ", TALENT_PITCHER_HEADERS, players, true,
                   [](const CPlayer& p, int) { return TalentPitcherRow(p); });
    return WriteReportFile(text);
}

namespace {
// Both limits are exclusive: a prospect is at most 25 and has an experience of 0 or 1.
constexpr int PROSPECT_AGE_LIMIT = 26;
constexpr int PROSPECT_EXPERIENCE_LIMIT = 2;
// Declared as std::size_t so that std::min accepts it beside prospects.size(); it needs both
// arguments to be of one type.
constexpr std::size_t PROSPECTS_SHOWN = 10;
} // namespace

bool WriteTopProspectsReport(CTeam& team) {
    team.BuildOrganizationList();
    // A list of its own, so sorting and cutting it leaves the team's player list as it was built.
    std::vector<CPlayer*> prospects;
    for (CPlayer* player : team.m_players)
        if (player->m_age < PROSPECT_AGE_LIMIT && player->m_experience < PROSPECT_EXPERIENCE_LIMIT)
            prospects.push_back(player);
    // The sort has to come before the cut below, or the ten kept would be the first found and not
    // those with the highest potential.
    g_sortDescending = 1;
    ShellSortObjects(prospects, ComparePlayersPotentialValue);
    // The best ten, ranked across both tables.
    prospects.resize(std::min(prospects.size(), PROSPECTS_SHOWN));
    // Wraps a talent row function so that it fits AddRatingTable, adding the name width and the
    // rank text made from the place. The row function is captured by value, so the wrapper can
    // outlive the call that made it.
    const auto ranked = [](auto row) {
        return [row](const CPlayer& p, int place) { return row(p, RANKED_NAME_WIDTH, RankPrefix(place)); };
    };

    CReportText text;
    text.Line("2  TOP 10 PROSPECTS");
    text.Blank();
    // Both tables get the same list of at most ten, so their rows add up to that many: with seven
    // batters among them, the pitchers' table has three.
    AddRatingTable(text, "6  BATTERS BY TALENT: ", RANKED_TALENT_BATTER_HEADERS, prospects, false,
                   ranked(TalentBatterRow));
    AddRatingTable(text, "6  PITCHERS BY TALENT: ", RANKED_TALENT_PITCHER_HEADERS, prospects, true,
                   ranked(TalentPitcherRow));
    return WriteReportFile(text);
}
