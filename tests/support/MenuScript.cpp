// Scripted menu choices for the headless harness.
#include "support/MenuScript.h"

#include <gtest/gtest.h>

#include "platform/headless.h"
#include "ui/ScreenMenu.h"

// Title and text must match exactly, and the first matching entry is taken.
void ScriptMenuChoice(const CScreenMenuBar& bar, const std::string& menu, const std::string& entry) {
    for (const auto& candidate : bar.m_menus) {
        if (candidate->m_title != menu)
            continue;
        for (const auto& item : candidate->m_items) {
            if (item->m_text != entry)
                continue;
            // The middle of the title: left 100, width 60, top 0 and item height 20 give the point
            // 130, 10.
            headless::MoveMouse(candidate->m_left + candidate->m_width / 2,
                                candidate->m_top + candidate->m_itemHeight / 2);
            headless::Click(item->m_left + item->m_width / 2, item->m_top + item->m_height / 2);
            return;
        }
    }
    ADD_FAILURE() << "no entry \"" << entry << "\" in the menu \"" << menu << "\"";
}

void ScriptMainMenuChoice(const std::string& menu, const std::string& entry) {
    // Built first, because the positions to script are read from the bar.
    BuildMainMenuBar();
    ScriptMenuChoice(*g_menuBar, menu, entry);
}
