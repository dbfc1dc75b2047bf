// The record book after an imported game: which entries the batters and pitchers of the
// game take, and the news of a new holder, in order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ImportedNewsFixture.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "results/ImportedGameNews.h"
#include "stats/Records.h"
#include "support/UnsteppedChanges.h"

namespace {
using Lines = std::vector<std::string>;

constexpr int ID = 5;
constexpr int OTHER = 77; // holder id of another player

// The usual path of a test is to prepare the book with Hold, put totals on m_player and a game
// line in through Visitor(), run Batting() or Pitching(), then compare the entries and the written
// news. The season values and the game line are set separately, because the checks read both.
class ImportedRecords : public ImportedNewsTest {
protected:
    // The reference is bound once. Restart() calls Player with the same id and drops the result,
    // so the looping tests rely on the fixture handing back the same object for ID.
    ImportedRecords() : m_player(Player(ID, "Ann", "Diaz")) {}

    // League entries belong to the conference of the visiting team, so a test that reads another
    // conference would see none of these changes. The book is looked up on each call, which keeps
    // this valid after Restart() has replaced it.
    CRecordBookEntry& League(int entry) { return *g_recordBook->LeagueEntry(m_teams[0].m_conference, entry); }
    CRecordBookEntry& Team(int entry) { return *g_recordBook->TeamEntry(VISITORS, entry); }
    // Only the count and the holder id are set. Name, team and year keep what they had, so a test
    // that wants to see them overwritten fills them in itself.
    static void Hold(CRecordBookEntry& entry, int value, int holder) {
        entry.m_count = value;
        entry.m_playerId = holder;
    }
    // Creates the visitors' line on the first call and returns that same line afterwards, so
    // several statements in a test can fill one line. Once Pitching() has emptied the lists, the
    // next call starts a new one.
    CPlayerGameResult& Visitor() {
        return g_importedGameLines[0].empty() ? Line(0, ID) : g_importedGameLines[0][0];
    }

    // The innings decide which single-game entries are used, so they are a parameter. The game
    // lines are left in place, and a test can run this twice over the same game.
    void Batting(int innings = 9) {
        CGameResultRecord result;
        result.m_innings = innings;
        InImportStep([&] { CheckImportedBattingRecords(result, VISITORS, HOME); });
    }
    void Pitching() {
        // Noted before the call, since the step itself empties the lists. With no visitor line
        // beforehand there is nothing to prove and the check is skipped.
        const bool hadLines = !g_importedGameLines[0].empty();
        InImportStep([] { CheckImportedPitchingRecords(CGameResultRecord{}, VISITORS, HOME); });
        if (hadLines) {
            EXPECT_TRUE(g_importedGameLines[0].empty() && g_importedGameLines[1].empty());
        }
    }
    // A fresh book, logs and line.
    void Restart() {
        // Destroys the old book, so a reference taken from League() or Team() before this call
        // must not be used after it.
        g_recordBook = std::make_unique<CRecordBook>();
        m_logs.Clear();
        ClearImportedGameLines();
        Player(ID, "Ann", "Diaz");
    }

    // The league and team news items in the order written: "L " or "T " and the item.
    Lines News() const {
        // Walks the writes to all logs in the order they happened, which shows how league and team
        // items alternate. Reading each log by itself would lose that order.
        Lines items;
        const std::string teamLog = TeamLog("tnews", VISITORS);
        for (const auto& write : m_logs.Writes()) {
            if (write.logName != "lnews.txt" && write.logName != teamLog)
                continue;
            // Drops the write's last character, its line end, so that the search below finds an
            // earlier line break and not the closing one.
            std::string text = write.text.substr(0, write.text.size() - 1);
            // Keeps only the last line of the write. When a write holds a day header followed by
            // the item, the header falls away; a write of a single line is kept whole.
            text = text.substr(text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1);
            items.push_back((write.logName == teamLog ? "T " : "L ") + text);
        }
        return items;
    }
    // A substring search in the league's log only. Callers include "with " and " !!!" around the
    // number, so 5 can't match inside 15.
    bool Announced(const std::string& text) const {
        for (const std::string& item : Items("lnews.txt"))
            if (item.find(text) != std::string::npos)
                return true;
        return false;
    }
    static void RemoveStoredBook() {
        // The object lives to the end of the function and so spans the removal.
        CLayingOutLeague layingOut;
        RemoveFile(LeaguePath("records.dat"));
    }
    std::string Lg() const { return LeagueAbbreviation(m_teams[0]); }
    // Matches the form News() gives a league item: the "L " mark, then the item with the club in
    // front of the player. Team items have no club, so they are spelled out in the tests.
    std::string Head() const { return "L 1     " + Club(0) + ": Ann Diaz"; }

