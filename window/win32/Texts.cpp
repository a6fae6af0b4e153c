#include "Texts.h"

namespace varnel::win32 {

std::wstring_view localText(UINT id)
{
    // With no room given, LoadStringW hands back where the text lies in the
    // resources instead of copying it; the text is not null-terminated.
    const wchar_t* text = nullptr;
    const int length = LoadStringW(GetModuleHandleW(nullptr), id, reinterpret_cast<wchar_t*>(&text), 0);
    return length > 0 ? std::wstring_view(text, static_cast<std::size_t>(length)) : std::wstring_view();
}

} // namespace varnel::win32
