#include "ColourForm.h"

#include <gtest/gtest.h>

#include <string>

namespace varnel {
namespace {

// Each form by its --format name, written for one colour as CSS writes it
// (a browser's computed rgb() and hsl() of #ff8000; black's oklch() has no
// digits that depend on Oklab's matrices).
TEST(FormatColour, WritesTheColourInTheFormNamed)
{
    const struct {
        const char* name;
        Colour colour;
        ColourForm form;
        const char* written;
    } rows[] = {
        {"code", {255, 128, 0}, ColourForm::Code, "FF8000"},
        {"hex", {255, 128, 0}, ColourForm::Hex, "#FF8000"},
        {"rgb", {255, 128, 0}, ColourForm::Rgb, "rgb(255, 128, 0)"},
        {"hsl", {255, 128, 0}, ColourForm::Hsl, "hsl(30 100% 50%)"},
        {"oklch", {0, 0, 0}, ColourForm::Oklch, "oklch(0% 0 0)"},
        {"code", {10, 11, 12}, ColourForm::Code, "0A0B0C"},
    };
    for (const auto& row : rows) {
        const std::optional<ColourForm> named = ColourFormNamed(row.name);
        ASSERT_TRUE(named.has_value()) << row.name;
        EXPECT_EQ(*named, row.form) << row.name;
        EXPECT_EQ(NameOf(row.form), row.name);
        EXPECT_EQ(FormatColour(row.colour, row.form), row.written) << row.name;
    }
}

TEST(ColourFormNamed, KnowsOnlyTheFiveNamesAsWritten)
{
    for (const char* name : {"", "Code", "HEX", "cmyk", "rgba", "hsl ", "oklab", "css"})
        EXPECT_FALSE(ColourFormNamed(name).has_value()) << '"' << name << '"';
}

} // namespace
} // namespace varnel
