// Record-book entries as the record tests set them up: held by somebody else, at a value.
#pragma once

#include <gtest/gtest.h>

#include "league/RecordBook.h"

inline constexpr int OTHER_HOLDER = 99;

inline void Hold(CRecordBookEntry* entry, int value, int holderId = OTHER_HOLDER) {
    ASSERT_NE(entry, nullptr);
    entry->m_count = value;
    entry->SetHolderName("Old Timer");
    entry->SetTeamName("Old Team");
    entry->m_year = 1950;
    entry->m_playerId = holderId;
}

// Every entry of both leagues and every team out of reach, held by somebody else.
inline void FillBook(CRecordBook& book) {
    for (auto& section : book.m_leagueSections)
        for (CRecordBookEntry& entry : section)
            Hold(&entry, 999);
    for (auto& section : book.m_teamSections)
        for (CRecordBookEntry& entry : section)
            Hold(&entry, 999);
}
