// Pitching changes: the computer's relief decision before every pass, the choice of the
// reliever by role, batter and bullpen, the change itself with its bookkeeping (relief
// appearances, inherited runners, games pitched, save and hold situations), the
// computer's check of the starting pitcher at set-up, and the pitchers of record.
#include <algorithm>

#include "common/helpers.h"
#include "common/objectlists.h"
#include "engine/Game.h"
#include "league/Era.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/sortpredicates.h"

namespace {
// Folds any value other than HOME into VISITORS, so the result can index the two-entry team arrays
// below without a range check.
int TeamIndex(int team) { return team == HOME ? HOME : VISITORS; }

// A game played with no league loaded counts as regular season here, so the null test has to come
// before the postseason flag is read.
bool IsRegularSeason() { return !g_league || g_league->m_isPostseason == 0; }

// m_humanControl holds two entries for each kind of control, one per team, hence the factor of 2
// before the team index is added.
bool IsSubstitutionHuman(const CGameState& game, int index) {
    return game.m_humanControl[CONTROL_SUBSTITUTIONS * 2 + index] != 0;
}

// Wider than the plain available test used for the listed relievers: tired and day-to-day men pass
// too. ChooseAnyReliever searches with it, and ChangePitcher checks every newcomer against it
// before touching the books.
bool CanComeIn(const CPlayer& player) {
    return player.m_healthStatus == GAME_STATUS_AVAILABLE || player.m_healthStatus == GAME_STATUS_TIRED ||
           player.m_healthStatus == GAME_STATUS_DAY_TO_DAY;
}

// The sum is formed as an int and capped before it is narrowed, so 254 plus 3 stays at 255 instead
// of wrapping round to 1.
void AddCount(uint8_t& counter, int amount) {
    counter = static_cast<uint8_t>(std::min(counter + amount, 255));
}

// The settings run from -2 to 2 and their values matter: the rules compare them with < and >=, and
// add 2 to index their five-entry tables.
constexpr int VERY_OFTEN = 2;
constexpr int OFTEN = 1;
constexpr int NORMAL = 0;
constexpr int NOT_OFTEN = -1;
constexpr int SELDOM = -2;

// The relief rules of one era setting, in the order they are tried.
class CReliefRules {
public:
    // The pitcher and the manager's tendency are read once, so an object is good for one decision
    // only; after a change it would still judge the man who left.
    CReliefRules(CGameState& game, int team, int setting) : m_game(game), m_team(team), m_setting(setting) {
        m_pitcher = game.m_teams[team]->m_fielders[0];
        m_hook = game.m_managerTendencies[6 + team];
    }

    // One entry or none in the list of pitchers used means the starter is still in. ChangePitcher
    // adds to that list, which moves the next decision to the reliever rules. An empty mound gives
    // no change.
    bool Decide() {
        if (m_pitcher == nullptr)
            return false;
        return m_game.m_pitchersUsed[m_team].size() <= 1 ? StarterRules() : RelieverRules();
    }

private:
    int Runs() const { return m_pitcher->m_gamePitching.m_runs; }
    int Hits() const { return m_pitcher->m_gamePitching.m_hits; }
    int Innings() const { return m_pitcher->m_gamePitching.m_innings; }
    int Pitches() const { return m_pitcher->m_gamePitches; }
    int Limit() const { return m_pitcher->m_pitchLimit; }
    int Inning() const { return m_game.m_inning; }
    // Rests on the numeric order of the outcomes: every value up to and including the hit by pitch
    // passes, so inserting or reordering outcomes would alter the relief rules.
    bool Reached() const { return m_game.m_lastOutcome <= OUTCOME_HIT_BY_PITCH; }
    bool Lead13() const { return m_game.IsLeadingByOneToThree(m_team); }
    bool Must() const { return m_game.m_mustReplacePitcher[m_team] != 0; }
    bool Closer() const { return m_game.m_closerIn[m_team] != 0; }
    void SetCloser(int value) { m_game.m_closerIn[m_team] = static_cast<uint8_t>(value); }
    bool BasesEmpty() const { return m_game.AreBasesEmpty(); }
    bool AllStarGame() const { return m_game.m_gameNumber == 5000; }
    // Records whether the next man should be the closer and answers true, so a rule can return it
    // directly. ChooseReliefRole reads the flag afterwards. Rules that return a plain true leave
    // the flag as it was.
    bool Change(int closer) {
        SetCloser(closer);
        return true;
    }

