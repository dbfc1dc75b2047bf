// The league of the imported-game news tests: a built test league with an empty record
// book, recorded logs and draws, and players whose statistics start from nothing, so each
// test sets only what it checks. Lines go straight into g_importedGameLines.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/randomscript.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/Player.h"
#include "league/RecordBook.h"
#include "league/Team.h"
#include "results/ImportedGameLines.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLeagueUi.h"
#include "support/RecordingLogSink.h"

class ImportedNewsTest : public ::testing::Test {
protected:
    static constexpr int VISITORS = 1; // team numbers
    static constexpr int HOME = 2;

    ImportedNewsTest() {
        g_recordBook = std::make_unique<CRecordBook>();
        m_teams[0].Load(VISITORS);
        m_teams[1].Load(HOME);
    }
    ~ImportedNewsTest() override {
        randomtest::Reset();
        g_recordBook.reset();
        ClearImportedGameLines();
    }

    // A player with a clean slate: no statistics, streaks, highs or injury.
    CPlayer& Player(int id, const std::string& first, const std::string& last) {
        CPlayer& player = *g_allPlayers[static_cast<std::size_t>(id) - 1];
        player.SetFirstName(first);
        player.SetLastName(last);
        std::memset(&player.m_seasonBatting, 0, sizeof player.m_seasonBatting);
        std::memset(&player.m_seasonPitching, 0, sizeof player.m_seasonPitching);
        std::memset(&player.m_battingHistory, 0, sizeof player.m_battingHistory);
        std::memset(&player.m_pitchingHistory, 0, sizeof player.m_pitchingHistory);
        std::memset(&player.m_streaks, 0, sizeof player.m_streaks);
        std::memset(&player.m_careerHighs, 0, sizeof player.m_careerHighs);
        player.m_injuryType = 0;
        player.m_injuryDays = 0;
        player.m_playingHurt = 0;
        return player;
    }
    // A line of the side (0 visitors, 1 home) for the player.
    CPlayerGameResult& Line(int side, int playerId) {
        CPlayerGameResult line;
        line.m_playerId = playerId;
        g_importedGameLines[side].push_back(line);
        return g_importedGameLines[side].back();
    }
    // The items of a log, its day headers left out.
    std::vector<std::string> Items(const std::string& log) const {
        std::vector<std::string> items;
        for (const std::string& line : m_logs.Lines(log))
            if (line != "~" && !line.empty() && line.rfind("6 ", 0) != 0)
                items.push_back(line);
        return items;
    }
    int Headers(const std::string& log) const {
        int count = 0;
        for (const std::string& line : m_logs.Lines(log))
            count += line == "~";
        return count;
    }
    // Runs a piece of the import as the import runs it: inside the game's step.
    static void InImportStep(const std::function<void()>& run) {
        CLeagueStep step("The import of the game was interrupted and has been undone.");
        run();
        EXPECT_TRUE(step.Commit());
    }
    static std::string TeamLog(const char* kind, int team) { return kind + std::to_string(team) + ".txt"; }
    std::string Name(int side) const { return m_teams[side].GetName(); }
    std::string Club(int side) const { return m_teams[side].GetAbbreviation(); }

    CTestLeague m_league{CTestLeagueSpec{}};
    CRecordingLeagueUi m_ui;
    CRecordingLogSink m_logs;
    CTeam m_teams[2];
};
