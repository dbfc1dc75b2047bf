// With the coaches and scouts system on, what a user looks at never changes a game: the same
// seed gives the same box score through every way of playing it from the calendar, whether
// or not the game's roster windows were opened and whatever scout's view other screens left
// on the players; the roster windows change no player's record.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Game.h"
#include "gamescreen/GameScreen.h"
#include "league/Coach.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/ScheduleDay.h"
#include "league/Team.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "platform/window.h"
#include "playbyplay/Announcer.h"
#include "playbyplay/CommentaryPanel.h"
#include "season/CalendarScreen.h"
#include "stats/BoxScore.h"
#include "stats/PlayerStatistics.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"
#include "support/NothingLeftToSave.h"
#include "support/UnsteppedChanges.h"
#include "teamops/scouting.h"
#include "ui/commands.h"

namespace {

constexpr int OPENING_DAY_NUMBER = 91;

void ClickOnScreen(int x, int y) {
    headless::Press(x, y);
    headless::Release(x, y);
}

// The game screen of the displayed game: at its first prompt it runs what the test gives
// it, then hands the game to Simulate with "End" (the box score viewer closes on Escape).
class CSimulateAtFirstPromptScreen : public CDisplayedGameScreen {
public:
    std::function<void(CGameState&)> m_atFirstPrompt;

    void AskPitchingStrategy(CGameState& game) override {
        AtFirstPrompt(game);
        CDisplayedGameScreen::AskPitchingStrategy(game);
    }
    void AskDefensiveAlignment(CGameState& game) override {
        AtFirstPrompt(game);
        CDisplayedGameScreen::AskDefensiveAlignment(game);
    }
    void AskOffensiveStrategy(CGameState& game) override {
        AtFirstPrompt(game);
        CDisplayedGameScreen::AskOffensiveStrategy(game);
    }

private:
    void AtFirstPrompt(CGameState& game) {
        if (m_prompted)
            return;
        m_prompted = true;
        if (m_atFirstPrompt)
            m_atFirstPrompt(game);
        ClickOnScreen(900, 70);  // Simulate
        ClickOnScreen(639, 405); // "End", after "2nd" .. "9th"
        headless::Key(VK_ESCAPE);
    }
    bool m_prompted = false;
};

// Every roster window of the game, as the user opens them from the managed side's "Offensive
// Roster": its batters, the opponent's batters (with the card of one of them), the opponent's
// pitchers, its own pitchers; then back to the game.
void OpenEveryRosterWindow(CGameScreen& screen, CGameState& game) {
    ClickOnScreen(360, 160); // Show Opponent
    ClickOnScreen(100, 315); // a player of the list: his card
    headless::Key(VK_ESCAPE);
    ClickOnScreen(300, 640); // SHOW PITCHER LIST
    ClickOnScreen(360, 160); // Show Opponent
    headless::Key(VK_ESCAPE);
    screen.RunLineupChange(game, *game.m_teams[VISITORS], 0);
}

// A scouting director who sees little, as any list screen of his club shows players.
void ShowEveryPlayerToAPoorScout() {
    CCoach scout;
    scout.m_id = 1;
    scout.m_type = COACH_TYPE_SCOUT;
    scout.m_scoutHitting = 1;
    scout.m_scoutPitching = 1;
    scout.m_birthYear = 1958;
    scout.m_birthMonth = 7;
    scout.m_birthDay = 23;
    for (const auto& player : g_allPlayers)
        if (player && player->m_isEmptySlot == 0)
            ComputeScoutedRatings(*player, &scout);
}

enum class EGameEntry { DISPLAYED_SIMULATED_TO_THE_END, SIM, SIMULATE_DAY };
enum class ELookedBefore { NOTHING, POOR_SCOUTS_VIEW, ROSTER_WINDOWS };

// A generated league with the coaches and scouts system on, at its first day of games.
class CFirstDayOfGames {
public:
    CFirstDayOfGames() {
        CDisplayOptions options;
        options.graphicsIni = "fullscreen mode,no\n";
        m_display = std::make_unique<CHeadlessDisplay>(options);
        EXPECT_EQ(m_display->Open(), 0);
        CTestLeagueSpec spec;
        m_league = std::make_unique<CTestLeague>(spec);
        EXPECT_EQ(g_league->m_isCoachSystemOn, 1);
        g_league->m_simulateMinors = 0;
        g_league->m_noticeInjuries = 0;
        g_league->m_noticeTradeOffers = 0;
        g_league->m_pbpSpeed = 5;
        CScheduleDay day;
        day.Load(OPENING_DAY_NUMBER);
        g_league->m_dayNumber = OPENING_DAY_NUMBER;
        g_league->m_day = static_cast<int16_t>(day.m_dayOfMonth);
        g_league->m_month = static_cast<int16_t>(day.m_month);
        g_league->m_year = static_cast<int16_t>(day.m_year);
        g_league->m_weekday = static_cast<int16_t>(day.GetWeekday());
        m_gameId = day.m_games[0].m_gameId;
    }
    ~CFirstDayOfGames() {
        m_league.reset();
        g_command = CMD_NONE;
    }

