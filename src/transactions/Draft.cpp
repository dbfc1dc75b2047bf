// The draft: order and log of CDraftState, the step from pick to pick and the end of the
// draft, the pool of draftable players and the computer's picks.
#include "transactions/Draft.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "common/helpers.h"
#include "common/objectlists.h"
#include "league/DraftState.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/LeagueUi.h"
#include "league/NewsLogs.h"
#include "league/Player.h"
#include "league/Team.h"
#include "league/sortpredicates.h"
#include "league/texttables.h"
#include "teamops/LeagueTotals.h"
#include "teamops/PlayerGeneration.h"
#include "teamops/RosterLevels.h"
#include "teamops/scouting.h"

std::vector<CPlayer*> g_draftPool;

namespace {
constexpr int ANY_POSITION = 15;
constexpr int SCOUTING_DIRECTOR = 3;
constexpr int KEY_SLOTS = 16; // position keys 0..15
// Non-regulars wait for the late rounds.
constexpr int LAST_ROUND_OF_REGULARS = 17;
constexpr int AMATEUR_ATTEMPTS = 100;
constexpr int STAR_ROUNDS = 3;
constexpr int STAR_ATTEMPTS = 200;
// From this attempt on the computer looks further down the ranking.
constexpr int WIDER_ATTEMPT = 27;
constexpr int NEED_ATTEMPTS = 500;
constexpr int NEED_AGE_LIMIT = 36;

using CKeyCounts = std::array<int, KEY_SLOTS>;

int LeagueTeamCount() { return g_league ? g_league->GetTeamCount() : 0; }

CKeyCounts CountByKey(const CTeam& team, int ageBelow) {
    CKeyCounts counts{};
    for (const CPlayer* player : team.m_players) {
        const int key = GetPlayerPositionKey(*player);
        if (key >= 0 && key < KEY_SLOTS && player->m_age < ageBelow)
            ++counts[key];
    }
    return counts;
}

std::string PickedPlayer(const CPlayer& player) {
    return PositionAbbrev(player.m_position) + " " + SanitizeName(player.FirstName()) + " " +
           SanitizeName(player.LastName());
}

// The scratch team made empty: a slot naming no team leaves no earlier team behind.
void ClearTeam(CTeam& team) {
    team.Record() = CTeamRecord{};
    team.StaffRecord() = CTeamStaffRecord{};
    team.m_players.clear();
    team.m_candidates.clear();
    team.m_coaches.RemoveAll();
}

// ---- The computer's choice ------------------------------------------------------------

// Amateur draft: the team's most urgent need (any position in round 1), from the top of
// the ranking, unless the organisation is already full at the player's key.
CPlayer* ChooseAmateurPick(CDraftState& state, CTeam& team) {
    const int need = state.m_round == 1 ? ANY_POSITION : FindTeamDraftNeed(team);
    // The organisation does not change during the attempts: each answer is asked once.
    std::array<std::optional<bool>, KEY_SLOTS> full{};
    const auto isFull = [&](int key) {
        if (key < 0 || key >= KEY_SLOTS)
            return team.HasEnoughAtPositionKey(key);
        if (!full[key])
            full[key] = team.HasEnoughAtPositionKey(key);
        return *full[key];
    };
    std::optional<CPlayer*> bestForNeed;
    for (int attempt = 1; attempt <= AMATEUR_ATTEMPTS; ++attempt) {
        const int size = static_cast<int>(g_draftPool.size());
        int index = attempt >= WIDER_ATTEMPT ? RandomInt(15) - 1 : 0;
        if (index >= size)
            index = RandomInt(size) - 1;
        CPlayer* candidate = nullptr;
        if (need == ANY_POSITION) {
            candidate = g_draftPool[static_cast<std::size_t>(std::clamp(index, 0, size - 1))];
        } else {
            if (!bestForNeed)
                bestForNeed = state.PickBestAtPosition(need);
            candidate = *bestForNeed;
        }
        if (candidate != nullptr && !isFull(GetPlayerPositionKey(*candidate)))
            return candidate;
    }
    return nullptr;
}

// Initial draft, first rounds: one of the best few, preferably at a position the team has
// nobody; after 200 tries whoever the last try found.
CPlayer* ChooseStarPick(const CTeam& team) {
    const int size = static_cast<int>(g_draftPool.size());
    CPlayer* candidate = nullptr;
    for (int attempt = 1; attempt <= STAR_ATTEMPTS; ++attempt) {
        int index = attempt >= WIDER_ATTEMPT ? RandomInt(10) - 1 : RandomInt(3) - 1;
        if (index >= size || index < 0)
            index = 0;
        candidate = g_draftPool[static_cast<std::size_t>(index)];
        if (TeamLacksPosition(candidate->m_position, team))
            return candidate;
    }
    return candidate;
}

// Initial draft, later rounds: a starting position, then depth, then the best left.
CPlayer* ChooseRosterPick(CDraftState& state, const CTeam& team) {
    const bool designatedHitter = team.m_usesDesignatedHitter != 0;
    const int64_t round = state.m_round;
    const int64_t lastStartingRound = designatedHitter ? 19 : 18;
    if (round > lastStartingRound + 15)
        return state.PickBestAtPosition(ANY_POSITION);

    const CKeyCounts counts = CountByKey(team, std::numeric_limits<int>::max());
    const int starters = counts[POSITION_KEY_STARTER];
    const int middleRelievers = counts[POSITION_KEY_MIDDLE_RELIEVER];
    const bool starting = round <= lastStartingRound;
    const auto target = [&](int key) {
        if (starting)
            return key == POSITION_KEY_STARTER ? 4 : key == POSITION_KEY_MIDDLE_RELIEVER ? 5 : 1;
        switch (key) {
        case 2:
            return 3;
        case 10:
            return 1;
        case POSITION_KEY_STARTER:
            return 7;
        case POSITION_KEY_MIDDLE_RELIEVER:
            return 8;
        default:
            return 2;
        }
    };
    // In rounds 21 to 25 half the teams look at position players only.
    const bool positionPlayersOnly = !starting && round >= 21 && round <= 25 && CoinFlip();

    int key = 0;
    for (int attempts = 1;; ++attempts) {
        key = RandomInt(12) + 1;
        if (starting) {
            if (round < 10 && RandomInt(2) == 1 && starters < 3)
                key = POSITION_KEY_STARTER;
            if (RandomInt(6) == 1 && starters < 5)
                key = POSITION_KEY_STARTER;
            if (key == 10 && !designatedHitter)
                continue;
            if (key == POSITION_KEY_MIDDLE_RELIEVER && middleRelievers > starters)
                key = POSITION_KEY_STARTER;
            if (key == POSITION_KEY_CLOSER && starters < 3)
                continue;
            if (key == POSITION_KEY_MIDDLE_RELIEVER && counts[POSITION_KEY_CLOSER] == 0)
                key = POSITION_KEY_CLOSER;
        } else {
            if (positionPlayersOnly && key > 10)
                continue;
            if (key == 10 && !designatedHitter)
                continue;
            if (key == POSITION_KEY_MIDDLE_RELIEVER && starters < 5)
                key = POSITION_KEY_STARTER;
        }
        if (target(key) - counts[key] > 0 || attempts > NEED_ATTEMPTS)
            break;
    }
    return state.PickBestAtPosition(key);
}

// After a step of the draft was undone (the league read again): the draft's place and the
// team as the folder holds them.
void ReloadDraft(CDraftState& state, CTeam& team) {
    state.Load();
    if (team.m_number != 0)
        team.Load(team.m_number);
}

// The computer's clubs managed around the drafted players, and the league's totals of an
// initial draft's generated players, who have no last season to take them from. The new
// rosters move quietly: no promotion or demotion news of the draft's end.
void SettleDraftedRosters(CLeague& league, bool initialDraft) {
    const uint8_t quiet = league.m_suppressRosterNews;
    league.m_suppressRosterNews = 1;
    league.AutoManageComputerTeams();
    if (initialDraft && !PlayersHaveLastSeasons())
        SetLeagueTotalsFromRatings(league);
    league.m_suppressRosterNews = quiet;
}

// After an initial draft's end has committed: on a yes, every club's minor leagues filled with
// fictional players, a step of its own, the rosters then settled again around them.
void OfferToFillMinorLeagues() {
    if (!g_league || !g_leagueUi->AskYesNo("Fill each team's minor leagues", "with fictional players?"))
        return;
    CLeague& league = *g_league;
    CLeagueStep step("The filling of the minor leagues was interrupted and has been undone.");
    if (step.Failed())
        return;
    const uint8_t quiet = league.m_suppressRosterNews;
    league.m_suppressRosterNews = 1;
    for (int number = 1; number <= league.GetTeamCount(); ++number) {
        CTeam team;
        team.Load(number);
        team.AutoAssignAllLevels();
        team.AutoSetPitchingStaff(true);
        team.AutoSetDepthCharts(true);
        team.AutoSetLineups(true);
        FillMinorLeagueRosters(team);
        team.Save(number);
    }
    league.m_suppressRosterNews = quiet;
    SettleDraftedRosters(league, true);
    league.Save();
}

// Computer picks while the draft runs and keepGoing says so; a whole round's worth of picks
// in a row without a signing ends the draft.
template <class KeepGoing> void RunPicks(CDraftState& state, CTeam& team, KeepGoing keepGoing) {
    const int64_t roundSize = std::max(LeagueTeamCount(), 1);
    int64_t emptyInARow = 0;
    bool going = true;
    while (going && state.m_isFinished == 0) {
        // A run of computer picks commits a round at a time: a pick's own step joins it.
        const int round = state.m_round;
        CLeagueStep step("The draft's round " + std::to_string(round) +
                         " was interrupted and has been undone.");
        // A league that cannot be written takes no pick.
        while (state.m_isFinished == 0 && state.m_round == round && !step.Failed()) {
            // Asked once before each pick, as the caller's progress counts on.
            going = keepGoing();
            if (!going)
                break;
            emptyInARow = MakeComputerPick(state, team, false) ? 0 : emptyInARow + 1;
            if (emptyInARow >= roundSize && state.m_isFinished == 0) {
                state.FinishDraft();
                state.Save();
            }
            // A pick that could not be written stops the draft: the round is undone whole.
            if (step.Failed())
                break;
        }
        if (!step.Commit()) {
            ReloadDraft(state, team);
            break;
        }
    }
}
} // namespace

