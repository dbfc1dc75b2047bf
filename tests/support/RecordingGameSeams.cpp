/*
 * Stands in for the engine's announcer, statistics, stories and screen by swapping a recorder into
 * the matching global pointer and putting the old one back on destruction. What the engine then
 * asks for is appended to vectors that a test reads afterwards. Only the four credit calls of the
 * statistics go on to the base class; the other overrides record and return. Recorders of one kind
 * must be destroyed in the reverse order of their creation. Player pointers in the records are not
 * owned, so the players must outlive any use made of them.
 */
#include "support/RecordingGameSeams.h"

#include "engine/GameState.h"

// m_previous is initialised before the body runs, so it holds the announcer that was installed
// until now. With A made before B, B's destructor reinstalls A; destroying A first would leave the
// global pointing at the dead A once B goes.
CRecordingAnnouncer::CRecordingAnnouncer() : m_previous(g_gameAnnouncer) { g_gameAnnouncer = this; }
CRecordingAnnouncer::~CRecordingAnnouncer() { g_gameAnnouncer = m_previous; }

// Copies the counters by value because the game goes on changing after the call. The players are
// kept as pointers, so reading through one later shows that player's state at that time, not at
// the event.
void CRecordingAnnouncer::Announce(CGameState& game, int code) {
    CAnnouncedEvent event;
    event.code = code;
    event.runnerOnFirst = game.m_runnerOnFirst;
    event.runnerOnSecond = game.m_runnerOnSecond;
    event.runnerOnThird = game.m_runnerOnThird;
    event.movingRunner = game.m_movingRunner;
    event.batter = game.m_batter;
    event.pitcher = game.m_pitcher;
    event.balls = game.m_balls;
    event.strikes = game.m_strikes;
    event.outs = game.m_outs;
    event.inning = game.m_inning;
    event.battingTeam = game.m_battingTeam;
    event.runs[0] = game.m_runs[0];
    event.runs[1] = game.m_runs[1];
    event.runsThisPlay = game.m_runsThisPlay;
    // Only the length of the log is kept, not who scored.
    event.scorers = static_cast<int>(game.m_scoringLog.size());
    event.paOutcome = game.m_paOutcome;
    event.ballFielder = game.m_ballFielder;
    event.throwReceiver = game.m_throwReceiver;
    event.ballDepth = game.m_ballDepth;
    event.groundBallDirection = game.m_groundBallDirection;
    event.airBallZone = game.m_airBallZone;
    event.battedBallKind = game.m_battedBallKind;
    event.throwTarget = game.m_throwTarget;
    event.playDifficulty = game.m_playDifficulty;
    event.homeRunDistance = game.m_homeRunDistance;
    event.strikeoutsThisInning = game.m_strikeoutsThisInning;
    event.gameOver = game.m_gameOver;
    m_events.push_back(event);
}

// Kept apart from the events, so the order between a header and the announcements around it is not
// recorded.
void CRecordingAnnouncer::WriteHalfInningHeader(CGameState&, int half) { m_headers.push_back(half); }

// Pauses are included here, unlike in OfKind.
std::vector<int> CRecordingAnnouncer::Codes() const {
    std::vector<int> codes;
    for (const CAnnouncedEvent& event : m_events)
        codes.push_back(event.code);
    return codes;
}

std::vector<CAnnouncedEvent> CRecordingAnnouncer::OfKind(int kind) const {
    std::vector<CAnnouncedEvent> events;
    // Integer division leaves the leading part of the code: 20417 / 10000 is kind 2. The pause
    // needs its own test, since 99 / 10000 is 0 and would pass as kind 0.
    for (const CAnnouncedEvent& event : m_events)
        if (event.code != EVENT_PAUSE && event.code / 10000 == kind)
            events.push_back(event);
    return events;
}

void CRecordingAnnouncer::Clear() {
    m_events.clear();
    m_headers.clear();
}

CRecordingStatistics::CRecordingStatistics() : m_previous(g_gameStatistics) { g_gameStatistics = this; }
CRecordingStatistics::~CRecordingStatistics() { g_gameStatistics = m_previous; }

// Values are read back by position: hits at 2, rbi at 7, strikeouts at 9. The unused counters keep
// their slots so that the sacrifices stay at 14 and 15. The call names no player, so the game's
// current batter is taken.
void CRecordingStatistics::CreditBatterEvent(CGameState& game, const CBatterCredit& c) {
    m_calls.push_back(
        {CStatisticsCall::BATTER,
         {c.plateAppearances, c.atBats, c.hits, c.singles, c.doubles, c.triples, c.homeRuns, c.rbi, c.walks,
          c.strikeouts, c.hitByPitch, c.unused11, c.unused12, c.unused13, c.sacrificeHits, c.sacrificeFlies},
         game.m_batter});
    CGameStatistics::CreditBatterEvent(game, c);
}

// The positions differ from the batter's: outs are at 2, hits at 3 and strikeouts at 11.
void CRecordingStatistics::CreditPitcherEvent(CGameState& game, const CPitcherCredit& c, CPlayer& pitcher) {
    m_calls.push_back(
        {CStatisticsCall::PITCHER,
         {c.battersFaced, c.atBats, c.outs, c.hits, c.singles, c.doubles, c.triples, c.homeRuns, c.runs,
          c.earnedRuns, c.walks, c.strikeouts, c.hitBatsmen, c.unused13, c.wildPitches, c.balks},
         &pitcher});
    // The qualified call runs the base version; without it the engine's own game lines would not
    // be kept.
    CGameStatistics::CreditPitcherEvent(game, c, pitcher);
}

