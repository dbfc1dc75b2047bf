// Career highs in a game and the batting records of the record book, with the texts that
// announce them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordBookSetup.h"
#include "StatsFixture.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/RecordBook.h"
#include "league/Team.h"

namespace {
// A batter with 500 earlier at-bats and no earlier hits: no rookie, no milestone.
void MakeVeteran(CPlayer& player) {
    player.m_battingHistory[0].m_year = 2000;
    // 500 lies well past the limit of 130 earlier at-bats that the rookie test below pins down, so
    // a batter prepared here leaves the rookie records alone. That test lowers this same field
    // again after PutUpSmith.
    player.m_battingHistory[0].m_atBats = 500;
}

// John Smith of the visitors (team 7, league 1 "NAT"), a veteran, facing the home starter.
CPlayer& PutUpSmith(CStatsFixture& f) {
    // The fielder at this place has player id 3, which the record-flag test asserts because its
    // table names him by that number.
    CPlayer& smith = f.Fielder(VISITORS, 2);
    MakeVeteran(smith);
    f.PutUp(smith);
    // The reference is to the fixture's own player, so a test can still change his season totals,
    // highs or name after he is up, and the next credit works on the changed values.
    return smith;
}

// The pointer leads into the fixture's own book. A test can prepare the entry through Hold and
// read the outcome through the same pointer, because a record that changes hands is rewritten in
// place.
CRecordBookEntry* League(CStatsFixture& f, int entry) { return f.Book().LeagueEntry(1, entry); }
CRecordBookEntry* Team(CStatsFixture& f, int entry) { return f.Book().TeamEntry(7, entry); }

using Lines = std::vector<std::string>;
} // namespace

// A note comes when a stored high is first passed, and later credits in the same game raise the
// high silently. With a prior 2 and four hits, the third hit brings the note and the fourth only
// moves the high to 4. With a prior 0, the first hit already passes the high, too low to be worth
// a note, so reaching three stays silent as well. Equaling a prior 5 with five hits brings
// nothing.
TEST(BattingCareerHighs, AHighIsNotedOnceAGameAndOnlyAboveTwo) {
    struct CCase {
        const char* name;
        int high;  // CAREER_HIGH_...
        int prior; // the stored high before the game
        CBatterCredit credit;
        int times;
        int expected;
        const char* note; // empty: no note
    };
    const CCase cases[] = {
        {"hits past 4", CAREER_HIGH_HITS, 4, CREDIT_SINGLE, 6, 6,
         "John Smith set a career high for hits in a game! "},
        {"first game", CAREER_HIGH_HITS, 0, CREDIT_SINGLE, 3, 3, ""},
        {"hits past 2", CAREER_HIGH_HITS, 2, CREDIT_SINGLE, 4, 4,
         "John Smith set a career high for hits in a game! "},
        {"only ties", CAREER_HIGH_HITS, 5, CREDIT_SINGLE, 5, 5, ""},
        {"rbi", CAREER_HIGH_RBI, 3, CREDIT_RUN_BATTED_IN, 5, 5,
         "John Smith set a career high for RBI in a game! "},
        {"homers", CAREER_HIGH_HOME_RUNS, 2, CREDIT_HOME_RUN, 3, 3,
         "John Smith set a career high for homeruns in a game! "},
        {"walks are no high", CAREER_HIGH_HITS, 0, CREDIT_WALK, 4, 0, ""},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CStatsFixture f;
        // A filled book has every entry these tests look at in another holder's hands at a value
        // out of reach (999 where it is checked). Records then stay out of the notes, and only the
        // career high can write there.
        FillBook(f.Book());
        CPlayer& smith = PutUpSmith(f);
        // One credit can raise more than one high, since a home run is also a hit. A stored 20
        // cannot be passed by the six credits a case gives at most, so the notes hold the text of
        // the tested high alone.
        for (int high : {CAREER_HIGH_HITS, CAREER_HIGH_RBI, CAREER_HIGH_HOME_RUNS})
            smith.m_careerHighs[high] = 20;
        // This must follow the loop, which would otherwise overwrite the case's prior value with
        // 20.
        smith.m_careerHighs[c.high] = static_cast<uint8_t>(c.prior);
        f.Bat(c.credit, c.times);
        EXPECT_EQ(smith.m_careerHighs[c.high], c.expected);
        EXPECT_EQ(f.Notes(), c.note);
        // A career high is told in the game's notes only; team news is kept for records.
        EXPECT_TRUE(f.TeamNews(VISITORS).empty());
    }
}

