#include "FieldRange.h"

#include "SpinField.h"

#include <QLineEdit>
#include <QToolButton>
#include <initializer_list>

namespace {

// The minus sign of printed text, not the hyphen that is typed into the field.
QString signedNumber(std::int32_t value)
{
    QString text = QString::number(value);
    if (value < 0)
        text.replace(0, 1, QChar(0x2212));
    return text;
}

} // namespace

QString fieldRangeText(std::int32_t minimum, std::int32_t maximum, std::int32_t step,
                       QStringView unit)
{
    QString text = QStringLiteral("Od %1 do %2").arg(signedNumber(minimum), signedNumber(maximum));
    text += unit;
    if (step != 1)
        text += QStringLiteral(", po %1").arg(step);
    return text;
}

void describeFieldRange(SpinField &field, QStringView unit)
{
    const QString text = fieldRangeText(field.minimum, field.maximum, field.step, unit);
    // The editor and the arrows have no tooltip of their own, so a hover over
    // them shows the field's.
    field.setToolTip(text);
    for (QWidget *part : std::initializer_list<QWidget *>{&field, field.editor(), field.upButton(),
                                                          field.downButton()})
        part->setAccessibleDescription(text);
}
