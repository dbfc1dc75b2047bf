// The feats, milestones and injuries of an imported game: the items of the team and league
// logs and the history lines, their wording fixed by scripted draws.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ImportedNewsFixture.h"
#include "league/Injuries.h"
#include "league/InjuryTable.h"
#include "league/ScheduleDay.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "results/GameImport.h"
#include "results/ImportedGameNews.h"
#include "support/ExchangeFileFixture.h"
#include "support/LeagueFixtures.h"
#include "support/UnsteppedChanges.h"

namespace {
using Lines = std::vector<std::string>;

constexpr int BATTER = 5;
const char* const FIRST = "Ann";
const char* const LAST = "Diaz";

// Each test runs the same way: fill a player and his game line, script the draws, run the news
// writer inside an import step, then compare the items in the logs with expected text. Expected
// text holds tokens, which Expand turns into the names and date of the league in use.
class ImportedGameNews : public ImportedNewsTest {
protected:
    // {P} the player, {C} his club, {O} the opponent, {D} the history head of today.
    std::string Expand(std::string text) const {
        // Built afresh on each call because names and date come from the current league state. The
        // date has no zero padding: month 4, day 9 of year 2001 gives "1 4/9/2001, ", with the
        // comma and blank included.
        const std::pair<std::string, std::string> tokens[] = {
            {"{P}", std::string(FIRST) + " " + LAST},
            {"{C}", Club(0)},
            {"{O}", Name(1)},
            {"{D}", "1 " + std::to_string(g_league->m_month) + "/" + std::to_string(g_league->m_day) + "/" +
                        std::to_string(g_league->m_year) + ", "}};
        // Replaces every occurrence of a token, so "{C}: {P}" and repeated tokens both work. The
        // search starts again at the front after each replacement, so a value must not contain its
        // own token or the loop would not end.
        for (const auto& [token, value] : tokens)
            for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token))
                text.replace(at, token.size(), value);
        return text;
    }
    // An empty list stays empty, which is how a case states that a log must hold no item.
    Lines Expand(const Lines& lines) const {
        Lines expanded;
        for (const std::string& line : lines)
            expanded.push_back(Expand(line));
        return expanded;
    }
    // One visiting line for the batter, run with the draws scripted.
    void RunOne(const std::function<void(CPlayer&, CPlayerGameResult&)>& set, const std::vector<int>& draws,
                int innings = 9) {
        CPlayer& player = Player(BATTER, FIRST, LAST);
        CPlayerGameResult& line = Line(0, BATTER);
        set(player, line);
        // Scripted after the setup and right before the writer runs, so the first scripted value
        // meets the first draw the writer makes.
        randomtest::ScriptResults(draws);
        randomtest::SetStrict(true);
        CGameResultRecord result;
        // The length of the game, separate from the innings on the pitcher's own line. The
        // pitching cases vary the two independently.
        result.m_innings = innings;
        InImportStep([&] { WriteImportedGameNews(result, VISITORS, HOME); });
    }
    Lines TeamNews() const { return Items(TeamLog("tnews", VISITORS)); }
    Lines LeagueNews() const { return Items("lnews.txt"); }
};

// A batting line whose total bases do not matter here.
void Hitting(CPlayerGameResult& line, int singles, int doubles, int triples, int homeRuns, int rbi = 0,
             int runs = 0) {
    CBattingLine& bat = line.m_gameBatting;
    // Hits are the sum of the four kinds, so a caller passes singles and not total hits. One
    // hitless at bat is added: six singles give 6 hits in 7 at bats, the figures in the six-hit
    // history line.
    bat.m_hits = static_cast<uint16_t>(singles + doubles + triples + homeRuns);
    bat.m_atBats = static_cast<uint16_t>(bat.m_hits + 1);
    bat.m_doubles = static_cast<uint8_t>(doubles);
    bat.m_triples = static_cast<uint8_t>(triples);
    bat.m_homeRuns = static_cast<uint8_t>(homeRuns);
    bat.m_rbi = static_cast<uint8_t>(rbi);
    bat.m_runs = static_cast<uint8_t>(runs);
}

