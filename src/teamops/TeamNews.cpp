// A team's news logs: injuries, news, transactions and development under day headers,
// and the team history without them.
#include <string>

#include "league/League.h"
#include "league/NewsLogs.h"
#include "league/Team.h"

namespace {
std::string TeamLogName(const char* log, const CTeam& team) {
    return log + std::to_string(team.m_number) + ".txt";
}

void AppendTeamDatedLog(const char* log, const CTeam& team, int32_t& headerDay, const std::string& text) {
    // Without a league there is no date to head the day with.
    if (g_league)
        AppendDatedLog(TeamLogName(log, team), headerDay, *g_league, text);
}
} // namespace

void CTeam::AppendTeamInjuryNews(const std::string& text) {
    AppendTeamDatedLog("tinj", *this, m_tinjHeaderDay, text);
}

void CTeam::AppendTeamNews(const std::string& text) {
    AppendTeamDatedLog("tnews", *this, m_tnewsHeaderDay, text);
}

void CTeam::AppendDevelopmentNews(const std::string& text) {
    AppendTeamDatedLog("tdev", *this, m_tdevHeaderDay, text);
}

void CTeam::AppendTeamTransactionNews(const std::string& text) {
    AppendTeamDatedLog("ttrans", *this, m_ttransHeaderDay, text);
}

void CTeam::AppendTeamHistory(const std::string& text) { AppendUndatedLog(TeamLogName("this", *this), text); }
