// The scouting report: the file and its wrapping, the band pools with their retirement and
// readiness tests, the reliever limits, the qualities and fielding sentences, and the report
// in the card's box.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "CardTestSupport.h"
#include "common/helpers.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Ratings.h"
#include "platform/files.h"
#include "platform/window.h"
#include "playercard/ScoutingReport.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"
#include "support/TempFolder.h"
#include "support/WriteFailure.h"
#include "ui/ScreenButton.h"

namespace {

// Words single-spaced, as the paragraph writes them.
std::string Flow(const std::string& text) {
    // Extraction with >> skips blanks and line ends alike, so a sentence that the wrapping split
    // over two lines compares equal to the same sentence written on one. Punctuation stays as it
    // is: a full stop standing alone after a blank counts as a word.
    std::istringstream words(text);
    std::string word;
    std::string flow;
    while (words >> word)
        flow += (flow.empty() ? "" : " ") + word;
    return flow;
}

// Builds the text in memory, without the report file. The lines come without the digit that opens
// each body line in the file, so a sentence running over a line end joins up again in Flow. The
// branch follows m_isPitcher and not m_position, so a test player needs that flag right to reach
// the intended writer.
std::string Paragraph(const CPlayer& player) {
    CScoutingText text;
    if (player.m_isPitcher != 0)
        WritePitcherScouting(text, player);
    else
        WriteHitterScouting(text, player);
    std::string all;
    for (const std::string& line : text.Lines())
        all += line;
    return Flow(all);
}

// Both sides go through Flow, so the expected words may be spaced freely. A match may start or end
// in mid-sentence. The tests use this to pass the end of one sentence plus the start of the next,
// which proves that nothing was written between them.
bool Says(const CPlayer& player, const std::string& sentence) {
    return Paragraph(player).find(Flow(sentence)) != std::string::npos;
}

// The size test has to come first: with an end longer than the text the unsigned subtraction would
// wrap to a huge position and compare would throw.
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The paragraph's opening words, enough to tell the rows of a pool apart.
std::string Opening(const CPlayer& player) { return Paragraph(player).substr(0, 70); }

// The two settings lie well inside their groups. Age 24 with experience 2 already counts as
// established, while 23 with 9 or 35 with 1 does not, so 21 with 1 misses on both counts. Age 30
// also stays below the retirement ages tried here.
void Established(CPlayer& player, bool established) {
    player.m_age = static_cast<int16_t>(established ? 30 : 21);
    player.m_experience = static_cast<int16_t>(established ? 6 : 1);
}

// Entry 0 (v) picks the opening sentence of an established player and entry 7 (p) that of a young
// one. Entries 1 and 2 are compared for the sentence about lefties and righties. The other entries
// are left alone.
void SetValues(CPlayer& player, int v, int l, int r, int p) {
    player.m_overallValues[0] = static_cast<int16_t>(v);
    player.m_overallValues[1] = static_cast<int16_t>(l);
    player.m_overallValues[2] = static_cast<int16_t>(r);
    player.m_overallValues[7] = static_cast<int16_t>(p);
}

// A baseline that writes as few optional sentences as possible: equal left and right values give
// no platoon sentence, and a bunting rating of 2 gives no bunting sentence. Tests change single
// fields from here. Role 1 is the starter, 2 the middle reliever and 3 the closer.
CPlayer Pitcher(int role, bool established, int v, int p = 300) {
    CPlayer player;
    player.SetFirstName("Nolan");
    player.SetLastName("Ryan");
    player.m_isPitcher = 1;
    player.m_position = 1;
    player.m_pitcherRole = static_cast<uint8_t>(role);
    Established(player, established);
    player.m_birthYear = 1972;
    player.m_birthMonth = 4;
    SetValues(player, v, 300, 300, p);
    // The display grades hold several blocks in one array. The GRADE_ indexes count from the start
    // of the overall block, so the offset must be added before they are used.
    uint8_t* grades = player.m_pitchingDisplayGrades + PITCHING_DISPLAY_OVERALL;
    grades[GRADE_AVERAGE] = 6;
    grades[GRADE_HOME_RUNS] = 5;
    grades[GRADE_WALKS] = 7;
    grades[GRADE_STRIKEOUTS] = 9;
    player.m_holdingRunners = 3;
    player.m_defense[1] = 4;
    player.m_sacrificeBunt = 2;
    return player;
}

// The flag m_isPitcher is not set here; Paragraph relies on that to take the hitter's writer. Left
// and right values are equal, so a platoon sentence appears just where a test changes one of them.
CPlayer Hitter(int position, bool established, int v, int p = 300) {
    CPlayer player;
    player.SetFirstName("Derek");
    player.SetLastName("Jeter");
    player.m_position = static_cast<int16_t>(position);
    Established(player, established);
    player.m_birthYear = 1974;
    player.m_birthMonth = 6;
    SetValues(player, v, 300, 300, p);
    uint8_t* grades = player.m_battingDisplayGrades + BATTING_DISPLAY_OVERALL;
    grades[GRADE_AVERAGE] = 7;
    grades[GRADE_HOME_RUNS] = 3;
    grades[GRADE_WALKS] = 5;
    grades[GRADE_STRIKEOUTS] = 8;
    player.m_speed = 4;
    player.m_stealing = 3;
    player.m_catcherArm = 2;
    // One rating for all these position codes lets a test change the position without changing how
    // good a fielder the report describes.
    for (int code = 2; code <= 9; ++code)
        player.m_defense[code] = 3;
    player.m_defense[10] = 4; // a catcher's passed balls
    return player;
}

// Supplies the league whose award names the top sentences quote, and a program folder for the
// tests that write the report file. The tests on wording alone go through Paragraph and need no
// file.
class ScoutingReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The names are made up so that a match proves the sentence took them from the league
        // record: the pitcher with V 490 is told of the Golden Arm, the hitter with V 491 of the
        // Silver Bat.
        CopyToFixedField("Golden Arm", m_league->m_pitcherAwardName, 50);
        CopyToFixedField("Silver Bat", m_league->m_batterAwardName, 50);
    }

    CTestLeague m_league{2};
    CTempProgramFolder m_folder;
};

