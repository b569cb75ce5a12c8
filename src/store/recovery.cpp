#include "store/recovery.h"

#include "store/folderlock.h"
#include "store/format.h"
#include "store/saveset.h"
#include "store/savesteps.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace store {

using namespace savenames;
using namespace savesteps;
using Kind = FileSystem::Kind;

namespace {

// The records of a lost file that an undo still holds in its new file are kept under the
// first free backup name beside it, where no sweep removes them.
LostFile keepRecords(FileSystem &fs, const Entry &entry)
{
    if (fs.kindOf(entry.newName) != Kind::File)
        return {entry.name, {}};
    const QString backup = freeBackupName(entry.name);
    return {entry.name, fs.rename(entry.newName, backup) ? backup : entry.newName};
}

// An undo that found files of its set gone: what is left of them is kept, the undo journal
// removed, and the rest of the helper files with it.
std::optional<std::vector<LostFile>> endWithLostFiles(FileSystem &fs, const Set &set)
{
    const std::optional<std::vector<Entry>> lost = lostFiles(fs, set);
    if (!lost)
        return std::nullopt;
    std::vector<LostFile> told;
    for (const Entry &entry : *lost)
        told.push_back(keepRecords(fs, entry));
    if (!syncAll(fs, set) || !fs.remove(set.undoJournal))
        return std::nullopt;
    for (const Entry &entry : set.entries)
        if (std::ranges::none_of(told, [&entry](const LostFile &file) { return file.keptAs == entry.newName; }))
            fs.remove(entry.newName);
    return told;
}

void recoverFromJournal(FileSystem &fs, const QString &journal, const std::vector<Entry> &entries,
                        RecoveryResult &result)
{
    for (const Entry &entry : entries)
        result.files << entry.name;
    const Set set = setOf(entries, u"."_s);
    Undo undone = Undo::Done;
    if (journal == kUndoJournal) {
        undone = undo(fs, set);
    } else if (!finish(fs, set)) {
        result.outcome = Recovery::Finished;
        return;
    } else {
        undone = startUndo(fs, set);
    }
    result.outcome = undone == Undo::Done ? Recovery::Undone : Recovery::Failed;
    if (undone == Undo::FilesLost) {
        if (const std::optional<std::vector<LostFile>> lost = endWithLostFiles(fs, set)) {
            result.outcome = Recovery::FilesLost;
            result.lost = *lost;
        }
    }
}

// The directory a name lies in, as an absolute path, so that two spellings of one are one.
QString absoluteDirectoryOf(const QString &name)
{
    return QDir::cleanPath(QFileInfo(name).absolutePath());
}

// The directories beside the targets of linked data files, other than the current one;
// `failed` is set when a link could not be followed.
QStringList linkedDirectories(FileSystem &fs, bool &failed)
{
    QStringList directories;
    const QString current = QDir::cleanPath(QDir::currentPath());
    for (const DataFile file : kAllFiles) {
        const QString name = fileName(file);
        const std::optional<Kind> kind = fs.kindOf(name);
        if (kind != Kind::Link) {
            failed = failed || !kind;
            continue;
        }
        const std::optional<LinkEnd> end = linkEnd(fs, name);
        failed = failed || !end;
        const QString directory = end ? absoluteDirectoryOf(end->name) : QString();
        if (!directory.isEmpty() && directory != current && !directories.contains(directory))
            directories << directory;
    }
    return directories;
}

bool isNumberedHelper(const QString &name)
{
    for (const QString &prefix : {kNewPrefix, kOldPrefix}) {
        if (name.size() > prefix.size() && name.startsWith(prefix) &&
            std::all_of(name.begin() + prefix.size(), name.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return true;
    }
    return false;
}

// A helper file's name of any version's save, but not the journal's own new file.
bool isHelperName(const QString &name)
{
    const auto endsIn = [&name](const QString &suffix) {
        return name.size() > suffix.size() && name.endsWith(suffix);
    };
    return isNumberedHelper(name) || ((endsIn(kNewSuffix) || endsIn(kOldSuffix)) && name != kJournal + kNewSuffix);
}

// The helper files of saves that stand beside the data files or their targets, files only;
// nothing when the file system cannot tell.
std::optional<QStringList> standingHelpers(FileSystem &fs)
{
    bool failed = false;
    const QStringList directories = QStringList{u"."_s} + linkedDirectories(fs, failed);
    if (failed)
        return std::nullopt;
    QStringList helpers;
    for (const QString &directory : directories) {
        std::optional<QStringList> names = fs.entries(directory);
        if (!names)
            return std::nullopt;
        names->sort();
        for (const QString &name : std::as_const(*names)) {
            if (!isHelperName(name))
                continue;
            const QString path = inDirectory(directory, name);
            const std::optional<Kind> kind = fs.kindOf(path);
            if (!kind)
                return std::nullopt;
            if (*kind == Kind::File)
                helpers << path;
        }
    }
    return helpers;
}

// The first of STEM, STEM2, STEM3, ... that nothing holds; nothing when the file system
// cannot tell.
std::optional<QString> firstFreeName(FileSystem &fs, const QString &stem)
{
    QString name = stem;
    for (int n = 2;; ++n) {
        const std::optional<bool> taken = present(fs, name);
        if (!taken)
            return std::nullopt;
        if (!*taken)
            return name;
        name = stem + QString::number(n);
    }
}

// A journal whose bytes are no journal cannot say which files its save had. With no helper
// file standing no save is midway, and its bytes are kept under a free name, never removed;
// otherwise, or when that fails, nothing is changed. False when the start must end.
bool keepUnreadableJournal(FileSystem &fs, const QString &journal, RecoveryResult &result)
{
    const auto stop = [&](Recovery outcome) {
        result.outcome = outcome;
        result.unreadableJournal = journal;
        return false;
    };
    const std::optional<QStringList> helpers = standingHelpers(fs);
    if (!helpers)
        return stop(Recovery::CannotTell);
    if (!helpers->isEmpty()) {
        result.helpers = *helpers;
        return stop(Recovery::JournalUnreadable);
    }
    const std::optional<QString> keptAs = firstFreeName(fs, journal + kUnreadableSuffix);
    if (!keptAs)
        return stop(Recovery::CannotTell);
    if (!fs.rename(journal, *keptAs))
        return stop(Recovery::JournalNotKept);
    result.kept.push_back({journal, *keptAs});
    return true;
}

// Removes the helper files no save needs any more, files only. An old copy named after its
// file whose file is missing is the only copy left: it is put back.
void sweep(FileSystem &fs, const QString &directory, const QStringList &names, QStringList &restored)
{
    const auto isFile = [&](const QString &name) { return fs.kindOf(inDirectory(directory, name)) == Kind::File; };
    for (const QString &name : names) {
        if ((isNumberedHelper(name) || name.endsWith(kNewSuffix)) && isFile(name))
            fs.remove(inDirectory(directory, name));
    }
    for (const QString &old : names) {
        if (!old.endsWith(kOldSuffix) || old.size() == kOldSuffix.size() || !isFile(old))
            continue;
        const QString name = inDirectory(directory, old.chopped(kOldSuffix.size()));
        const std::optional<bool> there = present(fs, name);
        if (there == false) {
            if (fs.rename(inDirectory(directory, old), name))
                restored << name;
        } else if (there == true) {
            fs.remove(inDirectory(directory, old));
        }
    }
}

// Another folder's helper files are its own while a save waits there or a copy holds it:
// they are swept only under that folder's lock, when no journal is there.
void sweepLinkedDirectory(FileSystem &fs, const QString &directory, QStringList &restored)
{
    const std::optional<QStringList> names = fs.entries(directory);
    if (!names || names->contains(kJournal) || names->contains(kUndoJournal))
        return;
    FolderLock lock(directory);
    if (lock.take() == FolderLock::Taken::Held)
        sweep(fs, directory, *names, restored);
}

// The journals of the current directory, the undo's first, so that a save whose undo had
// begun is undone: the save a journal names is finished or undone, and a journal that is no
// journal is kept. Only a file is a journal; anything else of that name is none of a save's.
// False when the start must end.
bool recoverJournals(FileSystem &fs, RecoveryResult &result)
{
    for (const QString &journal : {kUndoJournal, kJournal}) {
        const std::optional<Kind> kind = fs.kindOf(journal);
        const std::optional<QByteArray> bytes = kind == Kind::File ? fs.read(journal) : std::nullopt;
        if (!kind || (kind == Kind::File && !bytes)) {
            result.outcome = Recovery::CannotTell;
            return false;
        }
        if (kind != Kind::File)
            continue;
        if (const std::optional<std::vector<Entry>> entries = journalEntries(*bytes)) {
            recoverFromJournal(fs, journal, *entries, result);
            return result.outcome != Recovery::Failed;
        }
        if (!keepUnreadableJournal(fs, journal, result))
            return false;
    }
    return true;
}

} // namespace

RecoveryResult recoverInterruptedSave()
{
    FileSystem &fs = fileSystem();
    RecoveryResult result;
    if (!recoverJournals(fs, result))
        return result;
    if (const std::optional<QStringList> names = fs.entries(u"."_s))
        sweep(fs, u"."_s, *names, result.restored);
    bool failed = false; // a link that cannot be followed leaves its folder as it is
    for (const QString &directory : linkedDirectories(fs, failed))
        sweepLinkedDirectory(fs, directory, result.restored);
    return result;
}

std::optional<bool> saveWaits()
{
    for (const QString &journal : {kUndoJournal, kJournal}) {
        const std::optional<Kind> kind = fileSystem().kindOf(journal);
        if (!kind)
            return std::nullopt;
        if (*kind == Kind::File)
            return true;
    }
    return false;
}

} // namespace store
