#include "LongText.h"

#include "ReadDecimal.h"

#include <utility>

namespace varnel {

namespace {

// A box of its own for the rules to edit: the same rules, run where no
// window sees them.
class ScratchBox : public Display {
  public:
    explicit ScratchBox(Text text) : text_(std::move(text)) {}
    bool rewritten = false;
    Text boxText(Channel) const override { return text_; }
    void assignBoxText(Channel, const Text& text) override
    {
        rewritten = rewritten || text != text_;
        text_ = text;
    }
    void setBoxColour(Channel, Colour) override {}
    void setWindowColour(Colour) override {}
    void setLabelCaption(const std::string&) override {}
    void refreshBox(Channel) override {}
    void refreshLabel() override {}
    void refreshWindow() override {}
    Text take() { return std::move(text_); }

  private:
    Text text_;
};

} // namespace

Text FirstLine(const Text& text)
{
    return text.substr(0, text.find_first_of(u"\r\n"));
}

EditOutcome EditAlone(const Text& text)
{
    MixState state;
    ScratchBox box(text);
    EditChannel(state, box, Channel::Red);
    const bool rewritten = box.rewritten;
    return {box.take(), rewritten};
}

Text ShortForm(const Text& text)
{
    return text.size() <= kLongestKeptText ? text : EditAlone(text).text;
}

// What the rules can tell apart in a long text: whether its first three
// characters are digits, whether it is digits with at most one point, and
// the number those read as. So the stand-in keeps up to three leading zeros
// (which keeps the first three characters as they are), up to four digits of
// the whole part (all numbers of four digits are over 255 alike), the
// fraction's digits that count and whether any later one is nonzero, and the
// first character that makes the text no number.
void ShortFormReader::take(char16_t c)
{
    const bool digit = c >= u'0' && c <= u'9';
    switch (part_) {
    case Part::LeadingZeros:
        if (c == u'0') {
            if (++digits_ <= 3)
                standIn_ += c;
            return;
        }
        if (digit) {
            part_ = Part::Whole;
            digits_ = 1;
            standIn_ += c;
            return;
        }
        break;
    case Part::Whole:
        if (digit) {
            if (++digits_ <= 4)
                standIn_ += c;
            return;
        }
        break;
    case Part::Fraction:
        if (digit) {
            if (++digits_ <= kFractionDigitsThatCount)
                standIn_ += c;
            else
                nonzeroBeyond_ = nonzeroBeyond_ || c != u'0';
            return;
        }
        break;
    case Part::NoNumber:
        return;
    }
    if (c == u'.' && part_ != Part::Fraction) {
        part_ = Part::Fraction;
        digits_ = 0;
    } else {
        part_ = Part::NoNumber;
    }
    standIn_ += c;
}

void ShortFormReader::append(std::u16string_view piece)
{
    length_ += piece.size();
    if (verbatim_.size() <= kLongestKeptText)
        verbatim_.append(piece.substr(0, kLongestKeptText + 1 - verbatim_.size()));
    for (char16_t c : piece) {
        if (part_ == Part::NoNumber)
            break;
        take(c);
    }
}

Text ShortFormReader::shortForm() const
{
    if (length_ <= kLongestKeptText)
        return verbatim_;
    // The rules tell a long text from a short one: the stand-in is made
    // long again with what changes nothing, a point where there was none
    // (past the third character, as at least three digits come first) and
    // zeros after the last digit that counts.
    Text standIn = standIn_;
    if (part_ == Part::LeadingZeros || part_ == Part::Whole)
        standIn += u'.';
    if (nonzeroBeyond_)
        standIn += u'1';
    if (standIn.size() <= kLongestKeptText)
        standIn.append(kLongestKeptText + 1 - standIn.size(), u'0');
    return EditAlone(standIn).text;
}

} // namespace varnel