    CPlayer& m_player;
};

// Both entries hold 30 and the season total is 30, so a tie is enough to take a record. The two
// entries start with different holders, 77 and 78, so each has to change hands by itself.
TEST_F(ImportedRecords, AnEqualValueTakesBothEntriesFromOthersWithFourItems) {
    Hold(League(2), 30, OTHER);
    Hold(Team(2), 30, OTHER + 1);
    // An old name and year are planted so that the checks below prove they were replaced.
    std::strcpy(League(2).m_holderName, "Old Holder");
    League(2).m_year = 1990;
    m_player.m_seasonBatting.m_atBats = 30;
    // Four at-bats in the game also reach the single-game entry, but stay under its news
    // threshold. That keeps the list below at exactly four items.
    Visitor().m_gameBatting.m_atBats = 4;
    Batting();

    for (CRecordBookEntry* entry : {&League(2), &Team(2)}) {
        EXPECT_EQ(entry->m_count, 30);
        EXPECT_STREQ(entry->m_holderName, "Ann Diaz");
        // The team name may fill its 20 bytes with no terminator, so its length is bounded and the
        // expected name is cut to 20 characters too.
        EXPECT_EQ(std::string(entry->m_teamName, strnlen(entry->m_teamName, 20)), Name(0).substr(0, 20));
        EXPECT_EQ(entry->m_year, g_league->m_year);
        EXPECT_EQ(entry->m_playerId, m_player.m_id);
    }
    // The league's record comes first and the team's second, each written to the league log and
    // then to the team log.
    EXPECT_EQ(News(), (Lines{Head() + " sets a new season " + Lg() + "-Record for At-Bats with 30 !!!",
                             "T 1     Ann Diaz sets a new season " + Lg() + "-Record for At-Bats with 30 !!!",
                             Head() + " sets a new season " + Name(0) + "-Record for At-Bats with 30 !!!",
                             "T 1     Ann Diaz sets a new season Team-Record for At-Bats with 30 !!!"}));
    // Both teams and the book stored; the first team item opened today's header.
    CTeam saved;
    // Read back into a separate object, so the check is on what was stored and not on the team in
    // memory.
    saved.Load(VISITORS);
    EXPECT_EQ(saved.m_tnewsHeaderDay, g_league->m_dayNumber);
    // The tinj header day is still yesterday's: only the news log received an item.
    EXPECT_EQ(saved.m_tinjHeaderDay, g_league->m_dayNumber - 1);
    CRecordBook stored;
    stored.Load();
    EXPECT_EQ(stored.LeagueEntry(m_teams[0].m_conference, 2)->m_playerId, m_player.m_id);
}

TEST_F(ImportedRecords, AHolderRaisesHisOwnRecordAndASmallOneHoldsSilently) {
    // His own record, raised.
    Hold(League(2), 35, m_player.m_id);
    // The player already holds both entries at 35. Going to 40 changes the count but not the
    // holder, so no item is due.
    Hold(Team(2), 35, m_player.m_id);
    m_player.m_seasonBatting.m_atBats = 40;
    Visitor().m_gameBatting.m_atBats = 5;
    Batting();
    EXPECT_EQ(League(2).m_count, 40);
    EXPECT_EQ(Team(2).m_count, 40);
    EXPECT_EQ(News(), Lines{});

    // Taken from another below the news threshold, then raised past it: silent both times.
    Restart();
    // At 28 the entry changes hands silently. At 31 the value is above the 30 that made news in
    // the test before, yet stays silent because the player is already the holder.
    Hold(League(2), 20, OTHER);
    Hold(Team(2), 20, OTHER);
    m_player.m_seasonBatting.m_atBats = 28;
    Visitor().m_gameBatting.m_atBats = 4;
    Batting();
    EXPECT_EQ(League(2).m_count, 28);
    EXPECT_EQ(League(2).m_playerId, m_player.m_id);
    m_player.m_seasonBatting.m_atBats = 31;
    // Runs over the same game line again, which works because the batting step doesn't empty the
    // lists.
    Batting();
    EXPECT_EQ(League(2).m_count, 31);
    EXPECT_EQ(Team(2).m_count, 31);
    EXPECT_EQ(News(), Lines{});
}

TEST_F(ImportedRecords, BelowTheTeamsRecordTheLeaguesStaysEvenWhenBeaten) {
    // The season's 30 hits beat the league's 10 but miss the team's 50. The league entry must stay
    // at 10, so it can't be tested apart from the team's.
    Hold(League(4), 10, OTHER);
    Hold(Team(4), 50, OTHER);
    m_player.m_seasonBatting.m_hits = 30;
    Visitor().m_gameBatting.m_hits = 1;
    Visitor().m_gameBatting.m_atBats = 4;
    Batting();
    EXPECT_EQ(League(4).m_count, 10);
    EXPECT_EQ(League(4).m_playerId, OTHER);
    EXPECT_EQ(Team(4).m_count, 50);
}

TEST_F(ImportedRecords, RookiesHaveFewerThan130AtBatsBeforeTheSeason) {
    // 129 is the last value that counts as a rookie and 130 the first that doesn't.
    for (int before : {129, 130}) {
        SCOPED_TRACE(before);
        Restart();
        // The at-bats sit in a single history row, so they are the whole sum of earlier at-bats.
        // Adding the 40 of this season would turn 129 into 169 and lose the rookie status.
        m_player.m_battingHistory[3].m_atBats = static_cast<uint16_t>(before);
        m_player.m_seasonBatting.m_atBats = 40; // this season's never count
        m_player.m_seasonBatting.m_hits = 12;
        Visitor().m_gameBatting.m_hits = 2;
        Batting();
        const bool rookie = before < 130;
        // Zero is the count of an untouched entry in the fresh book.
        EXPECT_EQ(League(5).m_count, rookie ? 12 : 0);
        EXPECT_EQ(Announced(" sets a new season " + Lg() + " Rookie-Record for Hits with 12 !!!"), rookie);
    }
}

// Four homers set the team's rookie entry without news and leave the league's alone. Five set both
// and write all four items. The player has no earlier at-bats here, so he is a rookie.
TEST_F(ImportedRecords, RookieHomersSetTheTeamsEntryAndFromFiveTheLeagues) {
    for (int homeRuns : {4, 5}) {
        SCOPED_TRACE(homeRuns);
        Restart();
        m_player.m_seasonBatting.m_homeRuns = static_cast<uint8_t>(homeRuns);
        Visitor().m_gameBatting.m_homeRuns = 1;
        Visitor().m_gameBatting.m_hits = 1;
        Batting();
        EXPECT_EQ(Team(13).m_count, homeRuns);
        EXPECT_EQ(Team(13).m_playerId, m_player.m_id);
        EXPECT_EQ(League(13).m_count, homeRuns == 5 ? 5 : 0);
        EXPECT_EQ(League(13).m_playerId, homeRuns == 5 ? m_player.m_id : 0);
        // The same homers can set ordinary records as well, so only the rookie items are compared.
        Lines rookie;
        for (const std::string& item : News())
            if (item.find("Rookie") != std::string::npos)
                rookie.push_back(item);
        if (homeRuns == 4) {
            EXPECT_EQ(rookie, Lines{});
        } else {
            EXPECT_EQ(
                rookie,
                (Lines{Head() + " sets a new season " + Lg() + " Rookie-Record for Homeruns with 5 !!!",
                       "T 1     Ann Diaz sets a new season " + Lg() +
                           " Rookie-Record for Homeruns with 5 !!!",
                       Head() + " sets a new season " + Name(0) + " Rookie-Record for Homeruns with 5 !!!",
                       "T 1     Ann Diaz sets a new season Team Rookie-Record for Homeruns with 5 !!!"}));
        }
    }
}

TEST_F(ImportedRecords, SingleGameEntriesByInningsThresholdAndTodaysDate) {
    // A fixed date, so that the day and month stored in the entries can be checked. Restart()
    // leaves the league alone and the date holds for all cases.
    g_league->m_day = 17;
    g_league->m_month = 6;
    // The news texts carry LGE where the league's abbreviation belongs; it is filled in just
    // before the comparison.
    struct CCase {
        int innings;
        int atBats;
        int atBatEntry;
        int hitEntry;
        Lines news;
    };
    // Seven and nine innings use entries 36 and 39, ten innings use 35 and 38. Five at-bats are
    // stored silently and six are announced, while the three hits are stored without news in each
    // case.
    const CCase cases[] = {
        {7, 5, 36, 39, {}},
        {9, 6, 36, 39, {" sets a new single game LGE-Record for At-Bats with 6 !!!"}},
        {10, 6, 35, 38, {" sets a new single Extra-Inning Game LGE-Record for At-Bats with 6 !!!"}},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.innings);
        Restart();
        Visitor().m_gameBatting.m_atBats = static_cast<uint16_t>(c.atBats);
        Visitor().m_gameBatting.m_hits = 3;
        Batting(c.innings);
        for (int entry : {c.atBatEntry, c.hitEntry}) {
            EXPECT_EQ(League(entry).m_count, entry == c.atBatEntry ? c.atBats : 3);
            EXPECT_EQ(League(entry).m_day, 17);
            EXPECT_EQ(League(entry).m_month, 6);
            EXPECT_EQ(League(entry).m_year, g_league->m_year);
        }
        // The pair for the other kind of game must stay empty, so a game is never booked as both.
        for (int entry : {35, 36, 38, 39})
            if (entry != c.atBatEntry && entry != c.hitEntry) {
                EXPECT_EQ(League(entry).m_count, 0) << entry;
            }
        // Season items are left out by the word "single", and the text before " sets" is cut off,
        // since only the wording and number matter here.
        Lines games;
        for (const std::string& item : Items("lnews.txt"))
            if (item.find("single") != std::string::npos)
                games.push_back(item.substr(item.find(" sets")));
        Lines expected;
        // The text is taken by value because replace changes it, and the case itself is const.
        for (std::string text : c.news)
            expected.push_back(text.replace(text.find("LGE"), 3, Lg()));
        EXPECT_EQ(games, expected);
    }
}

