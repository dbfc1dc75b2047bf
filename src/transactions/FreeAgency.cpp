// Free agency: the pool, the computer teams' bidding, the rounds' end with the signings and
// their logs, and the offers report.
//
// Standing offers, market sizes, revenues and cash come from records that an editor or a
// damaged file may have filled with anything: money is summed in 64 bits and a standing
// offer is only an offer when it names a team of the league with real terms.
#include "transactions/FreeAgency.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "common/TextColumns.h"
#include "common/helpers.h"
#include "common/objectlists.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/LeagueUi.h"
#include "league/NewsLogs.h"
#include "league/Player.h"
#include "league/ReportFile.h"
#include "league/Team.h"
#include "league/sortpredicates.h"
#include "league/texttables.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "stats/BoxScore.h"
#include "teamops/ComputerTransactions.h"
#include "teamops/RosterLevels.h"
#include "teamops/contracts.h"
#include "teamops/scouting.h"
#include "transactions/TeamAverages.h"
#include "transactions/TradeSchedule.h"

std::vector<CPlayer*> g_freeAgentPool;
void (*g_rebuildMainMenuBar)() = nullptr;

namespace {
constexpr int ROUND_COUNT = 5;
constexpr int ALWAYS_AFFORDABLE = 300'000;
constexpr int SCOUTING_DIRECTOR_JOB = 3;
constexpr int KEY_CATCHER = 2;
constexpr int KEY_DESIGNATED_HITTER = 10;
constexpr int KEY_COUNT = POSITION_KEY_CLOSER + 1;
const char* const AGENT_LOG = "agentlog.txt";

// By market size 0..8 (8 stands for every size above 7).
constexpr std::array<CFreeAgentMarket, 9> MARKETS = {{
    {2'500'000, 2'500'000, 2'500'000},
    {2'500'000, 2'500'000, 2'500'000},
    {4'000'000, 4'000'000, 4'000'000},
    {5'000'000, 5'000'000, 5'000'000},
    {6'000'000, 6'000'000, 6'000'000},
    {7'000'000, 7'000'000, 7'000'000},
    {8'500'000, 8'500'000, 8'500'000},
    {9'500'000, 9'500'000, 9'500'000},
    {0, 10'000'000, 15'000'000},
}};

int Value(const CPlayer& player) { return player.m_overallValues[0]; }

// The round whose offers are being made, kept to 1..5 while the period is open (a damaged
// league record could hold any number).
int OpenRound() {
    int& round = g_league->m_freeAgencyRound;
    round = std::clamp(round, 1, ROUND_COUNT);
    return round;
}

int RoundForOffers() { return g_league ? std::clamp(g_league->m_freeAgencyRound, 1, ROUND_COUNT) : 1; }

// A raise of percent of the salary, to the hundred.
int64_t PercentOf(int64_t salary, int percent) {
    return RoundToHundreds(static_cast<double>(salary) * percent / 100.0);
}

using CKeyCounts = std::array<int, KEY_COUNT>;

CKeyCounts CountSquad(const CTeam& team) {
    CKeyCounts counts{};
    for (const CPlayer* player : team.m_players) {
        const int key = player ? GetPlayerPositionKey(*player) : 0;
        if (key >= 0 && key < KEY_COUNT)
            ++counts[key];
    }
    return counts;
}

// ---- The computer pass's pool ------------------------------------------------------------
// A period's passes give the computer teams some 1,700 turns (30 teams, 57 passes), each of
// which weighs the first few free agents of one key from the top of the pool, until the team
// has what it looks for; and every free agent is a cold record of his own. So while the pass
// runs (the pool keeps its order then, and every free agent his key) the pool's players of
// each key are listed once, in pool order, and a team's offers are summed over the free agents
// who hold or are given one: a turn reads the records it weighs, not the whole pool's (but for
// a team without a scout, whose turn ends by leaving everybody as its look would).
//
// A computer team's scout looks at a free agent when its turn first weighs him, not at the
// whole pool up front. A look reads and writes that player's bytes alone, so the turn weighs
// each free agent as after a look at the whole pool. One it never weighs is left as the look
// would leave him for the next one, which comes before anything reads his grades: a later
// turn's, or the offering team's at the pass's end (RestoreOfferingTeam). The turn's view is
// not kept: the next team's scout sees him otherwise, and the pass ends with the offering
// team's view.
struct CComputerPass {
    bool open = false;
    std::array<std::vector<CPlayer*>, KEY_COUNT> byKey;
    std::vector<CPlayer*> offered; // each pool player with a standing offer, once
    const CCoach* scout = nullptr; // the turn's
    uint32_t turn = 0;
    std::vector<uint32_t> turnOfLook; // by player id
};
CComputerPass g_pass;

// Opens the pass over the pool as it is; closed again at the end of the scope.
class CComputerPassScope {
public:
    CComputerPassScope() {
        CComputerPass& pass = g_pass;
        for (std::vector<CPlayer*>& players : pass.byKey)
            players.clear();
        pass.offered.clear();
        for (CPlayer* player : g_freeAgentPool) {
            const int key = GetPlayerPositionKey(*player);
            if (key >= 0 && key < KEY_COUNT)
                pass.byKey[static_cast<std::size_t>(key)].push_back(player);
            if (HasStandingOffer(*player))
                pass.offered.push_back(player);
        }
        pass.open = true;
    }
    ~CComputerPassScope() { g_pass.open = false; }
    CComputerPassScope(const CComputerPassScope&) = delete;
    CComputerPassScope& operator=(const CComputerPassScope&) = delete;
};

// Calls visit(player) for the pool's players of the key in pool order until it answers true;
// whether one did.
template <class Visit> bool VisitPoolPlayersOfKey(int key, Visit&& visit) {
    if (g_pass.open && key >= 0 && key < KEY_COUNT) {
        for (CPlayer* player : g_pass.byKey[static_cast<std::size_t>(key)])
            if (visit(*player))
                return true;
        return false;
    }
    for (CPlayer* player : g_freeAgentPool)
        if (GetPlayerPositionKey(*player) == key && visit(*player))
            return true;
    return false;
}

bool LookedAtThisTurn(const CPlayer& player) {
    const auto id = static_cast<std::size_t>(player.m_id);
    return player.m_id > 0 && id < g_pass.turnOfLook.size() && g_pass.turnOfLook[id] == g_pass.turn;
}

// A computer team's turn begins: its coaches are loaded, nobody is looked at yet.
void BeginTurn(CTeam& team) {
    CComputerPass& pass = g_pass;
    team.LoadCoaches();
    pass.scout = team.GetCoach(SCOUTING_DIRECTOR_JOB);
    if (++pass.turn == 0) {
        std::fill(pass.turnOfLook.begin(), pass.turnOfLook.end(), 0u);
        pass.turn = 1;
    }
}

// The turn's end, before its team is loaded no more (the scout is its team's coach).
void EndTurn() {
    CComputerPass& pass = g_pass;
    if (!LookLeavesNothingForNextLook(pass.scout))
        for (CPlayer* player : g_freeAgentPool)
            if (!LookedAtThisTurn(*player))
                LeaveLookForNextLook(*player, pass.scout);
    pass.scout = nullptr;
}

// Before a free agent is weighed: in a turn, its team's scout looks at him, once. Outside the
// pass the pool holds the offering team's view already.
void LookBeforeWeighing(CPlayer& player) {
    CComputerPass& pass = g_pass;
    if (!pass.open || LookedAtThisTurn(player))
        return;
    if (player.m_id > 0) {
        const auto id = static_cast<std::size_t>(player.m_id);
        if (id >= pass.turnOfLook.size())
            pass.turnOfLook.resize(id + 1, 0u);
        pass.turnOfLook[id] = pass.turn;
    }
    ComputeScoutedRatingsOnce(player, pass.scout);
}

// The player is about to hold a standing offer.
void NoteOffered(CPlayer& player) {
    if (g_pass.open && !HasStandingOffer(player))
        g_pass.offered.push_back(&player);
}

// The first key below its threshold with an available free agent; fieldersBelow is the
// threshold of keys 3..9, relieversBelow that of the middle relievers.
int FirstShortKey(const CTeam& team, int fieldersBelow, int relieversBelow) {
    const CKeyCounts counts = CountSquad(team);
    struct CThreshold {
        int key;
        int below;
    };
    std::array<CThreshold, 11> order{};
    std::size_t n = 0;
    order[n++] = {POSITION_KEY_STARTER, 6};
    order[n++] = {KEY_CATCHER, 3};
    for (int key = 3; key <= 9; ++key)
        order[n++] = {key, fieldersBelow};
    order[n++] = {POSITION_KEY_MIDDLE_RELIEVER, relieversBelow};
    order[n++] = {POSITION_KEY_CLOSER, 1};
    for (const CThreshold& threshold : order)
        if (counts[threshold.key] < threshold.below && IsFreeAgentAvailableForNeed(threshold.key, team))
            return threshold.key;
    return 0;
}

// Salaries the team has committed: its organisation's big-league contracts and its standing
// offers on pool players.
int64_t CommittedMoney(const CTeam& team) {
    int64_t total = 0;
    for (int slot = ORGANIZATION_SLOTS.first; slot < ORGANIZATION_SLOTS.end(); ++slot) {
        const CPlayer* player = PlayerById(team.GetPlayerSlot(slot));
        if (player != nullptr && player->m_contract.m_isBigLeague != 0)
            total += player->m_contract.m_salary;
    }
    for (const CPlayer* player : g_pass.open ? g_pass.offered : g_freeAgentPool)
        if (HasStandingOffer(*player) && player->m_bestOffer.m_offeringTeam == team.m_number)
            total += player->m_bestOffer.m_salary;
    return total;
}

bool IsAffordable(int64_t salary, const CTeam& team, int64_t committed) {
    if (salary <= ALWAYS_AFFORDABLE)
        return true;
    const int limit = FreeAgentMarket(team.m_marketSize, 0).payrollLimit;
    if (team.m_isHumanManaged == 0 && limit != 0 && salary > limit)
        return false;
    const int64_t budget = int64_t{team.m_lastMerchandisingRevenue} + team.m_lastAttendanceRevenue +
                           team.m_lastBroadcastRevenue + team.m_lastPlayoffRevenue + team.m_cash / 2;
    return committed + salary <= budget;
}

// IsFreeAgentUpgrade on a list already sorted by value.
bool IsUpgradeForSortedSquad(const CPlayer& player, const CTeam& team) {
    const int key = GetPlayerPositionKey(player);
    if (key >= KEY_DESIGNATED_HITTER)
        return true;
    const int depth = key == KEY_CATCHER ? 3 : 2;
    const CPlayer* benchmark = nullptr;
    int found = 0;
    for (const CPlayer* member : team.m_players) {
        if (member != nullptr && GetPlayerPositionKey(*member) == key && ++found == depth) {
            benchmark = member;
            break;
        }
    }
    return benchmark == nullptr || player.m_age < 25 || Value(player) >= Value(*benchmark);
}

void SortSquad(CTeam& team) {
    g_sortDescending = 1;
    ShellSortObjects(team.m_players, ComparePlayersOverallValue);
}

std::size_t RandomIndex(std::size_t count) {
    const int drawn = RandomInt(static_cast<int>(count)) - 1;
    return static_cast<std::size_t>(std::clamp(drawn, 0, static_cast<int>(count) - 1));
}

// One attempt of rounds 1..4 (and the first of a single candidate in round 5).
void AttemptOffer(CPlayer& player, int key, CTeam& team, bool singleCandidate) {
    CContractTerms terms = ComputeSalaryDemand(player, false);
    int64_t salary = terms.m_salary;
    salary += PercentOf(salary, RandomInt(8));
    if (ChooseFreeAgentMinimumNeed(team) == key && Value(player) > 350)
        salary += PercentOf(salary, 10);
    if (team.m_marketSize >= 7 && CoinFlip())
        salary += PercentOf(salary, RandomInt(10));
    if (Value(player) > 380 && team.ComputeAvailableMoney(false) > 20'000'000 &&
        (singleCandidate ? RandomInt(4) == 1 : CoinFlip())) {
        // A rich team starts from his asking contract and bargains it down.
        terms = ComputeAskingContract(player, false);
        salary = terms.m_salary;
        salary -= RoundToInt(static_cast<double>(salary) * (RandomInt(10) + 10) / 100.0);
    }
    if (RandomInt(3) == 1)
        terms.m_years = ClampToInt32(int64_t{terms.m_years} + 1);
    terms.m_salary = ClampToInt32(salary);
    RecordStandingOffer(player, team, terms);
}

// The last round's plainer attempt.
void AttemptLastRoundOffer(CPlayer& player, int key, CTeam& team) {
    CContractTerms terms = ComputeSalaryDemand(player, false);
    int64_t salary = terms.m_salary;
    salary += PercentOf(salary, RandomInt(10));
    if (ChooseFreeAgentMinimumNeed(team) == key)
        salary += PercentOf(salary, 10);
    if (RandomInt(3) == 1)
        terms.m_years = ClampToInt32(int64_t{terms.m_years} + 1);
    terms.m_salary = ClampToInt32(salary);
    RecordStandingOffer(player, team, terms);
}

// How a pass chooses the key at which each computer team bids.
enum class EPass {
    MINIMUM_NEEDS, // the team's first minimum need
    EVERY_TEAM,    // the pass's key, for every team
    AVERAGE,       // the pass's key, where the team's average lies below the league's
    LAST_ROUND,    // the team's need of round 5
};

// Every computer team in random order, loaded into the scratch team with its organisation
// and its scout's view of the pool.
void RunPass(CTeam& team, EPass pass, int key = 0) {
    std::vector<int> teams = ListComputerFreeAgencyTeams();
    while (!teams.empty()) {
        const std::size_t index = RandomIndex(teams.size());
        const int number = teams[index];
        teams.erase(teams.begin() + static_cast<std::ptrdiff_t>(index));
        team.Load(number);
        team.BuildOrganizationList();
        BeginTurn(team);
        int bid = key;
        switch (pass) {
        case EPass::MINIMUM_NEEDS:
            bid = ChooseFreeAgentMinimumNeed(team);
            break;
        case EPass::LAST_ROUND:
            bid = ChooseFreeAgentNeed(team);
            break;
        case EPass::AVERAGE:
            ComputeTeamPositionAverages(team);
            if (g_freeAgencyPositionAverages[key] >= g_league->m_averageRatingByPosition[key] ||
                (key == KEY_DESIGNATED_HITTER && team.m_usesDesignatedHitter == 0))
                bid = 0;
            break;
        case EPass::EVERY_TEAM:
            break;
        }
        if (bid != 0)
            PlaceComputerFreeAgentOffer(bid, team);
        EndTurn();
    }
}

void RunRoundPasses(CTeam& team, int round) {
    RunPass(team, EPass::MINIMUM_NEEDS);
    if (round == 1 || round == 3) {
        RunPass(team, EPass::AVERAGE, POSITION_KEY_STARTER);
        for (int key = KEY_CATCHER; key <= KEY_DESIGNATED_HITTER; ++key)
            RunPass(team, EPass::AVERAGE, key);
        RunPass(team, EPass::AVERAGE, POSITION_KEY_CLOSER);
        RunPass(team, EPass::AVERAGE, POSITION_KEY_MIDDLE_RELIEVER);
    } else if (round == 2 || round == 4) {
        RunPass(team, EPass::EVERY_TEAM, POSITION_KEY_STARTER);
        RunPass(team, EPass::EVERY_TEAM, POSITION_KEY_MIDDLE_RELIEVER);
        RunPass(team, EPass::AVERAGE, POSITION_KEY_CLOSER);
        for (int key = KEY_DESIGNATED_HITTER; key >= KEY_CATCHER; --key)
            RunPass(team, EPass::AVERAGE, key);
        RunPass(team, EPass::EVERY_TEAM, POSITION_KEY_STARTER);
        RunPass(team, EPass::EVERY_TEAM, POSITION_KEY_MIDDLE_RELIEVER);
    } else {
        RunPass(team, EPass::LAST_ROUND);
    }
}

// The offering team back in the scratch team, with its organisation and its scout's view.
void RestoreOfferingTeam(CTeam& team, int number) {
    team.Load(number);
    team.BuildOrganizationListUnscouted();
    team.m_candidates.clear();
    ScoutFreeAgentPoolForTeam(team);
}

std::string SigningName(const CPlayer& player) {
    return PositionAbbrev(player.m_position) + " " + NewsName(player);
}

// A pool player signs his standing offer. Nothing changes when its team cannot be loaded or
// its organisation is full: he stays in the pool with his contract as it was.
void SignStandingOffer(CPlayer& player, CTeam& team) {
    const CContractTerms offer = player.m_bestOffer;
    team.Load(offer.m_offeringTeam);
    if (team.m_number != offer.m_offeringTeam || team.FindSlot(ORGANIZATION_SLOTS, 0) < 0)
        return;
    const CContractTerms previous = player.m_contract;
    player.m_contract = offer;
    player.m_contract.m_offeringTeam = 0;
    if (!team.AddPlayerToOrganization(player.m_id)) {
        player.m_contract = previous;
        return;
    }
    player.m_isDraftEligible = 0;

    const std::string who = SigningName(player);
    const std::string teamName = SanitizeName(team.GetName());
    // Told once the round's end that signs him is kept.
    if (team.m_isHumanManaged != 0)
        TellAfterCommit(who, "signs with " + teamName + ".");
    const std::string money = "1     $" + FormatThousands(player.m_contract.m_salary) + " per year, for " +
                              IntToString(player.m_contract.m_years) + " years.";
    g_league->AppendTransactionNews("1   " + teamName + ": Free agent " + who +
                                    " has been signed to a contract of");
    g_league->AppendTransactionNews(money);
    team.AppendTeamTransactionNews("1     Free agent " + who + " has been signed to a contract of");
    team.AppendTeamTransactionNews(money);
    team.Save(team.m_number);
    AppendAgentLogLine(team, player);
}
} // namespace

