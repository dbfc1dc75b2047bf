// Booking a game from another copy's exchange file: what the files and memory become, the
// schedule slot, the series, the day change, the messages, and the files refused whole.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/ExportResults.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/RecordFields.h"
#include "league/ScheduleDay.h"
#include "league/Team.h"
#include "platform/files.h"
#include "platform/journal.h"
#include "platform/paths.h"
#include "results/ExchangedRecords.h"
#include "results/GameImport.h"
#include "results/ImportedGameLines.h"
#include "stats/TeamStandings.h"
#include "support/ExchangeFileFixture.h"
#include "support/FieldBeyondRange.h"
#include "support/LeagueFixtures.h"
#include "support/NothingLeftToSave.h"
#include "support/RecordingLeagueUi.h"
#include "support/UnsteppedChanges.h"
#include "support/WriteFailure.h"

namespace {

constexpr int DAY = 91; // the fixture league's opening day: two games of four teams
constexpr std::size_t TEAM_BLOCK = TEAM_RECORD_SIZE + TEAM_STAFF_RECORD_SIZE;

template <class T> T At(const std::string& bytes, std::size_t offset) {
    T value{};
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}
template <class T> void Put(std::string& bytes, std::size_t offset, T value) {
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

// Where the parts of an exchange file lie.
struct CLayout {
    explicit CLayout(const std::string& bytes)
        : visitors(At<int32_t>(bytes, TEAM_BLOCK)),
          homeTeam(TEAM_BLOCK + 4 + static_cast<std::size_t>(visitors) * EXPORTED_PLAYER_SIZE),
          home(At<int32_t>(bytes, homeTeam + TEAM_BLOCK)) {}
    std::size_t Team(int side) const { return side == 0 ? 0 : homeTeam; }
    int Count(int side) const { return side == 0 ? visitors : home; }
    std::size_t Player(int side, int i) const {
        return Team(side) + TEAM_BLOCK + 4 + static_cast<std::size_t>(i) * PLAYER_RECORD_SIZE;
    }
    std::size_t Line(int side, int i) const {
        return Team(side) + TEAM_BLOCK + 4 + static_cast<std::size_t>(Count(side)) * PLAYER_RECORD_SIZE +
               static_cast<std::size_t>(i) * PLAYER_GAME_RESULT_SIZE;
    }
    int32_t visitors;
    std::size_t homeTeam;
    int32_t home;
};

// Every file of the league folder, its subfolders' too, by its path inside it.
void AddFiles(const std::string& relative, std::map<std::string, std::string>& files) {
    for (const std::string& name : ListFolder(LeaguePath(relative))) {
        const std::string path = relative + name;
        if (IsPlainFolder(LeaguePath(path)))
            AddFiles(path + "/", files);
        else
            files[path] = ReadWholeFile(LeaguePath(path)).value_or("");
    }
}
std::map<std::string, std::string> LeagueFiles() {
    std::map<std::string, std::string> files;
    AddFiles("", files);
    return files;
}

std::vector<CPlayerRecord> PlayersInMemory() {
    std::vector<CPlayerRecord> players;
    for (const auto& player : g_allPlayers)
        players.push_back(player->Record());
    return players;
}

bool SameBytes(const void* a, const void* b, std::size_t size) { return std::memcmp(a, b, size) == 0; }

// Whether the team record stored is the exchange file's (at offset of its bytes) but for the
// standings the import's step stores from the won-lost counters, as a game played here does
// (games behind, place, magic number).
bool IsFilesTeamRecord(const CTeamRecord& stored, const std::string& bytes, std::size_t offset) {
    CTeamRecord expected = At<CTeamRecord>(bytes, offset);
    expected.m_gamesBehind = stored.m_gamesBehind;
    expected.m_divisionPlace = stored.m_divisionPlace;
    expected.m_magicNumber = stored.m_magicNumber;
    return SameBytes(&expected, &stored, TEAM_RECORD_SIZE);
}

// What the news steps saw.
struct CNewsCall {
    int step;
    std::vector<CPlayerGameResult> lines[2];
    int visitors;
    int home;
    CGameResultRecord result;
};
std::vector<CNewsCall> g_newsCalls;
template <int STEP> void RecordNews(CGameResultRecord result, int visitors, int home) {
    g_newsCalls.push_back({STEP, {g_importedGameLines[0], g_importedGameLines[1]}, visitors, home, result});
    if (STEP == 2)
        ClearImportedGameLines();
}

class GameImportTest : public ::testing::Test {
protected:
    GameImportTest() : m_saved{g_importNewsSteps[0], g_importNewsSteps[1], g_importNewsSteps[2]} {
        g_importNewsSteps[0] = RecordNews<0>;
        g_importNewsSteps[1] = RecordNews<1>;
        g_importNewsSteps[2] = RecordNews<2>;
        g_newsCalls.clear();
        GoToDay(DAY);
        // The farm games an import plays after the game change its minor leaguers: here the
        // players stand as the file has them (the farm games are exchange_control_test's).
        CLayingOutLeague layingOut;
        g_league->m_simulateMinors = 0;
        g_league->Save();
    }
    ~GameImportTest() override {
        for (int i = 0; i < 3; ++i)
            g_importNewsSteps[i] = m_saved[i];
        ClearImportedGameLines();
    }

    static CScheduleDay Day(int number = DAY) {
        CScheduleDay day;
        day.Load(number);
        return day;
    }
    // The exchange file of the day's slot, played on the "other copy".
    std::string Export(int slot) {
        const CScheduledGame& game = Day().m_games[slot];
        return ExportQuickGame(game.m_homeTeam, game.m_visitingTeam, game.m_gameId);
    }
    static int GameId(int slot) { return Day().m_games[slot].m_gameId; }
    // The exchange file as it arrived from the other copy.
    static void Write(int gameId, const std::string& bytes) {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(WriteWholeFileAtomic(GameResultPath(gameId), bytes));
    }
    // The day as the test arranges it before the import.
    static void ArrangeDay(CScheduleDay& day) {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(day.Save(DAY));
    }

    CTestLeague m_league{CTestLeagueSpec{}};
    CRecordingLeagueUi m_ui;
    CImportNewsStep m_saved[3];
};

} // namespace

// On a copy in step with the one that played the game, this copy's records plus the game are
// the file's: both teams and every player of the file end as the file has them.
TEST_F(GameImportTest, OnACopyInStepBothTeamsAndPlayersEndAsTheFileHasThemAndTheSlotTakesItsResult) {
    const std::string bytes = Export(0);
    ASSERT_FALSE(bytes.empty());
    const CLayout layout(bytes);
    ASSERT_GT(layout.visitors, 0);
    ASSERT_GT(layout.home, 0);
    {
        CScheduleDay day = Day();
        day.m_games[0].m_timesPlayed = 2;
        day.m_games[0].m_wasStarted = 1;
        ArrangeDay(day);
    }
    const int someone = At<int16_t>(bytes, layout.Player(1, 0) + offsetof(CPlayerRecord, m_id));
    g_allPlayers[someone - 1]->m_sortScore = 7.5; // a transient value that stays
    const std::string leagueFile = ReadWholeFile(LeaguePath("league.dat")).value_or("");
    const std::vector<CPlayerRecord> before = PlayersInMemory();

    EXPECT_TRUE(ImportGameResult(GameId(0), DAY, true));
    EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{"Import complete !|"});

