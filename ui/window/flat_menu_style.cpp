#include "ui/window/flat_menu_style.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

#include <algorithm>

namespace pelm {
namespace {

constexpr int TextGap = 8;       // between the icon column and the text
constexpr int ShortcutGap = 24;  // between the caption and its shortcut text
constexpr int ArrowRoom = 18;    // right of the text: submenu arrow or margin
constexpr int SeparatorHeight = 5;
constexpr int IconSize = 16;

// The caption and the shortcut text shown at the right, split at the tab.
std::pair<QString, QString> SplitCaption(const QString& text) {
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    if (tab < 0) return {text, QString()};
    return {text.left(tab), text.mid(tab + 1)};
}

}  // namespace

FlatMenuStyle::FlatMenuStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int FlatMenuStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    switch (metric) {
        case PM_MenuPanelWidth: return 1;
        case PM_MenuHMargin: return 0;
        case PM_MenuVMargin: return 1;
        case PM_SmallIconSize: return IconSize;
        default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QSize FlatMenuStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                      const QWidget* widget) const {
    if (type != CT_MenuItem) return QProxyStyle::sizeFromContents(type, option, size, widget);
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (item == nullptr) return QProxyStyle::sizeFromContents(type, option, size, widget);
    if (item->menuItemType == QStyleOptionMenuItem::Separator) return {IconColumn, SeparatorHeight};
    const auto [caption, shortcut] = SplitCaption(item->text);
    const QFontMetrics& metrics = item->fontMetrics;
    int width = IconColumn + TextGap + metrics.horizontalAdvance(caption) + ArrowRoom;
    // The menu itself widens every item by its widest shortcut (the
    // shortcuts' column, item->reservedShortcutWidth); an item with one keeps
    // a gap before that column.
    if (!shortcut.isEmpty()) width += ShortcutGap;
    const int height = std::max(IconSize + 6, metrics.height() + 8);
    return {width, height};
}

void FlatMenuStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const {
    switch (element) {
        case PE_PanelMenu: painter->fillRect(option->rect, option->palette.color(QPalette::Button)); return;
        case PE_FrameMenu:
            painter->setPen(option->palette.color(QPalette::Dark));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
            return;
        default: QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void FlatMenuStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const {
    switch (element) {
        case CE_MenuItem: drawMenuItem(option, painter); return;
        case CE_MenuEmptyArea: painter->fillRect(option->rect, option->palette.color(QPalette::Button)); return;
        default: QProxyStyle::drawControl(element, option, painter, widget);
    }
}

void FlatMenuStyle::drawMenuItem(const QStyleOption* option, QPainter* painter) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (item == nullptr) return;
    const QPalette& palette = item->palette;
    const QRect rect = item->rect;
    const QRect column(rect.left(), rect.top(), IconColumn, rect.height());

    painter->save();
    painter->fillRect(rect, palette.color(QPalette::Button));
    painter->fillRect(column, iconColumn_);

    if (item->menuItemType == QStyleOptionMenuItem::Separator) {
        // A line a shade darker than the face, so that it can be seen on it.
        painter->setPen(palette.color(QPalette::Button).darker(125));
        const int y = rect.center().y();
        painter->drawLine(rect.left() + IconColumn + TextGap, y, rect.right() - 2, y);
        painter->restore();
        return;
    }

    const bool enabled = item->state.testFlag(State_Enabled);
    const bool selected = enabled && item->state.testFlag(State_Selected);
    const QColor highlight = palette.color(QPalette::Highlight);
    if (selected) {
        painter->fillRect(rect, highlight);
        painter->setPen(highlight.darker(140));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(rect.adjusted(0, 0, -1, -1));
    }

    const QRect iconBox(column.left() + (IconColumn - IconSize) / 2 - 2,
                        rect.top() + (rect.height() - IconSize) / 2 - 2, IconSize + 4, IconSize + 4);
    const bool checked = item->checkType != QStyleOptionMenuItem::NotCheckable && item->checked;
    if (checked) {
        // A ticked item: a box in the highlight colour around its picture,
        // and a tick mark in that colour where there is no picture.
        painter->setPen(highlight);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(iconBox.adjusted(0, 0, -1, -1));
        if (item->icon.isNull()) {
            QPen pen(highlight, 2);
            painter->setPen(pen);
            const QPoint c = iconBox.center();
            painter->drawPolyline(QPolygon({c + QPoint(-4, 0), c + QPoint(-1, 3), c + QPoint(4, -3)}));
        }
    }
    if (!item->icon.isNull()) {
        const QIcon::Mode mode = enabled ? QIcon::Normal : QIcon::Disabled;
        const QPixmap pixmap =
            item->icon.pixmap(QSize(IconSize, IconSize), painter->device()->devicePixelRatioF(), mode);
        painter->drawPixmap(iconBox.adjusted(2, 2, -2, -2), pixmap);
    }

    // A disabled item's words lie halfway between the words and the face, so
    // that they stand back on any face, light or dark, from any text colour.
    const QColor text = palette.color(QPalette::WindowText);
    const QColor face = palette.color(QPalette::Button);
    const QColor textColour = enabled ? text
                                      : QColor((text.red() + face.red()) / 2, (text.green() + face.green()) / 2,
                                               (text.blue() + face.blue()) / 2);
    painter->setPen(textColour);
    painter->setFont(item->font);
    const auto [caption, shortcut] = SplitCaption(item->text);
    const QRect textRect = rect.adjusted(IconColumn + TextGap, 0, -ArrowRoom, 0);
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption);
    if (!shortcut.isEmpty())
        painter->drawText(textRect, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, shortcut);

    if (item->menuItemType == QStyleOptionMenuItem::SubMenu) {
        const int cy = rect.center().y();
        const int x = rect.right() - ArrowRoom / 2 - 2;
        painter->setPen(Qt::NoPen);
        painter->setBrush(textColour);
        painter->drawPolygon(QPolygon({QPoint(x, cy - 4), QPoint(x + 4, cy), QPoint(x, cy + 4)}));
    }
    painter->restore();
}

}  // namespace pelm
