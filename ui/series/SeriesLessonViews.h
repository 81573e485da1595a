// The series window's lessons, one row each, in the order its selector lists
// them: the selector, the saved graph's name and the protocol's choices all
// read this table, so a lesson is added by a row (and its arithmetic in
// sim/SeriesLessons, its graph in plot/SeriesPlot).
#pragma once

#include "sim/SeriesLessons.h"

#include <QString>
#include <span>

struct SeriesLessonView {
    SeriesLesson lesson;
    const char *name;          // in the selector, and after the window's title on a saved graph
    const char *graphFileName; // the name a saved picture of its graph is proposed
    const char *choiceName;    // the protocol dialog's check box
    const char *choiceText;
    const char *handbookSection; // its anchor in the handbook, where F1 opens

    QString nameText() const;
    QString graphFileNameText() const;
    QString choiceLabel() const;
};

std::span<const SeriesLessonView> seriesLessonViews();
