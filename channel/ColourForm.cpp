/*
 * Picks the ColourCode formatter for a form, and looks forms and names up in one shared table.
 */
#include "ColourForm.h"

#include "ColourCode.h"

#include <utility>

namespace varnel {

std::string FormatColour(Colour colour, ColourForm form)
{
    switch (form) {
    case ColourForm::Hex:
        return FormatCssHex(colour);
    case ColourForm::Rgb:
        return FormatCssRgb(colour);
    case ColourForm::Hsl:
        return FormatCssHsl(colour);
    case ColourForm::Oklch:
        return FormatCssOklch(colour);
    case ColourForm::Code:
        break;
    }
    // Code is the hex text less its #: #FF8000 gives FF8000.
    return FormatCssHex(colour).substr(1);
}

namespace {

// A form without a row here has an empty NameOf and cannot be found by name.
constexpr std::pair<std::string_view, ColourForm> kNames[] = {
    {"code", ColourForm::Code}, {"hex", ColourForm::Hex},     {"rgb", ColourForm::Rgb},
    {"hsl", ColourForm::Hsl},   {"oklch", ColourForm::Oklch},
};

} // namespace

// The match is exact and case-sensitive, so "HEX" gives nothing.
std::optional<ColourForm> ColourFormNamed(std::string_view name)
{
    for (const auto& [known, form] : kNames)
        if (name == known)
            return form;
    return std::nullopt;
}

std::string_view NameOf(ColourForm form)
{
    for (const auto& [name, known] : kNames)
        if (form == known)
            return name;
    return {};
}

} // namespace varnel