    const std::string teams = ReadWholeFile(LeaguePath("Teams.dat")).value_or("");
    const std::string staff = ReadWholeFile(LeaguePath("Teams2.dat")).value_or("");
    const std::string players = ReadWholeFile(LeaguePath("players.dat")).value_or("");
    std::vector<bool> listed(g_allPlayers.size() + 1, false);
    int numbers[2] = {};
    for (int side = 0; side < 2; ++side) {
        const std::size_t team = layout.Team(side);
        numbers[side] = At<uint8_t>(bytes, team + offsetof(CTeamRecord, m_number));
        EXPECT_TRUE(IsFilesTeamRecord(At<CTeamRecord>(teams, numbers[side] * TEAM_RECORD_SIZE), bytes, team));
        EXPECT_EQ(staff.compare(numbers[side] * TEAM_STAFF_RECORD_SIZE, TEAM_STAFF_RECORD_SIZE, bytes,
                                team + TEAM_RECORD_SIZE, TEAM_STAFF_RECORD_SIZE),
                  0);
        for (int i = 0; i < layout.Count(side); ++i) {
            const std::size_t record = layout.Player(side, i);
            const int id = At<int16_t>(bytes, record + offsetof(CPlayerRecord, m_id));
            listed[static_cast<std::size_t>(id)] = true;
            EXPECT_EQ(players.compare(id * PLAYER_RECORD_SIZE, PLAYER_RECORD_SIZE, bytes, record,
                                      PLAYER_RECORD_SIZE),
                      0)
                << id;
            EXPECT_TRUE(SameBytes(&g_allPlayers[id - 1]->Record(), bytes.data() + record, PLAYER_RECORD_SIZE))
                << id;
        }
    }
    EXPECT_EQ(g_allPlayers[someone - 1]->m_sortScore, 7.5);
    for (std::size_t id = 1; id <= g_allPlayers.size(); ++id) {
        if (!listed[id]) {
            EXPECT_TRUE(SameBytes(&g_allPlayers[id - 1]->Record(), &before[id - 1], PLAYER_RECORD_SIZE))
                << id;
        }
    }

    // The three news steps, in order, each with the lines in file order and both numbers.
    ASSERT_EQ(g_newsCalls.size(), 3u);
    const CGameResultRecord result = At<CGameResultRecord>(bytes, bytes.size() - GAME_RESULT_RECORD_SIZE);
    for (int step = 0; step < 3; ++step) {
        const CNewsCall& call = g_newsCalls[static_cast<std::size_t>(step)];
        EXPECT_EQ(call.step, step);
        EXPECT_EQ(call.visitors, numbers[0]);
        EXPECT_EQ(call.home, numbers[1]);
        EXPECT_TRUE(SameBytes(&call.result, &result, sizeof result));
        for (int side = 0; side < 2; ++side) {
            ASSERT_EQ(call.lines[side].size(), static_cast<std::size_t>(layout.Count(side)));
            for (int i = 0; i < layout.Count(side); ++i)
                EXPECT_TRUE(SameBytes(&call.lines[side][static_cast<std::size_t>(i)],
                                      bytes.data() + layout.Line(side, i), PLAYER_GAME_RESULT_SIZE));
        }
    }
    EXPECT_TRUE(g_importedGameLines[0].empty() && g_importedGameLines[1].empty());

    const CScheduledGame& slot = Day().m_games[0];
    EXPECT_EQ(slot.m_homeRuns, result.m_homeRuns);
    EXPECT_EQ(slot.m_visitorRuns, result.m_visitorRuns);
    EXPECT_EQ(slot.m_innings, result.m_innings);
    EXPECT_EQ(slot.m_winningPitcher, result.m_winningPitcher);
    EXPECT_EQ(slot.m_losingPitcher, result.m_losingPitcher);
    EXPECT_EQ(slot.m_isPlayed, 1);
    EXPECT_EQ(slot.m_timesPlayed, 2);
    EXPECT_EQ(slot.m_wasStarted, 1);
    EXPECT_EQ(Day().m_games[1].m_isPlayed, 0);
    // The day is not complete: no day change, and the import itself leaves league.dat alone.
    EXPECT_EQ(g_league->m_dayNumber, DAY);
    EXPECT_EQ(ReadWholeFile(LeaguePath("league.dat")).value_or(""), leagueFile);
    // The exchange file is kept.
    EXPECT_EQ(ReadWholeFile(GameResultPath(GameId(0))).value_or(""), bytes);
}

TEST_F(GameImportTest, PostseasonRunsCreditTheSeriesAndTheRestartIsReported) {
    const CScheduledGame scheduled = Day().m_games[0];
    struct Case {
        int winner; // 0 the visitors, 1 the home team
        bool postseason, restarted;
        int visitorWins, homeWins;
    } const cases[] = {
        {0, true, false, 1, 0},  // the visitors' series win
        {1, true, true, 0, 1},   // the home team's
        {0, false, false, 0, 0}, // regular season: no series win
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.winner) + (c.postseason ? " postseason" : " season"));
        CScheduleDay day = Day();
        day.m_games[0].ClearResult();
        ArrangeDay(day);
        g_league->m_isPostseason = c.postseason ? 1 : 0;
        g_league->m_postseasonRound = 1;
        g_league->m_postseasonRoundCount = 1;
        g_league->SetSeriesTeam(0, 0, 1, scheduled.m_visitingTeam);
        g_league->SetSeriesTeam(0, 1, 1, scheduled.m_homeTeam);
        g_league->SetSeriesWins(0, 0, 1, 0);
        g_league->SetSeriesWins(0, 1, 1, 0);
        // A real game of the slot, played in this part of the season, that the side won.
        std::string bytes;
        for (uint64_t seed = 1; seed < 40 && bytes.empty(); ++seed) {
            std::string exported =
                ExportQuickGame(scheduled.m_homeTeam, scheduled.m_visitingTeam, scheduled.m_gameId, seed);
            ASSERT_FALSE(exported.empty());
            const CGameResultRecord result =
                At<CGameResultRecord>(exported, exported.size() - GAME_RESULT_RECORD_SIZE);
            if ((result.m_visitorRuns > result.m_homeRuns ? 0 : 1) == c.winner)
                bytes = exported;
        }
        ASSERT_FALSE(bytes.empty());
        const std::size_t result = bytes.size() - GAME_RESULT_RECORD_SIZE;
        Put<uint8_t>(bytes, result + offsetof(CGameResultRecord, m_isRestart), c.restarted ? 1 : 0);
        Write(scheduled.m_gameId, bytes);
        m_ui.ClearEvents();

        EXPECT_TRUE(ImportGameResult(scheduled.m_gameId, DAY, true))
            << testing::PrintToString(m_ui.Messages());
        EXPECT_EQ(g_league->GetSeriesWins(0, 0, 1), c.visitorWins);
        EXPECT_EQ(g_league->GetSeriesWins(0, 1, 1), c.homeWins);
        EXPECT_EQ(Day().m_games[0].m_visitorRuns,
                  At<int32_t>(bytes, result + offsetof(CGameResultRecord, m_visitorRuns)));
        std::vector<std::string> messages;
        if (c.restarted)
            messages.push_back("The game " + GetTeamName(scheduled.m_visitingTeam) + " @ " +
                               GetTeamName(scheduled.m_homeTeam) + "|was RESTARTED !!!");
        messages.push_back("Import complete !|");
        EXPECT_EQ(m_ui.Messages(), messages);
        // Each said once the import's step holds.
        for (const CLeagueUiEvent& event : m_ui.Events())
            EXPECT_FALSE(event.stepOpen) << event.line1;
    }
}