    // The tests run in order and the first that applies settles the matter, so a later rule may
    // rely on the earlier ones having failed.
    bool StarterRules() {
        CGameState& g = m_game;
        const int h = m_hook;
        if (Must() || (AllStarGame() && Innings() == 3))
            return true;
        // Placed ahead of the run, inning and pitch-count rules, so a starter who has allowed no
        // hit stays in however many pitches he has thrown. Only a forced change or the All-Star
        // limit comes first.
        if (Hits() == 0)
            return false;
        // Settings below Normal skip this whole block and go by the pitch limit at the end alone.
        const bool quick = m_setting >= NORMAL;
        if (quick) {
            // Hit hard early.
            const int x = m_setting == NORMAL ? 6 : 5;
            // RandomInt(n) yields 1 to n, so the comparison with 1 is a one-in-y chance. At Normal
            // with a hook of 0, six or seven runs bring the change one time in four and eight runs
            // need no dice; a hook of 1 lowers those marks to five and seven.
            const int y = m_setting == OFTEN ? 5 : 4;
            const int z = m_setting == NORMAL ? 8 : 7;
            // Runs alone are not enough: the last batter must have passed the Reached test, the
            // team must not be ahead unless the bases are loaded, and two outs with nobody on
            // spares the pitcher. A first display grade of 7 or more gives him a further even
            // chance to stay.
            if (Inning() <= 8 && ((Runs() >= x - h && RandomInt(y) == 1) || Runs() >= z - h) && Reached() &&
                (!g.IsLeading(m_team) || g.AreBasesLoaded()) && !(BasesEmpty() && g.m_outs == 2) &&
                (m_pitcher->m_pitchingDisplayGrades[0] < 7 || CoinFlip()))
                return true;
            const bool lateExtra = m_setting == VERY_OFTEN ? Inning() == 10
                                   : m_setting == OFTEN    ? Inning() >= 10
                                                           : Inning() >= 11;
            if (lateExtra)
                return true;
            // Returning false here skips the pitch-limit test at the end. With a limit of 100 and
            // a hook of 0, a starter without a run against him and a lead of four or more stays in
            // while he is under 110 pitches.
            if (Pitches() < Limit() + 10 - 10 * h && g.GetRunLead(m_team) >= 4 && Runs() == 0 && !Must())
                return false;
            // From the ninth on, a lead of one to three is handed to the closer, whose flag is set
            // here so that ChooseReliefRole asks for the closers' list.
            if (Inning() >= 9 && Lead13() && (Pitches() - 5 * h >= Limit() || Runs() > 1))
                return Change(1);
            // Reached by a starter with exactly one run against him, since more than one has
            // already been caught above; he goes once a batter reaches in the ninth.
            if (Inning() == 9 && Runs() > 0 && Reached() && Lead13())
                return Change(1);
            // Often opens this rule in the seventh inning, the other settings in the eighth. With
            // a hook of 0 it acts five pitches early: a limit of 100 counts as met at 95.
            const int k = m_setting == OFTEN ? 6 : 7;
            if (Inning() > k && Lead13() && !BasesEmpty() && Pitches() + 5 - 5 * h >= Limit())
                return true;
        }
        return Pitches() > Limit() && Hits() > 0;
    }

