#include "ui/widgets/SpinField.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>
#include <algorithm>
#include <limits>

namespace {

constexpr int ButtonWidth = 16;

bool isPlain(const QKeyEvent *event)
{
    return (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool isStepKey(const QKeyEvent *event)
{
    return (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) && isPlain(event);
}

bool isEnterKey(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// QLineEdit inserts nothing under Ctrl or Ctrl+Shift, and the text such keys
// carry differs between platforms ("\x01" or "a" for Ctrl+A), so they are commands.
bool isCommand(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers held = event->modifiers() & ~Qt::KeypadModifier;
    return held == Qt::ControlModifier || held == (Qt::ControlModifier | Qt::ShiftModifier);
}

QChar localeDecimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QChar(u'.') : point.front();
}

} // namespace

std::optional<std::int32_t> parseSpinText(QStringView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (!text.isEmpty() && (text[0] == u'+' || text[0] == u'-')) {
        negative = text[0] == u'-';
        i = 1;
    }
    if (i == text.size())
        return std::nullopt;
    // The negative end is one further from zero than the positive one.
    const std::int64_t limit = negative ? -std::int64_t{std::numeric_limits<std::int32_t>::min()}
                                        : std::numeric_limits<std::int32_t>::max();
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c - u'0');
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::int32_t readSpinValue(QStringView text, std::int32_t minimum)
{
    return parseSpinText(text).value_or(minimum);
}

std::int32_t stepSpinValue(std::int32_t value, std::int64_t delta, std::int32_t minimum,
                           std::int32_t maximum)
{
    const std::int64_t sum = std::int64_t{value} + delta;
    // Not std::clamp: a field built with minimum > maximum must not be undefined behaviour.
    if (sum > maximum)
        return maximum;
    if (sum < minimum)
        return minimum;
    return static_cast<std::int32_t>(sum);
}

bool isAcceptedSpinChar(QChar c, QChar decimalSeparator)
{
    if (c == u'\r' || c == u'\n')
        return false;
    return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == decimalSeparator ||
           c.category() == QChar::Other_Control;
}

std::optional<QString> clampedSpinText(QStringView text, std::int32_t minimum, std::int32_t maximum)
{
    const std::optional<std::int32_t> value = parseSpinText(text);
    if (!value || (*value >= minimum && *value <= maximum))
        return std::nullopt;
    return QString::number(*value > maximum ? maximum : minimum);
}

SpinField::SpinField(std::int32_t minimum, std::int32_t maximum, std::int32_t step,
                     std::int32_t value, QWidget *parent)
    : QWidget(parent), minimum(minimum), maximum(maximum), step(step),
      lineEdit(new QLineEdit(QString::number(value), this)), upArrow(new QToolButton(this)),
      downArrow(new QToolButton(this))
{
    Q_ASSERT(minimum <= maximum);
    // Input-method commits bypass key events and so the typing filter.
    lineEdit->setAttribute(Qt::WA_InputMethodEnabled, false);
    lineEdit->installEventFilter(this);
    // Lets a click on an arrow bring the focus into an unfocused field, as a click on the text
    // does.
    setFocusPolicy(lineEdit->focusPolicy());
    setFocusProxy(lineEdit);

    const std::int64_t delta = step;
    for (QToolButton *button : {upArrow, downArrow}) {
        button->setAutoRepeat(true);
        // An arrow click must not take the focus, or it would count as leaving the field.
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::pressed, this,
                [this, delta, up = button == upArrow] { stepBy(up ? delta : -delta); });
    }
    upArrow->setArrowType(Qt::UpArrow);
    downArrow->setArrowType(Qt::DownArrow);
}

std::int32_t SpinField::value() const
{
    return readSpinValue(lineEdit->text(), minimum);
}

QString SpinField::text() const
{
    return lineEdit->text();
}

void SpinField::setText(const QString &text)
{
    lineEdit->setText(text);
}

void SpinField::setFieldName(const QString &name)
{
    setAccessibleName(name);
    lineEdit->setAccessibleName(name);
    //: A screen reader's name for the field's up arrow; %1 is the field's name.
    upArrow->setAccessibleName(tr("%1: zvýšiť").arg(name));
    //: A screen reader's name for the field's down arrow; %1 is the field's name.
    downArrow->setAccessibleName(tr("%1: znížiť").arg(name));
}

QSize SpinField::sizeHint() const
{
    const QSize editorHint = lineEdit->sizeHint();
    return {editorHint.width() + ButtonWidth, editorHint.height()};
}

bool SpinField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lineEdit) {
        switch (event->type()) {
        case QEvent::ShortcutOverride: {
            // The field's own keys win over window shortcuts bound to them.
            auto *key = static_cast<QKeyEvent *>(event);
            if (isStepKey(key) || (isEnterKey(key) && isPlain(key)))
                key->accept();
            break;
        }
        case QEvent::KeyPress:
            return filterKeyPress(static_cast<QKeyEvent *>(event));
        case QEvent::FocusOut:
            clampOnLeaving(static_cast<QFocusEvent *>(event));
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool SpinField::filterKeyPress(QKeyEvent *event)
{
    const int key = event->key();
    const bool stepKey = isStepKey(event);
    if (stepKey)
        stepBy(key == Qt::Key_Up ? std::int64_t{step} : -std::int64_t{step});

    emit keyDown(key, event->modifiers());

    // Swallowed so that no scroll area or dialog around the field acts on them.
    if (stepKey || key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
        event->accept();
        return true;
    }

    const QChar separator = localeDecimalSeparator();
    const QString typed = event->text();
    const bool refused =
        isEnterKey(event) ||
        (!isCommand(event) && std::any_of(typed.cbegin(), typed.cend(), [separator](QChar c) {
            return !isAcceptedSpinChar(c, separator);
        }));
    if (!refused)
        return false;
    QApplication::beep();
    emit characterRefused();
    event->accept();
    return true;
}

void SpinField::clampOnLeaving(const QFocusEvent *event)
{
    // A popup or another window taking the focus is not leaving for another control.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    const QWidget *next = QApplication::focusWidget();
    if (!next || next == lineEdit || next->window() != window())
        return;
    if (const std::optional<QString> clamped = clampedSpinText(lineEdit->text(), minimum, maximum))
        lineEdit->setText(*clamped);
}

void SpinField::stepBy(std::int64_t delta)
{
    lineEdit->setText(QString::number(stepSpinValue(value(), delta, minimum, maximum)));
}

void SpinField::resizeEvent(QResizeEvent *)
{
    const int w = width();
    const int h = height();
    const int buttonWidth = std::min(ButtonWidth, w / 2);
    const int upHeight = h / 2;
    lineEdit->setGeometry(0, 0, w - buttonWidth, h);
    upArrow->setGeometry(w - buttonWidth, 0, buttonWidth, upHeight);
    downArrow->setGeometry(w - buttonWidth, upHeight, buttonWidth, h - upHeight);
}

void SpinField::wheelEvent(QWheelEvent *event)
{
    // Wheel turns over the editor or the arrows end here instead of scrolling an ancestor.
    event->accept();
}
