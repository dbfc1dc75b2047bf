// A CLeagueUi for tests: installs itself as g_leagueUi for its lifetime, records every
// panel shown, and answers questions from a script. A question with no scripted answer
// fails the test (and answers No / 0 / no text).
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "league/LeagueUi.h"

struct CLeagueUiEvent {
    enum Kind { PROGRESS, PLEASE_WAIT, MESSAGE, YES_NO, NEW_PLAYER_POSITION, PASSWORD, PROMPT };
    Kind kind;
    std::string line1;
    std::string line2;
    int value;        // the percent, or the answer given (a question's: 1 Yes, 0 No, -1 cancelled)
    std::string text; // the text a prompt answered (empty when it was cancelled)
    bool stepOpen;    // whether a step of the file layer was open as it was shown
};

class CRecordingLeagueUi : public CLeagueUi {
public:
    CRecordingLeagueUi();
    ~CRecordingLeagueUi() override;
    CRecordingLeagueUi(const CRecordingLeagueUi&) = delete;
    CRecordingLeagueUi& operator=(const CRecordingLeagueUi&) = delete;

    void ScriptYesNo(bool answer) { m_yesNoAnswers.push_back(answer ? EAnswer::YES : EAnswer::NO); }
    void ScriptAnswer(EAnswer answer) { m_yesNoAnswers.push_back(answer); }
    void ScriptNewPlayerPosition(int answer) { m_positionAnswers.push_back(answer); }
    // std::nullopt scripts a cancelled prompt (Escape, a close, the end).
    void ScriptPassword(std::optional<std::string> answer) { m_passwordAnswers.push_back(std::move(answer)); }
    void ScriptText(std::optional<std::string> answer) { m_textAnswers.push_back(std::move(answer)); }

    void ShowProgressWait(const std::string& message, int percent) override;
    void ShowPleaseWait(const std::string& message) override;
    void ShowMessage(const std::string& line1, const std::string& line2) override;
    EAnswer AskQuestion(const std::string& line1, const std::string& line2) override;
    int ChooseNewPlayerPosition() override;
    // Recorded with the prompt's lines; the typed answer is not recorded.
    std::optional<std::string> PromptForPassword(const std::string& line1, const std::string& line2) override;
    std::optional<std::string> PromptForText(const std::string& line1, const std::string& line2) override;

    const std::vector<CLeagueUiEvent>& Events() const { return m_events; }
    // The percents shown with one progress message, in order.
    std::vector<int> ProgressOf(const std::string& message) const;
    // The messages shown (ShowMessage), each as "line1|line2".
    std::vector<std::string> Messages() const;
    void ClearEvents() { m_events.clear(); }

private:
    CLeagueUi* m_previous;
    std::vector<CLeagueUiEvent> m_events;
    std::deque<EAnswer> m_yesNoAnswers;
    std::deque<int> m_positionAnswers;
    std::deque<std::optional<std::string>> m_passwordAnswers;
    std::deque<std::optional<std::string>> m_textAnswers;
};
