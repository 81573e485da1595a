#include "WindowPlacement.h"

#include <QList>
#include <QScreen>
#include <QWidget>
#include <algorithm>

void placeBeside(QWidget &window, const QWidget &anchor)
{
    const QRect outer = anchor.frameGeometry();
    const QRect screen = anchor.screen()->availableGeometry();
    const int gap = 8;
    const int frameWidth = outer.width() - anchor.width();
    const int outerWidth = window.width() + frameWidth;
    int left = outer.right() + 1 + gap;
    if (left + outerWidth > screen.right() + 1)
        left = outer.left() - gap - outerWidth >= screen.left()
                   ? outer.left() - gap - outerWidth
                   : std::max(screen.left(), screen.right() + 1 - outerWidth);
    const int top = std::clamp(outer.top(), screen.top(),
                               std::max(screen.top(), screen.bottom() + 1 - window.height()));
    window.move(left, top);
}

void placeClearOf(QWidget &window, const QWidget &anchor, const QWidget *other)
{
    const QRect screen = anchor.screen()->availableGeometry();
    const int gap = 8;
    const QSize frame = anchor.frameGeometry().size() - anchor.size();
    const QSize outer = window.size() + frame;
    QRect taken = anchor.frameGeometry();
    QList<QRect> covered{taken};
    if (other && other->isVisible())
        covered << other->frameGeometry();
    for (const QRect &rect : covered)
        taken = taken.united(rect);

    const QList<QPoint> candidates{
        {taken.right() + 1 + gap, anchor.frameGeometry().top()},
        {anchor.frameGeometry().left(), taken.bottom() + 1 + gap},
        {anchor.frameGeometry().left() - gap - outer.width(), anchor.frameGeometry().top()}};
    for (const QPoint &place : candidates) {
        const QRect wanted(place, outer);
        const bool clear = std::none_of(covered.begin(), covered.end(),
                                        [&](const QRect &rect) { return rect.intersects(wanted); });
        if (clear && screen.contains(wanted)) {
            window.move(place);
            return;
        }
    }
    placeBeside(window, anchor);
}
