// The season's closing records (batting average, rookie average, ERA) and the recap in the
// league and team histories.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "InStep.h"
#include "common/helpers.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/RecordBook.h"
#include "league/Team.h"
#include "platform/files.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLogSink.h"
#include "support/UnsteppedChanges.h"

namespace {
std::string Golden(const std::string& name) {
    // A golden file that can't be read yields a text naming it, so the comparison fails with the
    // file's name in its output instead of stopping the test program.
    return ReadWholeFile(std::string(KORVANE_TEST_DATA_DIR) + name)
        .value_or("<missing golden file " + name + ">");
}

// A finished 162-game season of the generated league with no statistics yet.
class SeasonClose : public ::testing::Test {
protected:
    // The constructor fixes what the expected values rest on: 162 games set the at-bats and
    // innings a player needs, and 2005 is the year stored with the new records.
    explicit SeasonClose(int leagues = 2) : m_league(Spec(leagues)) {
        m_league->m_seasonGames = 162;
        m_league->m_year = 2005;
        for (auto& player : g_allPlayers) {
            if (!player)
                continue;
            // With each player's season lines emptied, only those a test fills through Bat or
            // Pitch can lead a list or take a record.
            player->m_seasonBatting = {};
            player->m_seasonPitching = {};
        }
    }

    static CTestLeagueSpec Spec(int leagues) {
        CTestLeagueSpec spec;
        spec.m_leagueCount = leagues;
        return spec;
    }

    // The n-th player of a team's organisation (pitchers or not).
    static CPlayer& Member(int team, bool pitcher, int n) {
        // The team is loaded from its file on each call, but the reference returned outlives this
        // local object, so the list has to point at players held elsewhere. The tests rely on
        // that: they change the players in memory and don't save them.
        CTeam t;
        t.Load(team);
        t.BuildOrganizationListUnscouted();
        // The short circuit lowers n only for players of the wanted kind. With n = 1 and pitcher
        // true, the first pitcher takes n from 1 to 0 and the second is returned; batters in
        // between don't count.
        for (CPlayer* player : t.m_players)
            if ((player->m_isPitcher != 0) == pitcher && n-- == 0)
                return *player;
        throw std::runtime_error("too few players");
    }

    static void Bat(CPlayer& p, int atBats, int hits, int homeRuns, int rbi) {
        p.m_seasonBatting.m_atBats = static_cast<uint16_t>(atBats);
        p.m_seasonBatting.m_hits = static_cast<uint16_t>(hits);
        // The average is stored beside the hits and at-bats it comes from, so the three agree;
        // zero at-bats give 0 instead of a division by zero.
        p.m_seasonBatting.m_avg = atBats > 0 ? static_cast<double>(hits) / atBats : 0;
        p.m_seasonBatting.m_homeRuns = static_cast<uint8_t>(homeRuns);
        p.m_seasonBatting.m_rbi = static_cast<uint8_t>(rbi);
        p.m_seasonBatting.m_games = 150;
    }

    static void Pitch(CPlayer& p, int innings, double era, int wins, int saves) {
        p.m_seasonPitching.m_innings = static_cast<uint16_t>(innings);
        // The ERA is set directly, with no earned runs behind it.
        p.m_seasonPitching.m_era = era;
        p.m_seasonPitching.m_wins = static_cast<uint8_t>(wins);
        p.m_seasonPitching.m_saves = static_cast<uint8_t>(saves);
        p.m_seasonPitching.m_games = 30;
    }

    static void SetStanding(int number, int wins, int losses, double gamesBehind, int place, double avg,
                            double era) {
        CTeam team;
        team.Load(number);
        team.m_wins = static_cast<uint8_t>(wins);
        team.m_losses = static_cast<uint8_t>(losses);
        // Wins and losses must not both be zero here. Games behind and the place are taken as
        // given, so the caller has to keep them consistent with the records.
        team.m_winPct = static_cast<double>(wins) / (wins + losses);
        team.m_gamesBehind = gamesBehind;
        team.m_divisionPlace = static_cast<uint8_t>(place);
        team.m_battingTotals.m_avg = avg;
        team.m_pitchingTotals.m_era = era;
        team.m_pitchingTotals.m_innings = static_cast<uint16_t>(9 * (wins + losses)); // the ERA's innings
        {
            CLayingOutLeague layingOut;
            ASSERT_TRUE(team.Save(number));
        }
    }

