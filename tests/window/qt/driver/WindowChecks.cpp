/*
 * Judges the window after each event against what its boxes' texts imply. For a key, foretellKey()
 * plays it on a separate line edit before delivery, and keyMiss() compares the box with that
 * result afterwards. check() then works out the values, codes, tints and label from the three
 * texts and compares them with the window's state, the accessible events and, when asked, the
 * painted pixels. The constructor enters the opening texts in the shared listener, so it must run
 * once the window exists and before the first event.
 */
#include "WindowChecks.h"

#include "Coverage.h"
#include "Listener.h"
#include "LongText.h"
#include "QtDesign.h"
#include "ReadDecimal.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace varnel::driver {

namespace {

// The band and label spots are points of the window; the box spot is an offset from a box's top
// left corner.
constexpr QPoint kBandSpot = qt::toQPoint(design::kBandSpot);
constexpr QPoint kBoxSpot = qt::toQPoint(design::kBoxCornerSpot);
constexpr QPoint kLabelSpot = qt::toQPoint(design::kLabelSpot);

// What a box ends with once the rules have run on a text the user made.
varnel::Text textAfterRules(const varnel::Text& text)
{
    return varnel::EditAlone(text).text;
}

// True for a text at rest, one that the rules would leave as it is.
bool keptByRules(const varnel::Text& text)
{
    return !varnel::EditAlone(text).rewritten;
}

} // namespace

