// The game state: construction, the predicates on score and bases, the count, the notes,
// the game log line, the pause, and the forwarding of the seam operations.
#include "engine/GameState.h"

#include <algorithm>
#include <cstdlib>

#include "common/helpers.h"
#include "league/Coach.h"
#include "league/League.h"
#include "league/Player.h"
#include "platform/window.h"

namespace {
// The lists a game fills: reserved once so that no play allocates.
constexpr std::size_t SCORING_LOG_CAPACITY = 8;
constexpr std::size_t SLOT_PLAYERS_CAPACITY = 8;
constexpr std::size_t PITCHERS_USED_CAPACITY = 16;
} // namespace

// The delegated constructor sets the seams and the default member values first, and only the room
// for the lists is added here. A derived game that takes its lists from an earlier one picks the
// other constructor and skips this reservation.
CGameState::CGameState() : CGameState(CListsUnreserved{}) { ReserveLists(); }

// The four seam pointers are copied here, once. Replacing a global later does not reach a game
// that already exists, and the forwarding methods below use the pointers without a null test, so
// the seams have to be installed before a game is built.
CGameState::CGameState(CListsUnreserved)
    : m_statistics(g_gameStatistics), m_announcer(g_gameAnnouncer), m_screen(g_gameScreen),
      m_stories(g_gameStories) {}

// The capacities are a first size and not a limit: a longer list still grows, at the cost of an
// allocation.
void CGameState::ReserveLists() {
    m_scoringLog.reserve(SCORING_LOG_CAPACITY);
    for (auto& team : m_slotPlayers)
        for (auto& slot : team)
            slot.reserve(SLOT_PLAYERS_CAPACITY);
    for (auto& pitchers : m_pitchersUsed)
        pitchers.reserve(PITCHERS_USED_CAPACITY);
}

CGameState::~CGameState() {
    // The game owns the log file. fclose must not be given a null pointer, and a game whose log
    // was never opened holds one.
    if (m_logFile != nullptr)
        std::fclose(m_logFile);
}

CPlayer* FindLineupPlayer(const CTeam& team, int slot) {
    if (slot < 0 || slot >= LINEUP_SLOTS)
        return nullptr;
    // An entry with player id 0 is empty, so it answers null without a search of the team.
    const int id = LineupSlot(team, slot).m_playerId;
    return id == 0 ? nullptr : team.FindPlayer(id);
}

int FindLineupSlot(const CTeam& team, int playerId) {
    // Id 0 marks an empty entry; without this test the search would return the first empty slot as
    // if it were a player's.
    if (playerId == 0)
        return -1;
    for (int slot = 0; slot < LINEUP_SLOTS; ++slot)
        if (LineupSlot(team, slot).m_playerId == playerId)
            return slot;
    return -1;
}

// Without a league the month counts as 4, which gives index 0. Month 7 gives 3, and month 10 is
// held to 9 and gives 5.
int CurrentMonthIndex() { return std::clamp<int>(g_league ? g_league->m_month : 4, 4, 9) - 4; }

// ---- Predicates ---------------------------------------------------------------------

bool CGameState::IsCloserPitching(int team) const {
    const CTeam* side = m_teams[team == HOME ? HOME : VISITORS].get();
    if (side == nullptr || side->m_fielders[0] == nullptr)
        return false;
    // A closer id of 0 means that the team has none. Entry 0 of m_fielders is position 1, the
    // pitcher.
    return side->m_closers[0] != 0 && side->m_fielders[0]->m_id == side->m_closers[0];
}

bool CGameState::IsOnDeckBatterWeaker() {
    const CTeam* side = m_teams[m_battingTeam].get();
    if (side == nullptr || m_batter == nullptr)
        return false;
    // The remainder wraps the order: after slot 8 comes slot 0.
    const CPlayer* next = FindLineupPlayer(*side, (m_battingOrderSlot[m_battingTeam] + 1) % LINEUP_SLOTS);
    if (next == nullptr)
        return false;
    // Entry 2 is the value against a right-handed pitcher and entry 1 the one against a
    // left-hander; with no pitcher set, entry 1 is used. Equal values do not count as weaker.
    const int entry = m_pitcher != nullptr && m_pitcher->m_throws == 'R' ? 2 : 1;
    return next->m_overallValues[entry] < m_batter->m_overallValues[entry];
}

bool CGameState::IsWalkOffSituation() const {
    return m_inning >= 9 && m_battingTeam == HOME && m_runs[HOME] > m_runs[VISITORS];
}

// Each hit counts one minute, and each pitcher used adds one minute plus his pitches divided by
// 1.7. With 17 hits and two pitchers at 170 and 136 pitches that is 17 + 101 + 81 = 199. The sum
// stays fractional until the single rounding at the end.
int CGameState::ComputeGameDuration() {
    double minutes = m_hits[VISITORS] + m_hits[HOME];
    for (const auto& pitchers : m_pitchersUsed)
        for (const CPlayer* pitcher : pitchers)
            minutes += pitcher->m_gamePitches / 1.7 + 1;
    m_durationMinutes = RoundToInt(minutes);
    return m_durationMinutes;
}