TEST_F(GameImportTest, TheLastOpenGameOfTheCurrentDayChangesTheDayOnce) {
    struct Case {
        int leagueDay;
        int expectedDay;
    } const cases[] = {{DAY, DAY + 1}, {DAY - 1, DAY - 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leagueDay);
        GoToDay(c.leagueDay);
        CScheduleDay day = Day();
        day.m_games[0].ClearResult();
        day.m_games[1].m_isPlayed = 1;
        ArrangeDay(day);
        // The game as played on the other copy in step with this one.
        ASSERT_FALSE(Export(0).empty());
        EXPECT_TRUE(ImportGameResult(GameId(0), DAY, false)) << testing::PrintToString(m_ui.Messages());
        EXPECT_EQ(g_league->m_dayNumber, c.expectedDay);
    }
    EXPECT_TRUE(m_ui.Messages().empty());
}

// The import's step holds everything it changed, the standings its game moved with the rest:
// saving everything the program keeps afterwards writes nothing.
TEST_F(GameImportTest, NothingIsLeftToSaveAfterAnImport) {
    ASSERT_FALSE(Export(0).empty());
    {
        CLayingOutLeague layingOut;
        StoreStandingsAsComputed();
    }
    ASSERT_EQ(WhatSavingEverythingChanges(), std::vector<std::string>{});
    EXPECT_TRUE(ImportGameResult(GameId(0), DAY, false));
    EXPECT_EQ(g_league->m_dayNumber, DAY) << "the day is not complete: no day change";
    EXPECT_EQ(WhatSavingEverythingChanges(), std::vector<std::string>{});
}

// The message of a file refused: the file, why, and that nothing was imported.
std::string Refusal(int gameId, const std::string& reason) {
    return "Invalid file !|GAME" + std::to_string(gameId) + ".EXP " + reason + ". Import not completed !";
}

// A team as the refusals name it: "Juniper Jackrabbits".
std::string FullTeamName(int number) {
    CTeam team;
    team.Load(number);
    return team.GetName() + " " + team.GetNickname();
}

std::string Possessive(const std::string& name) { return name + (name.back() == 's' ? "'" : "'s"); }

