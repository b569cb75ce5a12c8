#include "store/recovery.h"

#include "store/folderlock.h"
#include "store/format.h"
#include "store/items.h"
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

// A name as an absolute path, so that two spellings of one file are one.
QString absolutePathOf(const QString &name)
{
    return QDir::cleanPath(QFileInfo(name).absoluteFilePath());
}

// A journal that cannot prove itself whole (an earlier version's, or one cut short or
// damaged) is taken for its save's only when it names files of this folder (a data file, a
// report, a backup copy) or the files that data files' links end at; every helper file that
// stands beside the data files or their targets is one it names; one of its helper files
// stands (else there is nothing to finish or undo); and, while the save went forward, each
// file of it that was there before the save still has its new or its old file (a save
// removes its journal before its old files). A journal cut at a line end lacks entries whose
// helper files still stand, here or beside a link's target, and bytes that merely parse name
// no helper file that stands. Nothing when the file system cannot tell.
std::optional<bool> namesItsSave(FileSystem &fs, const std::vector<Entry> &entries, bool undoing)
{
    QStringList linkEnds;
    for (const DataFile file : kAllFiles) {
        const std::optional<LinkEnd> end = linkEnd(fs, fileName(file));
        if (!end)
            return std::nullopt;
        linkEnds << absolutePathOf(end->name);
    }
    QStringList named;
    for (const Entry &entry : entries) {
        if (entry.name.contains(u'/') && !linkEnds.contains(absolutePathOf(entry.name)))
            return false;
        named << absolutePathOf(entry.newName) << absolutePathOf(entry.oldName);
    }
    const std::optional<QStringList> helpers = standingHelpers(fs);
    if (!helpers)
        return std::nullopt;
    QStringList standing;
    for (const QString &helper : *helpers)
        standing << absolutePathOf(helper);
    const auto hasAHelper = [&standing](const Entry &entry) {
        return standing.contains(absolutePathOf(entry.newName)) || standing.contains(absolutePathOf(entry.oldName));
    };
    const auto keptWhileForward = [&](const Entry &entry) { return undoing || !entry.existed || hasAHelper(entry); };
    return std::ranges::all_of(standing, [&named](const QString &helper) { return named.contains(helper); }) &&
           std::ranges::any_of(entries, hasAHelper) && std::ranges::all_of(entries, keptWhileForward);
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

// The data files whose records a helper file in `directory` may hold: the current folder's
// data files that are there or end there, and the folder's own when it is another folder
// that holds data files of its own (not only where this folder's links end). Whether one is
// missing, or of zero bytes (the start-up check makes such a file anew), or the file system
// cannot tell; and the bytes of those that are there.
struct DataFilesThere
{
    bool lacking = false;
    std::vector<QByteArray> held;
};

DataFilesThere dataFilesOf(FileSystem &fs, const QString &directory, const QStringList &names)
{
    const QString here = QDir::cleanPath(QDir(directory).absolutePath());
    DataFilesThere there;
    QStringList ends; // where the current folder's data files end
    const auto judge = [&](const QString &file) {
        const std::optional<LinkEnd> end = linkEnd(fs, file);
        if (!end) {
            there.lacking = true;
            return;
        }
        ends << absolutePathOf(end->name);
        if (absoluteDirectoryOf(file) != here && absoluteDirectoryOf(end->name) != here)
            return;
        const std::optional<QByteArray> bytes =
            end->kind == Kind::File ? fs.read(end->name) : std::optional<QByteArray>();
        there.lacking = there.lacking || end->kind == Kind::Missing || (end->kind == Kind::File && !bytes) ||
                        (bytes && bytes->isEmpty());
        if (bytes && !bytes->isEmpty())
            there.held.push_back(*bytes);
    };
    for (const DataFile file : kAllFiles)
        judge(fileName(file));
    const auto ownDataFile = [&](DataFile file) {
        return names.contains(fileName(file)) && !ends.contains(absolutePathOf(inDirectory(directory, fileName(file))));
    };
    if (directory != u"."_s && std::ranges::any_of(kAllFiles, ownDataFile))
        for (const DataFile file : kAllFiles)
            judge(inDirectory(directory, fileName(file)));
    return there;
}

// A helper file that may be the only copy of a missing data file's records is kept as
// NAME.BAK (numbered when taken), a name no sweep removes and no save writes.
void keepCopy(FileSystem &fs, const QString &path, RecoveryResult &result)
{
    const std::optional<QString> keptAs = firstFreeName(fs, path + u".BAK"_s);
    if (keptAs && fs.rename(path, *keptAs)) {
        result.keptCopies.push_back({path, *keptAs});
    } else {
        result.copiesNotKept = true;
        if (keptAs)
            result.unkeptCopies << path;
    }
}

// Whether a helper file may be the only copy of some records (or cannot be read, and may be):
// one that holds none, or the very bytes of a data file that is there, as the new files of a
// start-up creation cut short, is no copy worth keeping.
bool mayBeOnlyCopy(FileSystem &fs, const QString &path, const std::vector<QByteArray> &dataFiles)
{
    const std::optional<QByteArray> bytes = fs.read(path);
    return !bytes || (holdsRecords(*bytes) && std::ranges::find(dataFiles, *bytes) == dataFiles.end());
}

// Removes the helper files no save needs any more, files only. An old copy named after its
// file whose file is missing is the only copy left: it is put back. While a data file of the
// folder is missing, any helper file may be the only copy of its records, whatever an earlier
// start did before it was cut short: none is removed, and each that holds records is kept
// under a backup name instead.
void sweep(FileSystem &fs, const QString &directory, const QStringList &names, RecoveryResult &result)
{
    const DataFilesThere dataFiles =
        std::ranges::any_of(names, isHelperName) ? dataFilesOf(fs, directory, names) : DataFilesThere();
    const bool keep = dataFiles.lacking;
    // Whether the name is a file; a question the file system cannot answer leaves the name as
    // it is, and, while files are kept, the start must end.
    const auto isFile = [&](const QString &name) {
        const std::optional<Kind> kind = fs.kindOf(inDirectory(directory, name));
        result.copiesNotKept = result.copiesNotKept || (keep && !kind);
        return kind == Kind::File;
    };
    const auto keepOrRemove = [&](const QString &name) {
        const QString path = inDirectory(directory, name);
        if (!keep || !mayBeOnlyCopy(fs, path, dataFiles.held))
            fs.remove(path);
        else
            keepCopy(fs, path, result);
    };
    for (const QString &old : names) {
        if (!old.endsWith(kOldSuffix) || old.size() == kOldSuffix.size() || !isFile(old))
            continue;
        const QString name = inDirectory(directory, old.chopped(kOldSuffix.size()));
        const std::optional<bool> there = present(fs, name);
        if (there == false) {
            if (fs.rename(inDirectory(directory, old), name)) {
                result.restored << name;
            } else if (keep) {
                result.copiesNotKept = true;
                result.unkeptCopies << inDirectory(directory, old);
            }
        } else if (there == true) {
            keepOrRemove(old);
        } else {
            result.copiesNotKept = result.copiesNotKept || keep;
        }
    }
    for (const QString &name : names) {
        if (name == kJournal + kNewSuffix) {
            if (fs.kindOf(inDirectory(directory, name)) == Kind::File)
                fs.remove(inDirectory(directory, name)); // an earlier version's journal never put in place
        } else if ((isNumberedHelper(name) || name.endsWith(kNewSuffix)) && isFile(name)) {
            keepOrRemove(name);
        }
    }
}

// A folder whose names cannot be read is left as it is; while a data file of it is missing,
// a helper file there may be the only copy of its records, and the start must end.
void sweepListed(FileSystem &fs, const QString &directory, const std::optional<QStringList> &names,
                 RecoveryResult &result)
{
    if (names)
        sweep(fs, directory, *names, result);
    else if (dataFilesOf(fs, directory, {}).lacking)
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
// waiting), and a journal that is no journal, or cannot be taken for its save's
// (namesItsSave), is judged by the helper files that stand and, with no save midway, kept.
// Only a file is a journal; anything else of that name is none of a save's. False when
// nothing may be swept: the start must end, unless the outcome says it may go on.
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
        const std::optional<Journal> read = readJournal(*bytes);
        const std::optional<bool> trusted =
            !read ? false : read->proven ? true : namesItsSave(fs, read->entries, journal == kUndoJournal);
        if (!trusted) {
            result.outcome = Recovery::CannotTell;
            return false;
        }
        if (*trusted) {
            if (act == Act::LookOnly) {
                result.outcome = Recovery::SaveWaits;
                return false;
            }
            recoverFromJournal(fs, journal, read->entries, result);
            if (result.outcome == Recovery::Failed)
                return false;
            // No save writes while a journal stands, so another one is of a folder put together
            // by hand: it and its helper files wait for the next start, as they do when that
            // cannot be told.
            const std::optional<Kind> other = fs.kindOf(journal == kUndoJournal ? kJournal : kUndoJournal);
            result.anotherSaveWaits = other == Kind::File;
            return other && !result.anotherSaveWaits;
        }
        if (read)
            result.mismatchedJournals << journal;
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
