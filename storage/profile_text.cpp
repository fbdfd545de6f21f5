#include "storage/profile_text.h"

#include "storage/cp1251.h"

namespace pelm {
namespace {

constexpr std::string_view LineBreak = "\r\n";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

struct Line {
    enum class Kind { Section, Key, Other };
    Kind kind = Kind::Other;
    std::string_view name;                // of the section or the key, blanks dropped
    size_t valueBegin = 0, valueEnd = 0;  // a key line's value
    size_t next = 0;                      // where the next line begins
    bool hasBreak = false;                // the line ends with a line feed
};

// The line that begins at lineStart.
Line ReadLine(std::string_view bytes, size_t lineStart) {
    Line line;
    size_t newline = bytes.find('\n', lineStart);
    line.hasBreak = newline != std::string_view::npos;
    if (!line.hasBreak) newline = bytes.size();
    line.next = line.hasBreak ? newline + 1 : bytes.size();
    size_t lineEnd = newline;
    if (lineEnd > lineStart && bytes[lineEnd - 1] == '\r') --lineEnd;
    const std::string_view raw = bytes.substr(lineStart, lineEnd - lineStart);
    const std::string_view trimmed = Trim(raw);

    if (!trimmed.empty() && trimmed.front() == '[') {
        const size_t close = trimmed.find(']');
        line.kind = Line::Kind::Section;
        line.name = Trim(trimmed.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
    } else if (!trimmed.empty() && trimmed.front() != ';') {
        const size_t equals = raw.find('=');
        if (equals != std::string_view::npos) {
            line.kind = Line::Kind::Key;
            line.name = Trim(raw.substr(0, equals));
            line.valueBegin = lineStart + equals + 1;
            line.valueEnd = lineEnd;
        }
    }
    return line;
}

// Where a section and a key stand in the text.
struct KeyLocation {
    bool sectionFound = false;
    bool keyFound = false;
    size_t valueBegin = 0, valueEnd = 0;  // the value's bytes, if the key was found
    size_t insertAt = 0;                  // a new key line goes here, if the section was found:
                                          // after the last key line of the first section of the name
    bool insertNeedsBreak = false;        // the line before insertAt has no line feed
};

KeyLocation Locate(std::string_view bytes, std::string_view section, std::string_view key) {
    KeyLocation where;
    bool inSection = false;
    bool inFirstSection = false;
    for (size_t lineStart = 0; lineStart < bytes.size();) {
        const Line line = ReadLine(bytes, lineStart);
        if (line.kind == Line::Kind::Section) {
            inSection = cp1251::EqualFolded(line.name, section);
            inFirstSection = inSection && !where.sectionFound;
            if (inFirstSection) {
                where.sectionFound = true;
                where.insertAt = line.next;
                where.insertNeedsBreak = !line.hasBreak;
            }
        } else if (line.kind == Line::Kind::Key && inSection) {
            if (cp1251::EqualFolded(line.name, key)) {
                where.keyFound = true;
                where.valueBegin = line.valueBegin;
                where.valueEnd = line.valueEnd;
                return where;
            }
            if (inFirstSection) {
                where.insertAt = line.next;
                where.insertNeedsBreak = !line.hasBreak;
            }
        }
        lineStart = line.next;
    }
    return where;
}

// The line break to put after a last line that has no line feed: one that
// ends with a lone CR only needs the LF, else the CR would join its value.
std::string_view BreakAfter(std::string_view line) {
    return !line.empty() && line.back() == '\r' ? LineBreak.substr(1) : LineBreak;
}

// A value that ends with CR keeps it only before a CR that the reader takes
// as the line end. `after` is what follows the value in its line.
std::string_view EndForValue(std::string_view value, std::string_view after) {
    if (value.empty() || value.back() != '\r' || (!after.empty() && after.front() == '\r')) return {};
    return after.empty() ? LineBreak : LineBreak.substr(0, 1);
}

}  // namespace

std::optional<std::string_view> FindValue(std::string_view bytes, std::string_view section, std::string_view key) {
    const KeyLocation where = Locate(bytes, section, key);
    if (!where.keyFound) return std::nullopt;
    return bytes.substr(where.valueBegin, where.valueEnd - where.valueBegin);
}

void SetValue(std::string& bytes, std::string_view section, std::string_view key, std::string_view value) {
    const KeyLocation where = Locate(bytes, section, key);
    if (where.keyFound) {
        std::string replacement(value);
        replacement.append(EndForValue(value, std::string_view(bytes).substr(where.valueEnd)));
        bytes.replace(where.valueBegin, where.valueEnd - where.valueBegin, replacement);
    } else if (where.sectionFound) {
        std::string line;
        if (where.insertNeedsBreak) line.append(BreakAfter(std::string_view(bytes).substr(0, where.insertAt)));
        line.append(key).append("=").append(value).append(LineBreak);
        bytes.insert(where.insertAt, line);
    } else {
        if (!bytes.empty() && bytes.back() != '\n') bytes.append(BreakAfter(bytes));
        bytes.append("[").append(section).append("]").append(LineBreak);
        bytes.append(key).append("=").append(value).append(LineBreak);
    }
}

}  // namespace pelm
