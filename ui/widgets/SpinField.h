// An integer field with up and down arrow buttons. The value lives in the text,
// and the text is only ever corrected when the user steps or leaves the field,
// never while typing.
#pragma once

#include <QWidget>
#include <cstdint>
#include <optional>

class QFocusEvent;
class QKeyEvent;
class QLineEdit;
class QToolButton;

// Decimal digits 0-9 with an optional leading '+' or '-', within the signed
// 32-bit range; anything else (spaces included) is nullopt.
std::optional<std::int32_t> parseSpinText(QStringView text);

// The parsed text, or the minimum when it is not an integer. Never clamps.
std::int32_t readSpinValue(QStringView text, std::int32_t minimum);

// value + delta held to [minimum, maximum].
std::int32_t stepSpinValue(std::int32_t value, std::int64_t delta, std::int32_t minimum,
                           std::int32_t maximum);

// Whether one typed character may go into the field. Enter ('\r', '\n') is refused.
bool isAcceptedSpinChar(QChar c, QChar decimalSeparator);

// The text to write when the focus leaves the field: the nearer end of the
// range for an integer outside it, nullopt to leave the text as it is.
std::optional<QString> clampedSpinText(QStringView text, std::int32_t minimum,
                                       std::int32_t maximum);

class SpinField : public QWidget
{
    Q_OBJECT

public:
    SpinField(std::int32_t minimum, std::int32_t maximum, std::int32_t step, std::int32_t value,
              QWidget *parent = nullptr);

    std::int32_t value() const;

    QString text() const;
    void setText(const QString &text);

    const std::int32_t minimum;
    const std::int32_t maximum;
    const std::int32_t step;

    QLineEdit *editor() const { return lineEdit; }
    QToolButton *upButton() const { return upArrow; }
    QToolButton *downButton() const { return downArrow; }

    QSize sizeHint() const override;

    // The name a screen reader gives the field; its editor, which has the
    // focus, and its arrows carry it too.
    void setFieldName(const QString &name);

signals:
    // Every key press in the field, after Up/Down have stepped and before the
    // typing filter, so Enter reaches the handler and is then still refused.
    // A handler may hide the window; it must not delete the field synchronously.
    void keyDown(int key, Qt::KeyboardModifiers modifiers);
    void characterRefused();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void stepBy(std::int64_t delta);
    bool filterKeyPress(QKeyEvent *event);
    void clampOnLeaving(const QFocusEvent *event);

    QLineEdit *lineEdit;
    QToolButton *upArrow;
    QToolButton *downArrow;
};
