#include "support/RecordingLeagueUi.h"

#include <gtest/gtest.h>

#include "platform/journal.h"

CRecordingLeagueUi::CRecordingLeagueUi() : m_previous(g_leagueUi) { g_leagueUi = this; }

CRecordingLeagueUi::~CRecordingLeagueUi() {
    g_leagueUi = m_previous;
    EXPECT_TRUE(m_yesNoAnswers.empty()) << "scripted yes/no answers were never asked for";
    EXPECT_TRUE(m_positionAnswers.empty()) << "scripted positions were never asked for";
    EXPECT_TRUE(m_passwordAnswers.empty()) << "scripted passwords were never asked for";
    EXPECT_TRUE(m_textAnswers.empty()) << "scripted texts were never asked for";
}

void CRecordingLeagueUi::ShowProgressWait(const std::string& message, int percent) {
    m_events.push_back({CLeagueUiEvent::PROGRESS, message, "", percent, {}, IsFileStepOpen()});
}

void CRecordingLeagueUi::ShowPleaseWait(const std::string& message) {
    m_events.push_back({CLeagueUiEvent::PLEASE_WAIT, message, "", 0, {}, IsFileStepOpen()});
}

void CRecordingLeagueUi::ShowMessage(const std::string& line1, const std::string& line2) {
    m_events.push_back({CLeagueUiEvent::MESSAGE, line1, line2, 0, {}, IsFileStepOpen()});
}

EAnswer CRecordingLeagueUi::AskQuestion(const std::string& line1, const std::string& line2) {
    EAnswer answer = EAnswer::NO;
    if (m_yesNoAnswers.empty()) {
        ADD_FAILURE() << "unscripted question: " << line1 << " / " << line2;
    } else {
        answer = m_yesNoAnswers.front();
        m_yesNoAnswers.pop_front();
    }
    const int recorded = answer == EAnswer::YES ? 1 : answer == EAnswer::NO ? 0 : -1;
    m_events.push_back({CLeagueUiEvent::YES_NO, line1, line2, recorded, {}, IsFileStepOpen()});
    return answer;
}

int CRecordingLeagueUi::ChooseNewPlayerPosition() {
    int answer = 0;
    if (m_positionAnswers.empty()) {
        ADD_FAILURE() << "unscripted position popup";
    } else {
        answer = m_positionAnswers.front();
        m_positionAnswers.pop_front();
    }
    m_events.push_back({CLeagueUiEvent::NEW_PLAYER_POSITION, "", "", answer, {}, IsFileStepOpen()});
    return answer;
}

std::optional<std::string> CRecordingLeagueUi::PromptForText(const std::string& line1, const std::string& line2) {
    std::optional<std::string> answer;
    if (m_textAnswers.empty()) {
        ADD_FAILURE() << "unscripted prompt: " << line1 << " / " << line2;
    } else {
        answer = m_textAnswers.front();
        m_textAnswers.pop_front();
    }
    m_events.push_back({CLeagueUiEvent::PROMPT, line1, line2, 0, answer.value_or(""), IsFileStepOpen()});
    return answer;
}

std::optional<std::string> CRecordingLeagueUi::PromptForPassword(const std::string& line1,
                                                                 const std::string& line2) {
    std::optional<std::string> answer;
    if (m_passwordAnswers.empty()) {
        ADD_FAILURE() << "unscripted password prompt";
    } else {
        answer = m_passwordAnswers.front();
        m_passwordAnswers.pop_front();
    }
    m_events.push_back({CLeagueUiEvent::PASSWORD, line1, line2, 0, {}, IsFileStepOpen()});
    return answer;
}

std::vector<int> CRecordingLeagueUi::ProgressOf(const std::string& message) const {
    std::vector<int> percents;
    for (const CLeagueUiEvent& e : m_events)
        if (e.kind == CLeagueUiEvent::PROGRESS && e.line1 == message)
            percents.push_back(e.value);
    return percents;
}

std::vector<std::string> CRecordingLeagueUi::Messages() const {
    std::vector<std::string> messages;
    for (const CLeagueUiEvent& e : m_events)
        if (e.kind == CLeagueUiEvent::MESSAGE)
            messages.push_back(e.line1 + "|" + e.line2);
    return messages;
}