namespace {
// The pool points at the league's players, refilled in place when the league is read again: it
// is made again from them.
void RefillPoolAfterReload() {
    if (!g_freeAgentPool.empty())
        FillFreeAgentPool(false);
}
const bool g_poolReloadHooked = (AddLeagueReloadHook(RefillPoolAfterReload), true);
} // namespace

void SortFreeAgentPool() {
    g_sortDescending = 1;
    ShellSortObjects(g_freeAgentPool, ComparePlayersOverallValue);
}

void FillFreeAgentPool(bool clearOffers) {
    g_freeAgentPool.clear();
    for (const auto& player : g_allPlayers) {
        if (!player || player->m_isEmptySlot != 0 || player->m_isDraftEligible == 0 ||
            player->m_experience <= 0)
            continue;
        if (clearOffers)
            player->m_bestOffer = CContractTerms{};
        g_freeAgentPool.push_back(player.get());
    }
    SortFreeAgentPool();
}

CFreeAgentMarket FreeAgentMarket(int marketSize, int key) {
    CFreeAgentMarket market = MARKETS[static_cast<std::size_t>(std::clamp(marketSize, 0, 8))];
    if (key == POSITION_KEY_MIDDLE_RELIEVER) {
        market.availabilityCeiling = RoundToHundreds(market.availabilityCeiling * 0.6);
        market.candidateCeiling = RoundToHundreds(market.candidateCeiling * 0.6);
    } else if (key == POSITION_KEY_CLOSER) {
        market.availabilityCeiling = RoundToHundreds(market.availabilityCeiling * 0.7);
        market.candidateCeiling = RoundToHundreds(market.candidateCeiling * 0.75);
    }
    return market;
}