// ---- Draft order and log ------------------------------------------------------------------

void CDraftState::RandomizeDraftOrder() {
    std::fill(std::begin(m_order), std::end(m_order), 0);
    const int teams = LeagueTeamCount();
    // Draws of a team already placed are drawn again.
    for (int placed = 0; placed < teams;) {
        const int team = RandomInt(teams);
        if (team >= 1 && IsTeamNotInOrder(team))
            m_order[placed++] = team;
    }
}

bool CDraftState::IsTeamNotInOrder(int team) const {
    return std::find(std::begin(m_order), std::end(m_order), team) == std::end(m_order);
}

void CDraftState::AppendDraftLog(const std::string& text) { AppendUndatedLog("draftlog.txt", text); }

// ---- From pick to pick ----------------------------------------------------------------------

void CDraftState::AdvancePick() {
    m_isStarted = 1;
    const int teams = LeagueTeamCount();
    if (m_isReversed != 0) {
        if (m_slot > 0)
            --m_slot;
    } else if (m_slot < std::numeric_limits<int32_t>::max()) {
        ++m_slot;
    }
    // A damaged slot below 1 ends its round like the slot past the last team.
    bool pastLastRound = false;
    if (m_slot > teams || m_slot <= 0) {
        if (m_round < std::numeric_limits<int32_t>::max())
            ++m_round;
        else
            pastLastRound = true;
        if (m_round <= m_roundCount && !pastLastRound) {
            AppendDraftLog("");
            AppendDraftLog("6 Round " + IntToString(m_round) + " :");
        }
        m_slot = 1;
        if (m_isSerpentine != 0 && m_isReversed == 0) {
            m_isReversed = 1;
            m_slot = teams;
        } else {
            m_isReversed = 0;
        }
    }
    if (pastLastRound || m_round > m_roundCount || IsDraftPoolExhausted())
        FinishDraft();
}

