#include "Form1.h"
#include "Launch.h"

#include <objbase.h>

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
            form.openWith(*colour);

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