void CRecordingStatistics::CreditRunnerEvent(CGameState& game, int runs, int stolenBases, int caughtStealing,
                                             CPlayer& runner) {
    m_calls.push_back({CStatisticsCall::RUNNER, {runs, stolenBases, caughtStealing}, &runner});
    CGameStatistics::CreditRunnerEvent(game, runs, stolenBases, caughtStealing, runner);
}

// The position comes first, so the counters start at index 1: one assist at position 6 gives {6,
// 1, 0, 0, 0}. The fielder is looked up now, so a later substitution does not alter the record.
void CRecordingStatistics::CreditFielderEvent(CGameState& game, int position, int assists, int putouts,
                                              int errors, int doublePlays) {
    m_calls.push_back({CStatisticsCall::FIELDER,
                       {position, assists, putouts, errors, doublePlays},
                       game.GetFielder(position)});
    CGameStatistics::CreditFielderEvent(game, position, assists, putouts, errors, doublePlays);
}

// From here on the base class is not called: these steps leave only their kind, with no player,
// and the game is untouched.
void CRecordingStatistics::ChoosePlayerOfTheGame(CGameState&) {
    m_calls.push_back({CStatisticsCall::PLAYER_OF_THE_GAME, {}, nullptr});
}
void CRecordingStatistics::CreditDecisionsAndStreaks(CGameState&) {
    m_calls.push_back({CStatisticsCall::DECISIONS, {}, nullptr});
}
void CRecordingStatistics::UpdateStandings(CGameState&) {
    m_calls.push_back({CStatisticsCall::STANDINGS, {}, nullptr});
}
void CRecordingStatistics::ReportPlayerFeats(CGameState&) {
    m_calls.push_back({CStatisticsCall::FEATS, {}, nullptr});
}
// The flag becomes the single value 1 or 0, and the caller is told true though nothing is written.
bool CRecordingStatistics::WriteBoxScore(CGameState&, bool counting) {
    m_calls.push_back({CStatisticsCall::BOX_SCORE, {counting ? 1 : 0}, nullptr});
    return true;
}
void CRecordingStatistics::ComputeLeagueLeaderRanks(CGameState&) {
    m_calls.push_back({CStatisticsCall::LEADER_RANKS, {}, nullptr});
}

std::vector<CStatisticsCall> CRecordingStatistics::OfKind(CStatisticsCall::Kind kind) const {
    std::vector<CStatisticsCall> calls;
    for (const CStatisticsCall& call : m_calls)
        if (call.kind == kind)
            calls.push_back(call);
    return calls;
}

CRecordingStories::CRecordingStories() : m_previous(g_gameStories) { g_gameStories = this; }
CRecordingStories::~CRecordingStories() { g_gameStories = m_previous; }

void CRecordingStories::WriteMilestoneStory(int kind, CGameState&, CPlayer* player, CPlayer* pitcher) {
    m_calls.push_back({"milestone", kind, player, pitcher});
}
// The situation goes into the record's kind; the team is dropped.
void CRecordingStories::WriteInjuryStory(int situation, CPlayer& player, CTeam&, CGameState&) {
    m_calls.push_back({"injury", situation, &player, nullptr});
}
void CRecordingStories::WriteGameStory(int kind, CGameState&, CPlayer* player) {
    m_calls.push_back({"game", kind, player, nullptr});
}
void CRecordingStories::WriteBigGameStory(int kind, CGameState&, CPlayer& player) {
    m_calls.push_back({"big game", kind, &player, nullptr});
}
// The second player is stored in the pitcher field. Only the two award stories fill in the teams;
// the others leave them 0.
void CRecordingStories::WriteWeeklyMonthlyAwardStory(int kind, CPlayer* first, CPlayer* second, int firstTeam,
                                                     int secondTeam) {
    m_calls.push_back({"honour", kind, first, second, firstTeam, secondTeam});
}
void CRecordingStories::WriteSeasonAwardStory(int kind, CPlayer* first, CPlayer* second, int firstTeam,
                                              int secondTeam) {
    m_calls.push_back({"season award", kind, first, second, firstTeam, secondTeam});
}

CRecordingGameScreen::CRecordingGameScreen() : m_previous(g_gameScreen) { g_gameScreen = this; }
CRecordingGameScreen::~CRecordingGameScreen() { g_gameScreen = m_previous; }

void CRecordingGameScreen::DrawGameScreen(CGameState&) { m_calls.push_back("DrawGameScreen"); }
void CRecordingGameScreen::DrawLineScore(CGameState&) { m_calls.push_back("DrawLineScore"); }
// The Ask calls return at once without touching the game, so whatever strategy it already holds
// stays in force.
void CRecordingGameScreen::AskPitchingStrategy(CGameState&) { m_calls.push_back("AskPitchingStrategy"); }
void CRecordingGameScreen::AskDefensiveAlignment(CGameState&) { m_calls.push_back("AskDefensiveAlignment"); }
void CRecordingGameScreen::AskOffensiveStrategy(CGameState&) { m_calls.push_back("AskOffensiveStrategy"); }
void CRecordingGameScreen::AskContinue(CGameState&) { m_calls.push_back("AskContinue"); }
void CRecordingGameScreen::RunGameOptions(CGameState&) { m_calls.push_back("RunGameOptions"); }
void CRecordingGameScreen::RunLineupChange(CGameState&, CTeam&, int) { m_calls.push_back("RunLineupChange"); }
// Every pregame gets the same answer, 0.
int CRecordingGameScreen::RunPregame(CGameState&) {
    m_calls.push_back("RunPregame");
    return 0;
}
// Both lists grow together, so the nth "ShowBoxScore" among the calls belongs to the nth number.
void CRecordingGameScreen::ShowBoxScore(CGameState&, int gameNumber) {
    m_calls.push_back("ShowBoxScore");
    m_boxScoreNumbers.push_back(gameNumber);
}
