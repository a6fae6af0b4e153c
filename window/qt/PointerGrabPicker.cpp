#include "PointerGrabPicker.h"

#include "ColourCode.h"
#include "Magnifier.h"
#include "QtDesign.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>

#include <xcb/xcb.h>

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace varnel::qt {

namespace {

constexpr std::uint32_t kLeft = 0xff51, kUp = 0xff52, kRight = 0xff53, kDown = 0xff54;
constexpr std::uint32_t kKeypadLeft = 0xff96, kKeypadUp = 0xff97, kKeypadRight = 0xff98, kKeypadDown = 0xff99;
constexpr std::uint32_t kReturn = 0xff0d, kKeypadEnter = 0xff8d, kSpace = 0x20, kEscape = 0xff1b;
constexpr std::uint32_t kBracketLeft = 0x5b, kBracketRight = 0x5d, kPlus = 0x2b, kEqual = 0x3d, kMinus = 0x2d;
constexpr std::uint32_t kKeypadAdd = 0xffab, kKeypadSubtract = 0xffad;
// The wheel's buttons: away from the user and towards.
constexpr std::uint8_t kWheelAway = 4, kWheelTowards = 5;
// The cursor font's crosshair, and its mask after it.
constexpr std::uint16_t kCrosshairGlyph = 34;
// As long as Qt shows a tooltip of the note's length.
constexpr int kNoteMs = 10000;
// From the pointer's hotspot to the note, past the cursor's own image.
constexpr int kNoteOffset = 16;

xcb_connection_t* x11Connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

std::vector<const xcb_screen_t*> xScreens(xcb_connection_t* c)
{
    std::vector<const xcb_screen_t*> screens;
    for (xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem; xcb_screen_next(&it))
        screens.push_back(it.data);
    return screens;
}

// The X screen the display names (":0.1" is screen 1), which Qt opened first.
std::size_t defaultScreenNumber()
{
    const QString display = qEnvironmentVariable("DISPLAY");
    const qsizetype dot = display.indexOf(QLatin1Char('.'), display.lastIndexOf(QLatin1Char(':')));
    return dot < 0 ? 0 : display.mid(dot + 1).toUInt();
}

// The pixels of a rectangle of an X screen's root, black where it runs off
// the screen. The root's image holds every window on it, as shown.
QImage readScreen(xcb_connection_t* c, const xcb_screen_t* screen, const QRect& wanted)
{
    QImage image(wanted.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    const QRect read = wanted & QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels);
    if (read.isEmpty())
        return image;
    const xcb_visualtype_t* visual = nullptr;
    for (xcb_depth_iterator_t d = xcb_screen_allowed_depths_iterator(screen); d.rem && !visual;
         xcb_depth_next(&d))
        for (xcb_visualtype_iterator_t v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
            if (v.data->visual_id == screen->root_visual) {
                visual = v.data;
                break;
            }
    const xcb_setup_t* setup = xcb_get_setup(c);
    int bitsPerPixel = 0, pad = 32;
    for (xcb_format_iterator_t f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        if (f.data->depth == screen->root_depth) {
            bitsPerPixel = f.data->bits_per_pixel;
            pad = f.data->scanline_pad;
        }
    if (!visual || (bitsPerPixel != 16 && bitsPerPixel != 24 && bitsPerPixel != 32))
        return image;
    xcb_get_image_reply_t* reply = xcb_get_image_reply(
        c,
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, std::int16_t(read.x()),
                      std::int16_t(read.y()), std::uint16_t(read.width()), std::uint16_t(read.height()), ~0u),
        nullptr);
    if (!reply)
        return image;
    const std::uint8_t* data = xcb_get_image_data(reply);
    const int length = xcb_get_image_data_length(reply);
    const int stride = (read.width() * bitsPerPixel + pad - 1) / pad * pad / 8;
    const int bytes = bitsPerPixel / 8;
    const bool msbFirst = setup->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST;
    auto channel = [](std::uint32_t pixel, std::uint32_t mask) {
        if (!mask)
            return 0;
        const int shift = std::countr_zero(mask);
        const std::uint32_t top = mask >> shift;
        return int(((pixel & mask) >> shift) * 255 / top);
    };
    for (int y = 0; y < read.height(); ++y)
        for (int x = 0; x < read.width(); ++x) {
            const int at = y * stride + x * bytes;
            if (at + bytes > length)
                continue;
            std::uint32_t pixel = 0;
            for (int i = 0; i < bytes; ++i)
                pixel |= std::uint32_t(data[at + i]) << (8 * (msbFirst ? bytes - 1 - i : i));
            image.setPixel(read.x() - wanted.x() + x, read.y() - wanted.y() + y,
                           qRgb(channel(pixel, visual->red_mask), channel(pixel, visual->green_mask),
                                channel(pixel, visual->blue_mask)));
        }
    free(reply);
    return image;
}

const xcb_screen_t* xScreenOf(xcb_connection_t* c, std::uint32_t root)
{
    for (const xcb_screen_t* screen : xScreens(c))
        if (screen->root == root)
            return screen;
    return nullptr;
}

Colour colourOf(QRgb pixel)
{
    return Colour{qRed(pixel), qGreen(pixel), qBlue(pixel)};
}

} // namespace

PointerGrabPicker::PointerGrabPicker()
{
    noteTime_.setSingleShot(true);
    connect(&noteTime_, &QTimer::timeout, this, &PointerGrabPicker::hideNote);
}

PointerGrabPicker::~PointerGrabPicker()
{
    if (picking_) {
        QGuiApplication::instance()->removeNativeEventFilter(this);
        if (xcb_connection_t* c = x11Connection()) {
            xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
            xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
            xcb_flush(c);
        }
    }
    if (xcb_connection_t* c = x11Connection(); c && cursor_)
        xcb_free_cursor(c, cursor_);
}

void PointerGrabPicker::start()
{
    if (!x11Connection())
        return;
    if (picking_)
        finish(std::nullopt);
    hideNote();
    if (!grab()) {
        // Another program holds the pointer or the keyboard: the pick never
        // starts, and says so where the user looks, so that the next click
        // and keys are plainly the window's again.
        showNote(translated(design::kPickRefused));
        emit cancelled();
        return;
    }
    picking_ = true;
    releasing_ = false;
    shown_.reset();
    QGuiApplication::instance()->installNativeEventFilter(this);
    if (!magnifier_)
        magnifier_ = std::make_unique<Magnifier>();
    if (const std::optional<Spot> at = pointer())
        follow(*at, true);
}

bool PointerGrabPicker::grab()
{
    xcb_connection_t* c = x11Connection();
    const std::vector<const xcb_screen_t*> screens = xScreens(c);
    if (screens.empty())
        return false;
    // The default screen's root: a grab there holds the pointer on every
    // screen, and no window of ours can be unmapped from under it.
    const xcb_window_t root = screens[std::min(defaultScreenNumber(), screens.size() - 1)]->root;
    if (!cursor_) {
        const xcb_font_t font = xcb_generate_id(c);
        xcb_open_font(c, font, 6, "cursor");
        cursor_ = xcb_generate_id(c);
        xcb_create_glyph_cursor(c, cursor_, font, font, kCrosshairGlyph, kCrosshairGlyph + 1, 0, 0, 0, 0xffff,
                                0xffff, 0xffff);
        xcb_close_font(c, font);
    }
    const std::uint16_t events =
        XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_POINTER_MOTION;
    const xcb_grab_pointer_cookie_t pointerCookie = xcb_grab_pointer(
        c, 0, root, events, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, XCB_NONE, cursor_, XCB_CURRENT_TIME);
    const xcb_grab_keyboard_cookie_t keyboardCookie =
        xcb_grab_keyboard(c, 0, root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    xcb_grab_pointer_reply_t* pointerGrab = xcb_grab_pointer_reply(c, pointerCookie, nullptr);
    xcb_grab_keyboard_reply_t* keyboardGrab = xcb_grab_keyboard_reply(c, keyboardCookie, nullptr);
    const bool pointerHeld = pointerGrab && pointerGrab->status == XCB_GRAB_STATUS_SUCCESS;
    const bool keyboardHeld = keyboardGrab && keyboardGrab->status == XCB_GRAB_STATUS_SUCCESS;
    free(pointerGrab);
    free(keyboardGrab);
    if (!pointerHeld || !keyboardHeld) {
        if (pointerHeld)
            xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
        if (keyboardHeld)
            xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
        xcb_flush(c);
        return false;
    }

    const xcb_setup_t* setup = xcb_get_setup(c);
    minKeycode_ = setup->min_keycode;
    xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
        c,
        xcb_get_keyboard_mapping(c, setup->min_keycode,
                                 std::uint8_t(setup->max_keycode - setup->min_keycode + 1)),
        nullptr);
    keysyms_.clear();
    keysymsPerKeycode_ = 0;
    if (mapping) {
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(mapping);
        keysyms_.assign(syms, syms + xcb_get_keyboard_mapping_keysyms_length(mapping));
        keysymsPerKeycode_ = mapping->keysyms_per_keycode;
        free(mapping);
    }
    return true;
}

// Not QToolTip: it hides at the next key or button release and whenever
// another window becomes active, and the menu that started the pick sends
// both just after. This note goes at the next press, or after a while.
void PointerGrabPicker::showNote(const QString& text)
{
    if (!note_) {
        note_ = std::make_unique<QLabel>(nullptr,
                                         Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                             Qt::WindowDoesNotAcceptFocus | Qt::X11BypassWindowManagerHint);
        note_->setObjectName(QStringLiteral("PickNote"));
        // Never shown as a title: a name for tools that list the windows.
        note_->setWindowTitle(QStringLiteral("Varnel Note"));
        note_->setAttribute(Qt::WA_ShowWithoutActivating);
        note_->setAttribute(Qt::WA_TransparentForMouseEvents);
        note_->setForegroundRole(QPalette::ToolTipText);
        note_->setBackgroundRole(QPalette::ToolTipBase);
        note_->setAutoFillBackground(true);
        note_->setFrameStyle(QFrame::Box | QFrame::Plain);
        note_->setMargin(4);
    }
    note_->setText(text);
    note_->adjustSize();
    const QPoint pointer = QCursor::pos();
    QRect place(pointer + QPoint(kNoteOffset, kNoteOffset), note_->size());
    if (const QScreen* screen = QGuiApplication::screenAt(pointer)) {
        // Whole on the pointer's monitor, on its other side near an edge.
        const QRect monitor = screen->geometry();
        if (place.right() > monitor.right())
            place.moveRight(pointer.x() - kNoteOffset);
        if (place.bottom() > monitor.bottom())
            place.moveBottom(pointer.y() - kNoteOffset);
        place.moveLeft(std::max(place.left(), monitor.left()));
        place.moveTop(std::max(place.top(), monitor.top()));
    }
    note_->move(place.topLeft());
    note_->show();
    noteTime_.start(kNoteMs);
    QGuiApplication::instance()->installEventFilter(this);
}

void PointerGrabPicker::hideNote()
{
    noteTime_.stop();
    QGuiApplication::instance()->removeEventFilter(this);
    if (note_)
        note_->hide();
}

bool PointerGrabPicker::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)
        hideNote();
    return false;
}

