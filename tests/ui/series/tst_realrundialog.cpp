/*
 * Drives a shown RealRunDialog with key and mouse events, as a student would, and checks its
 * preview text, the state of its OK button and the values read back from it. Most data rows carry
 * a Typed, which fill() enters field by field, while the other tests type into single fields with
 * the same helpers. The dialogs share one state: what the last accepted one held is where the next
 * one starts. QTest runs the slots in the order they are declared, so a test that types only some
 * of the fields depends on what was accepted before it.
 */
#include "tests/Program.h"
#include "ui/series/RealRunDialog.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <vector>

// Test columns pass their values through QVariant, so a type of our own has to be known to Qt's
// meta-type system. The macro specialises a Qt template and must stand at global scope, outside
// the unnamed namespace below.
Q_DECLARE_METATYPE(RealPendulum)
Q_DECLARE_METATYPE(std::vector<std::size_t>)

namespace {

// The values a student types, each as typed.
struct Typed {
    // The defaults make a complete run except for its times, so a row sets only what it is about.
    // The row "no times yet" leaves them all as they are and expects a request for times as the
    // only complaint.
    QString length = QStringLiteral("100,00");
    QString uncertainty = QStringLiteral("0,50");
    QString amplitude = QStringLiteral("5,0");
    RealTiming timing = RealTiming::RepeatedPeriods;
    QString periodsTimed = QStringLiteral("10");
    QString periodsPerInterval = QStringLiteral("1");
    QString times;
    QString group;
};

// Key by key; a letter no key of QTest's names goes as a key that carries it.
void typeText(QWidget *field, const QString &text)
{
    for (const QChar c : text) {
        // Below 0x80 a character is plain ASCII, which keyClick() can turn into a key. Others,
        // such as the á in a group's name, are sent as the event's text with an unknown key, and
        // the field inserts that text.
        if (c.unicode() < 0x80)
            QTest::keyClick(field, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Replaces what the field holds: the selection goes with one Delete, then the text is typed. An
// empty text therefore just clears the field. Keys pass through the field's own input handling,
// including a validator if it has one, which setText() would bypass.
void typeInto(QWidget *field, const QString &text)
{
    field->setFocus();
    if (auto *line = qobject_cast<QLineEdit *>(field))
        line->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    typeText(field, text);
}

// Line by line, each new line with the Enter key as a student types it.
void typeTimes(QPlainTextEdit *field, const QString &text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    // Splitting keeps empty parts, so blank lines are typed as well, and a text without a line
    // break is a single line. Spaces and semicolons stay inside the line for the dialog to
    // separate.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(field, Qt::Key_Return);
        typeText(field, lines[i]);
    }
}

// Where a click chooses it: a radio button takes clicks on its circle and text only.
void choose(QRadioButton *button)
{
    // Without a position mouseClick() aims at the middle of the widget, which can lie past the end
    // of the text when the layout stretches the button.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
}

// Enters everything a Typed holds, whatever the dialog opened with. The bob's diameter is not part
// of Typed and stays as the dialog opened with it.
void fill(RealRunDialog &dialog, const Typed &typed)
{
    typeInto(find<QLineEdit>(dialog, "lengthField"), typed.length);
    typeInto(find<QLineEdit>(dialog, "lengthUncertaintyField"), typed.uncertainty);
    typeInto(find<QLineEdit>(dialog, "amplitudeField"), typed.amplitude);
    // Repeated timing is chosen first even for split times: the dialog may open on split timing,
    // where the field for N is hidden. N is typed while its field shows, and only then is the
    // timing switched.
    choose(find<QRadioButton>(dialog, "repeatedTiming"));
    typeInto(find<QLineEdit>(dialog, "periodsTimedField"), typed.periodsTimed);
    if (typed.timing == RealTiming::SplitTimes) {
        choose(find<QRadioButton>(dialog, "splitTiming"));
        auto *combo = find<QComboBox>(dialog, "periodsPerIntervalField");
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Home);
        // Home starts from the first entry and Down walks the list by its shown text. The second
        // condition ends the loop at the last entry if no entry matches, where it would otherwise
        // never stop.
        while (combo->currentText() != typed.periodsPerInterval &&
               combo->currentIndex() + 1 < combo->count())
            QTest::keyClick(combo, Qt::Key_Down);
    }
    typeTimes(find<QPlainTextEdit>(dialog, "timesField"), typed.times);
    typeInto(find<QLineEdit>(dialog, "groupField"), typed.group);
}

// The button belongs to the dialog's button box, so the pointer is good only as long as the dialog
// lives. It is looked up anew at each use.
QPushButton *okButton(const RealRunDialog &dialog)
{
    return dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
}

QString previewText(const RealRunDialog &dialog)
{
    return find<QLabel>(dialog, "preview")->text();
}

// The dialog has to be the active window before anything is typed: setFocus() and the Alt
// shortcuts take effect only in an active window.
void showActive(RealRunDialog &dialog)
{
    dialog.show();
    Program::activate(dialog);
}

} // namespace

// Typed is in the unnamed namespace but the macro must be at global scope, so it comes after the
// namespace closes and before the first addColumn<Typed>().
Q_DECLARE_METATYPE(Typed)

class TestRealRunDialog : public QObject
{
    Q_OBJECT

private slots:
    // Slovak numbers, as a Slovak classroom's computer writes them.
    void init() { QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia)); }
    // Runs after each data row, so a locale set by init() or by a row itself does not reach the
    // next one. The _data functions run before init(), which is why their rows hold finished text
    // and format nothing by locale.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void previewOfTypedTimes_data()
    {
        QTest::addColumn<Typed>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("acceptable");

        // The period expected for the default length of 100 cm and amplitude of 5°. It is above
        // the small-swing 2π√(L/g) = 2,0064 s because of the amplitude. A row that changes either
        // value cannot use this text.
        const QString model = QStringLiteral("model: T(θₘ) = 2,0074 s pre g = 9,80665 m/s²");
        Typed three;
        // The mean is 60,38 / 3 = 20,127 s, and over N = 10 that is T = 2,0127 s. The sample
        // deviation 0,080 s over √3 is 0,046 s, and a tenth of it gives the 0,005 s. Against the
        // model the difference is 0,0053 s: 0,26 % of T, or 1,1 times the unrounded uncertainty.
        three.times = QStringLiteral("20,12\n20,05\n20,21");
        QTest::addRow("three times, one a line")
            << three
            << QStringList{QStringLiteral("T = 2,013 ± 0,005 s (n = 3)"), model,
                           QStringLiteral("odchýlka: +0,26 % = +1,1 u(T)")}
            << true;
        // The same three times in another notation: minutes before a colon, decimal points, and
        // semicolons with and without a space after them. The result must not differ from the row
        // above.
        Typed minutes = three;
        minutes.times = QStringLiteral("0:20.12; 0:20.05;0:20.21");
        QTest::addRow("minutes and semicolons")
            << minutes << QStringList{QStringLiteral("T = 2,013 ± 0,005 s (n = 3)")} << true;
        // A single time has no spread, so the preview gives T = 20,12 / 10 without an uncertainty
        // and the deviation in per cent only. It is still a run that can be accepted.
        Typed one = three;
        one.times = QStringLiteral("20,12");
        QTest::addRow("one time") << one
                                  << QStringList{QStringLiteral("T = 2,0120 s (n = 1)"), model,
                                                 QStringLiteral("odchýlka: +0,23 %"),
                                                 QStringLiteral("u(T) treba aspoň dva časy")}
                                  << true;
        // Each time is twice that of the first row and N is twice as large, so T and its
        // uncertainty come out the same. Two spaces in a row count as one separator.
        Typed twenty = three;
        twenty.periodsTimed = QStringLiteral("20");
        twenty.times = QStringLiteral("40,24  40,10  40,42");
        QTest::addRow("N = 20") << twenty
                                << QStringList{QStringLiteral("T = 2,013 ± 0,005 s (n = 3)")}
                                << true;
        // The preview has to quote the piece it could not read, and the one good time before it
        // does not make the run acceptable.
        Typed wrong = three;
        wrong.times = QStringLiteral("20,12 2o,05");
        QTest::addRow("a letter for a digit")
            << wrong << QStringList{QStringLiteral("2o,05")} << false;
        Typed empty;
        QTest::addRow("no times yet")
            << empty << QStringList{QStringLiteral("Zadaj časy zo stopiek.")} << false;
        // Four lap times make three intervals of 2,01 s, hence n = 3. Equal intervals have no
        // spread, yet the uncertainty expected is not zero.
        Typed laps;
        laps.timing = RealTiming::SplitTimes;
        laps.times = QStringLiteral("0 2,01 4,02 6,03");
        QTest::addRow("laps") << laps
                              << QStringList{QStringLiteral("T = 2,0100 ± 0,0018 s (n = 3)"), model,
                                             QStringLiteral("odchýlka: +0,13 % = +1,4 u(T)")}
                              << true;
        // Only differences count: 3,51 − 1,50 = 2,01 s and so on, so a first lap time other than 0
        // gives the same result as the row above.
        Typed lapsFromFirst = laps;
        lapsFromFirst.times = QStringLiteral("1,50 3,51 5,52 7,53");
        QTest::addRow("laps from a first pass after the start")
            << lapsFromFirst << QStringList{QStringLiteral("T = 2,0100 ± 0,0018 s (n = 3)")}
            << true;
        // Each interval of 4,02 s holds p = 2 periods, so T is again 2,01 s. The uncertainty is
        // divided by p as well and halves from 0,0018 to 0,0009 s.
        Typed lapsTwo = laps;
        lapsTwo.periodsPerInterval = QStringLiteral("2");
        lapsTwo.times = QStringLiteral("0 4,02 8,04 12,06");
        QTest::addRow("laps two periods apart")
            << lapsTwo << QStringList{QStringLiteral("T = 2,0100 ± 0,0009 s (n = 3)")} << true;
        // Two lap times give one interval and no uncertainty. The hint asks for three lap times
        // here, where repeated timing asks for two times, because n lap times make n − 1
        // intervals.
        Typed twoLaps = laps;
        twoLaps.times = QStringLiteral("0 2,01");
        QTest::addRow("one interval")
            << twoLaps
            << QStringList{QStringLiteral("T = 2,0100 s (n = 1)"),
                           QStringLiteral("u(T) treba aspoň tri medzičasy")}
            << true;
        // Lap times have to rise. The preview names the one that falls back, 2,01 after 4,02.
        Typed backwards = laps;
        backwards.times = QStringLiteral("0 4,02 2,01");
        QTest::addRow("a lap before the one above")
            << backwards << QStringList{QStringLiteral("2,01")} << false;
        // Spaces and line breaks alone count as nothing typed, so the dialog asks for lap times
        // and reports no unreadable text.
        Typed noLaps = laps;
        noLaps.times = QStringLiteral("  \n ");
        QTest::addRow("no laps yet")
            << noLaps << QStringList{QStringLiteral("Zadaj medzičasy zo stopiek.")} << false;
        // Both values are within their own ranges, 1 cm to 100 m for L and 0 to 1 m for u(L). Only
        // the comparison of the two refuses them.
        Typed shortString = three;
        shortString.length = QStringLiteral("1,00");
        shortString.uncertainty = QStringLiteral("2,00");
        QTest::addRow("u(L) above L")
            << shortString << QStringList{QStringLiteral("Neistota u(L) je väčšia ako dĺžka L.")}
            << false;
        // A spreadsheet that opens the series file or the copied table would
        // run such a group as a formula.
        Typed formula = three;
        formula.group = QStringLiteral("=1+1");
        QTest::addRow("a group like a formula")
            << formula << QStringList{QStringLiteral("tabuľkový procesor by ju čítal ako vzorec")}
            << false;
    }

    void previewOfTypedTimes()
    {
        QFETCH(Typed, typed);
        QFETCH(QStringList, shown);
        QFETCH(bool, acceptable);
        RealRunDialog dialog;
        showActive(dialog);
        fill(dialog, typed);
        const QString preview = previewText(dialog);
        // Only the listed parts are looked for, so a row may leave out lines that another row
        // already checks. On failure the whole preview is printed.
        for (const QString &part : shown)
            QVERIFY2(preview.contains(part), qPrintable(preview));
        QCOMPARE(okButton(dialog)->isEnabled(), acceptable);
    }

    // The same text read the other way: a 0 is no time of N periods, but a
    // lap's start; the p chosen divides the interval.
    void switchingTheTimingRereads()
    {
        RealRunDialog dialog;
        showActive(dialog);
        auto *times = find<QPlainTextEdit>(dialog, "timesField");
        // Typed once and not touched again: each change checked below comes from the radio buttons
        // and the combo box alone.
        typeTimes(times, QStringLiteral("0 2,01 4,02 6,03"));
        QVERIFY(!okButton(dialog)->isEnabled());
        QVERIFY(find<QLineEdit>(dialog, "periodsTimedField")->isVisible());
        QVERIFY(!find<QComboBox>(dialog, "periodsPerIntervalField")->isVisible());

        choose(find<QRadioButton>(dialog, "splitTiming"));
        QVERIFY(!find<QLineEdit>(dialog, "periodsTimedField")->isVisible());
        auto *combo = find<QComboBox>(dialog, "periodsPerIntervalField");
        QVERIFY(combo->isVisible());
        // No fill() here, so p is what the dialog opened with. The test before this one accepts no
        // dialog and leaves no other p behind.
        QCOMPARE(combo->currentText(), QStringLiteral("1"));
        QVERIFY2(previewText(dialog).contains(QStringLiteral("T = 2,0100")),
                 qPrintable(previewText(dialog)));
        QVERIFY(okButton(dialog)->isEnabled());

        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->currentText(), QStringLiteral("2"));
        // The intervals are still 2,01 s, but now count as two periods each: 2,01 / 2 = 1,0050 s.
        QVERIFY2(previewText(dialog).contains(QStringLiteral("T = 1,0050")),
                 qPrintable(previewText(dialog)));

        choose(find<QRadioButton>(dialog, "repeatedTiming"));
        QVERIFY(!okButton(dialog)->isEnabled());
    }

    // A field emptied while typing stays empty: leaving it puts nothing back.
    void anEmptiedFieldStaysEmpty()
    {
        RealRunDialog dialog;
        showActive(dialog);
        // These times fall, which split timing would refuse, so the test needs a dialog that opens
        // on repeated timing. It stands before the first test that accepts a dialog, and moving it
        // after one that accepts split times would break it.
        typeTimes(find<QPlainTextEdit>(dialog, "timesField"), QStringLiteral("20,12 20,05"));
        QVERIFY(okButton(dialog)->isEnabled());
        auto *amplitude = find<QLineEdit>(dialog, "amplitudeField");
        typeInto(amplitude, QString());
        QVERIFY(!okButton(dialog)->isEnabled());
        QCOMPARE(previewText(dialog), QStringLiteral("Zadaj θₘ."));
        // Tab makes the field lose focus, the moment at which a field could restore or correct its
        // text.
        QTest::keyClick(amplitude, Qt::Key_Tab);
        QVERIFY(amplitude->text().isEmpty());
        QVERIFY(!okButton(dialog)->isEnabled());
        typeInto(amplitude, QStringLiteral("5"));
        QVERIFY(okButton(dialog)->isEnabled());
    }

    // What a field cannot hold stays as typed, is marked and said why, and OK
    // stays disabled: nothing is put in its place, and Enter takes nothing.
    void aRefusedValueStaysAsTyped_data()
    {
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");

        // A bare number is read in cm, so 0,6 is below the lower limit. Read in metres it would be
        // 60 cm, which is in range, so the message offers that. The next row has its unit typed
        // and gets the plain message.
        QTest::addRow("L in metres, bare")
            << "lengthField"
            << "0,6"
            << "L musí byť od 1 cm do 100 m; 0,6 vyzerá ako metre — 60 cm?";
        QTest::addRow("L below 1 cm") << "lengthField"
                                      << "0,5 cm"
                                      << "L musí byť od 1 cm do 100 m; zadané je 0,5 cm.";
        QTest::addRow("L above 100 m") << "lengthField"
                                       << "200 m"
                                       << "L musí byť od 1 cm do 100 m; zadané je 200 m.";
        QTest::addRow("L an expression")
            << "lengthField"
            << "=1+1"
            << "L „=1+1“ nie je číslo: zadaj číslo, prípadne s jednotkou mm, cm alebo m.";
        QTest::addRow("u(L) in metres") << "lengthUncertaintyField"
                                        << "2 m"
                                        << "u(L) musí byť od 0 cm do 1 m; zadané je 2 m.";
        QTest::addRow("amplitude above 90°") << "amplitudeField"
                                             << "120"
                                             << "θₘ musí byť od 0° do 90°; zadané je 120°.";
        // The expected text groups 1000 with a no-break space, which is written as an escape
        // because it looks like an ordinary space in the source.
        QTest::addRow("N = 0") << "periodsTimedField"
                               << "0"
                               << "N = 0: čas nuly periód nič nemeria; N musí byť od 1 do "
                                  "1\u00a0000.";
        // The message has to give the full count of 548, so the field may not cut the text at its
        // limit of 40. The test also compares the whole text.
        QTest::addRow("a group of 548 characters") << "groupField" << QString(548, QLatin1Char('x'))
                                                   << "Skupina má 548 znakov; najviac môže mať 40.";
    }

    void aRefusedValueStaysAsTyped()
    {
        QFETCH(QString, objectName);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        RealRunDialog dialog;
        showActive(dialog);
        // The run is made acceptable first, so that the value typed next is the only possible
        // reason for OK to be disabled.
        typeTimes(find<QPlainTextEdit>(dialog, "timesField"), QStringLiteral("20,12 20,05"));
        QVERIFY(okButton(dialog)->isEnabled());
        // The temporary byte array lives until the end of this statement, long enough for the
        // lookup by name.
        auto *field = find<QLineEdit>(dialog, objectName.toLatin1().constData());
        typeInto(field, typed);
        QTest::keyClick(field, Qt::Key_Tab);
        QCOMPARE(field->text(), typed);
        QCOMPARE(previewText(dialog), message);
        QCOMPARE(field->accessibleDescription(), message);
        // The mark is a background that differs from the dialog's own. The test does not fix which
        // colour it is.
        QVERIFY(field->palette().color(QPalette::Base) != dialog.palette().color(QPalette::Base));
        QVERIFY(!okButton(dialog)->isEnabled());
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        // A dialog that was never closed also has the result Rejected, so it is the check above,
        // that the dialog is still visible, which shows that Enter did not close it.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    // The same length typed in each unit is one length; the bob's diameter adds its half.
    void aLengthCarriesItsUnit_data()
    {
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<std::int32_t>("lengthHundredthsCm");
        // Lengths are compared as whole hundredths of a centimetre: 0,6 m = 60 cm = 6000.
        QTest::addRow("0,6 m") << "0,6 m"
                               << "" << 6000;
        QTest::addRow("60 cm") << "60 cm"
                               << "" << 6000;
        QTest::addRow("600 mm") << "600 mm"
                                << "" << 6000;
        QTest::addRow("60,5cm") << "60,5cm"
                                << "" << 6050;
        // The length to the bob's centre is the string plus half the diameter: 60 + 2,5 / 2 =
        // 61,25 cm, or 6125. A bare diameter is in cm like a bare length, and the next row gives
        // the same bob in mm.
        QTest::addRow("a bob of 2,5 cm") << "60"
                                         << "2,5" << 6125;
        QTest::addRow("a bob of 25 mm") << "0.6 m"
                                        << "25 mm" << 6125;
    }

    void aLengthCarriesItsUnit()
    {
        QFETCH(QString, length);
        QFETCH(QString, diameter);
        QFETCH(std::int32_t, lengthHundredthsCm);
        RealRunDialog dialog;
        showActive(dialog);
        typeInto(find<QLineEdit>(dialog, "lengthField"), length);
        // Typed even when it is empty, to clear whatever diameter the dialog opened with.
        typeInto(find<QLineEdit>(dialog, "bobDiameterField"), diameter);
        typeTimes(find<QPlainTextEdit>(dialog, "timesField"), QStringLiteral("15,6 15,54"));
        QVERIFY2(okButton(dialog)->isEnabled(), qPrintable(previewText(dialog)));
        QCOMPARE(dialog.pendulum().lengthHundredthsCm, lengthHundredthsCm);
        if (!diameter.isEmpty())
            QVERIFY2(previewText(dialog).startsWith(QStringLiteral("L = 60,00 cm + 2,50 cm / 2 = "
                                                                   "61,25 cm")),
                     qPrintable(previewText(dialog)));
    }

    // Each suspect is named with its place, value and reason, and a check
    // leaves it out: T without it, the time kept in the run.
    void suspectsAreNamedAndMayBeLeftOut_data()
    {
        QTest::addColumn<Typed>("typed");
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("periodWithout");
        QTest::addColumn<std::vector<std::size_t>>("leftOut");

        // The intervals are 2,01, 2,01, 4,02 and 2,01 s. The third ends at the lap time with index
        // 3, and that index is what leftOut() gives. With split times the index equals the
        // interval's number, because index 0 is the start.
        Typed missed;
        missed.timing = RealTiming::SplitTimes;
        missed.times = QStringLiteral("0 2,01 4,02 8,04 10,05");
        QTest::addRow("a missed lap")
            << missed << "3. interval 4,02 s je asi 2 × obvyklý 2,01 s: vynechané stlačenie?"
            << "T = 2,0100" << std::vector<std::size_t>{3};
        // The extra press at 3,00 cuts one interval into 0,99 and 1,02 s. Both are suspects, with
        // indices 2 and 3, though only the first one's text is compared.
        Typed doubled = missed;
        doubled.times = QStringLiteral("0 2,01 3,00 4,02 6,03 8,04");
        QTest::addRow("a double press")
            << doubled << "2. interval 0,99 s je kratší ako obvyklý 2,01 s: dvojité stlačenie?"
            << "T = 2,0100" << std::vector<std::size_t>{2, 3};
        // The third time has index 2, as repeated times have no start before them. The other four
        // average 70,16 / 4 = 17,54 s, the mean named in the message, and over N = 10 give 1,754
        // s.
        Typed outlier;
        outlier.times = QStringLiteral("17,52 17,61 13,20 17,48 17,55");
        QTest::addRow("an outlier among repeats")
            << outlier
            << "3. čas 13,20 s je ďaleko od ostatných (priemer 17,54 s; Grubbsov test, 5 %)"
            << "T = 1,754" << std::vector<std::size_t>{2};
        // The first time equals the typed length of 60 cm. The other three average 17,537 s, so T
        // rounds to 1,754 s without it.
        Typed length = outlier;
        length.length = QStringLiteral("60");
        length.times = QStringLiteral("60 17,52 17,61 17,48");
        QTest::addRow("the length in the first cell")
            << length << "1. čas 60,00 s vyzerá ako dĺžka L, nie čas"
            << "T = 1,754" << std::vector<std::size_t>{0};
    }

    void suspectsAreNamedAndMayBeLeftOut()
    {
        QFETCH(Typed, typed);
        QFETCH(QString, named);
        QFETCH(QString, periodWithout);
        QFETCH(std::vector<std::size_t>, leftOut);
        RealRunDialog dialog;
        showActive(dialog);
        fill(dialog, typed);
        QVERIFY2(previewText(dialog).contains(QStringLiteral("⚠ ") + named),
                 qPrintable(previewText(dialog)));
        // Until a suspect is ticked it counts in T: the missed lap gives 10,05 / 4 = 2,5125 s
        // here, not 2,0100 s.
        QVERIFY(!previewText(dialog).contains(periodWithout));
        auto *list = find<QListWidget>(dialog, "suspectsList");
        QVERIFY(list->isVisible());
        QListWidgetItem *item = list->item(0);
        QCOMPARE(item->text(), QStringLiteral("vynechať: ") + named);
        QCOMPARE(item->checkState(), Qt::Unchecked);
        // Being suspected leaves nothing out by itself, only a tick does.
        QVERIFY(dialog.leftOut().empty());
        // Each suspect ticked from the keyboard, as a student does: a double
        // press makes two half laps, both to leave out.
        QCOMPARE(list->count(), int(leftOut.size()));
        list->setFocus();
        for (int row = 0; row < list->count(); ++row) {
            list->setCurrentRow(row);
            QTest::keyClick(list->viewport(), Qt::Key_Space);
            QCOMPARE(list->item(row)->checkState(), Qt::Checked);
        }
        const QString preview = previewText(dialog);
        QVERIFY2(preview.contains(periodWithout), qPrintable(preview));
        // A suspect left out stays in the preview with a note, so the reader sees that T was
        // worked out without it.
        QVERIFY2(preview.contains(named + QStringLiteral(" — vynechaný, T je bez neho")),
                 qPrintable(preview));
        QVERIFY(okButton(dialog)->isEnabled());
        QCOMPARE(dialog.leftOut(), leftOut);
        QTest::mouseClick(okButton(dialog), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Compared again after OK, since the caller reads the choice from the closed dialog.
        QCOMPARE(dialog.leftOut(), leftOut);
    }

    void valuesAfterAccept_data()
    {
        QTest::addColumn<Typed>("typed");
        QTest::addColumn<RealPendulum>("pendulum");
        QTest::addColumn<std::vector<std::int64_t>>("timesMs");
        QTest::addColumn<int>("periodsHalves");

        // Values come back as whole numbers: 123,45 cm as 12345 hundredths, u(L) of 0,3 cm as 30
        // hundredths and 7,5° as 75 tenths. The space typed after the group's name is dropped, and
        // the times stay in the order typed, in milliseconds.
        Typed repeated;
        repeated.length = QStringLiteral("123,45");
        repeated.uncertainty = QStringLiteral("0,3");
        repeated.amplitude = QStringLiteral("7,5");
        repeated.periodsTimed = QStringLiteral("20");
        repeated.times = QStringLiteral("44,56 44,61\n44,50");
        repeated.group = QStringLiteral("3.A Novák ");
        QTest::addRow("repeated periods")
            << repeated << RealPendulum{12345, 30, 75, RealTiming::RepeatedPeriods, 20, "3.A Novák"}
            << std::vector<std::int64_t>{44560, 44610, 44500} << 2;
        // Split times are counted from the first one: 62,10, 82,17 and 102,31 s become 0, 20070
        // and 40210 ms. The N of 10 is the one fill() typed before it switched the timing, and it
        // is returned though its field is hidden.
        Typed split;
        split.length = QStringLiteral("2500");
        split.amplitude = QStringLiteral("3");
        split.timing = RealTiming::SplitTimes;
        split.periodsPerInterval = QStringLiteral("2");
        split.times = QStringLiteral("1:02,10 1:22,17 1:42,31");
        QTest::addRow("split times")
            << split << RealPendulum{250000, 50, 30, RealTiming::SplitTimes, 10, ""}
            << std::vector<std::int64_t>{0, 20070, 40210} << 4;
    }

    void valuesAfterAccept()
    {
        QFETCH(Typed, typed);
        QFETCH(RealPendulum, pendulum);
        QFETCH(std::vector<std::int64_t>, timesMs);
        QFETCH(int, periodsHalves);
        RealRunDialog dialog;
        showActive(dialog);
        fill(dialog, typed);
        QVERIFY2(okButton(dialog)->isEnabled(), qPrintable(previewText(dialog)));
        QTest::mouseClick(okButton(dialog), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.pendulum(), pendulum);
        QCOMPARE(dialog.timesMs(), timesMs);
        // Periods per interval are counted in halves, so p = 2 gives 4. Repeated timing gives 2,
        // one whole period, and its N is found in the pendulum instead.
        QCOMPARE(dialog.periods(), PeriodsPerInterval{periodsHalves});
    }

    // What the last accepted dialog said, but for its times; a cancelled one changes nothing.
    void nextDialogStartsFromTheLastAccepted()
    {
        Typed typed;
        typed.length = QStringLiteral("87,5");
        typed.uncertainty = QStringLiteral("0,2");
        typed.amplitude = QStringLiteral("4,5");
        typed.timing = RealTiming::SplitTimes;
        typed.periodsPerInterval = QStringLiteral("3");
        typed.times = QStringLiteral("0 5,6 11,2");
        typed.group = QStringLiteral("skupina 2");
        {
            RealRunDialog dialog;
            showActive(dialog);
            fill(dialog, typed);
            QTest::mouseClick(okButton(dialog), Qt::LeftButton);
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
        {
            RealRunDialog dialog;
            showActive(dialog);
            // These values must not turn up in the third dialog, because Escape rejects this one.
            typeInto(find<QLineEdit>(dialog, "lengthField"), QStringLiteral("50"));
            typeInto(find<QLineEdit>(dialog, "groupField"), QStringLiteral("iná"));
            QTest::keyClick(&dialog, Qt::Key_Escape);
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
        }
        RealRunDialog dialog;
        showActive(dialog);
        // The values come back written with a fixed number of decimals, not as typed: 87,5 opens
        // as 87,50 and 0,2 as 0,20.
        QCOMPARE(find<QLineEdit>(dialog, "lengthField")->text(), QStringLiteral("87,50"));
        QCOMPARE(find<QLineEdit>(dialog, "lengthUncertaintyField")->text(), QStringLiteral("0,20"));
        QCOMPARE(find<QLineEdit>(dialog, "amplitudeField")->text(), QStringLiteral("4,5"));
        QVERIFY(find<QRadioButton>(dialog, "splitTiming")->isChecked());
        QCOMPARE(find<QComboBox>(dialog, "periodsPerIntervalField")->currentText(),
                 QStringLiteral("3"));
        QCOMPARE(find<QLineEdit>(dialog, "groupField")->text(), QStringLiteral("skupina 2"));
        QVERIFY(find<QPlainTextEdit>(dialog, "timesField")->toPlainText().isEmpty());
        // The times are not carried over, so a new dialog cannot be accepted until some are typed.
        QVERIFY(!okButton(dialog)->isEnabled());
    }

    // Either decimal mark, whatever the locale: the typed times take both too.
    void decimalFieldsTakeEitherMark_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<std::int32_t>("lengthHundredthsCm");

        const QLocale slovak(QLocale::Slovak, QLocale::Slovakia);
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        QTest::addRow("sk, comma") << slovak << "123,45" << 12345;
        QTest::addRow("sk, point") << slovak << "123.45" << 12345;
        // 10000 cm is the upper limit of 100 m, typed without a thousands separator.
        QTest::addRow("sk, thousands") << slovak << "10000" << 1'000'000;
        QTest::addRow("en, point") << english << "123.45" << 12345;
        // A US locale would take this comma for a thousands separator. The field has to read it as
        // a decimal mark: 123,45 cm and not 12345 cm.
        QTest::addRow("en, comma") << english << "123,45" << 12345;
        QTest::addRow("en, whole") << english << "2500" << 250'000;
    }

    void decimalFieldsTakeEitherMark()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, typed);
        QFETCH(std::int32_t, lengthHundredthsCm);
        // Replaces the Slovak locale set by init(), and has to come before the dialog is made.
        // cleanup() sets it back.
        QLocale::setDefault(locale);
        RealRunDialog dialog;
        showActive(dialog);
        auto *length = find<QLineEdit>(dialog, "lengthField");
        typeInto(length, typed);
        // Leaving the field keeps the text as typed: the value is what it says.
        QTest::keyClick(length, Qt::Key_Tab);
        QVERIFY(!length->hasFocus());
        QCOMPARE(length->text(), typed);
        // pendulum() can be read without accepting the dialog. No times are typed here.
        QCOMPARE(dialog.pendulum().lengthHundredthsCm, lengthHundredthsCm);
    }

    // A screen reader names each field by the label it is the buddy of (on
    // Linux Qt tells the label as the field's "labelled by" relation), and a
    // radio button by its own text.
    void fieldsAreNamedByTheirLabels_data()
    {
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("ownText");
        QTest::addRow("length") << "lengthField"
                                << "Dĺžka L [cm]:" << false;
        QTest::addRow("uncertainty") << "lengthUncertaintyField"
                                     << "Neistota u(L) [cm]:" << false;
        QTest::addRow("amplitude") << "amplitudeField"
                                   << "Amplitúda θₘ [°]:" << false;
        QTest::addRow("N") << "periodsTimedField"
                           << "Periód v jednom čase N:" << false;
        QTest::addRow("p") << "periodsPerIntervalField"
                           << "Periód medzi medzičasmi p:" << false;
        QTest::addRow("times") << "timesField"
                               << "Časy [s]:" << false;
        QTest::addRow("group") << "groupField"
                               << "Skupina:" << false;
        QTest::addRow("repeated") << "repeatedTiming"
                                  << "Čas N periód, opakovane" << true;
        QTest::addRow("split") << "splitTiming"
                               << "Medzičasy stopiek (kolá)" << true;
    }

    void fieldsAreNamedByTheirLabels()
    {
        QFETCH(QString, objectName);
        QFETCH(QString, label);
        QFETCH(bool, ownText);
        RealRunDialog dialog;
        showActive(dialog);
        // findChild() also finds hidden widgets, so the rows for N and p both get their field,
        // though only one of the two shows at a time.
        auto *field = dialog.findChild<QWidget *>(objectName);
        QVERIFY(field);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(field);
        QVERIFY(accessible);
        if (ownText) {
            QCOMPARE(accessible->text(QAccessible::Name), label);
            return;
        }
        QStringList labels;
        for (const auto &[other, relation] : accessible->relations(QAccessible::Label))
            labels << other->text(QAccessible::Name);
        // Comparing the whole list also catches a second label that claims the same field.
        QCOMPARE(labels, QStringList{label});
    }

    // Each field has its access key: a class types eight lengths from the keyboard.
    void accessKeysReachTheFields_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("objectName");
        QTest::addRow("Alt+D") << int(Qt::Key_D) << "lengthField";
        QTest::addRow("Alt+N") << int(Qt::Key_N) << "lengthUncertaintyField";
        QTest::addRow("Alt+A") << int(Qt::Key_A) << "amplitudeField";
        QTest::addRow("Alt+P") << int(Qt::Key_P) << "periodsTimedField";
        QTest::addRow("Alt+S") << int(Qt::Key_S) << "timesField";
        QTest::addRow("Alt+U") << int(Qt::Key_U) << "groupField";
        QTest::addRow("Alt+M") << int(Qt::Key_M) << "splitTiming";
    }

    void accessKeysReachTheFields()
    {
        QFETCH(int, key);
        QFETCH(QString, objectName);
        RealRunDialog dialog;
        showActive(dialog);
        // Times of N periods, whatever an earlier dialog left: N's field shows.
        QTest::keyClick(&dialog, Qt::Key_O, Qt::AltModifier);
        // A button's access key presses it and lets it go a moment later, so the check has to be
        // repeated for a while with events running.
        QTRY_VERIFY(find<QRadioButton>(dialog, "repeatedTiming")->isChecked());
        QTest::keyClick(&dialog, Qt::Key(key), Qt::AltModifier);
        QWidget *focused = QApplication::focusWidget();
        // A spin box's focus is on its line edit.
        while (focused && focused->objectName().isEmpty())
            focused = focused->parentWidget();
        QVERIFY(focused);
        QCOMPARE(focused->objectName(), objectName);
    }

    // A pasted page with no space to wrap at stays inside a small laptop's screen.
    void fitsTheScreen()
    {
        RealRunDialog dialog;
        showActive(dialog);
        const QSize before = dialog.sizeHint();
        QVERIFY(before.width() <= 1280 && before.height() <= 800);
        auto *times = find<QPlainTextEdit>(dialog, "timesField");
        times->setFocus();
        // The x at the end makes the text unreadable as a number, so the preview has a page-long
        // word to complain about.
        QApplication::clipboard()->setText(QString(2000, QLatin1Char('9')) + QLatin1Char('x'));
        QTest::keyClick(times, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(times->toPlainText().size() > 2000);
        QVERIFY(!okButton(dialog)->isEnabled());
        QVERIFY(!previewText(dialog).isEmpty());
        const QSize after = dialog.sizeHint();
        // The width may not change at all, while the height may grow as far as the 800 pixels of
        // the screen.
        QCOMPARE(after.width(), before.width());
        QVERIFY(after.height() <= 800);
    }
};

// The class has Q_OBJECT in a .cpp file, so the code moc generates for it must be included here,
// after the class, or its meta-object would not be defined.
QTEST_MAIN(TestRealRunDialog)
#include "tst_realrundialog.moc"
