// The schedule report: the games of days 1..365 counted by team, home, away and opponent, in
// the shared text format of the text viewer.
#pragma once

#include <string>
#include <vector>

class CScheduleFile;

// The text of news/schedule.txt for the schedule, with teamNames[t - 1] the name of team t.
// Team numbers outside 1..teamNames.size() count in the total only.
std::string ScheduleReportText(const CScheduleFile& schedule, const std::vector<std::string>& teamNames);

// Counts the league's schedule and writes news/schedule.txt (path) in one atomic step. False,
// after "Could not save file :", when schedule.dat could not be read or the report written.
bool WriteScheduleReportFile(std::string& path);
