#include "storage/profile_text.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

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

struct LineInfo {
    enum class Kind { Section, Key, Other };
    Kind kind = Kind::Other;
    std::string_view name;                // of the section or the key, blanks dropped
    size_t valueBegin = 0, valueEnd = 0;  // a key line's value
    size_t next = 0;                      // where the next line begins
    bool hasBreak = false;                // the line ends with a line feed
};

// The line that begins at lineStart. Everything that reads the text reads it
// through here, so the index and the walk cannot disagree.
LineInfo ReadLine(std::string_view bytes, size_t lineStart) {
    LineInfo line;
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
        line.kind = LineInfo::Kind::Section;
        line.name = Trim(trimmed.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
    } else if (!trimmed.empty() && trimmed.front() != ';') {
        const size_t equals = raw.find('=');
        if (equals != std::string_view::npos) {
            line.kind = LineInfo::Kind::Key;
            line.name = Trim(raw.substr(0, equals));
            line.valueBegin = lineStart + equals + 1;
            line.valueEnd = lineEnd;
        }
    }
    return line;
}

std::string Folded(std::string_view name) {
    std::string folded(name);
    for (char& c : folded) c = static_cast<char>(cp1251::FoldCase(static_cast<unsigned char>(c)));
    return folded;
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

KeyLocation Locate(std::string_view bytes, std::string_view section, std::string_view key) {
    KeyLocation where;
    bool inSection = false;
    bool inFirstSection = false;
    for (size_t lineStart = 0; lineStart < bytes.size();) {
        const LineInfo line = ReadLine(bytes, lineStart);
        if (line.kind == LineInfo::Kind::Section) {
            inSection = cp1251::EqualFolded(line.name, section);
            inFirstSection = inSection && !where.sectionFound;
            if (inFirstSection) {
                where.sectionFound = true;
                where.insertAt = line.next;
                where.insertNeedsBreak = !line.hasBreak;
            }
        } else if (line.kind == LineInfo::Kind::Key && inSection) {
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

void SetInBytes(std::string& bytes, std::string_view section, std::string_view key, std::string_view value) {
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

// The text's lines in text order, each with its own line end, and sorted
// tables of where each key's line and each section's next key line are: a
// change touches one line. Lines keep their bytes in the text the index was
// taken from until a change gives them a text of their own. Everything is
// held in a few flat tables, so taking the index costs a few allocations,
// not one per line.
struct ProfileText::Index {
    static constexpr size_t None = static_cast<size_t>(-1);
    struct Line {
        size_t begin = 0, size = 0;           // in source, while owned is None
        size_t valueBegin = 0, valueEnd = 0;  // in the line, for a key line
        size_t owned = None;                  // the line's own text in `owned`
        size_t next = None;                   // the line after it
    };
    struct Key {
        uint64_t hash;                  // of both names: most comparisons end here
        std::string_view section, key;  // folded names
        size_t line;                    // the first line of the key
    };
    struct Section {
        std::string_view name;  // folded
        size_t insertAfter;     // the last key line of the first section of the name, or its header
    };

    std::string source;  // the text the index was taken from
    std::string folded;  // the same, every byte folded: the names of its lines
    std::vector<Line> lines;
    std::vector<std::string> owned;  // texts of changed and added lines
    std::deque<std::string> names;   // folded names of added keys and sections
    std::vector<Key> keys;           // by KeyBefore; one per pair of names
    std::vector<Section> sections;   // by name; one per name
    size_t head = None, tail = None;
    bool changed = false;

    // FNV-1a over the section, a byte no name line can hold, and the key.
    static uint64_t HashOf(std::string_view section, std::string_view key) {
        uint64_t hash = 14695981039346656037ull;
        const auto add = [&hash](unsigned char byte) { hash = (hash ^ byte) * 1099511628211ull; };
        for (const char c : section) add(static_cast<unsigned char>(c));
        add('\n');
        for (const char c : key) add(static_cast<unsigned char>(c));
        return hash;
    }
    // By hash, then by names: equal names stand together, in text order
    // after a stable sort.
    static bool KeyBefore(const Key& a, const Key& b) {
        if (a.hash != b.hash) return a.hash < b.hash;
        return a.section != b.section ? a.section < b.section : a.key < b.key;
    }
    static bool SectionBefore(const Section& a, const Section& b) { return a.name < b.name; }

    explicit Index(std::string text) : source(std::move(text)), folded(Folded(source)) {
        const auto foldedName = [&](std::string_view name) {
            return std::string_view(folded).substr(static_cast<size_t>(name.data() - source.data()), name.size());
        };
        std::vector<Section> headers;  // every section line, in text order
        for (size_t lineStart = 0; lineStart < source.size();) {
            const LineInfo info = ReadLine(source, lineStart);
            const size_t number = lines.size();
            if (!lines.empty()) lines.back().next = number;
            Line line{lineStart, info.next - lineStart, 0, 0, None, None};
            if (info.kind == LineInfo::Kind::Section) {
                headers.push_back(Section{foldedName(info.name), number});
            } else if (info.kind == LineInfo::Kind::Key && !headers.empty()) {
                line.valueBegin = info.valueBegin - lineStart;
                line.valueEnd = info.valueEnd - lineStart;
                const std::string_view keyName = foldedName(info.name);
                keys.push_back(Key{HashOf(headers.back().name, keyName), headers.back().name, keyName, number});
                headers.back().insertAfter = number;
            }
            lines.push_back(line);
            lineStart = info.next;
        }
        if (!lines.empty()) {
            head = 0;
            tail = lines.size() - 1;
        }
        // The first line of each key and the first section of each name win.
        std::stable_sort(keys.begin(), keys.end(), KeyBefore);
        keys.erase(std::unique(keys.begin(), keys.end(),
                               [](const Key& a, const Key& b) { return a.section == b.section && a.key == b.key; }),
                   keys.end());
        std::stable_sort(headers.begin(), headers.end(), SectionBefore);
        headers.erase(std::unique(headers.begin(), headers.end(),
                                  [](const Section& a, const Section& b) { return a.name == b.name; }),
                      headers.end());
        sections = std::move(headers);
    }

    std::string_view Text(const Line& line) const {
        return line.owned == None ? std::string_view(source).substr(line.begin, line.size)
                                  : std::string_view(owned[line.owned]);
    }

    const Key* FindKey(std::string_view section, std::string_view key) const {
        const Key wanted{HashOf(section, key), section, key, 0};
        const auto found = std::lower_bound(keys.begin(), keys.end(), wanted, KeyBefore);
        return found != keys.end() && !KeyBefore(wanted, *found) ? &*found : nullptr;
    }
    Section* FindSection(std::string_view name) {
        const Section wanted{name, 0};
        const auto found = std::lower_bound(sections.begin(), sections.end(), wanted, SectionBefore);
        return found != sections.end() && found->name == name ? &*found : nullptr;
    }

    void Replace(size_t number, std::string text) {
        Line& line = lines[number];
        if (line.owned == None) {
            line.owned = owned.size();
            owned.push_back(std::move(text));
        } else {
            owned[line.owned] = std::move(text);
        }
    }
    // Gives a last line a line end before a line is added after it.
    void EndLine(size_t number) {
        const std::string_view text = Text(lines[number]);
        if (text.empty() || text.back() != '\n') Replace(number, std::string(text).append(BreakAfter(text)));
    }
    // A new line after line `after` (None: at the end); returns its number.
    size_t Add(std::string text, const LineInfo& info, size_t after) {
        const size_t number = lines.size();
        Line line{0, 0, 0, 0, owned.size(), None};
        if (info.kind == LineInfo::Kind::Key) {
            line.valueBegin = info.valueBegin;
            line.valueEnd = info.valueEnd;
        }
        owned.push_back(std::move(text));
        if (after == None) after = tail;
        if (after == None) {
            head = number;
        } else {
            line.next = lines[after].next;
            lines[after].next = number;
        }
        if (after == tail) tail = number;
        lines.push_back(line);
        return number;
    }
    std::string_view Name(std::string name) {
        names.push_back(std::move(name));
        return names.back();
    }
    void AddKey(std::string_view section, std::string key, size_t line) {
        const std::string_view name = Name(std::move(key));
        const Key added{HashOf(section, name), section, name, line};
        keys.insert(std::lower_bound(keys.begin(), keys.end(), added, KeyBefore), added);
    }
};

ProfileText::ProfileText() = default;
ProfileText::ProfileText(std::string bytes) : bytes_(std::move(bytes)) {}
ProfileText::~ProfileText() = default;
// A copy indexes itself again when it is first used.
ProfileText::ProfileText(const ProfileText& other) : bytes_(other.Bytes()) {}
ProfileText& ProfileText::operator=(const ProfileText& other) {
    if (this != &other) {
        bytes_ = other.Bytes();
        joined_ = false;
        index_.reset();
    }
    return *this;
}
ProfileText::ProfileText(ProfileText&& other) noexcept
    : bytes_(std::move(other.bytes_)), joined_(std::exchange(other.joined_, false)), index_(std::move(other.index_)) {}
ProfileText& ProfileText::operator=(ProfileText&& other) noexcept {
    if (this != &other) {
        bytes_ = std::move(other.bytes_);
        joined_ = std::exchange(other.joined_, false);
        index_ = std::move(other.index_);
    }
    return *this;
}

const std::string& ProfileText::Bytes() const {
    if (!index_) return bytes_;
    if (!index_->changed) return index_->source;
    if (!joined_) {
        bytes_.clear();
        for (size_t line = index_->head; line != Index::None; line = index_->lines[line].next)
            bytes_.append(index_->Text(index_->lines[line]));
        joined_ = true;
    }
    return bytes_;
}

ProfileText::Index& ProfileText::Indexed() const {
    if (!index_) {
        index_ = std::make_unique<Index>(std::move(bytes_));
        bytes_.clear();
        joined_ = false;
    }
    return *index_;
}

std::optional<std::string_view> ProfileText::Value(std::string_view section, std::string_view key) const {
    const Index& index = Indexed();
    const Index::Key* found = index.FindKey(Folded(section), Folded(key));
    if (found == nullptr) return std::nullopt;
    const Index::Line& line = index.lines[found->line];
    return index.Text(line).substr(line.valueBegin, line.valueEnd - line.valueBegin);
}

void ProfileText::SetByWalk(std::string_view section, std::string_view key, std::string_view value) {
    std::string bytes = Bytes();
    SetInBytes(bytes, section, key, value);
    bytes_ = std::move(bytes);
    joined_ = false;
    index_.reset();
}

void ProfileText::Set(std::string_view section, std::string_view key, std::string_view value) {
    constexpr auto npos = std::string_view::npos;
    if (section.find('\n') != npos || key.find('\n') != npos || value.find('\n') != npos)
        return SetByWalk(section, key, value);
    Index& index = Indexed();
    std::string sectionName = Folded(section);
    std::string keyName = Folded(key);

    if (const Index::Key* present = index.FindKey(sectionName, keyName)) {
        const size_t number = present->line;
        const Index::Line& line = index.lines[number];
        const std::string_view text = index.Text(line);
        const std::string_view after = text.substr(line.valueEnd);
        std::string updated(text.substr(0, line.valueBegin));
        updated.append(value).append(EndForValue(value, after)).append(after);
        index.lines[number].valueEnd = line.valueBegin + value.size();
        index.Replace(number, std::move(updated));
        index.changed = true;
        joined_ = false;
        return;
    }

    // A new line must read back as this key, and a new header as this
    // section (a name with blanks around it, a '=' or a ']' would not): any
    // other name takes the walk, which does what a fresh reading would see.
    std::string keyLine = std::string(key).append("=").append(value).append(LineBreak);
    const LineInfo keyInfo = ReadLine(keyLine, 0);
    if (keyInfo.kind != LineInfo::Kind::Key || keyInfo.name != key) return SetByWalk(section, key, value);

    if (Index::Section* target = index.FindSection(sectionName)) {
        index.EndLine(target->insertAfter);
        target->insertAfter = index.Add(std::move(keyLine), keyInfo, target->insertAfter);
        index.AddKey(target->name, std::move(keyName), target->insertAfter);
    } else {
        std::string header = std::string("[").append(section).append("]").append(LineBreak);
        const LineInfo headerInfo = ReadLine(header, 0);
        if (headerInfo.kind != LineInfo::Kind::Section || headerInfo.name != section)
            return SetByWalk(section, key, value);
        if (index.tail != Index::None) index.EndLine(index.tail);
        index.Add(std::move(header), headerInfo, Index::None);
        const size_t line = index.Add(std::move(keyLine), keyInfo, Index::None);
        const Index::Section added{index.Name(std::move(sectionName)), line};
        index.sections.insert(
            std::lower_bound(index.sections.begin(), index.sections.end(), added, Index::SectionBefore), added);
        index.AddKey(added.name, std::move(keyName), line);
    }
    index.changed = true;
    joined_ = false;
}

}  // namespace pelm