// The high and its mark move one way during a game. Three runs batted in pass the stored 2, and
// taking one back lowers the game's count to 2 while the high stays at 3.
TEST(BattingCareerHighs, ATakeBackNeverLowersAHighAndTheMarksEndWithTheGame) {
    CStatsFixture f;
    CPlayer& smith = PutUpSmith(f);
    smith.m_careerHighs[CAREER_HIGH_RBI] = 2;
    f.Bat(CREDIT_RUN_BATTED_IN, 3);
    f.Bat(CREDIT_RBI_TAKEN_BACK);
    EXPECT_EQ(smith.m_gameBatting.m_rbi, 2);
    EXPECT_EQ(smith.m_careerHighs[CAREER_HIGH_RBI], 3);
    // The mark outlives the take-back, so the game still counts as one whose RBI high has been
    // noted.
    EXPECT_EQ(smith.m_rbiHighSetThisGame, 1);

    const std::string note = "John Smith set a career high for RBI in a game! ";
    EXPECT_EQ(f.Notes(), note);

    // The next game starts with the marks clear: a new high is noted again.
    f.Team(VISITORS).ClearPlayersGameLines();
    EXPECT_EQ(smith.m_rbiHighSetThisGame, 0);
    EXPECT_EQ(smith.m_gameBatting.m_rbi, 0);
    // The high to beat is now the 3 of the first game, so the first three runs batted in change
    // nothing and the fourth brings the note.
    f.Bat(CREDIT_RUN_BATTED_IN, 4);
    EXPECT_EQ(smith.m_careerHighs[CAREER_HIGH_RBI], 4);
    // Clearing the players' game lines leaves the game's notes alone, so the same sentence stands
    // there twice.
    EXPECT_EQ(f.Notes(), note + note);
}

// The season total goes from 24 to 25 and only equals the old team record, which is enough to take
// it. The league's 30 is out of reach, so its holder must stay.
TEST(BattingRecords, ANewTeamHolderIsAnnouncedWithTheTeamsNameAndRaisesHisOwnRecordSilently) {
    CStatsFixture f;
    FillBook(f.Book());
    CPlayer& smith = PutUpSmith(f);
    smith.m_seasonBatting.m_homeRuns = 24;
    // Without a third argument Hold puts the entry in the hands of OTHER_HOLDER. That matters
    // because a batter who already holds a record raises it without any announcement.
    Hold(Team(f, RECORD_HOME_RUNS), 25);
    Hold(League(f, RECORD_HOME_RUNS), 30);

    f.Bat(CREDIT_HOME_RUN);

    const CRecordBookEntry& team = *Team(f, RECORD_HOME_RUNS);
    EXPECT_EQ(team.m_count, 25);
    EXPECT_EQ(team.GetHolderName(), "John Smith");
    EXPECT_EQ(team.GetTeamName(), "Harbor City Gulls");
    EXPECT_EQ(team.m_year, 2001);
    EXPECT_EQ(team.m_playerId, smith.m_id);
    EXPECT_EQ(League(f, RECORD_HOME_RUNS)->m_playerId, OTHER_HOLDER);
    // The same event is worded for its readers: the league news puts the team's abbreviation in
    // front and names the team in full, while team news and notes just say "Team".
    EXPECT_EQ(
        f.LeagueNews(),
        Lines{"1     HBC: John Smith sets a new season Harbor City Gulls-Record for Homeruns with 25!!!"});
    EXPECT_EQ(f.TeamNews(VISITORS),
              Lines{"1     John Smith sets a new season Team-Record for Homeruns with 25!!!"});
    EXPECT_TRUE(f.TeamNews(HOME).empty());
    EXPECT_EQ(f.Notes(), "John Smith sets a new season Team-Record for Homeruns with 25!!! ");
    EXPECT_TRUE(f.Game().m_recordSetThisGame);

    // The logs are emptied so that the check below sees only what the second home run writes.
    // Smith is the holder by now, so 26 must go into the book without a line. The reference team
    // still shows the new value because the entry itself is updated.
    f.Logs().Clear();
    f.Bat(CREDIT_HOME_RUN);
    EXPECT_EQ(team.m_count, 26);
    EXPECT_TRUE(f.Logs().Writes().empty());
}

