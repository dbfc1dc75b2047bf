// The shared line format read for the screen, the printer, the exports and the report pages.
#include "common/TextFormat.h"

#include <optional>

#include "platform/files.h"

namespace {
bool IsStyleDigit(char c) { return c >= '1' && c <= '9'; }

// The line with its line end (the last character) replaced by a blank.
std::string WithBlankLineEnd(const std::string& line) {
    std::string text = line;
    // The last character is overwritten whatever it is, so the line must still carry its line end:
    // "5Title\n" becomes "5Title ".
    if (!text.empty())
        text.back() = ' ';
    return text;
}

std::string WithoutCharacters(const std::string& text, char a, char b) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text)
        if (c != a && c != b)
            out += c;
    return out;
}

// Splits "\n" off the end of a text.
std::string TakeLineEnd(std::string& text) {
    // The text is cut in place and the cut part returned, so the caller can put the line end back
    // after its closing tags.
    if (!text.empty() && text.back() == '\n') {
        text.pop_back();
        return "\n";
    }
    return "";
}

// A link's parts after its mark: the target up to the first "$", the visible text up to the
// closing mark, and what follows that mark (further marks dropped, so every anchor closes once).
struct CLinkParts {
    std::string target;
    std::string visible;
    std::string after;
};

// Only the program's own pages are linked: a target with a scheme (a ":" before any "/", so
// "javascript:" too) or one that leaves the folder ("/", "\\") is shown as text instead.
bool IsRelativeTarget(const std::string& target) {
    // Leading white space is skipped first, so a tab before "/x" does not hide the slash;
    // SplitLink trims blanks only.
    const std::size_t start = target.find_first_not_of(" \t\r\n\f\v");
    if (start == std::string::npos)
        return true;
    if (target[start] == '/' || target[start] == '\\')
        return false;
    const std::size_t colon = target.find(':');
    return colon == std::string::npos || target.find('/') < colon;
}

// The target is padded with blanks to its column in the report file; the link names the
// page without them.
CLinkParts SplitLink(const std::string& body, std::size_t dollar) {
    // dollar must be the position of a "$" in body, with the opening mark and the line end already
    // taken off. "  a.htm  $Team", a closing mark and " 3" give the target "a.htm", the visible
    // text "Team" and " 3" after it.
    CLinkParts parts;
    parts.target = body.substr(0, dollar);
    const std::size_t first = parts.target.find_first_not_of(' ');
    parts.target = first == std::string::npos
                       ? std::string()
                       : parts.target.substr(first, parts.target.find_last_not_of(' ') - first + 1);
    const std::string rest = body.substr(dollar + 1);
    const std::size_t close = rest.find(LINK_MARK);
    // Without a closing mark close is npos, so the whole rest becomes visible text and after stays
    // empty.
    parts.visible = rest.substr(0, close);
    if (close != std::string::npos)
        parts.after = WithoutCharacters(rest.substr(close + 1), LINK_MARK, LINK_MARK);
    return parts;
}
} // namespace

std::string LinkVisibleText(const std::string& line) {
    const std::size_t dollar = line.find('$');
    if (dollar == std::string::npos)
        return line.empty() ? line : line.substr(1);
    std::string visible = line.substr(dollar + 1);
    const std::size_t close = visible.find(LINK_MARK);
    if (close != std::string::npos)
        visible.erase(close, 1);
    return visible;
}

CShownLine ShownLine(const std::string& line) {
    CShownLine shown;
    std::string text = WithBlankLineEnd(line);
    if (text.size() < 2) {
        shown.text = "  ";
        return shown;
    }
    std::size_t start = 0;
    // A leading 0xB0 is skipped before the style digit is looked for, so a "5" behind it still
    // sets font 5.
    if (text[0] == '\xB0')
        start = 1;
    if (start < text.size() && IsStyleDigit(text[start])) {
        shown.font = text[start] - '0';
        ++start;
    }
    text.erase(0, start);
    if (!text.empty() && text[0] == '~')
        shown.rule = true;
    else if (!text.empty() && text[0] == LINK_MARK)
        shown.text = LinkVisibleText(text);
    else
        shown.text = text;
    return shown;
}