// ---- The count ----------------------------------------------------------------------

void CGameState::AddPitchesToCount(int balls, int strikes) {
    // Only the strikes that fit are credited to the pitcher. With one strike in the count and two
    // to add, the count stops at two and strikesAdded becomes 1.
    int strikesAdded = strikes;
    if (m_strikes + strikes >= 3) {
        strikesAdded = 2 - m_strikes;
        m_strikes = 2;
    } else {
        m_strikes += strikes;
    }
    // Balls follow the same rule with a ceiling of three: from two balls, adding three leaves
    // three and credits one pitch.
    int ballsAdded = balls;
    if (m_balls + balls >= 4) {
        ballsAdded = 3 - m_balls;
        m_balls = 3;
    } else {
        m_balls += balls;
    }
    // Without a pitcher the count still changes; only his totals are skipped.
    if (m_pitcher != nullptr) {
        m_pitcher->m_gamePitches =
            static_cast<uint16_t>(m_pitcher->m_gamePitches + ballsAdded + strikesAdded);
        m_pitcher->m_gameStrikes = static_cast<uint16_t>(m_pitcher->m_gameStrikes + strikesAdded);
    }
}

void CGameState::DrawPitchCount(int outcome, int shortCountBelow, int& balls, int& strikes) {
    balls = 0;
    strikes = 0;
    if (outcome == OUTCOME_WALK) {
        // The fourth ball is the deciding pitch, so a walk has exactly three balls before it and
        // only the strikes are drawn: a draw of 45 gives 3-1.
        balls = 3;
        const int u = RandomInt(100);
        strikes = u < 10 ? 0 : u < 60 ? 1 : 2;
    } else if (outcome == OUTCOME_STRIKEOUT) {
        // Two strikes are fixed because the third decides; a draw of 70 gives two balls, hence
        // 2-2.
        strikes = 2;
        const int u = RandomInt(100);
        balls = u < 25 ? 0 : u < 60 ? 1 : u < 85 ? 2 : 3;
    } else {
        if (RandomInt(100) < shortCountBelow) {
            balls = RandomInt(4) - 1;
            strikes = RandomInt(3) - 1;
        } else {
            balls = RandomInt(3) - 1;
            strikes = RandomInt(2) - 1;
        }
        // A 3-0 pitch is swung at only by a power hitter in a close game.
        const bool swingsAt30 =
            m_batter != nullptr && m_batter->m_battingDisplayGrades[9] >= 9 && IsCloseGame();
        // A 3-0 count that the batter would not swing at becomes 2-0. With no batter set, this
        // applies as well.
        if (balls == 3 && strikes == 0 && !swingsAt30)
            balls = 2;
    }
}

void CGameState::BuildPitchCount(int outcome) {
    if (IsMinorLeague()) {
        BuildMinorLeaguePitchCount(outcome);
        return;
    }
    int balls = 0;
    int strikes = 0;
    DrawPitchCount(outcome, 65, balls, strikes);
    balls = std::min(balls, 3);
    strikes = std::min(strikes, 2);
    // On a hit-and-run the drawn count is discarded, so no pitches are added before the deciding
    // one.
    if (m_offensiveStrategy == STRAT_HIT_AND_RUN) {
        balls = 0;
        strikes = 0;
    }
    // These keep the drawn numbers, not what the count accepted: with two balls already and three
    // drawn, m_extraBalls is 3 although m_balls rises by only one.
    m_extraBalls = balls;
    m_extraStrikes = strikes;
    AddPitchesToCount(balls, strikes);
}

// ---- Notes, log, pause --------------------------------------------------------------

void CGameState::AddGameNote(const std::string& text) {
    AppendWrappedWords(m_gameNotes, m_currentNote, text);
}

void CGameState::WriteLogLine(const std::string& line) {
    if (m_logFile == nullptr)
        return;
    std::fputs(line.c_str(), m_logFile);
    // fputs adds no line end, so callers pass the line without one.
    std::fputc('\n', m_logFile);
}

void CGameState::PauseForKey() {
    // The pause runs before the clearing, so the lines are still held while the screen handles it.
    // Clearing m_pbpLines then destroys them, and no pointer to a line may be kept across this
    // call.
    m_screen->PauseForKey(*this);
    m_pbpLineCount = 1;
    ClearCommentaryBox();
    m_pbpLines.clear();
}

void CGameState::WaitForKeyOrClick() { m_screen->WaitForKeyOrClick(*this); }

// ---- Statistics -----------------------------------------------------------------------

