// A flat push button: a plain face, a one-pixel border and a light line
// inside it (top and left while up, bottom and right while pressed); no bevel.
#pragma once

#include <QAbstractButton>
#include <QColor>

namespace pelm {

class FlatButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit FlatButton(QWidget* parent = nullptr);

    void setColours(const QColor& face, const QColor& border, const QColor& shadow);
    QColor faceColour() const { return face_; }
    QColor borderColour() const { return border_; }
    QColor shadowColour() const { return shadow_; }

    QSize sizeHint() const override;

    // The font the caption is drawn in: the button's own, made smaller when
    // the caption would not fit inside the border.
    QFont CaptionFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor face_{192, 192, 192};
    QColor border_{0, 128, 0};
    QColor shadow_{255, 255, 255};
};

}  // namespace pelm
