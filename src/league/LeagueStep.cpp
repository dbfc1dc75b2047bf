// A step of the game over the open league's folder.
#include "league/LeagueStep.h"

#include "league/League.h"
#include "league/LeagueUi.h"
#include "platform/paths.h"

#include <utility>

CLeagueStep::CLeagueStep(const std::string& undoneMessage)
    : m_step(ProgramPath(g_leagueFolder), undoneMessage), m_message(undoneMessage) {}

CLeagueStep::~CLeagueStep() { Commit(); }

bool CLeagueStep::Commit() {
    if (!std::exchange(m_open, false))
        return true;
    if (m_step.Commit())
        return true;
    ShowSaveFailure(LeaguePath(FILE_STEP_JOURNAL));
    return false;
}

void CLeagueStep::Describe(const std::string& undoneMessage) {
    if (!m_open)
        return;
    m_message = undoneMessage;
    DescribeFileStep(undoneMessage);
}

std::string StepDateText(int month, int day, int year) {
    return std::to_string(month) + "/" + std::to_string(day) + "/" + std::to_string(year);
}
