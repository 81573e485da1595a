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
        MainWindow &mainWindow = program.mainWindow;
        InitialValuesWindow &initialValuesWindow = program.initialValuesWindow;
        const QList<QPair<QWidget *, QString>> named{
            {find<PushButton>(mainWindow, "settingsButton"), "Nastavenia"},
            {find<PushButton>(mainWindow, "startButton"), "Start"},
            {find<PushButton>(mainWindow, "measureButton"), "Meraj"},
            {find<PushButton>(mainWindow, "stopButton"), "Stop"},
            {find<LogView>(mainWindow, "log"), "Záznam meraní"},
            {find<SpinField>(mainWindow, "countField")->editor(), "Počet meraní"},
            {find<SpinField>(mainWindow, "countField")->upButton(), "Počet meraní: zvýšiť"},
            {find<PushButton>(initialValuesWindow, "okButton"), "OK"},
            {find<SpinField>(initialValuesWindow, "speedField")->editor(),
             "Rýchlosť kyvadla [cm/s]"},
            {find<SpinField>(initialValuesWindow, "lengthField")->editor(), "Dĺžka kyvadla [cm]"},
            {find<SpinField>(initialValuesWindow, "angleField")->editor(), "Uhol kyvadla [°]"},
            {find<SpinField>(initialValuesWindow, "angleField")->downButton(),
             "Uhol kyvadla [°]: znížiť"},
            {find<QLabel>(initialValuesWindow, "speedLabel"), "Rýchlosť kyvadla [cm/s]: "},
        };
        for (const auto &[widget, name] : named)
            QCOMPARE(accessibleText(widget, QAccessible::Name), name);
        QVERIFY(accessibleText(find<LogView>(mainWindow, "log"), QAccessible::Description)
                    .contains("sekundy"));
        QVERIFY(accessibleText(&mainWindow, QAccessible::Description).contains("kyvadlo"));
        QCOMPARE(accessibleText(&mainWindow, QAccessible::Name), QStringLiteral("Torvela"));
    }

    // Qt's own texts come in Slovak too, whatever the locale the test runs under.
    void qtTextsInSlovak()
    {
        Program program;
        std::unique_ptr<QMenu> menu(find<LogView>(program.mainWindow, "log")->createContextMenu({}));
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
    Application application(argc, argv);
    TestDesktop test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktop.moc"
