#include "Texts.h"

#include <cstdlib>
#include <utility>
#include <vector>

namespace varnel::win32 {

namespace {

// The texts of the user's language, widened once. The executable carries
// each language's as UTF-8, each text ended by a NUL, in id order: two
// thirds of the size of string tables' UTF-16 over these languages. Windows
// picks the language as it does for string tables, by the same lookup.
class LocalTexts {
  public:
    LocalTexts()
    {
        HMODULE module = GetModuleHandleW(nullptr);
        HRSRC found = FindResourceW(module, L"TEXTS", RT_RCDATA);
        HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
        const char* bytes = loaded ? static_cast<const char*>(LockResource(loaded)) : nullptr;
        const int size = bytes ? static_cast<int>(SizeofResource(module, found)) : 0;
        const int length = size > 0 ? MultiByteToWideChar(CP_UTF8, 0, bytes, size, nullptr, 0) : 0;
        all_.resize(static_cast<std::size_t>(length));
        if (length > 0)
            MultiByteToWideChar(CP_UTF8, 0, bytes, size, all_.data(), length);
        // Only whole texts count: one without its NUL is not one.
        for (std::size_t start = 0, end; (end = all_.find(L'\0', start)) != std::wstring::npos;
             start = end + 1)
            texts_.emplace_back(start, end - start);
    }

    std::wstring_view text(UINT id) const
    {
        if (id < kFirstTextId || id - kFirstTextId >= texts_.size())
            return {};
        const auto [start, length] = texts_[id - kFirstTextId];
        return std::wstring_view(all_).substr(start, length);
    }

  private:
    std::wstring all_;
    std::vector<std::pair<std::size_t, std::size_t>> texts_;
};

} // namespace

void missingFromTheTables(const char*)
{
    std::abort();
}

std::wstring_view localText(UINT id)
{
    static const LocalTexts texts;
    return texts.text(id);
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
