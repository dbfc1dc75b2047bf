// The farm game's own rules inside the shared play routines: its deciding count, its pitch
// events' counts, the runners after an infield single, its manager's offence and relief
// decisions and its bullpen, and the games counted in the farm lines. Each is reached from
// the shared routine at the point where the farm game differs (CGameState::IsMinorLeague).
#include <algorithm>
#include <limits>

#include "common/objectlists.h"
#include "engine/GameState.h"
#include "engine/PlayRatings.h"
#include "league/Player.h"
#include "league/sortpredicates.h"

namespace {
// Display grades of the overall batting line.
constexpr int CONTACT_GRADE = 6;
constexpr int STRIKEOUT_GRADE = 10;
// A farm plate appearance ends on a short count (up to 3-2) a little less often.
constexpr int MINOR_SHORT_COUNT_BELOW = 60;

// The sum is worked out in int and capped at the counter type's maximum, so an 8-bit counter at
// 255 stays 255 instead of wrapping to 0. Only the upper end is capped.
template <typename T> void AddSaturated(T& counter, int amount) {
    counter = static_cast<T>(std::min<int>(counter + amount, std::numeric_limits<T>::max()));
}

// The pitches already include the strikes. The total kept here is what
// ShouldChangeMinorLeaguePitcher later holds against the pitch limit.
void AddPitches(CPlayer* pitcher, int pitches, int strikes) {
    if (pitcher == nullptr)
        return;
    pitcher->m_gamePitches = static_cast<uint16_t>(pitcher->m_gamePitches + pitches);
    pitcher->m_gameStrikes = static_cast<uint16_t>(pitcher->m_gameStrikes + strikes);
}
} // namespace

// ---- The count -------------------------------------------------------------------------

void CGameState::BuildMinorLeaguePitchCount(int outcome) {
    int balls = 0;
    int strikes = 0;
    DrawPitchCount(outcome, MINOR_SHORT_COUNT_BELOW, balls, strikes);
    // The extra balls and strikes left by an earlier pitch event go on top of the drawn count, and
    // the caps keep the sum a legal count: 2-1 drawn over an extra 2-1 makes 4-2, kept as 3-2.
    m_balls = std::min(balls + m_extraBalls, 3);
    m_strikes = std::min(strikes + m_extraStrikes, 2);
    AddPitches(m_pitcher, m_balls + m_strikes, m_strikes);
}

// The count at which a pitch event happens during a plate appearance. It is also left in the extra
// balls and strikes, so that BuildMinorLeaguePitchCount can only go on from it.
void CGameState::DrawMinorLeaguePitchEventCount(bool ballEvent) {
    // Drawn as for a ball in play, without the running plays' pitches.
    int balls = 0;
    int strikes = 0;
    DrawPitchCount(OUTCOME_BALL_IN_PLAY, MINOR_SHORT_COUNT_BELOW, balls, strikes);
    // The ball in the dirt is the event's own: never ball four.
    if (ballEvent)
        balls = std::min(balls, 2) + 1;
    AddPitches(m_pitcher, balls + strikes, strikes);
    m_balls = balls;
    m_strikes = strikes;
    m_extraBalls = balls;
    m_extraStrikes = strikes;
}

// ---- Base hits -------------------------------------------------------------------------

void CGameState::TakeExtraBasesOnMinorLeagueInfieldSingle(int direction) {
    // The checks run from the surest advance to the least sure, and each later one looks at the
    // runners as the earlier ones left them.
    const bool hitAndRun = m_offensiveStrategy == STRAT_HIT_AND_RUN;
    if (hitAndRun)
        ScoreRunnerFromThird();
    // With two out and a full count the runners are off with the pitch, so the man on third scores
    // whatever his speed.
    if (m_outs == 2 && m_balls == 3 && m_strikes == 2)
        ScoreRunnerFromThird();
    if (m_outs == 2 && m_runnerOnThird != nullptr && SpeedOf(m_runnerOnThird) > 3)
        ScoreRunnerFromThird();
    // With two out this is left for the slow runner, the fast one having been sent just above;
    // with fewer out it takes a speed over 3. He tries for home on a coin flip, and either way
    // nobody else is moved.
    if (m_runnerOnThird != nullptr && (m_outs == 2 || SpeedOf(m_runnerOnThird) > 3)) {
        if (CoinFlip()) {
            m_ballFielder = m_throwReceiver;
            SendRunnerHome(false);
        }
        return;
    }
    if (hitAndRun) {
        AdvanceRunnerFromSecond(1);
        return;
    }
    if ((direction == 1 || direction == 9) && CoinFlip()) {
        m_ballFielder = m_throwReceiver;
        SendRunnerHome(false);
        return;
    }
    // Direction 9 comes here only after losing the coin flip above, direction 7 directly.
    if ((direction == 7 || direction == 9) && m_runnerOnSecond != nullptr && SpeedOf(m_runnerOnSecond) > 3) {
        m_ballFielder = m_throwReceiver;
        SendRunnerToThird(false);
    }
}

