// Drives the channel rules through the recording display with whatever a user
// could do to the three boxes, decoded from the fuzzer's bytes, and aborts as
// soon as the window shows a state the rules cannot produce.
//
// The bytes are read as a little language, so seeds can be written by hand
// (see corpus/). Each event is one byte, taken modulo 16, then its operands;
// a missing operand reads as 0, so every input means something. A byte that
// names no event below means the event its value modulo 8 names.
//
//   p KEY          a key goes down in the current box (FilterKey, then its effect)
//   i POS TEXT     TEXT is put in at POS (a paste at the insertion point)
//   r TEXT         the whole text becomes TEXT
//   s BOX          the focus moves to box BOX % 3 (0 red, 1 green, 2 blue)
//   d POS COUNT    COUNT characters from POS are cut
//   m POS          the insertion point moves to POS (a click)
//   n POS D HI LO  a run of (HI * 256 + LO) * 4 copies of the digit D is put in at POS
//   o POS COUNT TEXT  COUNT characters from POS are replaced by TEXT
//   k TEXT         TEXT is pasted on the label: a colour code sets the mix
//
// Every TEXT is also read as a colour code, and what reads as a colour must
// read as the same colour once written back in each of the forms (hex with
// and without #, rgb(), hsl(), oklch()).
//
// KEY: a digit 0-9 is that main-keyboard key, a-z a letter key, K and a digit
// a keypad key, B D L R H E S C N are Backspace, Delete, Left, Right, Home,
// End, Shift, Ctrl and Enter; X is followed by a 16-bit key code, an effect
// and a UTF-16 unit (all big-endian), anything at all. Any other byte is that
// key code with an effect of its own.
// POS and COUNT: a digit is that number, $ the end of the text, any other
// byte its value (POS modulo the length plus one).
// TEXT: the bytes up to a newline or the end of the input, read as UTF-8 but
// leniently, so that every UTF-16 unit reaches the box: overlong forms are
// accepted (C0 80 is NUL, C0 8A the newline the terminator keeps out),
// encoded surrogates become lone surrogates, and anything else that is not
// UTF-8 becomes U+FFFD.

#include "Channel.h"
#include "ColourCode.h"
#include "FakeDisplay.h"
#include "RoundTrip.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

namespace varnel {
namespace {

using testing::FakeDisplay;
using testing::Key;
using testing::KeyEffect;
using testing::printable;

// Enough for hundreds of thousands of digits, little enough that an input of
// many events over such a box stays quick.
constexpr std::size_t kLongestText = std::size_t{1} << 18;
constexpr int kMostEvents = 64;

void appendUnit(Text& out, char32_t point)
{
    if (point < 0x10000) {
        out.push_back(static_cast<char16_t>(point));
    } else {
        point -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (point >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (point & 0x3FF)));
    }
}

Text decodeLeniently(const std::uint8_t* p, const std::uint8_t* end)
{
    Text out;
    while (p < end) {
        const std::uint8_t lead = *p;
        int trail = 0;
        char32_t point = 0;
        if (lead < 0x80) {
            point = lead;
        } else if (lead >= 0xC0 && lead < 0xE0) {
            trail = 1;
            point = lead & 0x1F;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            trail = 2;
            point = lead & 0x0F;
        } else if (lead >= 0xF0 && lead < 0xF8) {
            trail = 3;
            point = lead & 0x07;
        } else {
            trail = -1;
        }
        bool whole = trail >= 0 && end - p > trail;
        for (int k = 1; whole && k <= trail; ++k) {
            if ((p[k] & 0xC0) != 0x80)
                whole = false;
            else
                point = (point << 6) | (p[k] & 0x3F);
        }
        if (!whole || point > 0x10FFFF) {
            out.push_back(u'\uFFFD');
            ++p;
            continue;
        }
        appendUnit(out, point);
        p += 1 + trail;
    }
    return out;
}

[[noreturn]] void fail(const char* what, const Text& text)
{
    std::fprintf(stderr, "%s: \"%s\"\n", what, printable(text).c_str());
    std::abort();
}

Text ascii(const std::string& text)
{
    return Text(text.begin(), text.end());
}

// What a colour code read from any text must satisfy.
std::optional<Colour> readColourChecked(const Text& text)
{
    const std::optional<Colour> colour = ReadColour(text);
    if (!colour)
        return colour;
    for (int channel : {colour->r, colour->g, colour->b})
        if (channel < 0 || channel > 255)
            fail("a channel outside 0..255", text);
    for (const std::string& written : testing::writtenForms(*colour)) {
        if (ReadColour(ascii(written)) != colour)
            fail("a colour that does not read back", text);
    }
    // A code sits between blanks and comments at most: a letter before it,
    // or after it where no comment is left open to take the letter in,
    // breaks it.
    if (ReadColour(u"x" + text) || (text.find(u"/*") == Text::npos && ReadColour(text + u"x")))
        fail("a code read with a letter against it", text);
    return colour;
}

class Input {
  public:
    Input(const std::uint8_t* data, std::size_t size) : p_(data), end_(data + size) {}

