// The commissioner check, made anew by every guarded command.
#include "setup/CommissionerCheck.h"

#include <optional>
#include <string>

#include "league/League.h"
#include "league/LeagueUi.h"
#include "league/password.h"

bool PassesCommissionerCheck(const std::string& promptLine) {
    if (!g_league || g_league->m_isInternetLeague == 0)
        return true;
    const std::string password = UnscramblePassword(g_league->m_commissionerPassword);
    if (password.empty())
        return true;
    // A cancel is no password typed: nothing opens, and nothing was wrong to tell.
    const std::optional<std::string> typed = g_leagueUi->PromptForPassword(promptLine, "");
    if (!typed)
        return false;
    if (*typed == password)
        return true;
    g_leagueUi->ShowMessage("Incorrect Password !", "");
    return false;
}
