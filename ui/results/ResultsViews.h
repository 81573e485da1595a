// The results window's views of the run, one row each, in the order of their
// tabs: the tabs, the names of the saved pictures, the pictures themselves
// and the protocol's choices all read this table, so a view is added by a row,
// its graph and its paint function (in protocol/RunFigures.h, which the
// protocol prints too).
#pragma once

#include "ui/protocol/RunFigures.h"

#include <QList>
#include <QString>
#include <span>

class QWidget;
class RunGraph;
class RunRecorder;

enum class RunView { Angle, Energy, Phase, Accuracy };

// Whether the protocol's dialog offers a view's graph, and ticked at first.
enum class ProtocolOffer { None, WhenShown, Always };

struct ResultsView {
    RunView id;
    const char *name;     // the tab's, and the first words of a saved picture's title
    Qt::Key key;          // with Alt, from anywhere in the window
    const char *fileWord; // ends the file name of its saved picture
    const char *objectName;
    const char *handbookSection; // its anchor in the handbook, where F1 opens
    RunGraph *(*create)(const RunRecorder &recorder, QWidget *parent);
    PaintRunFigure paint; // for a saved picture and the protocol alike
    ProtocolOffer offer;
    const char *choiceName = nullptr; // the protocol dialog's check box
    const char *choiceText = nullptr;
    const char *caption = nullptr; // over the graph in the protocol
    // The tab's name where the window is too narrow for the whole names.
    const char *shortName = nullptr;

    QString tabName() const;
    QString shortTabName() const;
    QString fileWordText() const;
    QString choiceLabel() const;
    QString captionText() const;
};

std::span<const ResultsView> resultsViews();

// The chosen views the protocol offers, as it prints them, in the tabs' order.
QList<RunFigure> protocolFigures(const QList<RunView> &chosen);