// One game line with the draws it uses and the text expected in each log.
struct CFeatCase {
    const char* name;
    std::function<void(CPlayerGameResult&)> set;
    // Values count from 1. A verb of 1 gives "slams" and 3 gives "crushes"; a coin of 1 gives
    // "drives in 8 runs" or "strikes out", while 2 gives "has 8 RBI" or "fans".
    std::vector<int> draws; // the verb, then the coins
    Lines team;
    Lines league;
    // Compared with the names of the history logs checked in the loop. Left empty it matches none,
    // so all of them must then be empty.
    std::string historyLog;
    Lines history;
};

TEST_F(ImportedGameNews, GameFeatsWriteTheirTeamLeagueAndHistoryLines) {
    // Larger feats reach further: 4 or 5 hits stay in the team log, 6 also reach the league log
    // and a history log. Team and league wording are drawn separately. With eight RBI and draws 2,
    // 1, 2, the verb goes unused, coin 1 gives the team "drives in 8 runs" and coin 2 gives the
    // league "has 8 RBI".
    const CFeatCase cases[] = {
        {"four hits",
         [](auto& l) { Hitting(l, 4, 0, 0, 0); },
         {2},
         {"1    {P} has 4 hits against {O}."},
         {},
         "",
         {}},
        {"five hits",
         [](auto& l) { Hitting(l, 5, 0, 0, 0); },
         {2},
         {"1    {P} has 5 hits against {O}."},
         {},
         "",
         {}},
        {"six hits",
         [](auto& l) { Hitting(l, 6, 0, 0, 0, 2); },
         {2},
         {"1    {P} has 6 hits against {O}."},
         {"1    {C}: {P} has 6 hits againts {O}."},
         "l6h.txt",
         {"{D}6 H in 7 AB, {P} ({C}), 0 HR, 2 RBI"}},
        {"cycle",
         [](auto& l) { Hitting(l, 1, 1, 1, 1); },
         {2},
         {"1    {P} has 4 hits against {O}.", "1    {P} hits for the cycle againts {O} !"},
         {"1    {C}: {P} hits for the cycle againts {O} !"},
         "",
         {}},
        {"no single, no cycle", [](auto& l) { Hitting(l, 0, 1, 1, 1); }, {2}, {}, {}, "", {}},
        {"two homers",
         [](auto& l) { Hitting(l, 0, 0, 0, 2); },
         {1},
         {"1    {P} slams 2 homers againts {O}."},
         {},
         "",
         {}},
        {"three homers",
         [](auto& l) { Hitting(l, 0, 0, 0, 3, 4); },
         {3},
         {"1    {P} crushes 3 homers againts {O}."},
         {"1    {C}: {P} crushes 3 homers againts {O}."},
         "l3hr.txt",
         {"{D}3 HR, {P} ({C}), 4 RBI"}},
        {"five RBI",
         [](auto& l) { Hitting(l, 1, 0, 0, 0, 5); },
         {2, 2},
         {"1    {P} has 5 RBI againts {O}."},
         {},
         "",
         {}},
        {"eight RBI: two flips",
         [](auto& l) { Hitting(l, 1, 0, 0, 0, 8); },
         {2, 1, 2},
         {"1    {P} drives in 8 runs against {O}."},
         {"1    {C}: {P} has 8 RBI againts {O}."},
         "",
         {}},
        {"four runs",
         [](auto& l) { Hitting(l, 0, 0, 0, 0, 0, 4); },
         {2},
         {"1    {P} scores 4 runs againts {O}."},
         {},
         "",
         {}},
        {"eleven strikeouts",
         [](auto& l) { l.m_gamePitching.m_strikeouts = 11; },
         {2, 1},
         {"1    {P} strikes out 11 againts {O}."},
         {},
         "",
         {}},
        {"fifteen strikeouts",
         [](auto& l) {
             CPitchingLine& p = l.m_gamePitching;
             p.m_strikeouts = 15;
             p.m_innings = 9;
             p.m_hits = 3;
             // The run keeps this from being a shutout. With none allowed, nine innings of 3-hit
             // ball would add a shutout item to the team log and the expected list would no longer
             // match.
             p.m_runs = 1;
             p.m_earnedRuns = 1;
             p.m_walks = 2;
             p.m_battersFaced = 33;
         },
         {2, 2, 1},
         {"1    {P} fans 15 batters againts {O}."},
         {"1    {C}: {P} strikes out 15 againts {O}."},
         "l15k.txt",
         {"{D}15 Ks, {P} ({C}), 9.0 IP, 3 HA, 1 ER, 2 BB"}},
    };
    for (const CFeatCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_logs.Clear();
        // The writer leaves its lines in place, so they are dropped before the next case. The
        // strikeout cases set pitching fields only and would otherwise carry the batting feats of
        // the case before.
        ClearImportedGameLines();
        RunOne([&](CPlayer&, CPlayerGameResult& line) { c.set(line); }, c.draws);
        EXPECT_EQ(TeamNews(), Expand(c.team));
        EXPECT_EQ(LeagueNews(), Expand(c.league));
        // Checks the other history logs as well, so a line that lands in the wrong one fails the
        // case.
        for (const char* log : {"l6h.txt", "l3hr.txt", "l15k.txt", "lnohit.txt"})
            EXPECT_EQ(m_logs.Lines(log), log == c.historyLog ? Expand(c.history) : Lines{}) << log;
        // One verb per line, and a coin only where a step's condition holds.
        std::vector<int> ranges{3};
        // Draws 2, 1, 2 expect the ranges 3, 2, 2. This needs at least one draw in each case, the
        // verb, which is requested even when no item comes of it.
        ranges.insert(ranges.end(), c.draws.size() - 1, 2);
        EXPECT_EQ(randomtest::TakeRequestedRanges(), ranges);
        randomtest::Reset();
    }
}