// A plain TEST without the fixture, since the wrapping works on the text object alone and needs
// neither league nor folder.
TEST(ScoutingWrapTest, WordsAreReSpacedAndLinesCloseOnlyPast85) {
    CScoutingText text;
    AppendScoutingSentence(text, "  Two  blanks   here.  ");
    // A sentence of blanks holds no word, so it must add neither a second blank nor a new line to
    // what is there.
    AppendScoutingSentence(text, "   ");
    // A line opens with one blank and each word brings one blank after it, hence the blank at both
    // ends.
    EXPECT_EQ(text.Lines(), std::vector<std::string>{" Two blanks here. "});

    // Filled to exactly 85 characters, the line still takes a word of any length.
    CScoutingText full;
    // 1 + 83 + 1 = 85, the last length at which a line is still open. Setting the current line
    // directly avoids having to find words that add up to it.
    full.m_currentLine = " " + std::string(83, 'x') + " ";
    ASSERT_EQ(full.m_currentLine.size(), 85u);
    const std::string longWord(40, 'y');
    // The 40 letters and their blank take the line to 126 characters. It is closed after that
    // word, and z starts the next line with its own leading blank. A word is therefore not moved
    // down or split for being too long.
    AppendScoutingSentence(full, longWord + " z");
    EXPECT_EQ(full.Lines(),
              (std::vector<std::string>{" " + std::string(83, 'x') + " " + longWord + " \n", " z "}));
}