TEST_F(ImportedRecords, StreakNewsFromSixGamesAndAPinchRunnerCounts) {
    // The streak is stored at both lengths; only the news differs.
    for (int streak : {5, 6}) {
        SCOPED_TRACE(streak);
        Restart();
        m_player.m_streaks[STREAK_CURRENT_HITTING] = static_cast<uint8_t>(streak);
        Visitor().m_gameBatting.m_hits = 1;
        Batting();
        EXPECT_EQ(League(6).m_count, streak);
        EXPECT_EQ(Announced(" sets a new season " + Lg() + "-Record for Hitting Streak with 6 games !!!"),
                  streak == 6);
    }
    // A pinch runner: no at-bat, one run.
    Restart();
    // The season's three runs go to entry 3 and the game's single run to entry 37. The at-bat
    // entry stays at zero, which shows that a line without at-bats is still examined.
    m_player.m_seasonBatting.m_runs = 3;
    Visitor().m_gameBatting.m_runs = 1;
    Batting();
    EXPECT_EQ(League(3).m_count, 3);
    EXPECT_EQ(Team(3).m_count, 3);
    EXPECT_EQ(League(37).m_count, 1);
    EXPECT_EQ(League(2).m_count, 0);
    EXPECT_TRUE(Announced(" sets a new season " + Lg() + "-Record for Runs with 3 !!!"));
}

