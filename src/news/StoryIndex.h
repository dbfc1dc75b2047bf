// The newspaper's story index, story.dat of the league folder, and the story files
// news/story<n>.txt. The int32 at offset 0 is the number of stories; story n has its
// 24-byte record at offset n x 24 (the rest of slot 0 is zero).
//
// Every writer follows one protocol: n = IndexedStoryCount() + 1, the headline (which
// creates the file), the body through the kit, then WriteStoryBody and the record with
// the new count (PublishStory), in the order the writer needs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "league/LeagueFolderFiles.h"

// The stored count; 0 when story.dat is missing, shorter than 4 bytes or holds a negative
// count. A damaged count may be huge: callers walking the stories use IndexedStoryCount.
int StoryCount();
// Writes the count at offset 0 in place, creating story.dat when missing. False when the
// write failed.
bool SetStoryCount(int count);
// The count kept within the records story.dat holds (0..size / 24 - 1): writers number
// from it and readers walk it. A sound index gives its own count.
int IndexedStoryCount();
// news/story<n>.txt of the current league folder.
std::string StoryFilePath(int n);

// The stored part of a story's index record.
struct CStoryRecord {
    int32_t m_dayNumber = 0;   // the league's day number when the story was written
    int32_t m_storyNumber = 0; // n: story<n>.txt and the record's slot
    int32_t m_reserved8 = 0;
    int32_t m_playerId = 0;  // the player the story is about; 0 none (written, never read)
    int32_t m_teamIndex = 0; // the team whose logo the story page shows; 0 none
    int32_t m_reserved20 = 0;
};
static_assert(sizeof(CStoryRecord) == STORY_RECORD_SIZE);
static_assert(offsetof(CStoryRecord, m_dayNumber) == 0);
static_assert(offsetof(CStoryRecord, m_storyNumber) == 4);
static_assert(offsetof(CStoryRecord, m_reserved8) == 8);
static_assert(offsetof(CStoryRecord, m_playerId) == 12);
static_assert(offsetof(CStoryRecord, m_teamIndex) == 16);
static_assert(offsetof(CStoryRecord, m_reserved20) == 20);

class CStoryHeader : public CStoryRecord {
public:
    // Numbers the header as the next story of the index (IndexedStoryCount() + 1), dated
    // with the league's day number (0 without a league).
    void BeginNextStory();
    // Record n of story.dat. A missing file or bytes past its end leave the record as it
    // was; true only when the whole record was read. n below 1 reads nothing.
    bool Read(int n);
    // Writes the record at n x 24, lengthening the file (the gap reads as zero).
    bool Write(int n) const;
    // Creates story<m_storyNumber>.txt afresh with the headline line (and the news folder
    // when it is missing). A file that cannot be written loses the line silently.
    void WriteHeadline(const std::string& text) const;
    // Appends one line to the story file; lost silently when it cannot be opened.
    void AppendStoryLine(const std::string& text) const;
    // Step 8: record m_storyNumber, then the count.
    void PublishStory() const;
};
