#include "Texts.h"

#include <cstdlib>

namespace varnel::win32 {

void missingFromTheTables(const char*)
{
    std::abort();
}

std::wstring_view localText(UINT id)
{
    // With no room given, LoadStringW hands back where the text lies in the
    // resources instead of copying it; the text is not null-terminated.
    const wchar_t* text = nullptr;
    const int length = LoadStringW(GetModuleHandleW(nullptr), id, reinterpret_cast<wchar_t*>(&text), 0);
    return length > 0 ? std::wstring_view(text, static_cast<std::size_t>(length)) : std::wstring_view();
}

std::wstring textOr(UINT id, std::string_view english)
{
    if (const std::wstring_view local = id != 0 ? localText(id) : std::wstring_view(); !local.empty())
        return std::wstring(local);
    const int size = MultiByteToWideChar(CP_UTF8, 0, english.data(), int(english.size()), nullptr, 0);
    std::wstring wide(std::size_t(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, english.data(), int(english.size()), wide.data(), size);
    return wide;
}

} // namespace varnel::win32
