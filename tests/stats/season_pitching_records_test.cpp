// The season pitching records of the record book after a game: who takes them and when a
// new holder makes the news.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameEndFixture.h"
#include "league/RecordBook.h"

namespace {
using Lines = std::vector<std::string>;
// Must differ from the id of every pitcher used, because a record is news only when it passes from
// one holder to another.
constexpr int OTHER_HOLDER = 99;
constexpr int VISITORS_TEAM = 7;
constexpr int VISITORS_LEAGUE = 1;

// Puts a complete old entry in place, with name, team and year, so a test can see that a new
// holder replaces each of them. Passing a pitcher's own id makes the record already his. The
// assertion leaves only this helper, in time to avoid using a null entry.
void Hold(CRecordBookEntry* entry, int value, int holder = OTHER_HOLDER) {
    ASSERT_NE(entry, nullptr);
    entry->m_count = value;
    entry->SetHolderName("Old Timer");
    entry->SetTeamName("Old Team");
    entry->m_year = 1950;
    entry->m_playerId = holder;
}

// Every record out of reach of this game's pitchers, held by somebody else.
void FillBook(CRecordBook& book) {
    for (auto& section : book.m_leagueSections)
        for (CRecordBookEntry& entry : section)
            Hold(&entry, 250);
    for (auto& section : book.m_teamSections)
        for (CRecordBookEntry& entry : section)
            Hold(&entry, 250);
}

CRecordBookEntry* TeamRecord(CGameEndFixture& f, int entry) {
    return f.Book().TeamEntry(VISITORS_TEAM, entry);
}
CRecordBookEntry* LeagueRecord(CGameEndFixture& f, int entry) {
    return f.Book().LeagueEntry(VISITORS_LEAGUE, entry);
}

// A veteran: 400 innings in his past seasons.
void MakeVeteran(CPlayer& pitcher) {
    // The season being played is 2001, so this row lies in the past. Up to 25 past innings still
    // make a rookie, as the cases further down show; 400 are far beyond that.
    pitcher.m_pitchingHistory[0].m_year = 2000;
    pitcher.m_pitchingHistory[0].m_innings = 400;
}

// Works from what the game and the players hold at that moment, so counters, decisions and the
// save must be set before the call.
void Update(CGameEndFixture& f) { CPlayerStatistics::UpdateSeasonPitchingRecords(f.Game()); }
} // namespace

TEST(SeasonPitchingRecords, ATeamGamesRecordIsNewsWhenTakenFromAnotherHolderPastTen) {
    // The old record is 10: with 11 it is broken, with 10 it is tied. He takes it both times, but
    // only a count above 10 is news.
    for (int games : {11, 10}) {
        SCOPED_TRACE(games);
        CGameEndFixture f;
        FillBook(f.Book());
        CPlayer& reliever = f.Reliever(VISITORS);
        // He has to have pitched in this game for his record to be looked at.
        f.Relieve(VISITORS, reliever);
        Hold(TeamRecord(f, RECORD_GAMES_PITCHED), 10);
        reliever.m_seasonPitching.m_games = static_cast<uint8_t>(games);
        Update(f);

        const std::string body =
            "Lefty Baker sets a new season Team-Record for Games with " + std::to_string(games) + "!!!";
        EXPECT_EQ(f.TeamNews(VISITORS), games == 11 ? Lines{"1     " + body} : Lines{});
        EXPECT_EQ(f.Notes(), games == 11 ? body + " " : "");
        // A team's games record stays in the team news and the notes and does not reach the
        // league.
        EXPECT_EQ(f.LeagueNews(), Lines{});
        // A reference into the book, so the checks after the second update read the new state of
        // the same entry.
        const CRecordBookEntry& entry = *TeamRecord(f, RECORD_GAMES_PITCHED);
        EXPECT_EQ(entry.m_count, games);
        EXPECT_EQ(entry.GetHolderName(), "Lefty Baker");
        EXPECT_EQ(entry.GetTeamName(), "Harbor City Gulls");
        EXPECT_EQ(entry.m_year, 2001);
        EXPECT_EQ(entry.m_playerId, reliever.m_id);

        // He holds it now: his next appearance raises it silently.
        f.Logs().Clear();
        // In the pass with 10 this step goes to 11 and so crosses the floor, but since he is the
        // holder already there is still no news.
        reliever.m_seasonPitching.m_games = static_cast<uint8_t>(games + 1);
        Update(f);
        EXPECT_EQ(entry.m_count, games + 1);
        EXPECT_EQ(f.TeamNews(VISITORS), Lines{});
    }
}

