#include "CssColour.h"

#include "ColourSpace.h"
#include "CssNumber.h"
#include "NamedColours.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <string>
#include <utility>

namespace varnel {

namespace {

using View = std::u16string_view;
using namespace std::string_view_literals;

// The tokens of CSS Syntax a colour is made of; anything else is Bad.
enum class Kind { Number, Percentage, Dimension, Ident, Function, Hash, Comma, Slash, Close, End, Bad };

// A token's name, held in place. Every name a colour can use (a function,
// unit, keyword or colour name, a hash's digits) is far shorter than this;
// a longer one is kept as the empty name, which, like it, is none of them.
class Name {
  public:
    Name() = default;
    // Only the characters held are copied: a token is made and moved
    // several times for each one read.
    Name(const Name& other) : size_(other.size_) { std::copy_n(other.chars_.data(), held(), chars_.data()); }
    Name& operator=(const Name& other)
    {
        size_ = other.size_;
        std::copy_n(other.chars_.data(), held(), chars_.data());
        return *this;
    }

    void push_back(char16_t c)
    {
        if (size_ < kKept)
            chars_[size_] = c;
        if (size_ <= kKept)
            ++size_;
    }

    operator View() const { return size_ <= kKept ? View(chars_.data(), size_) : View(); }
    bool operator==(View other) const { return View(*this) == other; }

  private:
    static constexpr std::size_t kKept = 32;
    std::size_t held() const { return std::min(size_, kKept); }

    std::array<char16_t, kKept> chars_; // the first size_ of them set
    std::size_t size_ = 0;
};

struct Token {
    Token(Kind k = Kind::Bad, double v = 0, Name n = {}) : kind(k), value(v), name(n) {}