// Totals are given as they stand after the game, so the total before it is the difference of the
// two fields.
struct CMilestoneCase {
    int homeRunsAfter; // career, the game included
    int gameHomeRuns;
    int hitsAfter;
    // Includes the home runs, so it must not be smaller than gameHomeRuns.
    int gameHits;
    bool postseason;
    Lines league;
};

// An item is expected when the total before the game is one short of the mark. 501 homers with 2
// in this game means 499 before, so it counts; 500 with 2 means 498 before, and no item comes.
// Hits work alike: 2001 less 2 is 1999, less 3 is 1998. The same 500th homer in the postseason
// gives nothing.
TEST_F(ImportedGameNews, MilestonesComeOnlyWithTheGamesFirstOneOverTheMark) {
    const CMilestoneCase cases[] = {
        {500, 1, 1, 1, false, {"1    {C}: {P} hits his 500th career homer !!"}},
        {501, 2, 2, 2, false, {"1    {C}: {P} hits his 500th career homer !!"}},
        {500, 2, 2, 2, false, {}},
        {800, 1, 1, 1, false, {"1    {C}: {P} hits his 800th career homer !!"}},
        {0, 0, 3000, 1, false, {"1    {C}: {P} gets his 3000th career hit !!"}},
        {0, 0, 2001, 2, false, {"1    {C}: {P} gets his 2000th career hit !!"}},
        {0, 0, 2001, 3, false, {}},
        {500, 1, 1, 1, true, {}},
    };
    for (const CMilestoneCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.homeRunsAfter) + "/" + std::to_string(c.hitsAfter));
        m_logs.Clear();
        ClearImportedGameLines();
        // Set for every case, both ways, so that one case cannot pass its setting to the next.
        g_league->m_isPostseason = c.postseason ? 1 : 0;
        RunOne(
            [&](CPlayer& player, CPlayerGameResult& line) {
                // This season's line holds the game; earlier seasons the rest.
                player.m_seasonBatting.m_homeRuns = static_cast<uint8_t>(c.gameHomeRuns);
                player.m_seasonBatting.m_hits = static_cast<uint16_t>(c.gameHits);
                int earlier = c.homeRunsAfter - c.gameHomeRuns;
                for (auto& row : player.m_battingHistory) {
                    // A season row holds at most 255 homers, so the earlier total is spread over
                    // rows: 499 becomes 255 and 244, 799 becomes 255 three times and 34. Rows past
                    // the end of the total get 0, which also wipes what a previous case left
                    // there.
                    row.m_homeRuns = static_cast<uint8_t>(std::min(earlier, 255));
                    earlier -= row.m_homeRuns;
                }
                // The hits field is 16 bits wide, so even 2999 fits in a single row.
                player.m_battingHistory[0].m_hits = static_cast<uint16_t>(c.hitsAfter - c.gameHits);
                // The first argument is singles, so the homers are taken out of the hits to keep
                // the sum right.
                Hitting(line, c.gameHits - c.gameHomeRuns, 0, 0, c.gameHomeRuns);
                line.m_gameBatting.m_atBats = 0;
            },
            {2, 2});
        Lines league;
        // Keeps only the career items, since this test is about milestones and other league items
        // may stand beside them.
        for (const std::string& item : LeagueNews())
            if (item.find("career") != std::string::npos)
                league.push_back(item);
        EXPECT_EQ(league, Expand(c.league));
    }
}

