// Crediting a pitching event: the lines it reaches, innings and defensive innings, the
// bookkeeping of a pitching change and of run support, career highs and the walk and
// strikeout records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CreditingCalls.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/RecordBook.h"
#include "league/Team.h"

namespace {
// Feeds pitching events to the crediting code and checks which lines, splits and records they
// reach and which they must leave alone. A test sets the state before the event, such as season
// totals, pitchers used or the holder of a record, calls Pitch and then reads the pitcher's lines,
// the record book, the news and the game's notes. Crediting adds up in all of these, so each case
// of a table starts from a new fixture. The innings pair here lets different kinds of line be
// compared as whole innings plus thirds.
struct CInnings {
    int innings;
    int thirds;
    bool operator==(const CInnings&) const = default;
};
CInnings InningsOf(const CPitchingLine& line) { return {line.m_innings, line.m_thirds}; }
CInnings InningsOf(const CSeasonPitchingLine& line) { return {line.m_innings, line.m_thirds}; }
CInnings InningsOf(const CFieldingLine& line) { return {line.m_innings, line.m_thirds}; }

// The home side's reliever replaces its starter on the mound.
CPlayer& BringInReliever(CStatsFixture& f) {
    CPlayer& reliever = f.Reliever(HOME);
    // The list of pitchers used and the mound are separate state. An addition to the list alone
    // already ends the starter's run support, while the mound tells who is pitching when a run is
    // charged to somebody else.
    f.Game().m_pitchersUsed[HOME].push_back(&reliever);
    f.PutOnMound(HOME, reliever);
    return reliever;
}

// The home side's entries: league 0 and team 2 of the book, fixed here and not read from the team.
CRecordBookEntry* League(CStatsFixture& f, int entry) { return f.Book().LeagueEntry(0, entry); }
CRecordBookEntry* Team(CStatsFixture& f, int entry) { return f.Book().TeamEntry(2, entry); }

// Roy Jensen, the home starter (team 2 "Millbrook Miners", league 0 "ALP"), a veteran.
CPlayer& Jensen(CStatsFixture& f) {
    CPlayer& jensen = f.Starter(HOME);
    jensen.m_pitchingHistory[0].m_year = 2000;
    // 180 innings in a season before the fixture's 2001 put him well past the limit of 26 earlier
    // innings, so the rookie record stays out of the tests that use him.
    jensen.m_pitchingHistory[0].m_innings = 180;
    return jensen;
}

using Lines = std::vector<std::string>;
} // namespace

TEST(PitcherCrediting, OutsCarryIntoInningsInEveryLineAndBehindHim) {
    for (const bool postseason : {false, true}) {
        SCOPED_TRACE(postseason ? "postseason" : "regular season");
        CStatsFixture f;
        f.SetPostseason(postseason);
        CPlayer& reliever = BringInReliever(f);

        // He takes over with one out and records the last two outs of the inning, then a
        // double play in the next.
        Pitch(f, PITCH_OUT, reliever);
        Pitch(f, PITCH_OUT_ON_BASES, reliever);
        f.SetInning(2);
        Pitch(f, PITCH_DOUBLE_PLAY, reliever);

        // One out, one out on the bases and two from the double play make 4 outs, which carry into
        // 1 inning and 1 third.
        const CInnings oneAndOne{1, 1};
        const CInnings none{0, 0};
        // The game's and the week's lines count both kinds of game. The postseason line fills only
        // in the postseason, and the season, home and month lines only outside it.
        EXPECT_EQ(InningsOf(reliever.m_gamePitching), oneAndOne);
        EXPECT_EQ(InningsOf(reliever.m_pitchingThisWeek), oneAndOne);
        EXPECT_EQ(InningsOf(reliever.m_pitchingPostseason), postseason ? oneAndOne : none);
        for (const CPitchingLine* line : {&reliever.m_pitchingHome, &reliever.m_pitchingByMonth[2]})
            EXPECT_EQ(InningsOf(*line), postseason ? none : oneAndOne);
        EXPECT_EQ(InningsOf(reliever.m_seasonPitching), postseason ? none : oneAndOne);
        // Three events but two batters: the out on the bases ends nobody's plate appearance.
        EXPECT_EQ(reliever.m_seasonPitching.m_battersFaced, postseason ? 0 : 2);
        // The hand lines keep no innings; he is no starter.
        EXPECT_EQ(InningsOf(reliever.m_pitchingVsLeft), none);
        EXPECT_EQ(reliever.m_seasonPitching.m_inningsAsStarter, 0);
        EXPECT_EQ(InningsOf(reliever.m_pitchingAway), none);
        // Everybody in the field, the pitcher at position 1 too.
        EXPECT_EQ(InningsOf(reliever.m_fielding[1]), postseason ? none : oneAndOne);
        // Defensive innings go to each home fielder at the position he plays; the visitors'
        // fielder checked after the loop must get none, as his side is batting.
        for (int position = 2; position <= 9; ++position)
            EXPECT_EQ(InningsOf(f.Fielder(HOME, position).m_fielding[position]),
                      postseason ? none : oneAndOne);
        EXPECT_EQ(InningsOf(f.Fielder(VISITORS, 2).m_fielding[2]), none);
    }
}

