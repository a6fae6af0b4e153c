// Prints the window's design as JSON, so that the page is laid out from, and
// the tests written in Python and shell compare against, the very figures
// the desktop programs are built from instead of copies of them.
#include "Design.h"
#include "PaletteFile.h"

#include <cstdio>
#include <string>

namespace {

using namespace varnel::design;

// Walks the UTF-16 units, turns each code point into one to four UTF-8 bytes by its size, and
// appends them. An empty text gives an empty string.
std::string utf8(std::u16string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // A high surrogate takes the unit after it as the second half of one code point: D83D DE00
        // gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The test on i + 1 keeps that read inside
        // the text, and the ++i in the sum uses the second unit up, so the loop doesn't write it
        // again.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size())
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            // The full-width M of the first label face, U+FF2D, comes through here: 0xE0 | 0xF,
            // then 0x80 | 0x3C, then 0x80 | 0x2D, which is EF BC AD.
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            // Only a joined surrogate pair gets this far, since a single unit stays below 0x10000.
            // U+1F600 becomes F0 9F 98 80.
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Adds the quotes and escapes nothing, so a text passed here must hold no double quote, backslash
// or line break, or the output stops being JSON.
std::string quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

// The order x, y, width, height is the format's contract: the array carries no names, so a reader
// goes by position.
std::string rect(const Rect& r)
{
    return "[" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + ", " +
           std::to_string(r.height) + "]";
}

std::string point(const Point& p)
{
    return "[" + std::to_string(p.x) + ", " + std::to_string(p.y) + "]";
}

std::string colour(varnel::Colour c)
{
    return "[" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + "]";
}

// The faces keep their order, which is their order of preference. Both sizes are given: the
// label's 24 points are 24 * 96 / 72 = 32 pixels, the boxes' 12 points are 16.
std::string font(const Font& f)
{
    std::string faces;
    for (std::u16string_view face : f.faces)
        faces += (faces.empty() ? "" : ", ") + quoted(utf8(face));
    return "{\"faces\": [" + faces + "], \"points\": " + std::to_string(f.points) +
           ", \"pixels\": " + std::to_string(f.pixelsAt96Dpi()) +
           ", \"bold\": " + (f.bold ? "true" : "false") + "}";
}

// The label's menu, top to bottom: null for a separator.
std::string labelMenu()
{
    std::string entries;
    for (const MenuEntry& entry : kLabelMenu) {
        entries += entries.empty() ? "" : ", ";
        // A separator still takes a place in the array, so an entry's position here is its
        // position in kLabelMenu.
        if (entry.action == MenuAction::Separator) {
            entries += "null";
            continue;
        }
        // Each of these two questions withholds one condition and grants the other, so a refusal
        // can be laid to the one withheld. ClearReference, for one, is refused only in the second.
        const bool needsColour = !enabled(entry.action, false, true);
        const bool needsReference = !enabled(entry.action, true, false);
        // What CopyAs writes, by its --format name; null for the others.
        const std::string form =
            entry.action == MenuAction::CopyAs ? quoted(NameOf(entry.form)) : std::string("null");
        // The text goes out with its "&" still in it, so a reader can tell the entry's letter as
        // well as its label.
        entries += "{\"name\": " + quoted(entry.name) + ", \"text\": " + quoted(entry.text) +
                   ", \"form\": " + form +
                   ", \"needs_colour_on_clipboard\": " + (needsColour ? "true" : "false") +
                   ", \"needs_reference\": " + (needsReference ? "true" : "false") + "}";
    }
    return "[" + entries + "]";
}

// The kept colours' part of the menu, the entries that end its submenus,
// its messages and the palette files' kinds with their extensions.
std::string keptMenu()
{
    std::string entries;
    for (const KeptEntry& entry : kKeptColoursMenu)
        entries += (entries.empty() ? "" : ", ") + std::string("{\"name\": ") + quoted(entry.name) +
                   ", \"text\": " + quoted(entry.text) + "}";
    std::string kinds;
    // The index doubles as the PaletteFormat, so kPaletteFileKinds must stay in that enum's order;
    // otherwise a kind is printed with another's extension.
    for (std::size_t i = 0; i < kPaletteFileKinds.size(); ++i)
        kinds +=
            (i ? ", " : "") + std::string("{\"text\": ") + quoted(kPaletteFileKinds[i]) +
            ", \"extension\": " + quoted(varnel::PaletteExtension(static_cast<varnel::PaletteFormat>(i))) +
            "}";
    // For the two entries that stand alone as values of their own keys, and so need no comma
    // before them.
    const auto entry = [](std::string_view name, std::string_view text) {
        return "{\"name\": " + quoted(name) + ", \"text\": " + quoted(text) + "}";
    };
    // Placeholders such as %1 are printed unfilled: a reader has to put the path, folder or file
    // name in before comparing with a shown message.
    return "{\"entries\": [" + entries + "], \"clear_recent\": " + entry(kClearRecentName, kClearRecent) +
           ", \"remove_from_palette\": " + entry(kRemoveFromPaletteName, kRemoveFromPalette) +
           ", \"store_unreadable\": " + quoted(kStoreUnreadable) +
           ", \"store_not_saved\": " + quoted(kStoreNotSaved) +
           ", \"palette_full\": " + quoted(kPaletteFull) + ", \"export_title\": " + quoted(kExportTitle) +
           ", \"import_title\": " + quoted(kImportTitle) + ", \"file_kinds\": [" + kinds +
           "], \"import_failed\": " + quoted(kImportFailed) +
           ", \"import_unknown_kind\": " + quoted(kImportUnknownKind) +
           ", \"export_failed\": " + quoted(kExportFailed) + ", \"palette_name\": " + quoted(kPaletteName) +
           "}";
}

} // namespace

int main()
{
    // The label goes in first, so each box in the loop below can begin with a comma without asking
    // whether it is the first.
    std::string controls = "\"" + std::string(kLabelName) + "\": " + rect(kLabelRect);
    std::string boxes;
    std::string names;
    std::string verdicts;
    for (std::string_view verdict : kContrastVerdicts)
        verdicts += (verdicts.empty() ? "" : ", ") + quoted(verdict);
    // One index reads the names, the rectangles and the accessible names, so the three arrays must
    // list the boxes in the same order.
    for (std::size_t i = 0; i < kBoxNames.size(); ++i) {
        controls += ", \"" + std::string(kBoxNames[i]) + "\": " + rect(kBoxRects[i]);
        boxes += (i ? ", " : "") + quoted(kBoxNames[i]);
        names += (i ? ", " : "") + quoted(kBoxAccessibleNames[i]);
    }
    // Arguments meet their %s by position alone, so a new key needs its line in the format and its
    // argument at the same place in the list. The design's texts are passed as arguments, never as
    // part of the format, because their own %1 and %2 would be read as conversions. The strings
    // behind the c_str() calls are temporaries that live until the whole printf call has ended.
    std::printf(
        "{\n"
        "  \"client\": [%d, %d],\n"
        "  \"controls\": {%s},\n"
        "  \"boxes\": [%s],\n"
        "  \"window\": %s,\n"
        "  \"label\": %s,\n"
        "  \"title\": %s,\n"
        "  \"initial_code\": %s,\n"
        "  \"initial_box_text\": %s,\n"
        "  \"window_background\": %s,\n"
        "  \"label_background\": %s,\n"
        "  \"label_text\": %s,\n"
        "  \"box_background\": %s,\n"
        "  \"box_text\": %s,\n"
        "  \"label_font\": %s,\n"
        "  \"box_font\": %s,\n"
        "  \"box_accessible_names\": [%s],\n"
        "  \"box_accessible_description\": %s,\n"
        "  \"label_accessible_description\": %s,\n"
        "  \"label_description\": %s,\n"
        "  \"named_label_description\": %s,\n"
        "  \"reference_description\": %s,\n"
        "  \"contrast_verdicts\": [%s],\n"
        "  \"label_menu\": %s,\n"
        "  \"kept_menu\": %s,\n"
        "  \"spots\": {\"band\": %s, \"label\": %s, \"box_corner\": %s},\n"
        "  \"areas\": {\"band\": %s, \"box_corner\": %s},\n"
        "  \"page_help\": %s\n"
        "}\n",
        kClientSize.width, kClientSize.height, controls.c_str(), boxes.c_str(), quoted(kWindowName).c_str(),
        quoted(kLabelName).c_str(), quoted(utf8(kTitle)).c_str(), quoted(utf8(kInitialCode)).c_str(),
        quoted(utf8(kInitialBoxText)).c_str(), colour(kWindowBackground).c_str(),
        colour(kLabelBackground).c_str(), colour(kLabelText).c_str(), colour(kBoxBackground).c_str(),
        colour(kBoxText).c_str(), font(kLabelFont).c_str(), font(kBoxFont).c_str(), names.c_str(),
        quoted(kBoxAccessibleDescription).c_str(), quoted(kLabelAccessibleDescription).c_str(),
        quoted(kLabelDescription).c_str(), quoted(kNamedLabelDescription).c_str(),
        quoted(kReferenceDescription).c_str(), verdicts.c_str(), labelMenu().c_str(), keptMenu().c_str(),
        point(kBandSpot).c_str(), point(kLabelSpot).c_str(), point(kBoxCornerSpot).c_str(),
        rect(kBandArea).c_str(), rect(kBoxCornerArea).c_str(), quoted(kPageHelp).c_str());
}
