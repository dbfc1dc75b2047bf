// The coaches and scouts of the pool: their standing offers, and the pool by job type.
#include <memory>
#include <string>
#include <vector>

#include "common/TextColumns.h"
#include "common/helpers.h"
#include "common/objectlists.h"
#include "league/Coach.h"
#include "league/ReportFile.h"
#include "league/Team.h"
#include "league/texttables.h"
#include "reports/LeagueReports.h"
#include "stats/BoxScore.h"

namespace {

// Includes the four characters of the "3   " prefix, which leaves 19 for the initial, the point
// and the last name.
constexpr int NAME_COLUMN_WIDTH = 23;

// "3   J.Smith" padded to 23.
std::string CoachNameColumn(const CCoach& coach) {
    // Taking substr from position 0 is valid on an empty string too, so a coach without a first
    // name gives "3   .Smith" rather than an exception.
    std::string column =
        "3   " + SanitizeName(coach.FirstName()).substr(0, 1) + "." + SanitizeName(coach.LastName());
    PadWithBlanks(column, NAME_COLUMN_WIDTH);
    return column;
}

// The coaches of the pool in slot order. Neither report sorts, yet both leave the shared
// sort direction ascending for the hiring screen's "Reverse Order".
std::vector<std::unique_ptr<CCoach>> AvailableCoaches() {
    // Set at the very start, so the direction is left this way even when the pool turns out to be
    // empty.
    g_sortDescending = 0;
    std::vector<std::unique_ptr<CCoach>> coaches;
    // The vector owns the coaches it is filled with; they are freed when the calling report
    // returns.
    LoadAllCoaches(coaches, true);
    return coaches;
}

// The word is right-aligned in width and followed by three blanks, so a width of 14 takes up 17
// characters for a word that fits.
std::string SkillWord(int skill, int width) { return PadLeftToWidth(RatingWord10(skill), width) + "   "; }

// One job type's part of the pool report: the type it picks, its two heading lines and the
// function that writes the skill columns belonging to that type.
struct CCoachSection {
    int type;
    const char* heading;
    const char* header;
    std::string (*skills)(const CCoach& coach);
};

// Sections are printed in this order. A coach whose type has no row here appears in no section.
// The lambdas capture nothing, which is what lets them convert to the plain function pointer.
const CCoachSection COACH_SECTIONS[] = {
    {COACH_TYPE_HITTING, "6   Hitting Coaches:", "6   Name               Age  Exp   Hitting Coach Skills",
     [](const CCoach& c) { return RatingWord10(c.m_hittingCoach) + "    "; }},
    {COACH_TYPE_PITCHING, "6   Pitching Coaches:", "6   Name               Age  Exp   Pitching Coach Skills",
     [](const CCoach& c) { return RatingWord10(c.m_pitchingCoach) + "    "; }},
    {COACH_TYPE_SCOUT, "6   Scouts:", "6   Name               Age  Exp    Scout-Hitting   Scout-Pitching",
     [](const CCoach& c) { return SkillWord(c.m_scoutHitting, 14) + SkillWord(c.m_scoutPitching, 14); }},
    {COACH_TYPE_MINORS_MANAGER,
     "6   Minor League Managers:", "6   Name               Age  Exp   Develop-Hitting  Develop-Pitching",
     [](const CCoach& c) { return SkillWord(c.m_developHitting, 15) + SkillWord(c.m_developPitching, 15); }},
};

} // namespace

// Lists only coaches with an offer, team number 0 meaning none; with no offers the report ends
// after its column headings.
bool WriteOffersReport() {
    const auto coaches = AvailableCoaches();
    CReportText text;
    text.Blank();
    text.Line("6   Offers Report :");
    text.Blank();
    text.Line("6   Name                        Salary   Years    Offering Team");
    text.Blank();
    for (const auto& coach : coaches)
        if (coach->m_offeringTeam != 0)
            text.Line(CoachNameColumn(*coach) + PadLeftToWidth("$ " + FormatThousands(coach->m_salary), 15) +
                      "    " + PadLeftToWidth(IntToString(coach->m_contractYears), 2) + "    " +
                      PadLeftToWidth(SanitizeName(GetTeamName(coach->m_offeringTeam)), 15));
    return WriteReportFile(text);
}

// Goes through the whole pool once for each section, which keeps slot order inside a section
// without sorting. A section without coaches still prints its headings.
bool WriteAvailableCoachesReport() {
    const auto coaches = AvailableCoaches();
    CReportText text;
    text.Blank();
    text.Line("6   Available Coaches/Scouts :");
    text.Blank();
    bool first = true;
    for (const CCoachSection& section : COACH_SECTIONS) {
        // The title already ends with a blank line, so only the later sections add one before
        // their rule.
        if (!first)
            text.Blank();
        first = false;
        text.Rule();
        text.Line(section.heading);
        text.Line(section.header);
        text.Blank();
        for (const auto& coach : coaches)
            if (coach->m_type == section.type)
                text.Line(CoachNameColumn(*coach) + PadLeftToWidth(IntToString(coach->m_age), 3) + "  " +
                          PadLeftToWidth(IntToString(coach->m_experience), 3) + "   " +
                          section.skills(*coach));
    }
    return WriteReportFile(text);
}
