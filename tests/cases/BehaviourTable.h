// Reads behaviour.tsv, the one table of behaviour every input path runs (its
// format is described at its top). Header-only and standard library only, so
// the channel logic's tests and the Qt window's tests share it.
#pragma once

#include <array>
#include <cstddef>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace varnel::cases {

// Turns a tab-separated table into rows a test can run, with an error list alongside.
// readBehaviourTable walks the file line by line and hands each data line to readRow, which splits
// it into columns and passes them to the small readers for texts, colours and actions. Those
// readers return nothing on bad input, readRow turns that into a message, and the table reader
// adds the path and line number. Rows and errors can both be filled after one read, so a caller
// has to look at both. The last two functions only shape names and texts for test output.
struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Writes the same form readRgb reads: 255, 0 and 16 give "255,0,16".
inline std::string toString(const Rgb& c)
{
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

// The kind decides which field counts: key for Key, on for NumLock, text for Clip, Paste and
// Write. The others keep their defaults.
struct Action {
    enum class Kind { Key, NumLock, Clip, Paste, Write };
    Kind kind = Kind::Key;
    std::string key; // the keysym with its modifiers, as written: "shift+Tab"
    bool on = false; // Num Lock's new state
    std::u16string text;
    std::string written; // the action as the table spells it, for messages
};

struct Row {
    int line = 0;
    std::string name;
    std::string input;
    std::vector<Action> actions;
    std::array<std::u16string, 3> texts;
    std::string code;
    Rgb window;
    std::array<Rgb, 3> tints;
    // Keys are names from pathNames; readRow refuses a row that uses another.
    std::map<std::string, std::string> notOn; // path -> why it cannot carry the row

    // Why `path` leaves this row out, or nothing when it runs it.
    std::optional<std::string> leftOutBy(const std::string& path) const
    {
        // find leaves the map as it is. A path without an entry, even one pathNames does not know,
        // counts as running the row.
        const auto found = notOn.find(path);
        if (found == notOn.end())
            return std::nullopt;
        return found->second;
    }
};

struct Table {
    std::vector<Row> rows;
    std::vector<std::string> errors; // every line that did not read, with its number
};

// A path has to be listed here before a row's last column may name it.
inline const std::array<std::string, 5>& pathNames()
{
    static const std::array<std::string, 5> names{"logic", "offscreen", "x11", "wine", "web"};
    return names;
}

namespace detail {

// Empty parts are kept, so n separators give n + 1 parts and an empty string gives one empty part.
// The column count in readRow relies on this, and a doubled space between actions yields an empty
// word that readAction refuses.
inline std::vector<std::string> split(const std::string& s, const std::string& separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = s.find(separator, start);
        parts.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos)
            return parts;
        start = at + separator.size();
    }
}

// Appends the UTF-8 character starting at s[i] as one or two UTF-16 units. It leaves i on the
// character's last byte, because the caller's loop steps past it.
inline void appendUtf8(std::u16string& out, const std::string& s, std::size_t& i)
{
    const unsigned char lead = static_cast<unsigned char>(s[i]);
    const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The mask keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four.
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    // The bound on i stops a sequence cut off by the end of the string from reading past it.
    for (int k = 0; k < extra && i + 1 < s.size(); ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(s[++i]) & 0x3F);
    // Above the 16-bit range a surrogate pair is needed: 0x1F600 less 0x10000 is 0xF600, which
    // gives 0xD83D and 0xDE00.
    if (cp >= 0x10000) {
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
        out.push_back(static_cast<char16_t>(cp));
    }
}

