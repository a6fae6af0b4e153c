// The program's window as the toolkit alone would build it: the four
// widgets with their places, colours and fonts, and no behaviour. The
// benchmarks compare the program against this floor.
#pragma once

#include "QtDesign.h"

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

namespace design = varnel::design;
using varnel::qt::toQColor;

inline void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// A box as the window's: its colours and font, digits on the right, no
// length limit.
inline void lookLikeBox(QLineEdit* box)
{
    box->setFont(varnel::qt::toQFont(design::kBoxFont));
    box->setAlignment(Qt::AlignRight);
    box->setMaxLength(INT_MAX);
    setColour(box, QPalette::Base, toQColor(design::kBoxBackground));
    setColour(box, QPalette::Text, toQColor(design::kBoxText));
}

inline void build(QWidget* window)
{
    window->setWindowTitle(varnel::qt::toQString(design::kTitle));
    window->setFixedSize(varnel::qt::toQSize(design::kClientSize));
    window->setAutoFillBackground(true);
    setColour(window, QPalette::Window, toQColor(design::kWindowBackground));

    auto* label = new QLabel(varnel::qt::toQString(design::kInitialCode), window);
    label->setObjectName(varnel::qt::toQString(design::kLabelName));
    label->setGeometry(varnel::qt::toQRect(design::kLabelRect));
    label->setAlignment(Qt::AlignCenter);
    label->setFont(varnel::qt::toQFont(design::kLabelFont));
    label->setAutoFillBackground(true);
    setColour(label, QPalette::Window, toQColor(design::kLabelBackground));
    setColour(label, QPalette::WindowText, toQColor(design::kLabelText));

    for (std::size_t i = 0; i < design::kBoxRects.size(); ++i) {
        auto* box = new QLineEdit(varnel::qt::toQString(design::kInitialBoxText), window);
        box->setObjectName(varnel::qt::toQString(design::kBoxNames[i]));
        box->setGeometry(varnel::qt::toQRect(design::kBoxRects[i]));
        lookLikeBox(box);
        box->setCursorPosition(0);
        if (i == 0)
            box->setFocus();
    }
}

} // namespace baseline
