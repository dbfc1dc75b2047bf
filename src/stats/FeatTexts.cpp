// Milestones, homer verbs and history lines shared by both feat writers.
#include "stats/FeatTexts.h"

#include "common/helpers.h"

namespace {
// Looks up career milestones, draws a homer verb and builds history lines as plain strings;
// nothing here writes to a log or changes a player, so the caller joins HistoryHead with a game
// line and files it.
std::string Num(int value) { return IntToString(value); }
} // namespace

// The result points into the caller's table, which must outlive it. With 499 homers before the
// game the "500th" entry matches; with 498 none does.
const CCareerMilestone* FindMilestone(std::span<const CCareerMilestone> table, int totalBefore) {
    for (const CCareerMilestone& milestone : table)
        if (milestone.before == totalBefore)
            return &milestone;
    return nullptr;
}

const char* DrawHomerVerb() {
    static const char* const VERBS[3] = {"slams", "hits", "crushes"};
    // The index relies on RandomInt(3) giving 1 to 3, hence the minus one.
    return VERBS[RandomInt(3) - 1];
}

std::string HistoryHead(int month, int day, int year) {
    return "1 " + Num(month) + "/" + Num(day) + "/" + Num(year) + ", ";
}

std::string SixHitGameHistory(const CBattingLine& line, const std::string& player, const std::string& club) {
    return Num(line.m_hits) + " H in " + Num(line.m_atBats) + " AB, " + player + " (" + club + "), " +
           Num(line.m_homeRuns) + " HR, " + Num(line.m_rbi) + " RBI";
}

std::string ThreeHomerGameHistory(const CBattingLine& line, const std::string& player,
                                  const std::string& club) {
    return Num(line.m_homeRuns) + " HR, " + player + " (" + club + "), " + Num(line.m_rbi) + " RBI";
}

// Innings and thirds are joined by a point, so 8 innings and 2 thirds read "8.2 IP", not a decimal
// fraction.
std::string FifteenStrikeoutGameHistory(const CPitchingLine& line, const std::string& player,
                                        const std::string& club) {
    return Num(line.m_strikeouts) + " Ks, " + player + " (" + club + "), " + Num(line.m_innings) + "." +
           Num(line.m_thirds) + " IP, " + Num(line.m_hits) + " HA, " + Num(line.m_earnedRuns) + " ER, " +
           Num(line.m_walks) + " BB";
}
