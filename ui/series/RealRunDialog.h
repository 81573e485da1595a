// The times of a real pendulum, taken with a stopwatch in the classroom, and
// the pendulum they were taken on. While the student types, the dialog shows
// the period the times give beside the model's T(θₘ) of the same pendulum, so
// that a mistyped time shows before it goes into the series. Everything but
// the times is kept while the program runs: a class times several lengths with
// the same N and the same group, one after another.
#pragma once

#include "sim/RealPendulum.h"
#include "sim/Series.h"
#include "sim/TimeSuspects.h"

#include <QDialog>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

class QButtonGroup;
class QComboBox;
class QDialogButtonBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
struct TypedQuantity;
struct TypedTimes;

class RealRunDialog : public QDialog
{
    Q_OBJECT

public:
    explicit RealRunDialog(QWidget *parent = nullptr);
    ~RealRunDialog() override;

    // What the fields say now; after accept, what was accepted.
    RealPendulum pendulum() const;
    // The readings as a series keeps them: for repeated periods each time as
    // typed, for split times each lap from the first (0 first). Empty while
    // the times do not read.
    std::vector<std::int64_t> timesMs() const;
    // p for split times; 1 for repeated periods, where each time stands alone.
    PeriodsPerInterval periods() const;
    // The suspects the student chose to leave out (SeriesRun::leftOut), increasing.
    std::vector<std::size_t> leftOut() const;

    void accept() override;

private:
    void createControls();
    void showTiming();
    // The list of suspect times, each with a check box to leave it out; the
    // choices of those still suspect are kept while the times are edited.
    void showSuspects(const std::vector<TimeSuspect> &found);
    void refresh();
    QString previewText(const RealPendulum &shown, const TypedTimes &typed) const;
    // Each field's reading of its text; a refused one marked and its reason returned.
    TypedQuantity lengthRead() const;
    TypedQuantity lengthUncertaintyRead() const;
    TypedQuantity amplitudeRead() const;
    TypedQuantity periodsTimedRead() const;
    TypedQuantity bobDiameterRead() const;
    QStringList fieldRefusals();
    std::array<QLineEdit *, 5> valueFields() const
    {
        return {lengthField, bobDiameterField, lengthUncertaintyField, amplitudeField,
                periodsTimedField};
    }
    // The string's length with half the bob's diameter: the pendulum's L.
    std::int64_t pendulumLengthHundredthsCm() const;
    RealTiming timing() const;
    PeriodsPerInterval chosenPeriods() const;

    QLineEdit *lengthField;
    QLineEdit *bobDiameterField;
    QLineEdit *lengthUncertaintyField;
    QLineEdit *amplitudeField;
    QRadioButton *repeatedTiming;
    QRadioButton *splitTiming;
    QButtonGroup *timingGroup;
    QLineEdit *periodsTimedField;
    QComboBox *periodsPerIntervalField;
    QPlainTextEdit *timesField;
    QLabel *splitNote;
    QLineEdit *groupField;
    QLabel *preview;
    QListWidget *suspectsList;
    std::vector<TimeSuspect> suspects;
    QFormLayout *form;
    QDialogButtonBox *buttons;
};