    CTestLeague m_league;
    CRecordingLogSink m_sink;
};

class SeasonCloseOneLeague : public SeasonClose {
protected:
    SeasonCloseOneLeague() : SeasonClose(1) {}
};
} // namespace

// The old records go to the folder first, the players' numbers stay in memory, and the results are
// read from a book loaded afresh after the step.
TEST_F(SeasonClose, RecordsNeedMoreThanTheMinimumAndRookiesAFreshCareer) {
    CRecordBook before;
    before.Load();
    // An old team record of .300 that an equal average takes over.
    before.TeamEntry(2, RECORD_BATTING_AVERAGE)->m_rate = 0.3;
    before.TeamEntry(2, RECORD_BATTING_AVERAGE)->SetHolderName("Old Holder");
    // An ERA record that an equal ERA leaves alone.
    before.TeamEntry(2, RECORD_EARNED_RUN_AVERAGE)->m_rate = 2.5;
    before.TeamEntry(2, RECORD_EARNED_RUN_AVERAGE)->SetHolderName("Old Ace");
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(before.Save());
    }

    // At 200 / 502 = .398 he would beat the rookie's 170 / 503 = .338, so the rookie holding the
    // record shows that 502 at-bats are not enough.
    CPlayer& atMinimum = Member(1, false, 0);
    Bat(atMinimum, 502, 200, 10, 50); // .398, not above the minimum
    CPlayer& rookie = Member(1, false, 1);
    Bat(rookie, 503, 170, 10, 50); // .338
    // 130 at-bats in an earlier year still leave him a rookie, so he is expected to hold both the
    // overall and the rookie record.
    rookie.m_battingHistory[0].m_year = 2004;
    rookie.m_battingHistory[0].m_atBats = 130;
    CPlayer& secondYear = Member(1, false, 2);
    Bat(secondYear, 600, 180, 10, 50); // .300
    secondYear.m_battingHistory[0].m_year = 2004;
    secondYear.m_battingHistory[0].m_atBats = 131;
    // 153 / 510 rounds to the same double as the literal 0.3 in the old record, which makes this a
    // true tie. His 4000 earlier at-bats keep team 2's rookie record empty.
    CPlayer& equal = Member(2, false, 0);
    Bat(equal, 510, 153, 10, 50); // .300 exactly
    equal.m_battingHistory[0].m_year = 2004;
    equal.m_battingHistory[0].m_atBats = 4000;
    CPlayer& ace = Member(1, true, 0);
    Pitch(ace, 162, 2.1, 15, 0); // innings equal to the games
    // His 1.0 is better than the ace's 2.1, so only the missing inning keeps him from the record.
    CPlayer& shortAce = Member(1, true, 1);
    Pitch(shortAce, 161, 1.0, 15, 0);
    CPlayer& equalAce = Member(2, true, 0);
    Pitch(equalAce, 200, 2.5, 15, 0);

    RunInStep([&] { m_league->WriteSeasonRecords(); });

    CRecordBook book;
    book.Load();
    CTeam team1;
    team1.Load(1);
    const int league1 = team1.m_conference;
    const CRecordBookEntry* average = book.TeamEntry(1, RECORD_BATTING_AVERAGE);
    EXPECT_EQ(average->GetHolderName(), rookie.FullName());
    EXPECT_DOUBLE_EQ(average->m_rate, 170.0 / 503);
    EXPECT_EQ(average->m_playerId, rookie.m_id);
    EXPECT_EQ(average->m_year, 2005);
    // The book's team name is compared with the first 20 characters only, as a longer name is cut
    // there.
    EXPECT_EQ(average->GetTeamName(), team1.GetName().substr(0, 20));
    EXPECT_EQ(book.TeamEntry(1, RECORD_ROOKIE_BATTING_AVERAGE)->GetHolderName(), rookie.FullName());
    // His .338 also beats the two .300 averages, so he leads the league's entries whichever league
    // those batters are in.
    EXPECT_EQ(book.LeagueEntry(league1, RECORD_BATTING_AVERAGE)->m_playerId, rookie.m_id);
    EXPECT_EQ(book.LeagueEntry(league1, RECORD_ROOKIE_BATTING_AVERAGE)->m_playerId, rookie.m_id);
    EXPECT_EQ(book.TeamEntry(1, RECORD_EARNED_RUN_AVERAGE)->GetHolderName(), ace.FullName());
    EXPECT_DOUBLE_EQ(book.TeamEntry(1, RECORD_EARNED_RUN_AVERAGE)->m_rate, 2.1);

    EXPECT_EQ(book.TeamEntry(2, RECORD_BATTING_AVERAGE)->GetHolderName(), equal.FullName());
    EXPECT_TRUE(book.TeamEntry(2, RECORD_ROOKIE_BATTING_AVERAGE)->IsEmpty());
    EXPECT_EQ(book.TeamEntry(2, RECORD_EARNED_RUN_AVERAGE)->GetHolderName(), "Old Ace");
}

