#include "ui/common/FileWriting.h"

#include <QLocale>
#include <QTest>

class TestFileWriting : public QObject
{
    Q_OBJECT

private slots:
    void proposedCsvTypeIsWhatTheSpreadsheetReads_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<CsvDialect>("dialect");
        QTest::addRow("sk_SK") << QLocale(QStringLiteral("sk_SK")) << CsvDialect::Semicolon;
        QTest::addRow("cs_CZ") << QLocale(QStringLiteral("cs_CZ")) << CsvDialect::Semicolon;
        QTest::addRow("de_DE") << QLocale(QStringLiteral("de_DE")) << CsvDialect::Semicolon;
        QTest::addRow("en_US") << QLocale(QStringLiteral("en_US")) << CsvDialect::Comma;
        QTest::addRow("C") << QLocale::c() << CsvDialect::Comma;
    }

    // A spreadsheet set up for a decimal comma reads a file of semicolons and
    // decimal commas as numbers; the save dialog proposes that type there and
    // the point and comma file elsewhere, the other type still offered.
    void proposedCsvTypeIsWhatTheSpreadsheetReads()
    {
        QFETCH(QLocale, locale);
        QFETCH(CsvDialect, dialect);
        QCOMPARE(spreadsheetDialect(locale), dialect);
        const QString proposed = proposedCsvFileType(locale);
        QVERIFY(csvFileTypes().contains(proposed));
        QCOMPARE(csvFileTypes().size(), 2);
        QCOMPARE(dialectOfFileType(proposed), dialect);
    }
};

QTEST_GUILESS_MAIN(TestFileWriting)
#include "tst_filewriting.moc"