TEST(SeasonPitchingRecords, TyingTheLeagueWinsRecordIsNewsPastTwenty) {
    for (int wins : {21, 20}) {
        SCOPED_TRACE(wins);
        CGameEndFixture f;
        FillBook(f.Book());
        CPlayer& winner = f.Starter(VISITORS);
        MakeVeteran(winner);
        f.Decide(&winner, &f.Starter(HOME));
        Hold(TeamRecord(f, RECORD_WINS), 18);
        // The league record stands at exactly his wins, a tie, while the team record of 18 is
        // beaten outright.
        Hold(LeagueRecord(f, RECORD_WINS), wins);
        winner.m_seasonPitching.m_wins = static_cast<uint8_t>(wins);
        Update(f);

        const std::string n = std::to_string(wins);
        const std::string league = "Walt Abbott sets a new season NAT-Record for Wins with " + n + "!!!";
        const std::string team = "Walt Abbott sets a new season Team-Record for Wins with " + n + "!!!";
        if (wins == 21) {
            // The league news gives the club's code in front and its full name in the text; the
            // club's own news just says Team-Record. In both, and in the notes, the league record
            // comes before the team's.
            EXPECT_EQ(f.LeagueNews(),
                      (Lines{"1     HBC: " + league,
                             "1     HBC: Walt Abbott sets a new season Harbor City Gulls-Record "
                             "for Wins with 21!!!"}));
            EXPECT_EQ(f.TeamNews(VISITORS), (Lines{"1     " + league, "1     " + team}));
            EXPECT_EQ(f.Notes(), league + " " + team + " ");
        } else {
            EXPECT_EQ(f.LeagueNews(), Lines{});
            EXPECT_EQ(f.TeamNews(VISITORS), Lines{});
            EXPECT_EQ(f.Notes(), "");
        }
        // Checked for 20 wins too: below the news floor both records still change hands, silently.
        EXPECT_EQ(LeagueRecord(f, RECORD_WINS)->m_playerId, winner.m_id);
        EXPECT_EQ(TeamRecord(f, RECORD_WINS)->m_playerId, winner.m_id);
    }
}

TEST(SeasonPitchingRecords, EachRecordHasItsOwnPitcherFloorAndText) {
    // Index into the array of pitchers below; both must keep the same order.
    enum { STARTER, CLOSER, LOSER };
    struct CCase {
        const char* name;
        int record;
        // Points to the counter of the season line that the record is about, so one loop can set
        // losses, starts, saves or wins.
        uint8_t CSeasonPitchingLine::*count;
        int who;
        bool teamRecord; // else the league's record, his team's already his
        int value;
        int pastInnings;
        Lines leagueNews, teamNews;
    };
    // A count must be above the floor to be news: 31 saves are and 30 are not, 16 rookie wins are
    // and 15 are not. Losses and games started reach only the team news. The two rookie wins rows
    // with 25 and 26 past innings mark where a rookie ends.
    const CCase cases[] = {
        {"league losses",
         RECORD_LOSSES,
         &CSeasonPitchingLine::m_losses,
         LOSER,
         false,
         11,
         400,
         {},
         {"1     Roy Jensen sets a new season ALP-Record for Losses with 11."}},
        {"team losses",
         RECORD_LOSSES,
         &CSeasonPitchingLine::m_losses,
         LOSER,
         true,
         11,
         400,
         {},
         {"1     Roy Jensen sets a new season Team-Record for Losses with 11."}},
        {"league games started",
         RECORD_GAMES_STARTED,
         &CSeasonPitchingLine::m_gamesStarted,
         STARTER,
         false,
         11,
         400,
         {},
         {"1     Walt Abbott sets a new season NAT-Record for Games Started with 11!!!"}},
        {"league saves",
         RECORD_SAVES,
         &CSeasonPitchingLine::m_saves,
         CLOSER,
         false,
         31,
         400,
         {"1     HBC: Lefty Baker sets a new season NAT-Record for Saves with 31!!!"},
         {"1     Lefty Baker sets a new season NAT-Record for Saves with 31!!!"}},
        {"team saves",
         RECORD_SAVES,
         &CSeasonPitchingLine::m_saves,
         CLOSER,
         true,
         31,
         400,
         {"1     HBC: Lefty Baker sets a new season Harbor City Gulls-Record for Saves with 31!!!"},
         {"1     Lefty Baker sets a new season Team-Record for Saves with 31!!!"}},
        {"saves at the floor", RECORD_SAVES, &CSeasonPitchingLine::m_saves, CLOSER, true, 30, 400, {}, {}},
        {"rookie saves",
         RECORD_ROOKIE_SAVES,
         &CSeasonPitchingLine::m_saves,
         CLOSER,
         false,
         31,
         25,
         {"1     HBC: Lefty Baker sets a new season NAT Rookie-Record for Saves with 31!!!"},
         {"1     Lefty Baker sets a new season NAT Rookie-Record for Saves with 31!!!"}},
        {"rookie wins",
         RECORD_ROOKIE_WINS,
         &CSeasonPitchingLine::m_wins,
         STARTER,
         false,
         16,
         25,
         {"1     HBC: Walt Abbott sets a new season NATRookie-Record for Wins with 16!!!"},
         {"1     Walt Abbott sets a new season NATRookie-Record for Wins with 16!!!"}},
        {"rookie wins, no rookie",
         RECORD_ROOKIE_WINS,
         &CSeasonPitchingLine::m_wins,
         STARTER,
         false,
         16,
         26,
         {},
         {}},
        {"rookie wins at the floor",
         RECORD_ROOKIE_WINS,
         &CSeasonPitchingLine::m_wins,
         STARTER,
         false,
         15,
         0,
         {},
         {}},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CGameEndFixture f;
        FillBook(f.Book());
        CPlayer* const pitchers[] = {&f.Starter(VISITORS), &f.Reliever(VISITORS), &f.Starter(HOME)};
        f.Relieve(VISITORS, *pitchers[CLOSER]);
        // The decision names the winner and the loser, here the two starters. The save is set by
        // itself and goes to the visitors' reliever.
        f.Decide(pitchers[STARTER], pitchers[LOSER]);
        f.Game().m_savePitcher = pitchers[CLOSER];
        CPlayer& pitcher = *pitchers[c.who];
        pitcher.m_pitchingHistory[0].m_year = 2000;
        pitcher.m_pitchingHistory[0].m_innings = static_cast<uint16_t>(c.pastInnings);
        pitcher.m_seasonPitching.m_innings = 90; // this season's innings make nobody a veteran
        pitcher.m_seasonPitching.*c.count = static_cast<uint8_t>(c.value);
        // The loser is the home starter, so his news and his records belong to the other club and
        // the other league.
        const int side = c.who == LOSER ? HOME : VISITORS;
        const CTeam& team = f.Team(side);
        CRecordBookEntry* const teamEntry = f.Book().TeamEntry(team.m_number, c.record);
        CRecordBookEntry* const leagueEntry = f.Book().LeagueEntry(team.m_conference, c.record);
        if (c.teamRecord) {
            Hold(teamEntry, 5);
        } else {
            Hold(leagueEntry, 5);
            // For a league row the team record is already his own at 5. Raising it makes no news,
            // so the expected lines hold the league record alone.
            Hold(teamEntry, 5, pitcher.m_id);
        }
        Update(f);

        EXPECT_EQ(f.LeagueNews(), c.leagueNews);
        EXPECT_EQ(f.TeamNews(side), c.teamNews);
        // Only the pitcher with 26 past innings leaves the record at 5. The rookie at the floor
        // takes it with 15 wins, even though nothing is announced.
        const bool rookieLeft = c.pastInnings > 25 && c.record == RECORD_ROOKIE_WINS;
        EXPECT_EQ((c.teamRecord ? teamEntry : leagueEntry)->m_count, rookieLeft ? 5 : c.value);
    }
}