// A file that is not the game's own, or not what a game gives, is refused with one message
// naming it and what is wrong, and every file of the league folder, and every player in
// memory, stays as it was.
TEST_F(GameImportTest, AFileNotTheGamesOwnOrDamagedIsRefusedWithItsReasonAndChangesNothing) {
    const std::string exported = Export(0);
    ASSERT_FALSE(exported.empty());
    const std::string otherGame = Export(1);
    ASSERT_FALSE(otherGame.empty());
    const CLayout layout(exported);
    const int game = GameId(0);
    const std::size_t resultAt = exported.size() - GAME_RESULT_RECORD_SIZE;
    const CGameResultRecord result = At<CGameResultRecord>(exported, resultAt);
    const auto playerId = [&](int side, int i) {
        return At<int16_t>(exported, layout.Player(side, i) + offsetof(CPlayerRecord, m_id));
    };
    const auto lineAt = [&](int side, int i, std::size_t field) { return layout.Line(side, i) + field; };
    const std::size_t id0 = layout.Player(0, 0) + offsetof(CPlayerRecord, m_id);
    const std::size_t line0 = lineAt(0, 0, offsetof(CPlayerGameResult, m_playerId));
    const std::size_t line1 = lineAt(0, 1, offsetof(CPlayerGameResult, m_playerId));
    const std::size_t homeNumber = layout.homeTeam + offsetof(CTeamRecord, m_number);
    const int visitorsNumber = At<uint8_t>(exported, offsetof(CTeamRecord, m_number));
    const int homeTeam = At<uint8_t>(exported, homeNumber);
    const std::string visitors = FullTeamName(visitorsNumber);
    const std::string home = FullTeamName(homeTeam);
    const int first = playerId(0, 0);
    const std::string firstPlayer = "player " + std::to_string(first);
    const int players = static_cast<int>(g_allPlayers.size());
    // A player of a third team of the league.
    int outsider = 0;
    for (int team = 1; team <= g_league->GetTeamCount() && outsider == 0; ++team)
        if (team != visitorsNumber && team != homeTeam) {
            CTeam third;
            third.Load(team);
            outsider = third.m_playerSlots[ORGANIZATION_SLOTS.first];
        }
    ASSERT_NE(outsider, 0);
    const std::string outsiderPlayer = "player " + std::to_string(outsider);
    // The visitors' first player as another id: his record, his line and his organisation slot.
    const auto setId = [&](std::string& bytes, int id, bool inOrganisation) {
        Put<int16_t>(bytes, id0, static_cast<int16_t>(id));
        Put<int32_t>(bytes, line0, id);
        if (!inOrganisation)
            return;
        for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
            const std::size_t at = offsetof(CTeamRecord, m_playerSlots) + 2 * static_cast<std::size_t>(slot);
            if (At<uint16_t>(bytes, at) == first)
                Put<uint16_t>(bytes, at, static_cast<uint16_t>(id));
        }
    };
    // A batter of the visitors who scored no run and hit no home run.
    int batter = -1;
    for (int i = 0; i < layout.visitors && batter < 0; ++i)
        if (At<uint8_t>(exported, lineAt(0, i, offsetof(CBattingLine, m_runs))) == 0 &&
            At<uint16_t>(exported, lineAt(0, i, offsetof(CBattingLine, m_atBats))) > 0)
            batter = i;
    ASSERT_GE(batter, 0);
    const std::string batterPlayer = "player " + std::to_string(playerId(0, batter));
    // The visitors' organisation left out whole: no game is booked without its lines.
    ASSERT_GT(result.m_visitorRuns, 0);
    const auto withoutPlayers = [&](std::string& b) {
        b = b.substr(0, TEAM_BLOCK) + std::string(4, '\0') + b.substr(layout.homeTeam);
    };
    const auto xorAt = [](std::size_t offset) {
        return [offset](std::string& b) {
            for (std::size_t i = offset; i < offset + 200 && i < b.size(); ++i)
                b[i] = static_cast<char>(b[i] ^ 0x5A);
        };
    };
    const std::string line = "gives " + firstPlayer + " ";
    // The reason of a record that is not this copy's: the player as this copy names him.
    const auto differing = [&](int id) {
        return "gives player " + std::to_string(id) + " (" + g_allPlayers[id - 1]->FullName() + ") ";
    };
    const std::string firstDiffers = differing(first);
    const CPlayerRecord firstHere = g_allPlayers[first - 1]->Record();
    const CPlayerRecord firstThere = At<CPlayerRecord>(exported, layout.Player(0, 0));
    const CPlayerGameResult firstLine = At<CPlayerGameResult>(exported, layout.Line(0, 0));
    ASSERT_EQ(firstLine.m_injuredThisGame, 0);
    CTeam visitorsHere;
    visitorsHere.Load(visitorsNumber);
    const CTeamRecord visitorsThere = At<CTeamRecord>(exported, 0);
    const std::size_t teamAt = 0;
    const int second = playerId(0, 1);
    // Two players' ids exchanged: each record and line under the other's id.
    const auto exchangeIds = [&](std::string& b) {
        const std::size_t records[2] = {layout.Player(0, 0), layout.Player(0, 1)};
        const std::size_t lines[2] = {layout.Line(0, 0), layout.Line(0, 1)};
        const std::string record0 = b.substr(records[0], PLAYER_RECORD_SIZE);
        const std::string line0Bytes = b.substr(lines[0], PLAYER_GAME_RESULT_SIZE);
        b.replace(records[0], PLAYER_RECORD_SIZE, b.substr(records[1], PLAYER_RECORD_SIZE));
        b.replace(records[1], PLAYER_RECORD_SIZE, record0);
        b.replace(lines[0], PLAYER_GAME_RESULT_SIZE, b.substr(lines[1], PLAYER_GAME_RESULT_SIZE));
        b.replace(lines[1], PLAYER_GAME_RESULT_SIZE, line0Bytes);
        Put<int16_t>(b, records[0] + offsetof(CPlayerRecord, m_id), static_cast<int16_t>(first));
        Put<int16_t>(b, records[1] + offsetof(CPlayerRecord, m_id), static_cast<int16_t>(second));
        Put<int32_t>(b, lines[0] + offsetof(CPlayerGameResult, m_playerId), first);
        Put<int32_t>(b, lines[1] + offsetof(CPlayerGameResult, m_playerId), second);
    };
    struct Case {
        const char* name;
        std::function<void(std::string&)> change;
        std::string reason;
        bool byStart = false; // the reason is the message's start: what follows depends on the bytes
    } const cases[] = {
        {"one byte short", [](std::string& b) { b.pop_back(); }, "is cut short in the game result"},
        {"one byte long", [](std::string& b) { b.push_back('\0'); }, "goes on 1 byte past the game result"},
        {"larger than two organisations", [](std::string& b) { b.resize(EXCHANGE_FILE_MAX + 1); },
         "is " + std::to_string(EXCHANGE_FILE_MAX + 1) + " bytes long, more than two whole organisations"},
        {"visitors -1", [](std::string& b) { Put<int32_t>(b, TEAM_BLOCK, -1); },
         "names -1 players for the visitors' organisation, outside 0..250"},
        {"visitors 251", [](std::string& b) { Put<int32_t>(b, TEAM_BLOCK, 251); },
         "names 251 players for the visitors' organisation, outside 0..250"},
        {"another game's file", [&](std::string& b) { b = otherGame; },
         "holds the game " + FullTeamName(Day().m_games[1].m_visitingTeam) + " @ " +
             FullTeamName(Day().m_games[1].m_homeTeam) + ", not " + visitors + " @ " + home},
        {"team 0", [](std::string& b) { Put<uint8_t>(b, offsetof(CTeamRecord, m_number), 0); },
         "names team 0, which this league does not have"},
        {"team beyond the league",
         [&](std::string& b) {
             Put<uint8_t>(b, homeNumber, static_cast<uint8_t>(g_league->GetTeamCount() + 1));
         },
         "names team " + std::to_string(g_league->GetTeamCount() + 1) + ", which this league does not have"},
        {"both teams alike",
         [&](std::string& b) { Put<uint8_t>(b, homeNumber, static_cast<uint8_t>(visitorsNumber)); },
         "names team " + std::to_string(visitorsNumber) + " for both sides"},
        {"conference 2", [](std::string& b) { Put<uint8_t>(b, offsetof(CTeamRecord, m_conference), 2); },
         "puts team " + std::to_string(visitorsNumber) + " in league 3, which this league does not have"},
        {"another player's record under his id", [&](std::string& b) { setId(b, outsider, true); },
         differing(outsider) + "his ", true},
        {"a player beyond the league", [&](std::string& b) { setId(b, players + 1, true); },
         "names player " + std::to_string(players + 1) + " for " + visitors +
             ", whom this league does not have"},
        {"a record outside the organisation", [&](std::string& b) { setId(b, outsider, false); },
         "holds a record of " + outsiderPlayer + ", who is not of " + Possessive(visitors) + " organisation"},
        {"player id 0", [&](std::string& b) { setId(b, 0, false); },
         "holds a record of player 0, who is not of " + Possessive(visitors) + " organisation"},
        {"empty-marked record",
         [&](std::string& b) {
             Put<uint8_t>(b, layout.Player(0, 0) + offsetof(CPlayerRecord, m_isEmptySlot), 1);
         },
         "holds a damaged record of " + firstPlayer},
        {"a record opening the league would drop",
         [&](std::string& b) {
             Put<double>(b, layout.Player(0, 0) + offsetof(CPlayerRecord, m_seasonBatting), 1.5);
         },
         "holds a damaged record of " + firstPlayer},
        {"an id twice",
         [&](std::string& b) {
             Put<int16_t>(b, layout.Player(0, 1) + offsetof(CPlayerRecord, m_id),
                          static_cast<int16_t>(first));
             Put<int32_t>(b, line1, first);
         },
         "holds two records of " + firstPlayer},
        {"payload of another player", [&](std::string& b) { Put<int32_t>(b, line0, At<int32_t>(b, line1)); },
         line + "the line of player " + std::to_string(playerId(0, 1))},
        {"more hits than at-bats",
         [&](std::string& b) {
             Put<uint16_t>(
                 b, lineAt(0, 0, offsetof(CBattingLine, m_hits)),
                 static_cast<uint16_t>(At<uint16_t>(b, lineAt(0, 0, offsetof(CBattingLine, m_atBats))) + 1));
         },
         line + "more hits or strikeouts than at-bats"},
        {"two games in a line",
         [&](std::string& b) { Put<uint8_t>(b, lineAt(0, 0, offsetof(CBattingLine, m_games)), 2); },
         line + "a batting line of more than one game"},
        {"an injury kind beyond the table",
         [&](std::string& b) { Put<int32_t>(b, lineAt(0, 0, offsetof(CPlayerGameResult, m_injuryKind)), 8); },
         line + "an injury no game gives"},
        {"a run the line score does not have",
         [&](std::string& b) { Put<uint8_t>(b, lineAt(0, batter, offsetof(CBattingLine, m_runs)), 1); },
         "has " + Possessive(visitors) + " batters scoring " + std::to_string(result.m_visitorRuns + 1) +
             " runs, not the " + std::to_string(result.m_visitorRuns) + " of its result"},
        {"a side without its lines", withoutPlayers,
         "has " + Possessive(visitors) + " batters scoring 0 runs, not the " +
             std::to_string(result.m_visitorRuns) + " of its result"},
        {"a tie",
         [&](std::string& b) {
             Put<int32_t>(b, resultAt + offsetof(CGameResultRecord, m_homeRuns), result.m_visitorRuns);
         },
         "gives a tie, " + std::to_string(result.m_visitorRuns) + "-" + std::to_string(result.m_visitorRuns) +
             ", which no game ends in"},
        {"eight innings",
         [&](std::string& b) { Put<int32_t>(b, resultAt + offsetof(CGameResultRecord, m_innings), 8); },
         "gives a game of 8 innings, outside 9..255"},
        {"the loser as winning pitcher",
         [&](std::string& b) {
             Put<int32_t>(b, resultAt + offsetof(CGameResultRecord, m_winningPitcher),
                          result.m_losingPitcher);
         },
         "names player " + std::to_string(result.m_losingPitcher) +
             " as winning pitcher, which its lines do not"},
        // Not this copy's plus the game.
        {"standings changed",
         [&](std::string& b) {
             Put<uint8_t>(b, teamAt + offsetof(CTeamRecord, m_homeLosses),
                          static_cast<uint8_t>(visitorsThere.m_homeLosses + 3));
         },
         "gives the " + visitors + " " + std::to_string(visitorsThere.m_homeLosses + 3) +
             " home losses, where this copy's " + std::to_string(visitorsHere.m_homeLosses) +
             " and the game give " + std::to_string(visitorsThere.m_homeLosses) +
             ": standings that are not this copy's plus this game" + EXCHANGE_OUT_OF_STEP},
        {"a season line changed",
         [&](std::string& b) {
             Put<uint16_t>(b, layout.Player(0, 0) + offsetof(CSeasonBattingLine, m_hits),
                           static_cast<uint16_t>(firstThere.m_seasonBatting.m_hits + 1));
         },
         firstDiffers + std::to_string(firstThere.m_seasonBatting.m_hits + 1) +
             " hits in his season batting line, where this copy's " +
             std::to_string(firstHere.m_seasonBatting.m_hits) + " and the game's " +
             std::to_string(firstLine.m_gameBatting.m_hits) + " make " +
             std::to_string(firstHere.m_seasonBatting.m_hits + firstLine.m_gameBatting.m_hits)},
        {"a rating changed",
         [&](std::string& b) {
             Put<uint8_t>(b, layout.Player(0, 0) + offsetof(CPlayerRecord, m_speed),
                          static_cast<uint8_t>(firstHere.m_speed + 1));
         },
         firstDiffers + "his speed " + std::to_string(firstHere.m_speed + 1) + " where this copy has " +
             std::to_string(firstHere.m_speed) + ", which a game cannot change" + EXCHANGE_OUT_OF_STEP},
        {"a salary changed",
         [&](std::string& b) {
             Put<int32_t>(b,
                          layout.Player(0, 0) + offsetof(CPlayerRecord, m_contract) +
                              offsetof(CContractTerms, m_salary),
                          1);
         },
         firstDiffers + "his contract salary 1 where this copy has " +
             std::to_string(firstHere.m_contract.m_salary) + ", which a game cannot change" +
             EXCHANGE_OUT_OF_STEP},
        {"a name changed",
         [&](std::string& b) {
             std::memcpy(b.data() + layout.Player(0, 0) + offsetof(CPlayerRecord, m_lastName), "Ro\xA7\rss\0",
                         7);
         },
         firstDiffers + "his last name not as this copy has it, which a game cannot change" +
             EXCHANGE_OUT_OF_STEP},
        {"two players' ids exchanged", exchangeIds, firstDiffers + "his ", true},
        // Damaged inside, the size unchanged: 200 bytes of the visitors' organisation, of a
        // player's first figures, of the lines and of the file's end.
        {"damaged in the visitors' organisation", xorAt(offsetof(CTeamRecord, m_playerSlots) + 60),
         "names player ", true},
        {"damaged in a player's record", xorAt(layout.Player(0, 3)),
         "holds a damaged record of player " + std::to_string(playerId(0, 3)), true},
        {"damaged in the visitors' lines", xorAt(layout.Line(0, 2)),
         "gives player " + std::to_string(playerId(0, 2)), true},
        {"damaged at the end", xorAt(exported.size() - 200), "gives player ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = exported;
        c.change(bytes);
        Write(game, bytes);
        const auto files = LeagueFiles();
        const std::vector<CPlayerRecord> before = PlayersInMemory();
        m_ui.ClearEvents();

        EXPECT_FALSE(ImportGameResult(game, DAY, true));
        ASSERT_EQ(m_ui.Messages().size(), 1u);
        const std::string message = m_ui.Messages()[0];
        if (c.byStart) {
            EXPECT_EQ(message.rfind("Invalid file !|GAME" + std::to_string(game) + ".EXP " + c.reason, 0), 0u)
                << message;
            EXPECT_NE(message.find(". Import not completed !"), std::string::npos) << message;
        } else {
            EXPECT_EQ(message, Refusal(game, c.reason));
        }
        EXPECT_TRUE(LeagueFiles() == files);
        const std::vector<CPlayerRecord> after = PlayersInMemory();
        ASSERT_EQ(after.size(), before.size());
        EXPECT_TRUE(SameBytes(after.data(), before.data(), before.size() * sizeof(CPlayerRecord)));
        EXPECT_TRUE(g_newsCalls.empty());
        EXPECT_TRUE(g_importedGameLines[0].empty() && g_importedGameLines[1].empty());
        EXPECT_EQ(Day().m_games[0].m_isPlayed, 0);
    }
    // Nothing is left over: the game's own file imports afterwards.
    Write(game, exported);
    m_ui.ClearEvents();
    EXPECT_TRUE(ImportGameResult(game, DAY, true));
    EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{"Import complete !|"});
}

