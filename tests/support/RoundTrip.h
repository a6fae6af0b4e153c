// Every form Varnel writes a colour in must read back as that colour: shared
// by the sampled round trip of the unit tests and the exhaustive one of the
// fuzz build.
#pragma once

#include "ColourCode.h"
#include "ColourSpace.h"
#include "CssColour.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace varnel::testing {

// The forms Varnel writes a colour in: the label's bare code, then the
// copies' forms.
enum class Form { Code, Hex, Rgb, Hsl, Oklch };
inline constexpr std::array<Form, 5> kForms{Form::Code, Form::Hex, Form::Rgb, Form::Hsl, Form::Oklch};

inline const char* formName(Form form)
{
    constexpr std::array<const char*, 5> names{"code", "hex", "rgb", "hsl", "oklch"};
    return names.at(static_cast<std::size_t>(form));
}

inline std::string writtenForm(Form form, Colour colour)
{
    switch (form) {
    case Form::Code:
        return FormatCssHex(colour).substr(1);
    case Form::Hex:
        return FormatCssHex(colour);
    case Form::Rgb:
        return FormatCssRgb(colour);
    case Form::Hsl:
        return FormatCssHsl(colour);
    case Form::Oklch:
        return FormatCssOklch(colour);
    }
    return {};
}

inline std::array<std::string, 5> writtenForms(Colour colour)
{
    std::array<std::string, 5> forms;
    for (std::size_t i = 0; i < forms.size(); ++i)
        forms[i] = writtenForm(kForms[i], colour);
    return forms;
}

// The numbers of an oklch() text as written: lightness in percent, chroma,
// hue.
inline std::optional<std::array<double, 3>> oklchNumbers(const std::string& text)
{
    constexpr std::string_view start = "oklch(";
    if (!text.starts_with(start) || !text.ends_with(')'))
        return std::nullopt;
    std::array<double, 3> n{};
    const char* at = text.data() + start.size();
    const char* const end = text.data() + text.size() - 1;
    for (std::size_t i = 0; i < 3; ++i) {
        const std::from_chars_result read = std::from_chars(at, end, n[i]);
        if (read.ec != std::errc())
            return std::nullopt;
        at = read.ptr;
        const std::string_view after = i == 0 ? "% " : i == 1 ? " " : "";
        if (std::string_view(at, static_cast<std::size_t>(end - at)).substr(0, after.size()) != after)
            return std::nullopt;
        at += after.size();
    }
    if (at != end)
        return std::nullopt;
    return n;
}

// How far inside its step each channel of the single-precision model must
// lie: Chromium 156's canvas strays from the model by up to 0.024 of a step
// (measured on 900,000 channels).
constexpr double kPaintedMargin = 0.05;

// What a browser painting in single precision makes of an oklch() text: its
// 8 bits, or nothing where a channel lies within `margin` of a half step,
// where a browser's own float arithmetic may go either way.
inline std::optional<Colour> paintedInSinglePrecision(const std::array<double, 3>& n, double margin)
{
    const Rgb rgb = SinglePrecisionSrgbFromOklch(n[0] / 100, n[1], n[2]);
    std::array<int, 3> out{};
    const std::array<double, 3> v{rgb.r, rgb.g, rgb.b};
    for (std::size_t i = 0; i < 3; ++i) {
        const double steps = std::clamp(v[i], 0.0, 1.0) * 255;
        out[i] = static_cast<int>(std::floor(steps + 0.5));
        const double fromHalf = std::fabs(steps - std::floor(steps) - 0.5);
        if (steps > 0 && steps < 255 && fromHalf < margin)
            return std::nullopt;
    }
    return Colour{out[0], out[1], out[2]};
}

// Every reading an oklch() copy must survive besides Varnel's own: a reader
// keeping the numbers in double precision, as CSS's sample code and
// colorjs.io do, and a browser's single-precision painting.
inline std::optional<std::string> oklchReadingAmiss(const std::string& written, Colour colour, double margin)
{
    const std::optional<std::array<double, 3>> n = oklchNumbers(written);
    if (!n)
        return "unreadable numbers";
    const Colour exact = ResolveOklch((*n)[0] / 100, (*n)[1], (*n)[2]);
    if (exact != colour)
        return "read in double precision as " + FormatCssHex(exact);
    const std::optional<Colour> painted = paintedInSinglePrecision(*n, margin);
    if (painted != colour)
        return "painted in single precision as " + (painted ? FormatCssHex(*painted) : std::string("either"));
    return std::nullopt;
}

// What is amiss with the colour's copy in one form: it reads as another
// colour, or, for oklch(), another reader takes it for one.
inline std::optional<std::string> formNotReadingBack(Colour colour, Form form)
{
    const std::string written = writtenForm(form, colour);
    // Widened into a buffer each thread keeps: a new string for every copy
    // was some tenth of the exhaustive round trip of the rgb() form.
    thread_local Text text;
    text.resize(written.size());
    std::copy(written.begin(), written.end(), text.begin());
    const std::optional<Colour> read = ReadColour(text);
    if (read != colour) {
        return FormatCssHex(colour) + " written as " + written + " reads as " +
               (read ? FormatCssHex(*read) : std::string("nothing"));
    }
    if (form == Form::Oklch) {
        if (const std::optional<std::string> amiss = oklchReadingAmiss(written, colour, kPaintedMargin))
            return FormatCssHex(colour) + " written as " + written + " is " + *amiss;
    }
    return std::nullopt;
}

// The first form of the colour that reads as anything else, with what it
// read as.
inline std::optional<std::string> formNotReadingBack(Colour colour)
{
    for (const Form form : kForms) {
        if (std::optional<std::string> fault = formNotReadingBack(colour, form))
            return fault;
    }
    return std::nullopt;
}

inline Colour colourNumber(std::uint32_t n)
{
    return {static_cast<int>(n & 0xFF), static_cast<int>(n >> 8 & 0xFF), static_cast<int>(n >> 16 & 0xFF)};
}

} // namespace varnel::testing
