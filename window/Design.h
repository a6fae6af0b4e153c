// The window's design, every figure of it once: both front ends, the
// benchmark's bare look-alike and the tests read it from here. Platform-free:
// the front ends turn these into their toolkit's types.
#pragma once

#include "Channel.h"
#include "ColourForm.h"
#include "LabelFacts.h"
#include "MagnifierPlace.h"
#include "PaletteFile.h"
#include "Rect.h"
#include "Translatable.h"

#include <array>
#include <optional>
#include <string_view>

namespace varnel::design {

using varnel::Rect;
using varnel::Size;

// Pixels at 96 dpi, relative to the client area's top-left corner. Other
// screens scale the whole design.
inline constexpr int kDpi = 96;
static_assert(kDpi == kMagnifierDpi, "the magnifier scales as the rest of the design");
inline constexpr Size kClientSize{104, 64};
// One pixel wider than the client area: the code bar runs to the edge.
inline constexpr Rect kLabelRect{0, 0, 105, 31};
// Neighbouring boxes overlap by one column; between the label and the boxes
// a 9 px band of the window's background shows the mix, and so does the
// column left of Text1.
inline constexpr std::array<Rect, 3> kBoxRects{Rect{1, 40, 35, 24}, Rect{35, 40, 35, 24},
                                               Rect{69, 40, 35, 24}};

// The one translation context of the texts below, whichever front end shows
// them. lupdate reads the context of each VARNEL_TRANSLATABLE as written, so
// each of them spells it out.
inline constexpr const char* kTextContext = "varnel::design";

inline constexpr std::u16string_view kTitle = u"Varnel";
// The page's one line under its title, for a visitor who meets the window
// there with nothing else to go by; a touch screen has no right button.
inline constexpr std::string_view kPageHelp = VARNEL_TRANSLATABLE(
    "varnel::design",
    "Type red, green and blue, each 0 to 255. Right-click or long-press the code for its menu.");
inline constexpr std::u16string_view kInitialCode = u"000000";
inline constexpr std::u16string_view kInitialBoxText = u"0";

inline constexpr Colour kWindowBackground{0, 0, 0};
inline constexpr Colour kLabelBackground{192, 192, 255}; // pale lavender
inline constexpr Colour kLabelText{0, 0, 0};
inline constexpr Colour kBoxBackground{0, 0, 0};
inline constexpr Colour kBoxText{255, 255, 255};

struct Font {
    // In order of preference. The Japanese system faces come first; where
    // they are missing, IPAMincho and IPAPGothic are metric-compatible with
    // them, so every code still fits the label and every value its box. The
    // Japanese faces after those are a last resort. The last ones draw only
    // what the Japanese faces have no glyph for (Hangul, Simplified Chinese),
    // never a digit.
    std::array<std::u16string_view, 7> faces;
    int points;
    bool bold;

