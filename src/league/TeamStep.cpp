// A team screen's copy of a team written back as a step.
#include "league/TeamStep.h"

#include <cstring>

#include "league/LeagueStep.h"
#include "league/Team.h"

bool TeamDiffersFromFolder(const CTeam& team) {
    CTeam stored;
    if (!stored.Load(team.m_number))
        return true;
    return std::memcmp(&stored.Record(), &team.Record(), TEAM_RECORD_SIZE) != 0 ||
           std::memcmp(&stored.StaffRecord(), &team.StaffRecord(), TEAM_STAFF_RECORD_SIZE) != 0;
}

bool WriteTeamBack(CTeam& team, const std::string& undoneMessage) {
    if (!TeamDiffersFromFolder(team))
        return true;
    CLeagueStep step(undoneMessage);
    if (!step.Failed())
        team.Save(team.m_number);
    if (step.Commit())
        return true;
    team.Load(team.m_number);
    return false;
}

std::string TeamChangeMessage(const CTeam& team) {
    return "The last change of the " + team.GetName() + " was interrupted and has been undone.";
}
