#include "ui/common/WindowPlacement.h"

#include <QList>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

const int Gap = 8;

// What the window manager adds around a window. A window not shown yet has
// no frame to ask, so the anchor's, which is shown, stands for it; a
// resizable window's can be taller by a resize handle (openbox's is 4 px below
// the results window), so a gap's height is kept spare for it.
QSize frameOf(const QWidget &anchor)
{
    return anchor.frameGeometry().size() - anchor.size() + QSize(0, Gap);
}

// A window that would reach past the screen, title bar and all, is made
// smaller as far as its layout allows: on a 768-pixel-high screen the results
// window's buttons were out of reach below its bottom edge.
void fitToScreen(QWidget &window, QSize frame, const QRect &screen)
{
    const QSize least = window.minimumSizeHint().expandedTo(window.minimumSize());
    const QSize fitting = window.size().boundedTo(screen.size() - frame).expandedTo(least);
    if (fitting != window.size())
        window.resize(fitting);
}

// A window wider than the room beside the anchor is made as narrow as the
// room, where its layout allows that much: on a laptop's screen the main
// window's buttons and pendulum stay in sight beside the results and the
// series. Where even its narrowest form would not fit, it keeps its width.
void narrowToFit(QWidget &window, QSize frame, int room)
{
    const int wanted = room - frame.width();
    if (window.width() <= wanted)
        return;
    const int least = std::max(window.minimumSizeHint().width(), window.minimumWidth());
    if (least <= wanted)
        window.resize(wanted, window.height());
}

} // namespace

void placeBeside(QWidget &window, const QWidget &anchor)
{
    const QRect outer = anchor.frameGeometry();
    const QRect screen = anchor.screen()->availableGeometry();
    const QSize frame = frameOf(anchor);
    fitToScreen(window, frame, screen);
    const int roomRight = screen.right() + 1 - (outer.right() + 1 + Gap);
    const int roomLeft = outer.left() - Gap - screen.left();
    narrowToFit(window, frame, std::max(roomRight, roomLeft));
    const int outerWidth = window.width() + frame.width();
    const int outerHeight = window.height() + frame.height();
    int left = outer.right() + 1 + Gap;
    if (outerWidth > roomRight)
        left = outerWidth <= roomLeft ? outer.left() - Gap - outerWidth
                                      : std::max(screen.left(), screen.right() + 1 - outerWidth);
    const int top = std::clamp(outer.top(), screen.top(),
                               std::max(screen.top(), screen.bottom() + 1 - outerHeight));
    window.move(left, top);
}

void placeClearOf(QWidget &window, const QWidget &anchor, const QWidget *other)
{
    const QRect screen = anchor.screen()->availableGeometry();
    const QSize frame = frameOf(anchor);
    fitToScreen(window, frame, screen);
    const QSize outer = window.size() + frame;
    QRect taken = anchor.frameGeometry();
    QList<QRect> covered{taken};
    if (other && other->isVisible())
        covered << other->frameGeometry();
    for (const QRect &rect : covered)
        taken = taken.united(rect);

    const QList<QPoint> candidates{
        {taken.right() + 1 + Gap, anchor.frameGeometry().top()},
        {anchor.frameGeometry().left(), taken.bottom() + 1 + Gap},
        {anchor.frameGeometry().left() - Gap - outer.width(), anchor.frameGeometry().top()}};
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