// A pitcher's line in a game of a given length, with the items expected in the team, league and
// no-hitter logs.
struct CPitchedCase {
    const char* name;
    int gameInnings;
    int innings;
    int hits;
    int runs;
    int walks;
    int hitBatsmen;
    // Decides between hitless games: with no walk or hit batsman, 27 batters make a perfect game,
    // while 26 give no item at all.
    int batters;
    Lines team;
    Lines league;
    Lines noHitters;
};

// Both the game and the pitcher's line must be exactly nine innings; ten of ten and eight of nine
// give nothing. One or two hits in a shutout reach both logs, three to five the team log only, and
// six none. A no-hitter counts even with runs allowed, and one walk or hit batsman keeps it from
// being a perfect game.
TEST_F(ImportedGameNews, CompleteNineInningGamesGiveShutoutNoHitterAndPerfectGameLines) {
    const CPitchedCase cases[] = {
        {"1-hit shutout",
         9,
         9,
         1,
         0,
         0,
         0,
         28,
         {"1    {P} pitches a 1-hit shutout against {O} !!"},
         {"1    {C}: {P} pitches a 1-hit shutout against {O} !!"},
         {}},
        {"2-hit shutout",
         9,
         9,
         2,
         0,
         1,
         0,
         30,
         {"1    {P} pitches a 2-hit shutout against {O} !!"},
         {"1    {C}: {P} pitches a 2-hit shutout against {O} !!"},
         {}},
        {"3-hit shutout", 9, 9, 3, 0, 0, 0, 30, {"1    {P} pitches a 3-hit shutout against {O} !!"}, {}, {}},
        {"5-hit shutout", 9, 9, 5, 0, 0, 0, 32, {"1    {P} pitches a 5-hit shutout against {O} !!"}, {}, {}},
        {"6-hit shutout", 9, 9, 6, 0, 0, 0, 33, {}, {}, {}},
        {"no-hitter with a walk and runs",
         9,
         9,
         0,
         2,
         1,
         0,
         29,
         {"1    {P} pitches a NO-HITTER against {O} !!"},
         {"1    {C}: {P} pitches a NO-HITTER against {O} !!"},
         {"{D}{P} ({C}), 7 K, 1 BB"}},
        {"no-hitter with a hit batsman",
         9,
         9,
         0,
         0,
         0,
         1,
         28,
         {"1    {P} pitches a NO-HITTER against {O} !!"},
         {"1    {C}: {P} pitches a NO-HITTER against {O} !!"},
         {"{D}{P} ({C}), 7 K, 0 BB"}},
        {"perfect game",
         9,
         9,
         0,
         0,
         0,
         0,
         27,
         {"1    {P} pitches a PERFECT GAME against {O} !!"},
         {"1    {C}: {P} pitches a PERFECT GAME against {O} !!"},
         {"{D}{P} ({C}), 7 K, 0 BB (PERFECT GAME !)"}},
        {"hitless, 26 batters", 9, 9, 0, 0, 0, 0, 26, {}, {}, {}},
        {"ten innings", 10, 10, 1, 0, 0, 0, 31, {}, {}, {}},
        {"eight of nine innings", 9, 8, 1, 0, 0, 0, 25, {}, {}, {}},
    };
    for (const CPitchedCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_logs.Clear();
        ClearImportedGameLines();
        RunOne(
            [&](CPlayer&, CPlayerGameResult& line) {
                CPitchingLine& p = line.m_gamePitching;
                p.m_innings = static_cast<uint16_t>(c.innings);
                p.m_thirds = 2; // not looked at
                p.m_hits = static_cast<uint16_t>(c.hits);
                p.m_runs = static_cast<uint8_t>(c.runs);
                p.m_walks = static_cast<uint8_t>(c.walks);
                p.m_hitBatsmen = static_cast<uint8_t>(c.hitBatsmen);
                p.m_battersFaced = static_cast<uint16_t>(c.batters);
                // Shows up as "7 K" in the no-hitter lines, yet is too few to bring a strikeout
                // item into the team log.
                p.m_strikeouts = 7;
            },
            {2}, c.gameInnings);
        EXPECT_EQ(TeamNews(), Expand(c.team));
        EXPECT_EQ(LeagueNews(), Expand(c.league));
        EXPECT_EQ(m_logs.Lines("lnohit.txt"), Expand(c.noHitters));
    }
}