// Every file the export writes books as before: the fixture league's schedule played game by
// game on the "other copy" and each game imported here in turn, the days changing as the
// imports complete them.
TEST_F(GameImportTest, EveryFileTheExportWritesForTheSeasonImports) {
    int booked = 0;
    for (int dayNumber = DAY; dayNumber < DAY + 28; ++dayNumber) {
        SCOPED_TRACE(dayNumber);
        GoToDay(dayNumber);
        for (int slot = 0; slot < SCHEDULE_GAMES_PER_DAY; ++slot) {
            const CScheduledGame scheduled = Day(dayNumber).m_games[slot];
            if (scheduled.m_gameId <= 0 || scheduled.m_isPlayed != 0)
                continue;
            const std::string bytes =
                ExportQuickGame(scheduled.m_homeTeam, scheduled.m_visitingTeam, scheduled.m_gameId,
                                static_cast<uint64_t>(scheduled.m_gameId));
            ASSERT_FALSE(bytes.empty());
            m_ui.ClearEvents();
            ASSERT_TRUE(ImportGameResult(scheduled.m_gameId, dayNumber, false))
                << "game " << scheduled.m_gameId << ": " << testing::PrintToString(m_ui.Messages());
            const CGameResultRecord result =
                At<CGameResultRecord>(bytes, bytes.size() - GAME_RESULT_RECORD_SIZE);
            const CScheduledGame& stored = Day(dayNumber).m_games[slot];
            EXPECT_EQ(stored.m_isPlayed, 1);
            EXPECT_EQ(stored.m_homeRuns, result.m_homeRuns);
            EXPECT_EQ(stored.m_visitorRuns, result.m_visitorRuns);
            ++booked;
        }
    }
    EXPECT_GE(booked, 50);
}

