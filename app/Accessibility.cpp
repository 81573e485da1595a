#include "app/Accessibility.h"

#include "ui/main/InitialValuesWindow.h"
#include "ui/main/MainWindow.h"
#include "ui/results/ResultsWindow.h"
#include "ui/series/SeriesWindow.h"
#include "ui/widgets/SpinField.h"

#include <QAccessibleWidget>
#include <QWidget>
#include <algorithm>

namespace {

// Like Qt's own spin boxes: a screen reader that finds the focused editor inside
// a spin box says the field's name, its role and its value together, and the
// value interface gives the range.
class SpinFieldAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit SpinFieldAccessible(SpinField *field) : QAccessibleWidget(field, QAccessible::SpinBox)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // What the program would use now: the text read as the field reads it.
    QVariant currentValue() const override { return field()->value(); }

    // As the arrows do, a value is held to the range.
    void setCurrentValue(const QVariant &value) override
    {
        const auto wanted =
            std::clamp<qlonglong>(value.toLongLong(), field()->minimum, field()->maximum);
        field()->setText(QString::number(wanted));
    }

    QVariant maximumValue() const override { return field()->maximum; }
    QVariant minimumValue() const override { return field()->minimum; }
    QVariant minimumStepSize() const override { return field()->step; }

private:
    SpinField *field() const { return static_cast<SpinField *>(widget()); }
};

} // namespace

QAccessibleInterface *torvelaAccessible(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String(SpinField::staticMetaObject.className()))
        return new SpinFieldAccessible(static_cast<SpinField *>(widget));
    // Each window is a plain QWidget, which Qt calls a filler; a screen reader
    // lists and announces windows by the frame role. Qt's own windows (menus,
    // dialogs) keep the roles Qt gives them.
    for (const QMetaObject *window :
         {&MainWindow::staticMetaObject, &InitialValuesWindow::staticMetaObject,
          &ResultsWindow::staticMetaObject, &SeriesWindow::staticMetaObject})
        if (className == QLatin1String(window->className()))
            return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}
