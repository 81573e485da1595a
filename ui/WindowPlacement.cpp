#include "WindowPlacement.h"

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
