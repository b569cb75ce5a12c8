/*
 * Tests the start of the program against a scratch data folder, mainly platform::startupCheck and
 * platform::holdDataFolder, by comparing the messages the recorder caught and the folder's
 * contents before and after. Starts with missing or empty data files must create the missing set,
 * with -1 as the first line of each file, and keep any file holding records as a numbered .BAK
 * copy. Unreadable files, refused creations and a lock name held by a folder must change nothing.
 * A creation faulted or killed at any step must leave either the old set or the whole new set,
 * which the next start completes. Copies that cannot make their lock file must show the files
 * without saving, or stop when an interrupted save is waiting. A lock test calls holdDataFolder
 * before startupCheck, and saves are re-enabled with barSaves before a second copy takes the lock.
 */
#include "platform/storemessages.h"

#include "kit/datafiles.h"
#include "kit/faultyfs.h"
#include "kit/testenv.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The order here is the order allFiles reports, so index 0 is the course file and indexes 1 to 3
// are the round files that later tests pick out by position.
const QStringList kNames{u"VEMTORBF"_s, u"VERUNDAR"_s, u"VERUNDAH"_s, u"VERUNDAK"_s};
// What a creation of the course set writes to all four files: -1 as a bare number. The "first
// start" row expects it in every file.
const QByteArray kNumberEmpty = "-1\r\n";
// The quoted form that a round-set creation writes to the three round files, while VEMTORBF keeps
// the bare-number form, as in the {n, t, t, t} rows.
const QByteArray kTextEmpty = "\"-1\"\r\n";

// Shown first when VEMTORBF is missing and names all four files. The style number 48 is only
// compared as recorded; errorMessage uses it too.
const RecordedMessage kCourseFirst{
    u"Du saknar en fil som heter VEMTORBF. Jag kommer nu att skapa filerna VEMTORBF, VERUNDAR, VERUNDAH och "
    u"VERUNDAK och lägga dem i samma bibliotek som din .EXE fil ligger i."_s,
    u"INFORMATION     (fil saknas)"_s, 48};
// The two second messages differ only in their last punctuation mark, so each expectation must use
// the one that matches its creation.
const RecordedMessage kCourseSecond{
    u"Jag har nu skapat filerna eftersom programmet kräver dessa filer. Var vänlig "
    u"och starta om programmet!"_s,
    u"Information"_s, 0};
const RecordedMessage kRoundSecond{
    u"Jag har nu skapat filerna eftersom programmet kräver dessa filer. Var vänlig "
    u"och starta om programmet."_s,
    u"Information"_s, 0};

// Built per file because the text names the missing round file. The list of files it will create
// leaves out VEMTORBF.
RecordedMessage roundFirst(const QString &name)
{
    return {
        u"Du saknar en fil som heter %1. Jag kommer nu att skapa filerna VERUNDAR, VERUNDAH och VERUNDAK och "
        u"lägga dem i samma bibliotek som din .EXE fil ligger i. Jag skriver in -1 på första raden och "
        u"sparar "
        u"filerna."_s.arg(name),
        u"INFORMATION     (fil saknas)"_s, 48};
}

// One is expected for each file kept as a backup, in file order. `copy` is the free name that was
// chosen, e.g. VERUNDAR.BAK2 when VERUNDAR.BAK was already taken.
RecordedMessage keptMessage(const QString &name, const QString &copy)
{
    return {u"Den gamla filen %1 har sparats som %2."_s.arg(name, copy), u"Information"_s, 0};
}

RecordedMessage errorMessage(const QString &text)
{
    return {text, u"FELMEDDELANDE"_s, 48};
}

// "(missing)" stands in for an absent file, so that a missing file and a file of zero bytes
// compare as different.
std::vector<QByteArray> allFiles()
{
    std::vector<QByteArray> files;
    for (const QString &name : kNames)
        files.push_back(fileExists(name) ? readFile(name) : QByteArray("(missing)"));
    return files;
}

TEST(Startup, AllFilesPresentShowsTheMainWindow)
{
    writeEkbacken();
    const std::vector<QByteArray> before = allFiles();
    EXPECT_TRUE(platform::startupCheck());
    EXPECT_TRUE(recorder().messages.empty());
    EXPECT_EQ(allFiles(), before);
    // The recorder counts no end of the program on a normal start.
    EXPECT_EQ(recorder().ends, 0);
}

