// A text with a coloured shadow drawn under it at an offset: the counters
// beside the well and the rows of the records table.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

namespace pelm {

class ShadowLabel : public QWidget {
public:
    explicit ShadowLabel(QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);
    // The text as drawn: cut with "…" when it is wider than the limit, or
    // than the label at the smallest font when the font steps down.
    QString shownText() const;
    // The font the text is drawn in: font(), or with setShrinkToFit a
    // smaller pixel size at which the text fits the label's width.
    QFont shownFont() const;
    // Steps the font down a pixel at a time, to no less than
    // SmallestPixelSize, while the text is wider than the label.
    void setShrinkToFit(bool shrink);
    static constexpr int SmallestPixelSize = 6;
    // The widest the drawn text may be, in pixels (the shadow not counted);
    // 0: no limit.
    void setMaxTextWidth(int pixels);

    QColor textColour() const { return textColour_; }
    QColor shadowColour() const { return shadowColour_; }
    void setColours(const QColor& text, const QColor& shadow);

    // Where the shadow lies relative to the text, in pixels (dx > 0: right, dy > 0: down).
    void setShadowOffset(int dx, int dy);
    void setAlignment(Qt::Alignment alignment);
    // Size the label to its text (plus the shadow) whenever the text changes.
    void setAutoSize(bool autoSize);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitToText();

    QString text_;
    QColor textColour_{0, 255, 0};
    QColor shadowColour_{0, 128, 0};
    int dx_ = 1;
    int dy_ = 1;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignTop;
    bool autoSize_ = false;
    bool shrinkToFit_ = false;
    int maxTextWidth_ = 0;
};

}  // namespace pelm