std::optional<PointerGrabPicker::Spot> PointerGrabPicker::pointer() const
{
    xcb_connection_t* c = x11Connection();
    const std::vector<const xcb_screen_t*> screens = xScreens(c);
    if (screens.empty())
        return std::nullopt;
    xcb_query_pointer_reply_t* reply =
        xcb_query_pointer_reply(c, xcb_query_pointer(c, screens[0]->root), nullptr);
    if (!reply)
        return std::nullopt;
    const Spot spot{reply->root, reply->root_x, reply->root_y};
    free(reply);
    return spot;
}

QList<QScreen*> PointerGrabPicker::monitorsOf(Spot spot) const
{
    // Qt's screens, grouped by X screen: the group of the primary screen is
    // the default X screen, the others follow in the order of the roots.
    const std::vector<const xcb_screen_t*> roots = xScreens(x11Connection());
    std::size_t number = 0;
    while (number < roots.size() && roots[number]->root != spot.root)
        ++number;
    if (number == roots.size())
        return {};
    QList<QList<QScreen*>> groups;
    if (QScreen* primary = QGuiApplication::primaryScreen())
        groups.append(primary->virtualSiblings());
    for (QScreen* screen : QGuiApplication::screens())
        if (std::none_of(groups.begin(), groups.end(),
                         [screen](const auto& g) { return g.contains(screen); }))
            groups.append(screen->virtualSiblings());
    const std::size_t first = std::min(defaultScreenNumber(), roots.size() - 1);
    const std::size_t group = number == first ? 0 : number < first ? number + 1 : number;
    if (group >= std::size_t(groups.size()))
        return {};
    return groups[qsizetype(group)];
}