TEST_F(GameImportTest, AMissingFileIsReportedWithItsPathAndTouchesNothing) {
    const auto files = LeagueFiles();
    g_importedGameLines[0].resize(3); // lines of an earlier import go all the same
    EXPECT_FALSE(ImportGameResult(GameId(0), DAY, true));
    EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{"File not found :|" + GameResultPath(GameId(0))});
    EXPECT_TRUE(LeagueFiles() == files);
    EXPECT_TRUE(g_newsCalls.empty());
    EXPECT_TRUE(g_importedGameLines[0].empty());
}

// Another game of the same two teams (the next game of their series, played on the other copy
// from where this one stood before its last) and the same file once more (last season's
// fixture, or a file sent twice) are refused by the standings, and change nothing.
TEST_F(GameImportTest, AnotherGameOfTheSameTwoTeamsOrTheSameGameAgainIsRefused) {
    const CScheduledGame scheduled = Day().m_games[0];
    const std::string first = Export(0);
    const std::string other =
        ExportQuickGame(scheduled.m_homeTeam, scheduled.m_visitingTeam, scheduled.m_gameId, 2);
    ASSERT_FALSE(first.empty() || other.empty());
    ASSERT_TRUE(ImportGameResult(scheduled.m_gameId, DAY, false));
    const std::string visitors = FullTeamName(scheduled.m_visitingTeam);
    for (const std::string* bytes : {&other, &first}) {
        SCOPED_TRACE(bytes == &first ? "the same game again" : "the series' other game");
        // The slot open again, as the series' next game would be.
        CScheduleDay day = Day();
        day.m_games[0].ClearResult();
        ArrangeDay(day);
        Write(scheduled.m_gameId, *bytes);
        const auto files = LeagueFiles();
        const std::vector<CPlayerRecord> before = PlayersInMemory();
        m_ui.ClearEvents();
        EXPECT_FALSE(ImportGameResult(scheduled.m_gameId, DAY, true));
        EXPECT_EQ(
            m_ui.Messages(),
            std::vector<std::string>{Refusal(
                scheduled.m_gameId, "gives the " + visitors +
                                        " 1 games played, where this copy's 1 and the game give 2: standings "
                                        "that are not this copy's plus this game" +
                                        EXCHANGE_OUT_OF_STEP)});
        EXPECT_TRUE(LeagueFiles() == files);
        const std::vector<CPlayerRecord> after = PlayersInMemory();
        ASSERT_EQ(after.size(), before.size());
        EXPECT_TRUE(SameBytes(after.data(), before.data(), before.size() * sizeof(CPlayerRecord)));
    }
}

// Every ranged field of the player and the team records, one value beyond its range in the
// file: refused naming the field, nothing changed.
TEST_F(GameImportTest, AValueOutOfItsFieldsRangeIsRefusedNamingTheField) {
    const std::string exported = Export(0);
    ASSERT_FALSE(exported.empty());
    const CLayout layout(exported);
    const int game = GameId(0);
    int walked = 0;
    for (int kind = 0; kind < 2; ++kind) {
        const std::span<const CRecordField> fields = kind == 0 ? PlayerRecordFields() : TeamRecordFields();
        const std::size_t record = kind == 0 ? layout.Player(0, 0) : layout.Team(1);
        for (const CRecordField& field : fields) {
            if (!field.ranged)
                continue;
            SCOPED_TRACE(field.name);
            std::string bytes = exported;
            PutBeyondRange(bytes, record, field);
            Write(game, bytes);
            const auto files = LeagueFiles();
            m_ui.ClearEvents();
            EXPECT_FALSE(ImportGameResult(game, DAY, true));
            ASSERT_EQ(m_ui.Messages().size(), 1u);
            const std::string message = m_ui.Messages()[0];
            EXPECT_EQ(message.rfind("Invalid file !|GAME" + std::to_string(game) + ".EXP ", 0), 0u)
                << message;
            EXPECT_NE(message.find(field.name), std::string::npos) << message;
            EXPECT_TRUE(LeagueFiles() == files);
            ++walked;
        }
    }
    EXPECT_GE(walked, 20);
}

