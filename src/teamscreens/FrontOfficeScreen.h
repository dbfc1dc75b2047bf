// CFrontOfficeScreen: one team's business side. Market size, fan loyalty and ticket price,
// this season's and last year's finances, the salary and finance reports; outside challenge
// mode last year's figures, the cash, the market and the loyalty may be changed. It works on
// the opener's team; every change is a command of its own, written in its step as it is made,
// so the screen's close has nothing to write.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/ScreenButtons.h"

class CTeam;

// The screen's own codes.
enum : int {
    CMD_FRONT_OFFICE_SALARIES = 1,
    CMD_FRONT_OFFICE_FINANCES = 2,
    CMD_FRONT_OFFICE_NOT_EDITABLE = 5,
    CMD_FRONT_OFFICE_MARKET = 10,
    CMD_FRONT_OFFICE_LOYALTY = 11,
    CMD_FRONT_OFFICE_CASH = 28,
    CMD_FRONT_OFFICE_LAST_ATTENDANCE = 30,
    CMD_FRONT_OFFICE_LAST_ATTENDANCE_REVENUE = 31,
    CMD_FRONT_OFFICE_LAST_BROADCAST_REVENUE = 32,
    CMD_FRONT_OFFICE_LAST_MERCHANDISING_REVENUE = 33,
    CMD_FRONT_OFFICE_LAST_PAYROLL = 34,
    CMD_FRONT_OFFICE_LAST_PLAYOFF_REVENUE = 35,
    CMD_FRONT_OFFICE_TICKET_PRICE = 36,
};

// The sums of the finance panels, in 64 bits so that no stored figure can overflow them.
int64_t ThisSeasonIncome(const CTeam& team);
int64_t LastYearIncome(const CTeam& team);
// This season's attendance revenue per home game; the revenue itself without a home game.
int64_t ThisSeasonRevenuePerGame(const CTeam& team);
// Last year's attendance revenue over half the season's games; the revenue itself when the
// league has no games in a season.
int64_t LastYearRevenuePerGame(const CTeam& team, int seasonGames);

class CFrontOfficeScreen {
public:
    explicit CFrontOfficeScreen(CTeam& team);
    ~CFrontOfficeScreen();
    CFrontOfficeScreen(const CFrontOfficeScreen&) = delete;
    CFrontOfficeScreen& operator=(const CFrontOfficeScreen&) = delete;

    // Until a code of another screen, CMD_QUIT or CMD_CLOSE, which stays in g_command.
    void Run();
    void Draw();
    // One command of the screen, then a redraw; false for a code it does not handle.
    bool HandleCommand(int command);

    const CScreenButtons& Buttons() const { return m_buttons; }

private:
    // A panel of finance rows; the last year's rows when lastYear is set.
    void DrawFinancePanel(bool lastYear);
    // Makes the change on the team and writes it in a step named for what it changed; a
    // failed step reads the team back and draws the screen as the folder holds it.
    void ChangeTeam(const std::string& what, const std::function<void()>& change);

    CScreenButtons m_buttons;
    CTeam* m_team;
};