// A high equal to the current streak makes it a career high; a larger one makes it an ordinary
// streak.
struct CStreakCase {
    int current;
    int high;
    int hits;
    Lines team;
    Lines league;
};

// A streak of 17 is reported when the high is 20 but not when it is itself the high, whereas 20 is
// reported as a career high. At 30 and 31 the league log gets an item too, and its wording leaves
// out the career high. Without a hit in this game even a stored 30 gives nothing.
TEST_F(ImportedGameNews, HittingStreaksAtTheirLengths) {
    const CStreakCase cases[] = {
        {20, 20, 1, {"1    {P} extends his hitting streak to a career high 20 games !"}, {}},
        {17, 17, 1, {}, {}},
        {17, 20, 1, {"1    {P} extends his hitting streak to 17 games !"}, {}},
        {15, 20, 1, {}, {}},
        {30,
         30,
         1,
         {"1    {P} extends his hitting streak to a career high 30 games !"},
         {"1    {C}: {P} extends his hitting streak to 30 games !"}},
        {31,
         40,
         1,
         {"1    {P} extends his hitting streak to 31 games !"},
         {"1    {C}: {P} extends his hitting streak to 31 games !"}},
        {30, 30, 0, {}, {}},
    };
    for (const CStreakCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + "/" + std::to_string(c.high) + "/" + std::to_string(c.hits));
        m_logs.Clear();
        ClearImportedGameLines();
        RunOne(
            [&](CPlayer& player, CPlayerGameResult& line) {
                // The streak already counts this game, because the item prints the stored number
                // as it is: 17 here reads "to 17 games".
                player.m_streaks[STREAK_CURRENT_HITTING] = static_cast<uint8_t>(c.current);
                player.m_careerHighs[CAREER_HIGH_HITTING_STREAK] = static_cast<uint8_t>(c.high);
                Hitting(line, c.hits, 0, 0, 0);
            },
            {2});
        EXPECT_EQ(TeamNews(), Expand(c.team));
        EXPECT_EQ(LeagueNews(), Expand(c.league));
    }
}

// The kind selects the sentence on how it happened and the type selects the diagnosis. Either can
// lie outside its table, and then its line is left out while the rest of the report still comes.
struct CInjuryCase {
    const char* name;
    int kind;
    int type;
    // 255 stands for the full season and 254 for the end of a career; neither is printed as a
    // number of days.
    int days;
    bool dayToDay;
    std::vector<int> draws;
    Lines tail; // after the situation and diagnosis lines, with "1   " for the log's detail head
};

