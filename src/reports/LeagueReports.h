// The league-wide text reports, each written whole into news/report.txt of the league folder.
#pragma once

// The all-time leader boards of the retired and the active players; false (after the
// program's message) when the report file could not be written.
bool WriteCareerLeadersReport();
