// The free-agent pool's import of one historical player.
#include "setup/PlayerImport.h"

#include <optional>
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
        std::optional<std::string> path =
            g_leagueUi->PromptForText("Enter path of database :", "Example : /home/you/stats");
        if (!path || path->empty())
            return false;
        std::string& typed = *path;
        if (typed.back() != '\\' && typed.back() != '/')
            typed += '\\';
        if (!CanOpenHistoricDatabase(HistoricDatabaseFolder(typed)))
            return false;
        league.m_playerImportPath = typed;
    }
    const std::string folder = HistoricDatabaseFolder(league.m_playerImportPath);
    // A cancel at any of the questions imports nothing; a year that is no number is refused.
    const std::optional<std::string> typedId = g_leagueUi->PromptForText("Enter Player ID :", "");
    if (!typedId)
        return false;
    const std::string playerId = ToUpperLatin1(*typedId);
    const std::optional<std::string> typedYear = g_leagueUi->PromptForText("Enter import year :", "Example: 1962");
    if (!typedYear)
        return false;
    const int year = ParseIntLikeAtoi(*typedYear);
    if (year <= 0 || year > LAST_YEAR)
        return Fail("Invalid Year !");
    // Both answers go ahead: a cancel is "do not import".
    const EAnswer version4 = g_leagueUi->AskQuestion("Do you use version 4.x of the database?", "(Version 3.x otherwise)");
    if (version4 == EAnswer::CANCELLED)
        return false;
    league.m_isHistoricImport = version4 == EAnswer::YES ? 1 : 0;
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
