// The copy of an unsaved series that outlives a crash, a kill or a power cut,
// kept in a folder of the user's data while the program runs. Each running
// copy of the program writes a file of its own, "series-N.csv", held by the
// lock "series-N.lock"; a file whose lock no living program holds was left
// behind by one that died, and is offered back at the next start.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QLockFile>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class SeriesRecovery
{
public:
    explicit SeriesRecovery(QString folder);
    // The lock goes; the file stays, for a next start to offer.
    ~SeriesRecovery();

    // Whole or not at all, in this program's own file. Nothing on success;
    // otherwise why, in a sentence for the user (the series itself is
    // untouched by that, and the copy before stays whole).
    std::optional<QString> write(const QByteArray &contents);
    // The series is safe elsewhere (saved, emptied, dropped on purpose).
    void remove();

    // A file some earlier program left behind, held locked while it is
    // looked at so that a second program starting beside does not take it too.
    class LeftBehind
    {
    public:
        LeftBehind(QString path, std::unique_ptr<QLockFile> lock);
        LeftBehind(LeftBehind &&) noexcept;
        ~LeftBehind();
        const QString &path() const { return filePath; }
        QDateTime lastModified() const;
        // Gone: restored into a series that has its own copy now, or dropped.
        void remove();
        // Kept beside under another name, for a person to look at; returns that
        // name, empty when the file could not be renamed.
        QString setAside();

    private:
        QString filePath;
        std::unique_ptr<QLockFile> lock;
    };
    // Oldest first; none that a running program holds, nor this program's own.
    std::vector<LeftBehind> leftBehind() const;

private:
    bool takeSlot();

    QString folder;
    QString filePath; // empty until a first write takes a slot
    std::unique_ptr<QLockFile> lock;
};