QScreen* PointerGrabPicker::screenOf(Spot spot) const
{
    const QList<QScreen*> monitors = monitorsOf(spot);
    if (QScreen* screen = Magnifier::screenAt(monitors, QPoint(spot.x, spot.y)))
        return screen;
    return monitors.value(0);
}

std::optional<Colour> PointerGrabPicker::sampleAt(Spot spot, const QImage& pixels, const QRect& rect) const
{
    const xcb_screen_t* xScreen = xScreenOf(x11Connection(), spot.root);
    if (!xScreen)
        return std::nullopt;
    const QRect root(0, 0, xScreen->width_in_pixels, xScreen->height_in_pixels);
    QList<QRect> shown;
    for (const QScreen* monitor : monitorsOf(spot))
        shown.append(Magnifier::nativeGeometry(monitor) & root);
    if (shown.isEmpty())
        shown.append(root);
    // Only what a monitor shows counts: past the screen's edge, or in a
    // corner of the root no monitor covers, there is nothing to average.
    return AverageRegion(SampleRegion(spot.x, spot.y, sample_), [&](int x, int y) -> std::optional<Colour> {
        const QPoint at(x, y);
        if (!rect.contains(at) ||
            std::none_of(shown.begin(), shown.end(), [at](const QRect& r) { return r.contains(at); }))
            return std::nullopt;
        return colourOf(pixels.pixel(at - rect.topLeft()));
    });
}

