#include "ui/series/RealRunDialog.h"

#include "sim/TypedQuantity.h"
#include "sim/TypedTimes.h"
#include "ui/common/Handbook.h"
#include "ui/common/NumberFormat.h"
#include "ui/common/Wording.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>

namespace {

// While the program runs: the next real pendulum starts from the last one taken.
struct Kept {
    RealPendulum pendulum;
    PeriodsPerInterval periods;
    // The string as measured and the bob's diameter, which give L together.
    std::int32_t stringHundredthsCm = RealPendulum{}.lengthHundredthsCm;
    std::optional<std::int32_t> bobDiameterHundredthsCm;
};
std::optional<Kept> kept;

// A bob no lesson hangs on a string is larger than a metre.
constexpr std::int64_t MaxBobDiameterHundredthsCm = 10'000;
// What the dialog has always taken: a metre of doubt is more than any tape's.
constexpr std::int64_t MaxLengthUncertaintyHundredthsCm = 10'000;

// A kept value as the locale writes it, with no grouping: a field's text.
QString keptText(std::int64_t scaled, int decimals)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(static_cast<double>(scaled) / std::pow(10.0, decimals), 'f', decimals);
}

QLineEdit *valueField(const char *objectName, const QString &text, QWidget *parent)
{
    auto *field = new QLineEdit(text, parent);
    field->setObjectName(QString::fromLatin1(objectName));
    return field;
}

// A field refuses out loud: its background tinted, an icon at its end and
// the reason as its accessible description; its text stays as typed.
void markField(QLineEdit *field, const QString &refusal)
{
    const bool refused = !refusal.isEmpty();
    if (field->property("refused").toBool() == refused && field->accessibleDescription() == refusal)
        return;
    field->setProperty("refused", refused);
    QPalette palette = field->parentWidget()->palette();
    if (refused)
        palette.setColor(QPalette::Base, QColor(0xff, 0xe4, 0xe1));
    field->setPalette(palette);
    field->setAccessibleDescription(refusal);
    field->setToolTip(refusal);
    for (QAction *action : field->actions())
        action->setVisible(refused);
}

std::size_t characterCount(const QString &text)
{
    return static_cast<std::size_t>(text.toUcs4().size());
}

} // namespace

RealRunDialog::RealRunDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("realRunDialog"));
    setWindowTitle(tr("Pridať skutočné meranie"));
    createControls();
    Handbook::addShortcut(this, HandbookSection::RealPendulum);
    showTiming();
    refresh();
}