// What this copy changed since the game stays: a trade between the two teams, a player of a
// third team signed by the visitors, one released, a password, a human manager, a depth
// chart; the file's names, lineups and depth charts are not booked. The players' lines of the
// game are booked wherever they are now.
TEST_F(GameImportTest, ThisCopysChangesSinceTheGameStayAndTheGameIsBooked) {
    std::string bytes = Export(0);
    ASSERT_FALSE(bytes.empty());
    const CLayout layout(bytes);
    const CScheduledGame scheduled = Day().m_games[0];
    const auto idAt = [&](int side, int i) {
        return At<int16_t>(bytes, layout.Player(side, i) + offsetof(CPlayerRecord, m_id));
    };
    const auto plateAppearances = [&](int side, int i) {
        return At<uint16_t>(bytes, layout.Line(side, i) + offsetof(CBattingLine, m_plateAppearances));
    };
    // Two visitors who batted: one traded to the home team here, one released.
    std::vector<int> batted;
    for (int i = 0; i < layout.visitors; ++i)
        if (plateAppearances(0, i) > 0)
            batted.push_back(i);
    ASSERT_GE(batted.size(), 2u);
    const int traded = idAt(0, batted[0]);
    const int released = idAt(0, batted[1]);
    int signedHere = 0;
    CTeam visitors, home;
    visitors.Load(scheduled.m_visitingTeam);
    home.Load(scheduled.m_homeTeam);
    {
        CLayingOutLeague layingOut;
        for (int team = 1; team <= g_league->GetTeamCount() && signedHere == 0; ++team)
            if (team != scheduled.m_visitingTeam && team != scheduled.m_homeTeam) {
                CTeam third;
                third.Load(team);
                signedHere = third.m_playerSlots[ORGANIZATION_SLOTS.first];
                third.m_playerSlots[ORGANIZATION_SLOTS.first] = 0;
                ASSERT_TRUE(third.Save(team));
            }
        ASSERT_NE(signedHere, 0);
        const int tradedSlot = visitors.FindSlot(ORGANIZATION_SLOTS, traded);
        const int releasedSlot = visitors.FindSlot(ORGANIZATION_SLOTS, released);
        const int free = home.FindSlot(ORGANIZATION_SLOTS, 0);
        ASSERT_TRUE(tradedSlot >= 0 && releasedSlot >= 0 && free >= 0);
        visitors.m_playerSlots[tradedSlot] = static_cast<uint16_t>(signedHere);
        visitors.m_playerSlots[releasedSlot] = 0;
        home.m_playerSlots[free] = static_cast<uint16_t>(traded);
        home.m_password[0] = 0x5A;
        home.m_isHumanManaged = 1;
        visitors.m_depthCharts[0][2][1].m_playerId = static_cast<uint16_t>(signedHere);
        ASSERT_TRUE(visitors.Save(scheduled.m_visitingTeam));
        ASSERT_TRUE(home.Save(scheduled.m_homeTeam));
    }
    // The file's own names and lists, which this copy does not take.
    std::memcpy(bytes.data() + offsetof(CTeamRecord, m_name), "Port\xA7Town\n", 11);
    Put<uint16_t>(bytes, offsetof(CTeamRecord, m_lineups), static_cast<uint16_t>(idAt(1, 0)));
    Write(scheduled.m_gameId, bytes);

    EXPECT_TRUE(ImportGameResult(scheduled.m_gameId, DAY, false)) << testing::PrintToString(m_ui.Messages());
    CTeam visitorsAfter, homeAfter;
    visitorsAfter.Load(scheduled.m_visitingTeam);
    homeAfter.Load(scheduled.m_homeTeam);
    EXPECT_EQ(visitorsAfter.GetName(), visitors.GetName());
    EXPECT_EQ(visitorsAfter.m_lineups[0][0].m_playerId, visitors.m_lineups[0][0].m_playerId);
    EXPECT_EQ(visitorsAfter.m_depthCharts[0][2][1].m_playerId, signedHere);
    EXPECT_GE(visitorsAfter.FindSlot(ORGANIZATION_SLOTS, signedHere), 0);
    EXPECT_LT(visitorsAfter.FindSlot(ORGANIZATION_SLOTS, traded), 0);
    EXPECT_LT(visitorsAfter.FindSlot(ORGANIZATION_SLOTS, released), 0);
    EXPECT_GE(homeAfter.FindSlot(ORGANIZATION_SLOTS, traded), 0);
    EXPECT_EQ(homeAfter.m_password[0], 0x5A);
    EXPECT_EQ(homeAfter.m_isHumanManaged, 1);
    // The game is booked all the same: the standings, and the lines of the traded and the released.
    EXPECT_EQ(visitorsAfter.m_gamesPlayed, visitors.m_gamesPlayed + 1);
    EXPECT_EQ(homeAfter.m_gamesPlayed, home.m_gamesPlayed + 1);
    for (int i : {batted[0], batted[1]}) {
        const int id = idAt(0, i);
        EXPECT_EQ(g_allPlayers[id - 1]->m_seasonBatting.m_plateAppearances,
                  At<CPlayerRecord>(bytes, layout.Player(0, i)).m_seasonBatting.m_plateAppearances)
            << id;
    }
    EXPECT_EQ(Day().m_games[0].m_isPlayed, 1);
}

TEST_F(GameImportTest, AWriteFailureStopsTheImportWhereItHappened) {
    const std::string bytes = Export(0);
    ASSERT_FALSE(bytes.empty());
    const auto files = LeagueFiles();
    {
        CWriteFailure full;
        EXPECT_FALSE(ImportGameResult(GameId(0), DAY, true));
    }
    ASSERT_FALSE(m_ui.Messages().empty());
    EXPECT_EQ(m_ui.Messages()[0].rfind("Could not save file :", 0), 0u);
    EXPECT_EQ(m_ui.Messages().back().find("Import complete"), std::string::npos);
    // Whatever the import wrote before the failure showed, its news with it, is undone.
    EXPECT_TRUE(LeagueFiles() == files);
    EXPECT_TRUE(g_importedGameLines[0].empty() && g_importedGameLines[1].empty());
    EXPECT_EQ(Day().m_games[0].m_isPlayed, 0);
}

// The import is one step: a write that fails anywhere in it puts every file and the players
// in memory back as they were, with one message naming the file and the import undone.
TEST_F(GameImportTest, AWriteFailureAnywhereUndoesTheWholeImport) {
    ASSERT_FALSE(Export(0).empty());
    const std::string undone = "The import of game " + std::to_string(GameId(0)) + " has been undone.";
    for (int n : {0, 1, 2, 12}) {
        SCOPED_TRACE("failing change " + std::to_string(n + 1));
        const auto files = LeagueFiles();
        const std::vector<CPlayerRecord> before = PlayersInMemory();
        m_ui.ClearEvents();
        filetest::FailWriteAfter(n, ENOSPC);
        EXPECT_FALSE(ImportGameResult(GameId(0), DAY, true));
        EXPECT_TRUE(filetest::HasFailedWrite());
        filetest::FailWriteAfter(-1, 0);

        ASSERT_EQ(m_ui.Messages().size(), 1u);
        EXPECT_EQ(m_ui.Messages()[0].rfind("Could not save file :|", 0), 0u) << m_ui.Messages()[0];
        EXPECT_NE(m_ui.Messages()[0].find(undone), std::string::npos) << m_ui.Messages()[0];
        EXPECT_TRUE(LeagueFiles() == files);
        const std::vector<CPlayerRecord> after = PlayersInMemory();
        ASSERT_EQ(after.size(), before.size());
        EXPECT_TRUE(SameBytes(after.data(), before.data(), before.size() * sizeof(CPlayerRecord)));
        EXPECT_TRUE(g_importedGameLines[0].empty() && g_importedGameLines[1].empty());
        EXPECT_EQ(Day().m_games[0].m_isPlayed, 0);
    }
    // Nothing is left over: the same file imports afterwards.
    m_ui.ClearEvents();
    EXPECT_TRUE(ImportGameResult(GameId(0), DAY, true));
    EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{"Import complete !|"});
    EXPECT_EQ(Day().m_games[0].m_isPlayed, 1);
}

