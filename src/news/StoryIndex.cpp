/*
 * Keeps each story in two places: a fixed-size record in story.dat and a text file of its own.
 * BeginNextStory sets the number that later calls use for file name and slot, WriteHeadline starts
 * the file, AppendStoryLine adds to it, and PublishStory enters the story in the index.
 */
#include "news/StoryIndex.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "common/helpers.h"
#include "league/League.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace {
std::string StoryIndexPath() { return LeaguePath("story.dat"); }

void WriteLine(std::FILE* file, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), file);
    std::fputc('\n', file);
}
} // namespace

int StoryCount() { return ReadCount(StoryIndexPath(), std::numeric_limits<int32_t>::max()).value_or(0); }

bool SetStoryCount(int count) { return WriteCount(StoryIndexPath(), count); }

int IndexedStoryCount() {
    const int64_t size = GetFileSize(StoryIndexPath());
    // Slot 0 holds the count, so story 1 needs a file of two slots, 48 bytes. With 100 bytes, 100
    // / 24 - 1 leaves 3 records, and a stored count of 50 comes back as 3.
    if (size < 2 * STORY_RECORD_SIZE)
        return 0;
    const int64_t records =
        std::min<int64_t>(size / STORY_RECORD_SIZE - 1, std::numeric_limits<int32_t>::max());
    return static_cast<int>(std::clamp<int64_t>(StoryCount(), 0, records));
}

std::string StoryFilePath(int n) { return LeaguePath("news/story" + IntToString(n) + ".txt"); }

void CStoryHeader::BeginNextStory() {
    m_dayNumber = g_league ? g_league->m_dayNumber : 0;
    m_storyNumber = IndexedStoryCount() + 1;
}

bool CStoryHeader::Read(int n) {
    if (n < 1)
        return false;
    CStoryRecord& record = *this;
    // Widening n before multiplying keeps a large n from overflowing an int.
    return ReadRecord(StoryIndexPath(), static_cast<int64_t>(n) * STORY_RECORD_SIZE, &record, sizeof record);
}

bool CStoryHeader::Write(int n) const {
    if (n < 1)
        return false;
    const CStoryRecord& record = *this;
    return WriteRecord(StoryIndexPath(), static_cast<int64_t>(n) * STORY_RECORD_SIZE, &record, sizeof record);
}

void CStoryHeader::WriteHeadline(const std::string& text) const {
    const std::string path = StoryFilePath(m_storyNumber);
    std::FILE* file = OpenFile(path, "wb");
    if (file == nullptr && CreateFolder(LeaguePath("news")))
        file = OpenFile(path, "wb");
    if (file == nullptr)
        return;
    WriteLine(file, text);
    std::fclose(file);
}

void CStoryHeader::AppendStoryLine(const std::string& text) const {
    std::FILE* file = OpenFile(StoryFilePath(m_storyNumber), "ab");
    if (file == nullptr)
        return;
    WriteLine(file, text);
    std::fclose(file);
}

void CStoryHeader::PublishStory() const {
    // The record goes first, so the count isn't raised ahead of it.
    Write(m_storyNumber);
    SetStoryCount(m_storyNumber);
}
