// Fonts shared by both windows. The faces the layout was drawn with come
// first; the Liberation metric twins stand in for them on Linux.
#pragma once

#include <QFont>

QFont sansFont(int pixelHeight, bool bold = false);    // MS Sans Serif
QFont arialFont(int pixelHeight, bool bold = false);   // Arial
QFont courierFont(int pixelHeight, bool bold = false); // Courier New

inline constexpr int WindowFontPx = 11;  // 8 pt at 96 dpi
inline constexpr int ControlFontPx = 13; // 10 pt at 96 dpi
