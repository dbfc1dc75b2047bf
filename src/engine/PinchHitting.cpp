// The computer's pinch-hit decision for the batting side: for a position player it looks
// for a clearly better hitter on the bench when the game calls for one; for the team's own
// pitcher it weighs how he is doing on the mound against the value of a bat. Every rule
// set follows the era's pinch-hitting setting.
#include <cmath>

#include "common/helpers.h"
#include "common/objectlists.h"
#include "engine/GameState.h"
#include "league/Era.h"
#include "league/Player.h"
#include "league/sortpredicates.h"

namespace {
// Anything but HOME counts as the visitors, so the result can index the per-team arrays whatever
// the caller passes.
int TeamIndex(int team) { return team == HOME ? HOME : VISITORS; }

// The five settings must stay consecutive from -2 to 2, because StarterRules adds 2 to the setting
// to index its threshold tables.
constexpr int SELDOM = -2;
constexpr int NOT_OFTEN = -1;
constexpr int NORMAL = 0;
constexpr int OFTEN = 1;
constexpr int VERY_OFTEN = 2;

// A hitter's offence value against the pitcher's hand, a tenth more from the other side.
int ValueAgainst(const CPlayer& hitter, const CPlayer* pitcher) {
    const bool rightHander = pitcher != nullptr && pitcher->m_throws == 'R';
    const int value = hitter.m_overallValues[rightHander ? 5 : 4];
    // Only 'L' and 'R' can earn the tenth, so a switch hitter gets his plain value; a 60 who bats
    // opposite the pitcher counts as 66.
    const bool otherSide = (rightHander && hitter.m_bats == 'L') || (!rightHander && hitter.m_bats == 'R');
    return otherSide ? RoundToInt(value * 1.1) : value;
}

// The rules of one setting, from the batter's slot on.
class CPinchHitRules {
public:
    // Takes a snapshot of slot, pitcher and tendency, so an object serves a single decision and
    // must not be kept across plays. The team must exist and the setting must lie between -2 and
    // 2.
    CPinchHitRules(CGameState& game, int team, int setting) : m_game(game), m_team(team), m_setting(setting) {
        const CTeam& side = *game.m_teams[team];
        m_pitcherSlot = game.m_battingOrderSlot[team] == game.m_pitcherBattingSlot[team];
        m_pitcher = side.m_fielders[0];
        m_hook = game.m_managerTendencies[6 + team];
        m_used = static_cast<int>(game.m_pitchersUsed[team].size());
    }

    // The position-player rules can say yes only outside the pitcher's slot. When they say no, a
    // position player bats for himself, while the pitcher's slot goes on to the rules for starters
    // or relievers.
    bool Decide() {
        if (PositionPlayerRules())
            return true;
        if (!m_pitcherSlot)
            return false;
        m_game.m_currentTeam = m_game.m_teams[m_team].get();
        // The null test protects Runs, Hits, Innings, Pitches and Limit, which read through
        // m_pitcher without a check of their own.
        if (!m_game.HasBenchPlayerFor(POSITION_PITCHER) || m_pitcher == nullptr)
            return false;
        return m_used <= 1 ? StarterRules() : RelieverRules();
    }

private:
    bool Leading() const { return m_game.IsLeading(m_team); }
    bool BasesEmpty() const { return m_game.AreBasesEmpty(); }
    int Inning() const { return m_game.m_inning; }
    int Runs() const { return m_pitcher->m_gamePitching.m_runs; }
    int Hits() const { return m_pitcher->m_gamePitching.m_hits; }
    int Innings() const { return m_pitcher->m_gamePitching.m_innings; }
    int Pitches() const { return m_pitcher->m_gamePitches; }
    int Limit() const { return m_pitcher->m_pitchLimit; }

    // N1 to N3; the pitcher's slot fails each of them where its test comes.
    bool PositionPlayerRules() {
        CGameState& g = m_game;
        // This rule says yes without calling FindPinchHitter, so it names no substitute. The
        // random draw comes before the slot test, hence also when the pitcher is due up.
        if (g.IsBlowout() && BlowoutDraw() && !m_pitcherSlot)
            return true;
        if (m_setting != SELDOM && Inning() >= 7 && g.IsCloseGame() && !BasesEmpty() && !m_pitcherSlot &&
            g.FindPinchHitter())
            return true;
        const bool lateAndNear = Inning() >= 9 && (g.IsTrailingByOneToThree(m_team) || g.IsTied());
        switch (m_setting) {
        case SELDOM:
            // The order of tests matters, because FindPinchHitter writes the game's chosen
            // substitute and each draw uses up a random number. Here the draw comes first;
            // NOT_OFTEN and NORMAL draw only after a hitter has been found.
            return RandomInt(5) == 1 && lateAndNear && g.FindPinchHitter() && !m_pitcherSlot;
        case NOT_OFTEN:
            return lateAndNear && g.FindPinchHitter() && !m_pitcherSlot && RandomInt(3) == 1;
        case NORMAL:
            return lateAndNear && g.FindPinchHitter() && !m_pitcherSlot && RandomInt(2) == 1;
        default:
            return lateAndNear && g.FindPinchHitter() && !m_pitcherSlot;
        }
    }