TEST_F(SeasonClose, ALeagueOutsideTheBookWritesOnlyTeamRecords) {
    CTeam team;
    team.Load(1);
    team.m_conference = 5;
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(team.Save(1));
    }
    // 200 / 600 is well clear of the minimum, so the team record is written and only the team's
    // league number can leave the league entries empty.
    Bat(Member(1, false, 0), 600, 200, 10, 50);
    RunInStep([&] { m_league->WriteSeasonRecords(); });
    CRecordBook book;
    book.Load();
    EXPECT_FALSE(book.TeamEntry(1, RECORD_BATTING_AVERAGE)->IsEmpty());
    EXPECT_TRUE(book.LeagueEntry(0, RECORD_BATTING_AVERAGE)->IsEmpty());
    EXPECT_TRUE(book.LeagueEntry(1, RECORD_BATTING_AVERAGE)->IsEmpty());
}

TEST_F(SeasonClose, RecapOfATwoLeagueSeason) {
    SetStanding(1, 90, 72, 0, 1, 0.271, 3.95);
    SetStanding(2, 86, 76, 4, 2, 0.262, 4.21);
    SetStanding(3, 100, 62, 0, 1, 0.28, 3.5);
    // Team 4 has played 161 games, one fewer than team 3: ((100 - 98) + (63 - 62)) / 2 = 1.5 games
    // behind.
    SetStanding(4, 98, 63, 1.5, 2, 0.259, 3.88);
    m_league->m_postseasonRoundCount = 1;
    CopyToFixedField("Final", m_league->m_roundNames[0].m_name, sizeof m_league->m_roundNames[0].m_name);
    // The second argument picks the side in both setters, so team 3 has 4 wins and team 1 has 2.
    m_league->SetSeriesTeam(0, 0, 1, 3);
    m_league->SetSeriesTeam(0, 1, 1, 1);
    m_league->SetSeriesWins(0, 0, 1, 4);
    m_league->SetSeriesWins(0, 1, 1, 2);

    // Six batters with enough at-bats (one exactly at the minimum), one short of it.
    const int atBats[] = {502, 550, 600, 520, 580, 610, 501};
    // The averages run .339, .291, .317, .269, .302, .328 and .499. The last batter leads in
    // average and home runs but is short of at-bats; of the other six, the .269 falls outside a
    // top five.
    const int hits[] = {170, 160, 190, 140, 175, 200, 250};
    const int homeRuns[] = {10, 44, 30, 5, 12, 25, 60};
    for (int i = 0; i < 7; ++i) {
        // i = 0 to 3 gives the first batter of teams 1 to 4, and i = 4 to 6 the second batter of
        // teams 1 to 3.
        CPlayer& p = Member(1 + i % 4, false, i / 4);
        Bat(p, atBats[i], hits[i], homeRuns[i], 40 + 10 * i);
        p.m_battingHistory[0].SetTeams("T" + std::to_string(1 + i % 4));
    }
    // A batter whose 25 history rows are all used shows no teams.
    CPlayer& veteran = Member(2, false, 1);
    // He is the loop's i = 5, a .328 hitter whose first row was just given "T2". A year in each
    // row is what marks them all as used.
    for (CBattingSeason& row : veteran.m_battingHistory)
        row.m_year = 1990;
    // Three pitchers with enough innings (one exactly the games), one short; two closers.
    Pitch(Member(1, true, 0), 162, 3.1, 14, 0);
    Pitch(Member(2, true, 0), 200, 2.75, 18, 0);
    Pitch(Member(3, true, 0), 190, 4.0, 11, 0);
    // One inning short with the lowest ERA, he would head the ERA list if the limit let him in.
    Pitch(Member(4, true, 0), 161, 1.5, 20, 0);
    Pitch(Member(3, true, 1), 60, 2.2, 3, 31);
    Pitch(Member(4, true, 1), 55, 2.9, 2, 12);
    for (int team = 1; team <= 4; ++team)
        for (int n = 0; n < 2; ++n)
            Member(team, true, n).m_pitchingHistory[0].SetTeams("P" + std::to_string(team));

    RunInStep([&] { m_league->WriteSeasonRecap(); });

    for (const char* file : {"lhistory.txt", "this1.txt", "this2.txt", "this4.txt"}) {
        const std::string golden = std::string("recap/") + file;
        // The players are the generated league's: a change to how it is made changes the names.
        if (std::getenv("KORVANE_UPDATE_GOLDEN")) {
            // With the variable set, the golden file is rewritten from the present output before
            // the comparison, which then checks nothing more than the writing and reading back.
            // Look over the changed files before keeping them.
            EXPECT_TRUE(WriteWholeFileAtomic(std::string(KORVANE_TEST_DATA_DIR) + golden, m_sink.Text(file)));
        }
        EXPECT_EQ(m_sink.Text(file), Golden(golden)) << file;
    }
}