TEST(PitcherCrediting, AStarterAloneOnTheMoundEarnsStarterInningsAndRunSupport) {
    CStatsFixture f;
    CPlayer& starter = f.Starter(HOME);
    Pitch(f, PITCH_OUT, starter, 4);
    EXPECT_EQ(InningsOf(starter.m_seasonPitching), (CInnings{1, 1}));
    // Only whole innings are kept as a starter: 4 outs give 1, and the extra third is not counted.
    EXPECT_EQ(starter.m_seasonPitching.m_inningsAsStarter, 1);

    // His side bats: the runs it scores while he is its only pitcher support him. The runs
    // are charged to the visitors' starter.
    f.PutUp(f.Fielder(HOME, 3));
    // Putting a home batter up makes the visitors the fielding side, so runs charged to their
    // starter are runs scored for the home starter.
    CPlayer& visitor = f.Starter(VISITORS);
    Pitch(f, PITCH_EARNED_RUN, visitor, 2);
    EXPECT_EQ(starter.m_seasonPitching.m_runSupport, 2);
    // The divisor is the whole innings as a starter: 2 runs x 9 / 1 inning = 18.0. With the extra
    // third counted it would be 13.5.
    EXPECT_DOUBLE_EQ(starter.m_seasonPitching.m_runSupportPerNine, 18.0);
    EXPECT_EQ(visitor.m_seasonPitching.m_runs, 2);

    // Once his side has used a second pitcher, nothing more.
    f.Game().m_pitchersUsed[HOME].push_back(&f.Reliever(HOME));
    // The run still goes to the visitor, but the home starter's support stays at 2 although nobody
    // has replaced him on the mound: the length of the list decides.
    Pitch(f, PITCH_EARNED_RUN, visitor);
    EXPECT_EQ(starter.m_seasonPitching.m_runSupport, 2);
}

