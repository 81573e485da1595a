// A recording's text read into columns and turned into a swing: every
// dialect a phone app or a video analysis writes, the units its header names,
// what the reader is unsure of, and every bad file refused with its line.
#include "sim/RecordingSignal.h"
#include "sim/RecordingTable.h"

#include <QTemporaryFile>
#include <QTest>
#include <numbers>

// Checks the path from raw text to swing signal in its two stages. readRecordingText or
// readRecordingFile turns text into columns that keep the file's own units; recordingSignal then
// takes such a table with a layout, guessed from the header or chosen by the user, and gives
// seconds and radians. Either stage may refuse with a fault that carries a line and a Slovak
// reason. The tests share no state: most build a small text in memory, and one writes a temporary
// file to compare reading in chunks with reading at once. The two enums are declared as metatypes
// so that they can be columns of test data.
Q_DECLARE_METATYPE(RecordingUnit)
Q_DECLARE_METATYPE(RecordingQuantity)

namespace {

constexpr double Degree = std::numbers::pi / 180;

// Turns a refusal into a warning with its line and reason, and an empty table. The caller then
// fails on its own comparisons, with the cause printed above them.
RecordingTable read(const std::string &text)
{
    RecordingRead result = readRecordingText(text);
    if (result.fault)
        qWarning("line %zu: %s", result.fault->line, result.fault->reason.slovak().c_str());
    return result.table ? std::move(*result.table) : RecordingTable{};
}

} // namespace

// Qt Test runs a slot once for each row its _data partner adds. A failed QVERIFY or QCOMPARE
// returns from the slot at once, so a check placed before a dereference or an index also guards
// it.
class TestRecordingTable : public QObject
{
    Q_OBJECT

private slots:
    // The same three samples, t = 0, 0.01, 0.02 s and omega = 0.02062289700,
    // -1.5, 1234.5, in each dialect.
    void dialectsReadToTheSameNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<char>("separator");
        QTest::addColumn<double>("timeScale"); // what one of the file's time unit is in s

