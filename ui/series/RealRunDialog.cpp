#include "ui/series/RealRunDialog.h"

#include "sim/TypedTimes.h"
#include "ui/common/NumberFormat.h"
#include "ui/common/Wording.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>
#include <initializer_list>
#include <optional>

namespace {

// While the program runs: the next real pendulum starts from the last one taken.
struct Kept {
    RealPendulum pendulum;
    PeriodsPerInterval periods;
};
std::optional<Kept> kept;

// The fields follow the locale, as every field of the program does, and take
// the other decimal mark as well: a Slovak student types a point as often as
// a comma, and the times beside take both. Grouping is never shown, so the
// other mark cannot be a group separator typed on purpose.
class DecimalField : public QDoubleSpinBox
{
public:
    DecimalField(double minimum, double maximum, int decimals, QWidget *parent)
        : QDoubleSpinBox(parent)
    {
        setDecimals(decimals);
        setRange(minimum, maximum);
        setGroupSeparatorShown(false);
    }

    QValidator::State validate(QString &input, int &pos) const override
    {
        const QString point = locale().decimalPoint();
        if (point == QLatin1String(","))
            input.replace(QLatin1Char('.'), QLatin1Char(','));
        else if (point == QLatin1String("."))
            input.replace(QLatin1Char(','), QLatin1Char('.'));
        return QDoubleSpinBox::validate(input, pos);
    }
};

std::int32_t inUnits(double value, double unitsPerValue)
{
    return static_cast<std::int32_t>(std::lround(value * unitsPerValue));
}

} // namespace

RealRunDialog::RealRunDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("realRunDialog"));
    setWindowTitle(tr("Pridať skutočné meranie"));
    createControls();
    showTiming();
    refresh();
}

