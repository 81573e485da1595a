// What the results window asks of each of its graphs of the run: to follow
// the run while it is shown. What each draws is a free function in plot/,
// which its saved picture and the protocol draw too (protocol/RunFigures.h).
#pragma once

#include <QPainter>
#include <QPalette>
#include <QWidget>

class RunGraph : public QWidget
{
    Q_OBJECT

public:
    // Opaque: each graph paints every pixel of itself.
    explicit RunGraph(QWidget *parent = nullptr) : QWidget(parent)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    QSize sizeHint() const override { return {560, 240}; }
    QSize minimumSizeHint() const override { return {240, 140}; }

    // Takes in what the run added since the last call and repaints only that
    // where it can. Called only while the graph is shown.
    virtual void follow() = 0;

protected:
    // A graph too small for a plot shows the window's background alone: true
    // when that was all there was to paint.
    bool paintedBlank(QPainter &painter, bool drawable) const
    {
        if (!drawable)
            painter.fillRect(rect(), palette().color(QPalette::Window));
        return !drawable;
    }

    // A new size draws everything afresh; hidden (another view shown), the
    // next follow() does it.
    void resizeEvent(QResizeEvent *) override
    {
        drawAfresh = true;
        if (isVisible())
            follow();
    }

    // The next follow() draws everything afresh, whatever it showed before:
    // true until the first, and again when the size or what is drawn changed.
    bool drawAfresh = true;
};
