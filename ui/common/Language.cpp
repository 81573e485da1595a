#include "ui/common/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

const QString Slovak = QStringLiteral("sk");

QString &chosenLanguage()
{
    static QString language = Slovak;
    return language;
}

// Qt 6 asks for some of its texts under contexts newer than its translations,
// Slovak among them, still file them under: without this a Slovak save dialog
// offers an English "Cancel" and calls a folder "Folder".
struct MovedContext {
    const char *now;
    const char *before;
};
constexpr MovedContext MovedContexts[] = {
    {"QPlatformTheme", "QDialogButtonBox"},       // the standard buttons' texts
    {"QAbstractFileIconProvider", "QFileDialog"}, // "Folder", "File", "Drive"
};

class MovedQtTexts : public QTranslator
{
public:
    MovedQtTexts(const QTranslator &qtTexts, QObject *parent)
        : QTranslator(parent), qtTexts(qtTexts)
    {
    }

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        for (const MovedContext &moved : MovedContexts) {
            if (qstrcmp(context, moved.now) != 0)
                continue;
            // The old context had no disambiguations where the new one has some.
            QString text = qtTexts.translate(moved.before, sourceText, disambiguation, n);
            if (text.isEmpty() && disambiguation)
                text = qtTexts.translate(moved.before, sourceText, nullptr, n);
            return text;
        }
        return {};
    }
    bool isEmpty() const override { return false; }

private:
    const QTranslator &qtTexts;
};

} // namespace

QStringList spokenLanguages()
{
    // As many as were built in: adding a language is adding its file.
    QStringList languages;
    for (const QString &file :
         QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("torvela_*.qm")})) {
        const QString language = file.section(QLatin1Char('_'), 1).section(QLatin1Char('.'), 0, 0);
        if (language != Slovak)
            languages << language;
    }
    return languages;
}

QString chooseLanguage(const QStringList &uiLanguages)
{
    const QStringList spoken = spokenLanguages();
    for (const QString &entry : uiLanguages) {
        // "sk-SK", "sk_SK.UTF-8" and "sk" all name Slovak; "C" and "POSIX"
        // name no language and leave the texts as written.
        const QString language = entry.section(QLatin1Char('-'), 0, 0)
                                     .section(QLatin1Char('_'), 0, 0)
                                     .section(QLatin1Char('.'), 0, 0)
                                     .toLower();
        if (language == Slovak)
            return Slovak;
        if (spoken.contains(language))
            return language;
    }
    return Slovak;
}

void useLanguage(QCoreApplication &application, const QString &language)
{
    chosenLanguage() = language;
    // Installed last, so asked first: the program's texts win over Qt's
    // should a context ever be shared.
    auto *qtTexts = new QTranslator(&application);
    if (qtTexts->load(QStringLiteral("qtbase_") + language,
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Asked last: where Qt's file has the texts under their own context, they win.
        QCoreApplication::installTranslator(new MovedQtTexts(*qtTexts, &application));
        QCoreApplication::installTranslator(qtTexts);
    } else {
        delete qtTexts;
    }
    auto *ownTexts = new QTranslator(&application);
    if (ownTexts->load(QStringLiteral(":/i18n/torvela_") + language))
        QCoreApplication::installTranslator(ownTexts);
    else
        delete ownTexts;
}

QString languageInUse()
{
    return chosenLanguage();
}