TEST(SeasonPitchingRecords, AGameThatDoesNotCountOrADamagedTeamChangesNoRecord) {
    CGameEndFixture f;
    f.Decide(&f.Starter(VISITORS), &f.Starter(HOME));
    // The book is empty, so 30 wins would take any wins record if the game counted.
    f.Starter(VISITORS).m_seasonPitching.m_wins = 30;
    f.Game().m_nonCounting = true;
    Update(f);
    EXPECT_TRUE(f.Book().TeamEntry(VISITORS_TEAM, RECORD_WINS)->IsEmpty());
    EXPECT_TRUE(f.Book().LeagueEntry(VISITORS_LEAGUE, RECORD_WINS)->IsEmpty());
    EXPECT_EQ(f.LeagueNews(), Lines{});

    // A team number outside the book: the records of a team are not looked at, the league's
    // own records still are.
    f.Game().m_nonCounting = false;
    f.Team(VISITORS).m_number = 41;
    f.Starter(VISITORS).m_seasonPitching.m_gamesStarted = 3;
    Update(f);
    // The 30 wins do not reach the league either: its wins record is only tried together with the
    // team's. Games started are tried for the league directly, so the 3 starts get in.
    EXPECT_TRUE(f.Book().LeagueEntry(VISITORS_LEAGUE, RECORD_WINS)->IsEmpty());
    EXPECT_EQ(f.Book().LeagueEntry(VISITORS_LEAGUE, RECORD_GAMES_STARTED)->m_count, 3);
}

TEST(SeasonPitchingRecords, GamesStartedHaveNoTeamRecord) {
    CGameEndFixture f;
    f.Starter(VISITORS).m_seasonPitching.m_gamesStarted = 30;
    // Games are set as well so that the team has a record to take; the last check then proves that
    // its records were looked at in this update.
    f.Starter(VISITORS).m_seasonPitching.m_games = 30;
    Update(f);
    EXPECT_EQ(f.Book().LeagueEntry(VISITORS_LEAGUE, RECORD_GAMES_STARTED)->m_count, 30);
    // Goes through all the teams, so a count of starts stored under the wrong team would be found
    // too.
    for (int team = 1; team <= 40; ++team)
        EXPECT_TRUE(f.Book().TeamEntry(team, RECORD_GAMES_STARTED)->IsEmpty()) << team;
    EXPECT_EQ(f.Book().TeamEntry(VISITORS_TEAM, RECORD_GAMES_PITCHED)->m_count, 30);
}