    constexpr int pixelsAt96Dpi() const { return points * kDpi / 72; }
};

inline constexpr Font kLabelFont{{u"ＭＳ 明朝", u"MS Mincho", u"IPAMincho", u"IPAexMincho",
                                  u"Noto Serif CJK JP", u"NanumMyeongjo", u"WenQuanYi Micro Hei"},
                                 24,
                                 true};
inline constexpr Font kBoxFont{{u"ＭＳ Ｐゴシック", u"MS PGothic", u"IPAPGothic", u"IPAexGothic",
                                u"Noto Sans CJK JP", u"NanumGothic", u"WenQuanYi Micro Hei"},
                               12,
                               true};

// Control names: what tests and tools find each control by.
inline constexpr std::string_view kWindowName = "Form1";
inline constexpr std::string_view kLabelName = "Label1";
inline constexpr std::array<std::string_view, 3> kBoxNames{"Text1", "Text2", "Text3"};

// What a screen reader says of each control, in English; the front ends
// translate them.
inline constexpr std::array<std::string_view, 3> kBoxAccessibleNames{
    VARNEL_TRANSLATABLE("varnel::design", "Red"), VARNEL_TRANSLATABLE("varnel::design", "Green"),
    VARNEL_TRANSLATABLE("varnel::design", "Blue")};
inline constexpr std::string_view kBoxAccessibleDescription =
    VARNEL_TRANSLATABLE("varnel::design", "Takes a whole number from 0 to 255");
// The label's description in the page until its script has described the
// colour, below.
inline constexpr std::string_view kLabelAccessibleDescription =
    VARNEL_TRANSLATABLE("varnel::design", "Colour code");
// Every program's accessible description of the label, and the desktop
// programs' tooltip: the WCAG 2 contrast of the mix with white (%1) and with
// black (%2), and where the mix is exactly a CSS named colour, that name
// (%3), as LabelDescription fills them in.
inline constexpr std::string_view kLabelDescription =
    VARNEL_TRANSLATABLE("varnel::design", "Colour code. Contrast %1 with white, %2 with black");
inline constexpr std::string_view kNamedLabelDescription = VARNEL_TRANSLATABLE(
    "varnel::design", "Colour code, named %3 in CSS. Contrast %1 with white, %2 with black");
// With a reference colour kept (Set as Reference), the description and the
// tooltip go on with the mix's contrast with it: %1 is the description
// above, %2 the ratio, %3 the reference's code and %4 WCAG 2's verdict, one
// of kContrastVerdicts, as LabelDescription fills them in.
inline constexpr std::string_view kReferenceDescription =
    VARNEL_TRANSLATABLE("varnel::design", "%1. Contrast %2 with the reference %3: %4");
// In ContrastVerdict's order: 7:1 and more, 4.5:1, 3:1, less.
inline constexpr std::array<std::string_view, 4> kContrastVerdicts{
    VARNEL_TRANSLATABLE("varnel::design", "AAA"),
    VARNEL_TRANSLATABLE("varnel::design", "AA, and AAA for large text"),
    VARNEL_TRANSLATABLE("varnel::design", "AA for large text only"),
    VARNEL_TRANSLATABLE("varnel::design", "fails AA")};
// --contrast prints the core's English, which must be these.
static_assert(kContrastVerdicts == varnel::kContrastVerdicts,
              "the verdicts' English differs from --contrast's");

// Where the tests read the colours: spots clear of every glyph, caret,
// selection and frame. The band's and the label's are relative to the
// client area, a box's corner to the box's top-left.
struct Point {
    int x;
    int y;
};
inline constexpr Point kBandSpot{50, 35};
inline constexpr Point kLabelSpot{2, 2};
inline constexpr Point kBoxCornerSpot{5, 3};
// What the Windows program's tests read whole: the band less a rim of a
// pixel or two, and a box's bottom-left inside its sunken edge, where the
// digits and the caret, which end two rows above the edge, never reach.
inline constexpr Rect kBandArea{2, 32, 100, 7};
inline constexpr Rect kBoxCornerArea{2, 20, 7, 2};

// Picking from the screen: the magnifier's figures and its place are the
// core's (MagnifierPlace.h); how its code is drawn is the design's.
using varnel::kMagnifierCells;
using varnel::kMagnifierCodeHeight;
using varnel::kMagnifierGap;
using varnel::kMagnifierZoom;
inline constexpr int kMagnifierCodePixels = 13;
inline constexpr Colour kMagnifierCodeBackground{0, 0, 0};
inline constexpr Colour kMagnifierCodeText{255, 255, 255};
// A screen reader hears the code under a moving pointer at most this often;
// a key that moves the pointer is answered at once.
inline constexpr int kMagnifierAnnounceMs = 250;
// Screen pixels an arrow key moves the pointer by, and with Shift.
inline constexpr int kPickStep = 1;
inline constexpr int kPickShiftStep = 10;

inline constexpr std::string_view kMagnifierAccessibleDescription =
    VARNEL_TRANSLATABLE("varnel::design", "Colour under the pointer");
// What a screen reader hears with the code when a pick takes more than one
// pixel: %1 the sample's side, %2 the code, as SampleAnnouncement fills
// them in.
inline constexpr std::string_view kSampleAnnouncement =
    VARNEL_TRANSLATABLE("varnel::design", "%1 by %1 average, %2");
// %1 is the code taken.
inline constexpr std::string_view kPickTaken = VARNEL_TRANSLATABLE("varnel::design", "Picked %1");
inline constexpr std::string_view kPickCancelled = VARNEL_TRANSLATABLE("varnel::design", "Pick cancelled");
inline constexpr std::string_view kPickRefused =
    VARNEL_TRANSLATABLE("varnel::design", "Another program holds the pointer; nothing was picked");

constexpr const Rect& boxRect(Channel channel)
{
    return kBoxRects[static_cast<std::size_t>(channel)];
}

// The label's menu, top to bottom. Adding an entry is a line here and its
// action in each front end's CodeLabel.
enum class MenuAction {
    Separator,
    Copy,
    // The colour in the entry's form.
    CopyAs,
    PasteColour,
    PickFromScreen,
    SelectAll,
    // The mix kept as the colour the label's description measures the
    // contrast against, for the session; Clear Reference lets it go.
    SetReference,
    ClearReference
};

struct MenuEntry {
    MenuAction action;
    // What tests and tools find the entry by.
    std::string_view name;
    // In English, with "&" before the letter that chooses it; the front ends
    // translate it.
    std::string_view text;
    // What CopyAs writes.
    ColourForm form = ColourForm::Code;