// Compares the whole file, so it also fixes what the sentence tests cannot see: title, blank line,
// leading digits, line breaks and the order of the sentences. The spelling in the expected texts
// is part of the comparison and must match the sentence tables letter for letter.
TEST_F(ScoutingReportTest, GoldenFiles) {
    struct CGolden {
        const char* what;
        CPlayer player;
        const char* file;
    };
    // 260 against 220 is about 18 percent apart, enough for the stronger platoon sentence, and a
    // bunting rating of 4 brings in the closing sentence. This sample thus runs through all the
    // pitcher's parts.
    CPlayer starter = Pitcher(1, true, 420);
    starter.m_overallValues[1] = 260;
    starter.m_overallValues[2] = 220;
    starter.m_sacrificeBunt = 4;
    // P 253 lies in the young closer's row from 252 to 259. V 280 plays no part in the text: a
    // young reliever goes from the potential sentence straight to runners and fielding.
    CPlayer closer = Pitcher(3, false, 280, 253);
    // The arm sentence stands where other positions have their fielding sentence. 340 against 300
    // is about 13 percent apart, which gives the milder platoon sentence.
    CPlayer catcher = Hitter(2, true, 300);
    catcher.m_catcherArm = 5;
    catcher.m_overallValues[2] = 340;
    // V 340 is above 330, so the readiness sentence and the hitting qualities follow the one on
    // potential. The rating raised next is the one at index 6, his own position.
    CPlayer shortstop = Hitter(6, false, 340, 355);
    shortstop.m_defense[6] = 5;
    shortstop.m_speed = 5;
    shortstop.m_stealing = 4;
    const CGolden goldens[] = {
        {"established starter", starter,
         "5Scouting Report on Nolan Ryan : \n"
         "\n"
         "1 Nolan Ryan is an exceptional pitcher, often dominant. Really the kind off stuff you'll \n"
         "1 need for a no. 1 Starter. Getting hitters out is no problem for Nolan. He knows the stike \n"
         "1 zone and how to use it. He is pretty good at avoiding homers. He gives up his share but \n"
         "1 it could be worse. He is a master of hitting the strike zone with his pitches. He will \n"
         "1 not walk many. He is a strike out pitcher from the start. Nolan can just flat out throw \n"
         "1 it by anyone. He is much more effective against lefties than righties. His move to first \n"
         "1 is deceptively good, he does tend to loose focus from time to time and it is then when \n"
         "1 guys run on him, and his ability to field only enhances his game. Bunting is no problem \n"
         "1 for Nolan as he often moves runners into scoring position and sacrifices himself. "},
        {"young closer", closer,
         "5Scouting Report on Nolan Ryan : \n"
         "\n"
         "1 Nolan Ryan will be a great closer for many years to come. He has the mentality and drive \n"
         "1 of a true winner. His move to first is deceptively good, he does tend to loose focus \n"
         "1 from time to time and it is then when guys run on him, and his ability to field only \n"
         "1 enhances his game. "},
        {"established catcher", catcher,
         "5Scouting Report on Derek Jeter : \n"
         "\n"
         "1 Derek Jeter is really an average all-around player. It could be worse, but it also could \n"
         "1 be better. He makes good contact and should have no problem hitting for average, he has \n"
         "1 a good shot at cracking .300! He will leave the yard on some occasions. But don't expect \n"
         "1 more than 15 a year. He has a pretty good eye, although it's not great. He will draw \n"
         "1 his share of free passes. Derek is tough to fan. He get's the bat on the ball most of \n"
         "1 the time. Lefties give him more trouble than righties. He is pretty fast, and also should \n"
         "1 steal a fair number of bases. Derek has some kind of a gun, and I mean a GUN! He is capable \n"
         "1 of throwing out anybody and helps his defense a lot by doing it frequently! "},
        {"young shortstop", shortstop,
         "5Scouting Report on Derek Jeter : \n"
         "\n"
         "1 Derek Jeter has tremendous talent, and he will probably be a very good shortstop in the \n"
         "1 future. He is probably ready now to take the big league challenge. He makes good contact \n"
         "1 and should have no problem hitting for average, he has a good shot at cracking .300! \n"
         "1 He will leave the yard on some occasions. But don't expect more than 15 a year. He has \n"
         "1 a pretty good eye, although it's not great. He will draw his share of free passes. Derek \n"
         "1 is tough to fan. He get's the bat on the ball most of the time. He has lightning speed \n"
         "1 home to first and will able to steal 50+ bases. Derek is a spectacular shortstop. He \n"
         "1 has amazing range and will make plays that few can make and take away quite a few hits. "},
    };
    for (const CGolden& golden : goldens) {
        // ASSERT and not EXPECT, because after a failed write the checks below would read the file
        // of the previous sample.
        ASSERT_TRUE(WriteScoutingReport(golden.player));
        // The placeholder turns an absent file into an ordinary mismatch that names the sample.
        const std::string file = ReadWholeFile(ScoutingReportPath()).value_or("<missing>");
        EXPECT_EQ(file, golden.file) << golden.what;
        // Every closed line ran past 85 characters, and only with its last word.
        std::istringstream lines(file);
        std::string line;
        // Skips the title; the second read must give the empty line under it. The wrapping rule
        // applies from the third line on.
        std::getline(lines, line);
        std::getline(lines, line);
        EXPECT_TRUE(line.empty());
        while (std::getline(lines, line)) {
            ASSERT_EQ(line.rfind("1 ", 0), 0u) << line;
            // getline sets eof here when it ran out of text before finding a line end, which marks
            // the one line that was never closed. It may be of any length, so the length checks
            // skip it.
            if (lines.eof())
                break; // the last line, without a line end
            // Drops the digit but keeps the blank after it, so the length is the same one the
            // wrapping counted.
            const std::string body = line.substr(1);
            EXPECT_GT(body.size(), CScoutingText::WRAP_LENGTH) << line;
            // The body ends in a blank, so the search starts one character before it and finds the
            // blank ahead of the last word. What remains is the line as it stood before that word.
            // In the wrapping test's example this is 85 of the 126 characters.
            EXPECT_LE(body.substr(0, body.rfind(' ', body.size() - 2) + 1).size(), CScoutingText::WRAP_LENGTH)
                << line;
        }
        // A line end is written when a line closes; the last line stays open, so the file must not
        // end in one.
        EXPECT_NE(file.back(), '\n');
        // Same record, same text.
        EXPECT_EQ(ScoutingReportText(golden.player), file);
    }
}

