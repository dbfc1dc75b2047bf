/*
 * Lists the import settings of the league record as captioned rows and changes them one at a time.
 * Each row carries a code; a form hands that code to ChangeImportSetting, which asks through
 * g_leagueUi or flips a flag and stores the result in g_league. The values in the rows are
 * finished strings, so a form has to ask for the rows again after a change. The year is no part of
 * the record: PromptImportYear works on the caller's variable.
 */
#include "setup/ImportSettings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "common/helpers.h"
#include "league/League.h"
#include "league/LeagueUi.h"

namespace {

// Any non-zero value counts as on, so a 2 becomes 0 and the next call gives 1.
void Toggle(uint8_t& flag) { flag = flag != 0 ? 0 : 1; }

// A threshold typed; a cancel, or a text that is no number (refused), keeps it.
void StoreTyped(int32_t& threshold, std::optional<int> typed) {
    if (typed)
        threshold = *typed;
}

} // namespace

// Each value is turned into text here: a threshold of 100 at bats becomes "100 AB". The path and
// the year have no row.
std::vector<CImportSettingRow> ImportThresholdRows(const CLeague& league) {
    return {
        {"Adjust hitters with less than...", IMPORT_SETTING_ADJUST_HITTERS,
         IntToString(league.m_adjustHittersBelowAb) + " AB"},
        {"Adjust pitchers with less than...", IMPORT_SETTING_ADJUST_PITCHERS,
         IntToString(league.m_adjustPitchersBelowIp) + " IP"},
        {"Make bad hitters with less than...", IMPORT_SETTING_BAD_HITTERS,
         IntToString(league.m_badHittersBelowAb) + " AB"},
        {"Make bad pitchers with less than...", IMPORT_SETTING_BAD_PITCHERS,
         IntToString(league.m_badPitchersBelowIp) + " IP"},
        {"Talent ratings based on:", IMPORT_SETTING_TALENT,
         league.m_talentFromWholeCareer != 0 ? "Whole career" : "Remaining career"},
        {"Make generic L/R splits:", IMPORT_SETTING_GENERIC_SPLITS,
         league.m_makeGenericSplits != 0 ? "YES" : "NO"},
    };
}

bool ChangeImportSetting(int code) {
    // g_league must be set: it is dereferenced before the code is looked at.
    CLeague& league = *g_league;
    switch (code) {
    case IMPORT_SETTING_PATH:
        // An empty path typed is no database; a cancel keeps the one set.
        if (std::optional<std::string> path = g_leagueUi->PromptForText("Please enter path:", "Example: /home/you/database"))
            league.m_databasePath = std::move(*path);
        // True says that the code was known, not that anything changed; a cancelled prompt ends
        // here too.
        return true;
    case IMPORT_SETTING_ADJUST_HITTERS:
        StoreTyped(league.m_adjustHittersBelowAb, g_leagueUi->PromptForNumber("Please enter at bats:", "Example: 100"));
        return true;
    case IMPORT_SETTING_ADJUST_PITCHERS:
        StoreTyped(league.m_adjustPitchersBelowIp,
                   g_leagueUi->PromptForNumber("Please enter innings pitched:", "Example: 20"));
        return true;
    case IMPORT_SETTING_BAD_HITTERS:
        StoreTyped(league.m_badHittersBelowAb, g_leagueUi->PromptForNumber("Please enter at bats:", "Example: 100"));
        return true;
    case IMPORT_SETTING_BAD_PITCHERS:
        StoreTyped(league.m_badPitchersBelowIp,
                   g_leagueUi->PromptForNumber("Please enter innings pitched:", "Example: 20"));
        return true;
    case IMPORT_SETTING_TALENT:
        Toggle(league.m_talentFromWholeCareer);
        return true;
    case IMPORT_SETTING_GENERIC_SPLITS:
        Toggle(league.m_makeGenericSplits);
        return true;
    default:
        return false;
    }
}

void PromptImportYear(int& year) {
    // A cancel, or a text that is no number (refused), keeps the year.
    const std::optional<int> typed = g_leagueUi->PromptForNumber("Please enter year (1900-2000):", "Example: 1972");
    if (!typed)
        return;
    // Both ends count: 1900 and 2000 are stored, while 1899 or 2001 brings the message and leaves
    // year alone.
    if (*typed >= FIRST_IMPORT_FORM_YEAR && *typed <= LAST_IMPORT_FORM_YEAR)
        year = *typed;
    else
        g_leagueUi->ShowMessage("INVALID YEAR!", "Must be between 1900 and 2000!");
}
