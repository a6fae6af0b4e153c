// The program's window as the toolkit alone would build it: the four
// widgets with their places, colours and fonts, and no behaviour. The
// benchmarks compare the program against this floor.
#pragma once

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QWidget>

#include <array>
#include <climits>

namespace baseline {

inline constexpr QSize kClientSize{104, 64};
inline constexpr QRect kLabelRect{0, 0, 105, 31};
inline constexpr std::array<QRect, 3> kBoxRects{QRect{1, 40, 35, 24}, QRect{35, 40, 35, 24},
                                                QRect{69, 40, 35, 24}};

inline QFont boldFont(const QString& family, int pixelSize)
{
    QFont font;
    font.setFamilies({family});
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

inline void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// A box as the window's: black, white bold digits on the right, no length limit.
inline void lookLikeBox(QLineEdit* box)
{
    box->setFont(boldFont(QStringLiteral("IPAPGothic"), 16));
    box->setAlignment(Qt::AlignRight);
    box->setMaxLength(INT_MAX);
    setColour(box, QPalette::Base, Qt::black);
    setColour(box, QPalette::Text, Qt::white);
}

inline void build(QWidget* window)
{
    window->setWindowTitle(QStringLiteral("Varnel"));
    window->setFixedSize(kClientSize);
    window->setAutoFillBackground(true);
    setColour(window, QPalette::Window, Qt::black);

    auto* label = new QLabel(QStringLiteral("000000"), window);
    label->setObjectName(QStringLiteral("Label1"));
    label->setGeometry(kLabelRect);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(boldFont(QStringLiteral("IPAMincho"), 32));
    label->setAutoFillBackground(true);
    setColour(label, QPalette::Window, QColor(192, 192, 255));
    setColour(label, QPalette::WindowText, Qt::black);

    for (int i = 0; i < 3; ++i) {
        auto* box = new QLineEdit(QStringLiteral("0"), window);
        box->setObjectName(QStringLiteral("Text%1").arg(i + 1));
        box->setGeometry(kBoxRects[static_cast<std::size_t>(i)]);
        lookLikeBox(box);
        box->setCursorPosition(0);
        if (i == 0)
            box->setFocus();
    }
}

} // namespace baseline
