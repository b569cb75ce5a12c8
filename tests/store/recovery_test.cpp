#include "store/recovery.h"

#include "kit/datafiles.h"
#include "kit/faultyfs.h"
#include "kit/testenv.h"
#include "platform/storemessages.h"
#include "store/folderlock.h"
#include "store/saveset.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <functional>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QByteArray kNewRounds = "0\r\n\"new rounds\"\r\n";

std::vector<store::FileContent> newRoundFiles()
{
    return {{u"VERUNDAR"_s, kNewRounds},
            {u"VERUNDAH"_s, "0\r\n\"new strokes\"\r\n"},
            {u"VERUNDAK"_s, "0\r\n\"new extended\"\r\n"}};
}

// The names in a folder and the bytes of its files.
DirectoryBytes folderBytes(const QString &folder)
{
    DirectoryBytes files;
    for (const QString &name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        files[name] = readFile(QDir(folder).filePath(name));
    return files;
}

// Folder X's course file links into folder Y. Y's round save was killed after its VERUNDAR
// was moved aside, so Y holds its journal and helper files. X's start leaves them to Y (and
// leaves a stray helper of Y's while a copy holds Y), and Y's start then finishes its save.
TEST(Recovery, AnotherFoldersHelperFilesStayWhileItsSaveWaitsOrACopyHoldsIt)
{
    const QString x = QDir::current().absoluteFilePath(u"X"_s);
    const QString y = QDir::current().absoluteFilePath(u"Y"_s);
    ASSERT_TRUE(QDir().mkdir(x) && QDir().mkdir(y));
    ASSERT_TRUE(QDir::setCurrent(y));
    writeEkbacken();
    {
        FaultyFileSystem fs;
        fs.dieAtFirst = u"rename vemtor-ny-0 VERUNDAR"_s;
        EXPECT_THROW(store::saveSet(newRoundFiles()), SimulatedDeath);
    }
    ASSERT_TRUE(fileExists(u"vemtor-gammal-0"_s) && !fileExists(u"VERUNDAR"_s));
    const DirectoryBytes killed = folderBytes(y);

    ASSERT_TRUE(QDir::setCurrent(x));
    writeEkbacken();
    ASSERT_TRUE(QFile::remove(u"VEMTORBF"_s));
    ASSERT_TRUE(QFile::link(u"../Y/VEMTORBF"_s, u"VEMTORBF"_s));
    EXPECT_TRUE(platform::startupCheck());
    EXPECT_EQ(folderBytes(y), killed);

    ASSERT_TRUE(QDir::setCurrent(y));
    EXPECT_TRUE(platform::startupCheck());
    EXPECT_EQ(recorder().messageTexts(),
              QStringList{u"Sparandet av VERUNDAR, VERUNDAH och VERUNDAK avbröts innan det var klart. Det har nu "
                          u"gjorts klart."_s});
    for (const store::FileContent &file : newRoundFiles())
        EXPECT_EQ(readFile(file.name), file.bytes);

    writeFile(u"vemtor-ny-7"_s, "a stray of Y's");
    {
        store::FolderLock copyOnY(y);
        ASSERT_EQ(copyOnY.take(), store::FolderLock::Taken::Held);
        ASSERT_TRUE(QDir::setCurrent(x));
        EXPECT_TRUE(platform::startupCheck());
        EXPECT_TRUE(QFile::exists(y + u"/vemtor-ny-7"_s));
    }
    EXPECT_TRUE(platform::startupCheck());
    EXPECT_FALSE(QFile::exists(y + u"/vemtor-ny-7"_s));
    EXPECT_FALSE(QFile::exists(y + u"/vemtor-igang"_s));
}

// A save whose file is gone, neither in place nor kept as its old file, cannot be undone to
// what was before: the start says which file is gone and where its records are, if anywhere,
// and never that the files are as before the save.
TEST(Recovery, AnUndoThatFindsAFileGoneNamesItAndWhereItsRecordsAre)
{
    // A journal that proves itself whole is acted on though a file of its set is gone.
    const QByteArray journal = journalOf({u"VERUNDAR"_s, u"VERUNDAH"_s, u"VERUNDAK"_s});
    const QString text = u"Sparandet av VERUNDAR, VERUNDAH och VERUNDAK avbröts innan det var klart och kunde inte "
                         u"ångras helt. "_s;
    const struct
    {
        QString journalName;
        bool newRoundsKept;
        QString told;
    } cases[] = {
        {u"vemtor-sparar"_s, false, text + u"Filen VERUNDAR finns inte längre, och dess poster finns inte kvar."_s},
        {u"vemtor-angrar"_s, true,
         text + u"Filen VERUNDAR finns inte längre. Dess poster, med det som skulle sparas, finns i filen "
                u"VERUNDAR.BAK."_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.journalName.toStdString());
        ScopedDataDir dir;
        recorder().clear();
        writeEkbacken();
        ASSERT_TRUE(QFile::remove(u"VERUNDAR"_s));
        writeFile(c.journalName, journal);
        writeFile(u"vemtor-ny-1"_s, newRoundFiles()[1].bytes);
        writeFile(u"vemtor-ny-2"_s, newRoundFiles()[2].bytes);
        if (c.newRoundsKept)
            writeFile(u"vemtor-ny-0"_s, kNewRounds);

        EXPECT_FALSE(platform::startupCheck()); // the round files are made again
        ASSERT_FALSE(recorder().messages.empty());
        EXPECT_EQ(recorder().messages.front(), (RecordedMessage{c.told, u"FELMEDDELANDE"_s, 48}));
        for (const QString &told : recorder().messageTexts())
            EXPECT_FALSE(told.contains(u"som före sparandet"_s) || told.contains(u"gjorts klart"_s));
        EXPECT_EQ(readFile(u"VERUNDAR.BAK"_s), c.newRoundsKept ? kNewRounds : QByteArray());
        for (const QString &helper : {u"vemtor-ny-0"_s, u"vemtor-ny-1"_s, u"vemtor-ny-2"_s, c.journalName})
            EXPECT_FALSE(fileExists(helper)) << helper.toStdString();
    }
}

// A journal whose bytes are no journal. With no helper file of a save beside the data files or
// their targets no save is midway: its bytes are kept under a free name and the start goes on.
// Otherwise nothing is changed, and the message names the helper files.
TEST(Recovery, AnUnreadableJournalIsKeptWhenNoSaveIsMidwayElseItsHelperFilesAreNamed)
{
    const QString unreadable = u"Filen %1 går inte att läsa, och %2 finns kvar, så ett sparande kan ha avbrutits "
                               u"halvvägs. Det kan varken göras klart eller ångras, och ingenting har ändrats. En fil "
                               u"som heter vemtor-gammal är en datafil från före sparandet, och en fil som heter "
                               u"vemtor-ny är en datafil som skulle sparas. Byt namn på de filer du vill behålla till "
                               u"datafilernas namn, och flytta de andra ur mappen. Flytta %1 ur mappen sist, för så "
                               u"länge den finns kvar tar VEMTOR inte bort någon av filerna. VEMTOR avslutas."_s;
    const QString kept = u"Filen %1 går inte att läsa. Inget sparande var halvvägs, så ingenting behövde göras klart "
                         u"eller ångras. Filen har sparats som %2."_s;
    const struct
    {
        const char *name;
        QString journal;
        QByteArray bytes;
        std::function<void()> arrange;
        QString keptAs; // empty: the start ends
        std::function<QString()> told;
    } cases[] = {
        {"no helper file", u"vemtor-sparar"_s, "not a journal\n", [] {}, u"vemtor-sparar.olaslig"_s,
         [&] { return kept.arg(u"vemtor-sparar"_s, u"vemtor-sparar.olaslig"_s); }},
        {"an empty undo journal, its kept name taken", u"vemtor-angrar"_s, "",
         [] {
             writeFile(u"vemtor-angrar.olaslig"_s, "kept before");
             ASSERT_TRUE(QDir().mkdir(u"vemtor-ny-0"_s)); // a folder is no helper file
         },
         u"vemtor-angrar.olaslig2"_s, [&] { return kept.arg(u"vemtor-angrar"_s, u"vemtor-angrar.olaslig2"_s); }},
        {"a journal cut short, helper files beside the data files", u"vemtor-sparar"_s, "3\n1 0 VERUN",
         [] {
             ASSERT_TRUE(QFile::rename(u"VERUNDAR"_s, u"vemtor-gammal-0"_s));
             writeFile(u"vemtor-ny-1"_s, "0\r\n\"new strokes\"\r\n");
         },
         {}, [&] { return unreadable.arg(u"vemtor-sparar"_s, u"filerna vemtor-gammal-0 och vemtor-ny-1"_s); }},
        {"a journal with CR LF line ends, which no version writes", u"vemtor-sparar"_s,
         journalOf({u"VERUNDAR"_s}).replace("\n", "\r\n"),
         [] {
             ASSERT_TRUE(QFile::rename(u"VERUNDAR"_s, u"vemtor-gammal-0"_s));
             writeFile(u"vemtor-ny-0"_s, kNewRounds);
         },
         {}, [&] { return unreadable.arg(u"vemtor-sparar"_s, u"filerna vemtor-gammal-0 och vemtor-ny-0"_s); }},
        {"a helper file of an earlier version", u"vemtor-angrar"_s, "not a journal\n",
         [] { writeFile(u"VERUNDAH.vemtor-ny"_s, "0\r\n\"new strokes\"\r\n"); }, {},
         [&] { return unreadable.arg(u"vemtor-angrar"_s, u"filen VERUNDAH.vemtor-ny"_s); }},
        {"a helper file beside a linked data file's target", u"vemtor-sparar"_s, "not a journal\n",
         [] {
             ASSERT_TRUE(QDir().mkdir(u"Y"_s));
             ASSERT_TRUE(QFile::rename(u"VEMTORBF"_s, u"Y/VEMTORBF"_s));
             ASSERT_TRUE(QFile::link(u"Y/VEMTORBF"_s, u"VEMTORBF"_s));
             writeFile(u"Y/vemtor-gammal-3"_s, "an old file");
         },
         {},
         [&] {
             return unreadable.arg(u"vemtor-sparar"_s,
                                   u"filen "_s + QDir::current().absoluteFilePath(u"Y/vemtor-gammal-3"_s));
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ScopedDataDir dir;
        recorder().clear();
        writeEkbacken();
        ASSERT_NO_FATAL_FAILURE(c.arrange());
        writeFile(c.journal, c.bytes);
        const DirectoryBytes before = directoryBytes();

        EXPECT_EQ(platform::startupCheck(), !c.keptAs.isEmpty());
        const QString told = c.told();
        EXPECT_EQ(recorder().messages,
                  (std::vector<RecordedMessage>{c.keptAs.isEmpty() ? RecordedMessage{told, u"FELMEDDELANDE"_s, 48}
                                                                   : RecordedMessage{told, u"Information"_s, 0}}));
        DirectoryBytes expected = before;
        if (!c.keptAs.isEmpty()) {
            expected.erase(c.journal);
            expected[c.keptAs] = c.bytes;
        }
        EXPECT_EQ(directoryBytes(), expected);
    }
}

// The keeping of an unreadable journal, each step failing and dying: the journal's bytes stay
// under one of the two names, the data files stay as they were, and what is told is true; the
// next start keeps them if that is not done.
TEST(Recovery, AnUnreadableJournalIsKeptWhereverTheStartFailsOrStops)
{
    const QByteArray bytes = "not a journal\n";
    DirectoryBytes data;
    const auto prepare = [&] {
        writeEkbacken();
        data = directoryBytes();
        writeFile(u"vemtor-sparar"_s, bytes);
    };
    DirectoryBytes keptThere;
    const RecordedMessage kept{u"Filen vemtor-sparar går inte att läsa. Inget sparande var halvvägs, så ingenting "
                               u"behövde göras klart eller ångras. Filen har sparats som vemtor-sparar.olaslig."_s,
                               u"Information"_s, 0};
    const RecordedMessage cannotTell{
        u"Det gick inte att se efter om ett sparande avbröts i den här mappen. VEMTOR avslutas."_s,
        u"FELMEDDELANDE"_s, 48};
    const RecordedMessage notKept{u"Filen vemtor-sparar går inte att läsa och kunde inte sparas under ett annat "
                                  u"namn. Inget sparande var halvvägs, och ingenting har ändrats. Flytta filen ur "
                                  u"mappen och starta VEMTOR igen."_s,
                                  u"FELMEDDELANDE"_s, 48};
    walkEveryStep(prepare, [] { platform::startupCheck(); }, [&](const WalkStep &walk, bool died) {
        const int rename = stepOf(walk.actions, u"rename vemtor-sparar vemtor-sparar.olaslig"_s);
        ASSERT_GT(rename, 0);
        const bool keptBefore = walk.step > rename;
        DirectoryBytes expected = data;
        expected[keptBefore ? u"vemtor-sparar.olaslig"_s : u"vemtor-sparar"_s] = bytes;
        EXPECT_EQ(directoryBytes(), expected);
        std::vector<RecordedMessage> told;
        if (!died)
            told = {keptBefore ? kept : walk.step == rename ? notKept : cannotTell};
        EXPECT_EQ(recorder().messages, told);

        recorder().clear();
        EXPECT_TRUE(platform::startupCheck());
        expected.erase(u"vemtor-sparar"_s);
        expected[u"vemtor-sparar.olaslig"_s] = bytes;
        EXPECT_EQ(directoryBytes(), expected);
        EXPECT_EQ(recorder().messages, keptBefore ? std::vector<RecordedMessage>{} : std::vector{kept});
    });
}

// Two journals that are no journal, the second not kept: the message says what was kept and
// that the rest did not change, never that nothing changed.
TEST(Recovery, AStartThatKeptOneJournalButNotTheOtherSaysWhichChanged)
{
    const auto prepare = [] {
        writeEkbacken();
        writeFile(u"vemtor-sparar"_s, "\xff\n");
        writeFile(u"vemtor-angrar"_s, "");
    };
    int secondRename = 0;
    {
        ScopedDataDir dir;
        prepare();
        FaultyFileSystem counting;
        platform::startupCheck();
        secondRename = stepOf(counting.log, u"rename vemtor-sparar vemtor-sparar.olaslig"_s);
    }
    ASSERT_GT(secondRename, 0);
    prepare();
    recorder().clear();
    {
        FaultyFileSystem fs;
        fs.failing = {secondRename};
        EXPECT_FALSE(platform::startupCheck());
    }
    EXPECT_EQ(recorder().messages,
              (std::vector<RecordedMessage>{
                  {u"Filen vemtor-angrar går inte att läsa. Inget sparande var halvvägs, så ingenting behövde göras "
                   u"klart eller ångras. Filen har sparats som vemtor-angrar.olaslig. Filen vemtor-sparar går inte att "
                   u"läsa och kunde inte sparas under ett annat namn. Inget sparande var halvvägs, och filen "
                   u"vemtor-sparar och datafilerna har inte ändrats. Flytta filen ur mappen och starta VEMTOR igen."_s,
                   u"FELMEDDELANDE"_s, 48}}));
    EXPECT_EQ(readFile(u"vemtor-sparar"_s), QByteArray("\xff\n"));
    EXPECT_TRUE(fileExists(u"vemtor-angrar.olaslig"_s));
}

const QString kHelperKinds = u"En fil som heter vemtor-gammal är en datafil från före sparandet, och en fil som heter "
                             u"vemtor-ny är en datafil som skulle sparas."_s;

// The numbered helper files in a folder.
QStringList numberedHelpers(const QString &folder)
{
    static const QRegularExpression numbered(u"^vemtor-(ny|gammal)-[0-9]+$"_s);
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).filter(numbered);
}

// Two journals, which no save leaves (each refuses while one stands): the undo's is acted on
// first, and the start ends with the other's helper files as they stand, for the next start.
TEST(Recovery, ASecondJournalIsLeftWithItsHelperFilesForTheNextStart)
{
    writeEkbacken();
    const DirectoryBytes old = directoryBytes();
    // VERUNDAR's save was being undone; VERUNDAH's and VERUNDAK's was halfway forward.
    ASSERT_TRUE(QFile::rename(u"VERUNDAR"_s, u"vemtor-gammal-0"_s));
    writeFile(u"VERUNDAR"_s, kNewRounds);
    writeFile(u"vemtor-angrar"_s, journalOf({u"VERUNDAR"_s}));
    ASSERT_TRUE(QFile::rename(u"VERUNDAH"_s, u"vemtor-gammal-1"_s));
    writeFile(u"VERUNDAH"_s, newRoundFiles()[1].bytes);
    writeFile(u"vemtor-ny-2"_s, newRoundFiles()[2].bytes);
    writeFile(u"vemtor-sparar"_s, "3\n1 1 VERUNDAH\n1 2 VERUNDAK\n");

    EXPECT_FALSE(platform::startupCheck());
    EXPECT_EQ(recorder().messages,
              (std::vector<RecordedMessage>{
                  {u"Sparandet av VERUNDAR avbröts innan det var klart. Det har nu ångrats, och filerna är som före "
                   u"sparandet. Ett sparande till avbröts i den här mappen. Starta VEMTOR igen, så görs det klart "
                   u"eller ångras. VEMTOR avslutas."_s,
                   u"FELMEDDELANDE"_s, 48}}));
    EXPECT_EQ(readFile(u"VERUNDAR"_s), old.at(u"VERUNDAR"_s));
    EXPECT_EQ(readFile(u"vemtor-gammal-1"_s), old.at(u"VERUNDAH"_s));
    EXPECT_EQ(readFile(u"vemtor-ny-2"_s), newRoundFiles()[2].bytes);

    recorder().clear();
    EXPECT_TRUE(platform::startupCheck());
    EXPECT_EQ(recorder().messageTexts(), QStringList{u"Sparandet av VERUNDAH och VERUNDAK avbröts innan det var "
                                                     u"klart. Det har nu gjorts klart."_s});
    EXPECT_EQ(readFile(u"VERUNDAH"_s), newRoundFiles()[1].bytes);
    EXPECT_EQ(readFile(u"VERUNDAK"_s), newRoundFiles()[2].bytes);
    EXPECT_EQ(numberedHelpers(u"."_s), QStringList());
}

// Helper files left with no journal (one moved out by hand, or an earlier version's save) say
// not which file they were. While a data file of their folder is missing, any of them may be
// the only copy of its records: each that holds records is kept under a backup name, named,
// and the creation goes on; the next start leaves it. One that holds no record is removed, as
// every helper file is when every data file is there.
TEST(Recovery, HelperFilesThatMayBeTheOnlyCopyAreKeptWhileADataFileIsMissing)
{
    const QByteArray newStrokes = "0\r\n\"new strokes\"\r\n";
    const QString several = u"En datafil saknas, så filer som ett sparande lämnade kvar kan vara de enda kopiorna av "
                            u"dess poster. "_s;
    const QString one = u"En datafil saknas, så en fil som ett sparande lämnade kvar kan vara den enda kopian av dess "
                        u"poster. "_s;
    const struct
    {
        const char *name;
        QString folder; // of the helper files
        std::function<void()> arrange;
        std::map<QString, QByteArray> kept;             // in the folder
        std::function<QString(const QString &at)> told; // at: the folder's path as the message writes it
        bool goesOn;                                    // else the missing set is made
    } cases[] = {
        {"the round file moved aside, a new file beside it", {},
         [&] {
             ASSERT_TRUE(QFile::rename(u"VERUNDAR"_s, u"vemtor-gammal-0"_s));
             writeFile(u"vemtor-ny-1"_s, newStrokes);
         },
         {{u"vemtor-gammal-0.BAK"_s, fileBytes(ekbackenRoundLines())}, {u"vemtor-ny-1.BAK"_s, newStrokes}},
         [&](const QString &) {
             return several + u"Filen vemtor-gammal-0 har sparats som vemtor-gammal-0.BAK. Filen vemtor-ny-1 har "
                              u"sparats som vemtor-ny-1.BAK. "_s + kHelperKinds;
         },
         false},
        {"the course file moved aside, its backup name taken", {},
         [] {
             ASSERT_TRUE(QFile::rename(u"VEMTORBF"_s, u"vemtor-gammal-3"_s));
             writeFile(u"vemtor-gammal-3.BAK"_s, "taken");
         },
         {{u"vemtor-gammal-3.BAK2"_s, fileBytes(ekbackenCourseLines())}, {u"vemtor-gammal-3.BAK"_s, "taken"}},
         [&](const QString &) {
             return one + u"Filen vemtor-gammal-3 har sparats som vemtor-gammal-3.BAK2. "_s + kHelperKinds;
         },
         false},
        {"a linked data file's target moved aside", u"Y"_s,
         [] {
             ASSERT_TRUE(QDir().mkdir(u"Y"_s));
             ASSERT_TRUE(QFile::rename(u"VERUNDAK"_s, u"Y/vemtor-gammal-2"_s));
             ASSERT_TRUE(QFile::link(u"Y/VERUNDAK"_s, u"VERUNDAK"_s));
         },
         {{u"vemtor-gammal-2.BAK"_s, fileBytes(ekbackenExtendedLines())}},
         [&](const QString &at) {
             return one + u"Filen %1vemtor-gammal-2 har sparats som %1vemtor-gammal-2.BAK. "_s.arg(at) + kHelperKinds;
         },
         false},
        {"the stroke file of zero bytes, as good as missing", {},
         [] {
             ASSERT_TRUE(QFile::rename(u"VERUNDAH"_s, u"vemtor-gammal-1"_s));
             writeFile(u"VERUNDAH"_s, "");
         },
         {{u"vemtor-gammal-1.BAK"_s, fileBytes(ekbackenStrokeLines())}},
         [&](const QString &) {
             return one + u"Filen vemtor-gammal-1 har sparats som vemtor-gammal-1.BAK. "_s + kHelperKinds;
         },
         false},
        {"a new file alone, the extended file missing", {},
         [] {
             ASSERT_TRUE(QFile::remove(u"VERUNDAK"_s));
             writeFile(u"vemtor-ny-0"_s, "never committed");
         },
         {{u"vemtor-ny-0.BAK"_s, "never committed"}},
         [&](const QString &) {
             return one + u"Filen vemtor-ny-0 har sparats som vemtor-ny-0.BAK. "_s + kHelperKinds;
         },
         false},
        {"a new file that holds no record, the extended file missing", {},
         [] {
             ASSERT_TRUE(QFile::remove(u"VERUNDAK"_s));
             writeFile(u"vemtor-ny-0"_s, "\"-1\"\r\n");
             writeFile(u"VERUNDAH.vemtor-ny"_s, "");
         },
         {}, nullptr, false},
        {"every data file there", {},
         [&] {
             writeFile(u"vemtor-gammal-0"_s, "an old copy");
             writeFile(u"vemtor-ny-1"_s, newStrokes);
         },
         {}, nullptr, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ScopedDataDir dir;
        recorder().clear();
        writeEkbacken();
        ASSERT_NO_FATAL_FAILURE(c.arrange());
        const QString folder = c.folder.isEmpty() ? u"."_s : c.folder;
        const QString at = c.folder.isEmpty() ? QString() : QDir::current().absoluteFilePath(c.folder) + u'/';

        EXPECT_EQ(platform::startupCheck(), c.goesOn);
        const std::size_t creation = c.told ? 1 : 0; // its messages follow the one of the kept files
        ASSERT_EQ(recorder().messages.size() > creation, !c.goesOn);
        if (c.told) {
            EXPECT_EQ(recorder().messages.front(), (RecordedMessage{c.told(at), u"Information"_s, 0}));
        }
        if (!c.goesOn) {
            EXPECT_TRUE(recorder().messages[creation].text.startsWith(u"Du saknar en fil som heter"_s));
        }
        for (int start = 0; start < 2; ++start) {
            for (const auto &[name, bytes] : c.kept)
                EXPECT_EQ(readFile(QDir(folder).filePath(name)), bytes) << name.toStdString();
            EXPECT_EQ(numberedHelpers(folder), QStringList());
            recorder().clear();
            EXPECT_TRUE(platform::startupCheck()); // the next start leaves the kept files
            EXPECT_TRUE(recorder().messages.empty());
        }
    }
}

// A round save whose journal is gone, with the old round file and the whole new set left:
// wherever a start fails or stops, and however many starts follow, no copy is lost; every file
// of records stands under its name or under a backup name. A start that could not keep a file
// names it, says so and ends, so no creation makes the folder look whole.
TEST(Recovery, HelperFilesThatMayBeTheOnlyCopyOutliveStartsThatFailOrStopAnywhere)
{
    const std::vector<QByteArray> records{fileBytes(ekbackenRoundLines()), kNewRounds, newRoundFiles()[1].bytes,
                                          newRoundFiles()[2].bytes, fileBytes(ekbackenStrokeLines()),
                                          fileBytes(ekbackenExtendedLines()), fileBytes(ekbackenCourseLines())};
    const auto everyRecordIsSomewhere = [&records] {
        const DirectoryBytes files = directoryBytes();
        for (const QByteArray &bytes : records)
            EXPECT_TRUE(std::ranges::any_of(files, [&bytes](const auto &file) { return file.second == bytes; }))
                << bytes.toStdString();
    };
    walkEveryStep(
        [] {
            writeEkbacken();
            ASSERT_TRUE(QFile::rename(u"VERUNDAR"_s, u"vemtor-gammal-0"_s));
            for (std::size_t i = 0; i < newRoundFiles().size(); ++i)
                writeFile(u"vemtor-ny-%1"_s.arg(i), newRoundFiles()[i].bytes);
        },
        [] { platform::startupCheck(); },
        [&](const WalkStep &walk, bool died) {
            everyRecordIsSomewhere();
            static const QRegularExpression keeping(u"^rename (vemtor-(ny|gammal)-[0-9]) \\1\\.BAK$"_s);
            if (!died && keeping.match(walk.action).hasMatch()) {
                // The files kept before are named, then the one that could not be.
                const QString file = keeping.match(walk.action).captured(1);
                ASSERT_EQ(recorder().messages.size(), 1u);
                const QString told = recorder().messages.front().text;
                EXPECT_TRUE(told.contains(u"Filen %1 kunde inte sparas under ett annat namn och ligger kvar som "
                                          u"förut."_s.arg(file)));
                for (const QString &kept : {u"vemtor-gammal-0"_s, u"vemtor-ny-0"_s, u"vemtor-ny-1"_s, u"vemtor-ny-2"_s})
                    EXPECT_EQ(told.contains(u"Filen %1 har sparats som %1.BAK."_s.arg(kept)),
                              fileExists(kept + u".BAK"_s));
                EXPECT_EQ(recorder().messages.front().title, u"FELMEDDELANDE"_s);
                EXPECT_TRUE(told.endsWith(u"Flytta filerna som heter vemtor-gammal eller vemtor-ny ur mappen och "
                                          u"starta VEMTOR igen. VEMTOR avslutas."_s));
            }
            for (int start = 0; start < 3; ++start) {
                recorder().clear();
                platform::startupCheck();
                everyRecordIsSomewhere();
            }
            EXPECT_EQ(readFile(u"vemtor-gammal-0.BAK"_s), records[0]);
            EXPECT_FALSE(fileExists(u"vemtor-gammal-0"_s));
        });
}

} // namespace
