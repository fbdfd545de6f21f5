// The flat look of the three pop-up menus: items on the button face colour,
// a 30-pixel icon column in green, the selected item on the highlight colour
// with a border, ticks in the highlight colour, no gradients.
#pragma once

#include <QColor>
#include <QProxyStyle>

namespace pelm {

class FlatMenuStyle : public QProxyStyle {
public:
    static constexpr int IconColumn = 30;

    FlatMenuStyle();

    // The icon column's colour: the menus' green, or the skin's own.
    void SetIconColumnColour(const QColor& colour) { iconColumn_ = colour; }
    QColor IconColumnColour() const { return iconColumn_; }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

private:
    void drawMenuItem(const QStyleOption* option, QPainter* painter) const;

    QColor iconColumn_{0, 128, 0};
};

}  // namespace pelm