    // The first game of the day, played by the entry point with seed 11; its box score.
    // whileOpen runs after the game, the calendar still open.
    std::string Play(EGameEntry entry, const std::function<void()>& whileOpen = {}) {
        CCalendarScreen calendar;
        SeedRandom(11);
        switch (entry) {
        case EGameEntry::DISPLAYED_SIMULATED_TO_THE_END:
            // GAME OPTIONS: the visitors managed here; their lineup screen and the pre-game
            // screen left as they are.
            for (int area = 0; area < 4; ++area)
                ClickOnScreen(300, 395 + 25 * area);
            for (int i = 0; i < 3; ++i)
                headless::Key(VK_ESCAPE);
            calendar.HandleCommand(CMD_PLAY_GAME_BASE + 0);
            break;
        case EGameEntry::SIM:
            calendar.HandleCommand(CMD_SIM_GAME_BASE + 0);
            break;
        case EGameEntry::SIMULATE_DAY:
            calendar.HandleCommand(CMD_SIM_DAY);
            break;
        }
        if (whileOpen)
            whileOpen();
        return ReadWholeFile(BoxScorePath(m_gameId)).value_or("missing");
    }

    CSimulateAtFirstPromptScreen m_screen;

private:
    std::unique_ptr<CHeadlessDisplay> m_display;
    std::unique_ptr<CTestLeague> m_league;
    CPlayerStatistics m_statistics;
    CAnnouncer m_announcer{CommentaryPanel()};
    int m_gameId = 0;
};

std::string BoxScoreAfter(EGameEntry entry, ELookedBefore before) {
    CFirstDayOfGames league;
    if (before == ELookedBefore::POOR_SCOUTS_VIEW)
        ShowEveryPlayerToAPoorScout();
    if (before == ELookedBefore::ROSTER_WINDOWS)
        league.m_screen.m_atFirstPrompt = [&league](CGameState& game) {
            OpenEveryRosterWindow(league.m_screen, game);
        };
    return league.Play(entry);
}

} // namespace

TEST(TrueRatingsGameTest, TheSameSeedGivesTheSameBoxScoreWhateverWasLookedAt) {
    struct CCase {
        const char* name;
        EGameEntry entry;
        std::vector<ELookedBefore> others;
    };
    const CCase cases[] = {
        {"displayed, Simulate > End",
         EGameEntry::DISPLAYED_SIMULATED_TO_THE_END,
         {ELookedBefore::ROSTER_WINDOWS, ELookedBefore::POOR_SCOUTS_VIEW}},
        {"Sim", EGameEntry::SIM, {ELookedBefore::POOR_SCOUTS_VIEW}},
        {"Simulate DAY", EGameEntry::SIMULATE_DAY, {ELookedBefore::POOR_SCOUTS_VIEW}},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string plain = BoxScoreAfter(c.entry, ELookedBefore::NOTHING);
        ASSERT_NE(plain, "missing");
        for (ELookedBefore before : c.others) {
            SCOPED_TRACE(before == ELookedBefore::ROSTER_WINDOWS ? "roster windows opened"
                                                                 : "a poor scout's view");
            EXPECT_EQ(BoxScoreAfter(c.entry, before), plain);
        }
    }
}

