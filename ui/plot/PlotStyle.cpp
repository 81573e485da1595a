#include "PlotStyle.h"

#include <QPalette>

namespace {

PlotStyle common()
{
    PlotStyle style;
    style.plotFill = Qt::white;
    style.grid = QColor(225, 225, 225);
    style.marker = QColor(200, 50, 50);
    style.series = {QColor(0, 70, 160), QColor(200, 110, 0), QColor(30, 130, 60)};
    return style;
}

} // namespace

PlotStyle PlotStyle::screen(const QPalette &palette)
{
    PlotStyle style = common();
    style.background = palette.color(QPalette::Window);
    style.ink = palette.color(QPalette::WindowText);
    return style;
}

PlotStyle PlotStyle::print()
{
    PlotStyle style = common();
    style.background = Qt::white;
    style.ink = Qt::black;
    return style;
}

QPen PlotStyle::seriesPen(int index) const
{
    QPen pen(series.at(static_cast<std::size_t>(index)), 1);
    pen.setCosmetic(true);
    return pen;
}

QPen PlotStyle::dashedPen(int index) const
{
    QPen pen(series.at(static_cast<std::size_t>(index)), 1, Qt::CustomDashLine);
    pen.setDashPattern({5, 4});
    return pen;
}

QPen PlotStyle::inkPen() const
{
    return QPen(ink, 1);
}