    constexpr MenuEntry(MenuAction action, std::string_view name, std::string_view text)
        : action(action), name(name), text(text)
    {
    }
    constexpr MenuEntry(MenuAction action, std::string_view name, ColourForm form, std::string_view text)
        : action(action), name(name), text(text), form(form)
    {
    }
};

inline constexpr MenuEntry kMenuSeparator{MenuAction::Separator, {}, {}};
inline constexpr std::array kLabelMenu{
    MenuEntry{MenuAction::Copy, "edit-copy", VARNEL_TRANSLATABLE("varnel::design", "&Copy")},
    MenuEntry{MenuAction::CopyAs, "copy-css-hex", ColourForm::Hex,
              VARNEL_TRANSLATABLE("varnel::design", "Copy as CSS &Hex")},
    MenuEntry{MenuAction::CopyAs, "copy-css-rgb", ColourForm::Rgb,
              VARNEL_TRANSLATABLE("varnel::design", "Copy as CSS &rgb()")},
    MenuEntry{MenuAction::CopyAs, "copy-css-hsl", ColourForm::Hsl,
              VARNEL_TRANSLATABLE("varnel::design", "Copy as CSS hs&l()")},
    MenuEntry{MenuAction::CopyAs, "copy-css-oklch", ColourForm::Oklch,
              VARNEL_TRANSLATABLE("varnel::design", "Copy as CSS &oklch()")},
    kMenuSeparator,
    MenuEntry{MenuAction::PasteColour, "paste-colour",
              VARNEL_TRANSLATABLE("varnel::design", "&Paste Colour")},
    // Left out where nothing on this desktop can read the screen.
    MenuEntry{MenuAction::PickFromScreen, "pick-from-screen",
              VARNEL_TRANSLATABLE("varnel::design", "Pick from &Screen")},
    kMenuSeparator,
    MenuEntry{MenuAction::SelectAll, "select-all", VARNEL_TRANSLATABLE("varnel::design", "Select All")},
    kMenuSeparator,
    MenuEntry{MenuAction::SetReference, "set-reference",
              VARNEL_TRANSLATABLE("varnel::design", "Se&t as Reference")},
    // Disabled while no reference is kept.
    MenuEntry{MenuAction::ClearReference, "clear-reference",
              VARNEL_TRANSLATABLE("varnel::design", "Clear Re&ference")},
};

// The kept colours' part of the label's menu, below kLabelMenu after a
// separator. Recent Colours and Palette open submenus: their colours, each
// as KeptEntryText gives it, with a swatch; then a separator and the entry
// below that ends each. A submenu with no colour is disabled, unless it has
// a problem of the store to tell (kStoreUnreadable, kStoreNotSaved), which
// it then shows as a disabled line above that entry.
enum class KeptAction { RecentColours, Palette, AddToPalette, ExportPalette, ImportPalette };

struct KeptEntry {
    KeptAction action;
    std::string_view name;
    std::string_view text;
};

inline constexpr std::array kKeptColoursMenu{
    KeptEntry{KeptAction::RecentColours, "recent-colours",
              VARNEL_TRANSLATABLE("varnel::design", "Rece&nt Colours")},
    KeptEntry{KeptAction::Palette, "palette", VARNEL_TRANSLATABLE("varnel::design", "Pal&ette")},
    KeptEntry{KeptAction::AddToPalette, "add-to-palette",
              VARNEL_TRANSLATABLE("varnel::design", "&Add to Palette")},
    // Disabled while the palette is empty.
    KeptEntry{KeptAction::ExportPalette, "export-palette",
              VARNEL_TRANSLATABLE("varnel::design", "E&xport Palette…")},
    KeptEntry{KeptAction::ImportPalette, "import-palette",
              VARNEL_TRANSLATABLE("varnel::design", "&Import Palette…")},
};

// The last entry of Recent Colours.
inline constexpr std::string_view kClearRecentName = "clear-recent-colours";
inline constexpr std::string_view kClearRecent =
    VARNEL_TRANSLATABLE("varnel::design", "&Clear Recent Colours");
// The last entry of Palette: enabled while the mix is in the palette.
inline constexpr std::string_view kRemoveFromPaletteName = "remove-from-palette";
inline constexpr std::string_view kRemoveFromPalette =
    VARNEL_TRANSLATABLE("varnel::design", "&Remove from Palette");

// Said once: on stderr as the store is read, and in both submenus for the
// session. %1 is the path the unreadable store was kept aside under.
inline constexpr std::string_view kStoreUnreadable =
    VARNEL_TRANSLATABLE("varnel::design", "The kept colours could not be read; the old file is %1");
// %1 is the folder that cannot be written.
inline constexpr std::string_view kStoreNotSaved =
    VARNEL_TRANSLATABLE("varnel::design", "Colours are kept for this session only: %1 cannot be written");
// Add to Palette with 10,000 colours in it.
inline constexpr std::string_view kPaletteFull =
    VARNEL_TRANSLATABLE("varnel::design", "The palette is full: it holds 10,000 colours");

// The file dialogs' titles, and what they offer, in PaletteFormat's order.
inline constexpr std::string_view kExportTitle = VARNEL_TRANSLATABLE("varnel::design", "Export Palette");
inline constexpr std::string_view kImportTitle = VARNEL_TRANSLATABLE("varnel::design", "Import Palette");
inline constexpr std::array kPaletteFileKinds{
    VARNEL_TRANSLATABLE("varnel::design", "GIMP palette"),
    VARNEL_TRANSLATABLE("varnel::design", "Adobe Swatch Exchange"),
    VARNEL_TRANSLATABLE("varnel::design", "CSS custom properties"),
    VARNEL_TRANSLATABLE("varnel::design", "Plain text, one colour a line"),
};
// The one message of an import that changed nothing. %1 is the file's name,
// %2 where in it and why, as the palette reader says it.
inline constexpr std::string_view kImportFailed =
    VARNEL_TRANSLATABLE("varnel::design", "%1 was not imported: %2");
// kImportFailed's %2 for a file whose name gives no palette kind: the page
// takes any file dropped on the label.
inline constexpr std::string_view kImportUnknownKind =
    VARNEL_TRANSLATABLE("varnel::design", "its name ends in none of .gpl, .ase, .css, .txt");
// What follows the file's name in kImportFailed: the palette reader's
// reasons, one for each PaletteProblem but None, in its order, as
// PaletteProblemText fills them in: %1 the line or byte, %2 the text that is
// no colour, the version, the count of blocks or the colour model.
inline constexpr std::array<std::string_view, kPaletteProblems> kPaletteProblemTexts{
    VARNEL_TRANSLATABLE("varnel::design", "the file is larger than 1 MB"),
    VARNEL_TRANSLATABLE("varnel::design", "the file holds more than 10,000 colours"),
    VARNEL_TRANSLATABLE("varnel::design", "line %1: a GIMP palette starts with \"GIMP Palette\""),
    VARNEL_TRANSLATABLE("varnel::design", "line %1: \"%2\" is no colour"),
    VARNEL_TRANSLATABLE("varnel::design", "line %1: a comment that is never closed"),
    VARNEL_TRANSLATABLE("varnel::design", "byte %1: an ASE file starts with \"ASEF\""),
    VARNEL_TRANSLATABLE("varnel::design", "byte %1: version %2; only version 1 is read"),
    VARNEL_TRANSLATABLE("varnel::design", "byte %1: %2 blocks cannot fit in the file"),
    VARNEL_TRANSLATABLE("varnel::design", "byte %1: the file ends inside a block"),
    VARNEL_TRANSLATABLE("varnel::design", "byte %1: a block longer than the rest of the file"),
    VARNEL_TRANSLATABLE("varnel::design", "byte %1: a colour entry longer than its block"),
    VARNEL_TRANSLATABLE("varnel::design", "byte %1: a %2 colour; only RGB colours are read"),
    VARNEL_TRANSLATABLE("varnel::design", "byte %1: a colour model that is unknown"),
    VARNEL_TRANSLATABLE("varnel::design", "byte %1: an RGB value outside 0 to 1"),
    VARNEL_TRANSLATABLE("varnel::design", "byte %1: bytes after the last block"),
};
// %1 is the file's name, %2 the system's reason.
inline constexpr std::string_view kExportFailed =
    VARNEL_TRANSLATABLE("varnel::design", "%1 could not be written: %2");
// The name a palette file written by Varnel carries inside.
inline constexpr std::string_view kPaletteName = "Varnel";

// The letter after "&", lower-case; 0 where the text marks none.
constexpr char mnemonic(std::string_view text)
{
    const std::size_t at = text.find('&');
    if (at == std::string_view::npos || at + 1 >= text.size())
        return 0;
    const char letter = text[at + 1];
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

// A letter that chose two entries would only move between them.
static_assert(
    [] {
        std::array<std::string_view, kLabelMenu.size() + kKeptColoursMenu.size()> texts{};
        std::size_t n = 0;
        for (const MenuEntry& entry : kLabelMenu)
            texts[n++] = entry.text;
        for (const KeptEntry& entry : kKeptColoursMenu)
            texts[n++] = entry.text;
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = i + 1; j < n; ++j)
                if (mnemonic(texts[i]) != 0 && mnemonic(texts[i]) == mnemonic(texts[j]))
                    return false;
        return true;
    }(),
    "two entries of the label's menu share a letter");

// holdsColour: whether the clipboard holds a colour, nothing while that is
// not known; referenceKept: whether Set as Reference keeps one.
constexpr bool enabled(MenuAction action, std::optional<bool> holdsColour, bool referenceKept)
{
    if (action == MenuAction::ClearReference)
        return referenceKept;
    return action != MenuAction::PasteColour || PasteColourEnabled(holdsColour);
}

} // namespace varnel::design
