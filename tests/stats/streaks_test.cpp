// The batters' streaks after a game: hitting, run, RBI and home-run streaks, the career-best
// hitting streak and the hitting-streak records, with their notes and news.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameEndFixture.h"
#include "league/RecordBook.h"

namespace {
using Lines = std::vector<std::string>;
// Stored as the player id of a record's earlier holder, so a test can tell from the entry's
// m_playerId whether the record changed hands.
constexpr int OTHER_HOLDER = 99;

// Gives a record entry a mark, a name and an id that are not Smith's; its team name and year stay
// as they were. A null entry fails the assertion, which returns from this helper only, so the
// calling test still runs on.
void Hold(CRecordBookEntry* entry, int value) {
    ASSERT_NE(entry, nullptr);
    entry->m_count = value;
    entry->SetHolderName("Old Timer");
    entry->m_playerId = OTHER_HOLDER;
}

// The visitors' John Smith (team 7, league 1 "NAT") with a streak going into the game.
CPlayer& Smith(CGameEndFixture& f, int streak, int careerBest) {
    CPlayer& smith = f.Fielder(VISITORS, 2);
    smith.m_streaks[STREAK_CURRENT_HITTING] = static_cast<uint8_t>(streak);
    // The longest streak starts equal to the current one, so one more game with a hit must raise
    // both, while a hitless game must lower only the current one.
    smith.m_streaks[STREAK_LONGEST_HITTING] = static_cast<uint8_t>(streak);
    smith.m_careerHighs[CAREER_HIGH_HITTING_STREAK] = static_cast<uint8_t>(careerBest);
    return smith;
}

// Reads the game line that Bat stored, so Bat has to come first. A second call with the same line
// counts as one more game.
void CreditStreaks(CGameEndFixture& f) { CPlayerStatistics::CreditBattingStreaks(f.Game(), VISITORS); }
} // namespace

TEST(BattingStreaks, AHittingStreakSnappedAt20OrMoreIsNews) {
    // The two sides of the limit: a streak of 20 that ends gives a note and team news, one of 19
    // ends without a word. The text can therefore name 20 outright.
    for (int streak : {20, 19}) {
        SCOPED_TRACE(streak);
        CGameEndFixture f;
        CPlayer& smith = Smith(f, streak, 40);
        // Four at-bats without a hit end the streak; a line without at-bats would leave it
        // standing.
        f.Bat(smith, {.plateAppearances = 4, .atBats = 4});
        CreditStreaks(f);

        const std::string body = "John Smith's hitting streak was snapped at 20 games!";
        // Notes run together in one string, so each text carries a trailing space there, while the
        // news keeps separate lines with a prefix.
        EXPECT_EQ(f.Notes(), streak == 20 ? body + " " : "");
        EXPECT_EQ(f.TeamNews(VISITORS), streak == 20 ? Lines{"1    " + body} : Lines{});
        EXPECT_EQ(smith.m_streaks[STREAK_CURRENT_HITTING], 0);
        EXPECT_EQ(smith.m_streaks[STREAK_LONGEST_HITTING], streak);
    }
}

TEST(BattingStreaks, ALongerHittingStreakIsNotedByLengthAndCareerBest) {
    struct CCase {
        int streak, careerBest; // before the game
        bool note, teamNews, leagueNews;
        bool careerHigh; // the texts of a new career best
    };
    // The streak grows by one before it is judged. 5 becomes 6, a new best, and is noted; 4
    // becomes 5 and beats the best of 2, yet stays silent. With a best of 40, 17 is noted and is
    // team news, but 15 is not. 20 as a new best reaches the team news and 30 the league news too.
    const CCase cases[] = {
        {5, 5, true, false, false, true},     {19, 19, true, true, false, true},
        {29, 29, true, true, true, true},     {16, 40, true, true, false, false},
        {14, 40, false, false, false, false}, {4, 2, false, false, false, true},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.streak);
        CGameEndFixture f;
        // A mark of 99 games is out of reach here, so no record announcement mixes with the streak
        // texts under test.
        Hold(f.Book().TeamEntry(7, RECORD_HITTING_STREAK), 99);
        CPlayer& smith = Smith(f, c.streak, c.careerBest);
        f.Bat(smith, {.plateAppearances = 4, .atBats = 4, .hits = 1});
        CreditStreaks(f);

        const std::string n = std::to_string(c.streak + 1);
        const std::string body =
            c.careerHigh ? "John Smith extends his hitting streak to a career high " + n + " games!"
                         : "John Smith extends his hitting streak to " + n + " games!";
        EXPECT_EQ(f.Notes(), c.note ? body + " " : "");
        EXPECT_EQ(f.TeamNews(VISITORS), c.teamNews ? Lines{"1    " + body} : Lines{});
        // The league text keeps the plain wording even for a career best: the 29-game case expects
        // "a career high" in the notes and team news, but not here.
        EXPECT_EQ(f.LeagueNews(),
                  c.leagueNews ? Lines{"1    HBC: John Smith extends his hitting streak to " + n + " games!"}
                               : Lines{});
        EXPECT_EQ(smith.m_streaks[STREAK_CURRENT_HITTING], c.streak + 1);
        EXPECT_EQ(smith.m_streaks[STREAK_LONGEST_HITTING], c.streak + 1);
        // A best of 40 stays when the streak reaches 17, and a best of 2 becomes 5, so the career
        // high never drops to the current streak.
        EXPECT_EQ(smith.m_careerHighs[CAREER_HIGH_HITTING_STREAK], std::max(c.careerBest, c.streak + 1));
    }
}

