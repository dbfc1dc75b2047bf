// The team finance block: one team's money this season beside last year's. The team
// finances report and the league financial report both write it, line for line the same.
#pragma once

class CReportText;
class CTeam;

// Heading, attendance, revenues, payroll, balance, cash and ticket price. Sums and
// differences are taken in 64 bits and shown kept within int32; the payroll is computed
// now, the balance from the salaries paid so far.
void AppendTeamFinanceBlock(CReportText& text, const CTeam& team);
