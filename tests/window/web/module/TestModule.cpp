// The channel logic's label figures compiled to WebAssembly as the page's
// module is, for the page's tests: they hold the browser's mathematics to
// the desktop's. Kept apart from the page's module, which binds only what
// the page itself calls.
#include "ColourCode.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <string>

namespace varnel::web::test {

namespace {

using emscripten::val;

Colour colourOf(const val& rgb)
{
    return Colour{rgb[0].as<int>(), rgb[1].as<int>(), rgb[2].as<int>()};
}

double relativeLuminance(const val& rgb)
{
    return RelativeLuminance(colourOf(rgb));
}

double contrastRatio(const val& one, const val& other)
{
    return ContrastRatio(colourOf(one), colourOf(other));
}

// The colour's CSS name, or null where it has none.
val cssColourName(int r, int g, int b)
{
    const std::optional<std::string> name = CssColourName(Colour{r, g, b});
    return name ? val(*name) : val::null();
}

} // namespace

EMSCRIPTEN_BINDINGS(varnel_test)
{
    emscripten::function("relativeLuminance", &relativeLuminance);
    emscripten::function("contrastRatio", &contrastRatio);
    emscripten::function("formatContrastRatio", &FormatContrastRatio);
    emscripten::function("cssColourName", &cssColourName);
}

} // namespace varnel::web::test