// ---- The manager -------------------------------------------------------------------------

void CGameState::ChooseMinorLeagueOffensiveStrategy() {
    // Later rules overwrite earlier ones, so a bunt beats a hit-and-run. Without a batter, or with
    // two strikes, the choice stays at swinging away and no steal is considered either.
    m_offensiveStrategy = STRAT_SWING_AWAY;
    if (m_batter == nullptr || m_strikes == 2)
        return;
    const CPlayer& batter = *m_batter;
    const int team = m_battingTeam;
    // The tendencies lie in pairs, one entry per side: the hit-and-run weight from 2, the bunt
    // from 4 and, in ShouldChangeMinorLeaguePitcher, the quick hook from 6.
    const int weight = m_managerTendencies[2 + team];
    const int buntTendency = m_managerTendencies[4 + team];
    const int slot = m_battingOrderSlot[team];
    const bool first = m_runnerOnFirst != nullptr;
    const bool second = m_runnerOnSecond != nullptr;
    const bool third = m_runnerOnThird != nullptr;
    const bool loaded = AreBasesLoaded();
    const bool close = IsCloseGame();
    const bool heart = slot == 3 || slot == 4;

    // The hit-and-run always by the rules of a normal era, without the power hitter's exception.
    const int g =
        batter.m_battingDisplayGrades[CONTACT_GRADE] + batter.m_battingDisplayGrades[STRIKEOUT_GRADE];
    // Integer division makes this a coarse step: weights 0 to 4 ask for grades adding up to more
    // than 10, 5 to 9 for more than 9. A weight of 4 then passes the draw below 4 times in 25.
    const int l = 10 - weight / 5;
    if (g > l && first && !second && !third && (!close || (weight == 10 && CoinFlip())) && m_outs != 2 &&
        !heart && RandomInt(25) <= weight)
        m_offensiveStrategy = STRAT_HIT_AND_RUN;
    if (g > 10 && second && !first && !third && m_outs != 2 && !heart && RandomInt(25) <= weight - 1 &&
        !close)
        m_offensiveStrategy = STRAT_HIT_AND_RUN;

    // Sacrifices: the pitcher always (he never bats here), then late in a close game.
    if (batter.m_isPitcher && (first || second) && !loaded && m_outs != 2)
        m_offensiveStrategy = STRAT_BUNT;
    // A tendency of 2 allows this from the eighth inning on, where the side may also be no more
    // than one run behind.
    if (close && m_inning >= buntTendency + 6 && (slot < 3 || slot > 6) && (first || second) && !loaded &&
        !IsOnDeckBatterWeaker() && batter.m_sacrificeBunt > 2 && m_outs != 2 && !third &&
        (m_inning < 8 || GetRunDeficit(team) <= 1))
        m_offensiveStrategy = STRAT_BUNT;
    // The bunt for a hit with the bases empty.
    if (AreBasesEmpty() && (m_defensiveAlignment != STRAT_CORNERS_IN || RandomInt(10) == 1) &&
        RandomInt(5 - buntTendency) == 1 && batter.m_buntForHit > 3)
        m_offensiveStrategy = STRAT_BUNT;

    // One steal attempt per plate appearance, at any count.
    if (!m_stealMark)
        ChooseSteal();
}

