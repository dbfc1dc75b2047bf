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

namespace {
// The change made on the team and the team written, in one step; a failed step reads the team
// back (and redraw draws the screen so before the step's message).
bool ChangeAndWriteTeam(CTeam& team, const std::string& undoneMessage, const std::function<void()>& change,
                        const std::function<void()>& redraw) {
    CLeagueStep step(undoneMessage);
    step.RedrawWhenUndone([&team, &redraw] {
        team.Load(team.m_number);
        if (redraw)
            redraw();
    });
    if (!step.Failed()) {
        if (change)
            change();
        // What did not change is not written: the step then writes nothing.
        if (TeamDiffersFromFolder(team))
            team.Save(team.m_number);
    }
    if (step.Commit())
        return true;
    team.Load(team.m_number);
    return false;
}
} // namespace

bool WriteTeamBack(CTeam& team, const std::string& undoneMessage, const std::function<void()>& redraw) {
    if (!TeamDiffersFromFolder(team))
        return true;
    return ChangeAndWriteTeam(team, undoneMessage, {}, redraw);
}

bool ChangeTeamInStep(CTeam& team, const std::string& what, const std::function<void()>& change,
                      const std::function<void()>& redraw) {
    // Named as the folder knows the team, before a change of its name.
    const std::string message =
        "The change of " + team.GetName() + "'s " + what + " was interrupted and has been undone.";
    return ChangeAndWriteTeam(team, message, change, redraw);
}

std::string TeamChangeMessage(const CTeam& team) {
    return "The last change of the " + team.GetName() + " was interrupted and has been undone.";
}