// TEXT as the table writes it, decoded; nothing on a malformed escape.
inline std::optional<std::u16string> decodeText(const std::string& s)
{
    std::u16string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '[') {
            const std::size_t star = s.find('*', i);
            const std::size_t close = s.find(']', i);
            if (star == std::string::npos || close == std::string::npos || star > close)
                return std::nullopt;
            const std::string count = s.substr(i + 1, star - i - 1);
            if (count.empty() || count.find_first_not_of("0123456789") != std::string::npos)
                return std::nullopt;
            // Decoded once before repeating, so a bad escape in the part is refused even when the
            // count is 0.
            const auto part = decodeText(s.substr(star + 1, close - star - 1));
            if (!part)
                return std::nullopt;
            for (long n = std::stol(count); n > 0; --n)
                out += *part;
            i = close;
        } else if (s[i] == '\\') {
            if (++i == s.size())
                return std::nullopt;
            switch (s[i]) {
            // Spaces separate actions and tabs separate columns, so inside an action's text both
            // have to be escaped to survive the splitting.
            case 's':
                out.push_back(u' ');
                break;
            case 't':
                out.push_back(u'\t');
                break;
            case 'n':
                out.push_back(u'\n');
                break;
            case '\\':
                out.push_back(u'\\');
                break;
            case 'u': {
                // substr gives fewer than four characters near the end of the string, which the
                // size test then refuses.
                const std::string hex = s.substr(i + 1, 4);
                if (hex.size() != 4 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
                    return std::nullopt;
                out.push_back(static_cast<char16_t>(std::stoul(hex, nullptr, 16)));
                i += 4;
                break;
            }
            default:
                return std::nullopt;
            }
        } else {
            appendUtf8(out, s, i);
        }
    }
    return out;
}

inline std::optional<Rgb> readRgb(const std::string& s)
{
    const auto parts = split(s, ",");
    if (parts.size() != 3)
        return std::nullopt;
    std::array<int, 3> v{};
    for (std::size_t i = 0; i < 3; ++i) {
        // At most three digits and nothing else, so stoi can neither throw nor overflow, and signs
        // and spaces are refused. Leading zeros pass: "007" is 7.
        if (parts[i].empty() || parts[i].size() > 3 ||
            parts[i].find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        v[i] = std::stoi(parts[i]);
        if (v[i] > 255)
            return std::nullopt;
    }
    return Rgb{v[0], v[1], v[2]};
}

inline std::optional<Action> readAction(const std::string& word)
{
    Action a;
    a.written = word;
    // Fills the shared action from what follows the prefix; the number passed is the prefix's
    // length, 5 for "clip:".
    const auto withText = [&](Action::Kind kind, std::size_t prefix) -> std::optional<Action> {
        const auto text = decodeText(word.substr(prefix));
        if (!text)
            return std::nullopt;
        a.kind = kind;
        a.text = *text;
        return a;
    };
    if (word.rfind("clip:", 0) == 0)
        return withText(Action::Kind::Clip, 5);
    if (word.rfind("paste:", 0) == 0)
        return withText(Action::Kind::Paste, 6);
    if (word.rfind("write:", 0) == 0)
        return withText(Action::Kind::Write, 6);
    if (word == "numlock:on" || word == "numlock:off") {
        a.kind = Action::Kind::NumLock;
        a.on = word == "numlock:on";
        return a;
    }
    // Has to come after the prefixed forms, whose text may itself hold a colon. What is left with
    // a colon is a misspelt prefix, such as "clp:x", and is refused instead of passing as a key.
    // The key's name itself is not checked here.
    if (word.empty() || word.find(':') != std::string::npos)
        return std::nullopt;
    a.kind = Action::Kind::Key;
    a.key = word;
    return a;
}

// One data line, or the reason it does not read.
inline std::optional<Row> readRow(const std::string& line, int number, std::string& error)
{
    const auto fields = split(line, "\t");
    if (fields.size() != 9) {
        error = std::to_string(fields.size()) + " columns, expected 9";
        return std::nullopt;
    }
    Row row;
    row.line = number;
    row.name = fields[0];
    row.input = fields[1];
    if (row.name.empty()) {
        error = "no name";
        return std::nullopt;
    }
    // "-": nothing is done; the row is the window as it opens.
    for (const std::string& word : fields[1] == "-" ? std::vector<std::string>{} : split(fields[1], " ")) {
        const auto action = readAction(word);
        if (!action) {
            error = "input \"" + word + "\" does not read";
            return std::nullopt;
        }
        row.actions.push_back(*action);
    }
    for (std::size_t i = 0; i < 3; ++i) {
        const auto text = decodeText(fields[2 + i]);
        if (!text) {
            error = "Text" + std::to_string(i + 1) + " does not read";
            return std::nullopt;
        }
        row.texts[i] = *text;
    }
    row.code = fields[5];
    if (row.code.size() != 6 || row.code.find_first_not_of("0123456789ABCDEF") != std::string::npos) {
        error = "code \"" + row.code + "\" is not six upper-case hex digits";
        return std::nullopt;
    }
    const auto window = readRgb(fields[6]);
    if (!window) {
        error = "window \"" + fields[6] + "\" is not r,g,b";
        return std::nullopt;
    }
    row.window = *window;
    const auto tints = split(fields[7], " ");
    for (std::size_t i = 0; i < 3; ++i) {
        // The count is tested before indexing, so a wrong number of tints fails on the first pass.
        const auto tint = tints.size() == 3 ? readRgb(tints[i]) : std::nullopt;
        if (!tint) {
            error = "tints \"" + fields[7] + "\" are not three r,g,b";
            return std::nullopt;
        }
        row.tints[i] = *tint;
    }
    // A lone "-" means no exceptions. An empty column is an error, since it splits into one empty
    // entry.
    if (fields[8] != "-") {
        for (const std::string& entry : split(fields[8], "; ")) {
            // Only the first ": " divides path from reason, so a reason may contain another. It
            // may not contain "; ", which starts a new entry.
            const std::size_t colon = entry.find(": ");
            const std::string path = entry.substr(0, colon);
            bool known = false;
            for (const std::string& name : pathNames())
                known = known || name == path;
            // The npos test has to come first, as colon + 2 means nothing without a colon. The
            // last test refuses an empty reason.
            if (colon == std::string::npos || !known || colon + 2 == entry.size()) {
                error = "not on \"" + entry + "\" is not \"path: why\" with a known path";
                return std::nullopt;
            }
            row.notOn[path] = entry.substr(colon + 2);
        }
    }
    return row;
}

} // namespace detail