std::string PrintedLine(const std::string& line) {
    std::string text = WithBlankLineEnd(line);
    // Only one digit is cut, and the blank that replaced the line end stays: "5Title\n" prints as
    // "Title \n".
    if (!text.empty() && IsStyleDigit(text[0]))
        text.erase(0, 1);
    if (!text.empty() && text[0] == '~')
        return std::string(74, '-') + "\n";
    if (!text.empty() && text[0] == LINK_MARK)
        return LinkVisibleText(text) + "\n";
    return text + "\n";
}

std::string ExportedTextLine(const std::string& line) {
    std::string text = line;
    // The "8" goes first and the tests below see what follows it, so "85Title\n" is written as
    // "Title\n", just like "5Title\n".
    if (!text.empty() && text[0] == '8')
        text.erase(0, 1);
    if (text.empty())
        return "\n";
    if (text[0] == '5' || text[0] == '6')
        return text.substr(1);
    if (text[0] == '~')
        return "\n";
    if (text[0] == LINK_MARK) {
        const std::size_t dollar = text.find('$');
        const std::size_t from = dollar == std::string::npos ? 1 : dollar + 1;
        // Unlike LinkVisibleText, which removes one mark, this drops all marks and any further
        // "$". The line end is still in the text and ends the result.
        return WithoutCharacters(text.substr(from), LINK_MARK, '$');
    }
    // A first character other than a blank is taken for a style code and dropped. For a bare "\n"
    // that is the line end itself, so the return below restores it.
    if (text[0] != ' ')
        text.erase(0, 1);
    return text.empty() ? "\n" : text;
}

std::string ExportedHtmlLine(const std::string& line) {
    std::string text = line;
    if (!text.empty() && text[0] == '8')
        text.erase(0, 1);
    if (text.empty())
        return "<p>\n";
    if (text[0] == '5' || text[0] == '6') {
        std::string body = text.substr(1);
        std::string last;
        if (!body.empty()) {
            // The last character, normally the line end, is held back so that it lands behind the
            // closing tag.
            last = body.substr(body.size() - 1);
            body.pop_back();
        }
        return "<b>" + EscapeHtml(body) + "</b>" + EscapeHtml(last);
    }
    if (text[0] == '~')
        return "<hr WIDTH=\"100%\">\n";
    if (text[0] == LINK_MARK) {
        std::string body = text.substr(1);
        // The line end comes off before the split; otherwise a link without a closing mark would
        // carry it inside the anchor.
        const std::string lineEnd = TakeLineEnd(body);
        const std::size_t dollar = body.find('$');
        if (dollar == std::string::npos)
            return EscapeHtml(body) + lineEnd;
        const CLinkParts link = SplitLink(body, dollar);
        if (!IsRelativeTarget(link.target))
            return EscapeHtml(link.visible) + EscapeHtml(link.after) + lineEnd;
        return "<a href=\"" + EscapeHtml(link.target) + "\">" + EscapeHtml(link.visible) + "</a>" +
               EscapeHtml(link.after) + lineEnd;
    }
    if (text[0] != ' ')
        text.erase(0, 1);
    return text.empty() ? "<p>\n" : EscapeHtml(text);
}

