// The all-star selection: the score, the quota passes, the stored teams, the news and what
// is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "InStep.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "league/startup.h"
#include "league/texttables.h"
#include "platform/files.h"
#include "support/LeagueFixtures.h"
#include "support/NothingLeftToSave.h"
#include "support/RecordingLogSink.h"
#include "support/UnsteppedChanges.h"

namespace {

constexpr int INJURED = 5;
constexpr int DAY_TO_DAY = 6;

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Four teams, one per division: the first league is teams 1-2, the second 3-4. Every player of
// the first league starts with empty season lines, healthy, with a high score left over from
// an earlier ranking; each team has played 10 games.
class AllStarGame : public ::testing::Test {
protected:
    AllStarGame() {
        CTestLeagueSpec spec;
        spec.m_fillMinorClubs = false;
        m_league = std::make_unique<CTestLeague>(spec);
        for (int number = 1; number <= 2; ++number) {
            CTeam team;
            team.Load(number);
            team.m_gamesPlayed = 10;
            {
                CLayingOutLeague layingOut;
                team.Save(number);
            }
            team.BuildOrganizationListUnscouted();
            for (CPlayer* player : team.m_players) {
                player->m_seasonBatting = {};
                player->m_seasonPitching = {};
                player->m_healthStatus = 0;
                player->m_sortScore = 5e9;
                (player->m_isPitcher ? m_pitchers : m_batters).push_back(player);
            }
        }
    }

    static void Bat(CPlayer& player, int position, int hits) {
        player.m_position = static_cast<int16_t>(position);
        player.m_seasonBatting.m_hits = static_cast<uint16_t>(hits);
        player.m_seasonBatting.m_avg = 0.3;
        player.m_seasonBatting.m_slg = 0.5;
    }

    static void Pitch(CPlayer& player, int role, int innings, double era) {
        player.m_pitcherRole = static_cast<uint8_t>(role);
        player.m_seasonPitching.m_innings = static_cast<uint16_t>(innings);
        player.m_seasonPitching.m_era = era;
    }

    static std::vector<int> Selected(int number) {
        CTeam team;
        team.Load(number);
        std::vector<int> ids;
        for (int slot = 0; slot < 250; ++slot)
            if (team.m_playerSlots[slot] != 0)
                ids.push_back(team.m_playerSlots[slot]);
        return ids;
    }

    static bool Has(const std::vector<int>& ids, const CPlayer* player) {
        return std::find(ids.begin(), ids.end(), player->m_id) != ids.end();
    }

    std::unique_ptr<CTestLeague> m_league;
    std::vector<CPlayer*> m_batters, m_pitchers;
};

} // namespace

TEST_F(AllStarGame, QuotasScoresAndHealthDecideWhoIsChosen) {
    ASSERT_GE(m_batters.size(), 6u);
    ASSERT_GE(m_pitchers.size(), 8u);
    // All batters at catcher with nothing: the quota passes find their players by position.
    for (CPlayer* batter : m_batters)
        Bat(*batter, 2, 0);
    CPlayer& firstA = *m_batters[0];
    CPlayer& firstB = *m_batters[1];
    CPlayer& firstC = *m_batters[2];
    CPlayer& injured = *m_batters[3];
    CPlayer& dayToDay = *m_batters[4];
    Bat(firstA, 3, 30);
    Bat(firstB, 3, 20);
    Bat(firstC, 3, 10);
    Bat(injured, 3, 100);
    injured.m_healthStatus = INJURED;
    Bat(dayToDay, 7, 1);
    dayToDay.m_healthStatus = DAY_TO_DAY;

    // Six starters: five with their innings, one below the threshold of his team's 10 games.
    for (CPlayer* pitcher : m_pitchers)
        Pitch(*pitcher, 2, 0, 4.0);
    CPlayer& perfect = *m_pitchers[0];
    Pitch(perfect, 1, 10, 0.0);
    for (int i = 1; i <= 4; ++i)
        Pitch(*m_pitchers[i], 1, 12, 6.0);
    CPlayer& shortOfInnings = *m_pitchers[5];
    Pitch(shortOfInnings, 1, 9, 1.0);

    RunInStep([&] { (**m_league).PrepareAllStarGame(); });
    const int allStars = (**m_league).GetTeamCount() + 1;
    const std::vector<int> ids = Selected(allStars);

    EXPECT_TRUE(Has(ids, &firstA));
    EXPECT_TRUE(Has(ids, &firstB)); // the second first baseman of pass 12
    EXPECT_FALSE(Has(ids, &firstC));
    EXPECT_FALSE(Has(ids, &injured));
    EXPECT_TRUE(Has(ids, &dayToDay));
    EXPECT_TRUE(Has(ids, &perfect));
    EXPECT_EQ(perfect.m_seasonPitching.m_era, 0.0);
    EXPECT_DOUBLE_EQ(perfect.m_sortScore, 4 / 0.1 * 40);
    EXPECT_FALSE(Has(ids, &shortOfInnings));
    EXPECT_LT(shortOfInnings.m_sortScore, 0);
    for (int i = 1; i <= 4; ++i)
        EXPECT_TRUE(Has(ids, m_pitchers[i])) << i;

    // 5 starters, then as many middle relievers as the quota and the league allow.
    int starters = 0, relievers = 0, closers = 0;
    for (int id : ids) {
        const CPlayer* player = PlayerById(id);
        ASSERT_NE(player, nullptr);
        starters += player->m_isPitcher && player->m_pitcherRole == 1;
        relievers += player->m_isPitcher && player->m_pitcherRole == 2;
        closers += player->m_isPitcher && player->m_pitcherRole == 3;
        EXPECT_EQ(player->m_displayTeamNumber, 0);
        EXPECT_EQ(player->m_isDraftEligible, 0);
    }
    EXPECT_EQ(starters, 5);
    EXPECT_EQ(relievers, std::min<int>(5, static_cast<int>(m_pitchers.size()) - 6));
    EXPECT_EQ(closers, 0); // nobody closes in this league: a smaller team
    EXPECT_LE(ids.size(), 25u);
}

