// The engine's defaults behind its seams: the minimal bookkeeping of the current game's
// lines and the line score's hits and errors by inning; silence everywhere else.
#include "engine/GameSeams.h"

#include "engine/GameState.h"
#include "league/Player.h"

namespace {
// Counters wrap at their stored width; a -1 takes one back.
template <typename T> void AddTo(T& counter, int delta) { counter = static_cast<T>(counter + delta); }
} // namespace

// Only adds the credit's numbers to the line and checks nothing about them. The runs a batter
// scores are not part of this credit; they reach the same line through CreditRunnerEvent, because
// he scores as a runner.
void AddBatterCredit(CBattingLine& line, const CBatterCredit& credit) {
    AddTo(line.m_plateAppearances, credit.plateAppearances);
    AddTo(line.m_atBats, credit.atBats);
    AddTo(line.m_hits, credit.hits);
    AddTo(line.m_doubles, credit.doubles);
    AddTo(line.m_triples, credit.triples);
    AddTo(line.m_homeRuns, credit.homeRuns);
    // Total bases come from the separate singles count, not from hits, so a credit must fill both
    // for a single. One single and one home run give 1 + 4 = 5.
    AddTo(line.m_totalBases, credit.singles + 2 * credit.doubles + 3 * credit.triples + 4 * credit.homeRuns);
    AddTo(line.m_rbi, credit.rbi);
    AddTo(line.m_walks, credit.walks);
    AddTo(line.m_strikeouts, credit.strikeouts);
    AddTo(line.m_hitByPitch, credit.hitByPitch);
    AddTo(line.m_sacHits, credit.sacrificeHits);
    AddTo(line.m_sacFlies, credit.sacrificeFlies);
}

// Runs and earned runs are added as two independent numbers: the caller has already decided which
// runs were earned.
void AddPitcherCredit(CPitchingLine& line, const CPitcherCredit& credit) {
    AddTo(line.m_battersFaced, credit.battersFaced);
    AddTo(line.m_atBats, credit.atBats);
    // Three thirds carry into an inning; no out is lost.
    const int thirds = line.m_thirds + credit.outs;
    // Whole innings come from the sum taken before m_thirds is overwritten. A line at 2 thirds
    // credited with a double play has 4 thirds: one inning is added here and 1 third stays below.
    AddTo(line.m_innings, thirds / 3);
    line.m_thirds = static_cast<uint8_t>(thirds % 3);
    AddTo(line.m_hits, credit.hits);
    AddTo(line.m_doubles, credit.doubles);
    AddTo(line.m_triples, credit.triples);
    AddTo(line.m_homeRuns, credit.homeRuns);
    AddTo(line.m_runs, credit.runs);
    AddTo(line.m_earnedRuns, credit.earnedRuns);
    AddTo(line.m_walks, credit.walks);
    AddTo(line.m_strikeouts, credit.strikeouts);
    AddTo(line.m_hitBatsmen, credit.hitBatsmen);
    AddTo(line.m_wildPitches, credit.wildPitches);
    AddTo(line.m_balks, credit.balks);
}

void CGameStatistics::CreditBatterEvent(CGameState& game, const CBatterCredit& credit) {
    // Without a batter no player's line changes, but the hits still enter the line score below.
    if (game.m_batter != nullptr)
        AddBatterCredit(game.m_batter->m_gameBatting, credit);
    game.m_hitsByInning[game.InningRow()][game.m_battingTeam] += credit.hits;
}

// The pitcher is passed in rather than read from the game, so a charge can go to one who is no
// longer on the mound.
void CGameStatistics::CreditPitcherEvent(CGameState&, const CPitcherCredit& credit, CPlayer& pitcher) {
    AddPitcherCredit(pitcher.m_gamePitching, credit);
}

// Books the runner's own line only; the team's score is not touched here.
void CGameStatistics::CreditRunnerEvent(CGameState&, int runs, int stolenBases, int caughtStealing,
                                        CPlayer& runner) {
    CBattingLine& line = runner.m_gameBatting;
    AddTo(line.m_runs, runs);
    AddTo(line.m_stolenBases, stolenBases);
    AddTo(line.m_caughtStealing, caughtStealing);
}