        QTest::addRow("phone app: comma, quoted header, E notation")
            << "\"Time (s)\",\"Gyroscope x (rad/s)\"\n"
               "0.000000000E0,2.062289700E-2\n1.000000000E-2,-1.5E0\n2.000000000E-2,1.2345E3\n"
            << ',' << 1.0;
        // With a decimal comma the comma cannot also separate, so the tab must be recognised. The
        // carriage return before each line feed must not stick to the last number.
        QTest::addRow("tab, decimal comma, CRLF")
            << "t (s)\tomega (rad/s)\r\n0\t0,020622897\r\n0,01\t-1,5\r\n0,02\t1234,5\r\n"
            << '\t' << 1.0;
        // Quoted and bare fields mix within one table, and the last row adds a plus sign and
        // padding zeros: 0,020 is 0.02 and +1234,50 is 1234.5.
        QTest::addRow("semicolon, decimal comma, quoted numbers")
            << "\"t [s]\";\"ω [rad/s]\"\n\"0\";\"0,020622897\"\n0,01;-1,5\n0,020;+1234,50\n"
            << ';' << 1.0;
        // The title has a single field, so it must not set the number of columns. The comma that
        // ends each later line opens an empty third field, which must not count as a column
        // either: two are expected.
        QTest::addRow("a title above the header, time in ms, a trailing separator")
            << "Pendulum run 3\nTime (ms),Gyroscope x (rad/s),\n0,0.020622897,\n10,-1.5,\n"
               "20,1234.5,\n"
            << ',' << 1e-3;
        // Times use a decimal point and omegas a decimal comma in the same file. With no header,
        // the first line is already data and must not be swallowed as names.
        QTest::addRow("no header, no last line break")
            << "0.00;0,020622897\n0.01;-1,5\n0.02;1234,5" << ';' << 1.0;
    }
    void dialectsReadToTheSameNumbers()
    {
        QFETCH(QString, text);
        QFETCH(char, separator);
        QFETCH(double, timeScale);
        const RecordingTable table = read(text.toStdString());
        QCOMPARE(table.separator, separator);
        QCOMPARE(table.columns.size(), 2u);
        const std::vector<double> times{0, 0.01, 0.02}, omega{0.020622897, -1.5, 1234.5};
        for (std::size_t i = 0; i < 3; ++i) {
            // The table keeps the file's unit, so the ms row holds 20 and 20 * 1e-3 gives 0.02 s.
            // QCOMPARE allows doubles a tiny relative difference, which the scaling may need.
            QCOMPARE(table.columns[0].values[i] * timeScale, times[i]);
            QCOMPARE(table.columns[1].values[i], omega[i]);
        }
    }

    void unitInHeader_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<RecordingUnit>("unit");
        QTest::addColumn<RecordingQuantity>("quantity");
        QTest::addRow("Time (s)") << "Time (s)" << RecordingUnit::Second << RecordingQuantity::Time;
        QTest::addRow("t [ms]") << "t [ms]" << RecordingUnit::Millisecond
                                << RecordingQuantity::Time;
        QTest::addRow("rad/s") << "Gyroscope z (rad/s)" << RecordingUnit::RadianPerSecond
                               << RecordingQuantity::AngularVelocity;
        QTest::addRow("°/s") << "ω (°/s)" << RecordingUnit::DegreePerSecond
                             << RecordingQuantity::AngularVelocity;
        QTest::addRow("deg/s, capitals") << "omega (DEG/S)" << RecordingUnit::DegreePerSecond
                                         << RecordingQuantity::AngularVelocity;
        QTest::addRow("°") << "uhol (°)" << RecordingUnit::Degree << RecordingQuantity::Angle;
        QTest::addRow("rad") << "theta [rad]" << RecordingUnit::Radian << RecordingQuantity::Angle;
        QTest::addRow("x / cm") << "x / cm" << RecordingUnit::Centimetre
                                << RecordingQuantity::Position;
        QTest::addRow("mm") << "y (mm)" << RecordingUnit::Millimetre << RecordingQuantity::Position;
        QTest::addRow("m") << "x (m)" << RecordingUnit::Metre << RecordingQuantity::Position;
        QTest::addRow("px") << "x (px)" << RecordingUnit::Pixel << RecordingQuantity::Position;
        QTest::addRow("no unit") << "Gyroscope x" << RecordingUnit::None
                                 << RecordingQuantity::Unknown;
        // The m at the start of m/s^2 must not pass for metres: an unfamiliar unit gives None, as
        // a missing one does.
        QTest::addRow("a unit not known")
            << "a (m/s^2)" << RecordingUnit::None << RecordingQuantity::Unknown;
        QTest::addRow("unclosed") << "t (s" << RecordingUnit::None << RecordingQuantity::Unknown;
    }
    void unitInHeader()
    {
        QFETCH(QString, name);
        QFETCH(RecordingUnit, unit);
        QFETCH(RecordingQuantity, quantity);
        // The leading :: is needed because this slot has the same name as the function under test
        // and would hide it.
        QCOMPARE(::unitInHeader(name.toStdString()), unit);
        QCOMPARE(quantityOfUnit(unit), quantity);
    }

    // A degree in Latin-1, as older exports from Windows write it, is a degree too.
    void latin1DegreeSign()
    {
        // The lone byte B0 is not valid UTF-8. The column's name is expected back in UTF-8, where
        // the same sign takes two bytes.
        const RecordingTable table = read("t (s);uhol (\xb0)\n0;1,5\n0,1;2\n");
        QCOMPARE(table.columns[1].unit, RecordingUnit::Degree);
        QCOMPARE(table.columns[1].name, std::string("uhol (\u00b0)"));
    }

    void layoutGuess_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<int>("timeColumn");
        QTest::addColumn<RecordingQuantity>("quantity");
        QTest::addColumn<QList<int>>("signalColumns");
        QTest::addColumn<bool>("certain");
        using Q = RecordingQuantity;
        QTest::addRow("phone gyroscope") << "\"Time (s)\",\"Gyroscope x (rad/s)\",\"Gyroscope y "
                                            "(rad/s)\",\"Gyroscope z (rad/s)\""
                                         << 0 << Q::AngularVelocity << QList<int>{1, 2, 3} << true;
        QTest::addRow("time last, angle in degrees")
            << "theta (deg),t (s)" << 1 << Q::Angle << QList<int>{0} << true;
        // The signal columns are listed x first whatever their order in the file, hence 2 before
        // 1.
        QTest::addRow("positions, y before x")
            << "t (s),y (px),x (px)" << 0 << Q::Position << QList<int>{2, 1} << true;
        // A name alone is enough to guess the quantity but not to be certain of it; the next row
        // shows the same for time.
        QTest::addRow("angle named, its unit not")
            << "t (s),angle" << 0 << Q::Angle << QList<int>{1} << false;
        QTest::addRow("time named, its unit not")
            << "t,x (cm),y (cm)" << 0 << Q::Position << QList<int>{1, 2} << false;
        QTest::addRow("names that say nothing")
            << "a,b" << 0 << Q::Unknown << QList<int>{1} << false;
        QTest::addRow("no header") << "" << 0 << Q::Unknown << QList<int>{1} << false;
    }
    void layoutGuess()
    {
        QFETCH(QString, header);
        QFETCH(int, timeColumn);
        QFETCH(RecordingQuantity, quantity);
        QFETCH(QList<int>, signalColumns);
        QFETCH(bool, certain);
        // Counting commas works because none of the headers has one inside a quoted name: the
        // gyroscope's three commas make four columns. Without a header, two columns are made.
        const qsizetype columns = header.isEmpty() ? 2 : header.count(',') + 1;
        QStringList row;
        for (qsizetype i = 0; i < columns; ++i)
            row << QString::number(i);
        // The line break is added only after a real header; otherwise the text would begin with a
        // blank line. One row of numbers is enough here, since the table is read but never made
        // into a signal.
        const RecordingTable table =
            read((header.isEmpty() ? QString() : header + "\n").toStdString() +
                 row.join(',').toStdString() + "\n");
        const LayoutGuess guess = guessLayout(table);
        QCOMPARE(int(guess.layout.timeColumn), timeColumn);
        QCOMPARE(guess.layout.quantity, quantity);
        QCOMPARE(QList<int>(guess.layout.signalColumns.begin(), guess.layout.signalColumns.end()),
                 signalColumns);
        QCOMPARE(guess.certain(), certain);
    }

    // What the user chose for a table that says nothing: ms and degrees.
    void theUsersLayout()
    {
        std::string text;
        // Rows run 0;0,5 then 20;1,5 then 40;2,5 and repeat their angles. Thirty of them clear the
        // minimum of 20 that a signal needs.
        for (int i = 0; i < 30; ++i)
            text += std::to_string(i * 20) + ";" + std::to_string(i % 3) + ",5\n";
        RecordingTable table = read(text);
        QCOMPARE(table.decimalMark, ',');
        RecordingLayout layout;
        layout.timeColumn = 0;
        layout.timeUnit = RecordingUnit::Millisecond;
        layout.quantity = RecordingQuantity::Angle;
        layout.signalColumns = {1};
        layout.signalUnit = RecordingUnit::Degree;
        // The table is moved in and must not be used afterwards. The layout names every unit
        // itself, since the file has no header to take them from.
        const SignalRead read = recordingSignal(std::move(table), layout);
        QVERIFY(read.signal);
        // Row 29 is at 29 * 20 = 580 ms, so 0.58 s. Row 2 holds 2,5 degrees, expected in radians
        // with no mean taken off.
        QCOMPARE(read.signal->timesS[29], 0.58);
        QCOMPARE(read.signal->components[0][2], 2.5 * Degree);
    }

    // Points on a circle about (3, -2) of radius 5, y downwards: the pivot
    // found, and each angle measured from the mean direction.
    void positionsAboutTheirArcsCentre()
    {
        std::string text = "t (s)\tx (px)\ty (px)\n";
        // The four angles sum to zero and 24 rows repeat them six times, so the mean direction is
        // the vertical itself. A row count that is not a multiple of four would shift the mean,
        // and the angles below would no longer match.
        const double angles[] = {-0.3, -0.1, 0.1, 0.3};
        for (int i = 0; i < 24; ++i) {
            const double theta = angles[i % 4];
            // With y downwards the bob hangs at pivot y plus 5 cos theta: at rest it is at (3, 3),
            // and at 0.3 rad near (4.478, 2.777).
            text += std::to_string(i * 0.1) + "\t" + std::to_string(3 + 5 * std::sin(theta)) +
                    "\t" + std::to_string(-2 + 5 * std::cos(theta)) + "\n";
        }
        RecordingTable table = read(text);
        // The layout is taken before the table is moved away in the next statement.
        const RecordingLayout layout = guessLayout(table).layout;
        const SignalRead swing = recordingSignal(std::move(table), layout);
        QVERIFY(swing.signal);
        // Positions go in, but an angle comes out, as the single component 0; pivot and radius
        // keep the file's pixels.
        QCOMPARE(swing.signal->quantity, RecordingQuantity::Angle);
        // The positions' six decimals, across an arc of 0.6 rad, leave the
        // centre some 1e-4 uncertain along the vertical.
        QVERIFY(std::abs((*swing.signal->pivot)[0] - 3) < 1e-4);
        QVERIFY(std::abs((*swing.signal->pivot)[1] + 2) < 1e-3);
        QVERIFY(std::abs(*swing.signal->radius - 5) < 1e-3);
        // Only sizes are compared, so either sign convention passes; the product of the first and
        // last angle then shows that they lie on opposite sides.
        for (int i = 0; i < 4; ++i)
            QVERIFY(std::abs(std::abs(swing.signal->components[0][i]) - std::abs(angles[i])) <
                    1e-5);
        // Both sides of the vertical, not one.
        QVERIFY(swing.signal->components[0][0] * swing.signal->components[0][3] < 0);
    }

    void badFileRefusedWithItsLine_data()
    {
        // The text is a QByteArray, not a QString, because some rows hold raw control bytes that
        // must reach the reader unchanged.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("reason");

        const QByteArray header = "Time (s),Gyroscope x (rad/s)\n";
        QByteArray rows;
        for (int i = 0; i < 30; ++i)
            rows += QByteArray::number(i * 0.01) + "," + QByteArray::number(i % 5) + "\n";
        QTest::addRow("empty") << QByteArray() << 1 << "súbor je prázdny";
        QTest::addRow("header alone") << header << 1 << "pod hlavičkou nie je žiadny riadok čísel";
        QTest::addRow("binary") << header + "0,1\n0.01,\x01\x02\n"
                                << 3 << "súbor obsahuje binárne dáta, nie textovú tabuľku čísel";
        // The explicit length of 5 keeps the NUL and the line break after it; without it the
        // literal would end at the NUL.
        QTest::addRow("NUL byte") << header + QByteArray("0,1\0\n", 5) << 2
                                  << "súbor obsahuje binárne dáta, nie textovú tabuľku čísel";
        QTest::addRow("NaN") << header + "0,1\n0.01,2\n0.02,NaN\n"
                             << 4 << "2. stĺpec: „NaN“ nie je konečné číslo";
        QTest::addRow("inf") << header + "0,1\n0.01,-inf\n"
                             << 3 << "2. stĺpec: „-inf“ nie je konečné číslo";
        QTest::addRow("empty field") << header + "0,1\n,2\n" << 3 << "1. stĺpec je prázdny";
        QTest::addRow("not a number") << header + "0,1\n0.01,1.2.3\n"
                                      << 3 << "2. stĺpec: „1.2.3“ nie je číslo";
        QTest::addRow("a field too many") << header + "0,1\n0.01,1,7\n"
                                          << 3 << "polí v riadku: 3, stĺpcov tabuľky: 2";
        QTest::addRow("one column") << QByteArray("t (s)\n0\n1\n") << 2
                                    << "tabuľka má len jeden stĺpec; treba čas a aspoň jednu "
                                       "meranú veličinu";
        QTest::addRow("blank line inside") << header + "0,1\n\n0.02,1\n"
                                           << 3 << "prázdny riadok uprostred tabuľky";
        QTest::addRow("time going back") << header + rows.left(rows.indexOf("0.05")) + "0.03,1\n" +
                                                rows.mid(rows.indexOf("0.06"))
                                         << 7 << "čas 0.03 nie je neskôr ako 0.04 na riadku vyššie";
        QTest::addRow("time standing still, decimal comma")
            << QByteArray("t (s);uhol (°)\n0;1\n0,5;2\n0,5;3\n") +
                   QByteArray(rows).replace(',', ';')
            << 4 << "čas 0,5 nie je neskôr ako 0,5 na riadku vyššie";
        QTest::addRow("too few rows") << header + rows.left(rows.indexOf("0.05")) << 6
                                      << "riadkov čísel v zázname: 5, treba aspoň 20";
        QTest::addRow("too large")
            << header + rows << 0 << "súbor má 234 B, viac ako najviac 100 B";
    }
    void badFileRefusedWithItsLine()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, line);
        QFETCH(QString, reason);
        RecordingReadOptions options;
        // Only this row lowers the limit; the others run with the default options.
        if (QByteArray(QTest::currentDataTag()) == "too large")
            options.maxBytes = 100;
        // Gives the fault of whichever stage refuses first: the reader's, or else the one from
        // making the signal. If both accept the text, the fault is empty and the check below
        // fails. The string_view takes its length from the array, so a NUL does not cut the text
        // short.
        const std::optional<RecordingFault> fault = [&] {
            RecordingRead result =
                readRecordingText(std::string_view(text.data(), text.size()), options);
            if (!result.table)
                return result.fault;
            const RecordingLayout layout = guessLayout(*result.table).layout;
            return recordingSignal(std::move(*result.table), layout).fault;
        }();
        QVERIFY(fault);
        QCOMPARE(QString::fromStdString(fault->reason.slovak()), reason);
        QCOMPARE(int(fault->line), line);
    }

    // A file read in chunks, a line across every chunk's end, gives what the
    // text gives; progress is told up to the whole, and false stops it.
    void fileReadInChunksAndCancelled()
    {
        std::string text = "\"Time (s)\",\"Gyroscope x (rad/s)\"\n";
        // The values vary, so lines differ in length and chunks can end at different places within
        // them. The largest product, 149,999 * 7919, is about 1.19e9 and still fits a 32-bit int.
        for (int i = 0; i < 150'000; ++i)
            text +=
                std::to_string(i * 0.002) + "," + std::to_string((i * 7919) % 1000 / 7.0) + "\n";
        // The shift binds tighter than the comparison: the text must exceed 2,097,152 bytes.
        QVERIFY(text.size() > 2u << 20);
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(text.data(), qint64(text.size()));
        // Closing writes out what is still buffered, so the reader, which opens the file by name,
        // finds it whole. The file itself lasts until the QTemporaryFile is destroyed.
        file.close();

        std::size_t lastRead = 0, total = 0;
        RecordingReadOptions options;
        // Each call overwrites both numbers, so after the read they hold what the last call told.
        // Returning true lets the reading go on.
        options.progress = [&](std::size_t read, std::size_t all) {
            lastRead = read;
            total = all;
            return true;
        };
        const RecordingRead fromFile = readRecordingFile(file.fileName().toStdString(), options);
        const RecordingTable fromText = read(text);
        QVERIFY(fromFile.table);
        QCOMPARE(lastRead, text.size());
        QCOMPARE(total, text.size());
        QCOMPARE(fromFile.table->rowCount(), 150'000u);
        // Compared with plain equality, not QCOMPARE's tolerance: a number split between two
        // chunks must give exactly the same double.
        for (std::size_t c = 0; c < 2; ++c)
            QVERIFY(fromFile.table->columns[c].values == fromText.columns[c].values);

        int calls = 0;
        // The first call returns true and the second false, so the reading is stopped under way;
        // this needs a text long enough for progress to be told at least twice.
        options.progress = [&](std::size_t, std::size_t) { return ++calls < 2; };
        // A braced list is evaluated from left to right, so the file is read before the comma
        // expression sets calls back to 0. Without that reset the text's reading would be stopped
        // at its first call instead of its second.
        for (const RecordingRead &cancelled :
             {readRecordingFile(file.fileName().toStdString(), options),
              readRecordingText(text, (calls = 0, options))}) {
            QVERIFY(cancelled.cancelled);
            // Being cancelled is an outcome of its own: no partial table is handed out, and no
            // fault is reported.
            QVERIFY(!cancelled.table && !cancelled.fault);
        }
    }
};

// Runs the slots without creating an application object, as nothing here needs an event loop. The
// moc file is included below because the Q_OBJECT class is defined in this source file, not in a
// header.
QTEST_APPLESS_MAIN(TestRecordingTable)
#include "tst_recordingtable.moc"