// Judges the starter while he is the side's only pitcher, and relievers after that. Asking is not
// free of effects: change() also sets or clears the side's closer mark, while a plain true leaves
// the mark as it was.
bool CGameState::ShouldChangeMinorLeaguePitcher(int team) {
    const CPlayer* pitcher = m_teams[team]->m_fielders[0];
    if (pitcher == nullptr)
        return false;
    const int h = m_managerTendencies[6 + team];
    const int runs = pitcher->m_gamePitching.m_runs;
    const int hits = pitcher->m_gamePitching.m_hits;
    const int innings = pitcher->m_gamePitching.m_innings;
    const int pitches = pitcher->m_gamePitches;
    const int limit = pitcher->m_pitchLimit;
    // This leans on the order of the outcome codes: everything up to the hit batsman counts as the
    // batter having reached base.
    const bool reached = m_lastOutcome <= OUTCOME_HIT_BY_PITCH;
    const bool lead13 = IsLeadingByOneToThree(team);
    const bool empty = AreBasesEmpty();
    uint8_t& closer = m_closerIn[team];
    auto change = [&closer](int value) {
        closer = static_cast<uint8_t>(value);
        return true;
    };

    if (m_pitchersUsed[team].size() <= 1) {
        // A starter who has not allowed a hit stays in whatever his pitch count, which is why this
        // comes before every other test.
        if (hits == 0)
            return false;
        if (m_inning <= 8 && runs >= 6 - h && reached && (!IsLeading(team) || AreBasesLoaded()) &&
            !(empty && m_outs == 2) && (pitcher->m_pitchingDisplayGrades[0] < 7 || CoinFlip()))
            return true;
        if (m_inning == 10)
            return true;
        // A shutout with a lead of four or more moves the limit by the hook: with a limit of 100
        // he stays below 110 pitches at hook 0, but only below 90 at hook 2.
        if (pitches < limit + 10 - 10 * h && GetRunLead(team) >= 4 && runs == 0)
            return false;
        if (m_inning >= 9 && lead13 && (pitches - 5 * h >= limit || runs > 1))
            return change(1);
        if (m_inning == 9 && runs > 0 && reached && lead13)
            return change(1);
        // With a limit of 100 and a hook of 1, a threatened late lead brings the change from 90
        // pitches on.
        if (m_inning > 7 && lead13 && !empty && pitches + 15 - 5 * h >= limit)
            return true;
        return pitches > limit;
    }

    const bool close = IsCloseGame();
    if (pitches > limit)
        return change(0);
    if (runs >= 3 && (!IsBlowout() || CoinFlip()))
        return change(0);
    if (runs >= 2 && close && reached && !closer)
        return true;
    // Three runs have already meant a change above unless the game is a blowout and the coin flip
    // failed, so this catches just that case.
    if (closer && runs > 2 && !empty)
        return change(0);
    if (closer && innings > 1)
        return change(0);
    // Past this point the man pitching is not marked as the closer, so the rules below can bring
    // one in.
    if (closer)
        return false;
    if (m_inning >= 8 && lead13 && !empty && m_outs >= 1 && RandomInt(5) == 1)
        return change(1);
    if (m_inning >= 9 && (lead13 || IsTied()) && !(empty && m_outs == 2))
        return change(1);
    if (runs > 1 && close && m_inning > 5)
        return true;
    if ((lead13 || IsTied()) && m_inning >= 8 && !empty && FindPlatoonReliever())
        return true;
    return innings >= 2 && reached && CoinFlip();
}

// Returns the id of the chosen reliever, or 0 when nobody qualifies. The side's candidate list is
// rebuilt here, so its earlier contents are lost.
int CGameState::ChooseAnyMinorLeagueReliever() {
    CTeam& side = *m_currentTeam;
    const bool blowout = IsBlowout();
    side.m_candidates.clear();
    for (CPlayer* player : side.m_players) {
        const int status = player->m_healthStatus;
        if (player->m_isPitcher && IsNotInRotation(side, player->m_id) &&
            (status == GAME_STATUS_AVAILABLE || status == GAME_STATUS_TIRED ||
             status == GAME_STATUS_DAY_TO_DAY) &&
            !(blowout && player->m_pitcherRole == 3))
            side.m_candidates.push_back(player);
    }
    if (side.m_candidates.empty())
        return 0;
    g_sortDescending = 1;
    ShellSortObjects(side.m_candidates, ComparePlayersOverallValue);
    // The list is sorted best first, so entry 0 is the strongest arm. A blowout takes anyone at
    // random instead, the 1-based draw being shifted to an index.
    const int pick = blowout ? RandomInt(static_cast<int>(side.m_candidates.size())) - 1 : 0;
    return side.m_candidates[pick]->m_id;
}

// Rates a pitcher by his value against the batter's side, raised by a fifth when both use the same
// hand: 70 becomes 84. A switch hitter never gives him that gain.
int MinorLeagueStrengthAgainst(const CPlayer& pitcher, const CPlayer& batter) {
    // A switch hitter stands in against the pitcher's other hand.
    const bool batsRight = batter.m_bats == 'R' || (batter.m_bats == 'S' && pitcher.m_throws == 'L');
    const int value = pitcher.m_overallValues[batsRight ? 2 : 1];
    const bool sameHand = batter.m_bats != 'S' && pitcher.m_throws == batter.m_bats;
    return sameHand ? RoundToInt(value * 1.2) : value;
}

// ---- Games in the farm lines -------------------------------------------------------------

void CGameState::CountMinorLeagueBatterGame(CPlayer& player) {
    // Level 0 marks no farm line, and the check also keeps the index level - 1 inside the three
    // lines.
    if (m_minorLevel >= 1 && m_minorLevel <= 3)
        AddSaturated(player.m_minorBatting[m_minorLevel - 1].m_games, 1);
}

// A start counts as a game as well, so a starter must be passed here once, with started set, and
// not again as a plain appearance.
void CGameState::CountMinorLeaguePitcherGame(CPlayer& pitcher, bool started) {
    if (m_minorLevel < 1 || m_minorLevel > 3)
        return;
    CPitchingLine& line = pitcher.m_minorPitching[m_minorLevel - 1];
    AddSaturated(line.m_games, 1);
    if (started)
        AddSaturated(line.m_gamesStarted, 1);
}