TEST_F(AllStarGame, TheTeamsAndTheNews) {
    CRecordingLogSink logs;
    CLeague& league = **m_league;
    RunInStep([&] { league.PrepareAllStarGame(); });

    for (int j = 0; j < 2; ++j) {
        SCOPED_TRACE(j);
        const CLeagueConference& conference = league.GetConference(j);
        const std::string abbreviation = conference.GetAbbreviation();
        CTeam team;
        team.Load(league.GetTeamCount() + j + 1);
        EXPECT_EQ(team.m_number, league.GetTeamCount() + j + 1);
        EXPECT_EQ(team.GetName(), abbreviation + " Allstars");
        EXPECT_EQ(team.GetAbbreviation(), abbreviation);
        EXPECT_EQ(team.m_usesDesignatedHitter, conference.m_designatedHitter);
        EXPECT_EQ(team.m_conference, j);
        EXPECT_GE(team.m_ballpark, conference.GetFirstTeam());
        EXPECT_LE(team.m_ballpark, conference.GetLastTeam());
        EXPECT_FALSE(Selected(team.m_number).empty());
    }

    // Per league: the heading, one line per player, an empty line.
    std::vector<std::string> lines = logs.Lines("lnews.txt");
    // From the first heading on (the day's header comes before it).
    lines.erase(lines.begin(), std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
                    return line.rfind("6  These", 0) == 0;
                }));
    const std::vector<int> first = Selected(league.GetTeamCount() + 1);
    ASSERT_GE(lines.size(), first.size() + 2);
    EXPECT_EQ(lines[0], "6  These players were selected for the " +
                            league.GetConference(0).GetAbbreviation() + " KRVN-Allstar Team :");
    const CPlayer* player = PlayerById(first[0]);
    const std::string who =
        "1     " + PositionAbbrev(player->m_position) + " " + player->FirstName() + " " + player->LastName();
    EXPECT_TRUE(lines[1].rfind(who + " from ", 0) == 0) << lines[1];
    EXPECT_EQ(lines[first.size() + 1], "");
    EXPECT_EQ(lines[first.size() + 2].rfind("6  These", 0), 0u);

    // Each player's own team hears of it.
    int teamLines = 0;
    for (int number = 1; number <= 2; ++number)
        for (const std::string& line : logs.Lines("tnews" + std::to_string(number) + ".txt"))
            teamLines += EndsWith(line, " will play in the KRVN-Allstar game!");
    EXPECT_EQ(teamLines, static_cast<int>(first.size()));
}

// The players it changes are written by the day's step as it commits, never whole, in a bulk run
// or not.
TEST_F(AllStarGame, PlayersAreWrittenByTheDaysStepAndOneLeagueHasNoGame) {
    const auto wholePlayerWrites = [](const std::vector<CFileWriteEvent>& journal) {
        return std::count_if(journal.begin(), journal.end(), [](const CFileWriteEvent& e) {
            return EndsWith(e.path, "/players.dat") && e.offset < 0;
        });
    };
    CLeague& league = **m_league;
    for (const bool bulk : {true, false}) {
        g_bulkSimulation = bulk;
        filetest::StartJournal();
        RunInStep([&] { league.PrepareAllStarGame(); });
        EXPECT_EQ(wholePlayerWrites(filetest::TakeJournal()), 0) << bulk;
        EXPECT_EQ(WhatSavingThePlayersChanges(), std::vector<std::string>{}) << bulk;
    }
    g_bulkSimulation = false;

    league.m_leagueCount = 1;
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(league.Save());
    }
    filetest::StartJournal();
    RunInStep([&] { league.PrepareAllStarGame(); });
    EXPECT_TRUE(filetest::TakeJournal().empty());
    filetest::StopJournal();
}