// Each start with a missing file runs the creation of the first missing one only.
TEST(Startup, CreationRowsMakeTheirSetWithExactBytesAndMessages)
{
    // Short local names keep each row of the table below on one line.
    const QByteArray n = kNumberEmpty;
    const QByteArray t = kTextEmpty;
    const QByteArray missing = "(missing)";
    const struct
    {
        const char *name;
        QStringList absent;
        // When set, the absent names are written back as empty files. The course row shows that a
        // file of zero bytes is handled like a missing one.
        bool zeroBytes;
        std::vector<QByteArray> after;
        std::vector<RecordedMessage> messages;
    } cases[] = {
        {"first start", kNames, false, {n, n, n, n}, {kCourseFirst, kCourseSecond}},
        {"course file of zero bytes", {u"VEMTORBF"_s}, true, {n, n, n, n}, {kCourseFirst, kCourseSecond}},
        {"round file", {u"VERUNDAR"_s}, false, {n, t, t, t}, {roundFirst(u"VERUNDAR"_s), kRoundSecond}},
        {"stroke file", {u"VERUNDAH"_s}, false, {n, t, t, t}, {roundFirst(u"VERUNDAH"_s), kRoundSecond}},
        {"extended file", {u"VERUNDAK"_s}, true, {n, t, t, t}, {roundFirst(u"VERUNDAK"_s), kRoundSecond}},
        {"course and stroke files",
         {u"VEMTORBF"_s, u"VERUNDAH"_s},
         false,
         {n, n, n, n},
         {kCourseFirst, kCourseSecond}},
    };
    // Each case gets its own data folder and a cleared recorder, so no case sees another's files
    // or messages.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ScopedDataDir dir;
        recorder().clear();
        // The files start with no records, so the creation has nothing to keep. The count of four
        // files at the end proves that no backup was made.
        writeEmptyFiles();
        for (const QString &name : c.absent) {
            QFile::remove(name);
            if (c.zeroBytes)
                writeFile(name, QByteArray());
        }
        // A start that created files returns false, so the main window is not shown after the
        // restart message.
        EXPECT_FALSE(platform::startupCheck());
        EXPECT_EQ(allFiles(), c.after);
        EXPECT_EQ(recorder().messages, c.messages);
        EXPECT_EQ(QDir().entryList(QDir::Files).size(), 4) << "no backup of an empty file";
    }
}

// VERUNDAK is missing, so the round set is created. VERUNDAR holds records and VERUNDAH holds
// bytes that are no data file; both are non-empty, so both are kept.
TEST(Startup, CreationKeepsFilesWithRecordsAsBackups)
{
    writeEkbacken();
    QFile::remove(u"VERUNDAK"_s);
    // Takes the first backup name, so the copy of VERUNDAR must go to VERUNDAR.BAK2 and this file
    // must stay as it is.
    writeFile(u"VERUNDAR.BAK"_s, "taken");
    const QByteArray rounds = readFile(u"VERUNDAR"_s);
    writeFile(u"VERUNDAH"_s, "not a data file\r\n");
    EXPECT_FALSE(platform::startupCheck());
    EXPECT_EQ(recorder().messages, (std::vector<RecordedMessage>{
                                       roundFirst(u"VERUNDAK"_s),
                                       keptMessage(u"VERUNDAR"_s, u"VERUNDAR.BAK2"_s),
                                       keptMessage(u"VERUNDAH"_s, u"VERUNDAH.BAK"_s),
                                       kRoundSecond,
                                   }));
    EXPECT_EQ(readFile(u"VERUNDAR.BAK"_s), QByteArray("taken"));
    EXPECT_EQ(readFile(u"VERUNDAR.BAK2"_s), rounds);
    EXPECT_EQ(readFile(u"VERUNDAH.BAK"_s), QByteArray("not a data file\r\n"));
    // A round-set creation leaves the course file alone.
    EXPECT_EQ(readFile(u"VEMTORBF"_s), fileBytes(ekbackenCourseLines()));
    EXPECT_EQ(allFiles()[1], kTextEmpty);
    EXPECT_EQ(allFiles()[2], kTextEmpty);
    EXPECT_EQ(allFiles()[3], kTextEmpty);
}