TEST_F(ImportedGameNews, InjuryReportsInBothInjuryLogs) {
    // Type 1 supplies the diagnosis text below, so without a loaded table the comparisons would
    // mean nothing.
    ASSERT_FALSE(g_injuryTypes.empty());
    const std::string diagnosis = GetInjuryTypeName(1);
    // The second draw picks the wording for an ordinary length: 1 gives "He is out for about", 2
    // gives "He will be OK in about". The special lengths have fixed wording and script one draw
    // only. With 255 days the day-to-day flag decides between a player who goes on playing and one
    // out for the season.
    const CInjuryCase cases[] = {
        {"out for about", 3, 1, 12, false, {2, 1}, {"He is out for about " + FormatInjuryDuration(12) + "."}},
        {"OK in about",
         3,
         1,
         12,
         false,
         {2, 2},
         {"He will be OK in about " + FormatInjuryDuration(12) + "."}},
        {"day-to-day, full season",
         3,
         1,
         255,
         true,
         {2},
         {"He is day-to-day, but full recovery will take full season."}},
        {"out for the season", 3, 1, 255, false, {2}, {"He is definitely out for the season !"}},
        {"career over", 3, 1, 254, false, {2}, {"This is a career ending injury for him !!!"}},
        {"type beyond the table",
         3,
         30000,
         12,
         false,
         {2, 2},
         {"He will be OK in about " + FormatInjuryDuration(12) + "."}},
        {"kind beyond the table, no type", 8, 0, 0, false, {2}, {}},
    };
    for (const CInjuryCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_logs.Clear();
        ClearImportedGameLines();
        RunOne(
            [&](CPlayer& player, CPlayerGameResult& line) {
                // The flag and the kind belong to the game line, while type, days and playing hurt
                // are read from the player, so both must be filled.
                line.m_injuredThisGame = 1;
                line.m_injuryKind = c.kind;
                player.m_injuryType = static_cast<int16_t>(c.type);
                player.m_injuryDays = static_cast<int16_t>(c.days);
                player.m_playingHurt = c.dayToDay ? 1 : 0;
            },
            c.draws);
        Lines team;
        Lines league;
        if (c.kind < 8) {
            team.push_back("1   {P} was injured when he was hit by a line drive.");
            league.push_back("1   {C}: {P} was injured when he was hit by a line drive.");
        }
        // Types 0 and 30000 have no name to print, so neither log expects a diagnosis for them.
        if (c.type == 1) {
            team.push_back("1   Diagnosis : " + diagnosis + ".");
            // In the league log the lines after the first are indented, as only the first carries
            // the club's name.
            league.push_back("1              Diagnosis : " + diagnosis + ".");
        }
        for (const std::string& line : c.tail) {
            team.push_back("1   " + line);
            league.push_back("1              " + line);
        }
        // A blank item closes each report. For the kind beyond the table with no type it is the
        // whole report.
        team.push_back(" ");
        league.push_back(" ");
        EXPECT_EQ(Items(TeamLog("tinj", VISITORS)), Expand(team));
        EXPECT_EQ(Items("linj.txt"), Expand(league));
    }
}

