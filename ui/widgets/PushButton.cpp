#include "ui/widgets/PushButton.h"

#include <QKeyEvent>
#include <QKeySequence>

PushButton::PushButton(const QString &text, QWidget *parent) : QPushButton(text, parent)
{
    setAutoDefault(false);
}

void PushButton::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers held = event->modifiers() & ~Qt::KeypadModifier;
    const bool plain = (held & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;

    // Outside a QDialog Qt leaves Enter to the window; here it presses the button.
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        click();
        return;
    }
    if (plain && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z) {
        const QKeySequence accessKey(Qt::ALT | Qt::Key(event->key()));
        const auto buttons = window()->findChildren<QAbstractButton *>();
        for (QAbstractButton *button : buttons) {
            if (button->isVisible() && button->isEnabled() &&
                QKeySequence::mnemonic(button->text()) == accessKey) {
                button->click();
                return;
            }
        }
    }
    QPushButton::keyPressEvent(event);
}

bool PushButton::event(QEvent *event)
{
    // An access key presses the button at once and leaves the focus where it
    // is; Qt would move the focus and animate a delayed click.
    if (event->type() == QEvent::Shortcut) {
        click();
        return true;
    }
    return QPushButton::event(event);
}
