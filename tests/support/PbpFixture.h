// The fixture of the commentary tests: a displayed game held in memory (CPlayState) on the
// headless display, with the program's announcer recording every line it says, recording
// statistics that keep the game lines, a record book, the fastest pace and the draws
// scripted or recorded through randomtest.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/RecordBook.h"
#include "playbyplay/Announcer.h"
#include "playbyplay/CommentaryPanel.h"
#include "support/DisplayFixture.h"
#include "support/EngineFixture.h"
#include "support/RecordingGameSeams.h"

// The announcer with every line it says kept, in order.
class CLineRecordingAnnouncer : public CAnnouncer {
public:
    CLineRecordingAnnouncer() : CAnnouncer(CommentaryPanel()) {}
    using CAnnouncer::SayLine;
    void SayLine(CGameState& game, const std::string& text) override;

    // The lines said since the last Take.
    std::vector<std::string> TakeLines();

private:
    std::vector<std::string> m_lines;
};

class PbpFixture : public ::testing::Test {
protected:
    PbpFixture();
    ~PbpFixture() override;

    CGameState& Game() { return m_play.Game(); }
    CAnnouncer& Announcer() { return m_announcer; }
    // The draws the next calls take (RandomInt results, CoinFlip 1 true and 2 false); a draw
    // beyond them fails the test.
    void Script(const std::vector<int>& results);
    // The n of every draw since the last call.
    std::vector<int> Ranges();
    std::vector<std::string> Lines() { return m_announcer.TakeLines(); }
    // A new sequence of the play-by-play box, as the engine starts one before a pitch.
    void NewSequence();

    CHeadlessDisplay m_display;
    CRecordingStatistics m_statistics;
    CLineRecordingAnnouncer m_announcer;
    CPlayState m_play;
    CRecordBook m_book;
};