TEST(BattingRecords, EqualingTheLeagueRecordTakesItWithTheLeaguesAbbreviation) {
    CStatsFixture f;
    FillBook(f.Book());
    CPlayer& smith = PutUpSmith(f);
    smith.m_seasonBatting.m_homeRuns = 29;
    // Smith already holds the team record, so his step from 29 to 30 is silent there and every
    // text expected below comes from the league record alone.
    Hold(Team(f, RECORD_HOME_RUNS), 29, smith.m_id);
    Hold(League(f, RECORD_HOME_RUNS), 30);

    f.Bat(CREDIT_HOME_RUN);

    const CRecordBookEntry& league = *League(f, RECORD_HOME_RUNS);
    EXPECT_EQ(league.m_count, 30);
    EXPECT_EQ(league.GetHolderName(), "John Smith");
    EXPECT_EQ(league.GetTeamName(), "Harbor City Gulls");
    EXPECT_EQ(league.m_year, 2001);
    EXPECT_EQ(league.m_day, 0); // a season record has no date
    EXPECT_EQ(league.m_playerId, smith.m_id);
    EXPECT_EQ(Team(f, RECORD_HOME_RUNS)->m_count, 30);
    EXPECT_EQ(f.LeagueNews(),
              Lines{"1     HBC: John Smith sets a new season NAT-Record for Homeruns with 30!!!"});
    EXPECT_EQ(f.TeamNews(VISITORS),
              Lines{"1     John Smith sets a new season NAT-Record for Homeruns with 30!!!"});
    EXPECT_EQ(f.Notes(), "John Smith sets a new season NAT-Record for Homeruns with 30!!! ");
    // The other league's section is not his.
    EXPECT_EQ(f.Book().LeagueEntry(0, RECORD_HOME_RUNS)->m_count, 999);
}

// One double lifts the season total from 39 to 40, past the team's 35 and level with the league's
// 40. Both records change hands in one credit, and the order of the two lines is part of what is
// tested, in the news and in the notes.
TEST(BattingRecords, ATeamAndLeagueRecordTakenTogetherAnnounceTheLeagueFirst) {
    CStatsFixture f;
    FillBook(f.Book());
    CPlayer& smith = PutUpSmith(f);
    smith.m_seasonBatting.m_doubles = 39;
    Hold(Team(f, RECORD_DOUBLES), 35);
    Hold(League(f, RECORD_DOUBLES), 40);

    f.Bat(CREDIT_DOUBLE);

    // The extra parentheses keep the commas of the braced list from being read as separators of
    // macro arguments.
    EXPECT_EQ(f.LeagueNews(),
              (Lines{"1     HBC: John Smith sets a new season NAT-Record for Doubles with 40!!!",
                     "1     HBC: John Smith sets a new season Harbor City Gulls-Record for Doubles "
                     "with 40!!!"}));
    EXPECT_EQ(f.TeamNews(VISITORS),
              (Lines{"1     John Smith sets a new season NAT-Record for Doubles with 40!!!",
                     "1     John Smith sets a new season Team-Record for Doubles with 40!!!"}));
    EXPECT_EQ(f.Notes(), "John Smith sets a new season NAT-Record for Doubles with 40!!! "
                         "John Smith sets a new season Team-Record for Doubles with 40!!! ");
}