bool HasStandingOffer(const CPlayer& player) {
    const CContractTerms& offer = player.m_bestOffer;
    const int teams = g_league ? g_league->GetTeamCount() : 0;
    return offer.m_offeringTeam >= 1 && offer.m_offeringTeam <= teams && offer.m_years >= 1 &&
           offer.m_salary >= 0;
}

bool CanTeamAffordFreeAgent(int64_t salary, const CTeam& team) {
    if (salary <= ALWAYS_AFFORDABLE)
        return true;
    return IsAffordable(salary, team, CommittedMoney(team));
}

bool IsFreeAgentAvailableForNeed(int key, const CTeam& team) {
    const int ceiling = FreeAgentMarket(team.m_marketSize, key).availabilityCeiling;
    return VisitPoolPlayersOfKey(key, [ceiling](CPlayer& player) {
        LookBeforeWeighing(player);
        return ComputeSalaryDemand(player, false).m_salary <= ceiling;
    });
}

int ChooseFreeAgentMinimumNeed(const CTeam& team) { return FirstShortKey(team, 2, 6); }

int ChooseFreeAgentNeed(const CTeam& team) {
    const int key = FirstShortKey(team, 3, 8);
    if (key != 0)
        return key;
    // Never the closer at random.
    return g_league && g_league->m_freeAgencyRound == ROUND_COUNT ? RandomInt(11) + 1 : 0;
}