// VEMTORBF is missing, so the course set is created. VERUNDAK is first given empty contents, so it
// holds no records and gets no backup, while the two round files with records are kept.
TEST(Startup, CreationOfTheCourseSetKeepsTheRoundFiles)
{
    writeEkbacken();
    QFile::remove(u"VEMTORBF"_s);
    writeFile(u"VERUNDAK"_s, kTextEmpty);
    EXPECT_FALSE(platform::startupCheck());
    EXPECT_EQ(recorder().messages, (std::vector<RecordedMessage>{
                                       kCourseFirst,
                                       keptMessage(u"VERUNDAR"_s, u"VERUNDAR.BAK"_s),
                                       keptMessage(u"VERUNDAH"_s, u"VERUNDAH.BAK"_s),
                                       kCourseSecond,
                                   }));
    // After a course creation all four files hold the bare-number form, the round files included.
    EXPECT_EQ(allFiles(), (std::vector<QByteArray>{kNumberEmpty, kNumberEmpty, kNumberEmpty, kNumberEmpty}));
    EXPECT_FALSE(fileExists(u"VERUNDAK.BAK"_s));
}

// A data file that cannot be read ends the start with nothing changed; after a recovery that
// changed files and said so, only that file is said to be as it was.
TEST(Startup, FileThatExistsButCannotBeReadChangesNothing)
{
    // Each row makes one data file unreadable, with or without a missing sibling that sends the
    // start toward a creation.
    const struct
    {
        const char *name;
        QString missing;
        QString unreadable;
        bool oldCopyLeft; // a save's old copy, kept by the recovery as a data file is missing
    } cases[] = {
        {"checked file", QString(), u"VERUNDAR"_s, false},
        {"sibling of a missing file", u"VEMTORBF"_s, u"VERUNDAK"_s, false},
        {"after an old copy was kept", u"VERUNDAK"_s, u"VERUNDAH"_s, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ScopedDataDir dir;
        recorder().clear();
        writeEkbacken();
        // With a file missing, the start heads for a creation and meets the unreadable file as one
        // of the siblings it would replace.
        if (!c.missing.isEmpty())
            QFile::remove(c.missing);
        QFile::remove(c.unreadable);
        ASSERT_TRUE(QDir().mkdir(c.unreadable)); // exists, cannot be read even by root
        std::vector<RecordedMessage> told;
        // With a data file missing, a leftover helper file is renamed to .BAK and reported. That
        // happens before the unreadable file stops the start, so the rename is the one change that
        // stays.
        if (c.oldCopyLeft) {
            writeFile(u"vemtor-gammal-0"_s, "an old copy");
            told.push_back({u"En datafil saknas, så en fil som ett sparande lämnade kvar kan vara den enda kopian av "
                            u"dess poster. Filen vemtor-gammal-0 har sparats som vemtor-gammal-0.BAK. En fil som heter "
                            u"vemtor-gammal är en datafil från före sparandet, och en fil som heter vemtor-ny är en "
                            u"datafil som skulle sparas."_s,
                            u"Information"_s, 0});
        }
        // The expected listing applies that rename in advance. For the other rows no name matches
        // and the listing is unchanged.
        const QStringList before =
            QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot).replaceInStrings(u"gammal-0"_s, u"gammal-0.BAK"_s);
        EXPECT_FALSE(platform::startupCheck());
        // After the recovery has changed files, the message says only that this file is as it was;
        // otherwise it says nothing changed.
        told.push_back(errorMessage(u"Filen %1 finns men går inte att läsa. %2"_s.arg(
            c.unreadable, c.oldCopyLeft ? u"Den har inte ändrats."_s : u"Ingenting har ändrats."_s)));
        EXPECT_EQ(recorder().messages, told);
        EXPECT_EQ(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    }
}

// A creation that is refused says why, as a refused save does, and makes nothing: the
// backups and the new files are made together or not at all.
TEST(Startup, FailedCreationIsReportedWithItsReasonInsteadOfSuccess)
{
    // The refusal text for a creation. Each row's reason follows "eftersom".
    const QString cannot = u"Filen %1 kunde inte skapas, eftersom %2."_s;
    const struct
    {
        const char *name;
        std::function<void()> arrange; // VERUNDAK is missing; VERUNDAH holds records
        std::function<QString()> told;
    } cases[] = {
        {"a link into a folder that is not there",
         [] { ASSERT_TRUE(QFile::link(u"nowhere/VERUNDAK"_s, u"VERUNDAK"_s)); },
         [&] {
             // The reason names the link's target as an absolute path, resolved against the
             // current folder.
             return cannot.arg(u"VERUNDAK"_s, u"den länkar till %1, och mappen som den filen ska ligga i finns "
                                              u"inte"_s.arg(QDir::current().absoluteFilePath(u"nowhere/VERUNDAK"_s)));
         }},
        {"a link to a name with a line break",
         [] {
             ASSERT_TRUE(QDir().mkdir(u"other"_s));
             // The link itself has a plain name; only its target holds the line break, which must
             // still refuse the creation.
             ASSERT_TRUE(QFile::link(u"other/VER\nUNDAK"_s, u"VERUNDAK"_s));
         },
         [&] {
             return cannot.arg(u"VERUNDAK"_s,
                               u"namnet på filen, eller på filen den länkar till, har en radbrytning"_s);
         }},
        {"a link to a name too long", [] { ASSERT_TRUE(QFile::link(QString(300, u'x'), u"VERUNDAK"_s)); },
         [&] { return cannot.arg(u"VERUNDAK"_s, u"namnet på filen den länkar till är för långt"_s); }},
        {"a circle of links",
         [] {
             // Two links that point at each other, so following either never reaches a file.
             ASSERT_TRUE(QFile::link(u"VERUNDAK.loop"_s, u"VERUNDAK"_s));
             ASSERT_TRUE(QFile::link(u"VERUNDAK"_s, u"VERUNDAK.loop"_s));
         },
         [&] {
             return cannot.arg(u"VERUNDAK"_s,
                               u"den är en länk som aldrig leder fram till en fil: länkarna går runt i en "
                               u"cirkel, eller är fler än systemet följer"_s);
         }},
        {"a folder with the journal's name", [] { ASSERT_TRUE(QDir().mkdir(u"vemtor-sparar"_s)); },
         [&] {
             // A held journal name refuses the whole set, and the message names VERUNDAR, the
             // set's first file, rather than the missing VERUNDAK.
             return cannot.arg(u"VERUNDAR"_s, u"VEMTOR behöver namnet vemtor-sparar när det sparar, och det finns en "
                                              u"mapp med det namnet. Flytta den eller byt namn på den"_s);
         }},
        {"a folder with an earlier version's new journal's name",
         [] { ASSERT_TRUE(QDir().mkdir(u"vemtor-sparar.vemtor-ny"_s)); },
         [&] {
             // The journal name with the .vemtor-ny suffix also counts as a name the save needs,
             // so a folder there refuses the creation.
             return cannot.arg(u"VERUNDAR"_s, u"VEMTOR behöver namnet vemtor-sparar.vemtor-ny när det sparar, och det "
                                              u"finns en mapp med det namnet. Flytta den eller byt namn på den"_s);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ScopedDataDir dir;
        recorder().clear();
        writeEkbacken();
        QFile::remove(u"VERUNDAK"_s);
        ASSERT_NO_FATAL_FAILURE(c.arrange());
        // QDir::System makes the listing include the links made above, whose targets are missing,
        // so a link that was removed or replaced would show.
        const QStringList before = QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
        const QByteArray strokes = readFile(u"VERUNDAH"_s);
        EXPECT_FALSE(platform::startupCheck());
        EXPECT_EQ(recorder().messages,
                  (std::vector<RecordedMessage>{roundFirst(u"VERUNDAK"_s), errorMessage(c.told())}));
        EXPECT_EQ(readFile(u"VERUNDAH"_s), strokes);
        EXPECT_EQ(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), before);
    }
}

// The creation with its backups, every step failing and dying: right after, the old set or
// the new set with a true message; after the next start, the new set with each backup once.
TEST(Startup, CreationIsWholeWhereverItFailsOrStops)
{
    // The records the creation must keep, read back as the contents of VERUNDAR.BAK2 and
    // VERUNDAH.BAK.
    const QByteArray rounds = fileBytes(ekbackenRoundLines());
    const QByteArray strokes = fileBytes(ekbackenStrokeLines());
    DirectoryBytes old;
    // Runs before every walked step, rebuilding the same folder and recording its contents as the
    // old set.
    const auto prepare = [&old] {
        writeEkbacken();
        QFile::remove(u"VERUNDAK"_s);
        writeFile(u"VERUNDAR.BAK"_s, "taken");
        old = directoryBytes();
    };
    // The whole new set: the old folder plus both backups, with the three round files emptied.
    // VERUNDAR.BAK keeps "taken".
    const auto created = [&] {
        DirectoryBytes files = old;
        files[u"VERUNDAR.BAK2"_s] = rounds;
        files[u"VERUNDAH.BAK"_s] = strokes;
        for (const QString &name : {u"VERUNDAR"_s, u"VERUNDAH"_s, u"VERUNDAK"_s})
            files[name] = kTextEmpty;
        return files;
    };
    const std::vector<RecordedMessage> success{
        roundFirst(u"VERUNDAK"_s),
        keptMessage(u"VERUNDAR"_s, u"VERUNDAR.BAK2"_s),
        keptMessage(u"VERUNDAH"_s, u"VERUNDAH.BAK"_s),
        kRoundSecond,
    };
    // The five files of the creation's save, which fileOfStep matches against a step's action to
    // name the file that failed.
    const QStringList set{u"VERUNDAR"_s, u"VERUNDAH"_s, u"VERUNDAK"_s, u"VERUNDAR.BAK2"_s, u"VERUNDAH.BAK"_s};
    const RecordedMessage cannotTell = errorMessage(
        u"Det gick inte att se efter om ett sparande avbröts i den här mappen. VEMTOR avslutas."_s);
    const RecordedMessage helpersNotLookedFor = errorMessage(
        u"En datafil saknas, så filer som ett sparande lämnade kvar kan vara de enda kopiorna av dess poster. En fil "
        u"som heter vemtor-gammal är en datafil från före sparandet, och en fil som heter vemtor-ny är en datafil som "
        u"skulle sparas. Det gick inte att leta upp alla sådana filer och spara dem under andra namn. Flytta filerna "
        u"som heter vemtor-gammal eller vemtor-ny ur mappen och starta VEMTOR igen. VEMTOR avslutas."_s);
    // As used here, each callback receives the walked step with its 1-based number, its action,
    // the full action log, and whether the run died there or only failed.
    walkEveryStep(prepare, [] { platform::startupCheck(); },
                  [&](const WalkStep &walk, bool died) {
                      // Both come from the action log. The checks below require the commit to come
                      // before the step that marks the save as done.
                      const int done = doneStep(walk.actions);
                      const int commit = commitStep(walk.actions);
                      ASSERT_GT(commit, 0);
                      ASSERT_GT(done, commit);
                      // Before the creation's save: the look for an interrupted save, whose
                      // failure ends the program, the sweep, whose failure leaves a stray but,
                      // as a data file is missing, ends it when the folder cannot be looked
                      // through, and the reading of the files to keep, whose failure ends it too.
                      // The save begins after the files to keep were read, at the first file of its set.
                      const auto lastRead =
                          std::find_if(walk.actions.rbegin(), walk.actions.rend(),
                                       [](const QString &action) { return action.startsWith(u"read "_s); });
                      ASSERT_NE(lastRead, walk.actions.rend());
                      // rend minus a reverse iterator is the 1-based position of the element it
                      // points at. If the last read is the 4th action, saveStart is 5, and the 5th
                      // action must be "kind VERUNDAR".
                      const int saveStart = int(walk.actions.rend() - lastRead) + 1;
                      ASSERT_EQ(walk.actions[std::size_t(saveStart - 1)], u"kind VERUNDAR"_s);
                      const bool before = walk.step < saveStart;
                      const bool lookedForAJournal =
                          before &&
                          QRegularExpression(u"^kind vemtor-(sparar|angrar)$"_s).match(walk.action).hasMatch();
                      const bool listedTheFolder = before && walk.action == u"list ."_s;
                      const bool readAFileToKeep = before && walk.action.startsWith(u"read "_s);
                      // A fault after the save is done finds the set already whole. A failing step
                      // before the save that is not a journal look, a listing or a read is one the
                      // creation passes over, so it still completes.
                      const bool madeBeforeTheFault =
                          walk.step > done ||
                          (before && !lookedForAJournal && !listedTheFolder && !readAFileToKeep && !died);
                      const QString failed = fileOfStep(walk.action, set);
                      std::vector<RecordedMessage> told{roundFirst(u"VERUNDAK"_s)};
                      // A death before the save has shown nothing. A death after it began has
                      // shown only the first message.
                      if (died)
                          told = before ? std::vector<RecordedMessage>{} : told;
                      else if (lookedForAJournal)
                          told = {cannotTell};
                      else if (listedTheFolder)
                          told = {helpersNotLookedFor};
                      else if (readAFileToKeep)
                          told = {errorMessage(u"Filen %1 finns men går inte att läsa. Ingenting har ändrats."_s.arg(
                              walk.action.mid(5)))};
                      else if (madeBeforeTheFault)
                          told = success;
                      else
                          told.push_back(errorMessage(u"Filen %1 kunde inte skapas."_s.arg(failed)));
                      EXPECT_EQ(recorder().messages, told);
                      // A death, or a failed removal of a helper file, may leave a stray file, so
                      // only the other paths compare the whole folder right away.
                      const bool strayMayStay = died || walk.action.startsWith(u"remove "_s);
                      EXPECT_TRUE(strayMayStay || directoryBytes() == (madeBeforeTheFault ? created() : old));

                      recorder().clear();
                      // Killed after the commit but before the save was marked done, the journal
                      // lets the next start finish the save and say so.
                      const bool finishedAtStart = died && walk.step > commit && walk.step <= done;
                      const bool whole = finishedAtStart || madeBeforeTheFault;
                      // The next start returns true only when the set was already whole. Otherwise
                      // it finishes or redoes the creation, and either way the folder ends as the
                      // created set with each backup made once.
                      EXPECT_EQ(platform::startupCheck(), whole);
                      EXPECT_EQ(directoryBytes(), created());
                      QStringList toldAtStart;
                      if (finishedAtStart)
                          toldAtStart << u"Sparandet av VERUNDAR, VERUNDAH, VERUNDAK, VERUNDAR.BAK2 och "
                                         u"VERUNDAH.BAK avbröts innan det var klart. Det har nu gjorts klart."_s;
                      else if (!whole)
                          for (const RecordedMessage &message : success)
                              toldAtStart << message.text;
                      EXPECT_EQ(recorder().messageTexts(), toldAtStart);
                  });
}

} // namespace

namespace {

// A second copy on a folder that a copy holds says so and goes no further; a copy on another
// folder starts.
TEST(Startup, ASecondCopyOnTheSameFolderOnlyTells)
{
    store::FolderLock first;
    ASSERT_TRUE(platform::holdDataFolder(first));
    EXPECT_TRUE(recorder().messages.empty());
    // A second lock on the folder the first one holds is refused with an information message and
    // no error.
    store::FolderLock second;
    EXPECT_FALSE(platform::holdDataFolder(second));
    EXPECT_EQ(recorder().messages,
              (std::vector<RecordedMessage>{
                  {u"VEMTOR är redan igång med filerna i den här mappen."_s, u"INFORMATION"_s, 48}}));

    recorder().clear();
    // The new data folder is the one a third lock then takes, and no lock holds it yet.
    ScopedDataDir otherFolder;
    store::FolderLock elsewhere;
    EXPECT_TRUE(platform::holdDataFolder(elsewhere));
    EXPECT_TRUE(recorder().messages.empty());
}

} // namespace

namespace {

// A lock file's name held by a folder stops the start with a message that names it, not with
// the message of a running copy; nothing is read or written.
TEST(Startup, ALockNameThatCannotBeALockFileIsNamedAndEndsTheStart)
{
    // A folder under the lock's name cannot serve as the lock file, so the start ends naming it
    // rather than claiming another copy runs.
    ASSERT_TRUE(QDir().mkdir(u"vemtor-igang"_s));
    store::FolderLock lock;
    EXPECT_FALSE(platform::holdDataFolder(lock));
    EXPECT_EQ(recorder().messages,
              (std::vector<RecordedMessage>{errorMessage(u"Filen vemtor-igang i den här mappen kan inte användas som "
                                                         u"lås. Ta bort den och starta VEMTOR igen."_s)}));
}

// A copy that cannot make its lock file says once that nothing can be saved and why, shows the
// files, and refuses every save.
TEST(Startup, ACopyWithoutItsLockSaysSoOnceAndSavesNothing)
{
    writeEkbacken();
    const DirectoryBytes before = directoryBytes();
    // The folder given here does not exist, so the lock file cannot be made, yet the start still
    // goes on to show the files.
    store::FolderLock lock(u"no such folder"_s);
    EXPECT_TRUE(platform::holdDataFolder(lock));
    EXPECT_TRUE(platform::startupCheck());
    EXPECT_EQ(recorder().messages,
              (std::vector<RecordedMessage>{
                  {u"Ingenting kan sparas i den här mappen: låsfilen vemtor-igang kunde inte skapas där, kanske för "
                   u"att disken är full. Filerna kan visas, men inte ändras."_s,
                   u"INFORMATION"_s, 48}}));
    recorder().clear();
    // Every save is now refused with a single message, and the folder stays as it was.
    EXPECT_FALSE(platform::reportSave(store::saveSet({{u"VERUNDAR"_s, "-1\r\n"}})));
    EXPECT_EQ(recorder().messages.size(), 1u);
    EXPECT_EQ(directoryBytes(), before);
}

} // namespace

namespace {

// A round save killed after VERUNDAR was moved aside, its journal left as the save left it or
// renamed as when an undo had begun. A copy that cannot make its lock file says that only a
// copy that may save can finish it, with the reason, and ends changing nothing; a copy that
// holds the lock then finishes or undoes it.
TEST(Startup, ACopyWithoutItsLockLeavesAWaitingSaveAndEnds)
{
    const std::vector<store::FileContent> newRounds{{u"VERUNDAR"_s, "0\r\n\"new rounds\"\r\n"},
                                                    {u"VERUNDAH"_s, "0\r\n\"new strokes\"\r\n"}};
    const QString names = u"Sparandet av VERUNDAR och VERUNDAH avbröts innan det var klart. "_s;
    const struct
    {
        QString journal;
        bool saved; // by the copy that holds the lock
        RecordedMessage told;
    } cases[] = {
        {u"vemtor-sparar"_s, true, {names + u"Det har nu gjorts klart."_s, u"Information"_s, 0}},
        {u"vemtor-angrar"_s, false,
         errorMessage(names + u"Det har nu ångrats, och filerna är som före sparandet."_s)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.journal.toStdString());
        ScopedDataDir dir;
        recorder().clear();
        writeEkbacken();
        const DirectoryBytes old = directoryBytes();
        {
            FaultyFileSystem fs;
            // The run dies at the rename that would put the new VERUNDAR in place, after the old
            // one was moved aside, and leaves the journal behind.
            fs.dieAtFirst = u"rename vemtor-ny-0 VERUNDAR"_s;
            EXPECT_THROW(store::saveSet(newRounds), SimulatedDeath);
        }
        // The undo row renames the journal, as a start does when an undo has begun.
        ASSERT_TRUE(c.journal == u"vemtor-sparar"_s || QFile::rename(u"vemtor-sparar"_s, c.journal));
        const DirectoryBytes killed = directoryBytes();

        store::FolderLock withoutLock(u"no such folder"_s);
        EXPECT_FALSE(platform::holdDataFolder(withoutLock));
        EXPECT_EQ(recorder().messages,
                  (std::vector<RecordedMessage>{
                      {u"Ett sparande i den här mappen avbröts innan det var klart. Det kan göras klart eller ångras "
                       u"bara när VEMTOR får spara här, men ingenting kan sparas i den här mappen: låsfilen "
                       u"vemtor-igang kunde inte skapas där, kanske för att disken är full. VEMTOR avslutas."_s,
                       u"INFORMATION"_s, 48}}));
        // Without its lock the copy only tells what it found, so the half-made save stays exactly
        // as killed.
        EXPECT_EQ(directoryBytes(), killed);

        recorder().clear();
        // Saves are allowed again before a copy that can take the lock starts in the same process,
        // since the lockless copy barred them.
        store::barSaves(store::SavesBarred::No);
        store::FolderLock lock;
        ASSERT_TRUE(platform::holdDataFolder(lock));
        EXPECT_TRUE(platform::startupCheck());
        EXPECT_EQ(recorder().messages, std::vector<RecordedMessage>{c.told});
        DirectoryBytes after = directoryBytes();
        // The lock file is new to this copy and not part of the old set, so it is left out of the
        // comparison.
        after.erase(u"vemtor-igang"_s);
        DirectoryBytes expected = old;
        // A finished save leaves the new bytes of both files. An undo leaves the old set.
        if (c.saved)
            for (const store::FileContent &file : newRounds)
                expected[file.name] = file.bytes;
        EXPECT_EQ(after, expected);
    }
}

} // namespace

namespace {

// A journal whose bytes are no journal, found by a copy without its lock, is judged as the copy
// that holds the lock judges it, looking only: with no helper file standing no save is midway,
// and the copy shows the files, leaving the journal; with helper files standing it names them
// and ends, as the copy with the lock does after it. Nothing is changed.
TEST(Startup, ACopyWithoutItsLockJudgesAnUnreadableJournalAsACopyWithTheLock)
{
    // Names the helper files that are standing and tells the user how to sort them out, with the
    // journal moved out last.
    const RecordedMessage helpersNamed = errorMessage(
        u"Filen vemtor-sparar går inte att läsa, och filerna vemtor-gammal-0 och vemtor-ny-1 finns kvar, "
        u"så ett sparande kan ha avbrutits halvvägs. Det kan varken göras klart eller ångras, och "
        u"ingenting har ändrats. En fil som heter vemtor-gammal är en datafil från före sparandet, och "
        u"en fil som heter vemtor-ny är en datafil som skulle sparas. Byt namn på de filer du vill "
        u"behålla till datafilernas namn, och flytta de andra ur mappen. Flytta vemtor-sparar ur mappen "
        u"sist, för så länge den finns kvar tar VEMTOR inte bort någon av filerna. VEMTOR avslutas."_s);
    const struct
    {
        const char *name;
        QByteArray journal;
        bool helpers;
        RecordedMessage told;
    } cases[] = {
        {"no helper file", "not a journal\n", false,
         {u"Ingenting kan sparas i den här mappen: låsfilen vemtor-igang kunde inte skapas där, kanske för att "
          u"disken är full. Filerna kan visas, men inte ändras."_s,
          u"INFORMATION"_s, 48}},
        {"helper files standing", "3\n1 0 VERUN", true, helpersNamed},
        // Cut at a line end, it names one file while the other's new file stands: no save waits.
        {"a journal cut at a line end, helper files standing", "3\n1 0 VERUNDAR\n", true,
         {QString(helpersNamed.text).replace(u"går inte att läsa"_s, u"stämmer inte med filerna i mappen"_s),
          helpersNamed.title, helpersNamed.style}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ScopedDataDir dir;
        recorder().clear();
        writeEkbacken();
        if (c.helpers) {
            // The helper files of a half-made save: the old VERUNDAR under its old-copy name and a
            // new strokes file.
            ASSERT_TRUE(QFile::rename(u"VERUNDAR"_s, u"vemtor-gammal-0"_s));
            writeFile(u"vemtor-ny-1"_s, "0\r\n\"new strokes\"\r\n");
        }
        writeFile(u"vemtor-sparar"_s, c.journal);
        const DirectoryBytes before = directoryBytes();

        store::FolderLock withoutLock(u"no such folder"_s);
        // Without its lock, the copy starts only when no helper file stands.
        EXPECT_EQ(platform::holdDataFolder(withoutLock), !c.helpers);
        // The short-circuit runs startupCheck only when there are no helpers; with helpers,
        // holdDataFolder has already ended the start.
        EXPECT_TRUE(c.helpers || platform::startupCheck());
        EXPECT_EQ(recorder().messages, std::vector{c.told});
        EXPECT_EQ(directoryBytes(), before);

        recorder().clear();
        store::barSaves(store::SavesBarred::No);
        store::FolderLock lock;
        ASSERT_TRUE(platform::holdDataFolder(lock));
        // With the lock the verdict is the same: helpers standing end the start with the same
        // message, and no helpers let it go on.
        EXPECT_EQ(platform::startupCheck(), !c.helpers);
        if (c.helpers) {
            EXPECT_EQ(recorder().messages, std::vector{c.told});
        }
    }
}

} // namespace