TEST_F(SeasonCloseOneLeague, NoPlayoffsBlockAndFewerQualifiersFewerLines) {
    for (int i = 0; i < 3; ++i)
        Bat(Member(1 + i, false, 0), 600, 150 + i, 10 + i, 50 + i);
    RunInStep([&] { m_league->WriteSeasonRecap(); });
    const std::vector<std::string> lines = m_sink.Lines("lhistory.txt");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "6  Playoffs :"), 0);
    const auto heading = std::find(lines.begin(), lines.end(), "6  TOP 5 in BATTING AVG :");
    ASSERT_NE(heading, lines.end());
    // The standings end in the team rows, then the three empty lines around the missing
    // playoffs, then the first list.
    ASSERT_GE(heading - lines.begin(), 5);
    EXPECT_EQ(*(heading - 1), "");
    EXPECT_EQ(*(heading - 2), "");
    EXPECT_EQ(*(heading - 3), "");
    EXPECT_EQ(*(heading - 4), "");
    // rfind with position 0 is a test for a prefix: the line must start with "3   ".
    EXPECT_EQ((heading - 5)->rfind("3   ", 0), 0u);
    // Three qualifiers take the lines heading + 1 to heading + 3, so the empty line comes at + 4
    // and the next list at + 5, with no filler for the two unused places.
    EXPECT_EQ(*(heading + 4), "");
    EXPECT_EQ(*(heading + 5), "6  TOP 5 in HOMERUNS :");
    EXPECT_EQ(lines[lines.size() - 3], "~");
    // The season closed is 2005, so the history ends by opening the section of the year after it.
    EXPECT_EQ(lines[lines.size() - 2], "6 2006 RECAP:");
}
