#include "lab/SeriesRecovery.h"

#include "lab/WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// More running copies than this on one account is no classroom's use; past
// it a program keeps no copy rather than take another's.
constexpr int MaxSlots = 64;

QString slotFile(const QString &folder, int slot)
{
    return QDir(folder).filePath(QStringLiteral("series-%1.csv").arg(slot));
}

QString lockFileOf(const QString &seriesFile)
{
    QString path = seriesFile;
    path.chop(4); // ".csv"
    return path + QStringLiteral(".lock");
}

// Taken, or null while a living program holds it. A lock a dead program left
// is stale by its process id and taken over.
std::unique_ptr<QLockFile> tryLock(const QString &path)
{
    auto lock = std::make_unique<QLockFile>(path);
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

} // namespace

SeriesRecovery::SeriesRecovery(QString folder) : folder(std::move(folder)) {}

SeriesRecovery::~SeriesRecovery() = default;

bool SeriesRecovery::takeSlot()
{
    if (!QDir().mkpath(folder))
        return false;
    for (int slot = 1; slot <= MaxSlots; ++slot) {
        const QString path = slotFile(folder, slot);
        std::unique_ptr<QLockFile> taken = tryLock(lockFileOf(path));
        // A file without a living owner is one a next start is to offer:
        // never written over.
        if (taken && !QFileInfo::exists(path)) {
            filePath = path;
            lock = std::move(taken);
            return true;
        }
    }
    return false;
}

std::optional<QString> SeriesRecovery::write(const QByteArray &contents)
{
    // The folder went with the lock in it (a stick pulled out): the copy
    // takes a slot anew, in the folder made again.
    if (!filePath.isEmpty() && !QFileInfo::exists(folder)) {
        lock.reset();
        filePath.clear();
    }
    if (filePath.isEmpty() && !takeSlot())
        //: %1: the folder where the copy of an unsaved series is kept
        return QCoreApplication::translate("FileWriting", "Do priečinka %1 sa nedá zapisovať.")
            .arg(QDir::toNativeSeparators(folder));
    return writeWholeFile(filePath, contents);
}

void SeriesRecovery::remove()
{
    if (filePath.isEmpty())
        return;
    QFile::remove(filePath);
    lock.reset();
    filePath.clear();
}

std::vector<SeriesRecovery::LeftBehind> SeriesRecovery::leftBehind() const
{
    static const QRegularExpression name(QStringLiteral("^series-[0-9]+\\.csv$"));
    std::vector<LeftBehind> found;
    const QFileInfoList files = QDir(folder).entryInfoList(
        {QStringLiteral("series-*.csv")}, QDir::Files, QDir::Time | QDir::Reversed);
    for (const QFileInfo &file : files) {
        if (!name.match(file.fileName()).hasMatch() || file.absoluteFilePath() == filePath)
            continue;
        if (std::unique_ptr<QLockFile> lock = tryLock(lockFileOf(file.absoluteFilePath())))
            found.emplace_back(file.absoluteFilePath(), std::move(lock));
    }
    return found;
}

SeriesRecovery::LeftBehind::LeftBehind(QString path, std::unique_ptr<QLockFile> lock)
    : filePath(std::move(path)), lock(std::move(lock))
{
}

SeriesRecovery::LeftBehind::LeftBehind(LeftBehind &&) noexcept = default;

SeriesRecovery::LeftBehind::~LeftBehind() = default;

QDateTime SeriesRecovery::LeftBehind::lastModified() const
{
    return QFileInfo(filePath).lastModified();
}

void SeriesRecovery::LeftBehind::remove()
{
    QFile::remove(filePath);
}

QString SeriesRecovery::LeftBehind::setAside()
{
    // The name no longer matches series-N.csv, so it is offered no more.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = filePath + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = filePath + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
    return QFile::rename(filePath, aside) ? aside : QString();
}
