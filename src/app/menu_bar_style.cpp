// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/menu_bar_style.h"

#include <QPainter>
#include <QStyleOptionMenuItem>

namespace kurvo {
namespace {

// Lays out and paints menu bar items that carry an icon, with icon and caption side by side, on
// top of the base style. sizeFromContents reserves the space and drawControl fills it, so both
// must add up the same widths: icon, gap and caption without ampersands. Items without an icon are
// left to the base style.
constexpr int kIconSize = 16;
constexpr int kIconGap = 4;

// Null means "leave it to the base style": the option is no menu item, or it has no icon.
const QStyleOptionMenuItem* MenuBarItemWithIcon(const QStyleOption* option) {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    return item != nullptr && !item->icon.isNull() ? item : nullptr;
}

// For measuring only: "&Вихід" is drawn as "Вихід", so the marker must not add width.
QString VisibleText(const QString& caption) {
    QString text = caption;
    return text.remove(QLatin1Char('&'));
}

}  // namespace

QSize MenuBarStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                     const QSize& size, const QWidget* widget) const {
    if (type == CT_MenuBarItem) {
        if (const auto* item = MenuBarItemWithIcon(option)) {
            const int textWidth = item->fontMetrics.horizontalAdvance(VisibleText(item->text));
            // A caption 50 pixels wide gives 16 + 4 + 50 = 70; the base style then adds its own
            // margins.
            const QSize content(kIconSize + kIconGap + textWidth,
                                qMax(kIconSize, item->fontMetrics.height()));
            return QProxyStyle::sizeFromContents(type, option, content, widget);
        }
    }
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

void MenuBarStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    const auto* item = element == CE_MenuBarItem ? MenuBarItemWithIcon(option) : nullptr;
    if (item == nullptr) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // Let the base style paint the item's background and highlight, then icon and caption.
    QStyleOptionMenuItem background = *item;
    // Cleared in a copy, so the base style draws neither and the original still supplies both
    // below.
    background.icon = QIcon();
    background.text.clear();
    QProxyStyle::drawControl(element, &background, painter, widget);

    const QRect area = item->rect;
    const int contentWidth =
        kIconSize + kIconGap + item->fontMetrics.horizontalAdvance(VisibleText(item->text));
    // Centres icon and caption as one block: 70 pixels in an area of 90 start 10 from its left.
    const int left = area.left() + (area.width() - contentWidth) / 2;
    const QRect iconRect(left, area.top() + (area.height() - kIconSize) / 2, kIconSize, kIconSize);
    const bool enabled = (item->state & State_Enabled) != 0;
    item->icon.paint(painter, iconRect, Qt::AlignCenter, enabled ? QIcon::Normal : QIcon::Disabled);
    // QRect::right() is the last pixel inside, hence the + 1: an icon at 10 ends at 25 and the
    // text starts at 30.
    const QRect textRect(iconRect.right() + 1 + kIconGap, area.top(),
                         area.right() - iconRect.right() - kIconGap, area.height());
    int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextSingleLine;
    if (!proxy()->styleHint(SH_UnderlineShortcut, item, widget)) {
        flags |= Qt::TextHideMnemonic;
    }
    proxy()->drawItemText(painter, textRect, flags, item->palette, enabled, item->text,
                          QPalette::ButtonText);
}

int MenuBarStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const {
    // The access keys are part of the captions; show them underlined at all times.
    if (hint == SH_UnderlineShortcut) {
        return 1;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

}  // namespace kurvo