void RealRunDialog::createControls()
{
    const Kept shown = kept.value_or(Kept{});

    lengthField = new DecimalField(MinRealLengthHundredthsCm / 100.0,
                                   MaxRealLengthHundredthsCm / 100.0, 2, this);
    lengthField->setObjectName(QStringLiteral("lengthField"));
    lengthField->setValue(shown.pendulum.lengthCm());
    lengthUncertaintyField = new DecimalField(0, 100, 2, this);
    lengthUncertaintyField->setObjectName(QStringLiteral("lengthUncertaintyField"));
    lengthUncertaintyField->setValue(shown.pendulum.lengthUncertaintyCm());
    amplitudeField = new DecimalField(0, MaxRealAmplitudeTenthsDeg / 10.0, 1, this);
    amplitudeField->setObjectName(QStringLiteral("amplitudeField"));
    amplitudeField->setValue(shown.pendulum.amplitudeDeg());
    //: The amplitude of a real pendulum is estimated by eye
    amplitudeField->setToolTip(tr("odhadnutá"));

    repeatedTiming = new QRadioButton(tr("Čas N periód, &opakovane"), this);
    repeatedTiming->setObjectName(QStringLiteral("repeatedTiming"));
    splitTiming = new QRadioButton(tr("&Medzičasy stopiek (kolá)"), this);
    splitTiming->setObjectName(QStringLiteral("splitTiming"));
    timingGroup = new QButtonGroup(this);
    timingGroup->addButton(repeatedTiming);
    timingGroup->addButton(splitTiming);
    (shown.pendulum.timing == RealTiming::SplitTimes ? splitTiming : repeatedTiming)
        ->setChecked(true);

    periodsTimedField = new QSpinBox(this);
    periodsTimedField->setObjectName(QStringLiteral("periodsTimedField"));
    periodsTimedField->setRange(1, MaxPeriodsTimed);
    periodsTimedField->setValue(shown.pendulum.periodsTimed);

    periodsPerIntervalField = new QComboBox(this);
    periodsPerIntervalField->setObjectName(QStringLiteral("periodsPerIntervalField"));
    for (const PeriodsPerInterval periods : offeredPeriodsPerInterval()) {
        periodsPerIntervalField->addItem(QString::fromStdString(periodsPerIntervalLabel(periods)),
                                         periods.halves);
        if (periods == shown.periods)
            periodsPerIntervalField->setCurrentIndex(periodsPerIntervalField->count() - 1);
    }

    timesField = new QPlainTextEdit(this);
    timesField->setObjectName(QStringLiteral("timesField"));
    // Tab leaves the field: a time is never separated by a tab typed here.
    timesField->setTabChangesFocus(true);
    timesField->setPlaceholderText(tr("napr. 20,12  20,05  20,21 (jeden pod druhým, medzerami "
                                      "alebo bodkočiarkami; aj m:ss,ss)"));
    splitNote =
        new QLabel(tr("Stopky spustené pri prechode kyvadla dávajú ako prvý medzičas 0."), this);
    splitNote->setWordWrap(true);

    groupField = new QLineEdit(QString::fromStdString(shown.pendulum.group), this);
    groupField->setObjectName(QStringLiteral("groupField"));
    groupField->setMaxLength(static_cast<int>(MaxGroupCharacters));

    preview = new QLabel(this);
    preview->setObjectName(QStringLiteral("preview"));
    preview->setTextFormat(Qt::PlainText);
    preview->setWordWrap(true);
    preview->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A pasted word with no space to wrap at must not widen the dialog past the screen.
    preview->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    preview->setMinimumWidth(fontMetrics().averageCharWidth() * 50);
    // Room for the three lines of a result, so that the dialog does not jump while typing.
    preview->setMinimumHeight(fontMetrics().lineSpacing() * 3);

    // addRow makes each label the buddy of its field: a screen reader names the field by
    // it, and its access key takes the keyboard there.
    form = new QFormLayout;
    form->addRow(tr("&Dĺžka L [cm]:"), lengthField);
    form->addRow(tr("&Neistota u(L) [cm]:"), lengthUncertaintyField);
    form->addRow(tr("&Amplitúda θₘ [°]:"), amplitudeField);
    form->addRow(repeatedTiming);
    form->addRow(splitTiming);
    form->addRow(tr("&Periód v jednom čase N:"), periodsTimedField);
    form->addRow(tr("P&eriód medzi medzičasmi p:"), periodsPerIntervalField);
    form->addRow(tr("Ča&sy [s]:"), timesField);
    form->addRow(QString(), splitNote);
    //: Who timed the pendulum: a group of students, a name
    form->addRow(tr("Sk&upina:"), groupField);

    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(preview);
    layout->addWidget(buttons);

    // A spin box signals only the texts it can read, and puts a value back on
    // leaving with its editor's signals blocked: the editor's own signal tells
    // of a field emptied while typing, editingFinished of the value put back.
    for (QAbstractSpinBox *field : std::initializer_list<QAbstractSpinBox *>{
             lengthField, lengthUncertaintyField, amplitudeField, periodsTimedField}) {
        connect(field->findChild<QLineEdit *>(), &QLineEdit::textChanged, this,
                &RealRunDialog::refresh);
        connect(field, &QAbstractSpinBox::editingFinished, this, &RealRunDialog::refresh);
    }
    // Arrow keys and the wheel change the value with the editor's signals blocked too.
    for (QDoubleSpinBox *field : {lengthField, lengthUncertaintyField, amplitudeField})
        connect(field, &QDoubleSpinBox::valueChanged, this, &RealRunDialog::refresh);
    connect(periodsTimedField, &QSpinBox::valueChanged, this, &RealRunDialog::refresh);
    connect(periodsPerIntervalField, &QComboBox::currentIndexChanged, this,
            &RealRunDialog::refresh);
    connect(timingGroup, &QButtonGroup::buttonToggled, this, [this](QAbstractButton *, bool on) {
        if (!on)
            return;
        showTiming();
        refresh();
    });
    connect(timesField, &QPlainTextEdit::textChanged, this, &RealRunDialog::refresh);
    connect(groupField, &QLineEdit::textChanged, this, &RealRunDialog::refresh);
    // A class times one length after another: the length is what changes first.
    lengthField->setFocus();
}

// QDialog's destructor hides the dialog, and a spin box losing the focus then
// finishes its editing: no signal may reach this part of the dialog, which
// is gone by then.
RealRunDialog::~RealRunDialog()
{
    for (QObject *child : findChildren<QObject *>())
        disconnect(child, nullptr, this, nullptr);
}

void RealRunDialog::showTiming()
{
    const bool split = timing() == RealTiming::SplitTimes;
    form->setRowVisible(periodsTimedField, !split);
    form->setRowVisible(periodsPerIntervalField, split);
    form->setRowVisible(splitNote, split);
}

RealTiming RealRunDialog::timing() const
{
    return splitTiming->isChecked() ? RealTiming::SplitTimes : RealTiming::RepeatedPeriods;
}

RealPendulum RealRunDialog::pendulum() const
{
    RealPendulum shown;
    shown.lengthHundredthsCm = inUnits(lengthField->value(), 100);
    shown.lengthUncertaintyHundredthsCm = inUnits(lengthUncertaintyField->value(), 100);
    shown.amplitudeTenthsDeg = inUnits(amplitudeField->value(), 10);
    shown.timing = timing();
    shown.periodsTimed = periodsTimedField->value();
    // "3.A " and "3.A" are one group to whoever reads the series.
    shown.group = groupField->text().trimmed().toStdString();
    return shown;
}

