// The rating rows, the team ratings report and the top prospects report against
// hand-written expected files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReportTestSupport.h"
#include "common/objectlists.h"
#include "league/Ratings.h"
#include "reports/RatingRows.h"
#include "reports/TeamReports.h"

using namespace reporttest;

namespace {

// Used where a gap is easier to check as a number than as a run of spaces, such as the 34 columns
// left by empty talent cells.
std::string Blanks(std::size_t n) { return std::string(n, ' '); }

// Display grades of the overall lines in the record's order: AVG, 2B, 3B, HR, K, BB.
void SetBattingDisplay(CPlayer& p, std::vector<int> grades) {
    // Copies GRADE_KINDS values without a size check, so a caller must pass that many. The report
    // prints BB before K while the record holds K before BB: {12, 3, 1, 4, 6, 8} comes out as "12
    // 3  1  4  8  6".
    for (int kind = 0; kind < GRADE_KINDS; ++kind)
        p.m_battingDisplayGrades[BATTING_DISPLAY_OVERALL + kind] = static_cast<uint8_t>(grades[kind]);
}

// The ERA grade has its own entry ahead of the six overall grades. The report shows only four of
// those six, in the order AVG, HR, BB, K: era 7 with {8, 0, 0, 5, 10, 6} prints as 7, 8, 5, 6, 10,
// and the two zeros for doubles and triples never appear.
void SetPitchingDisplay(CPlayer& p, int era, std::vector<int> grades) {
    p.m_pitchingDisplayGrades[PITCHING_DISPLAY_ERA] = static_cast<uint8_t>(era);
    for (int kind = 0; kind < GRADE_KINDS; ++kind)
        p.m_pitchingDisplayGrades[PITCHING_DISPLAY_OVERALL + kind] = static_cast<uint8_t>(grades[kind]);
}

// Taking the array by reference fixes its size at six, so an array of another length does not
// compile. The order of kinds is that of the display grades: entry 0 is hits, 3 homers, 4
// strikeouts, 5 walks. In the expected rows 1 to 5 read Poor, Fair, Average, Good, Brilliant.
void SetTalent(uint8_t (&talent)[6], std::vector<int> grades) {
    for (int kind = 0; kind < GRADE_KINDS; ++kind)
        talent[kind] = static_cast<uint8_t>(grades[kind]);
}

// The three grades come out as letters, 1 to 5 as E to A, and a value outside that range as "*":
// speed 4, stealing 2 and defence 5 give B, D, A. The defence letter is taken from the entry of
// the player's own position, so defenceIndex has to match the position given to Add.
void SetRunning(CPlayer& p, int speed, int stealing, int defenceIndex, int defence) {
    p.m_speed = static_cast<uint8_t>(speed);
    p.m_stealing = static_cast<uint8_t>(stealing);
    p.m_defense[defenceIndex] = static_cast<uint8_t>(defence);
}

// Value 0 orders the two ratings tables and value 7 the two talent tables, highest first. The
// other values stay as Add left them.
void SetValues(CPlayer& p, int age, int overall, int potential) {
    p.m_age = static_cast<int16_t>(age);
    p.m_overallValues[0] = static_cast<int16_t>(overall);
    p.m_overallValues[7] = static_cast<int16_t>(potential);
}

// Five players in slot order: a shortstop, a designated hitter, a starter, a pitcher of
// no known role, a catcher with a name too long for the talent rows.
struct CRatingsFixture : CReportFixture {
    // The values make the two kinds of table disagree: by overall the batters run Ed 320, Al 300,
    // Bo 250, by potential Bo 400, Al 310, Ed 150. The pitchers swap places too, so a table sorted
    // by the wrong value fails the comparison. Neither batter order is the slot order Al, Bo, Ed.
    CRatingsFixture() {
        CPlayer& al = Add(0, 1, "Al", "Bat", 0, 6);
        SetValues(al, 28, 300, 310);
        SetBattingDisplay(al, {12, 3, 1, 4, 6, 8});
        SetTalent(al.m_battingTalent, {4, 0, 0, 3, 0, 5});
        SetRunning(al, 4, 2, 6, 5);
        CPlayer& bo = Add(1, 2, "Bo", "Dh", 0, 10);
        // The age is not padded, so 105 pushes the rest of Bo's row one column to the right, and
        // Di's age of 9 pulls his one to the left.
        SetValues(bo, 105, 250, 400);
        SetBattingDisplay(bo, {9, 0, 0, 0, 0, 0});
        SetTalent(bo.m_battingTalent, {1, 0, 0, 2, 0, 0});
        // Stealing 6 and defence 7 lie above the top grade of 5 and speed 0 below the lowest, so
        // all three must read "*".
        SetRunning(bo, 0, 6, 10, 7); // entry 10: passed balls, no letter
        CPlayer& cy = Add(2, 3, "Cy", "Arm", 0, 1, 1);
        SetValues(cy, 30, 280, 200);
        SetPitchingDisplay(cy, 7, {8, 0, 0, 5, 10, 6});
        SetTalent(cy.m_pitchingTalent, {4, 0, 0, 3, 5, 2});
        // 5 and 2 give A under STA and D under REL in the ratings table. The talent table has a
        // single DUR column, which shows A for Cy and C for Di, in both cases the better of the
        // player's two grades.
        cy.m_durationAsStarter = 5, cy.m_durationAsReliever = 2;
        // The last argument is the role. Role 4 still puts Di among the pitchers, but his Role
        // column stays blank.
        CPlayer& di = Add(3, 4, "Di", "Role", 0, 1, 4);
        SetValues(di, 9, 100, 500);
        SetTalent(di.m_pitchingTalent, {5, 0, 0, 1, 2, 3});
        di.m_durationAsStarter = 1, di.m_durationAsReliever = 3;
        CPlayer& ed = Add(4, 5, "Ed", "Featherstonehau", 0, 2);
        SetValues(ed, 22, 320, 150);
        SetBattingDisplay(ed, {10, 2, 0, 7, 3, 5});
        SetTalent(ed.m_battingTalent, {2, 0, 0, 5, 0, 4});
        SetRunning(ed, 1, 0, 2, 3);
    }
};

} // namespace

