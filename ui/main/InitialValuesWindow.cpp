/*
 * Lays out three labelled number fields and an OK button at fixed places and turns the ways of
 * leaving the window into two signals. OK and Enter in a field go through apply, which emits
 * applied and then dismisses; the close box goes straight to dismiss. Both ways end with the
 * window hidden and dismissed emitted. No value travels with the signals: a receiver calls
 * values(), which reads the fields at that moment.
 */
#include "ui/main/InitialValuesWindow.h"

#include "ui/common/Fonts.h"
#include "ui/common/Handbook.h"
#include "ui/widgets/FieldRange.h"
#include "ui/widgets/PushButton.h"
#include "ui/widgets/SpinField.h"

#include <QCloseEvent>
#include <QLabel>
#include <algorithm>

InitialValuesWindow::InitialValuesWindow()
{
    setObjectName(QStringLiteral("initialValuesWindow"));
    setWindowTitle(tr("Zadaj pociatocne hodnoty"));
    // A dialog frame with a close box only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // The controls are placed by absolute coordinates with no layout, so the size must not change.
    setFixedSize(ClientSize);
    move(650, 217);
    setFont(sansFont(WindowFontPx));
    createControls();
    Handbook::addShortcut(this, HandbookSection::InitialValues);
}

void InitialValuesWindow::createControls()
{
    const auto makeLabel = [this](const QString &name, const QString &text, QRect place) {
        auto *label = new QLabel(text, this);
        label->setObjectName(name);
        label->setGeometry(place);
        label->setFont(arialFont(ControlFontPx, true));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    };
    speedLabel = makeLabel(QStringLiteral("speedLabel"),
                           tr("Rýchlosť kyvadla [cm/s]: "), {8, 12, 157, 16});
    lengthLabel = makeLabel(QStringLiteral("lengthLabel"), tr("Dĺžka kyvadla [cm]: "),
                            {32, 50, 127, 16});
    angleLabel = makeLabel(QStringLiteral("angleLabel"), tr("Uhol kyvadla [°]: "),
                           {56, 90, 107, 16});

    // Each field reports its key presses to fieldKeyDown, so Enter applies the values from
    // whichever field has the focus.
    const auto makeField = [this](const QString &name, std::int32_t minimum, std::int32_t maximum,
                                  std::int32_t step, std::int32_t value, QRect place) {
        auto *field = new SpinField(minimum, maximum, step, value, this);
        field->setObjectName(name);
        field->setGeometry(place);
        connect(field, &SpinField::keyDown, this, &InitialValuesWindow::fieldKeyDown);
        return field;
    };
    // The defaults are only the fields' starting values; nothing here resets the fields when the
    // window is shown again.
    const RunParameters defaults = DefaultInitialValues;
    speedField = makeField(QStringLiteral("speedField"), -200, 200, 10, defaults.speedCmPerS,
                           {168, 8, 49, 22});
    lengthField = makeField(QStringLiteral("lengthField"), MinLengthCm, MaxLengthCm, 10,
                            defaults.lengthCm, {168, 48, 49, 22});
    angleField =
        makeField(QStringLiteral("angleField"), -90, 90, 1, defaults.angleDeg, {168, 88, 49, 22});
    // A field is named by its label, without the closing colon.
    for (auto [label, field] :
         {std::pair{speedLabel, speedField}, {lengthLabel, lengthField}, {angleLabel, angleField}})
        field->setFieldName(label->text().section(QLatin1Char(':'), 0, 0));
    describeFieldRange(*speedField, u" cm/s");
    describeFieldRange(*lengthField, u" cm");
    describeFieldRange(*angleField, u"°");

    okButton = new PushButton(tr("OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setGeometry(160, 128, 75, 25);
    connect(okButton, &QPushButton::clicked, this, &InitialValuesWindow::apply);

    // Tab goes from OK to speed, length and angle, though OK is created last and stands at the
    // bottom.
    setTabOrder(okButton, speedField);
    setTabOrder(speedField, lengthField);
    setTabOrder(lengthField, angleField);
    // The first showing starts on OK; later ones give the focus back to
    // whichever control had it, as Qt does by itself.
    okButton->setFocus();
}

// Clamps each field to its own limits without changing what it displays: a speed field reading 500
// gives 200, one reading -350 gives -200.
RunParameters InitialValuesWindow::values() const
{
    const auto valueOf = [](const SpinField *field) {
        return std::clamp(field->value(), field->minimum, field->maximum);
    };
    // The order is angle, speed, length, not the order on the screen. All three are plain numbers,
    // so a swap here would go unnoticed by the compiler.
    return {valueOf(angleField), valueOf(speedField), valueOf(lengthField)};
}

// applied must come before dismiss: its receivers run while the window is still visible, and
// dismissed follows once it is hidden.
void InitialValuesWindow::apply()
{
    emit applied();
    dismiss();
}

void InitialValuesWindow::fieldKeyDown(int key)
{
    // Only the key is tested; the field still refuses the Enter character afterwards.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        apply();
}

void InitialValuesWindow::closeEvent(QCloseEvent *event)
{
    // The close box hides the window without OK's extra step.
    event->accept();
    dismiss();
}

// Hides first, so receivers of dismissed find the window already gone from the screen. The fields
// keep their contents for the next showing.
void InitialValuesWindow::dismiss()
{
    hide();
    emit dismissed();
}