// One record and its news threshold. The test runs each row at silent and at silent + 1, so a row
// describes both sides of the edge.
struct CPitchingCase {
    const char* name;
    // Fills the game line and the season line together, because a season record also needs the
    // event in this game. The single-game rows ignore the season line.
    std::function<void(CPitchingLine& game, CSeasonPitchingLine& season, int value)> set;
    int entry;
    int silent;       // the largest value without news
    std::string text; // after the league abbreviation, without the number
    bool singleGame;
};

TEST_F(ImportedRecords, PitchingThresholdsAtTheirEdges) {
    // The text is matched character for character, so its spaces and hyphens are part of the
    // expectation.
    const CPitchingCase cases[] = {
        {"walks",
         [](auto& g, auto& s, int v) {
             // One walk in the game opens the check of the season total; with none, the season's
             // walks are not looked at, as the test of the gates shows.
             g.m_walks = 1;
             s.m_walks = static_cast<uint16_t>(v);
         },
         30, 19, "-Record for Bases on Balls with ", false},
        {"strikeouts",
         [](auto& g, auto& s, int v) {
             g.m_strikeouts = 1;
             s.m_strikeouts = static_cast<uint16_t>(v);
         },
         31, 9, "-Record for Strikeouts with ", false},
        {"rookie strikeouts",
         [](auto& g, auto& s, int v) {
             g.m_strikeouts = 1;
             s.m_strikeouts = static_cast<uint16_t>(v);
         },
         32, 29, " Rookie Record for Strikeouts with ", false},
        {"walks in a game", [](auto& g, auto&, int v) { g.m_walks = static_cast<uint8_t>(v); }, 34, 4,
         "-Record for Bases on Balls with ", true},
        {"strikeouts in a game", [](auto& g, auto&, int v) { g.m_strikeouts = static_cast<uint16_t>(v); }, 33,
         9, "-Record for Strikeouts with ", true},
        {"wins",
         [](auto& g, auto& s, int v) {
             // Exactly one win is needed: a line with two is passed over.
             g.m_wins = 1;
             s.m_wins = static_cast<uint8_t>(v);
         },
         23, 5, "-Record for Wins with ", false},
        {"games",
         [](auto& g, auto& s, int v) {
             g.m_games = 1;
             s.m_games = static_cast<uint8_t>(v);
         },
         22, 10, "-Record for Games with ", false},
        {"games started",
         [](auto& g, auto& s, int v) {
             g.m_gamesStarted = 1;
             s.m_gamesStarted = static_cast<uint8_t>(v);
         },
         21, 10, "-Record for Games Started with ", false},
        {"losses",
         [](auto& g, auto& s, int v) {
             g.m_losses = 1;
             s.m_losses = static_cast<uint8_t>(v);
         },
         27, 10, "-Record for Losses with ", false},
        {"saves",
         [](auto& g, auto& s, int v) {
             g.m_saves = 1;
             s.m_saves = static_cast<uint8_t>(v);
         },
         25, 10, "-Record for Saves with ", false},
        {"rookie wins",
         [](auto& g, auto& s, int v) {
             g.m_wins = 1;
             s.m_wins = static_cast<uint8_t>(v);
         },
         24, 10, "Rookie-Record for Wins with ", false},
        {"rookie saves",
         [](auto& g, auto& s, int v) {
             g.m_saves = 1;
             s.m_saves = static_cast<uint8_t>(v);
         },
         26, 10, " Rookie-Record for Saves with ", false},
    };
    for (const CPitchingCase& c : cases) {
        for (int value : {c.silent, c.silent + 1}) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(value));
            // Each value gets an empty book and a new game line, otherwise the first value's entry
            // would already belong to the player and the second would be silent.
            Restart();
            c.set(Visitor().m_gamePitching, m_player.m_seasonPitching, value);
            Pitching();
            // The entry is set at both values, so the threshold affects only the news. Walks are
            // stored at 19 without an item and at 20 with one.
            EXPECT_EQ(League(c.entry).m_count, value);
            EXPECT_EQ(League(c.entry).m_playerId, m_player.m_id);
            const std::string phrase = c.singleGame ? " sets a new single game " : " sets a new season ";
            EXPECT_EQ(Announced(phrase + Lg() + c.text + std::to_string(value) + " !!!"), value > c.silent);
        }
    }
}

