// The handbook: F1 in each window opens it at that window's section in the
// program's language, its three languages hold the same sections and every
// link of theirs leads somewhere, and its window goes back, forward and finds.
#include "app/Application.h"
#include "tests/Program.h"
#include "tests/Translators.h"
#include "ui/common/Language.h"
#include "ui/help/HelpWindow.h"
#include "ui/results/ResultsWindow.h"
#include "ui/series/SeriesWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace {

const QStringList Languages{QStringLiteral("sk"), QStringLiteral("en"), QStringLiteral("cs")};

QString handbookText(const QString &language)
{
    QFile file(QStringLiteral(":/help/handbook/%1.html").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QStringList captures(const QString &text, const QString &pattern)
{
    QStringList found;
    auto it = QRegularExpression(pattern).globalMatch(text);
    while (it.hasNext())
        found << it.next().captured(1);
    return found;
}

// The heading's place in the browser: where the anchor begins, from the top
// of what the browser shows; -1 when the document has no such anchor.
int anchorTopFromView(const QTextBrowser &browser, const QString &anchor)
{
    const QTextDocument *document = browser.document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        bool named = block.charFormat().anchorNames().contains(anchor);
        for (auto part = block.begin(); !named && !part.atEnd(); ++part)
            named = part.fragment().charFormat().anchorNames().contains(anchor);
        if (named)
            return qRound(document->documentLayout()->blockBoundingRect(block).top()) -
                   browser.verticalScrollBar()->value();
    }
    return -1;
}

QTextBrowser *browserOf(HelpWindow *help)
{
    return find<QTextBrowser>(*help, "handbookText");
}

// F1 where the focus is, as a user presses it.
void pressF1(QWidget &window)
{
    // A dialog just opened is not yet on the screen to be activated.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : &window, Qt::Key_F1);
}

// A run's readings, so that the results and series have something to show.
void takeReadings(Program &program)
{
    QTest::mouseClick(find<PushButton>(program.mainWindow, "startButton"), Qt::LeftButton);
    for (int reading = 0; reading < 4; ++reading) {
        program.experiment.runFor(reading == 0 ? 100 : 200);
        QTest::mouseClick(find<PushButton>(program.mainWindow, "measureButton"), Qt::LeftButton);
    }
}

enum class Opened { Main, InitialValues, Results, Series, RealRun, ResultsProtocol };

// Opens the window as a user does, and returns it.
QWidget *open(Program &program, Opened window, int viewOrLesson)
{
    switch (window) {
    case Opened::Main:
        return &program.mainWindow;
    case Opened::InitialValues:
        program.openSettings();
        return &program.initialValuesWindow;
    case Opened::Results:
    case Opened::ResultsProtocol: {
        QTest::keyClick(&program.mainWindow, Qt::Key_R, Qt::ControlModifier);
        ResultsWindow *results = program.resultsWindowIfOpened();
        if (!results || !QTest::qWaitForWindowActive(results))
            return nullptr;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(Qt::Key_1 + viewOrLesson),
                        Qt::AltModifier);
        if (window == Opened::Results)
            return results;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
        return results->findChild<QDialog *>(QStringLiteral("protocolDialog"));
    }
    case Opened::Series:
    case Opened::RealRun: {
        QTest::keyClick(&program.mainWindow, Qt::Key_E, Qt::ControlModifier);
        SeriesWindow *series = program.seriesWindowIfOpened();
        if (!series || !QTest::qWaitForWindowActive(series))
            return nullptr;
        auto *lessons = find<QComboBox>(*series, "lessonSelector");
        lessons->setFocus();
        for (int step = 0; step < viewOrLesson; ++step)
            QTest::keyClick(lessons, Qt::Key_Down);
        if (window == Opened::Series)
            return series;
        QTest::keyClick(lessons, Qt::Key_M, Qt::ControlModifier);
        return series->findChild<QDialog *>(QStringLiteral("realRunDialog"));
    }
    }
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(Opened)

class TestHandbook : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { removeTranslators(); }

    // Every window's F1, in each language: the handbook of that language,
    // scrolled to the window's section (for the results window the view
    // shown, for the series the lesson shown).
    void f1OpensTheWindowsSection_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<Opened>("window");
        QTest::addColumn<int>("viewOrLesson");
        QTest::addColumn<QString>("anchor");
        struct Case {
            const char *name;
            Opened window;
            int viewOrLesson;
            const char *anchor;
        };
        const Case cases[] = {
            {"main window", Opened::Main, 0, "main-window"},
            {"initial values", Opened::InitialValues, 0, "initial-values"},
            {"results, angle", Opened::Results, 0, "view-angle"},
            {"results, energy", Opened::Results, 1, "view-energy"},
            {"results, phase", Opened::Results, 2, "view-phase"},
            {"results, accuracy", Opened::Results, 3, "view-accuracy"},
            {"series, g", Opened::Series, 0, "lesson-gravity"},
            {"series, amplitude", Opened::Series, 1, "lesson-amplitude"},
            {"real run", Opened::RealRun, 0, "real-pendulum"},
            {"protocol", Opened::ResultsProtocol, 0, "protocol"},
        };
        for (const QString &language : Languages)
            for (const Case &c : cases)
                QTest::addRow("%s %s", qPrintable(language), c.name)
                    << language << c.window << c.viewOrLesson << QString::fromLatin1(c.anchor);
    }
    void f1OpensTheWindowsSection()
    {
        QFETCH(QString, language);
        QFETCH(Opened, window);
        QFETCH(int, viewOrLesson);
        QFETCH(QString, anchor);
        useLanguage(*qApp, language);
        Program program;
        takeReadings(program);
        QWidget *shown = open(program, window, viewOrLesson);
        QVERIFY(shown);
        QVERIFY(!program.helpWindowIfOpened());
        pressF1(*shown);

        HelpWindow *help = program.helpWindowIfOpened();
        QVERIFY(help);
        QVERIFY(help->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(help));
        const QTextBrowser *browser = browserOf(help);
        QCOMPARE(browser->source().fileName(), language + QStringLiteral(".html"));
        QCOMPARE(browser->source().fragment(), anchor);
        // Scrolled so that the section's heading is in sight.
        const int top = anchorTopFromView(*browser, anchor);
        QVERIFY2(top >= 0 && top < browser->viewport()->height(),
                 qPrintable(QStringLiteral("the heading is %1 px from the top").arg(top)));
    }

    // A language without a handbook of its own reads the Slovak one.
    void otherLanguagesReadSlovak()
    {
        QCOMPARE(HelpWindow::handbookUrl(QStringLiteral("de")).fileName(),
                 QStringLiteral("sk.html"));
        QCOMPARE(HelpWindow::handbookUrl(QStringLiteral("cs")).fileName(),
                 QStringLiteral("cs.html"));
    }

    // The right-click menus' "Pomocník": the log's and the series table's.
    void menusOpenTheirWindowsSection_data()
    {
        QTest::addColumn<bool>("seriesTable");
        QTest::addColumn<QString>("anchor");
        QTest::addRow("log") << false << QStringLiteral("main-window");
        QTest::addRow("series table") << true << QStringLiteral("series");
    }
    void menusOpenTheirWindowsSection()
    {
        QFETCH(bool, seriesTable);
        QFETCH(QString, anchor);
        useLanguage(*qApp, QStringLiteral("sk"));
        Program program;
        QWidget *target = find<QPlainTextEdit>(program.mainWindow, "log")->viewport();
        if (seriesTable) {
            QTest::keyClick(&program.mainWindow, Qt::Key_E, Qt::ControlModifier);
            QVERIFY(program.seriesWindowIfOpened());
            target = find<QTableView>(*program.seriesWindowIfOpened(), "seriesTable")->viewport();
        }
        bool chosen = false;
        QTimer::singleShot(0, [&chosen] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QAction *item = menu ? menu->findChild<QAction *>(QStringLiteral("helpItem")) : nullptr;
            if (!item)
                return;
            chosen = item->text() == QStringLiteral("Pomocník");
            menu->setActiveAction(item);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        const QPoint at(5, 5);
        QContextMenuEvent event(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &event);
        QVERIFY(chosen);
        QVERIFY(program.helpWindowIfOpened());
        QCOMPARE(browserOf(program.helpWindowIfOpened())->source().fragment(), anchor);
    }

    // One window for the program: F1 again moves it to the new section, and
    // back and forward (buttons or Alt+arrows) retrace the sections read.
    void oneWindowGoesBackAndForward()
    {
        useLanguage(*qApp, QStringLiteral("sk"));
        Program program;
        pressF1(program.mainWindow);
        HelpWindow *help = program.helpWindowIfOpened();
        QVERIFY(help);
        program.openSettings();
        pressF1(program.initialValuesWindow);
        QCOMPARE(program.helpWindowIfOpened(), help);
        QTextBrowser *browser = browserOf(help);
        QCOMPARE(browser->source().fragment(), QStringLiteral("initial-values"));

        QVERIFY(QTest::qWaitForWindowActive(help));
        auto *contents = find<QTreeWidget>(*help, "handbookContents");
        const QList<QTreeWidgetItem *> keys =
            contents->findItems(QStringLiteral("Klávesy"), Qt::MatchExactly);
        QCOMPARE(keys.size(), 1);
        QTest::mouseClick(contents->viewport(), Qt::LeftButton, {},
                          contents->visualItemRect(keys.first()).center());
        QCOMPARE(browser->source().fragment(), QStringLiteral("keys"));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(browser->source().fragment(), QStringLiteral("initial-values"));
        QTest::mouseClick(find<QToolButton>(*help, "backButton"), Qt::LeftButton);
        QCOMPARE(browser->source().fragment(), QStringLiteral("main-window"));
        QVERIFY(!find<QToolButton>(*help, "backButton")->isEnabled());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(browser->source().fragment(), QStringLiteral("initial-values"));
        QTest::mouseClick(find<QToolButton>(*help, "forwardButton"), Qt::LeftButton);
        QCOMPARE(browser->source().fragment(), QStringLiteral("keys"));
        QVERIFY(!find<QToolButton>(*help, "forwardButton")->isEnabled());
    }

    // Ctrl+F, a word and Enter: each Enter selects the next place, round to
    // the first; a word the handbook lacks is said in the window.
    void findsAndSaysWhenNot_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("present");
        // Typed through key events, so ASCII.
        QTest::addRow("sk u(T)") << QStringLiteral("sk") << QStringLiteral("u(T)") << true;
        QTest::addRow("cs perioda") << QStringLiteral("cs") << QStringLiteral("PERIODA") << true;
        QTest::addRow("sk absent") << QStringLiteral("sk") << QStringLiteral("trampolina") << false;
        QTest::addRow("en absent") << QStringLiteral("en") << QStringLiteral("trampoline") << false;
    }
    void findsAndSaysWhenNot()
    {
        QFETCH(QString, language);
        QFETCH(QString, word);
        QFETCH(bool, present);
        HelpWindow help(language);
        help.showSection(QStringLiteral("main-window"));
        QVERIFY(QTest::qWaitForWindowActive(&help));
        QTextBrowser *browser = browserOf(&help);
        const auto places = browser->toPlainText().count(word, Qt::CaseInsensitive);
        QCOMPARE(places > 1, present); // more than one, to see the search move on

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
        auto *field = find<QLineEdit>(help, "findField");
        QCOMPARE(QApplication::focusWidget(), field);
        QTest::keyClicks(field, word);
        const auto *status = find<QLabel>(help, "findStatus");
        if (!present) {
            QTest::keyClick(field, Qt::Key_Return);
            QVERIFY(!browser->textCursor().hasSelection());
            QVERIFY2(status->text().contains(word), qPrintable(status->text()));
            return;
        }
        // Each place once, in the text's order, then the first again.
        QList<int> starts;
        for (qsizetype press = 0; press <= places; ++press) {
            QTest::keyClick(field, Qt::Key_Return);
            QCOMPARE(browser->textCursor().selectedText().toLower(), word.toLower());
            QVERIFY(status->text().isEmpty());
            starts << browser->textCursor().selectionStart();
        }
        for (qsizetype i = 1; i < places; ++i)
            QVERIFY(starts[i] > starts[i - 1]);
        QCOMPARE(starts.last(), starts.first());
    }

    // Each language's handbook: its internal links reach an anchor it has,
    // its pictures are built in, and its sections are the same as Slovak's,
    // in the same order (a section not yet translated shows here).
    void linksResolveAndLanguagesMatch_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : Languages)
            QTest::addRow("%s", qPrintable(language)) << language;
    }
    void linksResolveAndLanguagesMatch()
    {
        QFETCH(QString, language);
        const QString text = handbookText(language);
        QVERIFY(!text.isEmpty());
        QVERIFY(text.contains(QStringLiteral("<html lang=\"%1\">").arg(language)));
        const QStringList anchors = captures(text, QStringLiteral("\\bid=\"([^\"]+)\""));
        QCOMPARE(QSet<QString>(anchors.begin(), anchors.end()).size(), anchors.size());
        for (const QString &link : captures(text, QStringLiteral("href=\"#([^\"]*)\"")))
            QVERIFY2(anchors.contains(link), qPrintable(QStringLiteral("#") + link));
        const QUrl page(QStringLiteral("qrc:/help/handbook/%1.html").arg(language));
        const QStringList pictures = captures(text, QStringLiteral("<img src=\"([^\"]+)\""));
        QVERIFY(!pictures.isEmpty());
        for (const QString &picture : pictures) {
            const QUrl resolved = page.resolved(QUrl(picture));
            QVERIFY2(QFile::exists(QLatin1Char(':') + resolved.path()),
                     qPrintable(resolved.toString()));
        }
        // Sections are what the contents list and the windows open at.
        const QString sections = QStringLiteral("<h[23] id=\"([^\"]+)\"");
        QCOMPARE(captures(text, sections), captures(handbookText(QStringLiteral("sk")), sections));
        // The browser knows every anchor, so that it can scroll to each.
        HelpWindow help(language);
        help.show();
        for (const QString &anchor : anchors)
            QVERIFY2(anchorTopFromView(*browserOf(&help), anchor) >= 0, qPrintable(anchor));
    }
};

int main(int argc, char *argv[])
{
    Application application(argc, argv);
    TestHandbook test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_handbook.moc"
