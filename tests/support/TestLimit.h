// A size the file layer lets a test lower (the run's kept-file limit, the held limit of a file too
// large to keep, the journal's chunk size), set for as long as the object lives and put back as
// it was at its end: CTestLimit<filetest::SetRunFileLimit> limit(1024);
#pragma once

#include <cstddef>

template <std::size_t (*Set)(std::size_t)>
class CTestLimit {
public:
    explicit CTestLimit(std::size_t bytes) : m_before(Set(bytes)) {}
    ~CTestLimit() { Set(m_before); }
    CTestLimit(const CTestLimit&) = delete;
    CTestLimit& operator=(const CTestLimit&) = delete;

private:
    std::size_t m_before;
};