    // Ordered like the starter rules, first match wins. The forced change, the pitch limit and the
    // run totals apply at every setting and to a closer as well; what follows depends on both.
    bool RelieverRules() {
        CGameState& g = m_game;
        const int s = m_setting;
        const bool close = g.IsCloseGame();
        if ((AllStarGame() && Innings() >= 2) || Must())
            return true;
        // Clearing the closer flag lets ChooseReliefRole judge the situation afresh instead of
        // sending in another closer because of the old flag.
        if (Pitches() > Limit())
            return Change(0);
        // Both tables are indexed by the setting plus 2, so Seldom (-2) reads entry 0. At Normal
        // the entries are 4 and 6: four runs suffice in a close game, while any other game takes
        // seven, because the second test is strict.
        static constexpr int A[5] = {4, 3, 4, 3, 3}; // Seldom .. Very Often
        static constexpr int B[5] = {6, 4, 6, 5, 4};
        if (Runs() >= A[s + 2] && close)
            return Change(0);
        if (Runs() > B[s + 2])
            return Change(0);
        // Below Normal nothing further applies except one case at Not Often: bases loaded in the
        // ninth or later, tied or ahead by one to three, with no closer in yet. Seldom always ends
        // here with no change.
        if (s < NORMAL) {
            if (s == NOT_OFTEN && Inning() >= 9 && (Lead13() || g.IsTied()) &&
                !(BasesEmpty() && g.m_outs == 2) && !Closer() && !(g.IsTied() && BasesEmpty()) &&
                g.AreBasesLoaded())
                return Change(1);
            return false;
        }
        if (s != OFTEN && Runs() >= (s == VERY_OFTEN ? 2 : 3) && close && Reached() && !Closer())
            return true;
        // A closer in trouble goes only with men on base: at three runs for Very Often, at four
        // for the other settings that get this far.
        if (Closer() && Runs() > (s == VERY_OFTEN ? 2 : 3) && !BasesEmpty())
            return Change(0);
        // Innings must exceed one, so a closer who has completed exactly one inning may carry on.
        if (Closer() && Innings() > 1)
            return Change(0);
        // A closer who survived the tests above stays. Past this line the closer flag is therefore
        // known to be off, and the remaining rules concern ordinary relievers.
        if (Closer() && !Must())
            return false;
        // An early call for the closer in the eighth, with an out made and men on. The dice give
        // it one time in eight at Normal and one in seven at Often.
        if (Inning() >= 8 && Lead13() && !Closer() && !BasesEmpty() && g.m_outs >= 1) {
            const bool e = s == VERY_OFTEN ? g.m_useDH : RandomInt(s == OFTEN ? 7 : 8) == 1;
            if (e)
                return Change(1);
        }
        // In the ninth or later a lead of one to three brings the closer unless two are out with
        // nobody on. A tie brings him only with men on base.
        if (Inning() >= 9 && (Lead13() || g.IsTied()) && !(BasesEmpty() && g.m_outs == 2) && !Closer() &&
            !(g.IsTied() && BasesEmpty()))
            return Change(1);
        if (s != OFTEN && Runs() > 1 && close && Inning() > (s == VERY_OFTEN ? 5 : 6) && !Closer())
            return true;
        // FindPlatoonReliever must stay last in the condition: it does more than answer, storing
        // the man it finds for ChangePitcher to use. Moved forward, it could leave a chosen
        // substitute behind although this rule had failed.
        if ((Lead13() || g.IsTied()) && Inning() >= 8 && !Closer() && !BasesEmpty() &&
            g.FindPlatoonReliever())
            return true;
        // The last resort against a long outing: four innings at Normal, three otherwise, then a
        // batter reaching and a coin flip.
        return Innings() >= (s == NORMAL ? 4 : 3) && Reached() && CoinFlip();
    }

    // Held as a reference because deciding also writes: the closer flag, and through the platoon
    // search the chosen substitute, end up in the game itself.
    CGameState& m_game;
    int m_team;
    int m_setting;
    const CPlayer* m_pitcher = nullptr;
    int m_hook = 0;
};

// A pitcher's strength against the batter (the batter's hand as the batter stands in).
int StrengthAgainst(const CPlayer& pitcher, const CPlayer& batter) {
    // Entry 2 of the overall values serves against right-handed batters and entry 1 against
    // left-handed ones, scaled by the pitcher's own hand. A value of 80 against a right-handed
    // batter becomes 88 for a right-hander and 72 for a left-hander; against a left-handed batter,
    // a left-hander's 80 becomes 96.
    const bool throwsRight = pitcher.m_throws == 'R';
    if (batter.m_bats == 'R')
        return throwsRight ? RoundToInt(pitcher.m_overallValues[2] * 1.1)
                           : RoundToInt(pitcher.m_overallValues[2] * 0.9);
    if (batter.m_bats == 'L')
        return !throwsRight ? RoundToInt(pitcher.m_overallValues[1] * 1.2)
                            : RoundToInt(pitcher.m_overallValues[1] * 0.9);
    // A switch hitter takes the side opposite the pitcher's arm, so a right-hander is rated by his
    // value against left-handed batters. No scaling is applied.
    return throwsRight ? pitcher.m_overallValues[1] : pitcher.m_overallValues[2];
}

// Prefers the man found in the batting order at the current slot, and falls back to the game's own
// batter pointer when the team or the slot yields nobody. The result may still be null, so callers
// test it.
const CPlayer* CurrentBatter(const CGameState& game) {
    const CTeam* side = game.m_teams[TeamIndex(game.m_battingTeam)].get();
    const CPlayer* batter =
        side != nullptr ? FindLineupPlayer(*side, game.m_battingOrderSlot[game.m_battingTeam]) : nullptr;
    return batter != nullptr ? batter : game.m_batter;
}
} // namespace

