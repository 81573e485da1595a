#include "Data.h"

#include "Button.h"
#include "Look.h"
#include "Main.h"
#include "Spin.h"

#include <QCloseEvent>
#include <QLabel>

TForm2::TForm2(TForm1 &form1) : Form1(form1)
{
    setWindowTitle(QStringLiteral("Zadaj pociatocne hodnoty"));
    // A dialog frame with a close box only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(ClientSize);
    move(650, 217);
    setFont(SansFont(WindowFontPx));
    createControls();
}

void TForm2::createControls()
{
    const auto makeLabel = [this](const QString &text, QRect place) {
        auto *label = new QLabel(text, this);
        label->setGeometry(place);
        label->setFont(ArialFont(ControlFontPx, true));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    };
    Label1 = makeLabel(QStringLiteral("Rýchlosť kyvadla [cm/s]: "), {8, 12, 157, 16});
    Label2 = makeLabel(QStringLiteral("Dĺžka kyvadla [cm]: "), {32, 50, 127, 16});
    Label3 = makeLabel(QStringLiteral("Uhol kyvadla [°]: "), {56, 90, 107, 16});

    const auto makeField = [this](std::int32_t minimum, std::int32_t maximum, std::int32_t step,
                                  std::int32_t value, QRect place) {
        auto *field = new TSpinEdit(minimum, maximum, step, value, this);
        field->setGeometry(place);
        connect(field, &TSpinEdit::keyDown, this, &TForm2::SpinEdit1KeyDown);
        return field;
    };
    SpinEdit1 = makeField(-200, 200, 10, 0, {168, 8, 49, 22});
    SpinEdit2 = makeField(10, 130, 10, 100, {168, 48, 49, 22});
    SpinEdit3 = makeField(-90, 90, 1, 10, {168, 88, 49, 22});
    // A field is named by its label, without the closing colon.
    for (auto [label, field] :
         {std::pair{Label1, SpinEdit1}, {Label2, SpinEdit2}, {Label3, SpinEdit3}})
        field->setFieldName(label->text().section(QLatin1Char(':'), 0, 0));

    Button1 = new TButton(QStringLiteral("OK"), this);
    Button1->setGeometry(160, 128, 75, 25);
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);

    setTabOrder(Button1, SpinEdit1);
    setTabOrder(SpinEdit1, SpinEdit2);
    setTabOrder(SpinEdit2, SpinEdit3);
    // The first showing starts on OK; later ones give the focus back to
    // whichever control had it, as Qt does by itself.
    Button1->setFocus();
}

void TForm2::Button1Click()
{
    // One step from the current state; the main window's activation then
    // resets from the fields and steps once more.
    Form1.StepPendulum();
    returnToMainWindow();
}

void TForm2::SpinEdit1KeyDown(int key)
{
    // Only the key is tested; the field still refuses the Enter character afterwards.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        Button1Click();
}

void TForm2::closeEvent(QCloseEvent *event)
{
    // The close box hides the window without OK's extra step.
    event->accept();
    returnToMainWindow();
}

void TForm2::returnToMainWindow()
{
    hide();
    Form1.activateWindow();
}
