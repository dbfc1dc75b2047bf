// CTextBox: a panel of fixed 15-pixel rows that shows a text file of the shared line format,
// with a scroll bar, and prints and exports the whole text.
#pragma once

#include <string>
#include <vector>

// A loaded line holds at most this many characters of its file line, then its line end.
constexpr int TEXT_BOX_LINE_LENGTH = 199;
// The filler lines every load appends: this many blanks.
constexpr int TEXT_BOX_FILLER_LENGTH = 200;

// What a box without a line to read shows in its first row.
constexpr const char* EMPTY_LIST_TEXT = "This list is empty.";

class CTextBox {
public:
    // Rows 1..rows-1 show text (row 0 is the margin above them).
    CTextBox(int rows, int left, int top, int width);

    // Replaces the lines by the file's lines, each with one "\n" as its line end (a file line
    // over 199 characters continues in the next line), then two filler lines; back to the top.
    // A file that cannot be read leaves only the fillers.
    void LoadFile(const std::string& path);
    // The filler lines alone, as for a file that cannot be read.
    void Clear() { LoadFile({}); }

    // The panel, the visible lines and the scroll bar; presents.
    void Draw();

    // The owner's keys Down, Up, Page Down, Page Up, Home and End. LineDown, LineUp and
    // PageDown redraw only when the text moved; the others always.
    void LineDown();
    void LineUp();
    void PageDown();
    void PageUp();
    void Home();
    void End();

    // Called by the owner after PollLeftClick: a press in the scroll column pages, steps
    // (repeating while held) or drags the thumb until the button is released.
    void HandleMouse();

    // Sends every line to the default printer as one job "Report"; a missing or failing
    // print command is reported in the message panel.
    void Print();
    // Ask for a file name and write the text or an HTML page of it into the program folder.
    void ExportText();
    void ExportHtml();

    // What Print, ExportText and ExportHtml write.
    std::string PrintedText() const;
    std::string ExportedText() const;
    std::string ExportedHtml() const;

    // The newspaper's look: a plain panel frame instead of the bitmap frame.
    void SetPlainFrame(bool plain) { m_plainFrame = plain; }

    const std::vector<std::string>& Lines() const { return m_lines; }
    int LineCount() const { return static_cast<int>(m_lines.size()); }
    // False when no line holds anything to read (a missing or empty file).
    bool HasText() const;
    int FirstLine() const { return m_firstLine; }
    int Rows() const { return m_rows; }
    int ThumbLength() const { return m_thumbLength; }
    // Top of the thumb as drawn, kept inside the track.
    int ThumbTop() const;
    int ScrollLeft() const { return m_scrollX; }
    int TrackTop() const { return m_trackTop; }
    int TrackLength() const { return m_trackLength; }

private:
    // Asks for a file name and writes the contents that the builder gives into the program
    // folder, with the messages of a refused name, an overwrite and a failure.
    void Export(std::string (CTextBox::*contents)() const, const std::string& doneMessage);
    void DrawThumb();
    // The thumb drag: one message per step until the button is released.
    void DragThumb();
    // Steps while the arrow zone is held.
    void RepeatWhileHeld(void (CTextBox::*step)());
    void SetFirstLine(int line);

    std::vector<std::string> m_lines;
    int m_firstLine = 0;
    int m_left;
    int m_top;
    int m_rows;
    int m_width;
    int m_scrollX;
    int m_scrollRight;
    int m_scrollTop;
    int m_bottom;
    int m_trackTop;
    int m_trackLength;
    int m_thumbLength;
    bool m_plainFrame = false;
};