// Visitors before the home team; an unknown id skipped; both teams saved with a fresh
// header for today even where one stood; records.dat written though nothing changed.
TEST_F(ImportedGameNews, SidesInOrderHeadersRenewedAndEverythingSaved) {
    {
        // The block limits the layout guard to the preparation, so it is gone before the import
        // step starts.
        CLayingOutLeague layingOut;
        m_teams[0].AppendTeamNews("1    earlier today");
        ASSERT_TRUE(m_teams[0].Save(VISITORS));
        ASSERT_EQ(Headers(TeamLog("tnews", VISITORS)), 1);
        // Removed so that finding the file at the end proves this run wrote it.
        RemoveFile(LeaguePath("records.dat"));
    }

    Player(BATTER, FIRST, LAST);
    Player(BATTER + 1, "Bo", "Eng");
    Hitting(Line(1, BATTER + 1), 4, 0, 0, 0);
    // Six hits would bring team, league and history items for a known player, so the exact team
    // list below shows that the line was passed over. It stands ahead of the real batter, which
    // shows that the writer goes on after it.
    Line(0, 999999).m_gameBatting.m_hits = 6; // no such player
    Hitting(Line(0, BATTER), 4, 0, 0, 0);
    // One verb for each of the two known players; the unknown id gets none.
    randomtest::ScriptResults({2, 2});
    randomtest::SetStrict(true);
    InImportStep([] { WriteImportedGameNews(CGameResultRecord{}, VISITORS, HOME); });

    EXPECT_EQ(Headers(TeamLog("tnews", VISITORS)), 2);
    EXPECT_EQ(Items(TeamLog("tnews", VISITORS)),
              (Lines{"1    earlier today", "1    Ann Diaz has 4 hits against " + Name(1) + "."}));
    EXPECT_EQ(Items(TeamLog("tnews", HOME)), Lines{"1    Bo Eng has 4 hits against " + Name(0) + "."});
    // Read back from disk into new objects, so the checks cover what was saved and not what is in
    // memory.
    CTeam saved[2];
    saved[0].Load(VISITORS);
    saved[1].Load(HOME);
    EXPECT_EQ(saved[0].m_tnewsHeaderDay, g_league->m_dayNumber);
    // No injury was written, so the injury log's header day is yesterday, while the news log,
    // which got an item, has today.
    EXPECT_EQ(saved[0].m_tinjHeaderDay, g_league->m_dayNumber - 1);
    EXPECT_EQ(saved[1].m_tnewsHeaderDay, g_league->m_dayNumber);
    EXPECT_TRUE(FileExists(LeaguePath("records.dat")));
    EXPECT_EQ(g_importedGameLines[0].size(), 2u); // the records still read them
}

// A whole import of a real game runs the three steps: the book takes holders from the
// file's players, both the book and the teams are stored, and the lines are gone.
TEST_F(ImportedGameNews, ARealImportBooksItsRecordsAndEmptiesItsLines) {
    constexpr int DAY = 91;
    GoToDay(DAY);
    CScheduleDay day;
    day.Load(DAY);
    const CScheduledGame& game = day.m_games[0];
    // The exported result belongs to the first game scheduled that day, and the import below names
    // that same game and day.
    const std::string bytes = ExportQuickGame(game.m_homeTeam, game.m_visitingTeam, game.m_gameId);
    ASSERT_FALSE(bytes.empty());
    {
        CLayingOutLeague layingOut;
        // With the old book file gone, the stored book read further down must come from this
        // import.
        RemoveFile(LeaguePath("records.dat"));
    }

    ASSERT_TRUE(ImportGameResult(game.m_gameId, DAY, false));

    CTeam visitors;
    visitors.Load(game.m_visitingTeam);
    // Entry 2 is the at-bats record, looked up in the visitors' conference. It may be null, hence
    // the assertion before it is used.
    const CRecordBookEntry* atBats = g_recordBook->LeagueEntry(visitors.m_conference, 2);
    ASSERT_NE(atBats, nullptr);
    const CPlayer* holder = PlayerById(atBats->m_playerId);
    ASSERT_NE(holder, nullptr);
    // The record must equal the season total the holder has after the import, so the game has to
    // be in his statistics before the book is updated.
    EXPECT_EQ(atBats->m_count, holder->m_seasonBatting.m_atBats);
    EXPECT_GT(atBats->m_count, 0);
    EXPECT_EQ(std::string(atBats->m_holderName), holder->FullName());
    // A second book loaded from disk, apart from the global one, shows that the new holder was
    // stored.
    CRecordBook stored;
    stored.Load();
    EXPECT_EQ(stored.LeagueEntry(visitors.m_conference, 2)->m_playerId, atBats->m_playerId);
    // The writer on its own keeps the lines for the records step; after a full import both sides
    // must be empty, or the next game would meet them again.
    EXPECT_TRUE(g_importedGameLines[0].empty() && g_importedGameLines[1].empty());
    EXPECT_EQ(visitors.m_tinjHeaderDay, DAY - 1);
}

} // namespace