TEST_F(ImportedRecords, PitchingGatesAskForExactlyOneDecisionOrAppearance) {
    // The season totals of 30 games and 20 wins would easily take the empty entries. Two games and
    // two wins on one line keep them out, since only exactly one passes.
    Visitor().m_gamePitching.m_games = 2;
    Visitor().m_gamePitching.m_wins = 2;
    m_player.m_seasonPitching.m_games = 30;
    m_player.m_seasonPitching.m_wins = 20;
    // Walks in the season but none in this game.
    m_player.m_seasonPitching.m_walks = 50;
    Pitching();
    for (int entry : {22, 23, 24, 30})
        EXPECT_EQ(League(entry).m_count, 0) << entry;
    EXPECT_EQ(News(), Lines{});
}

TEST_F(ImportedRecords, PitchersAreRookiesUpTo25InningsBeforeTheSeason) {
    // A fixed abbreviation makes the expected text below a plain literal, with nothing between XYZ
    // and Rookie.
    g_league->GetConference(m_teams[0].m_conference).SetAbbreviation("XYZ");
    // With the extra inning below, the totals are 25 and 26: the first is still a rookie, the
    // second is not.
    for (int wholeInnings : {24, 25}) {
        SCOPED_TRACE(wholeInnings);
        Restart();
        m_player.m_pitchingHistory[0].m_innings = static_cast<uint16_t>(wholeInnings);
        // Three rows with one third each. They make an inning only when the thirds are summed over
        // the rows; dropping them row by row would give 25 in the second case and wrongly keep the
        // rookie.
        for (int row = 1; row <= 3; ++row)
            m_player.m_pitchingHistory[row].m_inningThirds = 1; // one more inning
        // This season's 80 innings must not count, or neither case would be a rookie.
        m_player.m_seasonPitching.m_innings = 80;
        m_player.m_seasonPitching.m_wins = 11;
        Visitor().m_gamePitching.m_wins = 1;
        Pitching();
        const bool rookie = wholeInnings == 24;
        EXPECT_EQ(League(24).m_count, rookie ? 11 : 0);
        EXPECT_EQ(Announced(": Ann Diaz sets a new season XYZRookie-Record for Wins with 11 !!!"), rookie);
    }
}