    Kind kind = Kind::Bad;
    double value = 0;
    // Idents, function names, units and hash names, ASCII letters lowered:
    // CSS keywords are ASCII case-insensitive.
    Name name;
};

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

int hexValue(char16_t c)
{
    if (isDigit(c))
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

bool isWhitespace(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

bool isNameStart(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c >= 0x80;
}

bool isNameChar(char16_t c)
{
    return isNameStart(c) || isDigit(c) || c == u'-';
}

char16_t lowered(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

class Tokenizer {
  public:
    explicit Tokenizer(View text) : text_(text) {}

    // Where the next token begins, or the text's end: what a bare code may
    // have before it is what CSS allows before a colour.
    std::size_t nextTokenStart()
    {
        skipBlanksAndComments();
        return pos_;
    }

    // The next token, blanks and comments skipped: between the parts of a
    // colour they mean nothing.
    Token next()
    {
        skipBlanksAndComments();
        if (pos_ == text_.size())
            return {Kind::End};
        const char16_t c = text_[pos_];
        if (startsNumber(pos_))
            return numeric();
        if (startsIdent(pos_))
            return identLike();
        ++pos_;
        switch (c) {
        case u'#':
            if (pos_ < text_.size() && (isNameChar(text_[pos_]) || validEscape(pos_)))
                return {Kind::Hash, 0, name()};
            return {};
        case u',':
            return {Kind::Comma};
        case u'/':
            return {Kind::Slash};
        case u')':
            return {Kind::Close};
        default:
            return {};
        }
    }

  private:
    char16_t at(std::size_t i) const { return i < text_.size() ? text_[i] : u'\0'; }

    // A comment left open runs to the end of the text, as in a style sheet.
    void skipBlanksAndComments()
    {
        for (;;) {
            while (pos_ < text_.size() && isWhitespace(text_[pos_]))
                ++pos_;
            if (at(pos_) != u'/' || at(pos_ + 1) != u'*')
                return;
            const std::size_t end = text_.find(u"*/"sv, pos_ + 2);
            pos_ = end == View::npos ? text_.size() : end + 2;
        }
    }

    // A backslash escapes anything but a line end; one at the very end
    // escapes nothing here.
    bool validEscape(std::size_t i) const
    {
        return at(i) == u'\\' && i + 1 < text_.size() && text_[i + 1] != u'\n' && text_[i + 1] != u'\r' &&
               text_[i + 1] != u'\f';
    }

    bool startsIdent(std::size_t i) const
    {
        const char16_t c = at(i);
        if (c == u'-')
            return isNameStart(at(i + 1)) || at(i + 1) == u'-' || validEscape(i + 1);
        if (i < text_.size() && isNameStart(c))
            return true;
        return validEscape(i);
    }

    bool startsNumber(std::size_t i) const
    {
        char16_t c = at(i);
        if (c == u'+' || c == u'-')
            c = at(++i);
        if (isDigit(c))
            return true;
        return c == u'.' && isDigit(at(i + 1));
    }

    Name name()
    {
        Name out;
        while (pos_ < text_.size()) {
            const char16_t c = text_[pos_];
            if (isNameChar(c)) {
                out.push_back(lowered(c));
                ++pos_;
            } else if (validEscape(pos_)) {
                ++pos_;
                out.push_back(lowered(escaped()));
            } else {
                break;
            }
        }
        return out;
    }

    char16_t escaped()
    {
        if (hexValue(text_[pos_]) < 0)
            return text_[pos_++];
        std::uint32_t point = 0;
        for (int k = 0; k < 6 && pos_ < text_.size() && hexValue(text_[pos_]) >= 0; ++k)
            point = point * 16 + static_cast<std::uint32_t>(hexValue(text_[pos_++]));
        if (at(pos_) == u'\r' && at(pos_ + 1) == u'\n')
            pos_ += 2;
        else if (pos_ < text_.size() && isWhitespace(text_[pos_]))
            ++pos_;
        // Nothing a colour's name could hold lies beyond ASCII, so a code
        // point that needs two units is kept as a stand-in that matches
        // nothing.
        if (point == 0 || point >= 0xD800)
            return u'\uFFFD';
        return static_cast<char16_t>(point);
    }

    Token numeric()
    {
        View rest = text_.substr(pos_);
        const double value = *ConsumeCssNumber(rest);
        pos_ = text_.size() - rest.size();
        if (startsIdent(pos_))
            return {Kind::Dimension, value, name()};
        if (at(pos_) == u'%' && pos_ < text_.size()) {
            ++pos_;
            return {Kind::Percentage, value};
        }
        return {Kind::Number, value};
    }

    Token identLike()
    {
        const Name word = name();
        if (at(pos_) == u'(' && pos_ < text_.size()) {
            ++pos_;
            return {Kind::Function, 0, word};
        }
        return {Kind::Ident, 0, word};
    }

    View text_;
    std::size_t pos_ = 0;
};

std::optional<Colour> hexColour(View digits)
{
    const std::size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8)
        return std::nullopt;
    std::array<int, 4> channels{0, 0, 0, 255};
    const std::size_t width = n <= 4 ? 1 : 2;
    for (std::size_t i = 0; i * width < n; ++i) {
        int value = 0;
        for (std::size_t k = 0; k < width; ++k) {
            const int d = hexValue(digits[i * width + k]);
            if (d < 0)
                return std::nullopt;
            value = value * 16 + d;
        }
        channels[i] = width == 1 ? value * 17 : value;
    }
    if (channels[3] != 255)
        return std::nullopt;
    return Colour{channels[0], channels[1], channels[2]};
}

// The arguments of a colour function: three components and an alpha.
struct Arguments {
    std::array<Token, 3> components;
    std::optional<Token> alpha;
    bool legacy = false; // the comma syntax
};

bool isNone(const Token& t)
{
    return t.kind == Kind::Ident && t.name == u"none"sv;
}

bool isComponent(const Token& t)
{
    return t.kind == Kind::Number || t.kind == Kind::Percentage || t.kind == Kind::Dimension || isNone(t);
}

// A function's arguments as tokens: no colour function takes more than
// seven (three components, two commas, and a comma or slash before alpha).
struct ArgumentList {
    static constexpr std::size_t kMost = 7;
    std::array<Token, kMost> tokens;
    std::size_t size = 0;

    const Token& operator[](std::size_t i) const { return tokens[i]; }
};

// "a, b, c[, alpha]", without none.
std::optional<Arguments> legacyArguments(ArgumentList& list)
{
    if (list.size != 5 && list.size != 7)
        return std::nullopt;
    for (std::size_t i = 0; i < list.size; ++i) {
        const bool wantComma = i % 2 == 1;
        if (wantComma != (list[i].kind == Kind::Comma) || isNone(list[i]) || list[i].kind == Kind::Slash)
            return std::nullopt;
    }
    Arguments args;
    args.legacy = true;
    for (std::size_t i = 0; i < 3; ++i)
        args.components[i] = std::move(list.tokens[2 * i]);
    if (list.size == 7)
        args.alpha = std::move(list.tokens[6]);
    return args;
}

// "a b c [/ alpha]".
std::optional<Arguments> modernArguments(ArgumentList& list)
{
    if (list.size != 3 && list.size != 5)
        return std::nullopt;
    Arguments args;
    for (std::size_t i = 0; i < 3; ++i) {
        if (list[i].kind == Kind::Slash)
            return std::nullopt;
        args.components[i] = std::move(list.tokens[i]);
    }
    if (list.size == 5) {
        if (list[3].kind != Kind::Slash || list[4].kind == Kind::Slash)
            return std::nullopt;
        args.alpha = std::move(list.tokens[4]);
    }
    return args;
}

// Everything up to the closing parenthesis, in the space syntax or, where
// allowed, the comma syntax.
std::optional<Arguments> readArguments(Tokenizer& tokens, bool legacyAllowed)
{
    ArgumentList list;
    bool commas = false;
    for (Token t = tokens.next(); t.kind != Kind::Close; t = tokens.next()) {
        if (t.kind != Kind::Comma && t.kind != Kind::Slash && !isComponent(t))
            return std::nullopt; // also a nested function, an open end, a stray token
        if (list.size == ArgumentList::kMost)
            return std::nullopt; // more than any colour function takes
        commas = commas || t.kind == Kind::Comma;
        list.tokens[list.size++] = std::move(t);
    }
    if (!commas)
        return modernArguments(list);
    if (!legacyAllowed)
        return std::nullopt;
    return legacyArguments(list);
}

// How a browser keeps a function's numbers: Chromium's parser holds those of
// rgb() and hsl() in single precision (hsl(0 0% 49.999999%) is 128 grey),
// those of color() and hwb() in double, so that the 0.7 of
// color(srgb 1 0.7 0) is 178.5 of 255 exactly and rounds up.
enum class Precision { Single, Double };

double kept(double value, Precision precision)
{
    if (precision == Precision::Single)
        return SinglePrecision(value);
    // An infinity still stops at the largest float, as in the browser.
    if (std::isnan(value))
        return 0.0;
    return std::clamp(value, -double{FLT_MAX}, double{FLT_MAX});
}

// A number or a percentage, none as zero; percentages scaled so that 100%
// is `hundredPercent`.
std::optional<double> numberOrPercentage(const Token& t, double hundredPercent,
                                         Precision precision = Precision::Single)
{
    if (isNone(t))
        return 0.0;
    if (t.kind == Kind::Number)
        return kept(t.value, precision);
    if (t.kind == Kind::Percentage)
        return kept(t.value, precision) / 100.0 * hundredPercent;
    return std::nullopt;
}

std::optional<double> angleDegrees(const Token& t)
{
    if (isNone(t))
        return 0.0;
    const double value = SinglePrecision(t.value);
    if (t.kind == Kind::Number)
        return value;
    if (t.kind != Kind::Dimension)
        return std::nullopt;
    constexpr double pi = 3.14159265358979323846;
    if (t.name == u"deg"sv)
        return value;
    if (t.name == u"grad"sv)
        return value * 0.9;
    if (t.name == u"rad"sv)
        return value * 180.0 / pi;
    if (t.name == u"turn"sv)
        return value * 360.0;
    return std::nullopt;
}

// The hue wrapped into [0, 360) before anything turns it into radians: an
// infinite hue, kept as the largest float (a whole number of turns), is 0
// as a browser takes it, where its radians would be no angle at all.
std::optional<double> hueDegrees(const Token& t)
{
    const std::optional<double> degrees = angleDegrees(t);
    if (!degrees)
        return std::nullopt;
    return NormalisedHue(*degrees);
}

// Whether the alpha, if any, is fully opaque: clamped into 0 to 1, a colour
// is only kept at 1.
bool opaque(const std::optional<Token>& alpha)
{
    if (!alpha)
        return true;
    const std::optional<double> value = numberOrPercentage(*alpha, 1.0);
    return value && *value >= 1.0;
}

std::optional<Colour> rgbFunction(const Arguments& args)
{
    const Kind first = args.components[0].kind;
    std::array<int, 3> channels{};
    for (std::size_t i = 0; i < 3; ++i) {
        const Token& t = args.components[i];
        // The comma syntax takes three numbers or three percentages.
        if (args.legacy && t.kind != first)
            return std::nullopt;
        const std::optional<double> value = numberOrPercentage(t, 255.0);
        if (!value)
            return std::nullopt;
        channels[i] = RoundChannel(std::clamp(*value, 0.0, 255.0));
    }
    return Colour{channels[0], channels[1], channels[2]};
}

std::optional<Colour> hslOrHwbFunction(const Arguments& args, bool hwb)
{
    const std::optional<double> hue = hueDegrees(args.components[0]);
    std::array<double, 2> percents{};
    for (std::size_t i = 0; i < 2; ++i) {
        const Token& t = args.components[i + 1];
        // The comma syntax takes percentages only, the space syntax numbers
        // too (50 meaning 50%).
        if (args.legacy && t.kind != Kind::Percentage)
            return std::nullopt;
        if (t.kind == Kind::Number || t.kind == Kind::Percentage)
            percents[i] = kept(t.value, hwb ? Precision::Double : Precision::Single);
        else if (!isNone(t))
            return std::nullopt;
    }
    if (!hue)
        return std::nullopt;
    if (hwb) {
        // A negative whiteness or blackness is clamped before converting,
        // as Chromium does; above 100% the two still make a grey together.
        const double whiteness = std::max(0.0, percents[0]) / 100.0;
        const double blackness = std::max(0.0, percents[1]) / 100.0;
        return ClipTo8Bit(SrgbFromHwb(*hue, whiteness, blackness));
    }
    return ResolveHsl(*hue, percents[0], percents[1]);
}

// lab(), lch(), oklab() and oklch(): the lightness's 100%, the a and b
// axes' (or the chroma's) 100%.
std::optional<Colour> labFunction(const Arguments& args, bool ok, bool polar)
{
    const double lightnessScale = ok ? 1.0 : 100.0;
    const std::optional<double> lightness = numberOrPercentage(args.components[0], lightnessScale);
    const double axisScale = ok ? 0.4 : (polar ? 150.0 : 125.0);
    const std::optional<double> second = numberOrPercentage(args.components[1], axisScale);
    const std::optional<double> third =
        polar ? hueDegrees(args.components[2]) : numberOrPercentage(args.components[2], axisScale);
    if (!lightness || !second || !third)
        return std::nullopt;
    const double l = std::clamp(*lightness, 0.0, lightnessScale);
    if (ok && polar)
        return ResolveOklch(l, *second, *third);
    Lab lab{l, *second, *third};
    if (polar)
        lab = LabFromPolar({l, std::max(0.0, *second), *third});
    if (ok)
        return GamutMapOklabTo8Bit(lab);
    return GamutMapTo8Bit(SrgbFromLab(lab));
}

std::optional<ColorFunctionSpace> colorSpace(View name)
{
    static constexpr std::array<std::pair<std::u16string_view, ColorFunctionSpace>, 10> spaces{{
        {u"srgb", ColorFunctionSpace::Srgb},
        {u"srgb-linear", ColorFunctionSpace::SrgbLinear},
        {u"display-p3", ColorFunctionSpace::DisplayP3},
        {u"display-p3-linear", ColorFunctionSpace::DisplayP3Linear},
        {u"a98-rgb", ColorFunctionSpace::A98Rgb},
        {u"prophoto-rgb", ColorFunctionSpace::ProphotoRgb},
        {u"rec2020", ColorFunctionSpace::Rec2020},
        {u"xyz", ColorFunctionSpace::XyzD65},
        {u"xyz-d50", ColorFunctionSpace::XyzD50},
        {u"xyz-d65", ColorFunctionSpace::XyzD65},
    }};
    for (const auto& [spaceName, space] : spaces)
        if (name == spaceName)
            return space;
    return std::nullopt;
}

std::optional<Colour> colorFunction(Tokenizer& tokens)
{
    const Token spaceName = tokens.next();
    if (spaceName.kind != Kind::Ident)
        return std::nullopt;
    const std::optional<ColorFunctionSpace> space = colorSpace(spaceName.name);
    const std::optional<Arguments> args = readArguments(tokens, false);
    if (!space || !args || !opaque(args->alpha))
        return std::nullopt;
    std::array<double, 3> c{};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::optional<double> value = numberOrPercentage(args->components[i], 1.0, Precision::Double);
        if (!value)
            return std::nullopt;
        c[i] = *value;
    }
    return GamutMapTo8Bit(SrgbFromColorFunction(*space, {c[0], c[1], c[2]}));
}

std::optional<Colour> function(View name, Tokenizer& tokens)
{
    if (name == u"color"sv)
        return colorFunction(tokens);
    const bool rgb = name == u"rgb"sv || name == u"rgba"sv;
    const bool hsl = name == u"hsl"sv || name == u"hsla"sv;
    const bool hwb = name == u"hwb"sv;
    const bool lab = name == u"lab"sv || name == u"oklab"sv;
    const bool lch = name == u"lch"sv || name == u"oklch"sv;
    if (!rgb && !hsl && !hwb && !lab && !lch)
        return std::nullopt;
    const std::optional<Arguments> args = readArguments(tokens, rgb || hsl);
    if (!args || !opaque(args->alpha))
        return std::nullopt;
    if (rgb)
        return rgbFunction(*args);
    if (hsl || hwb)
        return hslOrHwbFunction(*args, hwb);
    return labFunction(*args, name.front() == u'o', lch);
}

} // namespace

double SinglePrecision(double value)
{
    // A browser keeps a number in a float; a value beyond its range, or an
    // infinity, is kept as its largest.
    if (std::isnan(value))
        return 0.0;
    return static_cast<double>(static_cast<float>(std::clamp(value, -double{FLT_MAX}, double{FLT_MAX})));
}

Rgb ResolvedHslComponents(double hue, double saturationPercent, double lightnessPercent)
{
    // Saturation and lightness are clamped into 0 to 100% before converting,
    // as Chromium does: hsl(120 200% 25%) is 0,128,0 there, where the
    // formula on the raw numbers gives 0,191,0.
    const double saturation = std::clamp(saturationPercent, 0.0, 100.0) / 100.0;
    const double lightness = std::clamp(lightnessPercent, 0.0, 100.0) / 100.0;
    return SrgbFromHsl(hue, saturation, lightness);
}

Colour ResolveHsl(double hue, double saturationPercent, double lightnessPercent)
{
    return ClipTo8Bit(ResolvedHslComponents(hue, saturationPercent, lightnessPercent));
}

Colour ResolveOklch(double lightness, double chroma, double hue)
{
    const double l = std::clamp(lightness, 0.0, 1.0);
    return GamutMapOklabTo8Bit(LabFromPolar({l, std::max(0.0, chroma), hue}));
}

std::optional<Colour> ReadBareCssHex(std::u16string_view text)
{
    // The six digits are what the tokenizer would take as the hash's name
    // had the # been there: no name character may follow them.
    const std::size_t start = Tokenizer(text).nextTokenStart();
    constexpr std::size_t width = 6;
    if (text.size() - start < width)
        return std::nullopt;
    const View digits = text.substr(start, width);
    if (!std::all_of(digits.begin(), digits.end(), [](char16_t c) { return hexValue(c) >= 0; }))
        return std::nullopt;
    const View rest = text.substr(start + width);
    if (!rest.empty() && (isNameChar(rest.front()) || rest.front() == u'\\'))
        return std::nullopt;
    if (Tokenizer(rest).next().kind != Kind::End)
        return std::nullopt;
    return hexColour(digits);
}

std::optional<Colour> ReadCssColour(std::u16string_view text)
{
    Tokenizer tokens(text);
    const Token first = tokens.next();
    std::optional<Colour> colour;
    if (first.kind == Kind::Hash) {
        colour = hexColour(first.name);
    } else if (first.kind == Kind::Ident) {
        if (const NamedColour* named = FindNamedColour(first.name))
            colour = named->colour;
    } else if (first.kind == Kind::Function) {
        colour = function(first.name, tokens);
    }
    if (!colour || tokens.next().kind != Kind::End)
        return std::nullopt;
    return colour;
}

} // namespace varnel