TEST(TrueRatingsGameTest, TheRosterWindowsLeaveEveryPlayerOfTheGameAsHeWas) {
    CFirstDayOfGames league;
    bool opened = false;
    league.m_screen.m_atFirstPrompt = [&](CGameState& game) {
        std::vector<CPlayer*> players;
        for (const auto& side : game.m_teams)
            players.insert(players.end(), side->m_players.begin(), side->m_players.end());
        std::vector<CPlayerRecord> before;
        for (const CPlayer* player : players)
            before.push_back(player->Record());
        OpenEveryRosterWindow(league.m_screen, game);
        opened = true;
        for (std::size_t i = 0; i < players.size(); ++i)
            EXPECT_EQ(std::memcmp(&before[i], &players[i]->Record(), sizeof before[i]), 0)
                << "player " << players[i]->m_id;
    };
    league.Play(EGameEntry::DISPLAYED_SIMULATED_TO_THE_END);
    EXPECT_TRUE(opened);
    EXPECT_EQ(headless::StepsLeft(), 0u);
}

TEST(TrueRatingsGameTest, ACountingGameSavesEachPlayerAsHisOwnClubSeesHim) {
    // The windows show both sides through the managed side's scout; after the game every
    // player of both sides is in players.dat as his own club's scouting director sees him.
    CFirstDayOfGames league;
    std::map<int, int> clubOf; // player id -> team number
    league.m_screen.m_atFirstPrompt = [&](CGameState& game) {
        for (const auto& side : game.m_teams)
            for (const CPlayer* player : side->m_players)
                clubOf[player->m_id] = side->m_number;
        OpenEveryRosterWindow(league.m_screen, game);
    };
    league.Play(EGameEntry::DISPLAYED_SIMULATED_TO_THE_END);
    ASSERT_FALSE(clubOf.empty());
    CPlayerList stored;
    LoadAllPlayers(stored);
    std::map<int, std::unique_ptr<CTeam>> clubs;
    for (const auto& [id, number] : clubOf) {
        std::unique_ptr<CTeam>& club = clubs[number];
        if (!club) {
            club = std::make_unique<CTeam>();
            club->Load(number);
            club->LoadCoaches();
        }
        ASSERT_LE(static_cast<std::size_t>(id), stored.size());
        const CPlayer& saved = *stored[static_cast<std::size_t>(id) - 1];
        CPlayer seen = saved;
        ComputeScoutedRatings(seen, club->GetCoach(COACH_JOB_SCOUTING_DIRECTOR));
        EXPECT_EQ(std::memcmp(&seen.Record(), &saved.Record(), sizeof(CPlayerRecord)), 0) << "player " << id;
    }
}

// A displayed game played to its end, and a day simulated, the calendar still open: their steps
// hold everything they changed, so a kill then loses nothing.
TEST(TrueRatingsGameTest, AGamesStepHoldsAllItChanged) {
    for (const EGameEntry entry : {EGameEntry::DISPLAYED_SIMULATED_TO_THE_END, EGameEntry::SIMULATE_DAY}) {
        SCOPED_TRACE(entry == EGameEntry::SIMULATE_DAY ? "Simulate DAY" : "displayed");
        CFirstDayOfGames league;
        {
            // The first day of games as the folder holds it.
            CLayingOutLeague layingOut;
            ASSERT_TRUE(g_league->Save());
            StoreStandingsAsComputed();
        }
        std::vector<std::string> left = {"the game was not played"};
        league.Play(entry, [&left] { left = WhatSavingEverythingChanges(); });
        EXPECT_EQ(left, std::vector<std::string>{});
    }
}
