/*
 * Swaps in an empty global record book and seeds the generator, then restores the book and resets
 * the generator.
 */
#include "QuickGameFixture.h"

#include "ui/randomscript.h"

CQuickGameLeague::CQuickGameLeague(uint64_t seed)
    : m_league(CTestLeagueSpec{}), m_savedBook(std::move(g_recordBook)) {
    g_recordBook = std::make_unique<CRecordBook>();
    randomtest::Seed(seed);
}

CQuickGameLeague::~CQuickGameLeague() {
    g_recordBook = std::move(m_savedBook);
    randomtest::Reset();
}
