#include "Form1.h"
#include "Launch.h"

#include <objbase.h>

#include <bits/functexcept.h>
#include <cstdlib>
#include <new>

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

// No code here catches an exception: one thrown ends the program, as
// std::terminate would. libstdc++'s throwing helpers and its default
// handler bring the exception classes with a second string type (44 KB)
// and a demangler for a console a window program has not got (45 KB);
// these end the program the same way without them.
namespace __gnu_cxx {
void __verbose_terminate_handler()
{
    std::abort();
}
} // namespace __gnu_cxx

// libstdc++'s operator new throws std::bad_alloc, which would end the
// program through std::terminate; this ends it at once, and leaves out the
// unwinder and the exception runtime that throwing needs (14 KB). No
// new_handler is ever set, so there is none to call first.
void* operator new(std::size_t size)
{
    if (void* memory = std::malloc(size != 0 ? size : 1))
        return memory;
    std::abort();
}
void operator delete(void* memory) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace std {
void __throw_bad_alloc()
{
    std::abort();
}
void __throw_bad_array_new_length()
{
    std::abort();
}
void __throw_bad_function_call()
{
    std::abort();
}
void __throw_length_error(const char*)
{
    std::abort();
}
void __throw_logic_error(const char*)
{
    std::abort();
}
void __throw_out_of_range_fmt(const char*, ...)
{
    std::abort();
}
} // namespace std