TEST_F(ImportedRecords, StrikeoutsInAGameTakeBothDatedEntriesWithFourItems) {
    g_league->m_day = 3;
    g_league->m_month = 9;
    // Twelve strikeouts equal the league's record and beat the team's 11, so one test covers a tie
    // and a higher value.
    Hold(League(33), 12, OTHER);
    Hold(Team(33), 11, OTHER + 1);
    Visitor().m_gamePitching.m_strikeouts = 12;
    Pitching();
    for (CRecordBookEntry* entry : {&League(33), &Team(33)}) {
        EXPECT_EQ(entry->m_count, 12);
        EXPECT_EQ(entry->m_day, 3);
        EXPECT_EQ(entry->m_month, 9);
        EXPECT_EQ(entry->m_year, g_league->m_year);
    }
    Lines items;
    for (const std::string& item : News())
        if (item.find("single") != std::string::npos)
            items.push_back(item);
    EXPECT_EQ(items,
              (Lines{Head() + " sets a new single game " + Lg() + "-Record for Strikeouts with 12 !!!",
                     "T 1     Ann Diaz sets a new single game " + Lg() + "-Record for Strikeouts with 12 !!!",
                     Head() + " sets a new single game " + Name(0) + "-Record for Strikeouts with 12 !!!",
                     "T 1     Ann Diaz sets a new single game Team-Record for Strikeouts with 12 !!!"}));
}

// Nothing set: both teams and records.dat are written all the same; an unknown id and
// a missing book change nothing and write no book.
TEST_F(ImportedRecords, WrittenWhenNothingChangedAndSafeWithoutABookOrPlayer) {
    // The file is removed first, so finding it afterwards proves that these steps wrote it.
    RemoveStoredBook();
    // Neither id belongs to a player, so the nine hits and the win must be skipped without
    // touching an entry.
    Line(0, 999999).m_gameBatting.m_hits = 9;
    Line(1, -3).m_gamePitching.m_wins = 1;
    Batting();
    Pitching();
    EXPECT_TRUE(FileExists(LeaguePath("records.dat")));
    EXPECT_EQ(News(), Lines{});
    CTeam saved;
    saved.Load(HOME);
    // Still yesterday's day: with no item written, no header was opened, though the team was
    // saved.
    EXPECT_EQ(saved.m_tnewsHeaderDay, g_league->m_dayNumber - 1);
    EXPECT_TRUE(g_importedGameLines[0].empty() && g_importedGameLines[1].empty());

    // The first half stored the book, so the file has to go again before its absence can mean
    // anything.
    RemoveStoredBook();
    g_recordBook.reset();
    // Fifty at-bats would take the record in an empty book, so the silence comes from the missing
    // book and not from a low value.
    m_player.m_seasonBatting.m_atBats = 50;
    Visitor().m_gameBatting.m_atBats = 5;
    Batting();
    Visitor().m_gamePitching.m_wins = 1;
    // Since a line is present, this also checks that the lists are emptied when there is no book.
    Pitching();
    EXPECT_FALSE(FileExists(LeaguePath("records.dat")));
    EXPECT_EQ(News(), Lines{});
}

} // namespace
