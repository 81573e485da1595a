#include "Wording.h"

#include "SeriesFile.h"
#include "SimText.h"

#include <QCoreApplication>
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
