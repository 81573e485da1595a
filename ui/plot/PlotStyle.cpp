#include "ui/plot/PlotStyle.h"

#include <QPalette>

namespace {

PlotStyle common()
{
    PlotStyle style;
    style.plotFill = Qt::white;
    style.grid = QColor(225, 225, 225);
    style.marker = QColor(200, 50, 50);
    style.curveColours = {QColor(0, 70, 160), QColor(200, 110, 0), QColor(30, 130, 60)};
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
    // Three pixels in a picture saved at twice the screen's density.
    style.curveWidth = 1.5;
    return style;
}

QPen PlotStyle::curvePen(int index) const
{
    const QColor &colour = curveColours.at(static_cast<std::size_t>(index));
    if (curveWidth > 0)
        return QPen(colour, curveWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    QPen pen(colour, 1);
    pen.setCosmetic(true);
    return pen;
}

QPen PlotStyle::dashedCurvePen(int index) const
{
    QPen pen(curveColours.at(static_cast<std::size_t>(index)), 1, Qt::CustomDashLine);
    pen.setDashPattern({5, 4});
    if (curveWidth > 0) {
        // A dash pattern is counted in pen widths: the dashes keep their length.
        pen.setWidthF(curveWidth);
        pen.setDashPattern({5 / curveWidth, 4 / curveWidth});
    }
    return pen;
}

QPen PlotStyle::lightCurvePen(int index) const
{
    QPen pen = curvePen(index);
    // Halfway to the plot's white, so it reads as lighter on any screen.
    const QColor colour = curveColours.at(static_cast<std::size_t>(index));
    pen.setColor(QColor((colour.red() + plotFill.red()) / 2,
                        (colour.green() + plotFill.green()) / 2,
                        (colour.blue() + plotFill.blue()) / 2));
    return pen;
}

QPen PlotStyle::inkPen() const
{
    return QPen(ink, 1);
}
