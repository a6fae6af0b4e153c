#include "Fonts.h"

#include <QFontDatabase>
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
    // A face that is missing sends Qt through fontconfig's fallbacks for it,
    // a tenth of the start-up on Linux, where the Windows faces never are:
    // ask only for the faces present, in order of preference.
    static const QStringList installed = QFontDatabase::families();
    QStringList present;
    for (const QString& family : families)
        if (installed.contains(family))
            present << family;
    QFont font;
    font.setFamilies(present.isEmpty() ? families : present);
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
