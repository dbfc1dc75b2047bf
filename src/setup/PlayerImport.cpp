// The free-agent pool's import of one historical player.
#include "setup/PlayerImport.h"

#include <string>

#include "common/helpers.h"
#include "league/League.h"
#include "league/LeagueUi.h"
#include "platform/files.h"
#include "setup/HistoricImport.h"
#include "setup/HistoricPlayer.h"
#include "setup/StatsDatabase.h"

namespace {
// Years a database can hold; anything else would only overflow the year window of the load.
constexpr int LAST_YEAR = 9999;

bool Fail(const std::string& message) {
    g_leagueUi->ShowMessage(message, "");
    ClearStatsDatabase();
    return false;
}
} // namespace

bool ImportHistoricalPlayerToFreeAgents() {
    CLeague& league = *g_league;
    if (league.m_playerImportPath.empty()) {
        std::string typed =
            g_leagueUi->PromptForText("Enter path of database :", "Example : /home/you/stats").value_or("");
        if (typed.empty())
            return false;
        if (typed.back() != '\\' && typed.back() != '/')
            typed += '\\';
        if (!CanOpenHistoricDatabase(HistoricDatabaseFolder(typed)))
            return false;
        league.m_playerImportPath = typed;
    }
    const std::string folder = HistoricDatabaseFolder(league.m_playerImportPath);
    const std::string playerId = ToUpperLatin1(g_leagueUi->PromptForText("Enter Player ID :", "").value_or(""));
    const int year = ParseIntLikeAtoi(g_leagueUi->PromptForText("Enter import year :", "Example: 1962").value_or(""));
    if (year <= 0 || year > LAST_YEAR)
        return Fail("Invalid Year !");
    league.m_isHistoricImport =
        g_leagueUi->AskYesNo("Do you use version 4.x of the database?", "(Version 3.x otherwise)") ? 1 : 0;
    if (!CheckStatsDatabaseLayout(folder))
        return false;
    g_leagueUi->ShowPleaseWait("LOADING DATABASE");
    LoadStatsDatabase(folder, year);
    g_leagueUi->ShowPleaseWait("SCANNING FOR ID");
    const CCsvRow* master = FindHistoricMasterRow(playerId, 0);
    if (master == nullptr)
        return Fail("ID not found !");
    const bool added =
        BuildHistoricPlayer(master->m_text, {CHistoricBuildOptions::EKind::Pool, year, 1}) != nullptr;
    ClearStatsDatabase();
    return added;
}