TEST(PitcherCrediting, ARunChargedAfterHeLeftCountsAsARunnerLeftWhoScored) {
    CStatsFixture f;
    CPlayer& starter = f.Starter(HOME);
    starter.m_seasonPitching.m_runnersLeft = 2;
    CPlayer& reliever = BringInReliever(f);
    reliever.m_seasonPitching.m_inheritedRunners = 2;

    // The pitcher charged is not the one on the mound. That difference books the run twice over,
    // as a runner the starter left and as one the reliever inherited, while the run itself counts
    // against the starter alone. One of two runners gives 50.0 on each side.
    Pitch(f, PITCH_EARNED_RUN, starter);

    EXPECT_EQ(starter.m_gamePitching.m_runs, 1);
    EXPECT_EQ(starter.m_seasonPitching.m_runs, 1);
    EXPECT_EQ(starter.m_seasonPitching.m_earnedRuns, 1);
    EXPECT_EQ(starter.m_seasonPitching.m_runnersLeftScored, 1);
    EXPECT_DOUBLE_EQ(starter.m_seasonPitching.m_runnersLeftScoredPct, 50.0);
    EXPECT_EQ(reliever.m_seasonPitching.m_inheritedRunnersScored, 1);
    EXPECT_DOUBLE_EQ(reliever.m_seasonPitching.m_inheritedRunnersScoredPct, 50.0);
    EXPECT_EQ(reliever.m_seasonPitching.m_runs, 0);

    // A run of his own while on the mound is no inherited runner of anybody.
    Pitch(f, PITCH_EARNED_RUN, reliever);
    EXPECT_EQ(reliever.m_seasonPitching.m_runs, 1);
    EXPECT_EQ(reliever.m_seasonPitching.m_inheritedRunnersScored, 1);
    EXPECT_EQ(reliever.m_seasonPitching.m_runnersLeftScored, 0);
}

TEST(PitcherCrediting, TheBattersHandTheSideAndTheMonthPickTheSplits) {
    struct CCase {
        bool batsRight;
        int fieldingSide;
        int month;
        int monthIndex;
    };
    // The expected indexes fit the month minus 4, held within the six month lines: June gives 2,
    // October would be 6 and goes to 5, March would be -1 and goes to 0. The cases also vary the
    // batter's hand and the side in the field.
    const CCase cases[] = {{false, HOME, 6, 2}, {true, VISITORS, 10, 5}, {true, HOME, 3, 0}};
    for (const CCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.batsRight << c.fieldingSide << c.month);
        CStatsFixture f;
        f.League().m_month = c.month;
        // The batter must come from the other side; 1 - side relies on the two sides being
        // numbered 0 and 1.
        f.PutUp(f.Fielder(1 - c.fieldingSide, 4));
        f.Game().m_batterBatsRight = c.batsRight ? 1 : 0;
        CPlayer& pitcher = f.Starter(c.fieldingSide);

        Pitch(f, PITCH_DOUBLE, pitcher);
        Pitch(f, PITCH_OUT, pitcher);

        const CPitchingLine& hand = c.batsRight ? pitcher.m_pitchingVsRight : pitcher.m_pitchingVsLeft;
        const CPitchingLine& other = c.batsRight ? pitcher.m_pitchingVsLeft : pitcher.m_pitchingVsRight;
        EXPECT_EQ(hand.m_battersFaced, 2);
        EXPECT_EQ(hand.m_doubles, 1);
        // A double and an out are 1 hit and 2 total bases in 2 at-bats: 1/2 = 0.5 for the average
        // and 2/2 = 1.0 for slugging.
        EXPECT_DOUBLE_EQ(hand.m_avgAgainst, 0.5);
        EXPECT_DOUBLE_EQ(hand.m_slgAgainst, 1.0);
        EXPECT_EQ(other.m_battersFaced, 0);
        const bool home = c.fieldingSide == HOME;
        EXPECT_EQ((home ? pitcher.m_pitchingHome : pitcher.m_pitchingAway).m_hits, 1);
        EXPECT_EQ((home ? pitcher.m_pitchingAway : pitcher.m_pitchingHome).m_hits, 0);
        // All six months are read, so an out booked in a second month would show as well.
        for (int m = 0; m < 6; ++m)
            EXPECT_EQ(pitcher.m_pitchingByMonth[m].m_thirds, m == c.monthIndex ? 1 : 0);
        const CSeasonPitchingLine& season = pitcher.m_seasonPitching;
        EXPECT_EQ(season.m_hits, 1);
        EXPECT_EQ(season.m_totalBases, 2);
        EXPECT_EQ(season.m_atBats, 2);
        EXPECT_DOUBLE_EQ(season.m_era, 0.0);
        EXPECT_DOUBLE_EQ(season.m_avgAgainst, 0.5);
    }
}

