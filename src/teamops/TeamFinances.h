// A team's business at the opening of a league: its opening finances and the market level its
// revenues earn. CLeague::InitTeamFinances (declared with the league record) gives every team
// of the league its opening finances.
#pragma once

class CTeam;

// Opening values of a team that has no attendance yet, and of every team's ticket price.
constexpr int OPENING_ATTENDANCE = 2300000;
constexpr int OPENING_FAN_LOYALTY = 5;
constexpr int OPENING_TICKET_PRICE = 7;
// The payroll the revenues are worked out from for a team without any.
constexpr int OPENING_PAYROLL_OF_EMPTY_TEAM = 50000000;
constexpr int OPENING_CASH_MAXIMUM = 5000000;

// The market level 1..10 from last season's broadcasting, attendance and merchandising
// revenue.
int ComputeTeamRevenueLevel(const CTeam& team);

// The opening finances of one loaded team (the caller saves it): attendance and loyalty when it
// has no attendance, ticket price, payroll, the three revenues, cash and market size.
void InitTeamFinances(CTeam& team);

// The fan loyalty 1..7 that a park filled to this share (in %) last season earns.
int LoyaltyForFill(int fillPercent);
