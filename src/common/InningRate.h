// Rates over the innings pitched (the earned run average, the per-nine figures) as every
// screen, report and story writes them.
#pragma once

#include <string>

// The rate with its decimals. Over no innings at all the rate has no value, whatever figure
// is stored (a stale one, or the zero of a line never credited): it reads "-.--", a dash for
// each decimal. One out is enough to give it a value.
std::string FormatInningRate(double rate, int innings, int thirds, int decimals = 2);

// The earned run average of any pitching line (a player's, a split's, a team's) so.
template <typename TPitchingLine> std::string FormatEra(const TPitchingLine& line) {
    return FormatInningRate(line.m_era, line.m_innings, line.m_thirds);
}
