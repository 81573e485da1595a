// The handbook, as far as a window knows it: F1 and the menus' "Pomocník"
// ask for a section by its anchor, the same in every language. The help
// window lives above every window's folder, so the program's start-up says
// who shows it; until then (a window tested on its own) a request does nothing.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QWidget;

// The sections a window opens at: anchors of docs/handbook/<language>.html.
// The results window's views and the series' lessons name theirs in their tables.
namespace HandbookSection {
inline constexpr char MainWindow[] = "main-window";
inline constexpr char InitialValues[] = "initial-values";
inline constexpr char Series[] = "series";
inline constexpr char RealPendulum[] = "real-pendulum";
inline constexpr char Protocol[] = "protocol";
} // namespace HandbookSection

class Handbook
{
    Q_DECLARE_TR_FUNCTIONS(Handbook)

public:
    using Opener = std::function<void(const QString &section)>;

    // One opener for the program; an empty one turns requests off again.
    static void setOpener(Opener opener);
    static void open(const QString &section);

    // F1 from whichever control of the window has the focus. The section is
    // asked when the key is pressed, as a window with views opens at the
    // one shown.
    static QAction *addShortcut(QWidget *window, std::function<QString()> section);
    static QAction *addShortcut(QWidget *window, const char *section);

    // "Pomocník" at the end of a right-click menu.
    static QAction *addMenuItem(QMenu *menu, const QString &section);
};
