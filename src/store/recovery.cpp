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

// PREFIX followed by digits only.
bool isNumbered(const QString &name, const QString &prefix)
{
    return name.size() > prefix.size() && name.startsWith(prefix) &&
           std::all_of(name.begin() + prefix.size(), name.end(),
                       [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool isNumberedHelper(const QString &name)
{
    return isNumbered(name, kNewPrefix) || isNumbered(name, kOldPrefix);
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

// A journal whose bytes are no journal cannot say which files its save had; it is judged by
// the helper files of saves that stand, looking only. With none no save is midway (true);
// otherwise a save may be, and the start must end (false, the outcome set).
bool noSaveMidway(FileSystem &fs, const QString &journal, RecoveryResult &result)
{
    const std::optional<QStringList> helpers = standingHelpers(fs);
    if (helpers && helpers->isEmpty())
        return true;
    result.outcome = helpers ? Recovery::JournalUnreadable : Recovery::CannotTell;
    result.unreadableJournal = journal;
    result.helpers = helpers.value_or(QStringList());
    return false;
}

// The bytes of a journal that is no journal, with no save midway, are kept under a free name,
// never removed; false when that fails and the start must end.
bool keepUnreadableJournal(FileSystem &fs, const QString &journal, RecoveryResult &result)
{
    const std::optional<QString> keptAs = firstFreeName(fs, journal + kUnreadableSuffix);
    if (!keptAs || !fs.rename(journal, *keptAs)) {
        result.outcome = keptAs ? Recovery::JournalNotKept : Recovery::CannotTell;
        result.unreadableJournal = journal;
        return false;
    }
    result.keptJournals.push_back({journal, *keptAs});
    return true;
}

// Whether a data file whose records a helper file in `directory` may hold is missing, or of
// zero bytes (the start-up check makes such a file anew), or the file system cannot tell: the
// current folder's data files that are there or end there, and the folder's own when it is
// another folder that holds any.
bool lacksADataFile(FileSystem &fs, const QString &directory, const QStringList &names)
{
    const QString here = QDir::cleanPath(QDir(directory).absolutePath());
    QStringList files;
    for (const DataFile file : kAllFiles)
        files << fileName(file);
    if (directory != u"."_s &&
        std::ranges::any_of(kAllFiles, [&](DataFile file) { return names.contains(fileName(file)); }))
        for (const DataFile file : kAllFiles)
            files << inDirectory(directory, fileName(file));
    for (const QString &file : std::as_const(files)) {
        const std::optional<LinkEnd> end = linkEnd(fs, file);
        if (!end)
            return true;
        if (absoluteDirectoryOf(file) != here && absoluteDirectoryOf(end->name) != here)
            continue;
        if (end->kind == Kind::Missing)
            return true;
        if (end->kind == Kind::File) {
            const std::optional<QByteArray> bytes = fs.read(end->name);
            if (!bytes || bytes->isEmpty())
                return true;
        }
    }
    return false;
}

// Helper files that say not which file they were, so that while a data file of their folder
// is missing one may be the only copy of its records: a numbered old copy, always; a new file
// (numbered, or an earlier version's; the journal's own is none) only beside an old copy, as
// a save past its commit point leaves them. A save that stopped before it was told as nothing
// changed, and its new files are removed.
QStringList copiesToKeep(const QStringList &names)
{
    const bool pastCommit = std::ranges::any_of(
        names, [](const QString &name) { return isNumbered(name, kOldPrefix) || name.endsWith(kOldSuffix); });
    QStringList copies;
    for (const QString &name : names) {
        const bool newFile =
            isNumbered(name, kNewPrefix) || (name.endsWith(kNewSuffix) && name != kJournal + kNewSuffix);
        if (isNumbered(name, kOldPrefix) || (pastCommit && newFile))
            copies << name;
    }
    return copies;
}

// A helper file that may be the only copy of a missing data file's records is kept as
// NAME.BAK (numbered when taken), a name no sweep removes and no save writes.
void keepCopy(FileSystem &fs, const QString &path, RecoveryResult &result)
{
    const std::optional<Kind> kind = fs.kindOf(path);
    if (kind && *kind != Kind::File)
        return; // no save's: it stays as it is
    const std::optional<QString> keptAs = kind ? firstFreeName(fs, path + u".BAK"_s) : std::nullopt;
    if (keptAs && fs.rename(path, *keptAs))
        result.keptCopies.push_back({path, *keptAs});
    else
        result.copiesNotKept = true;
}

// Removes the helper files no save needs any more, files only. An old copy named after its
// file whose file is missing is the only copy left: it is put back. While a data file of the
// folder is missing, a helper file that may be the only copy of its records is kept instead.
void sweep(FileSystem &fs, const QString &directory, const QStringList &names, RecoveryResult &result)
{
    const auto isFile = [&](const QString &name) {
        return fs.kindOf(inDirectory(directory, name)) == Kind::File;
    };
    for (const QString &old : names) {
        if (!old.endsWith(kOldSuffix) || old.size() == kOldSuffix.size() || !isFile(old))
            continue;
        const QString name = inDirectory(directory, old.chopped(kOldSuffix.size()));
        const std::optional<bool> there = present(fs, name);
        if (there == false) {
            if (fs.rename(inDirectory(directory, old), name))
                result.restored << name;
        } else if (there == true) {
            fs.remove(inDirectory(directory, old));
        }
    }
    QStringList copies = copiesToKeep(names);
    if (!copies.isEmpty() && !lacksADataFile(fs, directory, names))
        copies.clear();
    for (const QString &name : names) {
        if (copies.contains(name))
            keepCopy(fs, inDirectory(directory, name), result);
        else if ((isNumberedHelper(name) || name.endsWith(kNewSuffix)) && isFile(name))
            fs.remove(inDirectory(directory, name));
    }
}

// A folder whose names cannot be read is left as it is; while a data file of it is missing,
// a helper file there may be the only copy of its records, and the start must end.
void sweepListed(FileSystem &fs, const QString &directory, const std::optional<QStringList> &names,
                 RecoveryResult &result)
{
    if (names)
        sweep(fs, directory, *names, result);
    else if (lacksADataFile(fs, directory, {}))
        result.copiesNotKept = true;
}

// Another folder's helper files are its own while a save waits there or a copy holds it:
// they are swept only under that folder's lock, when no journal is there.
void sweepLinkedDirectory(FileSystem &fs, const QString &directory, RecoveryResult &result)
{
    const std::optional<QStringList> names = fs.entries(directory);
    if (names && (names->contains(kJournal) || names->contains(kUndoJournal)))
        return;
    FolderLock lock(directory);
    if (lock.take() == FolderLock::Taken::Held)
        sweepListed(fs, directory, names, result);
}

// What the start-up check does with a save's journal: recover it, or only look.
enum class Act { Recover, LookOnly };

// The journals of the current directory, the undo's first, so that a save whose undo had
// begun is undone: the save a journal names is finished or undone (or, looking only, found
// waiting), and a journal that is no journal is judged by the helper files that stand and,
// with no save midway, kept. Only a file is a journal; anything else of that name is none of
// a save's. False when the start must end.
bool handleJournals(FileSystem &fs, Act act, RecoveryResult &result)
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
            if (act == Act::LookOnly) {
                result.outcome = Recovery::SaveWaits;
                return false;
            }
            recoverFromJournal(fs, journal, *entries, result);
            return result.outcome != Recovery::Failed;
        }
        if (!noSaveMidway(fs, journal, result) ||
            (act == Act::Recover && !keepUnreadableJournal(fs, journal, result)))
            return false;
    }
    return true;
}

} // namespace

RecoveryResult recoverInterruptedSave()
{
    FileSystem &fs = fileSystem();
    RecoveryResult result;
    if (!handleJournals(fs, Act::Recover, result))
        return result;
    sweepListed(fs, u"."_s, fs.entries(u"."_s), result);
    bool failed = false; // a link that cannot be followed leaves its folder as it is
    for (const QString &directory : linkedDirectories(fs, failed))
        sweepLinkedDirectory(fs, directory, result);
    return result;
}

RecoveryResult findInterruptedSave()
{
    RecoveryResult result;
    handleJournals(fileSystem(), Act::LookOnly, result);
    return result;
}

} // namespace store