std::string ConvertedReportLine(const std::string& line, const CHtmlColors& colors) {
    // The blank makes an empty line come out as " \n", and the added line end keeps text non-empty
    // after the "8" is cut.
    std::string text = (line.empty() ? std::string(" ") : line) + "\n";
    if (text[0] == '8')
        text.erase(0, 1);
    // The matched character in the cases below is never the line end, so body holds at least that
    // character and substr(1) is valid.
    const std::string body = text.substr(0, text.size() - 1);
    switch (text[0]) {
    case '5':
    case '6':
        return "<b>" + EscapeHtml(body.substr(1)) + "</b>\n";
    case '2':
        return "<b><font size=\"5\">" + EscapeHtml(body.substr(1)) + "</font></b>\n";
    case '~':
        return "<hr WIDTH=\"100%\">\n";
    default:
        break;
    }
    if (text[0] == LINK_MARK || (text[0] == '8' && text.size() > 1)) {
        // A second "8" stands in front of the mark: both go, whatever the mark is.
        const std::size_t markLength = text[0] == '8' && text[1] != '\n' ? 2 : 1;
        // For an "8" directly before the line end just the "8" goes, so TakeLineEnd still finds
        // the line end.
        std::string rest = text.substr(markLength);
        const std::string lineEnd = TakeLineEnd(rest);
        const std::size_t dollar = rest.find('$');
        if (dollar == std::string::npos)
            return EscapeHtml(rest) + lineEnd;
        CLinkParts link = SplitLink(rest, dollar);
        // Blanks leading the visible text stand in front of the anchor.
        const std::size_t blanks = link.visible.find_first_not_of(' ');
        // If the visible text is all blanks, they all move in front and the anchor is left empty.
        // With "  Team" lead is 2 and the link covers only "Team".
        const std::size_t lead = blanks == std::string::npos ? link.visible.size() : blanks;
        link.visible.erase(0, lead);
        if (!IsRelativeTarget(link.target))
            return std::string(lead, ' ') + EscapeHtml(link.visible) + EscapeHtml(link.after) + lineEnd;
        return std::string(lead, ' ') + "<a href=\"" + EscapeHtml(link.target) + "\"><font color=\"" +
               EscapeHtml(colors.link) + "\">" + EscapeHtml(link.visible) + "</font></a>" +
               EscapeHtml(link.after) + lineEnd;
    }
    if (text[0] != ' ')
        text.erase(0, 1);
    // A report line of "8" alone is down to "\n" before the cut above and empty after it, so its
    // line end is put back here.
    return text.empty() ? "\n" : EscapeHtml(text);
}

std::string EscapeHtml(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // One pass over the input, so the "&" of an inserted reference is not escaped again. A second
    // call would escape it, so callers pass raw text once.
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
            break;
        }
    }
    return out;
}

// The charset named here fits EscapeHtml, which passes bytes above 127 through unchanged. The
// preformatted block keeps the report's blanks and line ends, and stays open until HtmlPageTail
// closes it.
std::string HtmlPageHead(const std::string& bodyColor) {
    return "<!doctype html public \"-//w3c//dtd html 4.0 transitional//en\">\n"
           "<html>\n"
           "<head>\n"
           "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">\n"
           "<title>KRVN V3 REPORT</title>"
           "</head>\n"
           "<body bgcolor=\"" +
           EscapeHtml(bodyColor) +
           "\">\n"
           "<hr WIDTH=\"100%\">\n"
           "<pre>\n";
}

std::string HtmlPageTail() {
    return "</pre>\n"
           "<br></br>\n"
           "<hr WIDTH=\"100%\">\n"
           "</body>\n"
           "</html>\n";
}

namespace {
// The page of a report's bytes; without them (a missing file) the frame alone.
bool WriteReportPage(const std::optional<std::string>& text, const std::string& htmlPath,
                     const CHtmlColors& colors, bool synced) {
    if (htmlPath.empty())
        return false;
    std::string page = HtmlPageHead(colors.background);
    // Absent and empty text differ: absent leaves out the font tags, empty writes them with
    // nothing between.
    if (text) {
        page += "<font color=\"" + EscapeHtml(colors.text) + "\">\n";
        for (const std::string& line : SplitTextLines(*text))
            page += ConvertedReportLine(line, colors);
        page += "</font>\n";
    }
    page += HtmlPageTail();
    return synced ? WriteWholeFileAtomic(htmlPath, page) : WriteWholeFileUnsynced(htmlPath, page);
}
} // namespace

bool ConvertTextReportToHtml(const std::string& textPath, const std::string& htmlPath,
                             const CHtmlColors& colors, bool synced) {
    // With an empty page path the report is not read at all, and WriteReportPage returns false.
    return WriteReportPage(htmlPath.empty() ? std::nullopt : ReadWholeFile(textPath), htmlPath, colors,
                           synced);
}

bool ConvertReportTextToHtml(const std::string& text, const std::string& htmlPath, const CHtmlColors& colors,
                             bool synced) {
    return WriteReportPage(text, htmlPath, colors, synced);
}

bool ReadTextFileLines(const std::string& path, std::vector<std::string>& lines) {
    lines.clear();
    const std::optional<std::string> whole = ReadWholeFile(path);
    if (!whole)
        return false;
    lines = SplitTextLines(*whole);
    return true;
}

std::vector<std::string> SplitTextLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // A last line without a line end runs to the end of the text, and start then passes the
        // size and ends the loop. "a\r\n\nb" gives "a", "" and "b"; a text ending in "\n" adds no
        // empty line.
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}
