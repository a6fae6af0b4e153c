#pragma once

#include "Channel.h"

#include <QColor>
#include <QRegion>
#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;

namespace varnel::qt {
class ChannelBox;
}

// The one window: the colour-code label over the three channel boxes, on a
// background that shows the mixed colour. It owns the channel state and is
// the display the channel rules act through.
class Form1 : public QWidget, private varnel::Display {
    Q_OBJECT

  public:
    explicit Form1(QWidget* parent = nullptr);

    QLineEdit* box(varnel::Channel channel) const;
    QLabel* label() const;
    const varnel::MixState& mixState() const { return mixState_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QRegion ownArea() const;
    void refresh(QWidget* widget, const QRegion& area);
    void runRules(const std::function<void()>& rules);
    void StartUp();

    varnel::qt::ChannelBox* channelBox(varnel::Channel channel) const;

    varnel::Text boxText(varnel::Channel channel) const override;
    void assignBoxText(varnel::Channel channel, const varnel::Text& text) override;
    void setBoxColour(varnel::Channel channel, varnel::Colour colour) override;
    void setWindowColour(varnel::Colour colour) override;
    void setLabelCaption(const std::string& caption) override;
    void refreshBox(varnel::Channel channel) override;
    void refreshLabel() override;
    void refreshWindow() override;

    varnel::MixState mixState_;
    QLabel* label1_;
    std::array<varnel::qt::ChannelBox*, 3> boxes_;
    QColor background_;
    // What the rules running now have refreshed; painted when they return.
    QRegion unpainted_;
    int running_ = 0;
};