    bool done() const { return p_ == end_; }
    std::uint8_t byte() { return p_ == end_ ? 0 : *p_++; }
    std::uint16_t word()
    {
        const std::uint16_t high = byte();
        return static_cast<std::uint16_t>(high << 8 | byte());
    }

    Text text()
    {
        const std::uint8_t* begin = p_;
        while (p_ != end_ && *p_ != '\n')
            ++p_;
        const std::uint8_t* stop = p_;
        if (p_ != end_)
            ++p_;
        Text text = decodeLeniently(begin, stop);
        readColourChecked(text);
        return text;
    }

    std::size_t position(std::size_t length)
    {
        const std::uint8_t b = byte();
        if (b >= '0' && b <= '9')
            return std::min<std::size_t>(b - '0', length);
        if (b == '$')
            return length;
        return b % (length + 1);
    }

    std::size_t count()
    {
        const std::uint8_t b = byte();
        if (b >= '0' && b <= '9')
            return b - '0';
        if (b == '$')
            return Text::npos;
        return b;
    }

    Key key()
    {
        const std::uint8_t b = byte();
        if (b >= '0' && b <= '9')
            return Key::digit(b);
        if (b >= 'a' && b <= 'z')
            return Key::letter(b);
        switch (b) {
        case 'K':
            return Key::keypad(byte() % 10);
        case 'B':
            return Key::backspace();
        case 'D':
            return Key::del();
        case 'L':
            return Key::left();
        case 'R':
            return Key::right();
        case 'H':
            return Key::home();
        case 'E':
            return Key::end();
        case 'S':
            return Key::shift();
        case 'C':
            return Key::ctrl();
        case 'N':
            return Key::enter();
        case 'X': {
            const auto code = static_cast<std::int16_t>(word());
            const auto effect = static_cast<KeyEffect>(byte() % 8);
            return {code, effect, static_cast<char16_t>(word())};
        }
        default:
            return {static_cast<std::int16_t>(b), static_cast<KeyEffect>(b % 8), static_cast<char16_t>(b)};
        }
    }