// ---- Shared pieces ---------------------------------------------------------------------

CPlayer* FindRotationPitcher(const CTeam& team, int k) {
    // Slots are numbered from 1, and an id of 0 marks an empty one. Callers may pass a computed
    // slot that is out of range and get null.
    if (k < 1 || k > 5 || team.m_rotation[k - 1] == 0)
        return nullptr;
    return team.FindPlayer(team.m_rotation[k - 1]);
}

// Adds one game to each line that applies. The game line itself is not among them; ChangePitcher
// counts that separately.
void CountPitcherGame(CPlayer& pitcher, int teamIndex, bool started) {
    // The line is taken by reference so that the count lands in the player's record and not in a
    // copy.
    auto count = [started](auto& line) {
        AddCount(line.m_games, 1);
        if (started)
            AddCount(line.m_gamesStarted, 1);
    };
    count(pitcher.m_pitchingThisWeek);
    // The weekly line counts in either case, but a postseason game stops here, keeping it out of
    // the season, monthly and home or away lines.
    if (!IsRegularSeason()) {
        count(pitcher.m_pitchingPostseason);
        return;
    }
    count(pitcher.m_seasonPitching);
    count(pitcher.m_pitchingByMonth[CurrentMonthIndex()]);
    count(teamIndex == HOME ? pitcher.m_pitchingHome : pitcher.m_pitchingAway);
}

// ---- The decision --------------------------------------------------------------------

bool CGameState::ShouldChangePitcher(int team) {
    const int index = TeamIndex(team);
    // Drops any earlier choice first. Otherwise ChangePitcher could bring in a man picked for
    // another batter, since it prefers a chosen substitute to a fresh search.
    m_substituteChosen = false;
    m_chosenSubstitute = nullptr;
    m_currentTeam = m_teams[index].get();
    if (index != m_fieldingTeam)
        return false;
    // A farm manager has his own relief rules and no intentional-walk check.
    if (IsMinorLeague())
        return ShouldChangeMinorLeaguePitcher(index);
    // Must run before the strategy is read. A planned intentional walk postpones the change,
    // unless the pitcher has to be replaced anyway.
    ChoosePitchingStrategy();
    if (m_pitchingStrategy == STRAT_INTENTIONAL_WALK && !m_mustReplacePitcher[index])
        return false;
    const int setting = GetEraSetting(&CEra::m_useRelievers);
    // Very Often is handled here because ShouldChangePitcherStandard turns away anything above
    // Often.
    if (setting == VERY_OFTEN)
        return CReliefRules(*this, index, setting).Decide();
    return ShouldChangePitcherStandard(index);
}

bool CGameState::ShouldChangePitcherStandard(int team) {
    const int setting = GetEraSetting(&CEra::m_useRelievers);
    // Besides leaving Very Often out, the range check keeps the setting plus 2 inside the rule
    // tables.
    if (setting < SELDOM || setting > OFTEN)
        return false;
    return CReliefRules(*this, TeamIndex(team), setting).Decide();
}

// ---- The reliever ----------------------------------------------------------------------

int CGameState::ChooseReliefRole(int team) {
    // The answer matches the lists in CollectRelieversForRole: 0 mop-up, 1 middle, 2 set-up, 3
    // closers. The closer flag is bound by reference, so choosing a role also updates it for later
    // decisions.
    const int index = TeamIndex(team);
    uint8_t& closer = m_closerIn[index];
    const bool lead13 = IsLeadingByOneToThree(index);
    const bool minor = IsMinorLeague();
    // With the starter still in, the tests go by inning: a blowout takes mop-up at any stage, and
    // anything before the eighth takes middle relief even if the closer flag is set.
    if (m_pitchersUsed[index].size() <= 1) {
        if (IsBlowout())
            return 0;
        if (m_inning < 8)
            return 1;
        if (m_inning == 8 && IsCloseGame())
            return 2;
        if (minor) {
            // A farm manager may go to the closer early with men on.
            if (lead13 && (m_inning >= 9 || (m_outs >= 1 && !AreBasesEmpty() && RandomInt(5) == 1))) {
                closer = 1;
                return 3;
            }
            return 1;
        }
        if (m_inning >= 9 || closer) {
            if (!lead13)
                return 1;
            closer = 1;
            return 3;
        }
        return 1;
    }
    if (minor && m_substituteChosen) {
        closer = 0;
        return 2;
    }
    // Honours the flag that the relief rules set through Change(1).
    if (closer)
        return 3;
    // From the ninth on, a closer comes for a tie or a lead of one to three, and half the time
    // when trailing by one to three. Outside farm games he is not called if a closer is already
    // pitching.
    if (m_inning >= 9 && ((IsTrailingByOneToThree(index) && CoinFlip()) || IsTied() || lead13) &&
        (minor || !IsCloserPitching(index))) {
        closer = 1;
        return 3;
    }
    closer = 0;
    if (IsBlowout())
        return 0;
    return m_inning < 7 || IsCloseGame() ? 1 : 2;
}

