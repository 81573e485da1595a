/*
 * Shows one HTML handbook from the program's resources and keeps a text browser, a tree of its
 * headings and the browser's history in step. The constructor settles the handbook's address,
 * builds the controls, fills the tree from the headings and only then loads the page. A choice in
 * the tree and a request from outside both go through showSection, which changes the browser's
 * source. The browser reports each change back to followSource, which moves the tree's mark, so
 * back and forward need no code of their own for it. The heading's id ties it together: it is the
 * tree item's data and the URL's fragment.
 */
#include "ui/help/HelpWindow.h"

#include "ui/common/WindowKeys.h"

#include <QAction>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString Slovak = QStringLiteral("sk");

// A resource path with its leading colon, as QFile takes it: "sk" gives ":/help/handbook/sk.html".
QString handbookFile(const QString &language)
{
    return QStringLiteral(":/help/handbook/%1.html").arg(language);
}

} // namespace

HelpWindow::HelpWindow(const QString &language) : handbook(handbookUrl(language))
{
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(tr("Torvela – príručka"));
    resize(900, 640);
    // The order matters: fillContents puts its items into the tree createControls makes, and
    // loading the page signals followSource, which walks that tree.
    createControls();
    fillContents();
    browser->setSource(handbook);
}

QUrl HelpWindow::handbookUrl(const QString &language)
{
    // The check is made on the resource itself, so a language gains its handbook as soon as its
    // page is among the resources.
    const QString file =
        QFile::exists(handbookFile(language)) ? handbookFile(language) : handbookFile(Slovak);
    // The path already begins with a colon, so "qrc" alone completes the URL:
    // "qrc:/help/handbook/sk.html".
    return QUrl(QStringLiteral("qrc") + file);
}

void HelpWindow::createControls()
{
    browser = new QTextBrowser(this);
    browser->setObjectName(QStringLiteral("handbookText"));
    browser->setAccessibleName(tr("Príručka"));
    browser->setOpenExternalLinks(true);

    contents = new QTreeWidget(this);
    contents->setObjectName(QStringLiteral("handbookContents"));
    contents->setAccessibleName(tr("Obsah"));
    contents->setHeaderHidden(true);
    contents->setRootIsDecorated(false);
    connect(contents, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem *item) { showSection(item->data(0, Qt::UserRole).toString()); });
    // Where a single click also activates an item, both signals arrive for it. The second call
    // finds the source already set and only scrolls to the same anchor.
    connect(contents, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item) { showSection(item->data(0, Qt::UserRole).toString()); });

    // Each button gets a window action with the same shortcut, and the action clicks the button
    // instead of calling the browser. A click on a disabled button does nothing, so the keys obey
    // the same limits as the mouse.
    const auto makeButton = [this](const QString &name, const QString &text, Qt::ArrowType arrow,
                                   const QKeySequence &keys) {
        auto *button = new QToolButton(this);
        button->setObjectName(name);
        button->setText(text);
        button->setArrowType(arrow);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setToolTip(
            QStringLiteral("%1 (%2)").arg(text, keys.toString(QKeySequence::NativeText)));
        // Disabled until the browser reports through backwardAvailable or forwardAvailable that
        // there is somewhere to go.
        button->setEnabled(false);
        // From any control of the window, the find field too.
        auto *action = new QAction(this);
        action->setShortcut(keys);
        addAction(action);
        connect(action, &QAction::triggered, button, &QToolButton::click);
        return button;
    };
    backButton =
        makeButton(QStringLiteral("backButton"), tr("Späť"), Qt::LeftArrow, QKeySequence::Back);
    forwardButton = makeButton(QStringLiteral("forwardButton"), tr("Dopredu"), Qt::RightArrow,
                               QKeySequence::Forward);
    connect(backButton, &QToolButton::clicked, browser, &QTextBrowser::backward);
    connect(forwardButton, &QToolButton::clicked, browser, &QTextBrowser::forward);
    connect(browser, &QTextBrowser::backwardAvailable, backButton, &QToolButton::setEnabled);
    connect(browser, &QTextBrowser::forwardAvailable, forwardButton, &QToolButton::setEnabled);
    connect(browser, &QTextBrowser::sourceChanged, this, &HelpWindow::followSource);

    findField = new QLineEdit(this);
    findField->setObjectName(QStringLiteral("findField"));
    findField->setClearButtonEnabled(true);
    findField->setPlaceholderText(tr("Hľadať (Ctrl+F)"));
    findField->setAccessibleName(tr("Hľadať v príručke"));
    connect(findField, &QLineEdit::returnPressed, this, [this] { findNext(findField->text()); });
    // A "not found" message belongs to the words it was said of, so editing them removes it.
    connect(findField, &QLineEdit::textChanged, this, [this] { findStatus->clear(); });
    auto *findAction = new QAction(this);
    findAction->setShortcut(QKeySequence::Find);
    addAction(findAction);
    connect(findAction, &QAction::triggered, this, [this] {
        findField->setFocus(Qt::ShortcutFocusReason);
        findField->selectAll();
    });
    findStatus = new QLabel(this);
    findStatus->setObjectName(QStringLiteral("findStatus"));
    findStatus->setTextFormat(Qt::PlainText);
    closeOnEscape(this);

    auto *bar = new QHBoxLayout;
    bar->addWidget(backButton);
    bar->addWidget(forwardButton);
    bar->addSpacing(12);
    bar->addWidget(findField, 1);
    bar->addWidget(findStatus, 1);

    auto *splitter = new QSplitter(this);
    splitter->addWidget(contents);
    splitter->addWidget(browser);
    // Index 1 is the browser: it takes the extra width when the window grows, while the contents
    // keep theirs.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({240, 660});

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(splitter, 1);
    browser->setFocus();
}

