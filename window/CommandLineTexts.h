// What --help says, in English; each program translates it. The rules of
// the command line are the core's, in channel/CommandLine.h.
#pragma once

#include "CommandLine.h"
#include "Translatable.h"

namespace varnel {

// What --help says, in English; each program shows it in the user's
// language: the usage line, the program's own lines, then the lines about
// COLOUR and --pick, --copy, and --contrast, that both share.
inline constexpr const char* kCommandLineContext = "varnel::CommandLine";
inline constexpr const char* kUsageLine = VARNEL_TRANSLATABLE(
    "varnel::CommandLine",
    "Usage: varnel [--help | --version | COLOUR | --pick [--copy] [--format=code|hex|rgb|hsl|oklch]]");
inline constexpr const char* kQtHelp = VARNEL_TRANSLATABLE(
    "varnel::CommandLine", "Opens the colour mixer's window on the desktop session's display\n"
                           "(WAYLAND_DISPLAY or DISPLAY). Type red, green and blue, each 0 to 255.");
inline constexpr const char* kWindowsHelp = VARNEL_TRANSLATABLE(
    "varnel::CommandLine", "Opens the colour mixer's window. Type red, green and blue, each 0 to 255.");
inline constexpr const char* kColourHelp = VARNEL_TRANSLATABLE(
    "varnel::CommandLine", "COLOUR opens the window with that mix, as Paste Colour would: any opaque\n"
                           "CSS colour, such as FF8000, '#ff8000', 'hsl(30 100% 50%)' or rebeccapurple.\n"
                           "--pick opens no window: pick a pixel of the screen, and its colour is\n"
                           "printed in the --format given (code FF8000 unless told; hex #FF8000, rgb,\n"
                           "hsl or oklch). Status 0 when picked, 1 when cancelled, 3 where nothing\n"
                           "can be picked, 4 when the colour cannot be written.\n");
// After kColourHelp.
inline constexpr const char* kCopyHelp = VARNEL_TRANSLATABLE(
    "varnel::CommandLine", "--copy, with --pick, puts the colour on the clipboard too, in the same form,\n"
                           "and a part of varnel with no window keeps it there until another program\n"
                           "copies. Status 3 where no program without a window can hold the clipboard\n"
                           "(Wayland), 4 when it cannot be put there; the colour is printed all the same.\n");
// After kCopyHelp.
inline constexpr const char* kContrastHelp = VARNEL_TRANSLATABLE(
    "varnel::CommandLine", "--contrast COLOUR COLOUR opens no window: it prints the two colours' WCAG 2\n"
                           "contrast ratio, cut to two decimals (4.47:1), then on a line of its own\n"
                           "WCAG 2's verdict for text, in English (such as \"AA for large text only\").\n"
                           "Status 0, or 2 when a text is no colour.\n");

// The desktop programs' lines about the kept colours, after kContrastHelp.
inline constexpr const char* kKeptColoursHelp = VARNEL_TRANSLATABLE(
    "varnel::CommandLine", "--recent prints the recent colours, newest first, and --palette the palette,\n"
                           "one a line in a --format as for --pick; --palette --format=gpl, ase, css or\n"
                           "txt prints the palette as that file. Status 1 when they cannot be read.\n");

} // namespace varnel