void CDraftState::FinishDraft() {
    m_isFinished = 1;
    if (!g_league)
        return;
    CLeague& league = *g_league;
    // Said only once the step has committed and the screen shows the draft's end: never before
    // a failure that undoes it.
    if (league.m_isAmateurDraftPending != 0)
        TellAfterCommit("Now continue with Spring Training!", "(League Menu)");
    league.m_isAmateurDraftPending = 0;

    const bool initialDraft = league.m_isInitialDraftPending != 0;
    if (initialDraft)
        league.InitTeamFinances();
    league.m_isInitialDraftPending = 0;
    SettleDraftedRosters(league, initialDraft);
    league.Save();
    // The question waits for the draft's end to be kept: no step stays open while it is asked.
    if (initialDraft)
        AfterCommit(OfferToFillMinorLeagues);
}

int64_t CDraftState::CountPicksLeft() const {
    const int64_t teams = LeagueTeamCount();
    // A reversed round runs from the last slot down: its picks made count from there.
    const int64_t madeInRound = m_isReversed != 0 ? teams - m_slot + 1 : int64_t{m_slot};
    const int64_t left = teams * m_roundCount - (teams * (int64_t{m_round} - 1) + madeInRound);
    return std::max<int64_t>(left, 1);
}

int DraftProgressPercent(int64_t done, int64_t total) {
    if (total <= 0)
        return 100;
    return static_cast<int>(std::clamp<int64_t>(done * 100 / total, 0, 100));
}