void CGameState::CreditBatterEvent(int plateAppearances, int atBats, int hits, int singles, int doubles,
                                   int triples, int homeRuns, int rbi, int walks, int strikeouts,
                                   int hitByPitch, int unused11, int unused12, int unused13,
                                   int sacrificeHits, int sacrificeFlies) {
    // The values are matched to the fields by position alone. They are all ints, so two swapped
    // arguments would compile and credit the wrong statistic; keep this order in step with
    // CBatterCredit.
    const CBatterCredit credit{plateAppearances, atBats,   hits,          singles,       doubles,    triples,
                               homeRuns,         rbi,      walks,         strikeouts,    hitByPitch, unused11,
                               unused12,         unused13, sacrificeHits, sacrificeFlies};
    m_statistics->CreditBatterEvent(*this, credit);
}

void CGameState::CreditPitcherEvent(int battersFaced, int atBats, int outs, int hits, int singles,
                                    int doubles, int triples, int homeRuns, int runs, int earnedRuns,
                                    int walks, int strikeouts, int hitBatsmen, int unused13, int wildPitches,
                                    int balks, CPlayer* pitcher) {
    // The seam takes the pitcher by reference, so an event without one is dropped here.
    if (pitcher == nullptr)
        return;
    const CPitcherCredit credit{battersFaced, atBats,   outs,        hits,       singles, doubles,
                                triples,      homeRuns, runs,        earnedRuns, walks,   strikeouts,
                                hitBatsmen,   unused13, wildPitches, balks};
    m_statistics->CreditPitcherEvent(*this, credit, *pitcher);
}

void CGameState::CreditRunnerEvent(int runs, int stolenBases, int caughtStealing, CPlayer* runner) {
    if (runner != nullptr)
        m_statistics->CreditRunnerEvent(*this, runs, stolenBases, caughtStealing, *runner);
}

void CGameState::CreditFielderEvent(int position, int assists, int putouts, int errors, int doublePlays) {
    m_statistics->CreditFielderEvent(*this, position, assists, putouts, errors, doublePlays);
}

void CGameState::ChoosePlayerOfTheGame() { m_statistics->ChoosePlayerOfTheGame(*this); }
void CGameState::CreditDecisionsAndStreaks() {
    // The hook must run first: a derived game uses it to act before the statistics seam credits
    // the game logs.
    BeforeGameLogsCredited();
    m_statistics->CreditDecisionsAndStreaks(*this);
}
void CGameState::UpdateStandings() { m_statistics->UpdateStandings(*this); }
void CGameState::ReportPlayerFeats() { m_statistics->ReportPlayerFeats(*this); }
bool CGameState::WriteBoxScore(bool counting) { return m_statistics->WriteBoxScore(*this, counting); }
void CGameState::ComputeLeagueLeaderRanks() { m_statistics->ComputeLeagueLeaderRanks(*this); }

// ---- Announcer, game screen, stories -------------------------------------------------

void CGameState::Announce(int code) {
    // A code such as 12345 splits into kind 1 and digits 2, 3, 4, 5, stored before the call so
    // that the announcer can read them from the game. A pause leaves the previous event's kind and
    // digits in place but is still passed on.
    if (code != EVENT_PAUSE) {
        m_eventKind = code / 10000;
        m_eventDigits[0] = code % 10000 / 1000;
        m_eventDigits[1] = code % 1000 / 100;
        m_eventDigits[2] = code % 100 / 10;
        m_eventDigits[3] = code % 10;
    }
    m_announcer->Announce(*this, code);
}

void CGameState::ShowCommentary(int code) { m_announcer->ShowCommentary(*this, code); }
void CGameState::ClearCommentaryBox() { m_announcer->ClearCommentaryBox(*this); }
void CGameState::SayLine(const std::string& text) { m_announcer->SayLine(*this, text); }
void CGameState::WriteHalfInningHeader(int half) { m_announcer->WriteHalfInningHeader(*this, half); }
void CGameState::DrawGameScreen() { m_screen->DrawGameScreen(*this); }
void CGameState::DrawLineScore() { m_screen->DrawLineScore(*this); }
void CGameState::AskPitchingStrategy() { m_screen->AskPitchingStrategy(*this); }
void CGameState::AskDefensiveAlignment() { m_screen->AskDefensiveAlignment(*this); }
void CGameState::AskOffensiveStrategy() { m_screen->AskOffensiveStrategy(*this); }
void CGameState::AskContinue() { m_screen->AskContinue(*this); }

void CGameState::WriteMilestoneStory(int kind, CPlayer* player, CPlayer* pitcher) {
    m_stories->WriteMilestoneStory(kind, *this, player, pitcher);
}

void CGameState::WriteInjuryStory(int situation, CPlayer& player, CTeam& team) {
    m_stories->WriteInjuryStory(situation, player, team, *this);
}
