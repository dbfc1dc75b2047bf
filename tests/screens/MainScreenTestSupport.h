// What the main league screen's tests share: hand-built leagues of a few teams, menu choices as
// input scripts, draw-log look-ups and main-screen targets that record their calls.
#pragma once

#include "support/MenuScript.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/drawlog.h"
#include "ui/MainScreenTargets.h"

class CTeam;
class CScreenMenuBar;

// League j (0..1) of g_league: its name, abbreviation, divisions (name and team numbers in
// slot order) and team range.
struct CTestDivision {
    std::string name;
    std::vector<int> teams;
};
void SetTestConference(int league, const std::string& name, const std::string& abbreviation,
                       const std::vector<CTestDivision>& divisions, int firstTeam, int lastTeam);
// Saves team n with a name and a won-lost record (games, percentage); edit changes more first.
void SaveTestTeam(int number, const std::string& name, int wins, int losses,
                  const std::function<void(CTeam&)>& edit = {});

// The screens the program's start-up installs (src/main.cpp) into targets, all but those that
// leave the open league (Create New League, the import of an old league): the walks' and the
// exit tests' main screen.
void InstallScreensOfTheLeague(CMainScreenTargets& targets);

// The same on the main menu bar, built afresh for the current league.
void ScriptMainMenuChoice(const std::string& menu, const std::string& entry);

// A click on team n's button of the team pick list ("CHOOSE AWAY TEAM", ...).
void ScriptTeamPick(int number);
// The middle of the team's button in a pick list of the teams.
std::pair<int, int> TeamPickPoint(int number);

// Index in the draw log of the first text record with this text at or after from; -1 when none.
int DrawnTextIndex(const std::string& text, int from = 0);
// The text records with this text, in order.
std::vector<CDrawRecord> DrawnTexts(const std::string& text);
// The number of records in the draw log.
int DrawLogSize();

// Every target records its call ("calendar", "pitchingStaff 5" with the team's number,
// "tradeOffers 5") with the draw-log size and the present count at that moment, then runs the
// action given for its name or, without one, leaves CMD_CLOSE as a closed screen does.
class CRecordingTargets {
public:
    CRecordingTargets();
    // The targets refer to this object.
    CRecordingTargets(const CRecordingTargets&) = delete;
    CRecordingTargets& operator=(const CRecordingTargets&) = delete;

    struct CCall {
        std::string name;
        int drawLogSize;
        uint64_t presents;
    };

    void SetAction(const std::string& name, std::function<void()> action) {
        m_actions[name] = std::move(action);
    }
    // What the HTML export options answer (CMD_CLOSE unless set).
    int m_htmlExportAnswer = 0;

    std::vector<std::string> Names() const;
    const std::vector<CCall>& Calls() const { return m_calls; }
    const CCall* Find(const std::string& name) const;

    CMainScreenTargets m_targets;

private:
    void Record(const std::string& name, bool closes);
    std::vector<CCall> m_calls;
    std::map<std::string, std::function<void()>> m_actions;
};