    bool BlowoutDraw() const {
        // Runners on base end the test before a coin is flipped; otherwise every flip must
        // succeed, for a fair coin one time in four with two flips and one in eight with three.
        auto emptyAndFlips = [this](int flips) {
            if (!BasesEmpty())
                return false;
            for (int i = 0; i < flips; ++i)
                if (!CoinFlip())
                    return false;
            return true;
        };
        switch (m_setting) {
        case SELDOM:
            return RandomInt(12) == 2;
        case NOT_OFTEN:
            return emptyAndFlips(2) || RandomInt(10) == 1;
        case NORMAL:
            return emptyAndFlips(2) || RandomInt(7) == 1;
        case OFTEN:
            // A farm manager needs one coin flip fewer.
            return emptyAndFlips(m_game.IsMinorLeague() ? 2 : 3);
        default:
            return emptyAndFlips(2);
        }
    }

    // With a limit of 100 the rule fires from 91 pitches at a tendency of 0 and from 81 at 1.
    bool LimitRule() const { return Pitches() + 10 > Limit() - 10 * m_hook && Hits() > 0; }
    // k is the run threshold, eased by half the tendency in integer division, so 1 changes nothing
    // and 2 takes off one run. With a limit of 100, a tendency of 2 and k of 5, it needs 76
    // pitches and 4 runs.
    bool TiringRule(int k) const {
        return m_game.IsCloseGame() && Limit() < Pitches() + 5 * m_hook + 15 && Inning() >= 7 &&
               Runs() >= k - m_hook / 2;
    }

    // The first match wins: many runs or nine innings take him out, then a hitless or scoreless
    // outing can keep him in, and only then do the setting's own rules run. With the hitless test
    // first, a wild pitcher would stay in however many runs he gave up.
    bool StarterRules() const {
        const CGameState& g = m_game;
        const int h = m_hook;
        // Q1: hit hard early.
        static constexpr int EARLY[5] = {0, 8, 7, 6, 5};
        // Entry 0 is never read, as SELDOM has its own branch. At NORMAL with a tendency of 1 he
        // goes at 6 runs through the fourth and at 5 in the fifth and sixth.
        static constexpr int MIDDLE[5] = {0, 7, 6, 5, 5};
        if (m_setting == SELDOM) {
            if (Runs() >= 10 - h)
                return true;
        } else if ((Inning() <= 4 && Runs() >= EARLY[m_setting + 2] - h) ||
                   ((Inning() == 5 || Inning() == 6) && Runs() >= MIDDLE[m_setting + 2] - h)) {
            return true;
        }
        if (m_setting != SELDOM && Innings() >= 9)
            return true;
        if (Hits() == 0)
            return false;
        if (Pitches() < Limit() - 10 * h && Leading() && Runs() == 0 && BasesEmpty())
            return false;

        const bool close = g.IsCloseGame();
        switch (m_setting) {
        case SELDOM:
            return LimitRule();
        case NOT_OFTEN:
            return (g.IsTied() && !BasesEmpty() && Inning() >= 8) || LimitRule() || TiringRule(6);
        case NORMAL:
            // In the last test the coin matters only when the side leads and the tendency is not
            // negative; otherwise a close game from the eighth on is enough.
            return (close && !BasesEmpty() && Inning() >= 8) || LimitRule() || TiringRule(5) ||
                   (Inning() >= 8 && close && (h < 0 || CoinFlip() || !Leading()));
        case OFTEN:
            return ((!Leading() || close) && (!BasesEmpty() || g.m_outs == 0) && Inning() >= 7) ||
                   (!Leading() && close && Inning() >= 8) || (!Leading() && Inning() >= 8 && Runs() > 0) ||
                   LimitRule() || TiringRule(3);
        default:
            return (!Leading() && !BasesEmpty() && Inning() >= 7) || (close && Inning() >= 8) ||
                   LimitRule() || TiringRule(4);
        }
    }

    bool RelieverRules() const {
        const CGameState& g = m_game;
        const bool closerOn = g.IsCloserPitching(m_team);
        const bool blowout = g.IsBlowout();
        const bool leading = Leading();
        auto restsInBlowout = [&](int innings) {
            return blowout && (BasesEmpty() || leading) && Innings() < innings;
        };
        auto closerHoldsEighth = [&] { return closerOn && leading && Inning() == 8; };
        // Asked before the tests that keep a reliever in, so a closer whose side is not ahead is
        // batted for in any inning.
        auto firstTwo = [&] {
            return (!closerOn && g.m_outs == 0 && (!blowout || !leading)) || (closerOn && !leading);
        };
        switch (m_setting) {
        case SELDOM:
            if (restsInBlowout(2) || closerHoldsEighth())
                return false;
            return Inning() >= 6 && !blowout && g.CountRunnersOnBase() >= 2;
        case NOT_OFTEN:
            if (firstTwo())
                return true;
            if (restsInBlowout(3) || closerHoldsEighth())
                return false;
            return (g.IsCloseGame() && Runs() > 1) || (g.IsCloseGame() && !BasesEmpty()) || Inning() >= 7;
        case NORMAL:
            if (firstTwo())
                return true;
            if (restsInBlowout(2) || closerHoldsEighth())
                return false;
            return Inning() >= 6;
        case OFTEN:
            if (restsInBlowout(2))
                return false;
            if (Inning() >= 10)
                return true;
            if (closerOn && leading && Inning() == 9 && BasesEmpty() && g.m_outs == 2)
                return false;
            return Inning() >= 6;
        default:
            return Inning() >= 5;
        }
    }