bool IsFreeAgentUpgrade(const CPlayer& player, CTeam& team) {
    SortSquad(team);
    return IsUpgradeForSortedSquad(player, team);
}

void ListAffordableFreeAgents(int key, CTeam& team) {
    team.m_candidates.clear();
    const int ceiling = FreeAgentMarket(team.m_marketSize, key).candidateCeiling;
    std::size_t limit = team.m_marketSize > 5 && RoundForOffers() > 1 ? 7 : 5;
    if (key == POSITION_KEY_MIDDLE_RELIEVER)
        limit = 6;
    else if (key == POSITION_KEY_STARTER)
        limit = 8;
    // No offer is placed while the list is made, so the squad's order and the committed
    // money hold for every player.
    SortSquad(team);
    const int64_t committed = CommittedMoney(team);
    VisitPoolPlayersOfKey(key, [&](CPlayer& player) {
        LookBeforeWeighing(player);
        const int salary = ComputeSalaryDemand(player, false).m_salary;
        if (IsUpgradeForSortedSquad(player, team) && IsAffordable(salary, team, committed) &&
            salary <= ceiling)
            team.m_candidates.push_back(&player);
        return team.m_candidates.size() >= limit;
    });
}

void PlaceComputerFreeAgentOffer(int key, CTeam& team) {
    ListAffordableFreeAgents(key, team);
    const std::vector<CPlayer*> candidates = team.m_candidates;
    if (candidates.empty())
        return;
    const int round = RoundForOffers();
    if (candidates.size() == 1) {
        AttemptOffer(*candidates.front(), key, team, true);
    } else if (round <= 4) {
        const int attempts = key == POSITION_KEY_STARTER || key == POSITION_KEY_MIDDLE_RELIEVER ? 4 : 1;
        for (int attempt = 0; attempt < attempts; ++attempt) {
            // In the first round half the attempts go to the best candidate.
            const std::size_t index = round == 1 && CoinFlip() ? 0 : RandomIndex(candidates.size());
            AttemptOffer(*candidates[index], key, team, false);
        }
    }
    if (round == ROUND_COUNT)
        AttemptLastRoundOffer(*candidates[RandomIndex(candidates.size())], key, team);
}

