// The handbook's window: the handbook of the program's language (Slovak where
// it has none) in a browser, its sections as contents beside it, back and
// forward through what was read, and a find field. The program keeps one and
// moves it to the section a window asks for.
#pragma once

#include <QUrl>
#include <QWidget>

class QLabel;
class QLineEdit;
class QTextBrowser;
class QToolButton;
class QTreeWidget;

class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    // No parent: a window's dialog may be modal over it and must not block the help.
    explicit HelpWindow(const QString &language);

    // Where the handbook of a language is, Slovak's for one without its own.
    static QUrl handbookUrl(const QString &language);

    // Shown, raised and scrolled to the section with that anchor.
    void showSection(const QString &anchor);

    // Ctrl+F's field: the next place after the cursor, round to the start;
    // said in the window when there is none.
    void findNext(const QString &text);

private:
    void createControls();
    void fillContents();
    void followSource(const QUrl &source);

    QUrl handbook;
    QTextBrowser *browser;
    QTreeWidget *contents;
    QToolButton *backButton;
    QToolButton *forwardButton;
    QLineEdit *findField;
    QLabel *findStatus;
    bool sectionShown = false;
};
