// The log of readings: an editable plain-text box. What is typed or pasted
// into it stays exactly as it is; the box only chooses how to wrap it.
#pragma once

#include <QPlainTextEdit>
#include <QStringView>

// Whether the text holds a stretch of at least `length` characters with no
// line-break opportunity: no breaking space, and no break by Unicode's rules.
bool hasUnbreakableRun(QStringView text, qsizetype length);

class LogView : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit LogView(const QString &text, QWidget *parent = nullptr);

    // For every line it breaks inside an unbreakable stretch, Qt's word
    // wrapping first looks ahead to the stretch's end, so the stretch costs
    // its length squared. While some block holds one this long, the log
    // wraps anywhere, which breaks such stretches the same way in one pass.
    static constexpr qsizetype LongRun = 128;

    // Blocks this long keep their shaped text between layout and painting:
    // shaping them again for every paint and cursor move costs their length.
    static constexpr int CachedBlockLength = 4096;

protected:
    void insertFromMimeData(const QMimeData *source) override;

private:
    void adaptToChange(int from, int charsAdded);
    QString textBetween(int from, int to) const;
    bool anyBlockHoldsLongRun() const;
};
