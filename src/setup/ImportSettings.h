// The settings of a historical import that the league record holds for the run (the database
// path, the thresholds, the talent base and the splits) and the import year, as both import
// forms (a historical team, a historic league) show and change them.
#pragma once

#include <string>
#include <vector>

class CLeague;

constexpr int IMPORT_SETTING_PATH = 100;
constexpr int IMPORT_SETTING_YEAR = 101;
constexpr int IMPORT_SETTING_ADJUST_HITTERS = 102;
constexpr int IMPORT_SETTING_ADJUST_PITCHERS = 103;
constexpr int IMPORT_SETTING_BAD_HITTERS = 104;
constexpr int IMPORT_SETTING_BAD_PITCHERS = 105;
constexpr int IMPORT_SETTING_GENERIC_SPLITS = 106;
constexpr int IMPORT_SETTING_TALENT = 107;
constexpr int IMPORT_SETTING_VERSION = 108;

constexpr int FIRST_IMPORT_FORM_YEAR = 1900;
constexpr int LAST_IMPORT_FORM_YEAR = 2000;

struct CImportSettingRow {
    const char* caption;
    int code;
    std::string value;
};

// The rows under the year, in the forms' order: the four thresholds, the talent base and the
// splits, each with its value as shown.
std::vector<CImportSettingRow> ImportThresholdRows(const CLeague& league);

// The path prompt (any answer, an empty one too, becomes the path), a threshold prompt (read
// like atoi) or a toggle, on g_league. False for any other code.
bool ChangeImportSetting(int code);

// "Please enter year (1900-2000):": a year in range replaces year; any other answer shows
// "INVALID YEAR!" and keeps it.
void PromptImportYear(int& year);
