// The league-wide reports: each rewrites news/report.txt of the league folder and tells whether it was
// written.
#pragma once

// The whole record book as records.dat holds it: the league books, then every team's book.
bool WriteRecordBookReport();