TEST(BattingStreaks, AHittingStreakRecordTakenFromAnotherHolderIsAnnouncedOnce) {
    struct CCase {
        const char* name;
        int teamRecord, leagueRecord;
        Lines leagueNews, teamNews;
    };
    const std::string team = "John Smith sets a new season Team-Record for Hitting Streak with 27 games!!!";
    const std::string league = "John Smith sets a new season NAT-Record for Hitting Streak with 27 games!!!";
    const std::string extended = "John Smith extends his hitting streak to 27 games!";
    // Smith goes from 26 to 27 games. In the first case he only ties the team's 27, which already
    // takes the record from another holder, while the league's 40 stands. In the second he passes
    // both 20 and 26. The lists are compared in order: league record, team record, then the
    // extended streak.
    const CCase cases[] = {
        {"the team's record, tied",
         27,
         40,
         {"1     HBC: John Smith sets a new season Harbor City Gulls-Record for Hitting Streak with 27 "
          "games!!!"},
         {"1     " + team, "1    " + extended}},
        {"the league's record too",
         20,
         26,
         {"1     HBC: " + league, "1     HBC: John Smith sets a new season Harbor City Gulls-Record for "
                                  "Hitting Streak with 27 games!!!"},
         {"1     " + league, "1     " + team, "1    " + extended}},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CGameEndFixture f;
        Hold(f.Book().TeamEntry(7, RECORD_HITTING_STREAK), c.teamRecord);
        Hold(f.Book().LeagueEntry(1, RECORD_HITTING_STREAK), c.leagueRecord);
        // The career best of 40 keeps 27 games from being a new best, so the extension text stays
        // without "career high".
        CPlayer& smith = Smith(f, 26, 40);
        f.Bat(smith, {.plateAppearances = 4, .atBats = 4, .hits = 2});
        CreditStreaks(f);

        EXPECT_EQ(f.LeagueNews(), c.leagueNews);
        EXPECT_EQ(f.TeamNews(VISITORS), c.teamNews);
        // A reference into the book, not a copy, so the check after the second game sees the
        // updated entry.
        const CRecordBookEntry& entry = *f.Book().TeamEntry(7, RECORD_HITTING_STREAK);
        EXPECT_EQ(entry.m_count, 27);
        EXPECT_EQ(entry.GetHolderName(), "John Smith");
        EXPECT_EQ(entry.GetTeamName(), "Harbor City Gulls");
        EXPECT_EQ(entry.m_year, 2001);
        EXPECT_EQ(entry.m_playerId, smith.m_id);

        // The next game extends his own record silently.
        f.Logs().Clear();
        // The game line with its two hits is still in place, so this call lifts the streak from 27
        // to 28. The entry now carries Smith's own id, which leaves only the extension text in the
        // news.
        CreditStreaks(f);
        EXPECT_EQ(entry.m_count, 28);
        EXPECT_EQ(f.LeagueNews(), Lines{});
        EXPECT_EQ(f.TeamNews(VISITORS), Lines{"1    John Smith extends his hitting streak to 28 games!"});
    }
}

TEST(BattingStreaks, AGameThatDoesNotCountTakesNoHittingStreakRecord) {
    CGameEndFixture f;
    f.Game().m_nonCounting = true;
    // Only 12 games, far below the 31 Smith reaches, so nothing but the non-counting flag keeps
    // this record from falling.
    Hold(f.Book().TeamEntry(7, RECORD_HITTING_STREAK), 12);
    CPlayer& smith = Smith(f, 30, 30);
    f.Bat(smith, {.plateAppearances = 4, .atBats = 4, .hits = 1});
    CreditStreaks(f);

    // The player's own streak still grows in such a game; just the record book is closed to it.
    EXPECT_EQ(smith.m_streaks[STREAK_CURRENT_HITTING], 31);
    EXPECT_EQ(f.Book().TeamEntry(7, RECORD_HITTING_STREAK)->m_count, 12);
    EXPECT_EQ(f.Book().TeamEntry(7, RECORD_HITTING_STREAK)->m_playerId, OTHER_HOLDER);
    // The career-best news stays.
    EXPECT_EQ(f.LeagueNews(), Lines{"1    HBC: John Smith extends his hitting streak to 31 games!"});
}

