// The computer's trade passes over a CLeagueTeamList. Each looks for one deal of its kind,
// builds a proposal with the current team as team A and the partner as team B, validates it
// and submits it; the first submission ends the pass. Every draw sits where it decides
// something, so scripted draws pin a pass in tests.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "common/helpers.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "teamops/CandidateList.h"
#include "teamops/RosterLevels.h"
#include "teamops/contracts.h"
#include "transactions/TradeProposal.h"
#include "transactions/TradeTests.h"

namespace {
constexpr int CATCHER_KEY = 2;
constexpr int STARTER_KEY = 11;
constexpr int RELIEVER_KEY = 12;
constexpr int CLOSER_KEY = 13;

bool IsHuman(const CTeam& team) { return team.m_isHumanManaged != 0; }

// More than two catchers, or more than one at another fielding key; pitcher keys take the
// pass's own threshold.
bool HasSurplus(int key, const CTeam& team, int pitcherThreshold = 1) {
    const int count = CountPlayersAtKey(key, team);
    if (key == CATCHER_KEY)
        return count > 2;
    if (key >= STARTER_KEY)
        return count > pitcherThreshold;
    return count > 1;
}

// A human-managed partner always hears the offer; a computer-managed one only on its chance.
bool PartnerJoins(const CTeam& partner, int chance) { return IsHuman(partner) || RandomInt(chance) == 2; }

bool IsFree(const CPlayer* player) { return player != nullptr && IsPlayerInNoOpenTrade(player->m_id); }

// The partners a pass's partner searches have turned down, by player on offer. Testing whether
// a fielder would improve a partner makes no draw, and its answer follows from the partner's
// listed players of his key (their injuries and values, in whatever order) and his own value:
// a partner drawn again, in this search or a later round's for the same player, gets the same
// answer while no list was sorted another way or rebuilt and no player's values were worked
// out again (CTradeKeyIndexes::Changes: building a proposal moves it); then every answer is
// asked again. Asking changes nothing but the order of the partner's list, which the first ask
// left sorted. A pitcher's test draws his depth, and is asked every time.
class CTurnedDownPartners {
public:
    explicit CTurnedDownPartners(int teams) : m_teams(static_cast<std::size_t>(std::max(teams, 0))) {}

    // The player the next partners hear offered.
    void Offer(const CPlayer& offered) {
        const int key = GetPlayerPositionKey(offered);
        m_keep = key != STARTER_KEY && key != RELIEVER_KEY;
        m_current = 0;
        while (m_current < m_offers.size() && m_offers[m_current].player != &offered)
            ++m_current;
        if (m_current == m_offers.size())
            m_offers.push_back({&offered, std::vector<uint64_t>(m_teams)});
    }

    // The partner by his number in the team list (1..teams).
    template <class Test> bool Passes(int partner, Test test) {
        if (!m_keep || partner < 1 || static_cast<std::size_t>(partner) > m_teams)
            return test();
        // When the partner was turned down: the changes count then, plus one.
        uint64_t& turnedDownIn = m_offers[m_current].turnedDownIn[static_cast<std::size_t>(partner) - 1];
        if (turnedDownIn == CTradeKeyIndexes::Changes() + 1) {
#ifndef NDEBUG
            if (test()) {
                std::fprintf(stderr, "A partner turned down by a trade pass passed when asked again.\n");
                std::abort();
            }
#endif
            return false;
        }
        const bool passed = test();
        if (!passed)
            turnedDownIn = CTradeKeyIndexes::Changes() + 1;
        return passed;
    }

private:
    struct COffer {
        const CPlayer* player;
        std::vector<uint64_t> turnedDownIn; // by partner number - 1
    };

    std::size_t m_teams;
    std::vector<COffer> m_offers;
    std::size_t m_current = 0;
    bool m_keep = false;
};
} // namespace

namespace {
// The list's helpers the passes share: drawing a team, building and submitting a proposal.
class CPassContext {
public:
    explicit CPassContext(CLeagueTeamList& list) : m_list(list) {
        if (!CTradeKeyIndexes::IsOpen())
            m_indexes.emplace();
    }