TEST_F(ScoutingReportTest, EstablishedStarterBandsAndRetirement) {
    const std::string first = "is really in a class by himself.";
    const std::string second =
        "has outstanding stuff! He dominates hitters and could really contend for the Golden Arm";
    // Two neighbouring values on either side of a limit must give different sentences: 491 opens
    // the top row and 490 falls to the next, and likewise 401 and 400 below. Moving a limit by one
    // breaks one of the pair.
    EXPECT_TRUE(Says(Pitcher(1, true, 491), first));
    EXPECT_TRUE(Says(Pitcher(1, true, 490), second));
    EXPECT_TRUE(Says(Pitcher(1, true, 400), "Nolan Ryan gives his best every time out."));
    EXPECT_TRUE(Says(Pitcher(1, true, 401), "Nolan Ryan does a pretty good job when on the mound."));

    // Aged 36 at the retirement point: (1960 - 3) mod 5 = 2, then the usual sentences.
    CPlayer veteran = Pitcher(1, true, 265);
    veteran.m_age = 36;
    veteran.m_birthYear = 1960;
    veteran.m_birthMonth = 3;
    // rfind with position 0 can match at the very start or nowhere, so this checks how the
    // paragraph begins. Opening keeps 70 characters; a longer expected text could not match.
    EXPECT_EQ(Opening(veteran).rfind("Nolan Ryan has his best years behind him.", 0), 0u) << Opening(veteran);
    EXPECT_TRUE(Says(veteran, "He is a strike out pitcher from the start."));
    EXPECT_TRUE(Says(veteran, "and his ability to field only enhances his game."));
    // One point above the retirement value, age 36 no longer matters and the normal row is used.
    // The next step puts the value back to 265 and lowers the age to 35, showing that both
    // conditions are needed.
    veteran.m_overallValues[0] = 266;
    EXPECT_TRUE(Says(veteran, "If Nolan Ryan is on the mound, make sure the bullpen is rested"));
    veteran.m_overallValues[0] = 265;
    veteran.m_age = 35;
    EXPECT_TRUE(Says(veteran, "Nolan Ryan will have a hard time being a consistent winner in the bigs."));

    // Born in year 0: a negative remainder chooses no sentence, and no row takes its place.
    veteran.m_age = 36;
    // In C++ the remainder takes the sign of the dividend: (0 - 3) % 5 is -3, which fits none of
    // the choices 0 to 4. The paragraph then begins with the first quality sentence.
    veteran.m_birthYear = 0;
    EXPECT_EQ(Opening(veteran).rfind("Getting hitters out is no problem for Nolan.", 0), 0u)
        << Opening(veteran);
}

TEST_F(ScoutingReportTest, EstablishedHitterBandsAndRetirement) {
    EXPECT_TRUE(Says(Hitter(6, true, 491),
                     "Derek Jeter is a bright star! You can't ask for more than he does at the "
                     "plate! Silver Bat every year."));
    EXPECT_TRUE(Says(Hitter(6, true, 490), "He is the kind of shortstop you build your team around."));

    // The hitter's retirement value is 275, against 265 for the starter. The month 6 in the sum
    // below comes from the Hitter helper.
    CPlayer veteran = Hitter(6, true, 275);
    veteran.m_age = 36;
    veteran.m_birthYear = 1961; // (1961 - 6) mod 5 = 0
    EXPECT_EQ(Opening(veteran).rfind("Derek Jeter is clearly past his prime.", 0), 0u) << Opening(veteran);
    EXPECT_TRUE(Says(veteran, "He makes good contact")); // the qualities as usual
    EXPECT_TRUE(Says(veteran, "Derek is an average shortstop defensively."));
    veteran.m_age = 35;
    EXPECT_TRUE(Says(
        veteran, "will probably not rank too high on the depth charts of your team. He might contribute"));
    // At 276 the text must be the same for an age below, at and above 36, so age alone does not
    // retire a hitter.
    for (const int age : {30, 36, 40}) {
        veteran.m_age = static_cast<int16_t>(age);
        veteran.m_overallValues[0] = 276;
        EXPECT_TRUE(Says(veteran, "but he will not be the best shortstop.")) << age;
    }
    // The row 226 to 235 keeps the noun and "up" apart.
    EXPECT_TRUE(Says(Hitter(8, true, 230), "He won't make it as a center fielder up here."));
}