PeriodsPerInterval RealRunDialog::periods() const
{
    return timing() == RealTiming::SplitTimes ? chosenPeriods() : PeriodsPerInterval{};
}

PeriodsPerInterval RealRunDialog::chosenPeriods() const
{
    return PeriodsPerInterval{periodsPerIntervalField->currentData().toInt()};
}

std::vector<std::int64_t> RealRunDialog::timesMs() const
{
    std::vector<std::int64_t> times =
        readTypedTimes(timesField->toPlainText().toStdString(), timing()).timesMs;
    // A stopwatch's laps count from wherever it was started; a series counts from the first.
    if (timing() == RealTiming::SplitTimes && !times.empty()) {
        const std::int64_t first = times.front();
        for (std::int64_t &time : times)
            time -= first;
    }
    return times;
}

bool RealRunDialog::fieldsComplete() const
{
    for (const QDoubleSpinBox *field : {lengthField, lengthUncertaintyField, amplitudeField})
        if (!field->hasAcceptableInput())
            return false;
    return periodsTimedField->hasAcceptableInput();
}

void RealRunDialog::refresh()
{
    const RealPendulum shown = pendulum();
    const QString text = timesField->toPlainText();
    const TypedTimes typed = readTypedTimes(text.toStdString(), shown.timing);
    bool valid = false;
    if (!fieldsComplete()) {
        preview->setText(tr("Vyplňte dĺžku, jej neistotu, amplitúdu aj počet periód."));
    } else if (!isValidRealPendulum(shown)) {
        preview->setText(shown.lengthUncertaintyHundredthsCm > shown.lengthHundredthsCm
                             ? tr("Neistota u(L) je väčšia ako dĺžka L.")
                         : startsLikeAFormula(shown.group)
                             ? tr("Skupina sa nesmie začínať znakom =, +, - ani @: tabuľkový "
                                  "procesor by ju čítal ako vzorec.")
                             : tr("Skupina obsahuje znaky, ktoré sa nedajú uložiť."));
    } else if (text.trimmed().isEmpty()) {
        preview->setText(shown.timing == RealTiming::SplitTimes
                             ? tr("Zadajte medzičasy zo stopiek.")
                             : tr("Zadajte časy zo stopiek."));
    } else if (typed.error) {
        preview->setText(translatedPhrase("TypedTimes", *typed.error));
    } else {
        preview->setText(shownNumbers().prose(previewText(shown, typed)));
        valid = true;
    }
    buttons->button(QDialogButtonBox::Ok)->setEnabled(valid);
}

QString RealRunDialog::previewText(const RealPendulum &shown, const TypedTimes &typed) const
{
    const bool split = shown.timing == RealTiming::SplitTimes;
    const RealRunFigures figures = realRunFigures(shown, typed.timesMs, periods().value());

    QStringList lines;
    if (figures.periodS)
        //: %1: the period with its uncertainty and unit, %2: how many times or intervals give it
        lines << tr("T = %1 (n = %2)")
                     .arg(withUncertainty(*figures.periodS, figures.periodUncertaintyS,
                                          QStringLiteral("s")))
                     .arg(figures.timedCount);
    //: %1: the period the model gives this pendulum at its amplitude, in s
    lines << tr("model: T(θₘ) = %1 s pre g = 9.80665 m/s²").arg(fixed(figures.exactPeriodS, 4));
    if (figures.deviationPercent) {
        const QString percentText = signedFixed(*figures.deviationPercent, 2);
        if (figures.deviationInU)
            //: %1: how far T is from T(θₘ) in per cent, %2: the same in multiples of u(T)
            lines << tr("odchýlka: %1 % = %2 u(T)")
                         .arg(percentText, signedFixed(*figures.deviationInU, 1));
        else
            //: %1: how far T is from T(θₘ) in per cent
            lines << tr("odchýlka: %1 %").arg(percentText);
    }
    if (!figures.periodUncertaintyS)
        lines << (split ? tr("u(T) treba aspoň tri medzičasy") : tr("u(T) treba aspoň dva časy"));
    return lines.join(QLatin1Char('\n'));
}

void RealRunDialog::accept()
{
    if (!buttons->button(QDialogButtonBox::Ok)->isEnabled())
        return;
    kept = Kept{pendulum(), chosenPeriods()};
    QDialog::accept();
}
