// Reads css_colours.tsv, the table of how a text reads as a colour (its
// format is described at its top). Header-only, on BehaviourTable.h's TEXT
// and r,g,b readers, so every test path that pastes a colour can share it.
#pragma once

#include "BehaviourTable.h"

#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace varnel::cases {

struct CssColourRow {
    int line = 0;
    std::u16string text;
    std::string written;       // the text as the table spells it, for messages
    std::optional<Rgb> colour; // nothing: no colour
    std::string source;
};

struct CssColourTable {
    std::vector<CssColourRow> rows;
    std::vector<std::string> errors; // every line that did not read, with its number
};

inline CssColourTable readCssColourTable(const std::string& path)
{
    CssColourTable table;
    std::ifstream in(path);
    if (!in) {
        table.errors.push_back("cannot open " + path);
        return table;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.starts_with(';'))
            continue;
        // Any other line is a row: one that does not read is an error, so
        // no row is ever left out unread.
        const auto fields = detail::split(line, "\t");
        const std::string where = "line " + std::to_string(number) + ": ";
        if (fields.size() != 3) {
            table.errors.push_back(where + "not three fields");
            continue;
        }
        CssColourRow row;
        row.line = number;
        row.written = fields[0];
        row.source = fields[2];
        const auto text = detail::decodeText(fields[0]);
        if (!text) {
            table.errors.push_back(where + "bad text");
            continue;
        }
        row.text = *text;
        if (fields[1] != "-") {
            row.colour = detail::readRgb(fields[1]);
            if (!row.colour) {
                table.errors.push_back(where + "bad colour");
                continue;
            }
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

} // namespace varnel::cases