TEST(BattingStreaks, EachStreakGoesOnStopsOrWaitsByTheGameLine) {
    struct CCase {
        const char* name;
        CBatted line;
        int hitting, homeRuns, runs, rbi; // current streaks after the game, from 3, 2, 4, 5
    };
    // Hitting and home-run streaks wait when there is no at-bat, as after two walks. Run and RBI
    // streaks already stop at a plate appearance that brings none: the sacrifice fly lifts RBI
    // from 5 to 6 but ends the run streak. Without a plate appearance nothing stops, and the pinch
    // runner's run still takes his run streak from 4 to 5.
    const CCase cases[] = {
        {"two walks", {.plateAppearances = 2, .walks = 2}, 3, 2, 0, 0},
        {"did not play", {}, 3, 2, 4, 5},
        {"hitless", {.plateAppearances = 4, .atBats = 4}, 0, 0, 0, 0},
        {"a homer",
         {.plateAppearances = 4, .atBats = 4, .hits = 1, .runs = 1, .rbi = 1, .homeRuns = 1},
         4,
         3,
         5,
         6},
        {"a sacrifice fly scores a run", {.plateAppearances = 1, .rbi = 1}, 3, 2, 0, 6},
        {"a pinch runner scores", {.runs = 1}, 3, 2, 5, 5},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CGameEndFixture f;
        Hold(f.Book().TeamEntry(7, RECORD_HITTING_STREAK), 99);
        CPlayer& smith = Smith(f, 3, 10);
        smith.m_streaks[STREAK_CURRENT_HOME_RUN] = 2;
        smith.m_streaks[STREAK_LONGEST_HOME_RUN] = 2;
        smith.m_streaks[STREAK_CURRENT_RUNS] = 4;
        smith.m_streaks[STREAK_LONGEST_RUNS] = 4;
        smith.m_streaks[STREAK_CURRENT_RBI] = 5;
        smith.m_streaks[STREAK_LONGEST_RBI] = 5;
        f.Bat(smith, c.line);
        CreditStreaks(f);

        EXPECT_EQ(smith.m_streaks[STREAK_CURRENT_HITTING], c.hitting);
        EXPECT_EQ(smith.m_streaks[STREAK_CURRENT_HOME_RUN], c.homeRuns);
        EXPECT_EQ(smith.m_streaks[STREAK_CURRENT_RUNS], c.runs);
        EXPECT_EQ(smith.m_streaks[STREAK_CURRENT_RBI], c.rbi);
        // The longest streak moves only when the current one passes it: the homer makes it 3, and
        // a hitless game leaves it at 2.
        EXPECT_EQ(smith.m_streaks[STREAK_LONGEST_HOME_RUN], std::max(2, c.homeRuns));
        EXPECT_EQ(smith.m_streaks[STREAK_LONGEST_RUNS], std::max(4, c.runs));
        EXPECT_EQ(smith.m_streaks[STREAK_LONGEST_RBI], std::max(5, c.rbi));
    }
}

TEST(BattingStreaks, HomeringInSixStraightGamesIsNewsOnlyWhenHeHomers) {
    struct CCase {
        int streak;
        CBatted line;
        bool news;
    };
    // The count must reach 6 through a homer in this game: 5 becomes 6 and is news, 4 becomes 5
    // and is not. In the last case the walk leaves the streak at 6, which must not be announced
    // again.
    const CCase cases[] = {
        {5, {.plateAppearances = 4, .atBats = 4, .hits = 1, .homeRuns = 1}, true},
        {4, {.plateAppearances = 4, .atBats = 4, .hits = 1, .homeRuns = 1}, false},
        {6, {.plateAppearances = 1, .walks = 1}, false},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.streak);
        CGameEndFixture f;
        Hold(f.Book().TeamEntry(7, RECORD_HITTING_STREAK), 99);
        // With no hitting streak going in, a hit makes it just 1, too short for a text of its own,
        // so only the home-run text can appear.
        CPlayer& smith = Smith(f, 0, 10);
        smith.m_streaks[STREAK_CURRENT_HOME_RUN] = static_cast<uint8_t>(c.streak);
        f.Bat(smith, c.line);
        CreditStreaks(f);

        const std::string body = "John Smith has homered in 6 straight games!";
        EXPECT_EQ(f.Notes(), c.news ? body + " " : "");
        // The prefix has five spaces here and four in the texts of an extended hitting streak; the
        // comparison is exact, so the difference matters.
        EXPECT_EQ(f.TeamNews(VISITORS), c.news ? Lines{"1     " + body} : Lines{});
        EXPECT_EQ(f.LeagueNews(), c.news ? Lines{"1     HBC: " + body} : Lines{});
    }
}
