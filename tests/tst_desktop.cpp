#include "Application.h"
#include "Program.h"

#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {

QString accessibleText(QWidget *widget, QAccessible::Text which)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(which) : QString();
}

} // namespace

class TestDesktop : public QObject
{
    Q_OBJECT

private slots:
    // Every control is named in Slovak, from its caption or label.
    void accessibleNames()
    {
        Program program;
        TForm1 &form1 = program.form1;
        TForm2 &form2 = program.form2;
        const QList<QPair<QWidget *, QString>> named{
            {form1.Button2, "Nastavenia"},
            {form1.Button1, "Start"},
            {form1.Button3, "Meraj"},
            {form1.Button4, "Stop"},
            {form1.Memo1, "Záznam meraní"},
            {form1.SpinEdit2->editor(), "Počet meraní"},
            {form1.SpinEdit2->upButton(), "Počet meraní: zvýšiť"},
            {form2.Button1, "OK"},
            {form2.SpinEdit1->editor(), "Rýchlosť kyvadla [cm/s]"},
            {form2.SpinEdit2->editor(), "Dĺžka kyvadla [cm]"},
            {form2.SpinEdit3->editor(), "Uhol kyvadla [°]"},
            {form2.SpinEdit3->downButton(), "Uhol kyvadla [°]: znížiť"},
            {form2.Label1, "Rýchlosť kyvadla [cm/s]: "},
        };
        for (const auto &[widget, name] : named)
            QCOMPARE(accessibleText(widget, QAccessible::Name), name);
        QVERIFY(accessibleText(form1.Memo1, QAccessible::Description).contains("sekundy"));
        QVERIFY(accessibleText(&form1, QAccessible::Description).contains("kyvadlo"));
        QCOMPARE(accessibleText(&form1, QAccessible::Name), QStringLiteral("Torvela"));
    }

    // Qt's own texts come in Slovak too, whatever the locale the test runs under.
    void qtTextsInSlovak()
    {
        Program program;
        std::unique_ptr<QMenu> menu(program.form1.Memo1->createStandardContextMenu());
        QStringList texts;
        for (const QAction *action : menu->actions())
            if (!action->isSeparator())
                texts << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
        QVERIFY2(texts.contains(QStringLiteral("Kopírovať")), qPrintable(texts.join(", ")));
        QVERIFY(!texts.contains(QStringLiteral("Copy")));
    }
};

int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    TestDesktop test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktop.moc"
