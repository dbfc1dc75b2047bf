// <id>.htm: one player's profile, defensive ratings, and then either his pitching or his
// batting ratings, this season's line with its splits, his year-by-year career and his career
// totals.
#include <algorithm>
#include <iterator>
#include <string>

#include "common/TextColumns.h"
#include "common/helpers.h"
#include "league/CareerTotals.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Ratings.h"
#include "league/ReportFile.h"
#include "league/texttables.h"
#include "reports/WebPages.h"
#include "stats/BoxScore.h"

namespace {

// Range labels are padded to this width so that the grades line up below each other. "3  Range at
// " takes 12 characters and " : " another 3, which leaves room for a position name of up to 10.
constexpr int RANGE_LABEL_WIDTH = 25;
// Pitching and batting splits share this width. The longest label, "3  Pinch Hitting", has 16
// characters, so one blank still follows it. A longer label needs a larger width here and header
// lines moved to match.
constexpr int SPLIT_LABEL_WIDTH = 17;
// The last split row of each list: Sep/Oct.
constexpr int LAST_PITCHING_SPLIT = 9;
// Both split constants are zero-based indexes, not counts: 14 stands for fifteen rows, and the
// loops run up to and including it.
constexpr int LAST_BATTING_SPLIT = 14;

// A line of label and value.
struct CTextRow {
    const char* label;
    // A plain function pointer, so the lambdas in the tables can't capture anything and must take
    // their value from the player they are passed.
    std::string (*value)(const CPlayer&);
};

// The array size is deduced, so a row added to a table is printed with no count to keep in step.
// The value follows the label directly, so the label has to bring its own colon and spacing.
template <std::size_t N> void AddRows(CReportText& text, const CPlayer& player, const CTextRow (&rows)[N]) {
    for (const CTextRow& row : rows)
        text.Line(row.label + row.value(player));
}

// Just 0 and 1 have a fixed word; any other value, a negative one included, gives the caller's
// word for the top level. Word(2, "Loyal") gives "Loyal".
std::string Word(int value, const char* strong) {
    return value == 0 ? "Minimal" : value == 1 ? "Average" : strong;
}

// A name byte that could break a line or open a link never reaches the page.
std::string Name(const CPlayer& p) { return SanitizeName(p.FirstName()) + " " + SanitizeName(p.LastName()); }

// The year serves only to work out the contract's last season. The age is printed as stored, not
// derived from the birthday.
void AddProfile(CReportText& text, const CPlayer& p, int year) {
    text.Line("6  NAME     : " + Name(p));
    text.Line("6  BIRTHDAY : " + IntToString(p.m_birthMonth) + "/" + IntToString(p.m_birthDay) + "/" +
              IntToString(p.m_birthYear));
    text.Line("6  AGE      : " + IntToString(p.m_age));
    text.Line("6  POSITION : " + PositionName(p.m_position));
    // Decided by the role alone, not by m_isPitcher: a role of 0 leaves the line out.
    if (p.m_pitcherRole != 0)
        text.Line("6  ROLE     : " + PitcherRoleName(p.m_pitcherRole));
    text.Line("6  BATS     : " + HandednessName(p.m_bats));
    text.Line("6  THROWS   : " + HandednessName(p.m_throws));
    // An extension signed without a big-league contract shows nothing.
    if (p.m_contract.m_isBigLeague != 0) {
        // The current season counts as the first contract year, hence the minus 1: 3 years in
        // league year 2000 give 3 + 2000 - 1 = 2002.
        std::string line = "6  CONTRACT : $" + FormatThousands(p.m_contract.m_salary) + " through " +
                           IntToString(p.m_contract.m_years + year - 1);
        // A salary of 0 means no extension; its years are not tested.
        if (p.m_extension.m_salary != 0)
            line += " (Extention : $" + FormatThousands(p.m_extension.m_salary) + ", " +
                    IntToString(p.m_extension.m_years) + " years.";
        text.Line(line);
    }
    text.Line("6  DESIRE TO PLAY FOR WINNER:" + Word(p.m_desireForWinner, "Strong"));
    text.Line("6  LOYALTY: " + Word(p.m_loyalty, "Loyal"));
}

// A player without any rating still gets the rule and the heading, with no rows below them.
void AddDefense(CReportText& text, const CPlayer& p) {
    text.Rule();
    text.Line("6  DEFENSIVE RATINGS :");
    text.Blank();
    // m_defense and m_fieldingPct are indexed by the position code itself, so entry 0 is passed
    // over. The loop must stop at 9, since entry 10 of m_defense is no range grade but the
    // catcher's passed-balls figure.
    for (int position = 1; position <= 9; ++position) {
        // A grade of 0 means he isn't rated there, and his fielding percentage for that position
        // is dropped with it.
        if (p.m_defense[position] == 0)
            continue;
        // Padding comes before the grade is added, or the grades would shift with the length of
        // the name. A seven-letter position makes 12 + 7 + 3 = 22 characters and gets three
        // blanks.
        std::string label = "3  Range at " + PositionName(position) + " : ";
        PadWithBlanks(label, RANGE_LABEL_WIDTH);
        text.Line(label + GradeLetter(p.m_defense[position]) +
                  "  (Fielding Pct. : " + FormatDecimal(p.m_fieldingPct[position], 3) + ")");
    }
    // Each arm line depends on its own rating and not on m_position, so a player rated for both
    // arms gets both lines.
    if (p.m_outfieldArm != 0)
        text.Line("3  Outfield Arm : " + GradeLetter(p.m_outfieldArm));
    if (p.m_catcherArm != 0)
        text.Line("3  Catcher Arm  : " + GradeLetter(p.m_catcherArm));
}

// One line of display grades: label, overall grade, the two hands and the talent word.
struct CGradeRow {
    const char* label;
    // An offset into a block of grades, not an index into the whole array; AddGradeRows adds the
    // start of the block.
    int kind;
};

// The grades array holds three blocks, for overall, right and left, and the caller passes the
// index at which each one starts. The talents array has a single block and is indexed by kind
// alone. Nothing is range-checked, so the starts must belong to the array passed. The row table
// must have exactly five entries, or the call doesn't compile.
void AddGradeRows(CReportText& text, const CGradeRow (&rows)[5], const uint8_t* grades, int overall,
                  int right, int left, const uint8_t* talents, const char* rightText, const char* leftText) {
    // With blocks starting at 0, 10 and 20, for instance, a row of kind 3 would print entries 3,
    // 13 and 23, then the word for talents[3].
    for (const CGradeRow& row : rows)
        text.Line(row.label + IntToString(grades[overall + row.kind]) + "  (" + rightText + " : " +
                  IntToString(grades[right + row.kind]) + ", " + leftText + " : " +
                  IntToString(grades[left + row.kind]) + ", Talent " + RatingWord5(talents[row.kind]) + ")");
}

// Works on a copy, because PadWithBlanks changes its string in place and the table labels are
// constants.
std::string SplitLabel(const char* label) {
    std::string text = label;
    PadWithBlanks(text, SPLIT_LABEL_WIDTH);
    return text;
}

// ----- Pitcher -----

const CTextRow PITCHING_RATINGS[] = {
    {"3  Duration as Starter  : ", [](const CPlayer& p) { return GradeLetter(p.m_durationAsStarter); }},
    {"3  Duration as Reliever : ", [](const CPlayer& p) { return GradeLetter(p.m_durationAsReliever); }},
    {"3  Holding Runners      : ", [](const CPlayer& p) { return GradeLetter(p.m_holdingRunners); }},
    {"3  Groundball Pct.      : ", [](const CPlayer& p) { return IntToString(p.m_groundballPct); }},
};

// The order here is the order on the page and need not follow the values of the GRADE_ constants,
// because each row names its own kind. Runs are missing since they have one grade only, which
// AddPitcher writes itself.
const CGradeRow PITCHING_GRADES[] = {
    {"3  Avoiding Hits        : ", GRADE_AVERAGE},    {"3  Avoiding Doubles     : ", GRADE_DOUBLES},
    {"3  Avoiding Homeruns    : ", GRADE_HOME_RUNS},  {"3  Avoiding BB's        : ", GRADE_WALKS},
    {"3  Getting Strikeouts   : ", GRADE_STRIKEOUTS},
};

struct CPitchingSplit {
    const char* label;
    // Returns a reference into the player, so no line is copied. The lambdas have to spell out the
    // reference return type: left to deduction they would return by value and no longer convert to
    // this pointer.
    const CPitchingLine& (*line)(const CPlayer&);
};

// Last week before this week, unlike the batting list.
const CPitchingSplit PITCHING_SPLITS[] = {
    {"3  At Home", [](const CPlayer& p) -> const CPitchingLine& { return p.m_pitchingHome; }},
    {"3  Away", [](const CPlayer& p) -> const CPitchingLine& { return p.m_pitchingAway; }},
    {"3  Last Week", [](const CPlayer& p) -> const CPitchingLine& { return p.m_pitchingLastWeek; }},
    {"3  This Week", [](const CPlayer& p) -> const CPitchingLine& { return p.m_pitchingThisWeek; }},
    {"3  Apr/Mar", [](const CPlayer& p) -> const CPitchingLine& { return p.m_pitchingByMonth[0]; }},
    {"3  May", [](const CPlayer& p) -> const CPitchingLine& { return p.m_pitchingByMonth[1]; }},
    {"3  June", [](const CPlayer& p) -> const CPitchingLine& { return p.m_pitchingByMonth[2]; }},
    {"3  July", [](const CPlayer& p) -> const CPitchingLine& { return p.m_pitchingByMonth[3]; }},
    {"3  August", [](const CPlayer& p) -> const CPitchingLine& { return p.m_pitchingByMonth[4]; }},
    {"3  Sep/Oct", [](const CPlayer& p) -> const CPitchingLine& { return p.m_pitchingByMonth[5]; }},
};
// The constant is used as the last index in AddPitcher. A row added or removed without changing it
// stops the build here, instead of being cut off or read past the end.
static_assert(std::size(PITCHING_SPLITS) == LAST_PITCHING_SPLIT + 1);

// The type of the line selects the column set, so the season's overall record and the splits share
// one layout even where their types differ.
template <class Line> std::string PitchingRow(const char* label, const Line& line) {
    std::string row = SplitLabel(label);
    AddColumns<Line>(row, line, PITCHING_LINE_COLUMNS<Line, 2>);
    return row;
}

using PS = CPitchingSeason;
// Each entry pairs a text function, bound to its members at compile time, with a column width.
// Order and widths must stay in step with the YEAR header line in AddPitcher. ERA and innings need
// several members: the thirds of an inning are stored apart from the whole innings.
constexpr CReportColumn<PS> PITCHING_CAREER_COLUMNS[] = {
    {EraText<&PS::m_era, &PS::m_innings, &PS::m_inningThirds>, 5},
    {CountText<&PS::m_wins>, 2},
    {CountText<&PS::m_losses>, 2},
    {CountText<&PS::m_saves>, 2},
    {CountText<&PS::m_games>, 3},
    {CountText<&PS::m_completeGames>, 2},
    {CountText<&PS::m_shutouts>, 3},
    {InningsColumn<&PS::m_innings, &PS::m_inningThirds>, 5},
    {CountText<&PS::m_earnedRuns>, 3},
    {CountText<&PS::m_walks>, 3},
    {CountText<&PS::m_strikeouts>, 3}};

// The year, the columns and the teams, after one blank for a pitcher and two for a batter.
template <class Season, std::size_t N>
std::string CareerRow(const Season& s, const CReportColumn<Season> (&columns)[N], const char* beforeTeams) {
    // The year has no padding of its own, so rows line up as long as years have the same number of
    // digits.
    std::string row = "3  " + IntToString(s.m_year) + "  ";
    AddColumns<Season>(row, s, columns);
    // The stored team text is cleaned before CareerTeamsText lays it out, because it goes into the
    // same link-bearing format as the names.
    return row + beforeTeams + CareerTeamsText(SanitizeName(s.Teams()));
}

// These totals come from the career functions, which are given the whole player; they are not
// summed from the rows printed above them.
const CTextRow PITCHING_TOTALS[] = {
    {"3  Total ERA   : ", [](const CPlayer& p) { return FormatCareerEra(p); }},
    {"3  Total Wins  : ", [](const CPlayer& p) { return IntToString(GetCareerWins(p)); }},
    {"3  Total Losses: ", [](const CPlayer& p) { return IntToString(GetCareerLosses(p)); }},
    {"3  Total Saves : ", [](const CPlayer& p) { return IntToString(GetCareerSaves(p)); }},
    {"3  Total SHO   : ", [](const CPlayer& p) { return IntToString(GetCareerShutouts(p)); }},
    {"3  Total CG    : ", [](const CPlayer& p) { return IntToString(GetCareerCompleteGames(p)); }},
    {"3  Total K's   : ", [](const CPlayer& p) { return IntToString(GetCareerPitchingStrikeouts(p)); }},
    {"3  Total BB's  : ", [](const CPlayer& p) { return IntToString(GetCareerWalksAllowed(p)); }},
};

// The month affects nothing but how many split rows appear; ratings, overall line, career and
// totals are written regardless.
void AddPitcher(CReportText& text, const CPlayer& p, int month) {
    text.Rule();
    text.Line("6  PITCHING RATINGS :");
    text.Blank();
    AddRows(text, p, PITCHING_RATINGS);
    text.Blank();
    // This grade has a single entry, with no split by hand and no talent word, so it can't go
    // through AddGradeRows.
    text.Line("3  Avoiding Runs        : " + IntToString(p.m_pitchingDisplayGrades[PITCHING_DISPLAY_ERA]));
    AddGradeRows(text, PITCHING_GRADES, p.m_pitchingDisplayGrades, PITCHING_DISPLAY_OVERALL,
                 PITCHING_DISPLAY_VS_RIGHT, PITCHING_DISPLAY_VS_LEFT, p.m_pitchingGrades, "VS. RHB",
                 "VS. LHB");

    text.Rule();
    text.Line("6  PITCHING STATS :");
    text.Blank();
    text.Line("3  Category        ERA  W  L  S   G GS    IP  HA   R  ER  BB   K");
    text.Line(PitchingRow("3  Overall", p.m_seasonPitching));
    // A month's row is there from its own month on; a month out of range shows none or all.
    const int last = std::min(month, LAST_PITCHING_SPLIT);
    // The four rows before the months fill entries 0 to 3, so April, month 4, falls on entry 4 and
    // needs no offset. In month 6 the loop ends with entry 6, June; month 10 is capped at 9, the
    // joint Sep/Oct row.
    for (int i = 0; i <= last; ++i)
        text.Line(PitchingRow(PITCHING_SPLITS[i].label, PITCHING_SPLITS[i].line(p)));

    text.Blank();
    text.Rule();
    text.Line("6  CAREER STATS :");
    text.Blank();
    // The labels are placed by hand over PITCHING_CAREER_COLUMNS; a change to one needs the same
    // change to the other.
    text.Line("3  YEAR    ERA  W  L  S   G CG SHO    IP  ER  BB   K  TEAMS");
    // A free row in the middle is skipped, not taken as the end.
    for (const CPitchingSeason& season : p.m_pitchingHistory)
        if (season.m_year != 0)
            text.Line(CareerRow(season, PITCHING_CAREER_COLUMNS, " "));

    text.Blank();
    AddRows(text, p, PITCHING_TOTALS);
}

// ----- Batter -----

const CTextRow BATTING_RATINGS[] = {
    {"3  Speed            : ", [](const CPlayer& p) { return GradeLetter(p.m_speed); }},
    {"3  Stealing Ability : ", [](const CPlayer& p) { return GradeLetter(p.m_stealing); }},
    {"3  Sacrifice Bunt   : ", [](const CPlayer& p) { return GradeLetter(p.m_sacrificeBunt); }},
    {"3  Bunt for Hit     : ", [](const CPlayer& p) { return GradeLetter(p.m_buntForHit); }},
};

// The same five kinds as for pitchers, worded from the batter's side. Triples have a grade kind
// too but no row here, as AddGradeRows takes five.
const CGradeRow BATTING_GRADES[] = {
    {"3  Getting Hits         : ", GRADE_AVERAGE},    {"3  Hitting Doubles      : ", GRADE_DOUBLES},
    {"3  Hitting Homeruns     : ", GRADE_HOME_RUNS},  {"3  Getting BB's         : ", GRADE_WALKS},
    {"3  Avoiding Strikeouts  : ", GRADE_STRIKEOUTS},
};

struct CBattingSplit {
    const char* label;
    const CBattingLine& (*line)(const CPlayer&);
};

// The position in this table decides when a row is shown. Entries 0 to 8 are not months, and the
// months fill 9 to 14 in calendar order; a row inserted before them also means changing
// BATTING_MONTH_OFFSET, which the assertion below doesn't check.
const CBattingSplit BATTING_SPLITS[] = {
    {"3  vs RHP", [](const CPlayer& p) -> const CBattingLine& { return p.m_battingVsRight; }},
    {"3  vs LHP", [](const CPlayer& p) -> const CBattingLine& { return p.m_battingVsLeft; }},
    {"3  At Home", [](const CPlayer& p) -> const CBattingLine& { return p.m_battingHome; }},
    {"3  Away", [](const CPlayer& p) -> const CBattingLine& { return p.m_battingAway; }},
    {"3  R.I.S.P.", [](const CPlayer& p) -> const CBattingLine& { return p.m_battingRisp; }},
    {"3  Pinch Hitting", [](const CPlayer& p) -> const CBattingLine& { return p.m_battingAsPinchHitter; }},
    {"3  Close/Late", [](const CPlayer& p) -> const CBattingLine& { return p.m_battingCloseAndLate; }},
    {"3  This Week", [](const CPlayer& p) -> const CBattingLine& { return p.m_battingThisWeek; }},
    {"3  Last Week", [](const CPlayer& p) -> const CBattingLine& { return p.m_battingLastWeek; }},
    {"3  Apr/Mar", [](const CPlayer& p) -> const CBattingLine& { return p.m_battingByMonth[0]; }},
    {"3  May", [](const CPlayer& p) -> const CBattingLine& { return p.m_battingByMonth[1]; }},
    {"3  June", [](const CPlayer& p) -> const CBattingLine& { return p.m_battingByMonth[2]; }},
    {"3  July", [](const CPlayer& p) -> const CBattingLine& { return p.m_battingByMonth[3]; }},
    {"3  August", [](const CPlayer& p) -> const CBattingLine& { return p.m_battingByMonth[4]; }},
    {"3  Sep/Oct", [](const CPlayer& p) -> const CBattingLine& { return p.m_battingByMonth[5]; }},
};
// Guards only the length of the table against the last index, not the order of its rows.
static_assert(std::size(BATTING_SPLITS) == LAST_BATTING_SPLIT + 1);
// The months start after the nine lines that every month shows.
constexpr int BATTING_MONTH_OFFSET = 5;

// A template over the line type, so any type with these member names can be printed. The columns
// must keep the order of the Category header in AddBatter.
template <class L>
constexpr CReportColumn<L> BATTING_SPLIT_COLUMNS[] = {
    {FigureText<&L::m_avg, 3>, 4},        {CountText<&L::m_homeRuns>, 2}, {CountText<&L::m_rbi>, 3},
    {CountText<&L::m_atBats>, 3},         {CountText<&L::m_hits>, 3},     {CountText<&L::m_doubles>, 2},
    {CountText<&L::m_triples>, 2},        {CountText<&L::m_runs>, 3},     {CountText<&L::m_stolenBases>, 2},
    {CountText<&L::m_caughtStealing>, 2}, {CountText<&L::m_walks>, 3},    {CountText<&L::m_strikeouts>, 3},
    {FigureText<&L::m_obp, 3>, 4},        {FigureText<&L::m_slg, 3>, 4}};

template <class Line> std::string BattingRow(const char* label, const Line& line) {
    std::string row = SplitLabel(label);
    AddColumns<Line>(row, line, BATTING_SPLIT_COLUMNS<Line>);
    return row;
}

using BS = CBattingSeason;
// The split columns with the games after the runs batted in.
constexpr CReportColumn<BS> BATTING_CAREER_COLUMNS[] = {{FigureText<&BS::m_avg, 3>, 4},
                                                        {CountText<&BS::m_homeRuns>, 2},
                                                        {CountText<&BS::m_rbi>, 3},
                                                        {CountText<&BS::m_games>, 3},
                                                        {CountText<&BS::m_atBats>, 3},
                                                        {CountText<&BS::m_hits>, 3},
                                                        {CountText<&BS::m_doubles>, 2},
                                                        {CountText<&BS::m_triples>, 2},
                                                        {CountText<&BS::m_runs>, 3},
                                                        {CountText<&BS::m_stolenBases>, 2},
                                                        {CountText<&BS::m_caughtStealing>, 2},
                                                        {CountText<&BS::m_walks>, 3},
                                                        {CountText<&BS::m_strikeouts>, 3},
                                                        {FigureText<&BS::m_obp, 3>, 4},
                                                        {FigureText<&BS::m_slg, 3>, 4}};

// Hits, homers and the rest are whole numbers; the average alone is a fraction, written with three
// decimals.
const CTextRow BATTING_TOTALS[] = {
    {"3  Total AB  : ", [](const CPlayer& p) { return IntToString(GetCareerAtBats(p)); }},
    {"3  Total AVG : ", [](const CPlayer& p) { return FormatDecimal(GetCareerBattingAverage(p), 3); }},
    {"3  Total Hits: ", [](const CPlayer& p) { return IntToString(GetCareerHits(p)); }},
    {"3  Total HR  : ", [](const CPlayer& p) { return IntToString(GetCareerHomeRuns(p)); }},
    {"3  Total RBI : ", [](const CPlayer& p) { return IntToString(GetCareerRbi(p)); }},
    {"3  Total Runs: ", [](const CPlayer& p) { return IntToString(GetCareerRuns(p)); }},
    {"3  Total SB  : ", [](const CPlayer& p) { return IntToString(GetCareerStolenBases(p)); }},
};

// Runs through the same sections as AddPitcher, with its own tables, and closes with a blank line
// that the pitcher's page doesn't have.
void AddBatter(CReportText& text, const CPlayer& p, int month) {
    text.Rule();
    text.Line("6  OFFENSIVE RATINGS :");
    text.Blank();
    AddRows(text, p, BATTING_RATINGS);
    text.Blank();
    AddGradeRows(text, BATTING_GRADES, p.m_battingDisplayGrades, BATTING_DISPLAY_OVERALL,
                 BATTING_DISPLAY_VS_RIGHT, BATTING_DISPLAY_VS_LEFT, p.m_battingGrades, "VS. RHP", "VS. LHP");

    text.Rule();
    text.Line("6  BATTING STATS :");
    text.Blank();
    text.Line("3  Category       AVG HR RBI  AB   H 2B 3B   R SB CS  BB   K  OBP  SLG");
    text.Line(BattingRow("3  Overall", p.m_seasonBatting));
    // The offset moves April, month 4, to entry 9, the first month row. Month 6 gives 6 + 5 = 11,
    // June; month 10 gives 15, which is capped at 14 so that the loop stays inside the table.
    const int last = std::min(month + BATTING_MONTH_OFFSET, LAST_BATTING_SPLIT);
    for (int i = 0; i <= last; ++i)
        text.Line(BattingRow(BATTING_SPLITS[i].label, BATTING_SPLITS[i].line(p)));

    text.Blank();
    text.Rule();
    text.Line("6  CAREER STATS :");
    text.Blank();
    text.Line("3  YEAR   AVG HR RBI   G  AB   H 2B 3B   R SB CS  BB   K  OBP  SLG   TEAMS");
    // A year of 0 marks an unused row. The whole history is walked, so used rows after a gap still
    // appear.
    for (const CBattingSeason& season : p.m_battingHistory)
        if (season.m_year != 0)
            text.Line(CareerRow(season, BATTING_CAREER_COLUMNS, "  "));

    text.Blank();
    AddRows(text, p, BATTING_TOTALS);
    text.Blank();
}

} // namespace

// Builds the whole page in memory before handing it to WriteReportFile, whose result is returned.
// Ratings and statistics are chosen by m_isPitcher alone, so a page never holds both kinds.
bool WritePlayerWebPage(const CPlayer& player) {
    // Without a league the month and the year are both 0. The page is still written, but without
    // any month rows.
    const int month = g_league ? g_league->m_month : 0;
    CReportText text;
    AddProfile(text, player, g_league ? g_league->m_year : 0);
    AddDefense(text, player);
    if (player.m_isPitcher != 0)
        AddPitcher(text, player, month);
    else
        AddBatter(text, player, month);
    return WriteReportFile(text);
}
