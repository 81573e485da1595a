#include "ui/common/Wording.h"

#include "lab/SeriesDocument.h"
#include "sim/SimText.h"
#include "sim/seriesfile/SeriesFile.h"

#include <QCoreApplication>
#include <QDir>
#include <string>

namespace {

std::string translatedTemplate(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text).toStdString();
}

} // namespace

QString translatedPhrase(const char *context, const Phrase &phrase)
{
    return QString::fromStdString(
        substitute(translatedTemplate(context, phrase.text), phrase.arguments));
}

QString seriesFileSentence(const SeriesFileError &error)
{
    // The reason goes in translated, as data of the sentence around it.
    const std::string arguments[] = {std::to_string(error.line),
                                     translatedPhrase("SeriesFile", error.reason).toStdString()};
    return QString::fromStdString(
        substitute(translatedTemplate("SeriesFile", SeriesFileError::SentenceText), arguments));
}

QString seriesFileFailureMessage(const SeriesFileFailure &failure)
{
    const QString path = QDir::toNativeSeparators(failure.path);
    switch (failure.kind) {
    case SeriesFileFailure::Kind::Unreadable:
        //: %1: the file's path, %2: the system's reason
        return QCoreApplication::translate("Wording",
                                           "Súbor %1 sa nepodarilo otvoriť.\nSystém hlási: %2")
            .arg(path, failure.systemReason);
    case SeriesFileFailure::Kind::TooLarge:
        // No line of it is at fault, so the reason names none.
        //: %1: the file's path
        return QCoreApplication::translate(
                   "Wording", "Súbor %1 sa nedá otvoriť ako séria meraní.\nSúbor je príliš veľký.")
            .arg(path);
    case SeriesFileFailure::Kind::Refused:
        //: %1: the file's path, %2: why, a sentence of its own
        return QCoreApplication::translate("Wording",
                                           "Súbor %1 sa nedá otvoriť ako séria meraní.\n%2")
            .arg(path, seriesFileSentence(failure.error));
    case SeriesFileFailure::Kind::TooManyRuns:
        break;
    }
    //: %1: the largest number of runs a series may have (1000)
    return QCoreApplication::translate("Wording",
                                       "Séria by mala viac ako %1 behov: súbory sa nepridali.")
        .arg(MaxSeriesRuns);
}