TEST(PitcherCrediting, ACareerHighIsNotedOnceAGameAndOnlyPastItsMark) {
    struct CCase {
        const char* name;
        CPitcherCredit credit;
        int high;
        int prior;
        int calls;
        int expectedHigh;
        const char* note; // "" none
    };
    // In the second case the sixth strikeout lifts the high from 5 to 6 and writes the note; the
    // seventh lifts it to 7 without another. The last two cases fix the mark for hits: a raise to
    // 10 stays silent, a raise to 11 is noted.
    const CCase cases[] = {
        // Raised to 3 (no note) and again to 7: the first raise decides.
        {"strikeouts, small first raise", PITCH_STRIKEOUT, CAREER_HIGH_STRIKEOUTS, 2, 7, 7, ""},
        {"strikeouts past 5", PITCH_STRIKEOUT, CAREER_HIGH_STRIKEOUTS, 5, 7, 7,
         "Roy Jensen sets a career high for K's in a game! "},
        {"walks past 4", PITCH_WALK, CAREER_HIGH_WALKS_ALLOWED, 4, 6, 6,
         "Roy Jensen gives up a career high number of walks in this game. "},
        {"hits past 10", PITCH_SINGLE, CAREER_HIGH_HITS_ALLOWED, 10, 11, 11,
         "Roy Jensen gives up a career high number of hits in this game. "},
        {"hits at 10", PITCH_SINGLE, CAREER_HIGH_HITS_ALLOWED, 9, 10, 10, ""},
    };
    // Career highs are raised and noted in the postseason too, unlike the records, so each case
    // must give the same result in both.
    for (const bool postseason : {false, true})
        for (const CCase& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (postseason ? ", postseason" : ""));
            CStatsFixture f;
            f.SetPostseason(postseason);
            CPlayer& jensen = Jensen(f);
            jensen.m_careerHighs[c.high] = static_cast<uint8_t>(c.prior);
            Pitch(f, c.credit, jensen, c.calls);
            EXPECT_EQ(jensen.m_careerHighs[c.high], c.expectedHigh);
            EXPECT_EQ(f.Notes(), c.note);
        }
}

TEST(PitchingRecords, SeasonWalksTieAnotherHoldersRecordWithoutLeagueNews) {
    CStatsFixture f;
    // In an empty book every record is within reach, so the book is filled first; Hold then sets
    // the entries under test. In the other order the filling could overwrite them.
    FillBook(f.Book());
    Hold(League(f, RECORD_WALKS_ALLOWED), 90);
    Hold(Team(f, RECORD_WALKS_ALLOWED), 90);
    CPlayer& jensen = Jensen(f);
    // The next walk makes 90, equal to both records. Drawing level is enough to take an entry from
    // another holder.
    jensen.m_seasonPitching.m_walks = 89;

    Pitch(f, PITCH_WALK, jensen);

    for (const CRecordBookEntry* entry : {League(f, RECORD_WALKS_ALLOWED), Team(f, RECORD_WALKS_ALLOWED)}) {
        EXPECT_EQ(entry->m_count, 90);
        EXPECT_EQ(entry->m_playerId, jensen.m_id);
        EXPECT_EQ(entry->GetHolderName(), "Roy Jensen");
        EXPECT_EQ(entry->GetTeamName(), "Millbrook Miners");
        EXPECT_EQ(entry->m_year, 2001);
    }
    EXPECT_TRUE(f.LeagueNews().empty());
    EXPECT_EQ(f.TeamNews(HOME),
              (Lines{"1     Roy Jensen sets a new season ALP-Record for Bases on Balls with 90!!!",
                     "1     Roy Jensen sets a new season Team-Record for Bases on Balls with 90!!!"}));
    EXPECT_EQ(f.Notes(),
              "Roy Jensen sets a new season ALP-Record for Bases on Balls with 90!!! Roy Jensen sets a "
              "new season Team-Record for Bases on Balls with 90!!! ");
    EXPECT_TRUE(f.Game().m_recordSetThisGame);

    // His own record grows silently.
    Pitch(f, PITCH_WALK, jensen);
    // The count follows him to 91, but the team news stays at the two lines written when the
    // record changed hands.
    EXPECT_EQ(League(f, RECORD_WALKS_ALLOWED)->m_count, 91);
    EXPECT_EQ(f.TeamNews(HOME).size(), 2u);
}