TEST_F(ScoutingReportTest, EstablishedOrYoungAndReadiness) {
    struct CCase {
        int age;
        int experience;
        bool established;
    };
    // The first case sits on both minimums, age 24 and experience 2. The other two pass one of
    // them by far and miss the other, which rules out a test that accepts either. V 491 makes the
    // established sentence easy to recognise.
    for (const CCase& c : {CCase{24, 2, true}, CCase{23, 9, false}, CCase{35, 1, false}}) {
        CPlayer hitter = Hitter(6, true, 491, 200);
        hitter.m_age = static_cast<int16_t>(c.age);
        hitter.m_experience = static_cast<int16_t>(c.experience);
        EXPECT_EQ(Says(hitter, "is a bright star!"), c.established) << c.age << " " << c.experience;
    }

    // V 330: the potential sentence, then straight to running and fielding.
    CPlayer hitter = Hitter(6, false, 330, 385);
    // Comparing the whole paragraph also proves what is left out at V 330: no readiness sentence,
    // no contact, power or walk sentences.
    EXPECT_EQ(Paragraph(hitter),
              Flow("Derek Jeter is really a big prospect. He will be a star in the future. This is "
                   "a young man who has a shot at winning many awards! He is pretty fast, and also "
                   "should steal a fair number of bases. Derek is an average shortstop defensively. "
                   "He has pretty good range and will make most of the routine plays."));
    // One point more adds the readiness sentence and, right after it, the hitting qualities. The
    // searched text spans all three parts to fix their order.
    hitter.m_overallValues[0] = 331;
    EXPECT_TRUE(Says(
        hitter, "awards! He is probably ready now to take the big league challenge. He makes good contact"));
    hitter.m_overallValues[0] = 451;
    EXPECT_TRUE(Says(hitter, "He could already be a star in the big leagues."));

    // The starter has the same limit as the hitter: at 330 there is neither readiness nor quality
    // sentence, at 331 both.
    CPlayer starter = Pitcher(1, false, 330, 200);
    EXPECT_FALSE(Says(starter, "Getting hitters out"));
    EXPECT_FALSE(Says(starter, "He's already ready to face big league hitters."));
    starter.m_overallValues[0] = 331;
    EXPECT_TRUE(Says(starter,
                     "does not have it. He's already ready to face big league hitters. Getting hitters out"));

    // Young relievers: neither, whatever their V.
    const CPlayer reliever = Pitcher(2, false, 480, 300);
    EXPECT_FALSE(Says(reliever, "Getting hitters out"));
    EXPECT_FALSE(Says(reliever, "big league hitters"));
}

// The lowest V (established) and P (young) of every reliever row, for a middle reliever and a
// closer: each value takes its row, one less the next row.
TEST_F(ScoutingReportTest, RelieverLimitsAreBinding) {
    // The lowest values are listed from the best row down, and the checks below depend on that
    // order: a row reaches from its own value up to one less than the entry before it.
    struct CTable {
        int role;
        bool established;
        std::vector<int> lowest;
    };
    const CTable tables[] = {
        {2, true, {313, 301, 289, 280, 271, 262, 253, 244, 238, 232, 226, 220, 214,
                   208, 202, 196, 190, 184, 178, 172, 166, 160, 154, 148, 142, 136}},
        {3, true, {365, 351, 337, 327, 316, 306, 295, 285, 278, 271, 264, 256, 249,
                   242, 235, 228, 222, 215, 208, 201, 194, 187, 180, 173, 166, 159}},
        {2,
         false,
         {229, 223, 217, 211, 205, 199, 193, 187, 181, 175, 169, 163, 157, 151, 145, 139, 133, 127, 121}},
        {3,
         false,
         {267, 260, 252, 245, 238, 231, 225, 218, 211, 204, 197, 190, 183, 176, 169, 162, 155, 148, 141}},
    };
    for (const CTable& table : tables) {
        // The value goes where the group looks for it: into V for an established reliever, into P
        // for a young one, whose V is then 0. The helper's age of 30 keeps low V values from
        // reaching the retirement sentences, which would hide the rows.
        const auto opening = [&table](int value) {
            CPlayer reliever =
                table.established ? Pitcher(table.role, true, value) : Pitcher(table.role, false, 0, value);
            return Opening(reliever);
        };
        std::map<std::string, int> rows;
        for (std::size_t i = 0; i < table.lowest.size(); ++i) {
            const int lowest = table.lowest[i];
            const std::string row = opening(lowest);
            rows[row] = lowest;
            // Both ends of the row must give the same opening. For the established middle reliever
            // the second row runs from 301 to 312. The first row has no upper limit, so 1000
            // stands for any high value.
            const int top = i == 0 ? 1000 : table.lowest[i - 1] - 1;
            EXPECT_EQ(opening(top), row) << table.role << " " << lowest;
            EXPECT_NE(opening(lowest - 1), row) << table.role << " " << lowest;
            // One less must land in the very next row, not merely in a different one. The last row
            // has no successor in the list; the check on the catch-all after the loop covers what
            // lies below.
            if (i + 1 < table.lowest.size()) {
                EXPECT_EQ(opening(lowest - 1), opening(table.lowest[i + 1])) << table.role << " " << lowest;
            }
        }
        // The map is keyed by the text, so two rows with the same first 70 characters would share
        // an entry and make the count too small.
        EXPECT_EQ(rows.size(), table.lowest.size()); // every row a sentence of its own
        EXPECT_EQ(rows.count(opening(0)), 0u);       // and the catch-all below them
    }

    EXPECT_TRUE(Says(Pitcher(2, true, 313), "Truly a dominating reliever!"));
    // 256 and 255 lie on either side of a limit in the closer's list, tying the numbers above to
    // actual sentences.
    EXPECT_TRUE(Says(Pitcher(3, true, 256), "Nolan Ryan is a good closer. He'll do a nice job"));
    EXPECT_TRUE(Says(Pitcher(3, true, 255), "Nolan Ryan is an above average closer ."));
    EXPECT_TRUE(Says(Pitcher(3, false, 0, 252), "Nolan Ryan will be a great closer for many years to come."));
    EXPECT_TRUE(
        Says(Pitcher(2, false, 0, 217), "Nolan Ryan will be a great reliever for many years to come."));
    // Roles 0 and 9 are worded like role 3: a role that is neither starter nor middle reliever
    // gets the closer's sentences.
    for (const int role : {0, 3, 9})
        EXPECT_TRUE(Says(Pitcher(role, true, 520), "Truly a dominating closer!")) << role;
}

