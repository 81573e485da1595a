// The angle of the current run against its model time, with the hand
// readings marked, drawn from the run's bounded samples.
#pragma once

#include <QWidget>

class RunRecorder;

class ThetaGraph : public QWidget
{
    Q_OBJECT

public:
    explicit ThetaGraph(const RunRecorder &recorder, QWidget *parent = nullptr);

    // The whole graph in area, on whatever painter: the screen, or an image
    // for export, where it must stand on its own (opaque white, black ink).
    void paintGraph(QPainter &painter, const QRect &area, bool forExport) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const RunRecorder &recorder;
};