    int Count() const { return static_cast<int>(m_list.m_teams.size()); }

    CTeam* RandomTeam() {
        if (m_list.m_teams.empty())
            return nullptr;
        m_drawn = RandomInt(Count());
        return m_list.m_teams[static_cast<std::size_t>(m_drawn - 1)].get();
    }
    // The number in the list (1..Count) of the team RandomTeam drew last.
    int Drawn() const { return m_drawn; }

    int NumberOf(const CTeam* team) const {
        for (std::size_t i = 0; i < m_list.m_teams.size(); ++i)
            if (m_list.m_teams[i].get() == team)
                return static_cast<int>(i) + 1;
        return 0;
    }

    std::unique_ptr<CTradeProposal> NewProposal(const CTeam& teamA, const CTeam& teamB) const {
        auto proposal = std::make_unique<CTradeProposal>();
        proposal->m_teamA = NumberOf(&teamA);
        proposal->m_teamB = NumberOf(&teamB);
        return proposal;
    }

    // Validates and submits; then both teams are read again (the trade may have moved
    // players) so later passes of the step see the new rosters. False when the proposal
    // failed validation and was dropped.
    bool Submit(std::unique_ptr<CTradeProposal> proposal, CTeam& teamA, CTeam& teamB) {
        m_list.m_currentTeam = &teamA;
        m_list.m_partnerTeam = &teamB;
        if (!ValidateTradeProposal(teamA, teamB, *proposal))
            return false;
        // The submission may move and change players: nothing kept of the lists holds after it.
        const CTradeKeyIndexes::CPause pause;
        SubmitTradeProposal(std::move(proposal), teamB, teamA);
        Reload(teamA);
        Reload(teamB);
        return true;
    }

    // The rounds of a pass: each draws a team A; a human-managed one, or one the pass's test
    // turns down, is passed over, any other becomes the list's current team and its keys
    // firstKey..lastKey go to perKey(A, key) in turn. The first perKey that submits (true)
    // ends the pass.
    template <class TeamTest, class PerKey>
    void Rounds(int rounds, int firstKey, int lastKey, TeamTest teamOk, PerKey perKey) {
        for (int round = 0; round < rounds; ++round) {
            CTeam* teamA = RandomTeam();
            if (teamA == nullptr || IsHuman(*teamA) || !teamOk(*teamA))
                continue;
            m_list.m_currentTeam = teamA;
            for (int key = firstKey; key <= lastKey; ++key)
                if (perKey(*teamA, key))
                    return;
        }
    }

    // Up to `attempts` partners drawn for team A: team A itself, or a partner the pass's test
    // turns down, is passed over; any other becomes the list's partner team and hears
    // offer(B, key) for the keys firstKey..lastKey. True once an offer was submitted.
    template <class PartnerTest, class Offer>
    bool TryPartners(const CTeam& teamA, int attempts, int firstKey, int lastKey, PartnerTest partnerOk,
                     Offer offer) {
        for (int attempt = 0; attempt < attempts; ++attempt) {
            CTeam* teamB = RandomTeam();
            if (teamB == &teamA || !partnerOk(*teamB))
                continue;
            m_list.m_partnerTeam = teamB;
            for (int key = firstKey; key <= lastKey; ++key)
                if (offer(*teamB, key))
                    return true;
        }
        return false;
    }

private:
    void Reload(CTeam& team) const {
        team.Load(NumberOf(&team));
        team.BuildOrganizationList(false); // as the list built it
    }

    CLeagueTeamList& m_list;
    int m_drawn = 0;
    // Each listed team's players by key, for the pass's many key tests, when the runner
    // keeps none for the whole step.
    std::optional<CTradeKeyIndexes> m_indexes;
};
} // namespace

