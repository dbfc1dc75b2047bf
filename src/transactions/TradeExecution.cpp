// Carrying a trade out: the players moved, the three transaction logs, the computer teams'
// rosters, both teams saved and the proposals the trade makes void closed.
#include <set>
#include <string>
#include <vector>

#include "common/helpers.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/Player.h"
#include "league/Team.h"
#include "league/texttables.h"
#include "transactions/TradeProposal.h"

namespace {
// The side's filled slots, in slot order.
std::vector<int> SideIds(const int32_t (&slots)[TRADE_SIDE_SLOTS]) {
    std::vector<int> ids;
    for (int32_t id : slots)
        if (id != 0)
            ids.push_back(id);
    return ids;
}

bool AllInOrganization(const CTeam& team, const std::vector<int>& ids) {
    for (int id : ids)
        if (team.FindSlot(ORGANIZATION_SLOTS, id) < 0)
            return false;
    return true;
}

int FreeOrganizationSlots(const CTeam& team) {
    return ORGANIZATION_SLOTS.count - team.CountFilledSlots(ORGANIZATION_SLOTS);
}

// A stored proposal may be days old: only a trade whose players all still stand where it
// says, each once, is carried out, so that nobody ends in two organisations or none.
bool CanCarryOut(const CTeam& teamA, const CTeam& teamB, const std::vector<int>& fromA,
                 const std::vector<int>& fromB) {
    if (fromA.empty() || fromB.empty())
        return false;
    std::set<int> seen;
    for (const std::vector<int>* side : {&fromA, &fromB})
        for (int id : *side)
            if (id <= 0 || PlayerById(id) == nullptr || !seen.insert(id).second)
                return false;
    if (!AllInOrganization(teamA, fromA) || !AllInOrganization(teamB, fromB))
        return false;
    // Side A joins team B before side B leaves it; team A has let side A go first.
    const int sizeA = static_cast<int>(fromA.size());
    const int sizeB = static_cast<int>(fromB.size());
    return FreeOrganizationSlots(teamB) >= sizeA && FreeOrganizationSlots(teamA) + sizeA >= sizeB;
}

// The league's, team A's and team B's transaction logs, in that order.
struct CTradeLogs {
    CLeague& league;
    CTeam& teamA;
    CTeam& teamB;
};

void MovePlayers(const std::vector<int>& ids, CTeam& giver, CTeam& receiver, const CTradeLogs& logs) {
    for (int id : ids) {
        giver.ReleasePlayer(id, false); // he keeps contract, years and salary
        receiver.AddPlayerToOrganization(id);
        const CPlayer& player = *PlayerById(id);
        // PositionAbbrev is two characters: a pitcher's "P " leaves two blanks.
        const std::string line = "1     " + PositionAbbrev(player.m_position) + " " +
                                 SanitizeName(player.FirstName()) + " " + SanitizeName(player.LastName());
        logs.league.AppendTransactionNews(line);
        logs.teamA.AppendTeamTransactionNews(line);
        logs.teamB.AppendTeamTransactionNews(line);
    }
}
} // namespace

bool CTradeProposal::Execute() const {
    if (!g_league)
        return false;
    CLeague& league = *g_league;
    const int teamCount = league.GetTeamCount();
    if (m_teamA < 1 || m_teamA > teamCount || m_teamB < 1 || m_teamB > teamCount || m_teamA == m_teamB)
        return false;
    // Both teams, the players and the logs change together.
    CLeagueStep step("The last trade was interrupted and has been undone.");
    // A folder that cannot take the trade (it is gone) is told of once.
    if (step.Failed())
        return step.Commit();
    CTeam teamA;
    CTeam teamB;
    teamA.Load(m_teamA);
    teamB.Load(m_teamB);
    const std::vector<int> fromA = SideIds(m_playersFromA);
    const std::vector<int> fromB = SideIds(m_playersFromB);
    if (!CanCarryOut(teamA, teamB, fromA, fromB))
        return false;

    const std::string nameA = SanitizeName(teamA.GetName());
    const std::string nameB = SanitizeName(teamB.GetName());
    const CTradeLogs logs{league, teamA, teamB};
    league.AppendTransactionNews("1  Trade between " + nameA + " and " + nameB + " :");
    teamA.AppendTeamTransactionNews("1  Trade with " + nameB + " :");
    teamB.AppendTeamTransactionNews("1  Trade with " + nameA + " :");
    league.AppendTransactionNews("1   " + nameB + " gets :");
    teamA.AppendTeamTransactionNews("1   " + nameB + " gets :");
    teamB.AppendTeamTransactionNews("1   We get :");
    MovePlayers(fromA, teamA, teamB, logs);

    league.AppendTransactionNews("1   " + nameA + " gets :");
    teamB.AppendTeamTransactionNews("1   " + nameA + " gets :");
    teamA.AppendTeamTransactionNews("1   We get :");
    MovePlayers(fromB, teamB, teamA, logs);

    teamB.AppendTeamTransactionNews(" ");
    teamA.AppendTeamTransactionNews(" ");
    league.AppendTransactionNews(" ");

    // A human manager arranges his own roster.
    teamA.AutoManageRoster();
    teamB.AutoManageRoster();
    teamA.Save(m_teamA);
    teamB.Save(m_teamB);

    std::vector<int> traded = fromA;
    traded.insert(traded.end(), fromB.begin(), fromB.end());
    CloseProposalsNamingAny(traded);
    // A trade that could not be written is undone whole, and the user told so.
    return step.Commit();
}
