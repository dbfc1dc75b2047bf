/*
 * Plays and exports a game as another copy of the league would, then puts the league back so that
 * the exported file can be imported into it. Files are remembered as bytes by relative path, while
 * the league record, the player records and the record book are held in memory. The game runs
 * inside one league step on a seeded random source, and the restoration afterward passes over the
 * exchange folder, where the result has to survive.
 */
#include "support/ExchangeFileFixture.h"

#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "common/randomscript.h"
#include "engine/ExportResults.h"
#include "engine/Game.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/Player.h"
#include "league/RecordBook.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "stats/PlayerStatistics.h"
#include "support/RecordingGameSeams.h"
#include "support/RecordingLeagueUi.h"
#include "support/RecordingLogSink.h"
#include "support/UnsteppedChanges.h"

namespace {
const std::string EXCHANGE_FOLDER = "EXPIMP";

// Every file under the folder by its path relative to root, the exchange folder left out.
void ListFiles(const std::string& root, const std::string& relative, std::vector<std::string>& files) {
    // root has to end with a separator, as names are joined straight onto it. The exchange folder
    // is skipped only directly under root, where the relative path is the bare name.
    for (const std::string& name : ListFolder(root + relative)) {
        const std::string path = relative + name;
        if (path == EXCHANGE_FOLDER)
            continue;
        if (IsPlainFolder(root + path))
            ListFiles(root, path + "/", files);
        else
            files.push_back(path);
    }
}

std::map<std::string, std::string> SnapshotFolder(const std::string& root) {
    std::vector<std::string> files;
    ListFiles(root, "", files);
    std::map<std::string, std::string> snapshot;
    for (const std::string& file : files)
        snapshot[file] = ReadWholeFile(root + file).value_or("");
    return snapshot;
}

void RestoreFolder(const std::string& root, const std::map<std::string, std::string>& snapshot) {
    std::vector<std::string> files;
    ListFiles(root, "", files);
    for (const std::string& file : files)
        if (snapshot.find(file) == snapshot.end())
            RemoveFile(root + file);
    // The existence test matters for empty files: a missing file also reads as an empty string and
    // would otherwise not be put back.
    for (const auto& [file, bytes] : snapshot)
        if (ReadWholeFile(root + file).value_or("") != bytes || !FileExists(root + file))
            WriteWholeFileAtomic(root + file, bytes);
}
} // namespace

std::string ExportQuickGame(int homeTeam, int visitingTeam, int gameNumber, uint64_t seed) {
    const std::string root = LeaguePath("");
    const auto files = SnapshotFolder(root);
    const CLeagueRecord league = *g_league;
    std::vector<CPlayerRecord> players;
    // An empty place keeps a blank record, so index i here still matches g_allPlayers[i] on the
    // way back.
    for (const auto& player : g_allPlayers)
        players.push_back(player ? player->Record() : CPlayerRecord{});

    {
        CRecordingLeagueUi ui;
        CRecordingLogSink logs;
        CRecordingStories stories;
        CPlayerStatistics statistics;
        std::unique_ptr<CRecordBook> book = std::exchange(g_recordBook, std::make_unique<CRecordBook>());
        randomtest::Seed(seed);
        g_league->m_isInternetLeague = 1;
        {
            // Played as the calendar plays a game whose export the user asked for before its
            // step: the game, its end and its exported result are one step.
            CLeagueStep step("The last game was interrupted and has been undone.");
            auto game = std::make_unique<CGame>(homeTeam, visitingTeam, true, false, gameNumber);
            game->m_exportResult = true;
            if (game->m_ready)
                game->Play();
            else
                ADD_FAILURE() << "the game could not be set up";
            // The game is destroyed before the commit, so whatever its end does still falls within
            // the step.
            game.reset();
            // A failed commit is recorded without leaving the function, so the restoring below
            // still runs.
            EXPECT_TRUE(step.Commit());
        }
        RunAfterCommits();
        TellExportedResults();
        randomtest::Reset();
        g_recordBook = std::move(book);
    }

    {
        // The importing copy's folder, as it stood before the other copy's game.
        CLayingOutLeague layingOut;
        RestoreFolder(root, files);
    }
    // Assigning through the base class writes back the record part alone and leaves the rest of
    // the league object as it is.
    static_cast<CLeagueRecord&>(*g_league) = league;
    for (std::size_t i = 0; i < players.size() && i < g_allPlayers.size(); ++i)
        if (g_allPlayers[i]) {
            g_allPlayers[i]->ClearTransient();
            g_allPlayers[i]->Record() = players[i];
        }
    // Read only after the restoration, which is why the snapshot must leave the exchange folder
    // out. A missing or empty file fails the test and returns an empty string.
    std::string bytes = ReadWholeFile(GameResultPath(gameNumber)).value_or("");
    if (bytes.empty())
        ADD_FAILURE() << "no exchange file was written";
    return bytes;
}