// A strikeout counts an at-bat too, so one credit brings 299 to 300 and 99 to 100 and takes four
// season records. At-bats are told before strikeouts, and the league's record before the team's.
// None of the four reaches the league news.
TEST(BattingRecords, AtBatsAndStrikeoutsStayOutOfTheLeagueNewsAndBelowTheFloorNothingIsSaid) {
    CStatsFixture f;
    FillBook(f.Book());
    CPlayer& smith = PutUpSmith(f);
    smith.m_seasonBatting.m_atBats = 299;
    smith.m_seasonBatting.m_strikeouts = 99;
    Hold(Team(f, RECORD_AT_BATS), 250);
    Hold(Team(f, RECORD_STRIKEOUTS), 90);
    Hold(League(f, RECORD_AT_BATS), 300);
    Hold(League(f, RECORD_STRIKEOUTS), 100);
    // Held at 0, the two single-game records fall to the very first at-bat and strikeout. That
    // shows that a floor holds back the announcement and not the record.
    Hold(League(f, RECORD_GAME_AT_BATS), 0);
    Hold(League(f, RECORD_GAME_BATTER_STRIKEOUTS), 0);

    f.Bat(CREDIT_STRIKEOUT);

    EXPECT_TRUE(f.LeagueNews().empty());
    EXPECT_EQ(f.TeamNews(VISITORS),
              (Lines{"1     John Smith sets a new season NAT-Record for At-Bats with 300!!!",
                     "1     John Smith sets a new season Team-Record for At-Bats with 300!!!",
                     "1     John Smith sets a new season NAT-Record for Strikeouts with 100.",
                     "1     John Smith sets a new season Team-Record for Strikeouts with 100."}));
    // The single-game records changed hands below their floors of 6 and 5: silently.
    EXPECT_EQ(League(f, RECORD_GAME_AT_BATS)->m_playerId, smith.m_id);
    EXPECT_EQ(League(f, RECORD_GAME_BATTER_STRIKEOUTS)->m_playerId, smith.m_id);
    // A single-game record carries the full date of the game, here June 15, 2001, unlike a season
    // record, whose day stays 0.
    EXPECT_EQ(League(f, RECORD_GAME_BATTER_STRIKEOUTS)->m_day, 15);
    EXPECT_EQ(League(f, RECORD_GAME_BATTER_STRIKEOUTS)->m_month, 6);
    EXPECT_EQ(League(f, RECORD_GAME_BATTER_STRIKEOUTS)->m_year, 2001);
}

// The book is left empty here, so the first walk makes Smith the holder with a count of 1, too low
// to announce. The season total is then pushed to 120. The next walk brings 121, but he is raising
// his own record by then, so nothing is ever written.
TEST(BattingRecords, ARecordTakenBelowItsFloorIsNeverAnnouncedToItsHolder) {
    CStatsFixture f;
    CPlayer& smith = PutUpSmith(f);
    f.Bat(CREDIT_WALK);
    EXPECT_EQ(Team(f, RECORD_WALKS)->m_playerId, smith.m_id);
    EXPECT_EQ(League(f, RECORD_WALKS)->m_count, 1);
    smith.m_seasonBatting.m_walks = 120;
    f.Bat(CREDIT_WALK);
    EXPECT_EQ(League(f, RECORD_WALKS)->m_count, 121);
    EXPECT_EQ(Team(f, RECORD_WALKS)->m_count, 121);
    EXPECT_TRUE(f.Logs().Writes().empty());
    EXPECT_EQ(f.Notes(), "");
}

TEST(BattingRecords, RookieRecordsGoToBattersWithFewerThan130EarlierAtBats) {
    struct CCase {
        int earlierAtBats;
        bool rookie;
    };
    // 129 and 130 stand on either side of the limit, and 0 is a batter with no past at all.
    for (const CCase c : {CCase{129, true}, CCase{130, false}, CCase{0, true}}) {
        SCOPED_TRACE(c.earlierAtBats);
        CStatsFixture f;
        FillBook(f.Book());
        CPlayer& smith = PutUpSmith(f);
        smith.m_battingHistory[0].m_atBats = static_cast<uint16_t>(c.earlierAtBats);
        smith.m_seasonBatting.m_atBats = 200; // this season's do not count
        // The home run makes 100 hits and 20 home runs, equaling both league rookie records and
        // passing the team's 18. The ordinary season records keep the values from FillBook, so no
        // other line can slip in.
        smith.m_seasonBatting.m_hits = 99;
        smith.m_seasonBatting.m_homeRuns = 19;
        Hold(League(f, RECORD_ROOKIE_HITS), 100);
        Hold(League(f, RECORD_ROOKIE_HOME_RUNS), 20);
        Hold(Team(f, RECORD_ROOKIE_HOME_RUNS), 18);

        f.Bat(CREDIT_HOME_RUN);

        EXPECT_EQ(League(f, RECORD_ROOKIE_HITS)->m_playerId, c.rookie ? smith.m_id : OTHER_HOLDER);
        EXPECT_EQ(League(f, RECORD_ROOKIE_HOME_RUNS)->m_playerId, c.rookie ? smith.m_id : OTHER_HOLDER);
        EXPECT_EQ(Team(f, RECORD_ROOKIE_HOME_RUNS)->m_playerId, c.rookie ? smith.m_id : OTHER_HOLDER);
        if (!c.rookie) {
            // For the batter with 130 earlier at-bats the same home run must leave no trace in any
            // log, which also shows that the 200 at-bats of the current season were not what
            // decided.
            EXPECT_TRUE(f.Logs().Writes().empty());
            continue;
        }
        // The record kinds come in turn, hits before home runs, and within a kind the league goes
        // before the team. The team's rookie hits record was left out of reach, so it has no line.
        EXPECT_EQ(
            f.LeagueNews(),
            (Lines{
                "1     HBC: John Smith sets a new season NAT Rookie-Record for Hits with 100!!!",
                "1     HBC: John Smith sets a new season NAT Rookie-Record for Homeruns with 20!!!",
                "1     HBC: John Smith sets a new season Harbor City Gulls Rookie-Record for Homeruns with "
                "20!!!"}));
        EXPECT_EQ(f.TeamNews(VISITORS),
                  (Lines{"1     John Smith sets a new season NAT Rookie-Record for Hits with 100!!!",
                         "1     John Smith sets a new season NAT Rookie-Record for Homeruns with 20!!!",
                         "1     John Smith sets a new season Team Rookie-Record for Homeruns with 20!!!"}));
    }
}

