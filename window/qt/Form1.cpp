#include "Form1.h"

#include "ChannelBox.h"
#include "CodeLabel.h"
#include "Fonts.h"
#include "Icon.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>

using varnel::Channel;
using varnel::qt::ChannelBox;

namespace {

// The fixed layout, in pixels at 96 dpi (the designer's twips / 15). Qt
// scales the whole window on other screens.
constexpr QSize kClientSize{104, 64};
// One pixel wider than the client area, as designed.
constexpr QRect kLabelRect{0, 0, 105, 31};
// Neighbours overlap by one column; between the label and the boxes a 9 px
// band of the window background shows the mix.
constexpr std::array<QRect, 3> kBoxRects{QRect{1, 40, 35, 24}, QRect{35, 40, 35, 24}, QRect{69, 40, 35, 24}};
const std::array<const char*, 3> kBoxNames{"Text1", "Text2", "Text3"};
// What a screen reader calls each box.
const std::array<const char*, 3> kChannelNames{QT_TRANSLATE_NOOP("Form1", "Red"),
                                               QT_TRANSLATE_NOOP("Form1", "Green"),
                                               QT_TRANSLATE_NOOP("Form1", "Blue")};

constexpr QColor kLavender{192, 192, 255};

QColor toQColor(varnel::Colour c)
{
    return QColor(c.r, c.g, c.b);
}

void setRole(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

} // namespace

Form1::Form1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(QStringLiteral("Varnel"));
    setWindowIcon(varnel::qt::programIcon());
    setFixedSize(kClientSize);

    auto* codeLabel = new varnel::qt::CodeLabel(QStringLiteral("000000"), this);
    // A colour that comes in through the label is typed into the boxes, as
    // the user would: the rules alone set the mix.
    connect(codeLabel, &varnel::qt::CodeLabel::colourChosen, this,
            [this](varnel::Colour colour) { varnel::SetMixColour(mixState_, *this, colour); });
    label1_ = codeLabel;
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setGeometry(kLabelRect);
    label1_->installEventFilter(this);
    label1_->setAlignment(Qt::AlignCenter);
    label1_->setFont(varnel::qt::labelFont());
    label1_->setAutoFillBackground(true);
    setRole(label1_, QPalette::Window, kLavender);
    setRole(label1_, QPalette::WindowText, Qt::black);

    for (Channel c : varnel::AllChannels) {
        const auto i = static_cast<std::size_t>(c);
        auto* box = new ChannelBox(this);
        box->setObjectName(QString::fromLatin1(kBoxNames[i]));
        box->setAccessibleName(tr(kChannelNames[i]));
        box->setAccessibleDescription(tr("Takes a whole number from 0 to 255"));
        box->setGeometry(kBoxRects[i]);
        box->setFont(varnel::qt::boxFont());
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setRole(box, QPalette::Base, Qt::black);
        setRole(box, QPalette::Text, Qt::white);
        // The design-time text raises no change; set it before connecting.
        box->setText(QStringLiteral("0"));
        box->setCursorPosition(0);
        connect(box, &ChannelBox::changed, this, [this, c, box] {
            stale_.insert(box);
            varnel::EditChannel(mixState_, *this, c);
        });
        box->installEventFilter(this);
        connect(box, &ChannelBox::keyDown, this,
                [this, c](std::int16_t key) { varnel::FilterKey(mixState_, *this, c, key); });
        boxes_[i] = box;
    }
    setTabOrder(boxes_[0], boxes_[1]);
    setTabOrder(boxes_[1], boxes_[2]);
    boxes_[0]->setFocus();

    // Centres the client area: the frame's extents are the window manager's
    // and unknown until the window is shown.
    if (QScreen* s = screen())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), s->availableGeometry()));

    StartUp();
}

// Qt has no Load event; the constructor's end is the same moment, after the
// controls exist and before the window is first shown.
void Form1::StartUp()
{
    // The window keeps a persistent image of itself: Qt's backing store
    // already does, and paintEvent draws the whole client area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The outer size is the client area plus the frame, and the frame
    // belongs to the window manager: the fixed client size stands for it.
    // The window's own font size is left alone: it draws no text, and a
    // window font in Qt would only spread to the controls.
    varnel::ResetMixState(mixState_);
}

QLineEdit* Form1::box(Channel channel) const
{
    return channelBox(channel);
}

QLabel* Form1::label() const
{
    return label1_;
}

ChannelBox* Form1::channelBox(Channel channel) const
{
    return boxes_[static_cast<std::size_t>(channel)];
}

void Form1::paintEvent(QPaintEvent* event)
{
    if (ownArea().subtracted(event->region()).isEmpty())
        stale_.remove(this);
    // Painted here rather than through the palette, which would spread the
    // mix into the boxes' frames.
    QPainter painter(this);
    painter.fillRect(rect(), background_);
}

varnel::Text Form1::boxText(Channel channel) const
{
    return channelBox(channel)->text().toStdU16String();
}

void Form1::assignBoxText(Channel channel, const varnel::Text& text)
{
    channelBox(channel)->assign(QString::fromStdU16String(text));
}

void Form1::setBoxColour(Channel channel, varnel::Colour colour)
{
    stale_.insert(channelBox(channel));
    setRole(channelBox(channel), QPalette::Base, toQColor(colour));
}

void Form1::setWindowColour(varnel::Colour colour)
{
    background_ = toQColor(colour);
    stale_.insert(this);
    update(ownArea());
}

void Form1::setLabelCaption(const std::string& caption)
{
    stale_.insert(label1_);
    label1_->setText(QString::fromStdString(caption));
}

void Form1::refreshBox(Channel channel)
{
    refresh(channelBox(channel), channelBox(channel)->rect());
}

void Form1::refreshLabel()
{
    refresh(label1_, label1_->rect());
}

void Form1::refreshWindow()
{
    refresh(this, ownArea());
}

// A refresh must show the current state before it returns. A widget that has
// painted all of itself since its last change already does (a repaint paints
// every widget waiting for one), and painting it again would cost a paint and
// a flush to the screen for nothing, several times a keystroke.
void Form1::refresh(QWidget* widget, const QRegion& area)
{
    if (stale_.contains(widget))
        widget->repaint(area);
}

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        auto* widget = static_cast<QWidget*>(watched);
        if (QRegion(widget->rect()).subtracted(static_cast<QPaintEvent*>(event)->region()).isEmpty())
            stale_.remove(widget);
    }
    return QWidget::eventFilter(watched, event);
}

QRegion Form1::ownArea() const
{
    // Only what the controls leave uncovered: the band and the column left of
    // Text1. Repainting the whole window would paint every control again,
    // and each control has a refresh of its own.
    return QRegion(rect()).subtracted(childrenRegion());
}