// A bad line is recorded and reading goes on, so one run reports all of them.
inline Table readBehaviourTable(const std::string& path)
{
    Table table;
    std::ifstream in(path);
    if (!in) {
        table.errors.push_back(path + ": cannot be read");
        return table;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before comments and blank lines are skipped, so the number matches the line in
        // an editor.
        ++number;
        if (line.empty() || line[0] == '#')
            continue;
        std::string error;
        const auto row = detail::readRow(line, number, error);
        if (!row) {
            table.errors.push_back(path + ":" + std::to_string(number) + ": " + error);
            continue;
        }
        // A repeated name is reported but its row is still added, so a third use is reported
        // against both earlier ones.
        for (const Row& earlier : table.rows)
            if (earlier.name == row->name)
                table.errors.push_back(path + ":" + std::to_string(number) + ": the name \"" + row->name +
                                       "\" is taken by line " + std::to_string(earlier.line));
        table.rows.push_back(*row);
    }
    // Without this, an empty table would give no tests and no error, and look like success.
    if (table.rows.empty())
        table.errors.push_back(path + ": no rows");
    return table;
}

// A row's name as a test name: letters and digits kept, the rest "_".
inline std::string testName(const std::string& name)
{
    std::string out;
    // Works byte by byte with explicit ASCII ranges, independent of locale: "a-b 1" becomes
    // "a_b_1", and a two-byte UTF-8 letter becomes two underscores.
    for (char c : name)
        out.push_back((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ? c : '_');
    return out;
}

// Box texts in messages: ASCII as it is, other units as \uXXXX, long texts
// cut short.
inline std::string printable(const std::u16string& text)
{
    std::ostringstream out;
    // Cut by UTF-16 units, so a surrogate pair may be split; each half is still shown as its own
    // escape.
    for (char16_t ch : text.substr(0, 24)) {
        if (ch >= 32 && ch < 127) {
            out << static_cast<char>(ch);
        } else {
            static const char* const hex = "0123456789ABCDEF";
            out << "\\u" << hex[(ch >> 12) & 15] << hex[(ch >> 8) & 15] << hex[(ch >> 4) & 15]
                << hex[ch & 15];
        }
    }
    // The number is the full length: 30 units show the first 24 and then "...(30)".
    if (text.size() > 24)
        out << "...(" << text.size() << ")";
    return out.str();
}

} // namespace varnel::cases