void CLeagueTeamList::ProposeSurplusTrades() {
    CPassContext pass(*this);
    CTurnedDownPartners turnedDown(pass.Count());
    pass.Rounds(30, 2, 9, [](const CTeam&) { return true; }, [&](CTeam& teamA, int j) {
        if (!HasSurplus(j, teamA))
            return false;
        CPlayer* r = FindDepthPlayerAtKey(j, teamA);
        if (r == nullptr || TradeOverallValue(*r) <= 300 || r->m_age <= 24 || !IsFree(r))
            return false;
        turnedDown.Offer(*r);
        return pass.TryPartners(
            teamA, 50, 2, 9,
            [&](CTeam& teamB) {
                return turnedDown.Passes(pass.Drawn(), [&] { return IsUpgradeForTeam(r, teamB); });
            },
            [&](CTeam& teamB, int l) {
                if (l == j || !HasSurplus(l, teamB))
                    return false;
                CPlayer* p = FindDepthPlayerAtKey(l, teamB);
                if (!PartnerJoins(teamB, 3))
                    return false;
                if (p == nullptr || !IsUpgradeForTeam(p, teamA) || !ArePlayersComparable(r, p) || !IsFree(p))
                    return false;
                auto proposal = pass.NewProposal(teamA, teamB);
                proposal->m_playersFromA[0] = r->m_id;
                proposal->m_playersFromB[0] = p->m_id;
                if (TradeOverallValue(*r) + 5 < TradeOverallValue(*p))
                    proposal->m_playersFromA[1] = FindFillerPlayer(teamA, teamB, *proposal);
                if (TradeOverallValue(*p) + 5 < TradeOverallValue(*r))
                    proposal->m_playersFromB[1] = FindFillerPlayer(teamB, teamA, *proposal);
                return pass.Submit(std::move(proposal), teamA, teamB);
            });
    });
}

void CLeagueTeamList::ProposePositionSwapTrades() {
    CPassContext pass(*this);
    for (std::size_t index = 0; index < m_teams.size(); ++index) {
        CTeam* teamA = m_teams[index].get();
        if (IsHuman(*teamA))
            continue;
        m_currentTeam = teamA;
        for (int j = 2; j <= 9; ++j) {
            if (CountPlayersAtKey(j, *teamA) >= 1)
                continue;
            CPlayer* s = nullptr;
            const auto weakOffer = [&](CTeam& teamB) {
                s = FindDepthPlayerAtKey(j, teamB);
                return s != nullptr && s->m_age > 24 && TradeGradeValue(*s) < 280 && IsFree(s);
            };
            const auto offer = [&](CTeam& teamB, int l) {
                if (l == j || !HasSurplus(l, *teamA))
                    return false;
                CPlayer* p = FindDepthPlayerAtKey(l, *teamA);
                if (!PartnerJoins(teamB, 3))
                    return false;
                if (p == nullptr || p->m_age <= 24 || !IsFree(p))
                    return false;
                auto proposal = pass.NewProposal(*teamA, teamB);
                proposal->m_playersFromA[0] = p->m_id;
                proposal->m_playersFromB[0] = s->m_id;
                return pass.Submit(std::move(proposal), *teamA, teamB);
            };
            if (pass.TryPartners(*teamA, 50, 3, 9, weakOffer, offer))
                return;
        }
    }
}

namespace {
// A star worth trading: valued, at most three more contract years, with his team all season.
bool IsTradeableStar(const CPlayer* player) {
    return player != nullptr && TradeOverallValue(*player) >= 400 && HasNotChangedTeamsThisSeason(*player) &&
           player->m_contract.m_years < 4;
}

// Two fillers at most, the second only after a first was found.
void AddFillers(int32_t (&side)[TRADE_SIDE_SLOTS], CTeam& giving, CTeam& receiving,
                const CTradeProposal& proposal) {
    side[1] = FindFillerPlayer(giving, receiving, proposal);
    if (side[1] != 0)
        side[2] = FindFillerPlayer(giving, receiving, proposal);
}
} // namespace

