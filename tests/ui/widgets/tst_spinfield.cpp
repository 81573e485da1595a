/*
 * Exercises an integer entry field with up and down arrows, first through the free functions that
 * parse, step, filter and clamp its text, then through key, mouse, wheel and focus events sent to
 * a shown window. Where a test has a table, Qt Test runs the slot ending in _data to fill it, then
 * calls the slot of the same name once per row, and QFETCH reads that row's columns. Tests that
 * need the focus first wait in showFocused for an active window, because focus changes and
 * shortcuts depend on it. The default locale is shared by the whole process, so init and cleanup
 * reset it around each run.
 */
#include "ui/widgets/SpinField.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <limits>

namespace {

// The two ends of the field's value type. Stepping outward from either would overflow in 32-bit
// arithmetic, which is why the stepping tables start some rows here.
constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();

// A window laid out by hand like the program's own: a line edit, the field under
// test, a push button and a second field, in that tab order.
struct Form {
    // Declared first because the members below are built with it as their parent, and members are
    // initialised in declaration order. As their parent it deletes them, so the raw pointers need
    // no cleanup of their own.
    QWidget window;
    QLineEdit *before = new QLineEdit(&window);
    // Built in the constructor's initialiser list because it needs the arguments, but still
    // created at this place in the order, after before and ahead of button.
    SpinField *field;
    QPushButton *button = new QPushButton(QStringLiteral("OK"), &window);
    SpinField *second = new SpinField(0, 10, 1, 5, &window);
    QAction *shortcut = new QAction(&window);
    // Counts how often the window's shortcut won a key. Tests expect 0, meaning that the field
    // kept the key for itself.
    int shortcutHits = 0;

    // The field starts at minimum and then has its text replaced through setText, so a test can
    // begin with text that is out of range or not a number, such as "500" or "abc".
    Form(std::int32_t minimum, std::int32_t maximum, std::int32_t step, const QString &text)
        : field(new SpinField(minimum, maximum, step, minimum, &window))
    {
        // Chained explicitly through the compound field, as the program's windows do.
        QWidget::setTabOrder(before, field);
        // Each call puts its second widget directly after its first, so the calls run from the
        // front of the chain to the back; in another order a later call could pull an earlier link
        // apart.
        QWidget::setTabOrder(field, button);
        QWidget::setTabOrder(button, second);
        field->setText(text);
        window.resize(300, 60);
        before->setGeometry(4, 4, 60, 26);
        // The two field sizes, 73x26 here and 49x22 for second, are the ones the first two rows of
        // layout_data check.
        field->setGeometry(70, 4, 73, 26);
        button->setGeometry(150, 4, 60, 26);
        second->setGeometry(220, 4, 49, 22);
        // The field's own keys must reach it even when the window binds them.
        shortcut->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter),
                                QKeySequence(Qt::Key_Up), QKeySequence(Qt::Key_Down)});
        // The shortcut is live only once its action belongs to a widget. Adding it to the window
        // makes it compete for the keys wherever the focus is inside that window, which is what
        // the shortcutHits checks rely on.
        window.addAction(shortcut);
        // The lambda keeps this, which stays valid because the QWidget member makes Form
        // impossible to copy or move.
        QObject::connect(shortcut, &QAction::triggered, &window, [this] { ++shortcutHits; });
    }

    // QTest delivers events to exactly the widget it is given, so tests aim keys at the inner line
    // edit, where the focus is expected to be, and not at the compound field.
    QLineEdit *editor() const { return field->editor(); }
};

// Returns false when the window is not activated or the focus does not arrive in time; callers
// wrap it in QVERIFY so the test stops there. QWidget::hasFocus follows a focus proxy, so a
// compound field can be passed as well as a plain line edit.
[[nodiscard]] bool showFocused(QWidget &window, QWidget *focus)
{
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return false;
    // Done after activation: in an inactive window setFocus merely marks the widget that will get
    // the focus once the window becomes active.
    focus->setFocus();
    QDeadlineTimer deadline(5000);
    // qWait runs the event loop, so pending focus events are delivered between the checks; a plain
    // sleep would hold them back. If the focus is already there, the loop does not run at all.
    while (!focus->hasFocus() && !deadline.hasExpired())
        QTest::qWait(10);
    // Asked afresh, so focus gained during the last wait before the deadline still counts.
    return focus->hasFocus();
}

// Every focus-out reason the watched widget receives.
class FocusOutLog : public QObject
{
public:
    // Logging starts at construction, so create it after the focus has settled. Qt drops the
    // filter when this object is destroyed, so it may go before the watched widget does.
    explicit FocusOutLog(QWidget *watched) { watched->installEventFilter(this); }
    QList<Qt::FocusReason> reasons;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // This check is what makes the cast to QFocusEvent below valid.
        if (event->type() == QEvent::FocusOut)
            reasons << static_cast<QFocusEvent *>(event)->reason();
        // Lets the event travel on to the watched widget. Returning true would swallow the focus
        // change, and a test of what the field does on losing focus would prove nothing.
        return false;
    }
};