// The retirement value depends on the role: 183 for the middle reliever, 214 for the closer. 184
// and 215 are the lowest values of their normal rows, so the first value to retire is the one just
// below such a row.
TEST_F(ScoutingReportTest, RelieverRetirementPoint) {
    struct CCase {
        int role;
        int v;
        bool retires;
    };
    for (const CCase& c :
         {CCase{2, 183, true}, CCase{2, 184, false}, CCase{3, 214, true}, CCase{3, 215, false}}) {
        CPlayer reliever = Pitcher(c.role, true, c.v);
        reliever.m_age = 37;
        reliever.m_birthYear = 1964; // (1964 - 4) mod 5 = 0
        EXPECT_EQ(Says(reliever, "Nolan Ryan is clearly past his prime."), c.retires) << c.role << " " << c.v;
        EXPECT_EQ(Says(reliever, "will probably get the opportunity to pitch"), !c.retires)
            << c.role << " " << c.v;
        // Checked in all four cases: an established reliever gets the quality sentences whether or
        // not the opening was a retirement one.
        EXPECT_TRUE(Says(reliever, "Getting hitters out is no problem for Nolan."));
    }
}

// The sentences after the opening, tested by changing one rating at a time and searching across
// the joint between neighbours.
TEST_F(ScoutingReportTest, PitchingQualities) {
    struct CPlatoon {
        int l;
        int r;
        const char* sentence; // null: none
    };
    // The gap is measured relative to the smaller side. 230 to 200 is exactly 15 percent and still
    // gives the milder sentence; 231 gives the stronger one. 214 to 200, 7 percent, gives none.
    // The rows with 0 check that a zero on one side counts as a large gap and zeros on both sides
    // as no gap.
    const CPlatoon platoons[] = {
        {230, 200, "Righties give him more trouble than lefties."},
        {231, 200, "He is much more effective against lefties than righties."},
        {200, 230, "Lefties give him more trouble than righties."},
        {200, 231, "He is much more effective against righties than lefties."},
        {214, 200, nullptr},
        {300, 300, nullptr},
        {5, 0, "He is much more effective against lefties than righties."},
        {0, 0, nullptr},
    };
    // Between them these two fragments occur in all four platoon sentences, so the absence of both
    // means that none was written.
    const std::vector<std::string> all = {"more effective against", "give him more trouble"};
    for (const CPlatoon& c : platoons) {
        CPlayer pitcher = Pitcher(1, true, 420);
        pitcher.m_overallValues[1] = static_cast<int16_t>(c.l);
        pitcher.m_overallValues[2] = static_cast<int16_t>(c.r);
        if (c.sentence != nullptr)
            EXPECT_TRUE(Says(pitcher, c.sentence)) << c.l << "/" << c.r;
        else
            for (const std::string& words : all)
                EXPECT_FALSE(Says(pitcher, words)) << c.l << "/" << c.r;
    }

    // A hits grade out of the table: nothing, and the home-run sentence follows directly.
    CPlayer pitcher = Pitcher(1, true, 420);
    pitcher.m_pitchingDisplayGrades[PITCHING_DISPLAY_OVERALL + GRADE_AVERAGE] = 11;
    // The words before the full stop end the opening sentence for V 420, about a no. 1 starter;
    // finding the home run sentence directly behind them shows that the hits sentence is gone.
    EXPECT_TRUE(Says(pitcher, "1 Starter. He is pretty good at avoiding homers."));
    // Unlike the hits grade, a home run grade far above the usual range still gives a sentence,
    // the best one.
    pitcher.m_pitchingDisplayGrades[PITCHING_DISPLAY_OVERALL + GRADE_HOME_RUNS] = 255;
    EXPECT_TRUE(Says(pitcher, "You'd be lucky if you see a homer hit against this guy."));

    // Runners, fielding and bunting; ratings outside 1 to 5 write nothing.
    pitcher.m_holdingRunners = 5;
    // Index 1 is the pitcher's own fielding. Holding runners and fielding share one sentence, so
    // the two halves are checked together.
    pitcher.m_defense[1] = 1;
    EXPECT_TRUE(
        Says(pitcher, "getting a jump on him, and his defense is a real liability when he is on the mound."));
    EXPECT_FALSE(Says(pitcher, "Bunting is no problem"));
    pitcher.m_sacrificeBunt = 4;
    EXPECT_TRUE(Says(pitcher, "on the mound. Bunting is no problem for Nolan"));
    // 0 and 6 lie just outside the ratings on either side, and a bunting rating of 3 is one short
    // of the 4 that earns a sentence. With all three silent the strikeout sentence must come last.
    pitcher.m_holdingRunners = 0;
    pitcher.m_defense[1] = 6;
    pitcher.m_sacrificeBunt = 3;
    EXPECT_TRUE(EndsWith(Paragraph(pitcher), "Nolan can just flat out throw it by anyone."))
        << Paragraph(pitcher);
}