void CLeagueTeamList::ProposeStarTrades() {
    if (RandomInt(2) != 1)
        return;
    CPassContext pass(*this);
    pass.Rounds(41, 2, 11, [](const CTeam&) { return true; }, [&](CTeam& teamA, int j) {
        if (!HasSurplus(j, teamA, 5))
            return false;
        CPlayer* r = FindBestHealthyPlayerAtKey(j, teamA);
        CPlayer* s = FindDepthPlayerAtKey(j, teamA);
        if (!IsTradeableStar(r) || !IsFree(r))
            return false;
        const bool replaceable = s != nullptr && TradeOverallValue(*s) > 280 && TradeGradeValue(*s) > 300;
        if (!replaceable && !(j == STARTER_KEY && !IsTeamWeakAtPosition(STARTER_KEY, teamA)))
            return false;
        return pass.TryPartners(
            teamA, 80, 2, 11, [&](CTeam& teamB) { return IsTeamVeryWeakAtPosition(j, teamB); },
            [&](CTeam& teamB, int l) {
                if (l == j || !IsTeamVeryWeakAtPosition(l, teamA) || !HasSurplus(l, teamB, 5))
                    return false;
                CPlayer* p = FindBestHealthyPlayerAtKey(l, teamB);
                CPlayer* q = FindDepthPlayerAtKey(l, teamB);
                if (!PartnerJoins(teamB, 20))
                    return false;
                if (!IsTradeableStar(p) || !IsUpgradeForTeam(p, teamA) || !ArePlayersComparable(r, p) || !IsFree(p))
                    return false;
                if (q == nullptr || TradeOverallValue(*q) <= 260 || TradeGradeValue(*q) <= 280)
                    return false;
                auto proposal = pass.NewProposal(teamA, teamB);
                proposal->m_playersFromA[0] = r->m_id;
                AddFillers(proposal->m_playersFromA, teamA, teamB, *proposal);
                proposal->m_playersFromB[0] = p->m_id;
                AddFillers(proposal->m_playersFromB, teamB, teamA, *proposal);
                return pass.Submit(std::move(proposal), teamA, teamB);
            });
    });
}

void CLeagueTeamList::ProposeSellOffTrades() {
    if (!g_league || g_league->m_month < 7)
        return;
    CPassContext pass(*this);
    const auto smallMarket = [](const CTeam& team) { return team.m_marketSize < 7; };
    pass.Rounds(10, 2, 11, smallMarket, [&](CTeam& teamA, int j) {
        if (!HasSurplus(j, teamA, 1))
            return false;
        CPlayer* r = FindBestHealthyPlayerAtKey(j, teamA);
        if (r == nullptr || TradeOverallValue(*r) <= 360 || !HasNotChangedTeamsThisSeason(*r) || !IsFree(r) ||
            r->m_experience < 4 || r->m_contract.m_years != 1 || r->m_extension.m_salary != 0)
            return false;
        // The demand works r's values out again, which a kept index of his list would miss.
        const CContractTerms demand = ComputeSalaryDemand(*r, true);
        CTradeKeyIndexes::Forget(*r);
        if (CanAffordPlayerSalary(*r, demand.m_salary, teamA) || teamA.m_winPct >= 0.450)
            return false;
        return pass.TryPartners(
            teamA, 50, 2, 9,
            [&](CTeam& teamB) { return teamB.m_winPct >= 0.500 && IsUpgradeForTeam(r, teamB); },
            [&](CTeam& teamB, int l) {
                if (l == j || !HasSurplus(l, teamB))
                    return false;
                CPlayer* g = FindDepthPlayerAtKey(l, teamB);
                // Nobody of the key is fit to go (all out 30 days or more).
                if (g == nullptr)
                    return false;
                const int keyOfG = GetPlayerPositionKey(*g);
                const CPlayer* bestOfA = FindBestHealthyPlayerAtKey(keyOfG, teamA);
                if (bestOfA != nullptr && TradeOverallValue(*bestOfA) > 400)
                    return false;
                if (TradeOverallValue(*g) <= 300 || HasEnoughAfterRebuild(teamA, keyOfG) || g->m_age >= 30 ||
                    !IsFree(g))
                    return false;
                auto proposal = pass.NewProposal(teamA, teamB);
                proposal->m_playersFromA[0] = r->m_id;
                proposal->m_playersFromB[0] = g->m_id;
                // A pitcher's position code matches no key: he gets the any-key search.
                proposal->m_playersFromB[1] = FindTradeProspect(r->m_position, teamB, teamA, *proposal);
                if (proposal->m_playersFromB[1] == 0)
                    proposal->m_playersFromB[1] = FindTradeProspect(0, teamB, teamA, *proposal);
                if (TradeOverallValue(*r) > 430)
                    proposal->m_playersFromB[2] = FindTradeProspect(0, teamB, teamA, *proposal);
                if (proposal->m_playersFromB[1] == 0)
                    return false;
                return pass.Submit(std::move(proposal), teamA, teamB);
            });
    });
}

