// A whole quick-simulated game of the generated fixture league, with the program's
// statistics installed, an empty record book, the logs and stories recorded (or, with
// WHOLE_GAME_NEWSPAPER, the stories written by the program's newspaper) and a fixed
// random sequence. The game is built (home team 2, visitors 1) but not played; the book in
// use before comes back afterwards.
#pragma once

#include <memory>

#include "common/randomscript.h"
#include "engine/Game.h"
#include "league/LeagueStep.h"
#include "league/RecordBook.h"
#include "news/NewspaperStories.h"
#include "stats/PlayerStatistics.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingGameSeams.h"
#include "support/RecordingLeagueUi.h"
#include "support/RecordingLogSink.h"

enum class CWholeGameStories { Recorded, Newspaper };

class CWholeGameFixture {
public:
    CWholeGameFixture(int seed, int gameNumber, CWholeGameStories stories = CWholeGameStories::Recorded)
        : m_savedBook(std::move(g_recordBook)) {
        if (stories == CWholeGameStories::Newspaper)
            m_newspaper = std::make_unique<CNewspaperStories>();
        g_recordBook = std::make_unique<CRecordBook>();
        randomtest::Seed(seed);
        if (!m_league.IsBuilt())
            return;
        // As the calendar plays a game: the game and everything its end writes are one step.
        m_step = std::make_unique<CLeagueStep>("The last game was interrupted and has been undone.");
        m_game = std::make_unique<CGame>(2, 1, true, false, gameNumber);
    }
    ~CWholeGameFixture() {
        EndGame();
        g_recordBook = std::move(m_savedBook);
        randomtest::Reset();
    }
    CWholeGameFixture(const CWholeGameFixture&) = delete;
    CWholeGameFixture& operator=(const CWholeGameFixture&) = delete;

    // The league was built and the game is ready to play.
    bool IsReady() const { return m_game != nullptr && m_game->m_ready; }
    CGame& Game() { return *m_game; }
    const CTestLeague& League() const { return m_league; }
    // Destroys the game, which runs its finishing step (teams and players saved), and commits
    // the game's step.
    void EndGame() {
        m_game.reset();
        if (m_step)
            m_step->Commit();
        m_step.reset();
    }

private:
    CRecordingLeagueUi m_ui;
    CTestLeague m_league{CTestLeagueSpec{}};
    CRecordingLogSink m_logs;
    CRecordingStories m_stories;
    std::unique_ptr<CNewspaperStories> m_newspaper; // installed over the recording
    CPlayerStatistics m_statistics;
    std::unique_ptr<CRecordBook> m_savedBook;
    std::unique_ptr<CLeagueStep> m_step;
    std::unique_ptr<CGame> m_game;
};