TEST_F(ScoutingReportTest, HittingQualitiesRunningAndFielding) {
    struct CPlatoon {
        int l;
        int r;
        const char* sentence;
    };
    // A hitter's limit for the stronger sentence is 20 percent, not the pitcher's 15: 120 to 100
    // is still mild and 121 is not. The stronger sentence also differs in wording from the
    // pitcher's, so the two texts cannot be shared.
    for (const CPlatoon& c : {CPlatoon{120, 100, "Righties give him more trouble than lefties."},
                              CPlatoon{121, 100, "He much more effective against lefties than righties."},
                              CPlatoon{100, 111, "Lefties give him more trouble than righties."},
                              CPlatoon{0, 7, "He much more effective against righties than lefties."}}) {
        CPlayer hitter = Hitter(6, true, 300);
        hitter.m_overallValues[1] = static_cast<int16_t>(c.l);
        hitter.m_overallValues[2] = static_cast<int16_t>(c.r);
        EXPECT_TRUE(Says(hitter, c.sentence)) << c.l << "/" << c.r;
    }

    struct CPower {
        int grade;
        const char* sentence;
    };
    // Grades 5 and 6 share a sentence, while 11 and 12 each have their own at the top.
    for (const CPower& c :
         {CPower{12, "He is an amazing slugger! He hits them long, hard and often."},
          CPower{11, "He doesn't treat baseballs well. He punishes them!"},
          CPower{5, "He has good pop in his bat. He will hit quite a few balls over the fence."},
          CPower{6, "He has good pop in his bat."}, CPower{2, "The longball is really not his"},
          CPower{1, "He is no threat to go deep, zero power."}}) {
        CPlayer hitter = Hitter(6, true, 300);
        hitter.m_battingDisplayGrades[BATTING_DISPLAY_OVERALL + GRADE_HOME_RUNS] =
            static_cast<uint8_t>(c.grade);
        hitter.m_battingDisplayGrades[BATTING_DISPLAY_OVERALL + GRADE_AVERAGE] = 11; // none
        // "could be better." ends the opening for V 300. With the contact sentence silenced by
        // grade 11, the power sentence has to follow it directly.
        EXPECT_TRUE(Says(hitter, std::string("could be better. ") + c.sentence)) << c.grade;
    }

    // Speed 5 with stealing 0: no running sentence, the fielding one follows.
    CPlayer hitter = Hitter(6, true, 300);
    hitter.m_speed = 5;
    hitter.m_stealing = 0;
    EXPECT_TRUE(Says(hitter, "most of the time. Derek is an average shortstop defensively."));
    EXPECT_FALSE(Says(hitter, "basepaths"));
    // Speed and stealing choose the sentence together: the same speed of 5 that wrote nothing with
    // stealing 0 now gives the best one.
    hitter.m_stealing = 5;
    EXPECT_TRUE(Says(hitter, "He is one of the best baserunners in the league"));
    hitter.m_speed = 1;
    hitter.m_stealing = 1;
    EXPECT_TRUE(Says(hitter, "strictly station-to-station"));

    // A catcher: his arm and never a fielding sentence; a DH: neither.
    CPlayer catcher = Hitter(2, true, 300);
    catcher.m_catcherArm = 3;
    EXPECT_TRUE(Says(catcher, "Derek has an average arm, and he will throw out his share of base runners."));
    // The word occurs in the average fielding sentence that a rating of 3 would give at another
    // position, so its absence shows that the catcher has none.
    EXPECT_FALSE(Says(catcher, "defensively"));
    // Position 10 must ignore the helper's arm rating and the value at index 10, which belongs to
    // catchers. The running sentence is then the last one.
    CPlayer designated = Hitter(10, true, 300);
    EXPECT_TRUE(EndsWith(Paragraph(designated), "also should steal a fair number of bases."))
        << Paragraph(designated);
    EXPECT_EQ(ScoutingPositionNoun(designated), "designated hitter");
    // A position without a noun gives an empty text, not a neighbour's word.
    designated.m_position = 0;
    EXPECT_EQ(ScoutingPositionNoun(designated), "");
}

