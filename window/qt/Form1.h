#pragma once

#include "Channel.h"

#include <QColor>
#include <QRegion>
#include <QSet>
#include <QWidget>

#include <array>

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
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QRegion ownArea() const;
    void refresh(QWidget* widget, const QRegion& area);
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
    // Widgets changed since they last painted all of themselves.
    QSet<const QWidget*> stale_;
};