TEST(TeamRatingsReport, MatchesTheExpectedFile) {
    CRatingsFixture f;
    // Cleared first, so that the check for 1 at the end proves that the report sets the flag
    // itself.
    g_sortDescending = 0;

    ASSERT_TRUE(WriteTeamRatingsReport(f.team));

    // Both builders share the link and differ in its width, 35 in the ratings tables and 28 in the
    // talent tables, whose name column is seven characters narrower.
    auto ratings = [](int id, const std::string& name, const std::string& columns) {
        return Link(id, "  " + name, 35) + columns;
    };
    auto talent = [](int id, const std::string& name, const std::string& columns) {
        return Link(id, "  " + name, 28) + columns;
    };
    // Each table starts with a "~" line, and the comparison covers the whole file, trailing blanks
    // included.
    EXPECT_EQ(f.Report(),
              Lines({"2  RATINGS REPORT :",
                     "",
                     "~",
                     "6  BATTERS BY RATINGS: ",
                     "6                                   ACTUAL RATINGS  RUNNING  DEF.",
                     "6  Name                Age Pos  AVG 2B 3B HR BB  K  SP  STA RANGE",
                     ratings(5, "E. Featherstonehau", "22  C    10  2  0  7  5  3   E    *     C "),
                     ratings(1, "A. Bat", "28  SS   12  3  1  4  8  6   B    D     A "),
                     ratings(2, "B. Dh", "105  DH    9  0  0  0  0  0   *    *     * "),
                     "~",
                     "6  PITCHERS BY RATINGS: ",
                     "6                                  ACTUAL RATINGS  DURATION",
                     "6  Name                Age Role  ERA AVG HR BB  K  STA  REL",
                     ratings(3, "C. Arm", "30   SP    7   8  5  6 10   A    D "),
                     ratings(4, "D. Role", "9" + Blanks(9) + "0   0  0  0  0   E    C "),
                     "~",
                     "6  BATTERS BY TALENT: ",
                     "6                               TALENT RATINGS          RUNNING  DEF.",
                     "6  Name         Age Pos       HITS    HOMERS     WALKS  SP  STA RANGE",
                     talent(2, "B. Dh", "105  DH       Poor      Fair             *    *     * "),
                     talent(1, "A. Bat", "28  SS       Good   Average Brilliant   B    D     A "),
                     talent(5, "E. Featherstonehau", "22  C        Fair Brilliant      Good   E    *     C "),
                     "~",
                     "6  PITCHERS BY TALENT: ",
                     "6                                          TALENT RATINGS          ",
                     "6  Name         Age Role       HITS    HOMERS     WALKS STRIKEOUT DUR",
                     talent(4, "D. Role", "9       Brilliant      Poor   Average      Fair   C "),
                     talent(3, "C. Arm", "30   SP       Good   Average      Fair Brilliant   A ")}));
    // Writing four sorted tables must leave the team's own players in slot order.
    EXPECT_EQ(Ids(f.team), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(g_sortDescending, 1);
}

TEST(TeamRatingsReport, BattersOnlyKeepThePitcherTables) {
    CReportFixture f;
    CPlayer& al = f.Add(0, 1, "Al", "Bat", 0, 6);
    al.m_age = 28;
    ASSERT_TRUE(WriteTeamRatingsReport(f.team));
    const std::string report = f.Report();
    // With no pitchers the two heading lines run straight into the "~" of the next table.
    EXPECT_NE(
        report.find("6  PITCHERS BY RATINGS: \n6                                  ACTUAL RATINGS  DURATION\n"
                    "6  Name                Age Role  ERA AVG HR BB  K  STA  REL\n~\n"),
        std::string::npos);
    // The pitchers by talent table is the last one, so when it is empty its column heading ends
    // the report.
    EXPECT_TRUE(report.ends_with(
        "6  PITCHERS BY TALENT: \n6                                          TALENT RATINGS          \n"
        "6  Name         Age Role       HITS    HOMERS     WALKS STRIKEOUT DUR\n"));
}

// With the coaches and scouts system on and no scouting director, the team sees no grade
// that scouting can disturb; running and defence stay.
TEST(TeamRatingsReport, NoScoutingDirectorShowsNoGrades) {
    CRatingsFixture f;
    // The fixture adds no scouting director, so switching the system on is enough to hide the
    // grades.
    f.league->m_isCoachSystemOn = 1;
    ASSERT_TRUE(WriteTeamRatingsReport(f.team));
    const std::string report = f.Report();
    // Hidden ratings print as 0 rather than as blanks: Al's 12, 3, 1, 4, 8, 6 become six zeros,
    // while his B, D, A stay.
    EXPECT_NE(report.find(Link(1, "  A. Bat", 35) + "28  SS    0  0  0  0  0  0   B    D     A \n"),
              std::string::npos);
    // Hidden talents leave their cells empty. The 34 blanks are the three talent cells of 11, 10
    // and 10 characters plus the 3 before the speed letter.
    EXPECT_NE(report.find(Link(1, "  A. Bat", 28) + "28  SS" + Blanks(34) + "B    D     A \n"),
              std::string::npos);
    // For a pitcher the ERA grade goes as well, while the two duration letters remain.
    EXPECT_NE(report.find(Link(3, "  C. Arm", 35) + "30   SP    0   0  0  0  0   A    D \n"),
              std::string::npos);
    EXPECT_EQ(Ids(f.team), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(g_sortDescending, 1);
}

// The variants the other rating reports use, and positions a damaged record may hold.
TEST(RatingRows, VariantsAndDamagedPositions) {
    CReportFixture f;
    CPlayer& p = f.Add(0, 7, "Al", "Bat", 0, 6);
    p.m_age = 28;
    SetRunning(p, 3, 3, 6, 4);
    // Entry 10 gets a grade inside the letter range, so the designated hitter row below shows D,
    // where Bo's 7 in the other fixture gave "*".
    p.m_defense[10] = 2;
    struct CCase {
        int position;
        int rangeWidth;
        std::string columns;
    };
    // Position 11 still has a name but no defence letter. Positions -3 and 300 have neither: the
    // name cell is blank, which makes 8 blanks between the age and the first grade, and the
    // defence reads "*" instead of a value from outside the array. RNG_WIDTH puts the defence
    // letter three columns nearer than RANGE_WIDTH.
    const CCase cases[] = {{6, RANGE_WIDTH, "28  SS    0  0  0  0  0  0   C    C     B "},
                           {6, RNG_WIDTH, "28  SS    0  0  0  0  0  0   C    C  B "},
                           {10, RANGE_WIDTH, "28  DH    0  0  0  0  0  0   C    C     D "},
                           {11, RANGE_WIDTH, "28  PH    0  0  0  0  0  0   C    C     * "},
                           {-3, RANGE_WIDTH, "28" + Blanks(8) + "0  0  0  0  0  0   C    C     * "},
                           {300, RANGE_WIDTH, "28" + Blanks(8) + "0  0  0  0  0  0   C    C     * "}};
    for (const CCase& c : cases) {
        p.m_position = static_cast<int16_t>(c.position);
        EXPECT_EQ(RatingsBatterRow(p, RATINGS_NAME_WIDTH, NAME_PREFIX, c.rangeWidth),
                  Link(7, "  A. Bat", 35) + c.columns)
            << c.position;
    }
    // The loop leaves the position at 300, so it is put back before the talent row is checked.
    p.m_position = 6;
    EXPECT_EQ(TalentBatterRow(p, RANKED_NAME_WIDTH, RankPrefix(10)),
              Link(7, "  10) A. Bat", 33) + "28  SS" + Blanks(34) + "C    C     B ");
}

namespace {

// One row of a test's roster, holding what decides whether a player is listed, in which table and
// at which rank.
struct CProspect {
    int id;
    const char* last;
    int role; // 0 for a batter
    int age;
    int experience;
    // Goes into overall value 7, the one the prospects are ranked by.
    int potential;
};

// Players take slots in list order and set no grades, so their rows consist of blanks and "*". All
// get position 8, pitchers included: a role other than 0 is what moves a player to the pitchers
// table.
void AddProspects(CReportFixture& f, const std::vector<CProspect>& prospects) {
    int slot = 0;
    for (const CProspect& p : prospects) {
        CPlayer& player = f.Add(slot++, p.id, "Al", p.last, 0, 8, p.role);
        SetValues(player, p.age, 0, p.potential);
        player.m_experience = static_cast<int16_t>(p.experience);
    }
}

// The name column is five characters wider than in the team talent tables, which leaves room for
// the rank.
const std::vector<std::string> PROSPECT_HEAD = {
    "2  TOP 10 PROSPECTS",
    "",
    "~",
    "6  BATTERS BY TALENT: ",
    "6                                    TALENT RATINGS          RUNNING  DEF.",
    "6  Name              Age Pos       HITS    HOMERS     WALKS  SP  STA RANGE"};
const std::vector<std::string> PROSPECT_PITCHERS = {
    "~",
    "6  PITCHERS BY TALENT: ", "6                                               TALENT RATINGS          ",
    "6  Name              Age Role       HITS    HOMERS     WALKS STRIKEOUT DUR"};

// The rank is part of the link text, so "  10) " uses up one more character of the fixed 33 than "
// 9) " and the columns behind it stay in line.
std::string Ranked(int id, int rank, const std::string& last, const std::string& columns) {
    return Link(id, "  " + std::to_string(rank) + ") A. " + last, 33) + columns;
}

} // namespace

TEST(TopProspectsReport, RanksAcrossBothTables) {
    CReportFixture f;
    // Vet (aged 26) and Pro (experience 2) have the highest potentials but are left out, while Al,
    // 25 with experience 1, is in. The other five rank by potential as one list: Al 500, Bo 450,
    // Cy 400, Di 350, Ed 300.
    AddProspects(f, {{1, "Vet", 0, 26, 0, 900},
                     {2, "Cy", 0, 22, 0, 400},
                     {3, "Bo", 1, 20, 0, 450},
                     {4, "Al", 0, 25, 1, 500},
                     {5, "Pro", 2, 23, 2, 800},
                     {6, "Ed", 2, 21, 0, 300},
                     {7, "Di", 0, 19, 1, 350}});
    g_sortDescending = 0;

    ASSERT_TRUE(WriteTopProspectsReport(f.team));

    const std::string batter = "  CF" + Blanks(34) + "*    *     * ";
    std::vector<std::string> expected = PROSPECT_HEAD;
    // Ranks 1, 3 and 4 stand here and 2 and 5 among the pitchers, because ranking comes before the
    // split into tables.
    expected.insert(expected.end(), {Ranked(4, 1, "Al", "25" + batter), Ranked(2, 3, "Cy", "22" + batter),
                                     Ranked(7, 4, "Di", "19" + batter)});
    expected.insert(expected.end(), PROSPECT_PITCHERS.begin(), PROSPECT_PITCHERS.end());
    expected.insert(expected.end(), {Ranked(3, 2, "Bo", "20   SP" + Blanks(44) + "* "),
                                     Ranked(6, 5, "Ed", "21   MR" + Blanks(44) + "* ")});
    EXPECT_EQ(f.Report(), Lines(expected));
    EXPECT_EQ(Ids(f.team), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(g_sortDescending, 1);
}

TEST(TopProspectsReport, OnlyTheFirstTenAreListed) {
    CReportFixture f;
    // Late fills the first slot but has the lowest potential, 100 against 690 down to 600 for the
    // arms. He ranks eleventh and drops out, and as the only batter he leaves the batters table
    // with just its headings.
    std::vector<CProspect> prospects = {{11, "Late", 0, 20, 0, 100}};
    for (int i = 1; i <= 10; ++i)
        prospects.push_back({i, "Arm", 1, 20, 0, 700 - 10 * i});
    AddProspects(f, prospects);

    ASSERT_TRUE(WriteTopProspectsReport(f.team));

    std::vector<std::string> expected = PROSPECT_HEAD;
    expected.insert(expected.end(), PROSPECT_PITCHERS.begin(), PROSPECT_PITCHERS.end());
    for (int i = 1; i <= 10; ++i)
        expected.push_back(Ranked(i, i, "Arm", "20   SP" + Blanks(44) + "* "));
    EXPECT_EQ(f.Report(), Lines(expected));
}