void PointerGrabPicker::follow(Spot spot, bool atOnce)
{
    if (shown_ == spot && !atOnce)
        return;
    shown_ = spot;
    xcb_connection_t* c = x11Connection();
    const xcb_screen_t* xScreen = xScreenOf(c, spot.root);
    QScreen* screen = screenOf(spot);
    if (!xScreen || !screen) {
        magnifier_->hide();
        return;
    }
    const QPoint hotspot(spot.x, spot.y);
    const int dpi = Magnifier::dpiOf(screen);
    const LensZoom zoom = ZoomFraming(zoom_, sample_, dpi);
    const QRect read = Magnifier::readRect(hotspot, zoom, sample_, dpi);
    // Never read itself: where the pointer jumped under the magnifier, it
    // goes first, and the server shows what it covered.
    if (magnifier_->isVisible() && magnifier_->placed().intersects(read))
        magnifier_->hide();
    const QImage pixels = readScreen(c, xScreen, read);
    const Colour colour =
        sampleAt(spot, pixels, read).value_or(colourOf(pixels.pixel(hotspot - read.topLeft())));
    magnifier_->showAround(pixels, hotspot, colour, screen, zoom, sample_, atOnce);
}

void PointerGrabPicker::nudge(int dx, int dy)
{
    xcb_connection_t* c = x11Connection();
    // Relative to where the pointer is, on its own screen; the server keeps
    // it on the screen. The query after it is answered after the move.
    xcb_warp_pointer(c, XCB_NONE, XCB_NONE, 0, 0, 0, 0, std::int16_t(dx), std::int16_t(dy));
    if (const std::optional<Spot> at = pointer())
        follow(*at, true);
}

void PointerGrabPicker::resample(SampleSize sample)
{
    sample_ = sample;
    if (const std::optional<Spot> at = pointer()) {
        // A region the lens cannot show whole at this zoom is seen from
        // farther, and stays so when it is made smaller again.
        if (QScreen* screen = screenOf(*at))
            zoom_ = ZoomFraming(zoom_, sample_, Magnifier::dpiOf(screen));
        follow(*at, true);
    }
}

void PointerGrabPicker::rezoom(LensZoom zoom)
{
    if (const std::optional<Spot> at = pointer()) {
        // Closer than the region allows, the lens stays where it is.
        if (QScreen* screen = screenOf(*at))
            zoom = ZoomFraming(zoom, sample_, Magnifier::dpiOf(screen));
        zoom_ = zoom;
        follow(*at, true);
    }
}

void PointerGrabPicker::finish(std::optional<Spot> taken)
{
    std::optional<Colour> colour;
    xcb_connection_t* c = x11Connection();
    if (taken) {
        if (const xcb_screen_t* xScreen = xScreenOf(c, taken->root);
            xScreen && taken->x >= 0 && taken->y >= 0 && taken->x < xScreen->width_in_pixels &&
            taken->y < xScreen->height_in_pixels) {
            const QRect region = toQRect(SampleRegion(taken->x, taken->y, sample_));
            if (magnifier_->isVisible() && magnifier_->placed().intersects(region))
                magnifier_->hide();
            const QImage pixels = readScreen(c, xScreen, region);
            // Where no monitor shows the hotspot, the root's own pixel, as
            // the lens showed it.
            colour = sampleAt(*taken, pixels, region)
                         .value_or(colourOf(pixels.pixel(QPoint(taken->x, taken->y) - region.topLeft())));
        }
    }
    picking_ = false;
    releasing_ = false;
    QGuiApplication::instance()->removeNativeEventFilter(this);
    xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
    xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
    xcb_flush(c);
    magnifier_->announce(
        colour ? translated(design::kPickTaken).arg(QString::fromStdString(FormatCssHex(*colour)).mid(1))
               : translated(design::kPickCancelled));
    magnifier_->hide();
    if (colour)
        emit picked(*colour);
    else
        emit cancelled();
}