TEST_F(GameImportTest, ImportAllBooksTheFoundGamesAndReportsTheMissingOne) {
    // A third open game on the day, whose file never came.
    CScheduleDay day = Day();
    ASSERT_TRUE(day.m_games[2].IsFree());
    day.m_games[2] = day.m_games[1];
    day.m_games[2].m_gameId = 4321;
    ArrangeDay(day);
    ASSERT_FALSE(Export(0).empty());
    const std::string second = Export(1);
    ASSERT_FALSE(second.empty());
    // From another machine, spelled in small letters.
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(RemoveFile(GameResultPath(GameId(1))));
        ASSERT_TRUE(
            WriteWholeFileAtomic(LeaguePath("EXPIMP/game" + std::to_string(GameId(1)) + ".exp"), second));
    }

    ImportAllGames(DAY);
    EXPECT_EQ(m_ui.Messages(), (std::vector<std::string>{"File not found :|" + GameResultPath(4321),
                                                         "All found games have|been imported !"}));
    EXPECT_EQ(g_newsCalls.size(), 6u);
    EXPECT_EQ(Day().m_games[0].m_isPlayed, 1);
    EXPECT_EQ(Day().m_games[1].m_isPlayed, 1);
    EXPECT_EQ(Day().m_games[2].m_isPlayed, 0);
    EXPECT_EQ(g_league->m_dayNumber, DAY);
}

// Import All is one step: a disk that stays full fails it once, with one message, and leaves
// the day's games and the league's files as they were.
TEST_F(GameImportTest, ImportAllOnAFullDiskIsUndoneWholeWithOneMessage) {
    ASSERT_FALSE(Export(0).empty());
    ASSERT_FALSE(Export(1).empty());
    const auto files = LeagueFiles();
    filetest::FailWritesFrom(0, ENOSPC);
    ImportAllGames(DAY);
    filetest::FailWritesFrom(-1, 0);
    ASSERT_EQ(m_ui.Messages().size(), 1u);
    EXPECT_EQ(m_ui.Messages()[0].rfind("Could not save file :|", 0), 0u) << m_ui.Messages()[0];
    EXPECT_TRUE(LeagueFiles() == files);
    EXPECT_EQ(Day().m_games[0].m_isPlayed, 0);
    EXPECT_EQ(Day().m_games[1].m_isPlayed, 0);
}

// A file refused under Import All books nothing and says why; the day's other games are
// booked, and the closing message names the file that was not.
TEST_F(GameImportTest, ImportAllRefusesAFileNotTheGamesOwnAndBooksTheOthers) {
    const std::string first = Export(0);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(Export(1).empty());
    Write(GameId(0), Export(1)); // the second game's file under the first game's name
    const CScheduledGame scheduled[2] = {Day().m_games[0], Day().m_games[1]};

    ImportAllGames(DAY);
    EXPECT_EQ(m_ui.Messages(),
              (std::vector<std::string>{
                  Refusal(GameId(0), "holds the game " + FullTeamName(scheduled[1].m_visitingTeam) + " @ " +
                                         FullTeamName(scheduled[1].m_homeTeam) + ", not " +
                                         FullTeamName(scheduled[0].m_visitingTeam) + " @ " +
                                         FullTeamName(scheduled[0].m_homeTeam)),
                  "All found games have|been imported but GAME" + std::to_string(GameId(0)) + ".EXP !"}));
    EXPECT_EQ(g_newsCalls.size(), 3u);
    EXPECT_EQ(Day().m_games[0].m_isPlayed, 0);
    EXPECT_EQ(Day().m_games[1].m_isPlayed, 1);
    EXPECT_EQ(g_league->m_dayNumber, DAY);
    // The right file then imports, and completes the day.
    Write(GameId(0), first);
    m_ui.ClearEvents();
    ImportAllGames(DAY);
    EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{"All found games have|been imported !"});
    EXPECT_EQ(Day().m_games[0].m_isPlayed, 1);
    EXPECT_EQ(g_league->m_dayNumber, DAY + 1);
}

// The teams' totals count every pitcher's line, one who faced no batter and was charged with
// the runner he left too: a file whose totals hold that run is this copy's plus the game.
TEST(ExchangedTeams, PitchingTotalsCountARelieverChargedWithoutABatterFaced) {
    CTeam here[2];
    for (int side = 0; side < 2; ++side) {
        here[side].Record() = CTeamRecord{};
        here[side].m_number = static_cast<uint8_t>(side + 1);
        here[side].m_rotationSize = 5;
        here[side].m_nextStarter = 1;
    }
    CExchangedGame game;
    game.result.m_visitorRuns = 0;
    game.result.m_homeRuns = 1;
    game.result.m_innings = 9;
    std::vector<CPlayerGameResult> lines[2];
    CPlayerGameResult starter;
    starter.m_gamePitching.m_games = 1;
    starter.m_gamePitching.m_gamesStarted = 1;
    starter.m_gamePitching.m_innings = 8;
    starter.m_gamePitching.m_battersFaced = 30;
    starter.m_gamePitching.m_atBats = 30;
    starter.m_gamePitching.m_runs = 0;
    CPlayerGameResult reliever;
    reliever.m_gamePitching.m_games = 1;
    reliever.m_gamePitching.m_runs = 1;
    reliever.m_gamePitching.m_earnedRuns = 1;
    lines[0] = {starter, reliever};
    CPlayerGameResult batter;
    batter.m_gameBatting.m_runs = 1;
    lines[1] = {batter};
    const char throws[2] = {'R', 'L'};
    const std::string names[2] = {"Visitors", "Home"};

    // The file as the copy that played the game wrote it.
    CTeam played[2];
    for (int side = 0; side < 2; ++side)
        played[side].Record() = here[side].Record();
    CStandingsOfGame standings;
    standings.winnerSide = 1;
    standings.starterThrows[0] = 'R';
    standings.starterThrows[1] = 'L';
    BookGameStandings(played[0], played[1], standings);
    CTeamPitchingLine& totals = played[0].m_pitchingTotals;
    totals.m_innings = 8;
    totals.m_battersFaced = 30;
    totals.m_atBatsAgainst = 30;
    totals.m_runs = 1;
    totals.m_earnedRuns = 1;
    totals.m_era = 9.0 / 8;
    played[1].m_battingTotals.m_runs = 1;
    // The game's end moved the visitors' turn on; the home team's postseason start went back to
    // the best rested of the top four, its third.
    played[0].m_nextStarter = 2;
    played[1].m_nextStarter = 3;
    const CTeamRecord there[2] = {played[0].Record(), played[1].Record()};

    CTeam kept[2];
    for (int side = 0; side < 2; ++side)
        kept[side].Record() = here[side].Record();
    EXPECT_EQ(BookExchangedTeams(here, there, lines, throws, game, names), "");
    EXPECT_EQ(here[0].m_pitchingTotals.m_runs, 1);
    EXPECT_EQ(here[0].m_pitchingTotals.m_earnedRuns, 1);
    EXPECT_EQ(here[1].m_wins, 1);
    // The next starters are the file's while the rotations are this copy's...
    EXPECT_EQ(here[0].m_nextStarter, 2);
    EXPECT_EQ(here[1].m_nextStarter, 3);
    // ...and a rotation changed here goes on in its own turn.
    kept[1].m_rotation[0] = 77;
    EXPECT_EQ(BookExchangedTeams(kept, there, lines, throws, game, names), "");
    EXPECT_EQ(kept[1].m_nextStarter, 2);
}