// Turns the handbook's URL back into a resource path: "qrc:/help/handbook/sk.html" has the path
// "/help/handbook/sk.html", and the colon put before it makes it readable by QFile. If the file
// does not open, the tree stays empty.
void HelpWindow::fillContents()
{
    // The contents are the handbook's own headings, so that they cannot
    // drift from the text: a section is an <h2 id>, a part of it an <h3 id>.
    QFile file(handbook.path().prepend(QLatin1Char(':')));
    if (!file.open(QIODevice::ReadOnly))
        return;
    // The \1 makes an h2 end only at </h2> and an h3 at </h3>, and the lazy group stops at the
    // first such end. The dot matches line breaks too, so a heading may run over several lines.
    // The id must be the tag's only attribute, or the heading is left out.
    static const QRegularExpression heading(
        QStringLiteral(R"re(<h([23]) id="([^"]+)">(.*?)</h\1>)re"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QTreeWidgetItem *section = nullptr;
    auto it = heading.globalMatch(QString::fromUtf8(file.readAll()));
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        QTextDocument title;
        // Inner tags go first; the document then decodes the entities, so "A &amp; <b>B</b>"
        // becomes "A & B". simplified() below joins a title broken over lines.
        title.setHtml(match.captured(3).remove(tag));
        const QString text = title.toPlainText().simplified();
        // An h3 goes under the latest h2; one that comes before any h2 stands at the top level.
        auto *item = (match.captured(1) == QLatin1String("3") && section)
                         ? new QTreeWidgetItem(section, {text})
                         : new QTreeWidgetItem(contents, {text});
        if (match.captured(1) == QLatin1String("2"))
            section = item;
        item->setData(0, Qt::UserRole, match.captured(2));
    }
    contents->expandAll();
}

// Setting the source brings in the history and followSource, while a section that is already the
// source is only scrolled to and adds no history entry.
void HelpWindow::showSection(const QString &anchor)
{
    QUrl target = handbook;
    target.setFragment(anchor);
    if (browser->source() != target)
        browser->setSource(target);
    else
        browser->scrollToAnchor(anchor); // scrolled away from it since
    // What was read starts at the first section asked for, not the top the
    // window was made at.
    if (!sectionShown)
        browser->clearHistory();
    sectionShown = true;
    show();
    raise();
    activateWindow();
}

// A match becomes the browser's selection, and the next search starts behind that selection, so
// pressing Enter repeatedly walks from match to match. Only when nothing follows is the text
// searched again from position 0.
void HelpWindow::findNext(const QString &text)
{
    if (text.isEmpty())
        return;
    QTextDocument *document = browser->document();
    QTextCursor found = document->find(text, browser->textCursor());
    if (found.isNull())
        found = document->find(text, 0);
    if (found.isNull()) {
        //: %1: the words looked for
        findStatus->setText(tr("„%1“ sa v príručke nenachádza.").arg(text));
        return;
    }
    findStatus->clear();
    browser->setTextCursor(found);
    browser->ensureCursorVisible();
}

// The top of the handbook has no fragment, and the headings' ids are never empty, so there the
// mark stays where it was, as it does for an anchor that is not in the tree.
void HelpWindow::followSource(const QUrl &source)
{
    // Back and forward move the contents' mark with the text.
    const QString anchor = source.fragment();
    for (QTreeWidgetItemIterator it(contents); *it; ++it) {
        if ((*it)->data(0, Qt::UserRole).toString() == anchor) {
            // Moving the mark here is an answer to the browser, so the tree announces no change of
            // its own.
            const QSignalBlocker quiet(contents);
            contents->setCurrentItem(*it);
            return;
        }
    }
}