bool PointerGrabPicker::nativeEventFilter(const QByteArray& type, void* message, qintptr*)
{
    if (!picking_ || type != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7f) {
    case XCB_MOTION_NOTIFY: {
        const auto* motion = static_cast<const xcb_motion_notify_event_t*>(message);
        if (!releasing_)
            follow(Spot{motion->root, motion->root_x, motion->root_y}, false);
        return true;
    }
    case XCB_BUTTON_PRESS: {
        const auto* press = static_cast<const xcb_button_press_event_t*>(message);
        if (releasing_)
            return true;
        // The wheel scrolls nothing while picking: it zooms, and with Shift
        // it sizes the sample.
        if (press->detail == kWheelAway || press->detail == kWheelTowards) {
            const bool away = press->detail == kWheelAway;
            if (press->state & XCB_MOD_MASK_SHIFT)
                resample(away ? LargerSample(sample_) : SmallerSample(sample_));
            else
                rezoom(away ? ZoomIn(zoom_) : ZoomOut(zoom_));
            return true;
        }
        if (press->detail > 3)
            return true;
        releasing_ = true;
        if (press->detail == 1)
            pressed_ = Spot{press->root, press->root_x, press->root_y};
        else
            pressed_.reset();
        return true;
    }
    case XCB_BUTTON_RELEASE:
        // The grab lasts until the button that ended the pick is up, so
        // that its release lands nowhere.
        if (releasing_)
            finish(pressed_);
        return true;
    case XCB_KEY_PRESS: {
        if (releasing_)
            return true;
        const auto* key = static_cast<const xcb_key_press_event_t*>(message);
        const int index = (key->detail - minKeycode_) * keysymsPerKeycode_;
        const std::uint32_t keysym =
            index >= 0 && std::size_t(index) < keysyms_.size() ? keysyms_[std::size_t(index)] : 0;
        // What the key types: `+` is Shift with `=` on many layouts.
        const std::uint32_t shifted =
            index >= 0 && keysymsPerKeycode_ > 1 && std::size_t(index + 1) < keysyms_.size()
                ? keysyms_[std::size_t(index + 1)]
                : 0;
        const std::uint32_t typed = key->state & XCB_MOD_MASK_SHIFT && shifted ? shifted : keysym;
        switch (typed) {
        case kBracketRight:
            resample(LargerSample(sample_));
            return true;
        case kBracketLeft:
            resample(SmallerSample(sample_));
            return true;
        case kPlus:
        case kEqual:
        case kKeypadAdd:
            rezoom(ZoomIn(zoom_));
            return true;
        case kMinus:
        case kKeypadSubtract:
            rezoom(ZoomOut(zoom_));
            return true;
        }
        const int step = key->state & XCB_MOD_MASK_SHIFT ? design::kPickShiftStep : design::kPickStep;
        // The keypad's arrows, where Num Lock leaves them arrows.
        const bool keypadArrows = !(key->state & XCB_MOD_MASK_2);
        switch (keysym) {
        case kKeypadLeft:
            if (!keypadArrows)
                break;
            [[fallthrough]];
        case kLeft:
            nudge(-step, 0);
            break;
        case kKeypadRight:
            if (!keypadArrows)
                break;
            [[fallthrough]];
        case kRight:
            nudge(step, 0);
            break;
        case kKeypadUp:
            if (!keypadArrows)
                break;
            [[fallthrough]];
        case kUp:
            nudge(0, -step);
            break;
        case kKeypadDown:
            if (!keypadArrows)
                break;
            [[fallthrough]];
        case kDown:
            nudge(0, step);
            break;
        case kReturn:
        case kKeypadEnter:
        case kSpace:
            finish(pointer());
            break;
        case kEscape:
            finish(std::nullopt);
            break;
        }
        return true;
    }
    case XCB_KEY_RELEASE:
        return true;
    default:
        return false;
    }
}

} // namespace varnel::qt