// Regular and extra-inning games have separate entries: inning 9 tests the first, inning 10 the
// second. Five hits equal either record and make team news, but only the regular one is league
// news at that count.
TEST(BattingRecords, SingleGameHitsInExtraInningsNeedASixthHitForTheLeagueNews) {
    struct CCase {
        int inning;
        int entry;
        const char* middle;
        bool leagueNews;
    };
    const CCase cases[] = {
        {9, RECORD_GAME_HITS, " sets a new single game ", true},
        {10, RECORD_GAME_HITS_EXTRA_INNINGS, " sets a new single Extra-Inning Game ", false}};
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.inning);
        CStatsFixture f;
        FillBook(f.Book());
        CPlayer& smith = PutUpSmith(f);
        // A high of 9 keeps five hits from adding a career-high note, which would spoil the exact
        // comparison of the notes.
        smith.m_careerHighs[CAREER_HIGH_HITS] = 9;
        Hold(League(f, c.entry), 5);
        f.SetInning(c.inning);
        f.Bat(CREDIT_SINGLE, 4);
        // Four hits stay under the held 5, and none of the other records touched on the way may
        // raise the flag. The fifth hit is therefore what sets it.
        EXPECT_FALSE(f.Game().m_recordSetThisGame);

        f.Bat(CREDIT_SINGLE);

        const std::string body = std::string("John Smith") + c.middle + "NAT-Record for Hits with 5!!!";
        EXPECT_EQ(f.LeagueNews(), c.leagueNews ? Lines{"1     HBC: " + body} : Lines{});
        EXPECT_EQ(f.TeamNews(VISITORS), Lines{"1     " + body});
        EXPECT_EQ(f.Notes(), body + " ");
        EXPECT_TRUE(f.Game().m_recordSetThisGame);
        EXPECT_EQ(League(f, c.entry)->m_day, 15);
        EXPECT_EQ(League(f, c.entry)->m_month, 6);
    }
}

// The record is held at the number of home runs hit, so only the last one takes it. At three, team
// news and notes have the line and the league news stays empty; at four the league news gets it
// too.
TEST(BattingRecords, AThirdHomerRecordMakesTeamNewsAndAFourthLeagueNews) {
    for (int record : {3, 4}) {
        SCOPED_TRACE(record);
        CStatsFixture f;
        FillBook(f.Book());
        CPlayer& smith = PutUpSmith(f);
        smith.m_careerHighs[CAREER_HIGH_HITS] = 9;
        smith.m_careerHighs[CAREER_HIGH_HOME_RUNS] = 9;
        Hold(League(f, RECORD_GAME_HOME_RUNS), record);

        f.Bat(CREDIT_HOME_RUN, record);

        const std::string body = "John Smith sets a new single game NAT-Record for Homeruns with " +
                                 std::to_string(record) + "!!!";
        EXPECT_EQ(f.LeagueNews(), record == 4 ? Lines{"1     HBC: " + body} : Lines{});
        EXPECT_EQ(f.TeamNews(VISITORS), Lines{"1     " + body});
        EXPECT_EQ(f.Notes(), body + " ");
    }
}

