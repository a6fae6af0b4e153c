#include "Launch.h"

#include "Clipboard.h"
#include "ColourForm.h"
#include "ColourStore.h"
#include "CommandLineTexts.h"
#include "ScreenPicker.h"
#include "Texts.h"

#include <windows.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace varnel::win32 {

namespace {

// Line feeds as Windows ends lines.
std::string windowsLines(const std::string& lines)
{
    std::string text;
    for (const char c : lines)
        text += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return text;
}

// In the user's language, each line ended as Windows ends them.
std::string usage()
{
    return windowsLines(
        toUtf8(localText(textId(kUsageLine))) + "\n" + toUtf8(localText(textId(kWindowsHelp))) + "\n" +
        toUtf8(localText(textId(kColourHelp))) + toUtf8(textOr(textIdOrNone(kCopyHelp), kCopyHelp)) +
        toUtf8(textOr(textIdOrNone(kContrastHelp), kContrastHelp)) +
        toUtf8(textOr(textIdOrNone(kKeptColoursHelp), kKeptColoursHelp)));
}

// A program of the window subsystem has standard handles only where its
// starter redirected them; started from a console without that, it writes
// on that console, and from the desktop nowhere at all.
HANDLE standardHandle(DWORD which)
{
    HANDLE handle = GetStdHandle(which);
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE)
        return handle;
    // ERROR_ACCESS_DENIED: attached already, for the other handle.
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED)
        return nullptr;
    handle = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                         nullptr, OPEN_EXISTING, 0, nullptr);
    return handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}

bool writeTo(HANDLE handle, const std::string& text)
{
    if (handle == nullptr)
        return false;
    DWORD written = 0;
    DWORD mode = 0;
    if (GetConsoleMode(handle, &mode)) {
        const std::wstring wide = fromUtf8(text);
        return WriteConsoleW(handle, wide.data(), DWORD(wide.size()), &written, nullptr) &&
               written == wide.size();
    }
    return WriteFile(handle, text.data(), DWORD(text.size()), &written, nullptr) && written == text.size();
}

bool write(DWORD which, const std::string& text)
{
    return writeTo(standardHandle(which), text);
}

// The text goes out whole or the exit status says it did not.
int writeOut(const std::string& text)
{
    if (write(STD_OUTPUT_HANDLE, text))
        return 0;
    write(STD_ERROR_HANDLE, "varnel: cannot write to standard output\r\n");
    return 1;
}

// The store is only read: a store that cannot be read is said, and left
// where it is for the window to keep aside.
int listKeptColours(const CommandLine& command)
{
    const std::wstring folder = StoreFolder();
    const std::wstring path = folder.empty() ? std::wstring() : ColourStore(folder).storePath();
    const StoreListing listing = path.empty() ? StoreListing{} : ReadStoreAsItIs(path);
    if (!listing.readable) {
        write(STD_ERROR_HANDLE, UnreadableStoreLine(toUtf8(path), listing.problem) + "\r\n");
        return 1;
    }
    const std::string listed = KeptColoursListing(command, listing.kept);
    // A palette file goes out byte for byte, as Export Palette... writes it.
    return listed.empty() ? 0 : writeOut(command.file ? listed : windowsLines(listed));
}

CommandLine readCommandLine()
{
    // The C runtime has split the command line as Windows programs do.
    std::vector<std::string> arguments;
    for (int i = 1; i < __argc; ++i)
        arguments.push_back(toUtf8(__wargv[i]));
    return ReadCommandLine(arguments);
}

} // namespace

void tellOnStandardError(const std::string& line)
{
    write(STD_ERROR_HANDLE, windowsLines(line + "\n"));
}

std::optional<Colour> openingColour()
{
    return readCommandLine().colour;
}

std::optional<int> exitBeforeStart()
{
    const CommandLine command = readCommandLine();
    switch (command.request) {
    case CommandLine::Help:
        return writeOut(usage());
    case CommandLine::Version:
        return writeOut("varnel " VARNEL_VERSION "\r\n");
    case CommandLine::Unknown:
        write(STD_ERROR_HANDLE, UnknownArgumentLine(command.unknown) + "\r\n" + usage());
        return 2;
    case CommandLine::NotAColour:
        write(STD_ERROR_HANDLE, NotAColourLine(command.unknown) + "\r\n");
        return 2;
    case CommandLine::Contrast:
        return writeOut(windowsLines(ContrastListing(command)));
    case CommandLine::Pick: {
        const LonePick pick = PickWithoutWindow();
        if (pick.outcome == LonePick::Outcome::Refused) {
            write(STD_ERROR_HANDLE, "varnel: cannot pick from the screen: no window for the picker\r\n");
            return 3;
        }
        if (pick.outcome == LonePick::Outcome::Cancelled)
            return 1;
        // As on Linux: a colour picked and lost must not read as a cancel,
        // and a colour not printed is on the clipboard all the same. From
        // the Start Menu's shortcut there is no standard output at all:
        // with --copy the clipboard is where the colour goes.
        const std::string taken = FormatColour(pick.colour, command.format);
        const HANDLE out = standardHandle(STD_OUTPUT_HANDLE);
        const bool printed = (out == nullptr && command.copy) || writeTo(out, taken + "\r\n");
        if (!printed)
            write(STD_ERROR_HANDLE, "varnel: cannot write to standard output\r\n");
        if (!command.copy)
            return printed ? 0 : 4;
        // Once the clipboard is held, the starter's handles are let go: a
        // pipe that reads the colour ends with the pick, not with the copy.
        const bool served = serveOnClipboard(fromUtf8(taken), [] {
            for (const DWORD which : {STD_OUTPUT_HANDLE, STD_ERROR_HANDLE})
                if (const HANDLE handle = standardHandle(which))
                    CloseHandle(handle);
        });
        if (!served)
            write(STD_ERROR_HANDLE, windowsLines(CopyNotTakenLine("another program holds it") + "\n"));
        return printed && served ? 0 : kCopyNotTaken;
    }
    case CommandLine::Recent:
    case CommandLine::Palette:
        return listKeptColours(command);
    case CommandLine::Start:
        break;
    }
    return std::nullopt;
}

} // namespace varnel::win32
