#include "ui/common/Fonts.h"

#include <QFontDatabase>
#include <QSet>
#include <QStringList>

namespace {

// Families this system has, and the generic names fontconfig resolves: a
// family it lacks costs the font lookup a search for substitutes, for each
// face and weight, at every start.
QStringList installedOf(const QStringList &families)
{
    static const QSet<QString> installed = [] {
        const QStringList all = QFontDatabase::families();
        return QSet<QString>(all.begin(), all.end());
    }();
    QStringList kept;
    for (const QString &family : families)
        if (installed.contains(family) || family == QLatin1String("sans-serif") ||
            family == QLatin1String("monospace"))
            kept << family;
    return kept;
}

QFont makeFont(const QStringList &families, QFont::StyleHint hint, int pixelHeight, bool bold)
{
    QFont font;
    font.setFamilies(installedOf(families));
    font.setStyleHint(hint);
    // Pixel sizes, not points: the windows are laid out in fixed pixels.
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

} // namespace

QFont sansFont(int pixelHeight, bool bold)
{
    // MS Sans Serif has no metric twin; Liberation Sans at the same pixel height is closest.
    return makeFont({"MS Sans Serif", "Liberation Sans", "Arial", "sans-serif"}, QFont::SansSerif,
                    pixelHeight, bold);
}

QFont arialFont(int pixelHeight, bool bold)
{
    return makeFont({"Arial", "Liberation Sans", "sans-serif"}, QFont::SansSerif, pixelHeight,
                    bold);
}

QFont courierFont(int pixelHeight, bool bold)
{
    return makeFont({"Courier New", "Liberation Mono", "monospace"}, QFont::Monospace, pixelHeight,
                    bold);
}
