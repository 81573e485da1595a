// A field's range, told to the user before a value outside it is replaced by
// the nearer end when the field is left: in its tooltip and in what a screen
// reader says of it.
#pragma once

#include <QString>
#include <cstdint>

class SpinField;

// "Od −200 do 200 cm/s, po 10": unit follows the maximum as written (" cm/s",
// "°", or empty), and the arrows' step is told only when it is not 1.
QString fieldRangeText(std::int32_t minimum, std::int32_t maximum, std::int32_t step,
                       QStringView unit);

// Puts the field's range text in its tooltip and the accessible descriptions of
// the field and its parts, which a screen reader reads with their names.
void describeFieldRange(SpinField &field, QStringView unit);
