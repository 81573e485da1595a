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
            {mainWindow.settingsButton, "Nastavenia"},
            {mainWindow.startButton, "Start"},
            {mainWindow.measureButton, "Meraj"},
            {mainWindow.stopButton, "Stop"},
            {mainWindow.log, "Záznam meraní"},
            {mainWindow.countField->editor(), "Počet meraní"},
            {mainWindow.countField->upButton(), "Počet meraní: zvýšiť"},
            {initialValuesWindow.okButton, "OK"},
            {initialValuesWindow.speedField->editor(), "Rýchlosť kyvadla [cm/s]"},
            {initialValuesWindow.lengthField->editor(), "Dĺžka kyvadla [cm]"},
            {initialValuesWindow.angleField->editor(), "Uhol kyvadla [°]"},
            {initialValuesWindow.angleField->downButton(), "Uhol kyvadla [°]: znížiť"},
            {initialValuesWindow.speedLabel, "Rýchlosť kyvadla [cm/s]: "},
        };
        for (const auto &[widget, name] : named)
            QCOMPARE(accessibleText(widget, QAccessible::Name), name);
        QVERIFY(accessibleText(mainWindow.log, QAccessible::Description).contains("sekundy"));
        QVERIFY(accessibleText(&mainWindow, QAccessible::Description).contains("kyvadlo"));
        QCOMPARE(accessibleText(&mainWindow, QAccessible::Name), QStringLiteral("Torvela"));
    }

    // Qt's own texts come in Slovak too, whatever the locale the test runs under.
    void qtTextsInSlovak()
    {
        Program program;
        std::unique_ptr<QMenu> menu(program.mainWindow.log->createContextMenu({}));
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
