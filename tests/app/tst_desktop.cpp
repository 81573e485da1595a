/*
 * Checks what a user or a screen reader gets from the program's windows and from Qt's own parts
 * inside it: accessible names, descriptions and roles, the ranges of the number fields, Slovak
 * texts, and a save dialog that cuts nothing short. Tests of the windows build a Program of their
 * own, so no state passes between them, and look controls up by object name. The rest call a
 * function or open a Qt dialog directly. main sets up the Application that all of them run under.
 */
#include "app/Application.h"
#include "tests/Program.h"
#include "ui/results/ResultsWindow.h"
#include "ui/series/SeriesWindow.h"
#include "ui/widgets/FieldRange.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QTreeView>

namespace {

// Qt owns the interface it returns, so it is not deleted here. A widget without one gives an empty
// string, which then fails the comparison with an expected name.
QString accessibleText(QWidget *widget, QAccessible::Text which)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(which) : QString();
}

} // namespace

// QTest runs the private slots as tests, and a slot ending in _data supplies the rows for the one
// it is named after. faultsOf stands in a plain private section so that it is not taken for a
// test. As the class has Q_OBJECT in a .cpp file, the .moc include at the end is needed.
class TestDesktop : public QObject
{
    Q_OBJECT

private slots:
    // Every control is named in Slovak, from its caption or label.
    void accessibleNames()
    {
        Program program;
        MainWindow &mainWindow = program.mainWindow;
        // This window is not opened here, so its names must be in place before it is ever shown.
        InitialValuesWindow &initialValuesWindow = program.initialValuesWindow;
        // The pointers belong to program's windows and hold as long as program does. For a spin
        // field the editor and the arrows are asked separately, since each is a widget with a name
        // of its own: the field's caption, with the direction added for an arrow.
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
        // Looks for one word, so the rest of the description may be reworded without breaking the
        // test.
        QVERIFY(accessibleText(find<LogView>(mainWindow, "log"), QAccessible::Description)
                    .contains("sekundy"));
        QVERIFY(accessibleText(&mainWindow, QAccessible::Description).contains("kyvadlo"));
        QCOMPARE(accessibleText(&mainWindow, QAccessible::Name), QStringLiteral("Torvela"));
    }