// Only the errors are kept, under the team in the field, whereas hits are kept under the team at
// bat. The fielder's own line gets nothing.
void CGameStatistics::CreditFielderEvent(CGameState& game, int, int, int, int errors, int) {
    game.m_errorsByInning[game.InningRow()][game.m_fieldingTeam] += errors;
}

void CGameStatistics::ChoosePlayerOfTheGame(CGameState&) {}
void CGameStatistics::CreditDecisionsAndStreaks(CGameState&) {}
void CGameStatistics::UpdateStandings(CGameState&) {}
void CGameStatistics::ReportPlayerFeats(CGameState&) {}
// Reports success although nothing is written.
bool CGameStatistics::WriteBoxScore(CGameState&, bool) { return true; }
void CGameStatistics::ComputeLeagueLeaderRanks(CGameState&) {}

void CGameAnnouncer::Announce(CGameState&, int) {}
void CGameAnnouncer::ShowCommentary(CGameState&, int) {}
void CGameAnnouncer::ClearCommentaryBox(CGameState&) {}
void CGameAnnouncer::SayLine(CGameState&, const std::string&) {}
void CGameAnnouncer::WriteHalfInningHeader(CGameState&, int) {}

void CGameScreen::DrawGameScreen(CGameState&) {}
void CGameScreen::DrawLineScore(CGameState&) {}
// The prompts return with the game untouched, so the strategies stay as they were before the
// question.
void CGameScreen::AskPitchingStrategy(CGameState&) {}
void CGameScreen::AskDefensiveAlignment(CGameState&) {}
void CGameScreen::AskOffensiveStrategy(CGameState&) {}
void CGameScreen::AskContinue(CGameState&) {}
void CGameScreen::RunGameOptions(CGameState&) {}
void CGameScreen::RunLineupChange(CGameState&, CTeam&, int) {}
int CGameScreen::RunPregame(CGameState&) { return 0; }
void CGameScreen::ShowBoxScore(CGameState&, int) {}
void CGameScreen::PauseForKey(CGameState&) {}
// Returns at once, so a game on this default screen never stops for input.
void CGameScreen::WaitForKeyOrClick(CGameState&) {}
// Every question is answered yes without being asked, so the caller takes its yes branch.
bool CGameScreen::AskYesNo(CGameState&, const std::string&) { return true; }
void CGameScreen::LoadParkBackground(CGameState&, const std::string&) {}

void CGameStories::WriteMilestoneStory(int, CGameState&, CPlayer*, CPlayer*) {}
void CGameStories::WriteInjuryStory(int, CPlayer&, CTeam&, CGameState&) {}
void CGameStories::WriteGameStory(int, CGameState&, CPlayer*) {}
void CGameStories::WriteBigGameStory(int, CGameState&, CPlayer&) {}
// The newspaper writes these stories once it is in; until then the honours go to the logs only.
void CGameStories::WriteWeeklyMonthlyAwardStory(int, CPlayer*, CPlayer*, int, int) {}
void CGameStories::WriteSeasonAwardStory(int, CPlayer*, CPlayer*, int, int) {}

// The object is built on the first call and shared by all later ones, so it can be used even while
// other files' globals are still being initialised.
CGameStatistics& DefaultGameStatistics() {
    static CGameStatistics s_default;
    return s_default;
}

CGameAnnouncer& DefaultGameAnnouncer() {
    static CGameAnnouncer s_default;
    return s_default;
}

CGameScreen& DefaultGameScreen() {
    static CGameScreen s_default;
    return s_default;
}

CGameStories& DefaultGameStories() {
    static CGameStories s_default;
    return s_default;
}

// These pointers start at the defaults and can be pointed at other implementations. They own
// nothing: the defaults are statics that must not be deleted.
CGameStatistics* g_gameStatistics = &DefaultGameStatistics();
CGameAnnouncer* g_gameAnnouncer = &DefaultGameAnnouncer();
CGameScreen* g_gameScreen = &DefaultGameScreen();
CGameStories* g_gameStories = &DefaultGameStories();