// Fills the candidate list of m_currentTeam, which the caller must have set. Each attempt clears
// the list first, so nothing is carried over from an earlier search.
void CGameState::CollectRelieversForRole(int role) {
    if (m_currentTeam == nullptr)
        return;
    CTeam& side = *m_currentTeam;
    // A farm team settles the role on the listed relievers and drops the unavailable after.
    const bool minor = IsMinorLeague();
    auto add = [&side, minor](const int16_t* ids, int count) {
        side.m_candidates.clear();
        for (int i = 0; i < count; ++i)
            if (CPlayer* player = ids[i] != 0 ? side.FindPlayer(ids[i]) : nullptr)
                if (minor || player->m_healthStatus == GAME_STATUS_AVAILABLE)
                    side.m_candidates.push_back(player);
    };
    switch (role) {
    case 0:
        add(side.m_mopUpRelievers, 3);
        break;
    case 1:
        add(side.m_middleRelievers, 4);
        // For a farm team the list is empty here only if it names no one on the roster, since
        // unavailable men are still in it. Otherwise it is also empty when all the listed men are
        // unavailable.
        if (side.m_candidates.empty())
            add(side.m_setupRelievers, 4);
        break;
    case 2:
        add(side.m_setupRelievers, 4);
        break;
    default:
        add(side.m_closers, 2);
        break;
    }
    if (minor)
        std::erase_if(side.m_candidates,
                      [](const CPlayer* p) { return p->m_healthStatus != GAME_STATUS_AVAILABLE; });
    // Steps down one role at a time, 3 to 2 to 1 to 0, and stops there, so the recursion ends even
    // with no reliever to be found. Roles above 3 used the closers' list and step down as 3 does.
    if (side.m_candidates.empty() && role > 0)
        CollectRelieversForRole(std::min(role, 3) - 1);
}

// Side 2 means a right-handed batter and ranks by overall value 2; otherwise value 1 is used. The
// sort direction is a shared global, so it is set before sorting.
int CGameState::ChooseRelieverId(int role, int side) {
    g_sortDescending = 1;
    CollectRelieversForRole(role);
    if (m_currentTeam == nullptr || m_currentTeam->m_candidates.empty())
        return ChooseAnyReliever();
    std::vector<CPlayer*>& candidates = m_currentTeam->m_candidates;
    ShellSortObjects(candidates, side == 2 ? ComparePlayersOverallValue2 : ComparePlayersOverallValue1);
    // Mop-up work, and middle relief outside a close game, goes to a random candidate, sparing the
    // best arm. RandomInt starts at 1, hence the subtraction.
    if (role == 0 || (role == 1 && !IsCloseGame()))
        return candidates[RandomInt(static_cast<int>(candidates.size())) - 1]->m_id;
    return candidates.front()->m_id;
}

// Returns 0 when nobody can be found, which ChangePitcher takes as no newcomer.
int CGameState::ChooseAnyReliever() {
    if (m_currentTeam == nullptr)
        return 0;
    if (IsMinorLeague())
        return ChooseAnyMinorLeagueReliever();
    CTeam& side = *m_currentTeam;
    auto collect = [&side](auto test) {
        side.m_candidates.clear();
        for (CPlayer* player : side.m_players)
            if (IsNotInRotation(side, player->m_id) && CanComeIn(*player) && test(*player))
                side.m_candidates.push_back(player);
    };
    const bool blowout = IsBlowout();
    // Three passes, each wider than the last: pitchers, leaving out role 3 in a blowout; then all
    // pitchers; then any player. Every pass still demands that he is outside the rotation and able
    // to come in.
    collect([blowout](const CPlayer& p) { return p.m_isPitcher && !(blowout && p.m_pitcherRole == 3); });
    if (side.m_candidates.empty())
        collect([](const CPlayer& p) { return p.m_isPitcher != 0; });
    if (side.m_candidates.empty())
        collect([](const CPlayer&) { return true; });
    if (side.m_candidates.empty())
        return 0;
    // Ascending order puts the man with the fewest games first. The flag is shared with other
    // sorts, so it goes back to descending straight afterwards.
    g_sortDescending = 0;
    ShellSortObjects(side.m_candidates, ComparePlayersGamesPitched);
    g_sortDescending = 1;
    return side.m_candidates.front()->m_id;
}

