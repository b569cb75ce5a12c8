#pragma once

#include "store/filesystem.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The steps that saveSet and the start-up recovery share: a set's files with their helper
// names, its journal, and the two ways out of a committed save, finishing and undoing. Every
// step goes through the file system of store/filesystem.h. Used by saveset.cpp and
// recovery.cpp only.
namespace store::savesteps {

// One file of a set: the file replaced, whether it was there before the save, and its two
// helper files beside it, numbered (-1 for the names of earlier versions, made after the file).
struct Entry
{
    QString name;
    bool existed = false;
    QString newName;
    QString oldName;
    int number = -1;
};

// A save's files and the directories it must make lasting, with its journal and the name
// the journal takes while the save is undone.
struct Set
{
    std::vector<Entry> entries;
    QStringList directories;
    QString journal;
    QString undoJournal;
};

QString inDirectory(const QString &directory, const QString &name);

// The helper files of a set's file numbered `number` (numbered names).
Entry numberedEntry(const QString &name, bool existed, int number);

Set setOf(const std::vector<Entry> &entries, const QString &journalDirectory);

// The journal of a set: which file had its helpers under which number, with the count of its
// files first and a checksum of its bytes last, so that a journal cut short or damaged is
// known for one.
QByteArray journalBytes(const std::vector<Entry> &entries);

// A journal read back: its entries, and whether it proves itself whole. A journal of an
// earlier version carries no proof, and neither does one whose count or checksum is wrong:
// its entries may be fewer than its save had.
struct Journal
{
    std::vector<Entry> entries;
    bool proven = false;
};
// The journal the bytes hold, of this version or an earlier one; nothing when they hold none
// (no format, a line that is no entry, or a last line without its line end).
std::optional<Journal> readJournal(const QByteArray &bytes);

// True when the name is held by anything at all; nothing when the file system cannot tell.
std::optional<bool> present(FileSystem &fs, const QString &name);

// The end of a chain of symbolic links (the name itself when it is no link), the hops bounded
// as the system bounds them: a chain still at a link after kMaxLinkHops hops (a circle of
// links) leads to no file. Nothing when a step fails.
inline constexpr int kMaxLinkHops = 40;
struct LinkEnd
{
    QString name;
    FileSystem::Kind kind;
};
// `stoppedAt`, when given, is set to the name at which a failed step stopped.
std::optional<LinkEnd> linkEnd(FileSystem &fs, const QString &name, QString *stoppedAt = nullptr);

bool syncAll(FileSystem &fs, const Set &set);

// The steps after the commit point, for a save and for the start-up check alike: the commit
// made lasting, every new file put in its place, the set checked in place and made lasting,
// and the journal and the old files removed. Safe to run again on a set it left halfway.
// When a step fails: the entry it worked on (0 for the journal and the directories).
std::optional<std::size_t> finish(FileSystem &fs, const Set &set);

enum class Undo {
    Done,       // every file is as before the save
    FilesLost,  // a file that was there before is neither in place nor kept as its old file
    NotPossible // a step failed
};

// Puts every old file back and removes the new files, from a journal already renamed to the
// undo journal (so that a later start never finishes a set that was partly undone). Safe to
// run again on a set it left halfway. When files are lost, the undo journal and the helper
// files stay for the caller.
Undo undo(FileSystem &fs, const Set &set);
// Renames the journal to the undo journal, then undoes.
Undo startUndo(FileSystem &fs, const Set &set);
// The files of a set that was undone that are no longer there, though they were before the
// save; nothing when the file system cannot tell.
std::optional<std::vector<Entry>> lostFiles(FileSystem &fs, const Set &set);

} // namespace store::savesteps
