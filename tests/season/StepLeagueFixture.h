// A small league built for the tests of whole steps (a kill or a failed write inside one): a
// headless display, the league folder, a copy of it every run starts from, and the league
// reloaded as the program loads it at start-up.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "league/DraftState.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/Player.h"
#include "league/ScheduleDay.h"
#include "league/SeasonFeats.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/paths.h"
#include "screens/PickLists.h"
#include "season/CalendarScreen.h"
#include "stats/PlayerStatistics.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"
#include "support/NothingLeftToSave.h"
#include "support/RecordingLeagueUi.h"
#include "support/TempFolder.h"
#include "support/UnsteppedChanges.h"

// The first slot of the day's schedule that a team of the league can play; -1 for none.
inline int FirstGameSlot(int dayNumber) {
    CScheduleDay day;
    day.Load(dayNumber);
    for (int slot = 0; slot < SCHEDULE_GAMES_PER_DAY; ++slot)
        if (!day.m_games[slot].IsFree() && IsPlayableSlot(day.m_games[slot]))
            return slot;
    return -1;
}

class CStepLeagueFixture : public ::testing::Test {
protected:
    void SetUp() override {
        CDisplayOptions options;
        options.graphicsIni = "fullscreen mode,no\n";
        m_display = std::make_unique<CHeadlessDisplay>(options);
        ASSERT_EQ(m_display->Open(), 0);
    }

    void Build(const CTestLeagueSpec& spec) {
        m_league = std::make_unique<CTestLeague>(spec);
        ASSERT_TRUE(m_league->IsBuilt());
        g_league->m_noticeInjuries = 0;
        g_league->m_noticeTradeOffers = 0;
        g_league->m_simulateMinors = 0;
        m_folder = ResolvePath(LeaguePath(""));
        while (m_folder.size() > 1 && m_folder.back() == '/')
            m_folder.pop_back();
        CLayingOutLeague layingOut;
        StoreStandingsAsComputed();
    }

    // The league on day 92, an internet league with its exchange folder, whose day holds two
    // games (the week to its Monday two days of them).
    void BuildInternetLeagueOnDay92() {
        Build(CTestLeagueSpec{});
        GoToDay(92);
        CLayingOutLeague layingOut;
        g_league->m_isInternetLeague = 1;
        ASSERT_TRUE(g_league->Save());
        ASSERT_TRUE(CreateFolder(LeaguePath("EXPIMP")));
    }

    // A six-day league whose season is over.
    void BuildSeasonOver() {
        CTestLeagueSpec spec;
        spec.m_seed = 7;
        spec.m_scheduleDays = 6;
        Build(spec);
        CLayingOutLeague layingOut;
        g_league->m_isSeasonOver = 1;
        ASSERT_TRUE(g_league->Save());
    }

    // The same holding feats of that season (on the disk too): the change of year must leave
    // none of them.
    void BuildSeasonOverWithFeats() {
        BuildSeasonOver();
        CLayingOutLeague layingOut;
        g_specialFeats->m_cycles = 2;
        g_specialFeats->m_threeHomerGames = 3;
        g_specialFeats->m_lastCyclePlayer = 1;
        g_specialFeats->m_lastThreeHomerPlayer = 2;
        ASSERT_TRUE(g_specialFeats->Save());
    }

    // A career draft in its first round, at the given slot, of twelve prospects: new players,
    // copies of the league's first ones.
    static void LayOutCareerDraft(int slot, int rounds) {
        CLayingOutLeague layingOut;
        for (int i = 0; i < 12; ++i) {
            const CPlayerRecord record = g_allPlayers[static_cast<std::size_t>(i)]->Record();
            CPlayer* prospect = PlaceNewPlayer(record, FindFreePlayerId());
            ASSERT_NE(prospect, nullptr);
            prospect->m_isDraftEligible = 1;
            prospect->m_experience = 0;
        }
        ASSERT_TRUE(SaveAllPlayers());
        CDraftState state;
        for (int team = 1; team <= g_league->GetTeamCount(); ++team)
            state.SetTeamAtSlot(team, team);
        state.m_round = 1;
        state.m_slot = slot;
        state.m_roundCount = rounds;
        state.m_isCareerDraft = 1;
        ASSERT_TRUE(state.Save());
    }

    // The league as the program loads it at start-up.
    static void Reload() {
        // Opened again: a step left undone no longer holds the league back.
        ForgetLeagueAwaitingRollback();
        InvalidatePathCache();
        g_league->Load();
        LoadAllPlayers();
        g_specialFeats = std::make_unique<CSpecialFeats>();
        g_specialFeats->Load();
    }

    // The folder put back as every run starts from it, and the league reloaded.
    void Restore() const {
        std::filesystem::remove_all(m_folder);
        std::filesystem::copy(m_pristine.Path(), m_folder, std::filesystem::copy_options::recursive);
        Reload();
    }

    std::unique_ptr<CHeadlessDisplay> m_display;
    CRecordingLeagueUi m_ui;
    CPlayerStatistics m_statistics;
    std::unique_ptr<CTestLeague> m_league;
    CTempFolder m_pristine;
    std::string m_folder;
};
