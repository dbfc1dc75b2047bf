/*
 * Keeps the announcer's lines and the scripted draws of a commentary test apart from those of
 * other tests. The constructor sets the game up and clears the held phrase and the draw log, which
 * outlive a fixture; the destructor resets randomtest.
 */
#include "support/PbpFixture.h"

#include "common/randomscript.h"
#include "league/League.h"
#include "platform/headless.h"

void CLineRecordingAnnouncer::SayLine(CGameState& game, const std::string& text) {
    m_lines.push_back(text);
    CAnnouncer::SayLine(game, text);
}

std::vector<std::string> CLineRecordingAnnouncer::TakeLines() {
    std::vector<std::string> taken;
    // The swap empties m_lines, so each call returns only what was said since the one before.
    taken.swap(m_lines);
    return taken;
}

PbpFixture::PbpFixture() {
    EXPECT_EQ(m_display.Open(), 0);
    g_league->m_pbpSpeed = 5;
    g_league->m_generateGameLogs = 0;
    CGameState& game = Game();
    game.m_quickSim = false;
    game.m_recordBook = &m_book;
    game.m_pbpLineCount = 1;
    m_announcer.Attach(game);
    // Nothing held from an earlier test's play, as every event of a game starts.
    g_heldPhrase.clear();
    g_heldPhraseSet = false;
    g_noHoldPhrase = false;
    randomtest::Seed(1);
    randomtest::RecordRanges();
    // Comes last, so the log starts without anything the set-up drew.
    headless::ClearDrawLog();
}

PbpFixture::~PbpFixture() { randomtest::Reset(); }

void PbpFixture::Script(const std::vector<int>& results) {
    randomtest::ScriptResults(results);
    randomtest::SetStrict(true);
}

std::vector<int> PbpFixture::Ranges() { return randomtest::TakeRequestedRanges(); }

void PbpFixture::NewSequence() {
    Game().m_commentaryShown = false;
    Game().m_pbpLineCount = 1;
}