// ---- The pool -----------------------------------------------------------------------------

bool IsDraftable(const CPlayer& player) {
    return player.m_isEmptySlot == 0 && player.m_isDraftEligible != 0 &&
           (player.m_experience == 0 || (g_league && g_league->m_isInitialDraftPending != 0));
}

bool IsDraftPoolExhausted() {
    return std::none_of(g_allPlayers.begin(), g_allPlayers.end(),
                        [](const auto& player) { return player && IsDraftable(*player); });
}

int TeamOnTheClock(const CDraftState& state) {
    const int team = state.GetTeamAtSlot(state.m_slot);
    return team >= 1 && team <= LeagueTeamCount() ? team : 0;
}

void RankDraftPool(const CDraftState& state) {
    using CPredicate = int (*)(const CPlayer*, const CPlayer*);
    const CPredicate predicate = state.m_isAmateurDraft != 0  ? ComparePlayersPotentialValue
                                 : state.m_isCareerDraft != 0 ? ComparePlayersValuePlusPotential
                                                              : ComparePlayersOverallValue;
    g_sortDescending = 1;
    // The sort would move nothing in a ranked pool; one look saves its passes on every
    // further question of the same pick.
    for (std::size_t i = 1; i < g_draftPool.size(); ++i) {
        if (predicate(g_draftPool[i], g_draftPool[i - 1]) < 0) {
            ShellSortObjects(g_draftPool, predicate);
            return;
        }
    }
}

void RebuildDraftPool(CDraftState& state, CTeam& team) {
    ClearTeam(team);
    const int number = TeamOnTheClock(state);
    const CCoach* scout = nullptr;
    if (number != 0) {
        team.Load(number);
        team.LoadCoaches();
        const bool trueRatings = IsChallengeLeague() && team.m_isHumanManaged == 0;
        if (!trueRatings)
            scout = team.GetCoach(SCOUTING_DIRECTOR);
    }
    g_draftPool.clear();
    for (const auto& player : g_allPlayers) {
        if (!player || !IsDraftable(*player))
            continue;
        ComputeScoutedRatings(*player, scout);
        g_draftPool.push_back(player.get());
    }
}

bool CDraftState::HasPoolPlayerAtPosition(int key) const {
    if (key == ANY_POSITION)
        return true;
    return std::any_of(g_draftPool.begin(), g_draftPool.end(),
                       [key](const CPlayer* player) { return GetPlayerPositionKey(*player) == key; });
}

CPlayer* CDraftState::PickBestAtPosition(int key) const {
    if (g_draftPool.empty() || !HasPoolPlayerAtPosition(key))
        return nullptr;
    RankDraftPool(*this);
    if (key > POSITION_KEY_CLOSER) {
        if (g_draftPool.size() >= 10)
            return g_draftPool[static_cast<std::size_t>(std::clamp(RandomInt(4) - 1, 0, 3))];
        return g_draftPool.front();
    }
    const bool regularsOnly = m_round <= LAST_ROUND_OF_REGULARS;
    for (CPlayer* player : g_draftPool) {
        int playerKey = GetPlayerPositionKey(*player);
        // A middle-reliever request takes a closer too.
        if (key == POSITION_KEY_MIDDLE_RELIEVER && playerKey == POSITION_KEY_CLOSER)
            playerKey = POSITION_KEY_MIDDLE_RELIEVER;
        if (playerKey == key && (player->m_isGeneratedProspect != 0 || !regularsOnly))
            return player;
    }
    return nullptr;
}

// ---- Needs ----------------------------------------------------------------------------------

bool TeamLacksPosition(int position, const CTeam& team) {
    if (position == 10 && team.m_usesDesignatedHitter == 0)
        return false;
    return std::none_of(team.m_players.begin(), team.m_players.end(),
                        [position](const CPlayer* player) { return player->m_position == position; });
}

