#include "ColourCode.h"

#include <array>
#include <string_view>

namespace varnel {

namespace {

using View = std::u16string_view;

// Blanks a copied line may carry: spaces, tabs and the line end a terminal
// or an editor copies with it. Nothing wider: a full-width space is no blank
// here, as a full-width digit is no digit.
bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

View trimmed(View text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

int hexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

std::optional<Colour> readHex(View digits)
{
    std::array<int, 6> d{};
    if (digits.size() != 3 && digits.size() != 6)
        return std::nullopt;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        d[i] = hexDigit(digits[i]);
        if (d[i] < 0)
            return std::nullopt;
    }
    if (digits.size() == 3) // #RGB stands for #RRGGBB
        return Colour{d[0] * 17, d[1] * 17, d[2] * 17};
    return Colour{d[0] * 16 + d[1], d[2] * 16 + d[3], d[4] * 16 + d[5]};
}

// One number of rgb(): blanks, ASCII digits, blanks, then the separator.
// Leading zeros are allowed (007), as CSS allows them.
std::optional<int> readComponent(View& rest, char16_t separator)
{
    rest = trimmed(rest);
    int value = 0;
    std::size_t digits = 0;
    while (digits < rest.size() && rest[digits] >= u'0' && rest[digits] <= u'9') {
        value = value * 10 + (rest[digits] - u'0');
        if (value > 255)
            return std::nullopt;
        ++digits;
    }
    if (digits == 0)
        return std::nullopt;
    rest.remove_prefix(digits);
    rest = trimmed(rest);
    if (rest.empty() || rest.front() != separator)
        return std::nullopt;
    rest.remove_prefix(1);
    return value;
}

bool startsWithRgb(View text)
{
    // CSS function names are ASCII case-insensitive: RGB( is rgb(.
    constexpr View name = u"rgb(";
    if (text.size() < name.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char16_t c = text[i];
        if (c >= u'A' && c <= u'Z')
            c = static_cast<char16_t>(c - u'A' + u'a');
        if (c != name[i])
            return false;
    }
    return true;
}

std::optional<Colour> readRgb(View text)
{
    text.remove_prefix(4);
    const std::optional<int> r = readComponent(text, u',');
    const std::optional<int> g = r ? readComponent(text, u',') : std::nullopt;
    const std::optional<int> b = g ? readComponent(text, u')') : std::nullopt;
    if (!b || !text.empty())
        return std::nullopt;
    return Colour{*r, *g, *b};
}

} // namespace

std::optional<Colour> ReadColour(const Text& text)
{
    const View code = trimmed(text);
    if (startsWithRgb(code))
        return readRgb(code);
    if (!code.empty() && code.front() == u'#')
        return readHex(code.substr(1));
    // Without the # only the six-digit form: three digits could be a number.
    if (code.size() == 6)
        return readHex(code);
    return std::nullopt;
}

std::string FormatCssHex(Colour colour)
{
    // Appended in place: GCC 12 at -O3 warns falsely of overlapping copies
    // in "#" + std::string.
    std::string css = "#";
    for (int channel : {colour.r, colour.g, colour.b})
        css += FormatCode(channel);
    return css;
}

std::string FormatCssRgb(Colour colour)
{
    return "rgb(" + std::to_string(colour.r) + ", " + std::to_string(colour.g) + ", " +
           std::to_string(colour.b) + ")";
}

} // namespace varnel
