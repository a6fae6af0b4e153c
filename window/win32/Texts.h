// The program's texts in the user's language. They are translated once, for
// the Qt program; the build turns those translations into resources of the
// executable, one per language, and Windows finds the one of the user's
// display language (US English where it has none).
#pragma once

#include "TextTable.h"

#include <windows.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace varnel::win32 {

// A text's string id, found by its English wording. A wording the
// translations do not hold stops the build: run the Qt build's
// update_translations target, and translate what it adds.
// Reached only from a constant evaluation that then fails: the build stops
// where a text or an entry is missing.
[[noreturn]] void missingFromTheTables(const char* what);

consteval UINT textId(std::string_view english)
{
    for (std::size_t i = 0; i < kEnglishTexts.size(); ++i)
        if (kEnglishTexts[i] == english)
            return static_cast<UINT>(kFirstTextId + i);
    missingFromTheTables("not in the translations");
}

// The same for a text new enough that the translations may not hold it
// yet: 0 where they do not, and the program shows it in English.
consteval UINT textIdOrNone(std::string_view english)
{
    for (std::size_t i = 0; i < kEnglishTexts.size(); ++i)
        if (kEnglishTexts[i] == english)
            return static_cast<UINT>(kFirstTextId + i);
    return 0;
}

template <std::size_t N> consteval std::array<UINT, N> textIds(const std::array<std::string_view, N>& english)
{
    std::array<UINT, N> ids{};
    for (std::size_t i = 0; i < N; ++i)
        ids[i] = textId(english[i]);
    return ids;
}

// The text of textIdOrNone's id in the user's language, or the English as
// written where it has none.
std::wstring textOr(UINT id, std::string_view english);

// The text in the user's language, read from the executable's resources
// once: it lives as long as the program.
std::wstring_view localText(UINT id);

} // namespace varnel::win32
