// CFreeAgencyScreen ("FREE AGENT DRAFT"): the free-agency period as the user runs it. He
// chooses the team he makes offers for, browses the free agents, makes offers in the contract
// dialog, starts the computer offers, finishes a round or all of them and reads the offers
// report, the signings log and the free agents report. The rounds themselves are the services
// of FreeAgency.h, run on the screen's scratch team; the screen keeps nothing of them.
#pragma once

#include <string>

#include "transactions/PoolScreenPanel.h"

// The column code the free-agency list was sorted by last, kept for the run of the program.
extern int g_freeAgencySortCode;

// The screen's own command codes (the list controls' 8..150 are the player list's).
enum : int {
    CMD_FA_FINISH_ROUND = 2,
    CMD_FA_FINISH_ALL_ROUNDS = 3,
    CMD_FA_SIGNINGS_LOG = 4,
    CMD_FA_COMPUTER_OFFERS = 6,
    CMD_FA_DISPLAY_OFFERS = 7,
    CMD_FA_FREE_AGENTS_REPORT = 208,
};

class CFreeAgencyScreen : public CPoolScreen {
public:
    // The offering team (the first human-managed team, else team 1), the list with its
    // statistics toggle on, the menus; draws.
    CFreeAgencyScreen();

    void Draw() override;
    // Fills the free-agent pool (the standing offers kept) and runs until a main-menu code
    // (2000..2019, 2200..2299), CMD_QUIT or CMD_CLOSE, left in g_command; empties the pool.
    void Run();

    int m_offeringTeamNumber = 1;

protected:
    void HandleLeftClickOnList(CPlayer& player) override;
    void HandleRightClick() override;
    bool HandleOwnCommand(int command) override;
    bool IsLeavingCode(int command) const override;
    void OnTeamChosen() override;

private:
    static void ShowReport(const std::string& path, const std::string& title);
};

// Creates the screen, runs it and deletes it (the main screen's free-agency entry).
void RunFreeAgencyScreen();
