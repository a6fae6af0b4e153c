#include "Form1.h"

#include "ChannelBox.h"
#include "CodeLabel.h"
#include "Icon.h"
#include "QtDesign.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>

#include <utility>

namespace varnel::qt {

namespace {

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
    setObjectName(toQString(design::kWindowName));
    setWindowTitle(toQString(design::kTitle));
    setWindowIcon(programIcon());
    setFixedSize(toQSize(design::kClientSize));
    background_ = toQColor(design::kWindowBackground);

    label_ = new CodeLabel(
        toQString(design::kInitialCode), [this] { return SwatchColour(mixState_); }, this);
    // A colour that comes in through the label is typed into the boxes, as
    // the user would: the rules alone set the mix, painted before the event
    // that brought the colour returns, as a key's result is.
    connect(label_, &CodeLabel::colourChosen, this, &Form1::takeColour);
    label_->setObjectName(toQString(design::kLabelName));
    label_->setGeometry(toQRect(design::kLabelRect));
    label_->setAlignment(Qt::AlignCenter);
    label_->setFont(toQFont(design::kLabelFont));
    label_->setAutoFillBackground(true);
    setRole(label_, QPalette::Window, toQColor(design::kLabelBackground));
    setRole(label_, QPalette::WindowText, toQColor(design::kLabelText));

    for (Channel c : AllChannels) {
        const auto i = static_cast<std::size_t>(c);
        auto* box = new ChannelBox(this);
        box->setObjectName(toQString(design::kBoxNames[i]));
        box->setAccessibleName(translated(design::kBoxAccessibleNames[i]));
        box->setAccessibleDescription(translated(design::kBoxAccessibleDescription));
        box->setGeometry(toQRect(design::kBoxRects[i]));
        box->setFont(toQFont(design::kBoxFont));
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setRole(box, QPalette::Base, toQColor(design::kBoxBackground));
        setRole(box, QPalette::Text, toQColor(design::kBoxText));
        // The opening text is no edit: set it before connecting.
        box->setText(toQString(design::kInitialBoxText));
        box->setCursorPosition(0);
        connect(box, &ChannelBox::changed, this,
                [this, c] { runRules([&] { EditChannel(mixState_, *this, c); }); });
        connect(box, &ChannelBox::keyDown, this,
                [this, c](std::int16_t key) { runRules([&] { FilterKey(mixState_, *this, c, key); }); });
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

// Runs once the controls exist and before the window is first shown; the
// controls already show the all-zero state, so only the state is reset.
void Form1::StartUp()
{
    // paintEvent fills the whole client area, and Qt's backing store keeps
    // the window's image between paints.
    setAttribute(Qt::WA_OpaquePaintEvent);
    ResetMixState(mixState_);
    label_->describeColour();
}

void Form1::takeColour(Colour colour)
{
    runRules([&] { SetMixColour(mixState_, *this, colour); });
}

void Form1::openWith(Colour colour)
{
    takeColour(colour);
    label_->keepRecent(colour);
}

ChannelBox* Form1::box(Channel channel) const
{
    return boxes_[static_cast<std::size_t>(channel)];
}

QLabel* Form1::label() const
{
    return label_;
}

void Form1::paintEvent(QPaintEvent*)
{
    // Painted here rather than through the palette, which would spread the
    // mix into the boxes' frames.
    QPainter painter(this);
    painter.fillRect(rect(), background_);
}

Text Form1::boxText(Channel channel) const
{
    return box(channel)->text().toStdU16String();
}

void Form1::assignBoxText(Channel channel, const Text& text)
{
    box(channel)->assign(QString::fromStdU16String(text));
}

void Form1::setBoxColour(Channel channel, Colour colour)
{
    setRole(box(channel), QPalette::Base, toQColor(colour));
}

void Form1::setWindowColour(Colour colour)
{
    background_ = toQColor(colour);
    update(ownArea());
}

void Form1::setLabelCaption(const std::string& caption)
{
    label_->showCode(QString::fromStdString(caption));
}

void Form1::refreshBox(Channel channel)
{
    refresh(box(channel), box(channel)->rect());
}

void Form1::refreshLabel()
{
    refresh(label_, label_->rect());
}

void Form1::refreshWindow()
{
    refresh(this, ownArea());
}

void Form1::refresh(QWidget* widget, const QRegion& area)
{
    unpainted_ += area.translated(widget->mapTo(this, QPoint(0, 0)));
}

// What the rules refreshed is painted once, together, when the outermost
// rule returns: still before the event that ran them returns, so the screen
// shows each key's result at once, but as one paint and one flush to the
// screen instead of one for each of the label, the box and the window,
// several times a key.
void Form1::runRules(const std::function<void()>& rules)
{
    ++running_;
    rules();
    if (--running_ == 0 && !unpainted_.isEmpty())
        repaint(std::exchange(unpainted_, QRegion()));
}

QRegion Form1::ownArea() const
{
    // Only what the controls leave uncovered: the band and the column left of
    // Text1. Repainting the whole window would paint every control again,
    // and each control has a refresh of its own.
    return QRegion(rect()).subtracted(childrenRegion());
}

} // namespace varnel::qt
