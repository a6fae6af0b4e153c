#include "LongText.h"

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

} // namespace varnel
