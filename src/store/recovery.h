#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The start-up recovery of saves (saveset.h): a save that a process left unfinished is
// finished, or undone, before anything else, and the helper files that killed saves left
// are removed. It runs only while the program holds its data folder (folderlock.h), so it
// never takes a live save of another copy for an interrupted one; beside a linked data
// file's target, in another folder, it removes helper files only while it holds that folder
// too and no save waits there.
namespace store {

enum class Recovery {
    NothingPending,
    Finished,
    Undone,
    FilesLost,  // undone, but a file of the set is gone: neither in place nor kept as its old file
    Failed,     // neither finished nor undone: the journal stays
    CannotTell, // the file system could not say whether a save waits, or what its journal holds
    // The journal holds no journal (its bytes are damaged) and helper files stand: a save may be
    // midway, and nothing is changed.
    JournalUnreadable,
    // The journal holds no journal and no save is midway, but it could not be kept under
    // another name: nothing is changed.
    JournalNotKept,
    // Found by looking only (findInterruptedSave): a save waits to be finished or undone.
    SaveWaits,
};

// A file of an interrupted save that is gone, and where the records it was to be saved with
// are kept (empty: nowhere).
struct LostFile
{
    QString file;
    QString keptAs;
    friend bool operator==(const LostFile &, const LostFile &) = default;
};

// A file the start-up check kept under another name, where no sweep removes it and no save
// writes.
struct KeptFile
{
    QString name;
    QString keptAs;
    friend bool operator==(const KeptFile &, const KeptFile &) = default;
};

struct RecoveryResult
{
    Recovery outcome = Recovery::NothingPending;
    QStringList files;          // the set of the interrupted save
    std::vector<LostFile> lost; // FilesLost
    QStringList restored;       // files that were missing and were put back from their old copy
    std::vector<KeptFile> keptJournals{}; // journals that held no journal, as no save was midway
    QString unreadableJournal{};          // JournalUnreadable, JournalNotKept
    // Of those journals, the ones whose bytes do list files, but not as the folder's helper
    // files show a save's (cut short, or naming no save that stands).
    QStringList mismatchedJournals{};
    QStringList helpers{};                // JournalUnreadable: the helper files that stand
    // Helper files that may be the only copy of a missing data file's records, kept under a
    // backup name; and whether some such file could not be kept (or its folder not looked
    // through), so that the start must end before a creation makes the folder look whole.
    std::vector<KeptFile> keptCopies{};
    bool copiesNotKept = false;
    // The other journal still stands after one was acted on: a second save waits, which the
    // next start acts on; nothing is swept, and the start must end.
    bool anotherSaveWaits = false;
    QStringList unkeptCopies{}; // such files that stay under their names, as they could not be kept
};

// Finishes (or, when that fails, undoes) a save in the current directory that a process
// left unfinished, then removes the helper files killed saves left there and beside the
// targets of linked data files. An old copy whose file is missing is put back, never
// removed; only files are removed, never a folder or a link of that name. While a data file
// of a folder is missing (or of zero bytes), a helper file there may be the only copy of its
// records: none is removed, and each that holds records is kept as NAME.BAK (numbered when
// taken) instead. A journal that proves itself whole is acted on; one that cannot (an earlier
// version's, or one cut short or damaged) only when it names data files and every helper file
// standing beside them. A journal that is no journal is kept under a free name (kJournal +
// kUnreadableSuffix, numbered when taken) when no helper file of any save stands beside the
// data files or their targets, so no save is midway; otherwise nothing is changed.
RecoveryResult recoverInterruptedSave();

// What a copy that may not save finds in the current directory, looking only and judging as
// recoverInterruptedSave judges: a save that waits (SaveWaits), a journal that is no journal
// while helper files stand (JournalUnreadable), CannotTell, or NothingPending (a journal that
// is no journal, with no save midway, is left as it is).
RecoveryResult findInterruptedSave();

} // namespace store