// The book is empty, so a first credit takes whatever it touches. Taking at-bats never raises the
// flag, while an empty team hits entry does. With Smith already holding the team's hits at 0, his
// single only raises his own record there and takes the league's below its floor, and the flag
// stays down.
TEST(BattingRecords, TheRecordFlagSkipsAtBatsAndWaitsForTheFloorOfTheLeaguesHitsRecords) {
    struct CCase {
        const char* name;
        CBatterCredit credit;
        int teamHitsHolder; // 0: an empty entry; else its holder, at value 0
        bool flag;
    };
    const CCase cases[] = {
        {"at-bats", CREDIT_OUT, 0, false},
        {"team hits", CREDIT_SINGLE, 0, true},
        {"league hits below the floor", CREDIT_SINGLE, 3, false},
        {"doubles", CREDIT_DOUBLE, 3, true},
        {"strikeouts", CREDIT_STRIKEOUT, 3, true},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CStatsFixture f;
        CPlayer& smith = PutUpSmith(f);
        // The table gives holder 3 to mean Smith himself. With another id the hits cases would
        // test a change of holder instead.
        ASSERT_EQ(smith.m_id, 3);
        if (c.teamHitsHolder != 0)
            Hold(Team(f, RECORD_HITS), 0, c.teamHitsHolder);
        f.Bat(c.credit);
        EXPECT_EQ(f.Game().m_recordSetThisGame, c.flag);
        // The at-bats record does change hands in silence; an id of 0 here means that the entry is
        // still empty.
        EXPECT_EQ(League(f, RECORD_AT_BATS)->m_playerId, c.credit.atBats > 0 ? smith.m_id : 0);
    }
}

// Team numbers 0 and 41 and league 2 have no section in the book, and 255 has none of either kind.
// A bad number skips only its own check: with team 41 in league 1 the league's single-game record
// is still taken, and with team 7 in league 2 the team's record is.
TEST(BattingRecords, ATeamOutsideTheBookSkipsTheChecksThatWouldIndexIt) {
    struct CCase {
        int number;
        int conference;
        bool teamChecked;
        bool leagueChecked;
    };
    const CCase cases[] = {
        {41, 1, false, true}, {0, 1, false, true}, {7, 2, true, false}, {255, 255, false, false}};
    for (const CCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << "/" << c.conference);
        CStatsFixture f;
        PutUpSmith(f);
        f.Team(VISITORS).m_number = static_cast<uint8_t>(c.number);
        f.Team(VISITORS).m_conference = static_cast<uint8_t>(c.conference);

        f.Bat(CREDIT_SINGLE);

        EXPECT_EQ(!f.Book().TeamEntry(7, RECORD_HITS)->IsEmpty(), c.teamChecked);
        // The league's season hits record is looked at only after the team's.
        EXPECT_TRUE(f.Book().LeagueEntry(1, RECORD_HITS)->IsEmpty());
        EXPECT_EQ(!f.Book().LeagueEntry(1, RECORD_GAME_HITS)->IsEmpty(), c.leagueChecked);
        EXPECT_TRUE(f.Book().LeagueEntry(0, RECORD_GAME_HITS)->IsEmpty());
    }
}

TEST(BattingRecords, NamesFillTheirFieldsToTheWidthWithoutTerminator) {
    CStatsFixture f;
    CPlayer& batter = PutUpSmith(f);
    batter.SetFirstName("Maximilianusabc"); // 15 characters: no terminator in the record
    batter.SetLastName("Bartholomewsonx");
    f.Team(VISITORS).SetName("Harbor City Gulls of the Bay Area");
    CRecordBookEntry* entry = Team(f, RECORD_HITS);
    // Forty characters of an older holder fill the field first. The new name has 15 + 1 + 15 = 31,
    // so anything left over from the old one would show right behind it.
    entry->SetHolderName("Someone With A Name Of Forty Characters!");

    f.Bat(CREDIT_SINGLE);

    EXPECT_EQ(entry->GetHolderName(), "Maximilianusabc Bartholomewsonx");
    EXPECT_EQ(entry->GetTeamName(), "Harbor City Gulls of");
    // The team name is cut at 20 characters, and the last place, index 19, holds a letter. Code
    // that reads this field must stop at its width and not look for a terminator.
    EXPECT_EQ(entry->m_teamName[19], 'f');
    EXPECT_EQ(entry->m_holderName[31], 0);
}