// Card tests: the report in the box when the card opens and after an edit, and an empty box
// when it cannot be written.
class ScoutingCardTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_display.Open(), 0);
        g_league->m_isChallengeMode = 0;
        g_league->m_isInternetLeague = 0;
    }

    CHeadlessDisplay m_display;
    CTestLeague m_league{2};
    CTempProgramFolder m_folder;
    CTestPlayers m_players;
};

// Joins without a separator because the box's lines keep their own line ends. The card must
// already have its box, made by Run or by the test itself.
std::string BoxText(const CPlayerViewer& card) {
    std::string text;
    for (const std::string& line : card.m_scoutingBox->Lines())
        text += line;
    return text;
}

TEST_F(ScoutingCardTest, CardShowsTheReportAndAnEditRewritesIt) {
    CPlayer& player = m_players.Add(1, "Jeter", 300, 6);
    // Lends just its age and experience, which make the player count as established.
    CPlayer sample = Hitter(6, true, 300);
    player.SetFirstName("Derek");
    player.m_age = sample.m_age;
    player.m_experience = sample.m_experience;
    // Speed 2 steps to 3, and the two have different sentences, so the box shows whether it was
    // rewritten after the edit.
    player.m_speed = 2;
    player.m_stealing = 3;

    // Find the "Speed" editor button, then: editor on, one step of speed, Escape.
    CPlayerViewer layout(player, nullptr);
    layout.m_editorMode = 1;
    layout.Draw();
    const CScreenButton* speed = nullptr;
    // Editor commands are numbered from CMD_CARD_EDIT_FIRST by field, and field 27 is the speed.
    for (int i = 0; i < layout.m_buttons.Count(); ++i)
        if (layout.m_buttons.At(i)->m_command == CMD_CARD_EDIT_FIRST + 27)
            speed = layout.m_buttons.At(i);
    ASSERT_NE(speed, nullptr);
    const int x = (speed->m_left + speed->m_right) / 2;
    const int y = (speed->m_top + speed->m_bottom) / 2;

    // The whole input is queued before Run, which reads it while it loops. Order matters: the
    // speed button can be used once the first click has switched the editor on, and Escape has to
    // come last because it ends the loop.
    headless::MoveMouse(500, 300);
    headless::Click(75, 85, 75, 85);
    headless::MoveMouse(75, 85);
    headless::Click(x, y, x, y);
    headless::MoveMouse(x, y);
    headless::Key(VK_ESCAPE);
    CPlayerViewer card(player, nullptr);
    card.Run();
    // Nothing left in the queue means that Run took every step and did not end before the edit.
    EXPECT_EQ(headless::StepsLeft(), 0u);
    ASSERT_EQ(player.m_speed, 3);
    const std::string box = BoxText(card);
    EXPECT_EQ(box.rfind("5Scouting Report on Derek Jeter : \n\n1 Derek Jeter ", 0), 0u) << box;
    EXPECT_NE(Flow(box).find("He has average speed, but can steal a few bases."), std::string::npos) << box;
    // This is the wording of the old speed; finding it would mean that the box still held the
    // report from before the edit.
    EXPECT_EQ(Flow(box).find("less than an average runner"), std::string::npos) << box;
    // The file must match as well as the box: the edit writes the report again from the changed
    // player.
    EXPECT_EQ(ReadWholeFile(ScoutingReportPath()).value_or(""), ScoutingReportText(player));
}

// Writes one player's report, then makes the write fail for another, so that leftovers of the
// first would be noticed in the second card's box.
TEST_F(ScoutingCardTest, FailedWriteEmptiesTheBox) {
    CPlayer& player = m_players.Add(1, "Jeter", 300, 6);
    CPlayer& other = m_players.Add(2, "Ryan", 300, 1, 1);
    CPlayerViewer card(player, nullptr);
    // Run is not called here, so the test makes the box that ShowScoutingReport fills.
    card.m_scoutingBox = std::make_unique<CTextBox>(10, 360, 605, 638);
    card.ShowScoutingReport();
    ASSERT_GT(card.m_scoutingBox->LineCount(), 3);
    {
        // The failure lasts as long as this object, hence the inner block: reading and comparing
        // the file below happens after it has ended.
        CWriteFailure failure;
        CPlayerViewer next(other, nullptr);
        next.m_scoutingBox = std::make_unique<CTextBox>(10, 360, 605, 638);
        next.ShowScoutingReport();
        EXPECT_EQ(next.m_scoutingBox->LineCount(), 2); // the filler lines only
    }
    // The earlier report is still whole.
    EXPECT_EQ(ReadWholeFile(ScoutingReportPath()).value_or(""), ScoutingReportText(player));
}

} // namespace
