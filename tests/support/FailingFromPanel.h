// A recording league panel seam that makes file writes fail from the moment a given wait
// panel shows: a disk that fills up in the middle of a long run of writes.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "support/RecordingLeagueUi.h"
#include "support/WriteFailure.h"

class CFailingFromPanel : public CRecordingLeagueUi {
public:
    // With untilMessage the writes work again once the first message shows (the disk had
    // room again by then), so only the writes between the panel and that message fail.
    explicit CFailingFromPanel(std::string panel, bool untilMessage = false)
        : m_panel(std::move(panel)), m_untilMessage(untilMessage) {}
    void ShowPleaseWait(const std::string& message) override {
        CRecordingLeagueUi::ShowPleaseWait(message);
        if (message == m_panel && !m_failure && !m_done)
            m_failure = std::make_unique<CWriteFailure>();
    }
    void ShowMessage(const std::string& line1, const std::string& line2) override {
        CRecordingLeagueUi::ShowMessage(line1, line2);
        if (m_untilMessage && m_failure) {
            m_failure.reset();
            m_done = true;
        }
    }
    void Stop() { m_failure.reset(); }

private:
    std::string m_panel;
    bool m_untilMessage;
    bool m_done = false;
    std::unique_ptr<CWriteFailure> m_failure;
};