bool CGameState::IsBatterRightHanded() const {
    const CPlayer* batter = CurrentBatter(*this);
    // With no batter known the answer is right-handed, which makes ChangePitcher rank by overall
    // value 2.
    if (batter == nullptr)
        return true;
    return batter->m_bats == 'R' ||
           (batter->m_bats == 'S' && batter->m_overallValues[1] < batter->m_overallValues[2]);
}

// Looks for a reliever clearly stronger against the current batter than the man on the mound.
// Success stores him and sets the chosen flag; failure leaves the pointer null and does not touch
// the flag.
bool CGameState::FindPlatoonReliever() {
    m_chosenSubstitute = nullptr;
    const int index = TeamIndex(m_fieldingTeam);
    CTeam& side = *m_teams[index];
    m_currentTeam = &side;
    const bool minor = IsMinorLeague();
    if (!minor && IsBullpenShort(index))
        return false;
    const CPlayer* batter = CurrentBatter(*this);
    const CPlayer* onMound = side.m_fielders[0];
    if (batter == nullptr || onMound == nullptr)
        return false;

    // Stricter than CanComeIn: tired and day-to-day men are out, and so is anyone with a pitch
    // limit of 15 or less.
    auto fits = [&side](const CPlayer& p) {
        return p.m_healthStatus == GAME_STATUS_AVAILABLE && p.m_isPitcher && p.m_pitchLimit > 15 &&
               IsNotInRotation(side, p.m_id);
    };
    auto collect = [&](const int16_t* ids, int count) {
        side.m_candidates.clear();
        for (int i = 0; i < count; ++i)
            if (CPlayer* player = ids[i] != 0 ? side.FindPlayer(ids[i]) : nullptr)
                if (fits(*player))
                    side.m_candidates.push_back(player);
    };
    collect(side.m_setupRelievers, 4);
    if (side.m_candidates.empty())
        collect(side.m_middleRelievers, 4);
    // The whole roster is searched only if neither list had a fitting man. A set-up man who fits
    // but proves too weak ends the search without trying the rest.
    if (side.m_candidates.empty())
        for (CPlayer* player : side.m_players)
            if (fits(*player))
                side.m_candidates.push_back(player);
    if (side.m_candidates.empty())
        return false;

    bool againstRight = batter->m_bats == 'R';
    if (batter->m_bats == 'S')
        againstRight = batter->m_overallValues[2] < batter->m_overallValues[1];
    g_sortDescending = 1;
    ShellSortObjects(side.m_candidates,
                     againstRight ? ComparePlayersOverallValue2 : ComparePlayersOverallValue1);
    // A farm manager wants a clearly stronger arm: 1.2 times, and only the own hand scaled.
    auto strength = [minor, batter](const CPlayer& pitcher) {
        return minor ? MinorLeagueStrengthAgainst(pitcher, *batter) : StrengthAgainst(pitcher, *batter);
    };
    // In a major league game a right-hander valued 80 has strength 88 against a right-handed
    // batter, so the bar is 96.8. A right-hander valued 90 reaches 99 and passes; a left-hander
    // valued 90 gets 81 and does not.
    const double bar = (minor ? 1.2 : 1.1) * strength(*onMound);
    // Candidates are tried in order of unscaled value and the first over the bar is taken, so
    // another man with a higher scaled strength may be passed over.
    for (CPlayer* candidate : side.m_candidates)
        if (strength(*candidate) > bar) {
            m_chosenSubstitute = candidate;
            m_substituteChosen = true;
            return true;
        }
    return false;
}

bool CGameState::IsBullpenShort(int team) const {
    const CTeam* side = m_teams[TeamIndex(team)].get();
    if (side == nullptr)
        return true;
    int count = 0;
    for (const CPlayer* player : side->m_players)
        if (player->m_isPitcher && IsNotInRotation(*side, player->m_id) &&
            player->m_healthStatus == GAME_STATUS_AVAILABLE)
            ++count;
    // Settings below Normal want two available relievers in reserve before a platoon move, the
    // others one.
    return count < (GetEraSetting(&CEra::m_useRelievers) < 0 ? 2 : 1);
}

// ---- The change ------------------------------------------------------------------------