TEST(PitchingRecords, GameWalksEndWithAFullStopAndKeepTheDate) {
    CStatsFixture f;
    FillBook(f.Book());
    Hold(League(f, RECORD_GAME_WALKS_ALLOWED), 7);
    CPlayer& jensen = Jensen(f);

    // The first six walks stay below the record of 7 and the seventh ties it, so exactly one line
    // is expected. No team line goes with it: single-game walks are taken as a league record only.
    Pitch(f, PITCH_WALK, jensen, 7);

    const CRecordBookEntry& entry = *League(f, RECORD_GAME_WALKS_ALLOWED);
    EXPECT_EQ(entry.m_playerId, jensen.m_id);
    // A single-game entry stores the day and month of the game.
    EXPECT_EQ(entry.m_day, 15);
    EXPECT_EQ(entry.m_month, 6);
    EXPECT_TRUE(f.LeagueNews().empty());
    EXPECT_EQ(f.TeamNews(HOME),
              (Lines{"1     Roy Jensen sets a new single game ALP-Record for Bases on Balls with 7."}));
    EXPECT_TRUE(f.Game().m_recordSetThisGame);
}

TEST(PitchingRecords, BelowTwoHundredStrikeoutsTheLeagueRecordChangesHandsSilently) {
    // The league record's new holder marks the game only with its news; the team's marks it
    // on any change of holder.
    for (const bool ownTeamRecord : {false, true}) {
        SCOPED_TRACE(ownTeamRecord ? "he holds the team record" : "another holds the team record");
        CStatsFixture f;
        FillBook(f.Book());
        CPlayer& jensen = Jensen(f);
        Hold(League(f, RECORD_PITCHER_STRIKEOUTS), 150);
        Hold(Team(f, RECORD_PITCHER_STRIKEOUTS), 149, ownTeamRecord ? jensen.m_id : OTHER_HOLDER);
        // The strikeout makes 150, which ties another holder's league record and passes the team's
        // 149. Both entries change, yet 150 is below the 200 at which the season case of the next
        // test expects news.
        jensen.m_seasonPitching.m_strikeouts = 149;

        Pitch(f, PITCH_STRIKEOUT, jensen);

        EXPECT_EQ(League(f, RECORD_PITCHER_STRIKEOUTS)->m_playerId, jensen.m_id);
        EXPECT_EQ(Team(f, RECORD_PITCHER_STRIKEOUTS)->m_count, 150);
        // When he already holds the team record it only grows, and the silent league change leaves
        // the game unmarked.
        EXPECT_EQ(f.Game().m_recordSetThisGame, !ownTeamRecord);
        EXPECT_TRUE(f.LeagueNews().empty());
        EXPECT_TRUE(f.TeamNews(HOME).empty());
        EXPECT_EQ(f.Notes(), "");
    }
}

