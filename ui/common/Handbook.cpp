/*
 * Requests for help, from the F1 action or from a menu item, end in open(), which hands the
 * section's anchor to one stored function. That function is looked up when the request comes, so
 * it may be set or replaced after the actions are made.
 */
#include "ui/common/Handbook.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace {

Handbook::Opener &opener()
{
    static Handbook::Opener theOpener;
    return theOpener;
}

} // namespace

void Handbook::setOpener(Opener newOpener)
{
    opener() = std::move(newOpener);
}

void Handbook::open(const QString &section)
{
    if (opener())
        opener()(section);
}

QAction *Handbook::addShortcut(QWidget *window, std::function<QString()> section)
{
    auto *action = new QAction(window);
    action->setObjectName(QStringLiteral("helpAction"));
    action->setShortcut(QKeySequence::HelpContents);
    // A dialog opened over the window has its own F1.
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, window,
                     [section = std::move(section)] { open(section()); });
    window->addAction(action);
    return action;
}

QAction *Handbook::addShortcut(QWidget *window, const char *section)
{
    // Only the pointer is captured, so the characters must live as long as the action; the
    // HandbookSection constants do.
    return addShortcut(window, [section] { return QString::fromLatin1(section); });
}

QAction *Handbook::addMenuItem(QMenu *menu, const QString &section)
{
    QAction *item = menu->addAction(tr("Pomocník"), [section] { open(section); });
    item->setObjectName(QStringLiteral("helpItem"));
    item->setShortcut(QKeySequence::HelpContents);
    return item;
}