void CGameState::ChangePitcher(int team) {
    const int index = TeamIndex(team);
    CTeam& side = *m_teams[index];
    m_currentTeam = &side;
    const bool human = IsSubstitutionHuman(*this, index);
    // The computer needs a pitcher on the bench before it goes on; a human manager is not held to
    // that.
    if (!HasBenchPlayerFor(POSITION_PITCHER) && !human)
        return;
    uint8_t& must = m_mustReplacePitcher[index];

    CPlayer* newcomer = nullptr;
    // A substitute already chosen takes precedence; otherwise role and batter's side lead to an
    // id, with 0 meaning none.
    if (m_substituteChosen)
        newcomer = m_chosenSubstitute;
    else if (const int id = ChooseRelieverId(ChooseReliefRole(index), IsBatterRightHanded() ? 2 : 1))
        newcomer = side.FindPlayer(id);
    // Only a forced change may draw on the rotation. A next starter of 5 gives slot 3; 2 gives 0,
    // which becomes slot 2; 1 gives -1, which becomes slot 1.
    if (must && newcomer == nullptr) {
        // The starter of two days before today's, or today's own slot 1 or 2.
        int k = side.GetNextStarter() - 2;
        if (k == 0)
            k = 2;
        else if (k == -1)
            k = 1;
        newcomer = FindRotationPitcher(side, k);
    }
    // Kept before the mound is reassigned, because the books and the removal below still need the
    // old pitcher.
    CPlayer* departing = side.m_fielders[0];
    // A pitcher who cannot enter (in the game, removed, ejected, hurt) or is not on the
    // list is no pitcher: the lineup would refuse him after the books had counted him.
    const bool canEnter = newcomer != nullptr && side.FindPlayer(newcomer->m_id) == newcomer &&
                          CanComeIn(*newcomer) && !IsPlayerInLineup(newcomer->m_id, &side);
    const int pitcherSlot = m_pitcherBattingSlot[index];
    // Without the designated hitter the newcomer takes over the pitcher's batting slot, so that
    // slot must be a real one.
    const bool slotUsable = m_useDH || (pitcherSlot >= 0 && pitcherSlot < LINEUP_SLOTS);
    // A refused change leaves the books and the lineup alone. The forced-change flag stays set, so
    // the next decision asks again.
    if (newcomer == nullptr || newcomer == departing || !canEnter || !slotUsable) {
        m_substituteChosen = false;
        return;
    }

    const bool minor = IsMinorLeague();
    // A farm game keeps only the game line and the farm line of the level.
    const bool regularSeason = IsRegularSeason() && !minor;
    // Runners are inherited only when the team is in the field; while it bats, those on base are
    // its own.
    const int runners = index == m_fieldingTeam ? CountRunnersOnBase() : 0;
    if (regularSeason) {
        if (departing != nullptr)
            AddCount(departing->m_seasonPitching.m_runnersLeft, runners);
        AddCount(newcomer->m_seasonPitching.m_inheritedRunners, runners);
        AddCount(newcomer->m_seasonPitching.m_reliefAppearances, 1);
    }
    newcomer->m_isWarmingUp = 0;

    if (m_useDH) {
        // Injured and ejected men keep that status; overwriting it with removed would lose the
        // reason they left.
        if (departing != nullptr && departing->m_healthStatus != GAME_STATUS_INJURED &&
            departing->m_healthStatus != GAME_STATUS_EJECTED)
            departing->m_healthStatus = GAME_STATUS_REMOVED;
        newcomer->m_gamePosition = POSITION_PITCHER;
        newcomer->m_gamePositions[0] = POSITION_PITCHER;
        if (newcomer->m_healthStatus != GAME_STATUS_INJURED)
            newcomer->m_healthStatus = GAME_STATUS_IN_GAME;
        side.m_fielders[0] = newcomer;
        if (index == m_fieldingTeam)
            m_pitcher = newcomer;
        // From here on the entry names the current pitcher, not the man who started.
        // ChangePitchersOfRecord relies on this when it picks the winner.
        m_startingPitchers[index] = newcomer;
        m_pitchersUsed[index].push_back(newcomer);
    } else {
        PutPlayerInLineup(pitcherSlot, newcomer->m_id, POSITION_PITCHER, side, index);
    }

    AddCount(newcomer->m_gamePitching.m_games, 1);
    if (minor)
        CountMinorLeaguePitcherGame(*newcomer, false);
    else
        CountPitcherGame(*newcomer, index, false);

    const int lead = GetRunLead(index);
    // The second test widens the save situation by the men on base: with two on, a lead of four
    // qualifies and a lead of five does not.
    if ((lead >= 1 && lead <= 3) || (lead > 0 && lead <= runners + 2)) {
        if (regularSeason)
            AddCount(newcomer->m_seasonPitching.m_saveOpportunities, 1);
        // The situation flags are set in every kind of game, although the opportunity is counted
        // only in the regular season.
        newcomer->m_inSaveSituation = 1;
        newcomer->m_inHoldSituation = 1;
    }

    m_strikeoutsThisInning = 0;
    if (index == m_fieldingTeam && !human && m_outs < 3 && !minor)
        m_pitchingChangePending = 1;
    must = 0;
    m_substituteChosen = false;
}