TEST(PitchingRecords, StrikeoutRecordsAnnounceLeagueThenTeam) {
    struct CCase {
        const char* name;
        int entry;
        int prior; // the pitcher's season or game strikeouts before the call
        // League news starts with the team's short name and spells out the team in the team-record
        // line; the team's own news has no such prefix and says "Team-Record".
        Lines leagueNews;
        Lines teamNews;
    };
    const CCase cases[] = {
        {"season",
         RECORD_PITCHER_STRIKEOUTS,
         199,
         {"1     MIL: Roy Jensen sets a new season ALP-Record for Strikeouts with 200!!!",
          "1     MIL: Roy Jensen sets a new season Millbrook Miners-Record for Strikeouts with 200!!!"},
         {"1     Roy Jensen sets a new season ALP-Record for Strikeouts with 200!!!",
          "1     Roy Jensen sets a new season Team-Record for Strikeouts with 200!!!"}},
        {"game",
         RECORD_GAME_STRIKEOUTS,
         13,
         {"1     MIL: Roy Jensen sets a new single game ALP-Record for Strikeouts with 14!!!",
          "1     MIL: Roy Jensen sets a new single game Millbrook Miners-Record for Strikeouts with 14!!!"},
         {"1     Roy Jensen sets a new single game ALP-Record for Strikeouts with 14!!!",
          "1     Roy Jensen sets a new single game Team-Record for Strikeouts with 14!!!"}},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CStatsFixture f;
        FillBook(f.Book());
        CPlayer& jensen = Jensen(f);
        // One strikeout ties the league record and passes the team record: 200 against 200 and 199
        // for the season, 14 against 14 and 13 for the game. Both announcements must come from
        // that one call, league first.
        Hold(League(f, c.entry), c.prior + 1);
        Hold(Team(f, c.entry), c.prior);
        // The season record is checked against the season line and the game record against the
        // game line, so only the matching total is raised; the other starts from its fixture value
        // and stays short of its record.
        if (c.entry == RECORD_GAME_STRIKEOUTS)
            jensen.m_gamePitching.m_strikeouts = static_cast<uint16_t>(c.prior);
        else
            jensen.m_seasonPitching.m_strikeouts = static_cast<uint16_t>(c.prior);

        Pitch(f, PITCH_STRIKEOUT, jensen);

        EXPECT_EQ(f.LeagueNews(), c.leagueNews);
        EXPECT_EQ(f.TeamNews(HOME), c.teamNews);
        EXPECT_TRUE(f.Game().m_recordSetThisGame);
        EXPECT_TRUE(f.TeamNews(VISITORS).empty());
    }
}

TEST(PitchingRecords, ARookieBelowTwentySixEarlierInningsTakesTheRookieRecord) {
    struct CCase {
        int earlierInnings;
        int teamRookieValue; // the team's entry is compared, never written
        bool taken;
    };
    // His 120 strikeouts beat the league's 100 in each case. 25 earlier innings still make a
    // rookie and 26 do not, while in the third case the team's 121 blocks the league record
    // although he qualifies.
    const CCase cases[] = {{25, 0, true}, {26, 0, false}, {25, 121, false}};
    for (const CCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.earlierInnings << " " << c.teamRookieValue);
        CStatsFixture f;
        FillBook(f.Book());
        Hold(League(f, RECORD_ROOKIE_PITCHER_STRIKEOUTS), 100);
        Hold(Team(f, RECORD_ROOKIE_PITCHER_STRIKEOUTS), c.teamRookieValue);
        CPlayer& rookie = f.Starter(HOME);
        rookie.m_pitchingHistory[0].m_year = 2000;
        rookie.m_pitchingHistory[0].m_innings = static_cast<uint16_t>(c.earlierInnings);
        rookie.m_seasonPitching.m_innings = 150; // this season's innings do not count against him
        rookie.m_seasonPitching.m_strikeouts = 119;

        Pitch(f, PITCH_STRIKEOUT, rookie);

        EXPECT_EQ(League(f, RECORD_ROOKIE_PITCHER_STRIKEOUTS)->m_count, c.taken ? 120 : 100);
        EXPECT_EQ(Team(f, RECORD_ROOKIE_PITCHER_STRIKEOUTS)->m_count, c.teamRookieValue);
        // Even when he takes the league record with more than the team's 0, the team entry keeps
        // its holder.
        EXPECT_EQ(Team(f, RECORD_ROOKIE_PITCHER_STRIKEOUTS)->m_playerId, OTHER_HOLDER);
        const std::string body = "Roy Jensen sets a new season ALP Rookie Record for Strikeouts with 120!!!";
        EXPECT_EQ(f.LeagueNews(), c.taken ? Lines{"1     MIL: " + body} : Lines{});
        EXPECT_EQ(f.TeamNews(HOME), c.taken ? Lines{"1     " + body} : Lines{});
        EXPECT_EQ(f.Game().m_recordSetThisGame, c.taken);
    }
}