QString colourText(const QColor& c)
{
    return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

WindowChecks::WindowChecks(const EventDelivery& delivery) : delivery_(delivery)
{
    // A line edit cuts its text at 32767 characters by default, which would spoil the forecast for
    // a long paste.
    shadow_.setMaxLength(std::numeric_limits<int>::max());
    // The accessible text events, from the window's opening texts on.
    listener.texts.clear();
    listener.error.clear();
    for (Channel c : AllChannels) {
        listener.texts.insert(box(c), box(c)->text());
        // Stored by channel, so that a box's place in the list is also its channel number.
        boxList_[std::size_t(c)] = box(c);
    }
}

// Must run before the key is delivered, since it reads the box's text, cursor and selection. A
// plain digit is played on the text as it stands, any other key on a reset "0". Returns false
// where no forecast is made, and keyMiss() is then not to be asked.
bool WindowChecks::foretellKey(const Event& e, QLineEdit* focused)
{
    // Digits from the keypad do not count here: they are foretold on the reset "0" like other
    // keys.
    digit_ = e.key >= Qt::Key_0 && e.key <= Qt::Key_9 && !(e.modifiers & Qt::KeypadModifier);
    const bool movesFocus = (e.key == Qt::Key_Tab || e.key == Qt::Key_Backtab) &&
                            !(e.modifiers & (Qt::ControlModifier | Qt::AltModifier));
    // The reset leaves an unchanged "0" and its undo history alone, so
    // an undo there may bring back what came before.
    const bool undoes = (e.modifiers & Qt::ControlModifier) && (e.key == Qt::Key_Z || e.key == Qt::Key_Y);
    before_ = focused->text();
    keyBox_ = -1;
    if (movesFocus || (undoes && before_ == u"0"))
        return false;
    // A box takes a pasted text up to its first line break; a bare line
    // edit keeps the breaks, so that paste is foretold here by hand.
    QKeyEvent asKey(QEvent::KeyPress, e.key, Qt::KeyboardModifiers(e.modifiers), e.text);
    const QString clip = QGuiApplication::clipboard()->text();
    const qsizetype lineBreak = clip.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    if (asKey.matches(QKeySequence::Paste) && lineBreak >= 0) {
        // The paste lands in front of the reset "0": a clipboard of "12", a line break and "34"
        // gives "120", before the rules run.
        shadow_.setText(clip.left(lineBreak) + QStringLiteral("0"));
    } else {
        shadow_.setText(digit_ ? before_ : QStringLiteral("0"));
        shadow_.setCursorPosition(digit_ ? focused->cursorPosition() : 0);
        // Comes after the cursor is placed, because placing the cursor would drop the selection.
        // The digit then replaces the selected text, as it does in the box.
        if (digit_ && focused->hasSelectedText())
            shadow_.setSelection(focused->selectionStart(), int(focused->selectedText().size()));
        // Sent straight to the shadow edit, which therefore needs neither focus nor a visible
        // window.
        QCoreApplication::sendEvent(&shadow_, &asKey);
    }
    ++coverage.keysPredicted;
    keyBox_ = int(std::find(boxList_.begin(), boxList_.end(), focused) - boxList_.begin());
    // The box runs the rules after the key, so the forecast has to go through them too.
    keyExpected_ = QString::fromStdU16String(textAfterRules(shadow_.text().toStdU16String()));
    return true;
}

std::optional<Failure> WindowChecks::keyMiss(const QLineEdit* focused) const
{
    if (focused->text() == keyExpected_)
        return std::nullopt;
    // The index 0 only makes the failure count as one; Episode::run() puts in the real event
    // index.
    return Failure{
        0, QStringLiteral("key"),
        QStringLiteral("the key made \"%1\" of \"%2\"; %3 gives \"%4\"")
            .arg(escapeText(focused->text()), escapeText(before_),
                 digit_ ? QStringLiteral("the key on that text") : QStringLiteral("the key on a reset \"0\""),
                 escapeText(keyExpected_)),
        keyBox_, keyExpected_};
}

// The boxes come first, because the label and the pixels are judged by the values worked out from
// their texts. The first mismatch is returned, and later ones are not looked for.
std::optional<Failure> WindowChecks::check(bool grab) const
{
    const auto fail = [](const char* category, const QString& what) {
        return Failure{0, QString::fromLatin1(category), what, -1, {}};
    };
    const varnel::MixState& shown = delivery_.window().mixState();
    varnel::MixState expected;
    for (Channel c : AllChannels) {
        const int i = int(c) + 1;
        const QString text = box(c)->text();
        const varnel::Text u16 = text.toStdU16String();
        // The window must have applied the rules by now, so a text they would still change is a
        // failure. It carries the box and the text it should hold.
        if (!keptByRules(u16)) {
            Failure f = fail(
                "rules",
                QStringLiteral("Text%1 holds \"%2\", which the rules rewrite").arg(i).arg(escapeText(text)));
            f.box = int(c);
            f.boxShouldHold = QString::fromStdU16String(textAfterRules(u16));
            return f;
        }
        // A text that gives no number counts as -1, and the channel must then show what follows
        // from that value.
        const int value = int(varnel::RoundHalfEven(varnel::ReadDecimal(u16).value_or(-1)));
        expected[c].Value = std::int16_t(value);
        expected[c].Code = varnel::FormatCode(value);
        if (shown[c].Value != value || shown[c].Code != expected[c].Code)
            return fail("state", QStringLiteral("Text%1 holds \"%2\" but the channel has value %3, code %4")
                                     .arg(i)
                                     .arg(escapeText(text))
                                     .arg(shown[c].Value)
                                     .arg(QString::fromStdString(shown[c].Code)));
        const QColor tint = varnel::qt::toQColor(varnel::TintColour(c, value));
        if (box(c)->palette().color(QPalette::Base) != tint)
            return fail("tint",
                        QStringLiteral("Text%1 holds \"%2\" but is tinted %3")
                            .arg(i)
                            .arg(escapeText(text), colourText(box(c)->palette().color(QPalette::Base))));
        const QString heard = listener.texts.value(box(c));
        if (heard != text)
            return fail("accessible",
                        QStringLiteral("the accessible events say Text%1 holds \"%2\"; it holds \"%3\"")
                            .arg(i)
                            .arg(escapeText(heard), escapeText(text)));
    }
    // Comes after the comparison of the texts, and catches an event that did not fit even when the
    // copies ended up right.
    if (!listener.error.isEmpty())
        return fail("accessible", listener.error);
    if (!delivery_.keptMiss().isEmpty())
        return fail("kept", delivery_.keptMiss());
    const QString code = QString::fromStdString(varnel::ComposeCode(expected));
    if (delivery_.window().label()->text() != code)
        return fail("label", QStringLiteral("the label shows %1, the texts make %2")
                                 .arg(delivery_.window().label()->text(), code));
    if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(delivery_.window().label());
        a && a->text(QAccessible::Name) != code)
        return fail("accessible", QStringLiteral("the label's accessible name is %1, not %2")
                                      .arg(a->text(QAccessible::Name), code));
    // The flag may be set while a key is being handled but must be clear again once the event is
    // done.
    if (shown.KeyResetFlag)
        return fail("flag", QStringLiteral("the reset flag is set between events"));
    // Painting the whole window costs more than the comparisons above, so the caller decides how
    // often it is done.
    if (grab) {
        const QImage image = delivery_.window().grab().toImage();
        const QColor swatch = varnel::qt::toQColor(varnel::SwatchColour(expected));
        if (image.pixelColor(kBandSpot) != swatch)
            return fail("pixels", QStringLiteral("the window shows %1, the texts make %2")
                                      .arg(colourText(image.pixelColor(kBandSpot)), colourText(swatch)));
        if (image.pixelColor(kLabelSpot) != varnel::qt::toQColor(varnel::design::kLabelBackground))
            return fail(
                "pixels",
                QStringLiteral("the label's background is %1").arg(colourText(image.pixelColor(kLabelSpot))));
        for (Channel c : AllChannels) {
            const QColor tint = varnel::qt::toQColor(varnel::TintColour(c, expected[c].Value));
            const QColor seen = image.pixelColor(box(c)->geometry().topLeft() + kBoxSpot);
            // Selected text may be painted over the spot, so a box with a selection is let off.
            if (seen != tint && !box(c)->hasSelectedText())
                return fail("pixels", QStringLiteral("Text%1 shows %2, its text makes %3")
                                          .arg(int(c) + 1)
                                          .arg(colourText(seen), colourText(tint)));
        }
    }
    return std::nullopt;
}

} // namespace varnel::driver
