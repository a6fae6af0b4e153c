#pragma once

#include "Channel.h"
#include "ChannelBox.h"

#include <QColor>
#include <QRegion>
#include <QWidget>

#include <array>
#include <functional>

class QLabel;

namespace varnel::qt {

class CodeLabel;

// The one window: the colour-code label over the three channel boxes, on a
// background that shows the mixed colour. It owns the channel state and is
// the display the channel rules act through.
class Form1 : public QWidget, private Display {
    Q_OBJECT

  public:
    explicit Form1(QWidget* parent = nullptr);

    ChannelBox* box(Channel channel) const;
    QLabel* label() const;
    const MixState& mixState() const { return mixState_; }
    // A colour that came in, pasted or from elsewhere: typed into the boxes
    // as the user would, and painted before this returns.
    void takeColour(Colour colour);
    // The colour the program was started with: the mix, and a recent colour.
    void openWith(Colour colour);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QRegion ownArea() const;
    void refresh(QWidget* widget, const QRegion& area);
    void runRules(const std::function<void()>& rules);
    void StartUp();

    Text boxText(Channel channel) const override;
    void assignBoxText(Channel channel, const Text& text) override;
    void setBoxColour(Channel channel, Colour colour) override;
    void setWindowColour(Colour colour) override;
    void setLabelCaption(const std::string& caption) override;
    void refreshBox(Channel channel) override;
    void refreshLabel() override;
    void refreshWindow() override;

    MixState mixState_;
    CodeLabel* label_;
    std::array<ChannelBox*, 3> boxes_;
    QColor background_;
    // What the rules running now have refreshed; painted when they return.
    QRegion unpainted_;
    int running_ = 0;
};

} // namespace varnel::qt