TEST(PitchingRecords, OnlyCountingRegularSeasonGamesCheckRecordsAndOnlyInTheBook) {
    // A damaged team number skips the records the team takes part in; the league's own
    // single-game record stays open. A damaged league skips the league's records.
    struct CCase {
        const char* name;
        bool postseason;
        bool nonCounting;
        int teamNumber;
        int conference;
        bool teamRecords;
        bool leagueGameRecord;
    };
    // Teams count from 1 and leagues from 0, so 0, 41 and league 2 are the first values outside
    // the book. With the book empty, a missed check would show at once as a new holder.
    const CCase cases[] = {{"postseason", true, false, 2, 0, false, false},
                           {"exhibition", false, true, 2, 0, false, false},
                           {"team number 0", false, false, 0, 0, false, true},
                           {"team number 41", false, false, 41, 0, false, true},
                           {"league 2", false, false, 2, 2, true, false}};
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CStatsFixture f; // an empty book: every record is within reach
        f.SetPostseason(c.postseason);
        f.Game().m_nonCounting = c.nonCounting;
        f.Team(HOME).m_number = static_cast<uint8_t>(c.teamNumber);
        f.Team(HOME).m_conference = static_cast<uint8_t>(c.conference);
        CPlayer& jensen = Jensen(f);

        Pitch(f, PITCH_STRIKEOUT, jensen, 3);
        Pitch(f, PITCH_WALK, jensen, 2);

        CRecordBook& book = f.Book();
        // The whole book is searched, not only the entries of interest, so that a record written
        // under a wrong league, team or entry is caught too. A holder id of 0 means the entry was
        // not taken.
        for (int league = 0; league < RECORD_BOOK_LEAGUES; ++league)
            for (int entry = 0; entry < RECORD_BOOK_LEAGUE_ENTRIES; ++entry) {
                const bool taken = c.leagueGameRecord && league == 0 && entry == RECORD_GAME_WALKS_ALLOWED;
                EXPECT_EQ(book.LeagueEntry(league, entry)->m_playerId, taken ? jensen.m_id : 0) << entry;
            }
        for (int team = 1; team <= RECORD_BOOK_TEAMS; ++team)
            for (int entry = 0; entry < RECORD_BOOK_TEAM_ENTRIES; ++entry) {
                // Under league 2 the team's entries stay open: season walks, season strikeouts and
                // game strikeouts. Game walks are missing here because they are kept for the
                // league alone.
                const bool taken = c.teamRecords && team == 2 &&
                                   (entry == RECORD_WALKS_ALLOWED || entry == RECORD_PITCHER_STRIKEOUTS ||
                                    entry == RECORD_GAME_STRIKEOUTS);
                EXPECT_EQ(book.TeamEntry(team, entry)->m_playerId, taken ? jensen.m_id : 0) << entry;
            }
        EXPECT_EQ(f.Game().m_recordSetThisGame, c.teamRecords || c.leagueGameRecord);
        EXPECT_TRUE(f.LeagueNews().empty());
        // The lines are credited all the same.
        EXPECT_EQ(jensen.m_gamePitching.m_strikeouts, 3);
        // The walks go to the postseason or the season line by the kind of game; the exhibition
        // game and the damaged numbers still fill the season line.
        EXPECT_EQ((c.postseason ? jensen.m_pitchingPostseason.m_walks : jensen.m_seasonPitching.m_walks), 2);
    }
}