std::vector<int> ListComputerFreeAgencyTeams() {
    std::vector<int> teams;
    const int count = g_league ? g_league->GetTeamCount() : 0;
    for (int number = 1; number <= count; ++number)
        if (!IsTeamHumanControlled(number))
            teams.push_back(number);
    return teams;
}

void ScoutFreeAgentPoolForTeam(CTeam& team) {
    team.LoadCoaches();
    const CCoach* scout = team.GetCoach(SCOUTING_DIRECTOR_JOB);
    for (CPlayer* player : g_freeAgentPool)
        ComputeScoutedRatings(*player, scout);
}

bool RecordStandingOffer(CPlayer& player, const CTeam& team, CContractTerms terms) {
    if (EvaluateContractOffer(player, team, terms, false) != OFFER_ACCEPTED)
        return false;
    terms.m_offeringTeam = team.m_number;
    NoteOffered(player);
    player.m_bestOffer = terms;
    return true;
}

void LoadFreeAgencyOfferingTeam(CTeam& team) {
    const int count = g_league ? g_league->GetTeamCount() : 0;
    int number = 1;
    for (int candidate = 1; candidate <= count; ++candidate) {
        if (IsTeamHumanControlled(candidate)) {
            number = candidate;
            break;
        }
    }
    team.Load(number);
    team.LoadCoaches();
}