void RealRunDialog::createControls()
{
    const Kept shown = kept.value_or(Kept{});

    lengthField = valueField("lengthField", keptText(shown.stringHundredthsCm, 2), this);
    bobDiameterField = valueField(
        "bobDiameterField",
        shown.bobDiameterHundredthsCm ? keptText(*shown.bobDiameterHundredthsCm, 2) : QString(),
        this);
    //: The bob's diameter may be left empty: L is then the length typed
    bobDiameterField->setPlaceholderText(tr("nepovinné"));
    lengthUncertaintyField = valueField(
        "lengthUncertaintyField", keptText(shown.pendulum.lengthUncertaintyHundredthsCm, 2), this);
    amplitudeField =
        valueField("amplitudeField", keptText(shown.pendulum.amplitudeTenthsDeg, 1), this);
    //: The amplitude of a real pendulum is estimated by eye
    amplitudeField->setToolTip(tr("odhadnutá"));
    const QIcon refusedIcon = style()->standardIcon(QStyle::SP_MessageBoxWarning);

    repeatedTiming = new QRadioButton(tr("Čas N periód, &opakovane"), this);
    repeatedTiming->setObjectName(QStringLiteral("repeatedTiming"));
    splitTiming = new QRadioButton(tr("&Medzičasy stopiek (kolá)"), this);
    splitTiming->setObjectName(QStringLiteral("splitTiming"));
    timingGroup = new QButtonGroup(this);
    timingGroup->addButton(repeatedTiming);
    timingGroup->addButton(splitTiming);
    (shown.pendulum.timing == RealTiming::SplitTimes ? splitTiming : repeatedTiming)
        ->setChecked(true);

    periodsTimedField =
        valueField("periodsTimedField", QString::number(shown.pendulum.periodsTimed), this);
    for (QLineEdit *field : valueFields())
        field->addAction(refusedIcon, QLineEdit::TrailingPosition)->setVisible(false);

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
    // No maxLength: a pasted name longer than a group may be is refused with
    // its reason, never cut behind the student's back.
    groupField->addAction(refusedIcon, QLineEdit::TrailingPosition)->setVisible(false);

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

    suspectsList = new QListWidget(this);
    suspectsList->setObjectName(QStringLiteral("suspectsList"));
    //: Times that look mistaken, each with a check box to leave it out of T
    suspectsList->setAccessibleName(tr("Podozrivé časy"));
    suspectsList->setVisible(false);
    suspectsList->setMaximumHeight(fontMetrics().lineSpacing() * 5);
    connect(suspectsList, &QListWidget::itemChanged, this, &RealRunDialog::refresh);

    // addRow makes each label the buddy of its field: a screen reader names the field by
    // it, and its access key takes the keyboard there.
    form = new QFormLayout;
    form->addRow(tr("&Dĺžka L [cm]:"), lengthField);
    form->addRow(tr("Priemer &guľôčky d [cm]:"), bobDiameterField);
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
    layout->addWidget(suspectsList);
    layout->addWidget(buttons);

    for (QLineEdit *field : valueFields())
        connect(field, &QLineEdit::textChanged, this, &RealRunDialog::refresh);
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

// QDialog's destructor hides the dialog, and a field losing the focus then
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

TypedQuantity RealRunDialog::lengthRead() const
{
    return readTypedLength(lengthField->text().toStdString(), "L", MinRealLengthHundredthsCm,
                           MaxRealLengthHundredthsCm);
}

TypedQuantity RealRunDialog::bobDiameterRead() const
{
    // Empty: no bob to add, the length typed is L.
    if (bobDiameterField->text().trimmed().isEmpty())
        return {0, std::nullopt};
    return readTypedLength(bobDiameterField->text().toStdString(), "d", 0,
                           MaxBobDiameterHundredthsCm);
}

TypedQuantity RealRunDialog::lengthUncertaintyRead() const
{
    return readTypedLength(lengthUncertaintyField->text().toStdString(), "u(L)", 0,
                           MaxLengthUncertaintyHundredthsCm);
}

TypedQuantity RealRunDialog::amplitudeRead() const
{
    return readTypedNumber(amplitudeField->text().toStdString(), "θₘ", "°", 1, 0,
                           MaxRealAmplitudeTenthsDeg);
}

TypedQuantity RealRunDialog::periodsTimedRead() const
{
    return readTypedNumber(periodsTimedField->text().toStdString(), "N", "", 0, 1, MaxPeriodsTimed);
}

std::int64_t RealRunDialog::pendulumLengthHundredthsCm() const
{
    // Half a diameter of an odd number of hundredths rounds up, as every typed value does.
    return lengthRead().scaled.value_or(0) + (bobDiameterRead().scaled.value_or(0) + 1) / 2;
}

RealPendulum RealRunDialog::pendulum() const
{
    // A refused field gives 0 (a length past the range, one past it), which
    // no valid pendulum has: OK stays disabled.
    const auto scaled = [](const TypedQuantity &read) {
        return static_cast<std::int32_t>(read.scaled.value_or(0));
    };
    RealPendulum shown;
    shown.lengthHundredthsCm =
        lengthRead().scaled ? static_cast<std::int32_t>(std::min<std::int64_t>(
                                  pendulumLengthHundredthsCm(), MaxRealLengthHundredthsCm + 1))
                            : 0;
    shown.lengthUncertaintyHundredthsCm = scaled(lengthUncertaintyRead());
    shown.amplitudeTenthsDeg = scaled(amplitudeRead());
    shown.timing = timing();
    shown.periodsTimed = timing() == RealTiming::SplitTimes && !periodsTimedRead().scaled
                             ? RealPendulum{}.periodsTimed
                             : scaled(periodsTimedRead());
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

std::vector<std::size_t> RealRunDialog::leftOut() const
{
    std::vector<std::size_t> indexes;
    for (int row = 0; row < suspectsList->count(); ++row)
        if (suspectsList->item(row)->checkState() == Qt::Checked)
            indexes.push_back(suspects[static_cast<std::size_t>(row)].index);
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    return indexes;
}

void RealRunDialog::showSuspects(const std::vector<TimeSuspect> &found)
{
    const auto same = [](const TimeSuspect &a, const TimeSuspect &b) {
        return a.index == b.index && a.reason == b.reason && a.phrase.slovak() == b.phrase.slovak();
    };
    if (std::equal(found.begin(), found.end(), suspects.begin(), suspects.end(), same))
        return;
    const std::vector<std::size_t> chosen = leftOut();
    const QSignalBlocker blocker(suspectsList);
    suspectsList->clear();
    for (const TimeSuspect &suspect : found) {
        //: A suspect time and its check box: leave it out of T
        auto *item = new QListWidgetItem(
            tr("vynechať: %1")
                .arg(shownNumbers().prose(translatedPhrase("TimeSuspects", suspect.phrase))),
            suspectsList);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(std::binary_search(chosen.begin(), chosen.end(), suspect.index)
                                ? Qt::Checked
                                : Qt::Unchecked);
    }
    suspects = found;
    suspectsList->setVisible(!suspects.empty());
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

QStringList RealRunDialog::fieldRefusals()
{
    QStringList refusals;
    const auto check = [&](QLineEdit *field, const TypedQuantity &read) {
        const QString refusal =
            read.error ? shownNumbers().prose(translatedPhrase("TypedQuantity", *read.error))
                       : QString();
        markField(field, refusal);
        if (!refusal.isEmpty())
            refusals << refusal;
    };
    check(lengthField, lengthRead());
    check(bobDiameterField, bobDiameterRead());
    check(lengthUncertaintyField, lengthUncertaintyRead());
    check(amplitudeField, amplitudeRead());
    // Split times have no N: its hidden text, whatever it is, refuses nothing.
    check(periodsTimedField,
          timing() == RealTiming::SplitTimes ? TypedQuantity{1, std::nullopt} : periodsTimedRead());

    QString groupRefusal;
    if (const std::size_t characters = characterCount(groupField->text().trimmed());
        characters > MaxGroupCharacters)
        //: %1: how many characters the typed group has, %2: the most it may have (40)
        groupRefusal = tr("Skupina má %1 znakov; najviac môže mať %2.")
                           .arg(characters)
                           .arg(MaxGroupCharacters);
    markField(groupField, groupRefusal);
    if (!groupRefusal.isEmpty())
        refusals << groupRefusal;

    if (refusals.isEmpty() && pendulumLengthHundredthsCm() > MaxRealLengthHundredthsCm) {
        //: L is the string's length and half the bob's diameter
        const QString refusal = tr("L s polovicou priemeru guľôčky je dlhšia ako 100 m.");
        markField(bobDiameterField, refusal);
        refusals << refusal;
    }
    return refusals;
}

void RealRunDialog::refresh()
{
    const QStringList refusals = fieldRefusals();
    const RealPendulum shown = pendulum();
    const QString text = timesField->toPlainText();
    const TypedTimes typed = readTypedTimes(text.toStdString(), shown.timing);
    bool valid = false;
    if (!refusals.isEmpty()) {
        preview->setText(refusals.join(QLatin1Char('\n')));
    } else if (!isValidRealPendulum(shown)) {
        preview->setText(shown.lengthUncertaintyHundredthsCm > shown.lengthHundredthsCm
                             ? tr("Neistota u(L) je väčšia ako dĺžka L.")
                         : startsLikeAFormula(shown.group)
                             ? tr("Skupina sa nesmie začínať znakom =, +, - ani @: tabuľkový "
                                  "procesor by ju čítal ako vzorec.")
                             : tr("Skupina obsahuje znaky, ktoré sa nedajú uložiť."));
    } else if (text.trimmed().isEmpty()) {
        preview->setText(shown.timing == RealTiming::SplitTimes
                             ? tr("Zadaj medzičasy zo stopiek.")
                             : tr("Zadaj časy zo stopiek."));
    } else if (typed.error) {
        preview->setText(translatedPhrase("TypedTimes", *typed.error));
    } else {
        showSuspects(findTimeSuspects(typed.timesMs, shown.timing, shown.lengthHundredthsCm));
        const std::size_t items = typed.timesMs.size() - (shown.timing == RealTiming::SplitTimes);
        if (leftOut().size() >= items) {
            preview->setText(tr("Všetky časy sú vynechané: T nemá z čoho vzniknúť."));
        } else {
            preview->setText(shownNumbers().prose(previewText(shown, typed)));
            valid = true;
        }
    }
    // Times that do not read, or fields refused, have no suspects to show.
    if (typed.error || !refusals.isEmpty() || !isValidRealPendulum(shown) ||
        text.trimmed().isEmpty())
        showSuspects({});
    buttons->button(QDialogButtonBox::Ok)->setEnabled(valid);
}

QString RealRunDialog::previewText(const RealPendulum &shown, const TypedTimes &typed) const
{
    const bool split = shown.timing == RealTiming::SplitTimes;
    const std::vector<std::size_t> out = leftOut();
    const RealRunFigures figures = realRunFigures(shown, typed.timesMs, periods().value(), out);

    QStringList lines;
    if (const std::int64_t diameter = bobDiameterRead().scaled.value_or(0); diameter > 0)
        //: L from the string's length (%1) and the bob's diameter (%2), %3: L; all in cm
        lines << tr("L = %1 cm + %2 cm / 2 = %3 cm")
                     .arg(fixed(lengthRead().scaled.value_or(0) / 100.0, 2),
                          fixed(diameter / 100.0, 2), fixed(shown.lengthCm(), 2));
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
    for (const TimeSuspect &suspect : suspects) {
        const QString said = translatedPhrase("TimeSuspects", suspect.phrase);
        lines << (std::binary_search(out.begin(), out.end(), suspect.index)
                      //: %1: a suspect time, its place, value and reason; it is left out of T
                      ? tr("⚠ %1 — vynechaný, T je bez neho").arg(said)
                      //: %1: a suspect time, its place, value and reason; it is still in T
                      : tr("⚠ %1").arg(said));
    }
    if (!figures.periodUncertaintyS)
        lines << (split ? tr("u(T) treba aspoň tri medzičasy") : tr("u(T) treba aspoň dva časy"));
    return lines.join(QLatin1Char('\n'));
}

void RealRunDialog::accept()
{
    if (!buttons->button(QDialogButtonBox::Ok)->isEnabled())
        return;
    kept = Kept{pendulum(), chosenPeriods(),
                static_cast<std::int32_t>(lengthRead().scaled.value_or(0)),
                bobDiameterField->text().trimmed().isEmpty()
                    ? std::nullopt
                    : std::optional<std::int32_t>(
                          static_cast<std::int32_t>(bobDiameterRead().scaled.value_or(0)))};
    QDialog::accept();
}
