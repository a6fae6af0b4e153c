// The design's figures in Qt's types. Header-only, so that the benchmark's
// bare look-alike builds from the very same figures without the program.
#pragma once

#include "Design.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace varnel::qt {

inline QRect toQRect(const design::Rect& r)
{
    return QRect(r.x, r.y, r.width, r.height);
}

constexpr QPoint toQPoint(const design::Point& p)
{
    return QPoint(p.x, p.y);
}

inline QSize toQSize(const design::Size& s)
{
    return QSize(s.width, s.height);
}

inline QColor toQColor(Colour c)
{
    return QColor(c.r, c.g, c.b);
}

inline QString toQString(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

inline QString toQString(std::string_view ascii)
{
    return QString::fromLatin1(ascii.data(), static_cast<qsizetype>(ascii.size()));
}

// A text of the design, one of its literals, in the user's language.
inline QString translated(std::string_view english)
{
    return QCoreApplication::translate(design::kTextContext, english.data());
}

// QFont has no character set; listing the Japanese faces first stands for
// it. Sizes go in pixels, not points: the layout is in pixels, and both must
// scale together with the screen rather than with whatever dpi an X server
// claims.
inline QFont toQFont(const design::Font& design)
{
    // A face that is missing sends Qt through fontconfig's fallbacks for it,
    // a tenth of the start-up on Linux, where the Windows faces never are:
    // ask only for the faces present, in order of preference.
    static const QStringList installed = QFontDatabase::families();
    QStringList wanted;
    QStringList present;
    for (std::u16string_view face : design.faces) {
        wanted << toQString(face);
        if (installed.contains(wanted.back()))
            present << wanted.back();
    }
    QFont font;
    font.setFamilies(present.isEmpty() ? wanted : present);
    font.setPixelSize(design.pixelsAt96Dpi());
    font.setWeight(design.bold ? QFont::Bold : QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

} // namespace varnel::qt