// ---- Set-up ------------------------------------------------------------------------------

void CGameState::CheckStartingPitcher(int team) {
    const int index = TeamIndex(team);
    if (IsSubstitutionHuman(*this, index))
        return;
    CTeam& side = *m_teams[index];
    m_currentTeam = &side;
    // A reference to the mound position itself, so assigning to starter replaces the pitcher in
    // the field.
    CPlayer*& starter = side.m_fielders[0];
    if (!side.m_isHumanManaged && starter != nullptr &&
        (starter->m_recentPitches[4] != 0 || starter->m_recentPitches[3] != 0)) {
        const int next = side.GetNextStarter();
        // Steps back one rotation slot, wrapping at the front: a next starter of 4 gives slot 3,
        // and 1 gives the last slot.
        CPlayer* rested = FindRotationPitcher(side, next == 1 ? side.GetRotationSize() : next - 1);
        if (rested != nullptr && rested->m_healthStatus == GAME_STATUS_AVAILABLE) {
            starter = rested;
            return;
        }
        // Takes the first suitable man in roster order. If there is none, the planned starter
        // stays, subject to the injury test below.
        for (CPlayer* player : side.m_players)
            if (player->m_isPitcher && player->m_healthStatus == GAME_STATUS_AVAILABLE &&
                IsNotInRotation(side, player->m_id) && player->m_durationAsStarter > 0) {
                starter = player;
                return;
            }
    }
    // A day-to-day starter is kept up to and including a penalty of 15.
    if (starter == nullptr || starter->m_healthStatus == GAME_STATUS_INJURED ||
        (starter->m_healthStatus == GAME_STATUS_DAY_TO_DAY && starter->m_injuryPenaltyPct > 15))
        starter = side.FindPlayer(FindSubstituteForPosition(POSITION_PITCHER));
}

// ---- Pitchers of record -------------------------------------------------------------------

void CGameState::ChangePitchersOfRecord(int leader) {
    CPlayer* candidateLoser = nullptr;
    // A leader of 2 stands for a tie; 0 and 1 are team indexes, which is why 1 - leader gives the
    // other side.
    if (leader != 2) {
        // The run that put the team ahead; a log that does not hold it charges the pitcher of
        // the team that now trails.
        const int count = static_cast<int>(m_scoringLog.size());
        const int lead = m_runs[m_battingTeam] - m_runs[1 - m_battingTeam];
        // Counts back from the end of the log by the size of the lead: six entries and a lead of
        // two give index 4, the first of the last two runs. A lead of zero or less falls outside
        // the log and goes to the fallback.
        const int goAhead = count - lead;
        if (goAhead >= 0 && goAhead < count && m_scoringLog[goAhead] != nullptr)
            candidateLoser = m_scoringLog[goAhead]->m_responsiblePitcher;
        if (candidateLoser == nullptr)
            candidateLoser = m_startingPitchers[1 - leader];
    }

    if (m_pitcher != nullptr) {
        if (m_pitcher->m_inSaveSituation) {
            // A farm game books no blown save.
            if (!IsMinorLeague()) {
                // The blown save is counted only in the regular season, but the streak of
                // converted saves ends in the postseason too.
                if (IsRegularSeason())
                    AddCount(m_pitcher->m_seasonPitching.m_blownSaves, 1);
                m_pitcher->m_consecutiveSavesConverted = 0;
            }
            // Cleared so that a later change of lead cannot charge the same pitcher with a second
            // blown save for this situation.
            m_pitcher->m_inSaveSituation = 0;
        }
        m_pitcher->m_inHoldSituation = 0;
    }

    if (leader == 2) {
        m_winningPitcher = nullptr;
        m_losingPitcher = nullptr;
    } else {
        m_winningPitcher = m_startingPitchers[leader];
        m_losingPitcher = candidateLoser;
    }
    m_leader = leader;
}