namespace {
// More than six starters, five middle relievers or one closer.
int RoleSurplusThreshold(int key) {
    switch (key) {
    case STARTER_KEY:
        return 6;
    case RELIEVER_KEY:
        return 5;
    default:
        return 1;
    }
}
} // namespace

void CLeagueTeamList::ProposePitcherTrades() {
    CPassContext pass(*this);
    pass.Rounds(8, STARTER_KEY, CLOSER_KEY, [](const CTeam&) { return true; }, [&](CTeam& teamA, int j) {
        if (!IsTeamWeakAtPosition(j, teamA))
            return false;
        CPlayer* s = nullptr;
        // Whether s stayed with his team, asked once for the partner's keys.
        bool sStayed = false;
        const auto strongThere = [&](CTeam& teamB) {
            if (IsTeamWeakAtPosition(j, teamB) || CountPlayersAtKey(j, teamB) <= RoleSurplusThreshold(j))
                return false;
            s = FindDepthPlayerAtKey(j, teamB);
            const bool upgrade = IsUpgradeForTeam(s, teamA);
            sStayed = upgrade && s != nullptr && HasNotChangedTeamsThisSeason(*s);
            return upgrade;
        };
        return pass.TryPartners(teamA, 50, 2, 9, strongThere, [&](CTeam& teamB, int l) {
            if (s == nullptr || !sStayed || !HasSurplus(l, teamA))
                return false;
            CPlayer* p = FindDepthPlayerAtKey(l, teamA);
            if (!PartnerJoins(teamB, 3))
                return false;
            if (p == nullptr || !IsUpgradeForTeam(p, teamB))
                return false;
            if ((j == STARTER_KEY || j == CLOSER_KEY) && !ArePlayersComparable(p, s))
                return false;
            if (p->m_age <= 24 || !IsFree(p) || !IsFree(s))
                return false;
            auto proposal = pass.NewProposal(teamA, teamB);
            int32_t(&fromA)[TRADE_SIDE_SLOTS] = proposal->m_playersFromA;
            int32_t(&fromB)[TRADE_SIDE_SLOTS] = proposal->m_playersFromB;
            fromA[0] = p->m_id;
            if (j == STARTER_KEY) {
                fromA[1] = FindTradeProspect(0, teamA, teamB, *proposal);
            } else if (j == RELIEVER_KEY) {
                fromA[1] = FindFillerPlayer(teamA, teamB, *proposal);
            } else {
                fromA[1] = FindTradeProspect(CLOSER_KEY, teamA, teamB, *proposal);
                if (fromA[1] == 0)
                    fromA[1] = FindTradeProspect(0, teamA, teamB, *proposal);
            }
            if (RandomInt(3) != 1)
                fromA[2] = FindFillerPlayer(teamA, teamB, *proposal);
            fromB[0] = s->m_id;
            if (j == RELIEVER_KEY) {
                if (EraGrade(*s) >= 7) {
                    fromA[2] = FindTradeProspect(0, teamA, teamB, *proposal);
                } else {
                    fromB[1] = FindFillerPlayer(teamB, teamA, *proposal);
                }
            }
            if (RandomInt(2) != 1)
                fromB[2] = FindFillerPlayer(teamB, teamA, *proposal);
            return pass.Submit(std::move(proposal), teamA, teamB);
        });
    });
}
