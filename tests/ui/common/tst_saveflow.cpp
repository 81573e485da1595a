/*
 * Drives the save flow through its real modal dialogs. Such a dialog blocks the call that opens
 * it, so each answer is queued on a zero timer beforehand and runs inside the dialog's own event
 * loop. The steps share the remembered folder and depend on their order: home at first, the first
 * folder after a success, still that one after a failure, and the second once a file there is
 * remembered.
 */
#include "ui/common/SaveFlow.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace {

// What the save dialog opened with, and the file then chosen in it.
struct DialogSeen {
    QString folder;
    // Full paths, not bare names.
    QStringList proposed;
    QString type;
};

// Call this just before the code that opens the dialog. An empty choice cancels it. The struct is
// filled later through the pointer, so it must outlive the dialog.
void chooseInNextDialog(DialogSeen *seen, const QString &chosen)
{
    QTimer::singleShot(0, [seen, chosen] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Read before selectFile, which can change both the folder and the selection.
        seen->folder = dialog->directory().absolutePath();
        seen->proposed = dialog->selectedFiles();
        seen->type = dialog->selectedNameFilter();
        if (chosen.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(chosen);
        // Called by name because accept is protected in QFileDialog.
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

} // namespace

class TestSaveFlow : public QObject
{
    Q_OBJECT

private slots:
    // Every window's dialog starts where the last file went; a failed write
    // is announced, shown, and moves nothing.
    void oneFolderForEveryWindow()
    {
        QTemporaryDir first;
        QTemporaryDir second;
        QWidget window;
        window.setWindowTitle(QStringLiteral("Okno"));
        QCOMPARE(SaveFlow::lastFolder(), QDir::homePath());

        QStringList announced;
        const auto announce = [&announced](const QString &message) { announced << message; };
        // No error text means the write succeeded. The file itself is not created here; only its
        // path matters.
        QVERIFY(SaveFlow::finish(&window, first.filePath(QStringLiteral("a.csv")), std::nullopt,
                                 announce));
        QCOMPARE(SaveFlow::lastFolder(), QDir(first.path()).absolutePath());
        QVERIFY(announced.isEmpty());

        QString boxTitle;
        // Queued before finish, which does not return until the message box is closed.
        QTimer::singleShot(0, [&boxTitle] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                boxTitle = box->windowTitle();
                box->accept();
            }
        });
        QVERIFY(!SaveFlow::finish(&window, second.filePath(QStringLiteral("b.png")),
                                  QStringLiteral("Disk je plný."), announce));
        QCOMPARE(announced.size(), 1);
        QVERIFY2(announced.first().contains(QStringLiteral("sa nepodarilo uložiť")) &&
                     announced.first().contains(QStringLiteral("Disk je plný.")),
                 qPrintable(announced.first()));
        QCOMPARE(boxTitle, QStringLiteral("Okno"));
        // The failed file was in the second folder, so the first must still be remembered.
        QCOMPARE(SaveFlow::lastFolder(), QDir(first.path()).absolutePath());

        // Another window's dialog, proposing its own name and type there.
        QWidget other;
        DialogSeen seen;
        chooseInNextDialog(&seen, second.filePath(QStringLiteral("graf.png")));
        const std::optional<SaveFlow::Target> target = SaveFlow::chooseTarget(
            &other, QStringLiteral("Uložiť"), QStringLiteral("seria.csv"),
            {QStringLiteral("CSV (*.csv)"), QStringLiteral("CSV so stredníkmi (*.csv)")},
            QStringLiteral("CSV so stredníkmi (*.csv)"));
        QCOMPARE(seen.folder, QDir(first.path()).absolutePath());
        QCOMPARE(seen.proposed,
                 QStringList{QDir(first.path()).filePath(QStringLiteral("seria.csv"))});
        QCOMPARE(seen.type, QStringLiteral("CSV so stredníkmi (*.csv)"));
        QVERIFY(target);
        // The chosen name keeps its .png although a CSV type is selected.
        QCOMPARE(target->path, second.filePath(QStringLiteral("graf.png")));
        QCOMPARE(target->type, QStringLiteral("CSV so stredníkmi (*.csv)"));

        // A file opened moves the folder too; a cancelled dialog gives nothing.
        SaveFlow::rememberFolderOf(second.filePath(QStringLiteral("seria.csv")));
        // Reuses the struct, whose folder is overwritten before the dialog is cancelled.
        chooseInNextDialog(&seen, QString());
        QVERIFY(!SaveFlow::chooseTarget(&other, QStringLiteral("Uložiť"), QStringLiteral("x.png"),
                                        {QStringLiteral("PNG (*.png)")}));
        QCOMPARE(seen.folder, QDir(second.path()).absolutePath());
    }
};

// Widgets need a QApplication, so the variant without a GUI would not do here.
QTEST_MAIN(TestSaveFlow)
#include "tst_saveflow.moc"
