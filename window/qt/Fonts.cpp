#include "Fonts.h"

#include <QStringList>

namespace varnel::qt {

namespace {

// Sizes in pixels, not points: the layout is in pixels, and both must scale
// together with the screen rather than with whatever dpi an X server claims.
// 24 pt and 12 pt at 96 dpi.
constexpr int kLabelPixels = 32;
constexpr int kBoxPixels = 16;

// QFont has no character set; listing the Japanese faces first stands for
// it. IPAMincho and IPAPGothic are metric-compatible with the Windows faces,
// so every code fits the label and every value its box; the faces after
// them are only a last resort.
QFont designFont(const QStringList& families, int pixels)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixels);
    font.setWeight(QFont::Bold);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

} // namespace

QFont labelFont()
{
    return designFont({QStringLiteral("ＭＳ 明朝"), QStringLiteral("MS Mincho"), QStringLiteral("IPAMincho"),
                       QStringLiteral("IPAexMincho"), QStringLiteral("Noto Serif CJK JP")},
                      kLabelPixels);
}

QFont boxFont()
{
    return designFont({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                       QStringLiteral("IPAPGothic"), QStringLiteral("IPAexGothic"),
                       QStringLiteral("Noto Sans CJK JP")},
                      kBoxPixels);
}

} // namespace varnel::qt
