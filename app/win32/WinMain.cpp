#include "Form1.h"
#include "Launch.h"

#include <objbase.h>

#include <cstdlib>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand)
{
    if (const auto status = varnel::win32::exitBeforeStart())
        return *status;
    // Screen readers reach the controls' accessible objects through COM,
    // which the window's thread joins as a single-threaded apartment.
    const bool com = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    int result = 0;
    {
        varnel::win32::Form1 form(instance);
        form.show(showCommand);
        if (const auto colour = varnel::win32::openingColour())
            form.takeColour(*colour);

        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            // Tab and Shift+Tab walk the boxes, as in a dialog.
            if (!IsDialogMessageW(form.hwnd(), &message)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
        result = static_cast<int>(message.wParam);
    }
    if (com)
        CoUninitialize();
    return result;
}

// libstdc++'s default handler for an exception nobody catches prints the
// exception's type, demangled, to a console this program has not got, and
// the demangler is an eighth of the executable. Ending at once is all that
// handler does for a window program.
namespace __gnu_cxx {
void __verbose_terminate_handler()
{
    std::abort();
}
} // namespace __gnu_cxx