  private:
    const std::uint8_t* p_;
    const std::uint8_t* end_;
};

// The judge of a box's value works on the text's exact decimal, never
// through the reader and rounding under test. The rules read the text as the
// nearest double and round that half to even, so a value's bounds are the
// halves around it widened or narrowed by the half-ulp inside which a text
// still reads as that half (each half ends in a 0 bit, so a tie between
// doubles goes to it). Bounds are counted in units of 2^-56: exact, and 255.5
// still fits 64 bits.
constexpr int kBoundBits = 56;
constexpr std::uint64_t kBoundOne = std::uint64_t{1} << kBoundBits;

struct Bound {
    std::uint64_t units; // the bound times 2^56
    bool inclusive;
};

// Half the gap from the double x to the next one up (0 < x < 256).
std::uint64_t halfUlpAbove(std::uint64_t x)
{
    // x lies in [2^exponent, 2^(exponent + 1)), where the gap is 2^(exponent - 52).
    const int exponent = std::bit_width(x) - 1 - kBoundBits;
    return std::uint64_t{1} << (exponent - 53 + kBoundBits);
}

// Whether the decimal digits whole.fraction lie above (1), on (0) or below
// (-1) the bound: integer parts first, then the fraction digit by digit, the
// bound's written out by long division (it ends within 56 digits).
int compareToBound(std::uint64_t whole, const Text& fraction, std::uint64_t bound)
{
    if (whole != bound >> kBoundBits)
        return whole > bound >> kBoundBits ? 1 : -1;
    std::uint64_t rest = bound & (kBoundOne - 1);
    for (char16_t digit : fraction) {
        rest *= 10;
        const auto boundDigit = static_cast<char16_t>(u'0' + (rest >> kBoundBits));
        rest &= kBoundOne - 1;
        if (digit != boundDigit)
            return digit > boundDigit ? 1 : -1;
    }
    return rest == 0 ? 0 : -1;
}

// What a box may hold once an event is over: text that passes the scan of
// the first three characters and reads, as a whole, as a number the value
// follows.
bool showsValue(const Text& text, int value)
{
    for (std::size_t i = 0; i < 3 && i < text.size(); ++i)
        if (text[i] < u'0' || text[i] > u'9')
            return false;
    // Digits, then at most one point and more digits.
    std::size_t point = 0;
    while (point < text.size() && text[point] >= u'0' && text[point] <= u'9')
        ++point;
    if (point == 0)
        return false;
    Text fraction;
    if (point < text.size()) {
        if (text[point] != u'.')
            return false;
        fraction = text.substr(point + 1);
        for (char16_t c : fraction)
            if (c < u'0' || c > u'9')
                return false;
    }
    std::uint64_t whole = 0;
    for (std::size_t i = 0; i < point; ++i) {
        whole = whole * 10 + (text[i] - u'0');
        if (whole > 255)
            return false;
    }
    if (value < 0 || value > 255)
        return false;
    const auto v = static_cast<std::uint64_t>(value);
    const bool even = v % 2 == 0;
    // Above 255 the text says 255 no more once its double passes 255.
    const Bound top{255 * kBoundOne + halfUlpAbove(255 * kBoundOne), true};
    std::optional<Bound> lower;
    if (v > 0) {
        // Of the halves only 0.5 has a narrower gap below it, and no bound
        // needs that one; below every other half the gap is the one above.
        const std::uint64_t half = v * kBoundOne - kBoundOne / 2;
        lower = even ? Bound{half - halfUlpAbove(half), true} : Bound{half + halfUlpAbove(half), false};
    }
    const std::uint64_t half = v * kBoundOne + kBoundOne / 2;
    Bound upper = even ? Bound{half + halfUlpAbove(half), true} : Bound{half - halfUlpAbove(half), false};
    if (upper.units > top.units)
        upper = top;
    if (lower) {
        const int against = compareToBound(whole, fraction, lower->units);
        if (against < 0 || (against == 0 && !lower->inclusive))
            return false;
    }
    const int against = compareToBound(whole, fraction, upper.units);
    return against < 0 || (against == 0 && upper.inclusive);
}

class Session {
  public:
    Session() { display_.recording = false; }

    void run(Input& in)
    {
        check();
        for (event_ = 1; event_ <= kMostEvents && !in.done(); ++event_) {
            // A digest, not a copy: a box may hold a quarter of a million
            // characters, and the fault looked for is a wrong box rewritten.
            const std::array<std::size_t, 3> before = digests();
            const MixState old = state_;
            const bool allBoxes = step(in);
            check();
            for (Channel other : AllChannels) {
                if (other == current_ || allBoxes)
                    continue;
                expect(digest(other) == before[static_cast<std::size_t>(other)],
                       "another box's text changed");
                expect(state_[other].Value == old[other].Value, "another box's value changed");
            }
        }
    }