bool MakeComputerFreeAgentOffers(CTeam& team) {
    if (!g_league)
        return true;
    CLeague& league = *g_league;
    const int offering = team.m_number;
    SortFreeAgentPool();
    if (league.m_isFreeAgencyPeriod == 0) {
        g_leagueUi->ShowMessage("Free agent peroid is over !", "");
        return true;
    }
    // The offers and the mark that they were made: all of it or none.
    CLeagueStep step("The computer's free agent offers were interrupted and have been undone.");
    if (step.Failed())
        return step.Commit();
    const int round = OpenRound();
    g_leagueUi->ShowPleaseWait("COMPUTER OFFERS");
    league.m_computerOffersMade = 1;
    std::vector<std::pair<CPlayer*, CContractTerms>> before;
    if (!ListComputerFreeAgencyTeams().empty()) {
        before.reserve(g_freeAgentPool.size());
        for (CPlayer* player : g_freeAgentPool)
            before.emplace_back(player, player->m_bestOffer);
        const CComputerPassScope pass;
        RunRoundPasses(team, round);
    }
    // The step holds the pool as the offering team sees it, as the screen shows it next.
    RestoreOfferingTeam(team, offering);
    // Only the players offered better terms are written.
    for (const auto& [player, offer] : before) {
        if (step.Failed())
            break;
        if (std::memcmp(&offer, &player->m_bestOffer, sizeof offer) != 0)
            player->Save(player->m_id);
    }
    if (step.Commit())
        return true;
    // Undone, the league and its players were read again: the team is too.
    RestoreOfferingTeam(team, offering);
    return false;
}

