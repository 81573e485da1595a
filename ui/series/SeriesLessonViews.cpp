#include "ui/series/SeriesLessonViews.h"

#include <QCoreApplication>
#include <array>

namespace {

// The texts keep the window's context, where they were translated.
const std::array Lessons{
    SeriesLessonView{
        SeriesLesson::GravityFromLength, QT_TRANSLATE_NOOP("SeriesWindow", "g z dĺžky kyvadla"),
        //: The file name the save dialog proposes: ASCII letters only.
        QT_TRANSLATE_NOOP("SeriesWindow", "seria-g.png"), "gravityLessonBox",
        QT_TRANSLATE_NOOP("SeriesWindow", "Úloha g z dĺžky &kyvadla"), "lesson-gravity"},
    SeriesLessonView{SeriesLesson::PeriodAgainstAmplitude,
                     QT_TRANSLATE_NOOP("SeriesWindow", "Perióda a amplitúda"),
                     //: The file name the save dialog proposes: ASCII letters only.
                     QT_TRANSLATE_NOOP("SeriesWindow", "seria-amplituda.png"), "amplitudeLessonBox",
                     QT_TRANSLATE_NOOP("SeriesWindow", "Úloha perióda a &amplitúda"),
                     "lesson-amplitude"},
};

QString windowText(const char *text)
{
    return QCoreApplication::translate("SeriesWindow", text);
}

} // namespace

QString SeriesLessonView::nameText() const
{
    return windowText(name);
}

QString SeriesLessonView::graphFileNameText() const
{
    return windowText(graphFileName);
}

QString SeriesLessonView::choiceLabel() const
{
    return windowText(choiceText);
}

std::span<const SeriesLessonView> seriesLessonViews()
{
    return Lessons;
}
