#include "setup/ImportSettings.h"

#include "common/helpers.h"
#include "league/League.h"
#include "league/LeagueUi.h"

namespace {

int PromptedNumber(const std::string& line1, const std::string& line2) {
    return ParseIntLikeAtoi(g_leagueUi->PromptForText(line1, line2).value_or(""));
}

void Toggle(uint8_t& flag) { flag = flag != 0 ? 0 : 1; }

} // namespace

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
    CLeague& league = *g_league;
    switch (code) {
    case IMPORT_SETTING_PATH:
        league.m_databasePath =
            g_leagueUi->PromptForText("Please enter path:", "Example: /home/you/database").value_or("");
        return true;
    case IMPORT_SETTING_ADJUST_HITTERS:
        league.m_adjustHittersBelowAb = PromptedNumber("Please enter at bats:", "Example: 100");
        return true;
    case IMPORT_SETTING_ADJUST_PITCHERS:
        league.m_adjustPitchersBelowIp = PromptedNumber("Please enter innings pitched:", "Example: 20");
        return true;
    case IMPORT_SETTING_BAD_HITTERS:
        league.m_badHittersBelowAb = PromptedNumber("Please enter at bats:", "Example: 100");
        return true;
    case IMPORT_SETTING_BAD_PITCHERS:
        league.m_badPitchersBelowIp = PromptedNumber("Please enter innings pitched:", "Example: 20");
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
    const int typed = PromptedNumber("Please enter year (1900-2000):", "Example: 1972");
    if (typed >= FIRST_IMPORT_FORM_YEAR && typed <= LAST_IMPORT_FORM_YEAR)
        year = typed;
    else
        g_leagueUi->ShowMessage("INVALID YEAR!", "Must be between 1900 and 2000!");
}