bool FinishFreeAgencyRound(CTeam& team) {
    if (!g_league)
        return true;
    CLeague& league = *g_league;
    if (league.m_isFreeAgencyPeriod == 0) {
        g_leagueUi->ShowMessage("Free agent signings are over !", "");
        return true;
    }
    if (league.m_computerOffersMade == 0) {
        g_leagueUi->ShowMessage("Computer offers not made yet !", "");
        return true;
    }
    CLeagueStep step("The end of the last free agency round was interrupted and has been undone.");
    // A league that cannot be written signs nobody, in memory either.
    if (step.Failed())
        return step.Commit();
    const int offering = team.m_number;
    OpenRound();
    g_leagueUi->ShowPleaseWait("NEXT ROUND");
    // Signing takes nobody out of the pool until it is refilled.
    for (CPlayer* player : g_freeAgentPool)
        if (HasStandingOffer(*player))
            SignStandingOffer(*player, team);

    FillFreeAgentPool(true);
    const int round = ++league.m_freeAgencyRound;
    if (round <= ROUND_COUNT) {
        AppendUndatedLog(AGENT_LOG, "");
        AppendUndatedLog(AGENT_LOG, "6  Round " + IntToString(round) + " :");
    } else {
        league.m_isFreeAgencyPeriod = 0;
        if (g_rebuildMainMenuBar)
            g_rebuildMainMenuBar();
        TellAfterCommit("The free agent period is over!", "Please continue with the amateur draft.");
        RunOffseasonTrades(*g_tradePassRunner);
    }

    const uint8_t quiet = league.m_suppressRosterNews;
    league.m_suppressRosterNews = 1;
    league.AutoManageComputerTeams();
    league.m_suppressRosterNews = quiet;

    SortFreeAgentPool();
    RestoreOfferingTeam(team, offering);
    league.m_computerOffersMade = 0;
    // The signed players, their teams and the players the computer clubs moved are written; the
    // round goes with them.
    league.Save();
    if (step.Commit())
        return true;
    // Undone: the league and its players were read again; the offering team is too.
    if (team.m_number != 0)
        team.Load(team.m_number);
    return false;
}