    CGameState& m_game;
    int m_team;
    int m_setting;
    bool m_pitcherSlot = false;
    const CPlayer* m_pitcher = nullptr;
    int m_hook = 0;
    int m_used = 0;
};

// The common checks; true or false when they decide, else -1.
int CommonPinchHitChecks(CGameState& game, int index) {
    // Cleared first, so that a yes from a rule that names nobody cannot carry an old substitute
    // along.
    game.m_substituteChosen = false;
    game.m_chosenSubstitute = nullptr;
    CTeam& side = *game.m_teams[index];
    game.m_currentTeam = &side;
    const int slot = game.m_battingOrderSlot[index];
    const int position = slot >= 0 && slot < LINEUP_SLOTS ? LineupSlot(side, slot).m_position : 0;
    // A pinch hitter or runner is never batted for; in a farm game the designated hitter may be.
    const int neverFrom = game.IsMinorLeague() ? POSITION_DESIGNATED_HITTER + 1 : POSITION_DESIGNATED_HITTER;
    if (game.m_batter == nullptr || position >= neverFrom)
        return 0;
    if (game.m_gameNumber == 5000 && game.m_batter->m_gameBatting.m_plateAppearances >= 3 &&
        game.HasBenchPlayerFor(position))
        return 1;
    return -1;
}
} // namespace

bool CGameState::ShouldPinchHit(int team) {
    const int index = TeamIndex(team);
    const int common = CommonPinchHitChecks(*this, index);
    if (common >= 0)
        return common == 1;
    // A farm manager pinch-hits by the rules of the setting Often, whatever the era says.
    const int setting = IsMinorLeague() ? OFTEN : GetEraSetting(&CEra::m_pinchHitting);
    if (setting == OFTEN)
        return CPinchHitRules(*this, index, setting).Decide();
    return ShouldPinchHitStandard(index);
}

bool CGameState::ShouldPinchHitStandard(int team) {
    const int setting = GetEraSetting(&CEra::m_pinchHitting);
    // The range check guards the tables indexed by setting + 2. OFTEN is refused here because
    // ShouldPinchHit handles it itself.
    if (setting < SELDOM || setting > VERY_OFTEN || setting == OFTEN)
        return false;
    return CPinchHitRules(*this, TeamIndex(team), setting).Decide();
}

// Fills the current team's m_candidates in sorted order for FindPinchHitter. It returns false
// without a current team or without a usable hitter, so after true the list is never empty.
bool CGameState::CollectPinchHitters() {
    if (m_currentTeam == nullptr)
        return false;
    CTeam& side = *m_currentTeam;
    const int index = m_currentTeam == m_teams[HOME].get() ? HOME : VISITORS;
    // A regular given the day off is kept out while his team leads (a farm team takes him).
    const bool leading = IsLeading(index) && !IsMinorLeague();
    side.m_candidates.clear();
    for (CPlayer* player : side.m_players)
        if ((player->m_healthStatus == GAME_STATUS_AVAILABLE ||
             player->m_healthStatus == GAME_STATUS_DAY_TO_DAY) &&
            !player->m_isPitcher && (!player->m_restedToday || !leading))
            side.m_candidates.push_back(player);
    if (side.m_candidates.empty())
        return false;
    const bool rightHander = m_pitcher != nullptr && m_pitcher->m_throws == 'R';
    // The flag is global, so it is set right before the sort rather than left to whatever an
    // earlier sort needed.
    g_sortDescending = 1;
    ShellSortObjects(side.m_candidates,
                     rightHander ? ComparePlayersOffenceValue2 : ComparePlayersOffenceValue1);
    return true;
}

bool CGameState::FindPinchHitter() {
    m_chosenSubstitute = nullptr;
    if (m_batter == nullptr || !CollectPinchHitters())
        return false;
    const CTeam& side = *m_currentTeam;
    // A batter worth 55 sets the bar at 63.25, so a substitute needs 64; in a farm game the bar is
    // about 60.5 and 61 will do.
    const double bar = (IsMinorLeague() ? 1.1 : 1.15) * ValueAgainst(*m_batter, m_pitcher);
    // The first man over the bar is taken, so the sort order decides when several would qualify.
    for (CPlayer* candidate : side.m_candidates)
        if (ValueAgainst(*candidate, m_pitcher) > bar) {
            m_chosenSubstitute = candidate;
            m_substituteChosen = true;
            return true;
        }
    return false;
}
