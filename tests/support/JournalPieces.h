// The journal's piece size (filetest::SetJournalPieceBytes) set for as long as the object lives:
// a test's small files then go to the journal in pieces, and its entries to the journal's file
// as the step notes them, as a large league's do.
#pragma once

#include <cstddef>

#include "platform/journal.h"

class CJournalPieces {
public:
    explicit CJournalPieces(std::size_t bytes) : m_before(filetest::SetJournalPieceBytes(bytes)) {}
    ~CJournalPieces() { filetest::SetJournalPieceBytes(m_before); }
    CJournalPieces(const CJournalPieces&) = delete;
    CJournalPieces& operator=(const CJournalPieces&) = delete;

private:
    std::size_t m_before;
};