    // The values of a row must follow the order of the columns, and QFETCH in rangeText finds them
    // by the column's name. The unit carries its own leading space where it wants one, and the
    // expected texts use the minus sign U+2212, not a hyphen.
    void rangeText_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("text");
        QTest::addRow("negative minimum, with a step")
            << -200 << 200 << 10 << " cm/s" << QStringLiteral("Od −200 do 200 cm/s, po 10");
        QTest::addRow("unit without a space, step 1 untold")
            << -90 << 90 << 1 << "°" << QStringLiteral("Od −90 do 90°");
        QTest::addRow("no unit") << 0 << 10 << 1 << "" << QStringLiteral("Od 0 do 10");
        QTest::addRow("both ends negative")
            << -30 << -5 << 5 << " cm" << QStringLiteral("Od −30 do −5 cm, po 5");
    }

    // Tests the wording alone, without any window, so ends and steps that no field in the program
    // needs to have can be tried too.
    void rangeText()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, step);
        QFETCH(QString, unit);
        QFETCH(QString, text);
        QCOMPARE(fieldRangeText(minimum, maximum, step, unit), text);
    }

    // Each field tells its range: a hover over its text or an arrow shows it,
    // and a screen reader reads it as the description. The field is still a
    // spin box with its value and range, whatever is typed into it.
    void fieldRanges_data()
    {
        QTest::addColumn<bool>("inMainWindow");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        // A value outside the range, and the end it must be brought back to. The length row goes
        // below its minimum, 5 to 10, while the others go above their maximum.
        QTest::addColumn<int>("beyond");
        QTest::addColumn<int>("heldTo");
        QTest::addRow("count") << true << "countField" << QStringLiteral("Od 0 do 10") << 30 << 10;
        QTest::addRow("speed") << false << "speedField"
                               << QStringLiteral("Od −200 do 200 cm/s, po 10") << 700 << 200;
        QTest::addRow("length") << false << "lengthField"
                                << QStringLiteral("Od 10 do 130 cm, po 10") << 5 << 10;
        QTest::addRow("angle") << false << "angleField" << QStringLiteral("Od −90 do 90°") << 170
                               << 90;
    }

    void fieldRanges()
    {
        QFETCH(bool, inMainWindow);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(int, beyond);
        QFETCH(int, heldTo);
        Program program;
        // Three of the four fields are in the settings window, which has to be open and active
        // before it is hovered and typed into.
        if (!inMainWindow)
            program.openSettings();
        QWidget &window =
            inMainWindow ? static_cast<QWidget &>(program.mainWindow) : program.initialValuesWindow;
        auto *spin = find<SpinField>(window, qPrintable(field));

        // The text and an arrow are separate widgets, and each must answer the hover with the
        // field's range.
        for (QWidget *part :
             {static_cast<QWidget *>(spin->editor()), static_cast<QWidget *>(spin->upButton())}) {
            const QPoint centre = part->rect().center();
            // The tooltip event is sent straight to the part, so the test neither moves a pointer
            // nor waits for Qt's hover delay.
            QHelpEvent hover(QEvent::ToolTip, centre, part->mapToGlobal(centre));
            QApplication::sendEvent(part, &hover);
            // Retries until the tip is up; its text would mean nothing before that.
            QTRY_VERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), text);
            QToolTip::hideText();
            QCOMPARE(accessibleText(part, QAccessible::Description), text);
        }

        // Asked of the field itself, not of its editor: assistive tools must meet one spin box
        // with a value, not just a line of text.
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(spin);
        QCOMPARE(face->role(), QAccessible::SpinBox);
        QCOMPARE(face->text(QAccessible::Description), text);
        QAccessibleValueInterface *value = face->valueInterface();
        // Not every accessible object has a value interface, so the pointer is checked before the
        // calls below use it.
        QVERIFY(value);
        QCOMPARE(value->minimumValue().toInt(), spin->minimum);
        QCOMPARE(value->maximumValue().toInt(), spin->maximum);
        QCOMPARE(value->minimumStepSize().toInt(), spin->step);
        // Typed past the range, the field keeps the text until it is left, as before.
        Program::typeInto(spin, QString::number(beyond));
        // In the count row, 30 is typed into a field that ends at 10, and both the value and the
        // text still say 30. Setting 30 through the interface afterwards has to leave 10.
        QCOMPARE(value->currentValue().toInt(), beyond);
        QCOMPARE(spin->text(), QString::number(beyond));
        // A screen reader's setting is held to the range, as an arrow's step is.
        value->setCurrentValue(beyond);
        QCOMPARE(spin->text(), QString::number(heldTo));
    }

    // A screen reader lists and announces the windows as frames.
    void windowsAreFrames()
    {
        Program program;
        program.openSettings();
        // These two windows are reached through their actions, and the accessors used below may
        // return null until they have been opened.
        find<QAction>(program.mainWindow, "resultsAction")->trigger();
        find<QAction>(program.mainWindow, "seriesAction")->trigger();
        // Stops the test here if either window is missing, before its pointer is used in the loop.
        QVERIFY(program.resultsWindowIfOpened() && program.seriesWindowIfOpened());
        for (QWidget *window : std::initializer_list<QWidget *>{
                 &program.mainWindow, &program.initialValuesWindow, program.resultsWindowIfOpened(),
                 program.seriesWindowIfOpened()})
            QCOMPARE(QAccessible::queryAccessibleInterface(window)->role(), QAccessible::Window);
        // Qt's own windows keep their roles.
        QMenu menu;
        QCOMPARE(QAccessible::queryAccessibleInterface(&menu)->role(), QAccessible::PopupMenu);
    }

    // Qt's own texts come in Slovak too, whatever the locale the test runs under.
    void qtTextsInSlovak()
    {
        Program program;
        // createContextMenu hands the menu over to its caller, so the unique_ptr deletes it.
        std::unique_ptr<QMenu> menu(
            find<LogView>(program.mainWindow, "log")->createContextMenu({}));
        QStringList texts;
        // Strips what is not part of the word: the & that marks the mnemonic, and the shortcut
        // after a tab. "&Copy\tCtrl+C" would come out as "Copy".
        for (const QAction *action : menu->actions())
            if (!action->isSeparator())
                texts << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
        // The failure message lists the texts found, which shows whether the translation is
        // missing or merely worded differently.
        QVERIFY2(texts.contains(QStringLiteral("Kopírovať")), qPrintable(texts.join(", ")));
        QVERIFY(!texts.contains(QStringLiteral("Copy")));
    }

    // Qt's save dialog, as the windows open it: Slovak buttons, and its
    // columns and places as wide as what they show. The dialog keeps its
    // columns' widths from one opening to the next, so the first opening
    // shows an empty folder, whose widths would cut the second's files short.
    void fileDialogInSlovakAndWhole()
    {
        QStandardPaths::setTestModeEnabled(true); // its settings not in the user's
        QTemporaryDir empty;
        QTemporaryDir folder;
        QVERIFY(empty.isValid() && folder.isValid());
        // One long folder name and one file make the two entries expected below; the file ends in
        // .csv so that the dialog's filter lets it through.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Priečinok s dlhým názvom")));
        QFile file(folder.filePath(QStringLiteral("séria.csv")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("run\n") > 0);
        file.close();

        // Opens the dialog on path and returns the faults found in it. getSaveFileName blocks in
        // an event loop of its own, so the check is queued beforehand and runs inside that loop.
        // reject() then closes the dialog and lets the call return.
        const auto look = [this](const QString &path, int entries) {
            QStringList faults;
            QTimer::singleShot(0, this, [&] {
                auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
                if (!dialog) {
                    faults << QStringLiteral("no file dialog");
                    return;
                }
                faults = faultsOf(*dialog, entries);
                dialog->reject();
            });
            QFileDialog::getSaveFileName(nullptr, QStringLiteral("Uložiť"), path,
                                         QStringLiteral("CSV (*.csv)"));
            return faults;
        };
        // The faults of this first opening are not looked at; it is there for the widths it leaves
        // behind.
        look(empty.path(), 0);
        const QStringList faults = look(folder.path(), 2);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

private:
    // Gathers the faults as texts instead of using QVERIFY, so that one run reports all of them
    // and the caller can still close the dialog. The parts are found by the object names Qt gives
    // them inside its dialog. Must run while the dialog is open.
    static QStringList faultsOf(QFileDialog &dialog, int entries)
    {
        QStringList faults;
        auto *details = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
        auto *places = dialog.findChild<QListView *>(QStringLiteral("sidebar"));
        auto *splitter = dialog.findChild<QSplitter *>(QStringLiteral("splitter"));
        // The folder's entries come in from a thread of the model's own.
        if (!QTest::qWaitFor(
                [&] { return details->model()->rowCount(details->rootIndex()) == entries; }))
            return {QStringLiteral("the folder's entries never came")};
        // Lets events queued by the entries' arrival be handled first, so the widths are not
        // measured too early.
        QCoreApplication::processEvents();
        QHeaderView *header = details->header();
        // Starts at 1: the first column, with the names, is not held to the width of its contents.
        for (int column = 1; column < header->count(); ++column) {
            // The wider of the caption and the contents: a caption of 60 px over contents of 90 px
            // needs 90, and a section of 80 px would be a fault.
            const int needed =
                std::max(header->sectionSizeHint(column),
                         // public where Qt declares it
                         static_cast<QAbstractItemView *>(details)->sizeHintForColumn(column));
            if (header->sectionSize(column) < needed)
                faults << QStringLiteral("column \"%1\" %2 px of %3")
                              .arg(header->model()->headerData(column, Qt::Horizontal).toString())
                              .arg(header->sectionSize(column))
                              .arg(needed);
        }
        // The splitter's first pane holds the list of places, so its width is compared with the
        // widest entry there.
        if (splitter->sizes().at(0) < places->sizeHintForColumn(0))
            faults << QStringLiteral("places %1 px of %2")
                          .arg(splitter->sizes().at(0))
                          .arg(places->sizeHintForColumn(0));
        QStringList captions;
        for (const QAbstractButton *button : dialog.findChild<QDialogButtonBox *>()->buttons())
            captions << button->text().remove(QLatin1Char('&'));
        // List equality covers the number and the order of the buttons too, so an extra or
        // untranslated one is a fault.
        if (captions != QStringList{QStringLiteral("Uložiť"), QStringLiteral("Zrušiť")})
            faults << QStringLiteral("buttons: ") + captions.join(QStringLiteral(", "));
        return faults;
    }
};

// Written out instead of using QTEST_MAIN, which would create a plain QApplication and not the
// program's own Application. It has to exist before any widget does. The value returned is QTest's
// count of failures, so 0 means success.
int main(int argc, char *argv[])
{
    Application application(argc, argv);
    TestDesktop test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktop.moc"
