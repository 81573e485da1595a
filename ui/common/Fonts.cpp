#include "ui/common/Fonts.h"

#include <QStringList>

namespace {

QFont makeFont(const QStringList &families, QFont::StyleHint hint, int pixelHeight, bool bold)
{
    QFont font;
    font.setFamilies(families);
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