  private:
    std::size_t digest(Channel c) const
    {
        const Text& text = display_.box(c).text;
        return std::hash<Text>{}(text) ^ text.size();
    }
    std::array<std::size_t, 3> digests() const
    {
        return {digest(Channel::Red), digest(Channel::Green), digest(Channel::Blue)};
    }

    // Runs one event; true when it may change every box.
    bool step(Input& in)
    {
        const Text& text = display_.box(current_).text;
        std::uint8_t event = in.byte() % 16;
        if (event == 'k' % 16)
            return pasteColour(in.text());
        switch (event % 8) {
        case 'p' % 8:
            display_.press(current_, in.key());
            break;
        case 'i' % 8: {
            const std::size_t pos = in.position(text.size());
            display_.userEdit(current_, pos, 0, in.text());
            break;
        }
        case 'r' % 8:
            display_.userReplace(current_, in.text());
            break;
        case 's' % 8:
            current_ = static_cast<Channel>(in.byte() % 3);
            break;
        case 'd' % 8: {
            const std::size_t pos = in.position(text.size());
            display_.userEdit(current_, pos, in.count(), u"");
            break;
        }
        case 'm' % 8:
            display_.box(current_).cursor = in.position(text.size());
            break;
        case 'n' % 8: {
            const std::size_t pos = in.position(text.size());
            const std::uint8_t d = in.byte();
            const char16_t digit = d >= '0' && d <= '9' ? d : static_cast<char16_t>(u'0' + d % 10);
            const std::size_t wanted = std::size_t{in.word()} * 4;
            const std::size_t room = kLongestText - std::min(kLongestText, text.size());
            display_.userEdit(current_, pos, 0, Text(std::min(wanted, room), digit));
            break;
        }
        case 'o' % 8: {
            const std::size_t pos = in.position(text.size());
            const std::size_t count = in.count();
            display_.userEdit(current_, pos, count, in.text());
            break;
        }
        }
        return false;
    }

    bool pasteColour(const Text& text)
    {
        const std::optional<Colour> colour = ReadColour(text);
        if (!colour) // no colour, no change: run() checks every box kept its text
            return false;
        SetMixColour(state_, display_, *colour);
        expect(SwatchColour(state_) == *colour, "the mix is not the pasted colour");
        return true;
    }

    void check()
    {
        expect(display_.editDepth == 0 && display_.filterDepth == 0, "a rule is still running");
        expect(display_.maxFilterDepth <= 1, "FilterKey ran inside itself");
        expect(!state_.KeyResetFlag, "KeyResetFlag still set");
        for (Channel c : AllChannels) {
            const ChannelState& s = state_[c];
            expect(s.Value >= 0 && s.Value <= 255, "value outside 0..255");
            expect(s.Code == FormatCode(s.Value), "code does not match the value");
            expect(display_.box(c).colour == TintColour(c, s.Value), "box tint does not match the value");
            expect(showsValue(display_.box(c).text, s.Value), "box text is not one the rules accept");
        }
        expect(display_.caption == ComposeCode(state_), "label does not show the code");
        expect(display_.window == SwatchColour(state_), "window does not show the swatch");
    }

    void expect(bool holds, const char* what)
    {
        if (holds)
            return;
        std::fprintf(stderr, "After event %d (box %s): %s\n", event_, FakeDisplay::name(current_).c_str(),
                     what);
        for (Channel c : AllChannels)
            std::fprintf(stderr, "  %-5s text \"%s\" value %d code %s\n", FakeDisplay::name(c).c_str(),
                         printable(display_.box(c).text).c_str(), state_[c].Value, state_[c].Code.c_str());
        std::fprintf(stderr, "  label %s, KeyResetFlag %s, FilterKey depth %d\n", display_.caption.c_str(),
                     state_.KeyResetFlag ? "set" : "clear", display_.maxFilterDepth);
        std::abort();
    }

    MixState state_;
    FakeDisplay display_{state_};
    Channel current_ = Channel::Red;
    int event_ = 0;
};

} // namespace
} // namespace varnel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    varnel::Input in(data, size);
    varnel::Session session;
    session.run(in);
    return 0;
}
