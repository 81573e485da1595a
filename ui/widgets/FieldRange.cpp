#include "ui/widgets/FieldRange.h"

#include "ui/widgets/SpinField.h"

#include <QCoreApplication>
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
    const QString from = signedNumber(minimum);
    const QString to = signedNumber(maximum) + unit.toString();
    if (step == 1)
        //: A field's range, e.g. "From −90 to 90°"; %2 carries the unit.
        return QCoreApplication::translate("FieldRange", "Od %1 do %2").arg(from, to);
    //: A field's range and step, e.g. "From 10 to 130 cm, in steps of 10"; %2 carries the unit.
    return QCoreApplication::translate("FieldRange", "Od %1 do %2, po %3")
        .arg(from, to, QString::number(step));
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