int FindTeamDraftNeed(const CTeam& team) {
    const CKeyCounts young = CountByKey(team, NEED_AGE_LIMIT);
    for (int key = 2; key <= 9; ++key)
        if (young[key] == 0)
            return key;
    if (young[POSITION_KEY_STARTER] < 6)
        return POSITION_KEY_STARTER;
    if (young[POSITION_KEY_MIDDLE_RELIEVER] < 5)
        return POSITION_KEY_MIDDLE_RELIEVER;
    if (young[POSITION_KEY_CLOSER] == 0)
        return POSITION_KEY_CLOSER;
    for (int key = 2; key <= 9; ++key)
        if (young[key] < 2)
            return key;
    return ANY_POSITION;
}

// ---- Picks ----------------------------------------------------------------------------------

bool RecordDraftPick(CDraftState& state, CTeam& team, CPlayer* player, bool byComputer, bool announce) {
    const int number = team.m_number >= 1 && team.m_number <= LeagueTeamCount() ? team.m_number : 0;
    // A full organisation refuses him: he stays a free agent in the pool.
    if (number != 0 && player != nullptr && IsDraftable(*player) &&
        team.AddPlayerToOrganization(player->m_id)) {
        const std::string name = SanitizeName(team.GetName());
        const std::string picked = PickedPlayer(*player);
        CDraftState::AppendDraftLog("1    " + name + " pick:  " + picked);
        // Told once the pick's step has committed, over the draft drawn with the pick in it.
        if (byComputer && announce)
            TellAfterCommit(name + " picks", picked);
        if (state.m_round == 1)
            team.AppendTeamHistory("6 Draft Picks :");
        team.AppendTeamHistory("1    Round " + IntToString(state.m_round) + " pick:  " + picked);
        team.Save(number);
        return true;
    }
    CDraftState::AppendDraftLog("1    NO PICK !!!");
    if (number != 0)
        team.Save(number);
    return false;
}

bool MakeComputerPick(CDraftState& state, CTeam& team, bool showMessage) {
    if (state.m_isFinished != 0)
        return false;
    if (team.m_number == 0 || team.m_number != TeamOnTheClock(state))
        RebuildDraftPool(state, team);
    CPlayer* choice = nullptr;
    if (TeamOnTheClock(state) != 0 && !g_draftPool.empty()) {
        RankDraftPool(state);
        team.BuildOrganizationListUnscouted();
        if (state.m_isAmateurDraft != 0)
            choice = ChooseAmateurPick(state, team);
        else if (state.m_round <= STAR_ROUNDS)
            choice = ChooseStarPick(team);
        else
            choice = ChooseRosterPick(state, team);
        if (choice == nullptr)
            choice = state.PickBestAtPosition(ANY_POSITION);
    }
    const bool signedOne = RecordDraftPickStep(state, team, choice, true, showMessage);
    RebuildDraftPool(state, team);
    return signedOne;
}

std::string DraftPickUndoneText(const CDraftState& state) {
    return "The last draft pick (round " + std::to_string(state.m_round) + ", pick " +
           std::to_string(state.m_slot) + ") was interrupted and has been undone.";
}

bool RecordDraftPickStep(CDraftState& state, CTeam& team, CPlayer* player, bool byComputer, bool announce) {
    CLeagueStep step(DraftPickUndoneText(state));
    // A league that cannot be written takes no pick: nothing of it changes.
    if (step.Failed())
        return false;
    const bool signedOne = RecordDraftPick(state, team, player, byComputer, announce);
    state.AdvancePick();
    // The draft goes on from the next pick, not from the top of the order.
    state.Save();
    if (step.Commit())
        return signedOne;
    // Undone (the outermost step: the league was read again), or failed inside a run of picks
    // that undoes it at its end.
    if (!IsFileStepOpen())
        ReloadDraft(state, team);
    return false;
}

void RunComputerPicks(CDraftState& state, CTeam& team) {
    const int64_t total = state.CountPicksLeft();
    int64_t done = 0;
    RunPicks(state, team, [&] {
        if (total == 1)
            g_leagueUi->ShowPleaseWait("DRAFTING");
        else
            g_leagueUi->ShowProgressWait("DRAFTING", DraftProgressPercent(done, total));
        ++done;
        return true;
    });
}

void AutodraftUntilHumanTeam(CDraftState& state, CTeam& team) {
    RunPicks(state, team, [&] {
        const int number = TeamOnTheClock(state);
        if (number == 0)
            return true;
        if (team.m_number != number)
            RebuildDraftPool(state, team);
        return team.m_isHumanManaged == 0;
    });
}