// A table row cannot hold the action itself, so it carries one of these values and the test's
// switch turns it into key, mouse, wheel or window calls. A new enumerator needs a matching case
// there.
enum class Trigger { UpKey, DownKey, UpButton, DownButton };
enum class Leave { Tab, ShiftTab, ClickButton, ClickOtherField };
enum class Away { OtherWindow, Popup, HideWindow };
enum class Inert { PageUp, PageDown, WheelOnEditor, WheelOnArrow };

// Turns a missing value into an invalid QVariant, so one QCOMPARE covers both outcomes and a
// parsed 0 stays distinct from text that is not an integer.
QVariant optionalInt(std::optional<std::int32_t> value)
{
    return value ? QVariant(*value) : QVariant();
}

} // namespace

// Needed for these enums to serve as test columns. The macro specialises a Qt template, so it must
// stand at global scope, outside the unnamed namespace, and ahead of the first addColumn that uses
// the type.
Q_DECLARE_METATYPE(Trigger)
Q_DECLARE_METATYPE(Leave)
Q_DECLARE_METATYPE(Away)
Q_DECLARE_METATYPE(Inert)

class TestSpin : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after each data row, even a failed one, so the Slovak
    // locale set by some typing rows cannot leak into later tests. US English makes the decimal
    // separator a point whatever the machine's settings are.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void reading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("parsed"); // invalid: not an integer

        QTest::addRow("digits") << "500" << QVariant(500);
        QTest::addRow("zero") << "0" << QVariant(0);
        QTest::addRow("minus") << "-5" << QVariant(-5);
        QTest::addRow("plus") << "+7" << QVariant(7);
        QTest::addRow("minus zero") << "-0" << QVariant(0);
        // The limit is on the value, not on the number of digits: this text is far longer than
        // "2147483647" yet must read as 42.
        QTest::addRow("leading zeros") << "0000000000000000000042" << QVariant(42);
        QTest::addRow("largest") << "2147483647" << QVariant(Int32Max);
        QTest::addRow("smallest") << "-2147483648" << QVariant(Int32Min);
        // The limits differ by sign: 2147483648 is too large by one, while the same digits after a
        // minus are the smallest valid value.
        QTest::addRow("one above largest") << "2147483648" << QVariant();
        QTest::addRow("one below smallest") << "-2147483649" << QVariant();
        QTest::addRow("far too long") << "99999999999" << QVariant();
        QTest::addRow("empty") << "" << QVariant();
        QTest::addRow("sign alone") << "-" << QVariant();
        QTest::addRow("plus alone") << "+" << QVariant();
        QTest::addRow("sign inside") << "1-2" << QVariant();
        QTest::addRow("sign at the end") << "12+" << QVariant();
        QTest::addRow("two signs") << "+-1" << QVariant();
        QTest::addRow("decimal point") << "1.5" << QVariant();
        QTest::addRow("decimal comma") << "1,5" << QVariant();
        QTest::addRow("letters") << "abc" << QVariant();
        QTest::addRow("trailing letter") << "12a" << QVariant();
        QTest::addRow("leading space") << " 7" << QVariant();
        QTest::addRow("trailing space") << "7 " << QVariant();
        QTest::addRow("space after sign") << "- 7" << QVariant();
        // Unicode classes this character and the fullwidth one below as decimal digits, so a
        // parser built on QChar::isDigit would take them. Just the ASCII digits are expected to
        // count.
        QTest::addRow("arabic-indic digit") << QString(QChar(0x0663)) << QVariant();
        QTest::addRow("fullwidth digit") << QString(QChar(0xFF17)) << QVariant();
    }

    void reading()
    {
        QFETCH(QString, text);
        QFETCH(QVariant, parsed);

        QCOMPARE(optionalInt(parseSpinText(text)), parsed);
        const std::int32_t minimum = 10; // reading never clamps to 10..130
        // Text that does not parse reads as the minimum: "abc" gives 10. Text that parses keeps
        // its value even outside the range, so "500" gives 500 and "-5" gives -5.
        QCOMPARE(readSpinValue(text, minimum), parsed.isValid() ? parsed.toInt() : minimum);

        // Starts at 50, which differs from the fallback of 10, so a result of 10 for unreadable
        // text cannot be the starting value left over.
        SpinField field(minimum, 130, 1, 50);
        field.setText(text);
        QCOMPARE(field.value(), parsed.isValid() ? parsed.toInt() : minimum);
    }

    void stepping_data()
    {
        QTest::addColumn<std::int32_t>("value");
        // A cell must have exactly its column's type, hence the qint64 casts in the rows. The
        // delta is wider than the value so that a single step can span the whole 32-bit range.
        QTest::addColumn<qint64>("delta");
        QTest::addColumn<std::int32_t>("minimum");
        QTest::addColumn<std::int32_t>("maximum");
        QTest::addColumn<std::int32_t>("expected");

        QTest::addRow("up inside") << 50 << qint64(1) << 10 << 130 << 51;
        QTest::addRow("down inside") << 50 << qint64(-1) << 10 << 130 << 49;
        QTest::addRow("up onto maximum") << 129 << qint64(1) << 10 << 130 << 130;
        QTest::addRow("up at maximum") << 130 << qint64(1) << 10 << 130 << 130;
        QTest::addRow("down at minimum") << 10 << qint64(-1) << 10 << 130 << 10;
        // Steps add to the current value and do not snap to multiples: 13 + 10 gives 23, not 20.
        QTest::addRow("step 10 off the grid") << 13 << qint64(10) << 10 << 130 << 23;
        QTest::addRow("step 10 past maximum") << 127 << qint64(10) << 10 << 130 << 130;
        QTest::addRow("step 10 past minimum") << 15 << qint64(-10) << 10 << 130 << 10;
        // The sum is clamped, not the start: -5 + 1 = -4 is still below 10, so the result is 10.
        // The next row works the same way from above, 500 - 1 = 499 giving 130.
        QTest::addRow("up from below the range") << -5 << qint64(1) << 10 << 130 << 10;
        QTest::addRow("down from above the range") << 500 << qint64(-1) << 10 << 130 << 130;
        QTest::addRow("negative range") << -20 << qint64(-5) << -90 << -10 << -25;
        QTest::addRow("up at int32 maximum")
            << Int32Max << qint64(1) << Int32Min << Int32Max << Int32Max;
        QTest::addRow("down at int32 minimum")
            << Int32Min << qint64(-1) << Int32Min << Int32Max << Int32Min;
        // The sum 4294967294 does not fit in 32 bits, so it has to be formed in a wider type
        // before clamping; wrapped around, it would come out as -2.
        QTest::addRow("largest step up")
            << Int32Max << qint64(Int32Max) << Int32Min << Int32Max << Int32Max;
        QTest::addRow("largest step down")
            << Int32Min << -qint64(Int32Max) << Int32Min << Int32Max << Int32Min;
        // The cast on the first operand makes the subtraction 64-bit, giving 4294967295. Added to
        // the smallest value this lands exactly on the largest, so the row checks the sum itself
        // and not the clamp.
        QTest::addRow("across the whole range")
            << Int32Min << qint64(Int32Max) - Int32Min << Int32Min << Int32Max << Int32Max;
    }

    void stepping()
    {
        QFETCH(std::int32_t, value);
        QFETCH(qint64, delta);
        QFETCH(std::int32_t, minimum);
        QFETCH(std::int32_t, maximum);
        QFETCH(std::int32_t, expected);

        QCOMPARE(stepSpinValue(value, delta, minimum, maximum), expected);
    }

    void characterFilter_data()
    {
        QTest::addColumn<QChar>("c");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<bool>("accepted");

        // addRow formats its name in printf style, so the digit is cast to char for %c and each
        // row gets a name of its own.
        for (char16_t digit = u'0'; digit <= u'9'; ++digit)
            QTest::addRow("digit %c", char(digit)) << QChar(digit) << QChar(u'.') << true;
        QTest::addRow("plus") << QChar(u'+') << QChar(u'.') << true;
        QTest::addRow("minus") << QChar(u'-') << QChar(u'.') << true;
        QTest::addRow("point as separator") << QChar(u'.') << QChar(u'.') << true;
        QTest::addRow("comma when point is the separator") << QChar(u',') << QChar(u'.') << false;
        QTest::addRow("comma as separator") << QChar(u',') << QChar(u',') << true;
        QTest::addRow("point when comma is the separator") << QChar(u'.') << QChar(u',') << false;
        // Carriage return and line feed are the control characters expected to be refused, which
        // is what makes Enter count as a refused key in the tests further down.
        QTest::addRow("carriage return") << QChar(u'\r') << QChar(u'.') << false;
        QTest::addRow("line feed") << QChar(u'\n') << QChar(u'.') << false;
        // Key events for Backspace, Escape or Ctrl+C carry control characters as their text. If
        // the filter refused those, it would block editing keys and shortcuts as well as unwanted
        // symbols.
        QTest::addRow("backspace") << QChar(u'\b') << QChar(u'.') << true;
        QTest::addRow("tab") << QChar(u'\t') << QChar(u'.') << true;
        QTest::addRow("escape") << QChar(u'\x1b') << QChar(u'.') << true;
        QTest::addRow("delete") << QChar(u'\x7f') << QChar(u'.') << true;
        QTest::addRow("ctrl+c") << QChar(u'\x03') << QChar(u'.') << true;
        QTest::addRow("ctrl+v") << QChar(u'\x16') << QChar(u'.') << true;
        QTest::addRow("letter") << QChar(u'a') << QChar(u'.') << false;
        QTest::addRow("exponent") << QChar(u'e') << QChar(u'.') << false;
        QTest::addRow("space") << QChar(u' ') << QChar(u'.') << false;
        QTest::addRow("no-break space") << QChar(0x00A0) << QChar(u'.') << false;
        QTest::addRow("arabic-indic digit") << QChar(0x0663) << QChar(u'.') << false;
    }

    void characterFilter()
    {
        QFETCH(QChar, c);
        QFETCH(QChar, separator);
        QFETCH(bool, accepted);

        QCOMPARE(isAcceptedSpinChar(c, separator), accepted);
    }

    void clampedOnLeaving_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written"); // null: left as it is

        QTest::addRow("above") << "500"
                               << "130";
        QTest::addRow("below") << "-5"
                               << "10";
        QTest::addRow("above with plus") << "+500"
                                         << "130";
        QTest::addRow("just above") << "131"
                                    << "130";
        QTest::addRow("just below") << "9"
                                    << "10";
        QTest::addRow("at maximum") << "130" << QString();
        // Reads as 50, inside 10 to 130, so nothing is written back: the plus and the leading zero
        // survive. Clamping is not a tidying step.
        QTest::addRow("inside as typed") << "+050" << QString();
        QTest::addRow("letters") << "abc" << QString();
        QTest::addRow("sign inside") << "1-2" << QString();
        // Although it looks too large, this text does not parse as a 32-bit integer, so it is
        // treated like letters and left alone, not cut to 130.
        QTest::addRow("out of 32 bits") << "99999999999" << QString();
        QTest::addRow("empty") << "" << QString();
    }

    void clampedOnLeaving()
    {
        QFETCH(QString, text);
        QFETCH(QString, written);

        const std::optional<QString> result = clampedSpinText(text, 10, 130);
        // Tests for null and not for empty, because a null cell stands for no rewrite while an
        // empty string would be text to write.
        QCOMPARE(result.has_value(), !written.isNull());
        if (result)
            QCOMPARE(*result, written);
    }

    void layout_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("editor");
        QTest::addColumn<QRect>("up");
        QTest::addColumn<QRect>("down");

        // The arrows share a column 16 pixels wide at the right: 73 - 16 = 57 is left for the
        // editor, and 26 / 2 = 13 is the height of each arrow.
        QTest::addRow("73x26") << QSize(73, 26) << QRect(0, 0, 57, 26) << QRect(57, 0, 16, 13)
                               << QRect(57, 13, 16, 13);
        QTest::addRow("49x22") << QSize(49, 22) << QRect(0, 0, 33, 22) << QRect(33, 0, 16, 11)
                               << QRect(33, 11, 16, 11);
        // With an odd height the spare pixel goes to the lower arrow: 25 / 2 = 12 for the upper
        // one and 25 - 12 = 13 for the lower, so no gap is left at the bottom.
        QTest::addRow("odd height") << QSize(60, 25) << QRect(0, 0, 44, 25) << QRect(44, 0, 16, 12)
                                    << QRect(44, 12, 16, 13);
    }

    void layout()
    {
        QFETCH(QSize, size);
        QFETCH(QRect, editor);
        QFETCH(QRect, up);
        QFETCH(QRect, down);

        QWidget window;
        auto *field = new SpinField(0, 9, 1, 0, &window);
        // Placed away from the origin because the expected rectangles are relative to the field;
        // an offset of 5 showing up in them would mean the wrong coordinates were used.
        field->setGeometry(QRect(QPoint(5, 5), size));
        window.show();
        // Qt holds back the resize event of a hidden widget until it is shown, so the children's
        // geometry is read only after the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(field->editor()->geometry(), editor);
        QCOMPARE(field->upButton()->geometry(), up);
        QCOMPARE(field->downButton()->geometry(), down);
    }

    void typing_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QTestEventList>("events");
        QTest::addColumn<QString>("expected");
        // The number of characterRefused signals, one for each key turned away: "1a2bc" leaves
        // "12" and counts 3, for a, b and c.
        QTest::addColumn<int>("refusals");

        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QLocale slovak(QLocale::Slovak, QLocale::Slovakia);
        auto typed = [](const QString &text) {
            QTestEventList events;
            events.addKeyClicks(text);
            return events;
        };

        QTest::addRow("digits and signs") << english << typed("+12-3") << "+12-3" << 0;
        QTest::addRow("sign in the middle") << english << typed("1-2") << "1-2" << 0;
        QTest::addRow("letters refused") << english << typed("1a2bc") << "12" << 3;
        QTest::addRow("spaces refused") << english << typed(" 7 ") << "7" << 2;
        QTest::addRow("other symbols refused") << english << typed("4e*/=_5") << "45" << 5;
        QTest::addRow("point under a point locale") << english << typed("3.5") << "3.5" << 0;
        QTest::addRow("comma under a point locale") << english << typed("3,5") << "35" << 1;
        QTest::addRow("comma under a comma locale") << slovak << typed("3,5") << "3,5" << 0;
        QTest::addRow("point under a comma locale") << slovak << typed("3.5") << "35" << 1;

        // Return and keypad Enter each count as one refusal, and the "2" that follows shows that
        // typing carries on in the same place.
        QTestEventList enter = typed("1");
        enter.addKeyClick(Qt::Key_Return);
        enter.addKeyClick(Qt::Key_Enter, Qt::KeypadModifier);
        enter.addKeyClicks("2");
        QTest::addRow("enter refused") << english << enter << "12" << 2;

        // Step by step: "1234", Backspace gives "123", Home and Delete give "23", Right moves
        // behind the 2, "-" gives "2-3", End and Left move before the 3, and "+" gives "2-+3".
        QTestEventList editing = typed("1234");
        editing.addKeyClick(Qt::Key_Backspace);
        editing.addKeyClick(Qt::Key_Home);
        editing.addKeyClick(Qt::Key_Delete);
        editing.addKeyClick(Qt::Key_Right);
        editing.addKeyClicks("-");
        editing.addKeyClick(Qt::Key_End);
        editing.addKeyClick(Qt::Key_Left);
        editing.addKeyClicks("+");
        QTest::addRow("backspace delete home end arrows") << english << editing << "2-+3" << 0;

        QTestEventList escape = typed("12");
        escape.addKeyClick(Qt::Key_Escape);
        QTest::addRow("escape does nothing") << english << escape << "12" << 0;

        QTestEventList selectAll = typed("99");
        selectAll.addKeyClick(Qt::Key_A, Qt::ControlModifier);
        selectAll.addKeyClicks("5");
        QTest::addRow("ctrl+a then type") << english << selectAll << "5" << 0;

        QTestEventList copyPaste = typed("12");
        copyPaste.addKeyClick(Qt::Key_A, Qt::ControlModifier);
        copyPaste.addKeyClick(Qt::Key_C, Qt::ControlModifier);
        // End drops the selection and moves the cursor behind the text. Without it the paste would
        // replace the selected "12" by itself and the result would stay "12".
        copyPaste.addKeyClick(Qt::Key_End);
        copyPaste.addKeyClick(Qt::Key_V, Qt::ControlModifier);
        QTest::addRow("ctrl+c ctrl+v") << english << copyPaste << "1212" << 0;

        QTestEventList cut = typed("34");
        cut.addKeyClick(Qt::Key_A, Qt::ControlModifier);
        cut.addKeyClick(Qt::Key_X, Qt::ControlModifier);
        // The cut has emptied the field, so "1" stands alone until the paste adds the "34" behind
        // it.
        cut.addKeyClicks("1");
        cut.addKeyClick(Qt::Key_V, Qt::ControlModifier);
        QTest::addRow("ctrl+x") << english << cut << "134" << 0;

        QTestEventList undo = typed("7");
        undo.addKeyClick(Qt::Key_A, Qt::ControlModifier);
        undo.addKeyClick(Qt::Key_Delete);
        undo.addKeyClick(Qt::Key_Z, Qt::ControlModifier);
        QTest::addRow("ctrl+z") << english << undo << "7" << 0;
    }

    void typing()
    {
        QFETCH(QLocale, locale);
        QFETCH(QTestEventList, events);
        QFETCH(QString, expected);
        QFETCH(int, refusals);

        // Set before the Form is built, so the widgets are created under the row's locale; cleanup
        // puts the default back.
        QLocale::setDefault(locale);
        Form form(10, 130, 1, QString());
        QVERIFY(showFocused(form.window, form.field));
        // Created after the focus has settled and before the events are sent, so the count covers
        // just this row's keys.
        QSignalSpy refused(form.field, &SpinField::characterRefused);

        events.simulate(form.editor());

        QCOMPARE(form.field->text(), expected);
        QCOMPARE(refused.count(), refusals);
    }

    void refusedCharacterLeavesTextAndCursor()
    {
        Form form(10, 130, 1, QStringLiteral("15"));
        QVERIFY(showFocused(form.window, form.field));
        // Between the two digits, not at the end where QLineEdit::setText leaves the cursor, so a
        // refusal carried out by rewriting the text would show up as a moved cursor.
        form.editor()->setCursorPosition(1);
        QSignalSpy refused(form.field, &SpinField::characterRefused);

        QTest::keyClick(form.editor(), 'x');

        QCOMPARE(refused.count(), 1);
        QCOMPARE(form.field->text(), QStringLiteral("15"));
        QCOMPARE(form.editor()->cursorPosition(), 1);
        // The character must never enter the line edit at all: inserting it and taking it out
        // again would leave an undo step behind.
        QVERIFY(!form.editor()->isUndoAvailable());
    }

    void pastedTextGoesInAsIs()
    {
        Form form(10, 130, 1, QString());
        QVERIFY(showFocused(form.window, form.field));
        // Holds a letter, a space and a comma, each of which would be refused under this locale if
        // typed. Pasting is expected to bypass that filter, and value() then falls back to the
        // minimum, 10.
        QApplication::clipboard()->setText(QStringLiteral("a b,c"));
        QSignalSpy refused(form.field, &SpinField::characterRefused);

        QTest::keyClick(form.editor(), Qt::Key_V, Qt::ControlModifier);

        QCOMPARE(form.field->text(), QStringLiteral("a b,c"));
        QCOMPARE(refused.count(), 0);
        QCOMPARE(form.field->value(), 10);
    }

    void enterRaisesKeyDownThenIsRefused_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("handlerHidesWindow");

        QTest::addRow("return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << false;
        QTest::addRow("keypad enter")
            << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << false;
        QTest::addRow("ctrl+return")
            << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
        // Hides the window from inside the keyDown handler, while the key is still being
        // processed; the refusal must follow all the same.
        QTest::addRow("return, handler hides the window")
            << int(Qt::Key_Return) << Qt::KeyboardModifiers() << true;
    }

    void enterRaisesKeyDownThenIsRefused()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, handlerHidesWindow);

        // Out of range on purpose: the text must still be "500" at the end, so neither Enter nor
        // the hiding of the window may clamp it.
        Form form(10, 130, 1, QStringLiteral("500"));
        QVERIFY(showFocused(form.window, form.field));
        // Both signals write to one list so that their order is checked too, which two separate
        // signal spies would not show.
        QStringList log;
        connect(form.field, &SpinField::keyDown, &form.window,
                [&](int down, Qt::KeyboardModifiers held) {
                    if (down == Qt::Key_Control) // QTest presses the modifier first, as a user does
                        return;
                    log << QStringLiteral("keyDown %1 %2").arg(down).arg(int(held));
                    if (handlerHidesWindow)
                        form.window.hide();
                });
        connect(form.field, &SpinField::characterRefused, &form.window,
                [&] { log << QStringLiteral("refused"); });

        QTest::keyClick(form.editor(), Qt::Key(key), modifiers);

        const QStringList expected{QStringLiteral("keyDown %1 %2").arg(key).arg(int(modifiers)),
                                   QStringLiteral("refused")};
        QCOMPARE(log, expected);
        QCOMPARE(form.field->text(), QStringLiteral("500"));
        // In the rows without Ctrl the window binds the same key, so 0 means that the field
        // claimed it ahead of the shortcut.
        QCOMPARE(form.shortcutHits, 0);
        QCOMPARE(form.window.isVisible(), !handlerHidesWindow);
    }

    void steppingTheField_data()
    {
        QTest::addColumn<Trigger>("trigger");
        QTest::addColumn<std::int32_t>("minimum");
        QTest::addColumn<std::int32_t>("maximum");
        QTest::addColumn<std::int32_t>("step");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        QTest::addRow("Up key") << Trigger::UpKey << 10 << 130 << 1 << "50"
                                << "51";
        QTest::addRow("Down key") << Trigger::DownKey << 10 << 130 << 1 << "50"
                                  << "49";
        QTest::addRow("Up key at maximum") << Trigger::UpKey << 10 << 130 << 1 << "130"
                                           << "130";
        QTest::addRow("Up key above the range") << Trigger::UpKey << 10 << 130 << 1 << "500"
                                                << "130";
        QTest::addRow("Down key below the range") << Trigger::DownKey << 10 << 130 << 1 << "-5"
                                                  << "10";
        // Unreadable text counts as the minimum, so stepping up gives 10 + 1 = 11. In the next row
        // 10 - 1 = 9 is clamped back to 10.
        QTest::addRow("Up key on letters") << Trigger::UpKey << 10 << 130 << 1 << "abc"
                                           << "11";
        QTest::addRow("Down key on letters") << Trigger::DownKey << 10 << 130 << 1 << "abc"
                                             << "10";
        // A step rewrites the text from the number: "+017" reads as 17 and becomes "18", without
        // the sign or the zero.
        QTest::addRow("Up key writes plain decimal") << Trigger::UpKey << 10 << 130 << 1 << "+017"
                                                     << "18";
        QTest::addRow("Up key step 10 off the grid") << Trigger::UpKey << 10 << 130 << 10 << "13"
                                                     << "23";
        QTest::addRow("up button") << Trigger::UpButton << 10 << 130 << 1 << "50"
                                   << "51";
        QTest::addRow("down button") << Trigger::DownButton << 10 << 130 << 1 << "50"
                                     << "49";
        QTest::addRow("up button step 10 near maximum")
            << Trigger::UpButton << 10 << 130 << 10 << "127"
            << "130";
        QTest::addRow("down button on sign inside")
            << Trigger::DownButton << 10 << 130 << 10 << "1-2"
            << "10";
        QTest::addRow("up button at int32 maximum")
            << Trigger::UpButton << Int32Min << Int32Max << 1 << "2147483647"
            << "2147483647";
        QTest::addRow("Down key at int32 minimum")
            << Trigger::DownKey << Int32Min << Int32Max << 1 << "-2147483648"
            << "-2147483648";
    }

    // Keys step before keyDown is raised, so the handler sees the stepped text;
    // arrow clicks raise no keyDown and leave the focus in the editor.
    void steppingTheField()
    {
        QFETCH(Trigger, trigger);
        QFETCH(std::int32_t, minimum);
        QFETCH(std::int32_t, maximum);
        QFETCH(std::int32_t, step);
        QFETCH(QString, text);
        QFETCH(QString, expected);

        Form form(minimum, maximum, step, text);
        QVERIFY(showFocused(form.window, form.field));
        QStringList textsAtKeyDown;
        connect(form.field, &SpinField::keyDown, &form.window,
                [&](int, Qt::KeyboardModifiers) { textsAtKeyDown << form.field->text(); });
        QSignalSpy refused(form.field, &SpinField::characterRefused);

        switch (trigger) {
        case Trigger::UpKey:
            QTest::keyClick(form.editor(), Qt::Key_Up);
            break;
        case Trigger::DownKey:
            QTest::keyClick(form.editor(), Qt::Key_Down);
            break;
        case Trigger::UpButton:
            QTest::mouseClick(form.field->upButton(), Qt::LeftButton);
            break;
        case Trigger::DownButton:
            QTest::mouseClick(form.field->downButton(), Qt::LeftButton);
            break;
        }

        const bool byKey = trigger == Trigger::UpKey || trigger == Trigger::DownKey;
        QCOMPARE(form.field->text(), expected);
        // Checks both the number of keyDown signals and the text at that moment: one entry holding
        // the stepped text for a key, none for an arrow click.
        QCOMPARE(textsAtKeyDown, byKey ? QStringList{expected} : QStringList{});
        QCOMPARE(refused.count(), 0);
        QCOMPARE(form.shortcutHits, 0);
        QCOMPARE(QApplication::focusWidget(), form.editor());
    }

    void holdingAnArrowRepeats_data()
    {
        QTest::addColumn<bool>("up");
        QTest::addRow("up") << true;
        QTest::addRow("down") << false;
    }

    void holdingAnArrowRepeats()
    {
        QFETCH(bool, up);

        // Starting in the middle of 0 to 1000 leaves 500 steps either way, so the clamp cannot
        // hide whether the repeat works.
        Form form(0, 1000, 1, QStringLiteral("500"));
        QVERIFY(showFocused(form.window, form.field));
        QToolButton *arrow = up ? form.field->upButton() : form.field->downButton();
        // Lets one check serve both directions: going down, a value of 495 gives (495 - 500) * -1
        // = 5.
        const int direction = up ? 1 : -1;

        QTest::mousePress(arrow, Qt::LeftButton);
        QCOMPARE(form.field->value(), 500 + direction); // the press itself steps once
        // Runs the event loop until the held button has repeated often enough, or fails at the
        // timeout. It asks for at least 5 steps because the exact number depends on timing.
        QTRY_VERIFY((form.field->value() - 500) * direction >= 5);
        QTest::mouseRelease(arrow, Qt::LeftButton);

        // Checked again because the release must not take the steps back.
        QVERIFY((form.field->value() - 500) * direction >= 5);
        QCOMPARE(QApplication::focusWidget(), form.editor());
    }

    void clickingAnArrowFocusesAnUnfocusedField()
    {
        Form form(10, 130, 1, QStringLiteral("500"));
        // The focus starts in another widget, so the single click has to do two things: move the
        // focus to the editor and step 500 up, which the maximum cuts to 130.
        QVERIFY(showFocused(form.window, form.before));

        QTest::mouseClick(form.field->upButton(), Qt::LeftButton);

        QCOMPARE(QApplication::focusWidget(), form.editor());
        QCOMPARE(form.field->text(), QStringLiteral("130"));
    }

    void pageKeysAndWheelDoNothing_data()
    {
        QTest::addColumn<Inert>("input");
        QTest::addRow("Page Up") << Inert::PageUp;
        QTest::addRow("Page Down") << Inert::PageDown;
        QTest::addRow("wheel up over the editor") << Inert::WheelOnEditor;
        QTest::addRow("wheel down over the down arrow") << Inert::WheelOnArrow;
    }

    // Inside a scroll area, which would otherwise page or scroll on these.
    void pageKeysAndWheelDoNothing()
    {
        QFETCH(Inert, input);

        QScrollArea area;
        auto *content = new QWidget;
        // Much taller than the area, so there is room to scroll both ways. An event the field lets
        // through would then visibly move the scroll bar.
        content->resize(200, 2000);
        auto *field = new SpinField(10, 130, 1, 50, content);
        field->setGeometry(10, 1000, 73, 26);
        // The scroll area takes ownership of content, which in turn owns the field, so neither is
        // deleted here.
        area.setWidget(content);
        area.resize(220, 200);
        QVERIFY(showFocused(area, field));
        // Set after the area is shown, when the bar has its range; a value set earlier could be
        // cut to a smaller one. At 900 the field, at y 1000, lies about 100 pixels down the view.
        area.verticalScrollBar()->setValue(900);
        QSignalSpy keyDown(field, &SpinField::keyDown);

        const auto wheel = [](QWidget *target, int angle) {
            const QPointF at(target->width() / 2.0, target->height() / 2.0);
            // An angle delta of 120 is one notch of an ordinary mouse wheel, positive for up and
            // negative for down.
            QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            // Marked as from the system like QTest's own mouse events, so Qt lets it
            // propagate to the ancestors as a real wheel turn would.
            QSpontaneKeyEvent::setSpontaneous(&event);
            // Calls notify directly because QCoreApplication::sendEvent would clear the
            // spontaneous mark just set.
            qApp->notify(target, &event);
        };
        switch (input) {
        case Inert::PageUp:
            QTest::keyClick(field->editor(), Qt::Key_PageUp);
            // The key is still reported through keyDown, which proves it reached the field and was
            // not simply lost.
            QCOMPARE(keyDown.count(), 1);
            break;
        case Inert::PageDown:
            QTest::keyClick(field->editor(), Qt::Key_PageDown);
            QCOMPARE(keyDown.count(), 1);
            break;
        case Inert::WheelOnEditor:
            wheel(field->editor(), 120);
            break;
        case Inert::WheelOnArrow:
            wheel(field->downButton(), -120);
            break;
        }

        QCOMPARE(field->text(), QStringLiteral("50"));
        // Unchanged text alone is not enough: the field must also consume the input, since an
        // ignored key or wheel event passes to its ancestors and would scroll the area.
        QCOMPARE(area.verticalScrollBar()->value(), 900);
    }

    void tabOrderPassesThroughTheEditor()
    {
        Form form(10, 130, 1, QStringLiteral("50"));
        QVERIFY(showFocused(form.window, form.before));

        // One Tab goes in and one goes out, in both directions, so neither the arrows nor the
        // compound field may be an extra stop.
        QTest::keyClick(form.before, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.editor());
        QTest::keyClick(form.editor(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.button);
        QTest::keyClick(form.button, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), form.editor());
        QTest::keyClick(form.editor(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), form.before);
    }

    void leavingWithinTheWindowClamps_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Leave>("how");
        QTest::addColumn<QString>("expected");

        QTest::addRow("above by Tab") << "500" << Leave::Tab << "130";
        QTest::addRow("below by Tab") << "-5" << Leave::Tab << "10";
        QTest::addRow("letters by Tab") << "abc" << Leave::Tab << "abc";
        // Too long to parse as a 32-bit integer, so it stays as typed like the letters above,
        // whereas "500" is cut to 130.
        QTest::addRow("out of 32 bits by Tab") << "99999999999" << Leave::Tab << "99999999999";
        QTest::addRow("inside kept as typed") << "+050" << Leave::Tab << "+050";
        QTest::addRow("above with plus by Shift+Tab") << "+500" << Leave::ShiftTab << "130";
        QTest::addRow("sign inside by Shift+Tab") << "1-2" << Leave::ShiftTab << "1-2";
        QTest::addRow("above by clicking a button") << "500" << Leave::ClickButton << "130";
        QTest::addRow("below by clicking another field") << "-5" << Leave::ClickOtherField << "10";
    }

    void leavingWithinTheWindowClamps()
    {
        QFETCH(QString, text);
        QFETCH(Leave, how);
        QFETCH(QString, expected);

        Form form(10, 130, 1, text);
        QVERIFY(showFocused(form.window, form.field));

        QWidget *target = nullptr;
        switch (how) {
        case Leave::Tab:
            QTest::keyClick(form.editor(), Qt::Key_Tab);
            target = form.button;
            break;
        case Leave::ShiftTab:
            QTest::keyClick(form.editor(), Qt::Key_Tab, Qt::ShiftModifier);
            target = form.before;
            break;
        case Leave::ClickButton:
            QTest::mouseClick(form.button, Qt::LeftButton);
            target = form.button;
            break;
        case Leave::ClickOtherField:
            QTest::mouseClick(form.second->editor(), Qt::LeftButton);
            target = form.second->editor();
            break;
        }

        // Checked before the text, because kept text such as "abc" means something only if the
        // focus really moved.
        QCOMPARE(QApplication::focusWidget(), target);
        QCOMPARE(form.field->text(), expected);
    }

    void focusLeavingTheWindowClampsNothing_data()
    {
        QTest::addColumn<Away>("away");
        QTest::addColumn<Qt::FocusReason>("reason");

        QTest::addRow("another window activated")
            << Away::OtherWindow << Qt::ActiveWindowFocusReason;
        // Unlike Tab or a click in the same window, these focus changes are expected to be
        // temporary for the field, so the half-finished entry must survive them.
        QTest::addRow("popup menu") << Away::Popup << Qt::PopupFocusReason;
        QTest::addRow("own window hidden") << Away::HideWindow << Qt::ActiveWindowFocusReason;
    }

    void focusLeavingTheWindowClampsNothing()
    {
        QFETCH(Away, away);
        QFETCH(Qt::FocusReason, reason);

        Form form(10, 130, 1, QStringLiteral("500"));
        QVERIFY(showFocused(form.window, form.field));
        // Installed once the editor has the focus, so the log holds just what the switch below
        // causes.
        FocusOutLog focusOuts(form.editor());
        QWidget other;
        other.resize(100, 50);
        auto *otherEdit = new QLineEdit(&other);
        QMenu menu;
        menu.addAction(QStringLiteral("item"));

        switch (away) {
        case Away::OtherWindow:
            // showFocused also serves to take the activation away from the form; it returns once
            // the other window's edit has the focus.
            QVERIFY(showFocused(other, otherEdit));
            break;
        case Away::Popup:
            menu.popup(form.field->mapToGlobal(QPoint(0, 30)));
            QTRY_VERIFY(menu.isVisible());
            break;
        case Away::HideWindow:
            form.window.hide();
            break;
        }

        // Waits for the focus-out and requires exactly one, with the row's reason. Only then does
        // the unchanged "500" below show that the field declined to clamp, and not that the event
        // had yet to arrive.
        QTRY_COMPARE(focusOuts.reasons, QList<Qt::FocusReason>{reason});
        QCOMPARE(form.field->text(), QStringLiteral("500"));
    }
};

// Supplies a main that creates the QApplication and runs the slots. The class with Q_OBJECT is
// defined in a source file, so its moc output has to be included after the definition.
QTEST_MAIN(TestSpin)
#include "tst_spinfield.moc"