void FinishAllFreeAgencyRounds(CTeam& team) {
    if (!g_league)
        return;
    CLeague& league = *g_league;
    if (league.m_isFreeAgencyPeriod == 0) {
        g_leagueUi->ShowMessage("Free agent signings are over !", "");
        return;
    }
    // Every round's end moves the round on, so the period closes within five.
    for (int round = OpenRound(); round <= ROUND_COUNT && league.m_isFreeAgencyPeriod != 0; ++round) {
        // A step that could not be written is undone, and the rounds stop there.
        if (league.m_computerOffersMade == 0 && !MakeComputerFreeAgentOffers(team))
            break;
        if (!FinishFreeAgencyRound(team))
            break;
    }
}

void RunFreeAgencyPeriodUnattended() {
    CTeam team;
    LoadFreeAgencyOfferingTeam(team);
    FillFreeAgentPool(false);
    FinishAllFreeAgencyRounds(team);
    g_freeAgentPool.clear();
}

void AppendAgentLogLine(const CTeam& team, const CPlayer& player) {
    const int years = player.m_contract.m_years;
    AppendUndatedLog(AGENT_LOG, "1     " + SanitizeName(team.GetName()) + " : " + SigningName(player) + ", " +
                                    FormatThousands(player.m_contract.m_salary) + " per year, for " +
                                    IntToString(years) + (years < 2 ? " year." : " years."));
}

bool WriteFreeAgentOffersReport() {
    g_sortDescending = 0;
    ShellSortObjects(g_freeAgentPool, ComparePlayersName);
    CReportText report;
    report.Blank();
    report.Line("6   Offers Report :");
    report.Blank();
    report.Line("6   Name                        Salary   Years    Offering Team");
    report.Blank();
    for (const CPlayer* player : g_freeAgentPool) {
        if (!HasStandingOffer(*player))
            continue;
        const CContractTerms& offer = player->m_bestOffer;
        std::string row = "3   " + PositionAbbrev(player->m_position) + " " +
                          SanitizeName(player->FirstName()).substr(0, 1) + " " +
                          SanitizeName(player->LastName());
        PadWithBlanks(row, 23);
        row += PadLeftToWidth("$ " + FormatThousands(offer.m_salary), 15) + "    " +
               PadLeftToWidth(IntToString(offer.m_years), 2) + "    " +
               PadLeftToWidth(SanitizeName(GetTeamName(offer.m_offeringTeam)), 15);
        report.Line(row);
    }
    SortFreeAgentPool();
    return WriteLeagueTextFile(ResolvePath(LeaguePath("news/creport.txt")), report.Text());
}
