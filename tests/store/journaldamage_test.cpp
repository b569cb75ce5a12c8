// A journal that is damaged or cut short is acted on only when it is whole: a save stopped
// anywhere past its commit point, its journal in any version's format and cut at any line end
// or inside a line, leaves after the next start the complete old or new set, or a start that
// ends with nothing changed.
#include "kit/datafiles.h"
#include "kit/faultyfs.h"
#include "kit/testenv.h"
#include "platform/storemessages.h"
#include "store/saveset.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QStringList kRoundFiles{u"VERUNDAR"_s, u"VERUNDAH"_s, u"VERUNDAK"_s};
const QStringList kDataFiles = QStringList{u"VEMTORBF"_s} + kRoundFiles;

std::vector<store::FileContent> newRoundFiles()
{
    return {{u"VERUNDAR"_s, "0\r\n\"new rounds\"\r\n"},
            {u"VERUNDAH"_s, "0\r\n\"new strokes\"\r\n"},
            {u"VERUNDAK"_s, "0\r\n\"new extended\"\r\n"}};
}

DirectoryBytes dataFilesOf(const DirectoryBytes &files)
{
    DirectoryBytes data;
    for (const QString &name : kDataFiles)
        if (files.contains(name))
            data[name] = files.at(name);
    return data;
}

// The Ekbacken files; with `linked`, VERUNDAK a link to the file in folder O, so that the
// save's helper files for it stand there.
void writeFiles(bool linked)
{
    writeEkbacken();
    if (linked) {
        ASSERT_TRUE(QDir().mkdir(u"O"_s));
        ASSERT_TRUE(QFile::rename(u"VERUNDAK"_s, u"O/VERUNDAK"_s));
        ASSERT_TRUE(QFile::link(u"O/VERUNDAK"_s, u"VERUNDAK"_s));
    }
}

// The files of the folder and of O, by path.
DirectoryBytes treeBytes()
{
    DirectoryBytes files = directoryBytes();
    for (const QString &name : QDir(u"O"_s).entryList(QDir::Files | QDir::Hidden | QDir::System))
        files[u"O/"_s + name] = readFile(u"O/"_s + name);
    return files;
}

// How a round save of the Ekbacken files is stopped past its commit point: the step it dies
// at, going forward or being undone after its last file could not be put in place.
struct Stop
{
    QString what;
    int dieAt = 0;
    std::set<int> failing;
};

std::vector<QString> logOf(bool linked, const std::set<int> &failing)
{
    ScopedDataDir dir;
    writeFiles(linked);
    FaultyFileSystem fs;
    fs.failing = failing;
    store::saveSet(newRoundFiles());
    return fs.log;
}

std::vector<Stop> stopsOf(bool linked)
{
    const std::vector<QString> forward = logOf(linked, {});
    const auto lastInPlace = std::find_if(forward.rbegin(), forward.rend(), [](const QString &action) {
        return action.startsWith(u"rename "_s) && action.contains(u"vemtor-ny-2 "_s);
    });
    const int failing = int(forward.rend() - lastInPlace);
    const std::vector<QString> undoing = logOf(linked, {failing});
    std::vector<Stop> stops;
    for (int step = commitStep(forward) + 1; step <= doneStep(forward); ++step)
        stops.push_back({u"forward, dying at step %1"_s.arg(step), step, {}});
    for (int step = failing + 1; step <= int(undoing.size()); ++step)
        stops.push_back({u"undoing, dying at step %1"_s.arg(step), step, {failing}});
    return stops;
}

// The journal of the round save in each version's format; the version that named helper
// files after their file also had its helper files so named.
struct Format
{
    const char *name;
    std::function<QByteArray(const QStringList &files)> journal;
    bool helpersAfterTheFile = false;
};

std::vector<Format> formats()
{
    const auto lines = [](const QStringList &files, const QByteArray &first, bool numbered) {
        QByteArray bytes = first;
        for (qsizetype i = 0; i < files.size(); ++i)
            bytes += "1 " + (numbered ? QByteArray::number(i) + ' ' : QByteArray()) + files[i].toUtf8() + '\n';
        return bytes;
    };
    return {
        {"with its proof", [](const QStringList &files) { return journalOf(files); }},
        {"with helper numbers", [&](const QStringList &files) { return lines(files, "3\n", true); }},
        {"in set order", [&](const QStringList &files) { return lines(files, "2\n", false); }},
        {"after the file", [&](const QStringList &files) { return lines(files, {}, false); }, true},
    };
}

// Renames the numbered helper files of the round save, in the folder and in O, after their
// files, as the first version named them.
void nameHelpersAfterTheirFiles()
{
    static const QRegularExpression helper(u"^vemtor-(ny|gammal)-([0-2])$"_s);
    for (const QString &folder : {u"."_s, u"O"_s}) {
        for (const QString &name : QDir(folder).entryList(QDir::Files)) {
            const QRegularExpressionMatch match = helper.match(name);
            if (match.hasMatch()) {
                ASSERT_TRUE(QDir(folder).rename(
                    name, kRoundFiles[match.captured(2).toInt()] + u".vemtor-"_s + match.captured(1)));
            }
        }
    }
}

// The journal whole, and cut at each line end and inside each line.
std::vector<QByteArray> cutsOf(const QByteArray &journal)
{
    std::vector<QByteArray> cuts{journal};
    qsizetype lineStart = 0;
    for (qsizetype end = journal.indexOf('\n'); end >= 0; end = journal.indexOf('\n', end + 1)) {
        cuts.push_back(journal.left((lineStart + end) / 2 + 1));
        if (end + 1 < journal.size())
            cuts.push_back(journal.left(end + 1));
        lineStart = end + 1;
    }
    return cuts;
}

TEST(JournalDamage, AJournalIsActedOnOnlyWhenWholeWhereverTheSaveStoppedAndHoweverItIsCut)
{
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "VERUNDAK linked into another folder" : "every file in the folder");
        DirectoryBytes oldData;
        DirectoryBytes newData;
        {
            ScopedDataDir dir;
            writeFiles(linked);
            oldData = dataFilesOf(directoryBytes());
            ASSERT_TRUE(store::saveSet(newRoundFiles()).saved());
            newData = dataFilesOf(directoryBytes());
        }
        for (const Stop &stop : stopsOf(linked)) {
            // The folders as the stopped save left them, the link aside.
            DirectoryBytes stopped;
            QString journalName;
            {
                ScopedDataDir dir;
                writeFiles(linked);
                {
                    FaultyFileSystem fs;
                    fs.failing = stop.failing;
                    fs.dieAt = stop.dieAt;
                    EXPECT_THROW(store::saveSet(newRoundFiles()), SimulatedDeath);
                }
                journalName = fileExists(u"vemtor-angrar"_s) ? u"vemtor-angrar"_s : u"vemtor-sparar"_s;
                if (!fileExists(journalName))
                    continue;
                stopped = treeBytes();
                stopped.erase(u"VERUNDAK"_s); // made again below: the file or the link to it
                if (!linked)
                    stopped[u"VERUNDAK"_s] = readFile(u"VERUNDAK"_s);
            }
            for (const Format &format : formats()) {
                for (std::size_t cut = 0;; ++cut) {
                    ScopedDataDir dir;
                    recorder().clear();
                    // A linked file is named by its target's path, which is this folder's.
                    QStringList named = kRoundFiles;
                    if (linked)
                        named.back() = QDir::current().absoluteFilePath(u"O/VERUNDAK"_s);
                    const QByteArray whole = format.journal(named);
                    const std::vector<QByteArray> cuts = cutsOf(whole);
                    if (cut == cuts.size())
                        break;
                    const QByteArray &journal = cuts[cut];
                    SCOPED_TRACE(stop.what.toStdString() + ", " + format.name + ", journal: " + journal.toStdString());
                    if (linked) {
                        ASSERT_TRUE(QDir().mkdir(u"O"_s));
                        ASSERT_TRUE(QFile::link(u"O/VERUNDAK"_s, u"VERUNDAK"_s));
                    }
                    for (const auto &[name, bytes] : stopped)
                        writeFile(name, name == journalName ? journal : bytes);
                    if (format.helpersAfterTheFile) {
                        ASSERT_NO_FATAL_FAILURE(nameHelpersAfterTheirFiles());
                    }
                    const DirectoryBytes before = treeBytes();

                    const bool goesOn = platform::startupCheck();
                    const DirectoryBytes data = dataFilesOf(directoryBytes());
                    if (goesOn) {
                        EXPECT_TRUE(data == oldData || data == newData);
                    } else {
                        EXPECT_EQ(treeBytes(), before);
                        ASSERT_EQ(recorder().messages.size(), 1u);
                        // Bytes that list files, as a journal cut at a line end does, match no save.
                        const qsizetype firstLines = format.helpersAfterTheFile ? 0 : 1;
                        const bool lists = journal.endsWith('\n') && journal.count('\n') > firstLines;
                        EXPECT_TRUE(recorder().messages.front().text.startsWith(
                            u"Filen %1 %2, och "_s.arg(journalName, lists ? u"stämmer inte med filerna i mappen"_s
                                                                          : u"går inte att läsa"_s)));
                    }
                    if (journal == whole) {
                        // Whole, the journal of every version is finished or undone.
                        EXPECT_TRUE(goesOn);
                        EXPECT_EQ(data, journalName == u"vemtor-angrar"_s ? oldData : newData);
                    }
                }
            }
        }
    }
}

// Journals that earlier versions wrote whole for sets that hold other files than data files,
// beside them in the folder: a report, and the start-up's backup copies. They are finished.
TEST(JournalDamage, AnEarlierVersionsWholeJournalOfAReportOrOfBackupsIsFinished)
{
    const QByteArray kept = fileBytes(ekbackenStrokeLines());
    const struct
    {
        const char *name;
        QByteArray journal;
        std::map<QString, QByteArray> newFiles; // by helper name
        QString told;
        std::map<QString, QByteArray> after;
    } cases[] = {
        {"a report", "3\n0 0 Ekbacken  from  2004 tom  2006\n", {{u"vemtor-ny-0"_s, "a report\r\n"}},
         u"Sparandet av Ekbacken  from  2004 tom  2006 avbröts innan det var klart. Det har nu gjorts klart."_s,
         {{u"Ekbacken  from  2004 tom  2006"_s, "a report\r\n"}}},
        {"the files made at a start, their backup first", "3\n0 0 VERUNDAH.BAK\n1 1 VERUNDAH\n",
         {{u"vemtor-ny-0"_s, kept}, {u"vemtor-ny-1"_s, "\"-1\"\r\n"}},
         u"Sparandet av VERUNDAH.BAK och VERUNDAH avbröts innan det var klart. Det har nu gjorts klart."_s,
         {{u"VERUNDAH.BAK"_s, kept}, {u"VERUNDAH"_s, "\"-1\"\r\n"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ScopedDataDir dir;
        recorder().clear();
        writeEkbacken();
        for (const auto &[name, bytes] : c.newFiles)
            writeFile(name, bytes);
        writeFile(u"vemtor-sparar"_s, c.journal);

        EXPECT_TRUE(platform::startupCheck());
        EXPECT_EQ(recorder().messageTexts(), QStringList{c.told});
        for (const auto &[name, bytes] : c.after)
            EXPECT_EQ(readFile(name), bytes) << name.toStdString();
        for (const QString &name : {u"vemtor-sparar"_s, u"vemtor-ny-0"_s, u"vemtor-ny-1"_s, u"vemtor-gammal-1"_s})
            EXPECT_FALSE(fileExists(name)) << name.toStdString();
    }
}

// Bytes that merely parse, or a journal whose proof fails, naming files of no save that
// stands: no save is midway, so the journal is kept under another name and nothing else is
// touched.
TEST(JournalDamage, BytesThatParseButNameNoSaveThatStandsAreKeptAsNoJournal)
{
    const QByteArray proven = journalOf({u"VERUNDAR"_s});
    const struct
    {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"a file that never was", "1 x\n"},
        {"a file that never was, with helper numbers", "3\n1 0 x\n"},
        {"a data file, no helper file standing", "1 VERUNDAR\n"},
        {"a data file in set order, no helper file standing", "2\n1 VERUNDAR\n"},
        {"a proof that fails", QByteArray(proven).replace("VERUNDAR", "VERUNDAH")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ScopedDataDir dir;
        recorder().clear();
        writeEkbacken();
        QFile::remove(u"VERUNDAR"_s); // a missing file tempts an undo to call it lost
        writeFile(u"vemtor-sparar"_s, c.bytes);

        platform::startupCheck();
        ASSERT_FALSE(recorder().messages.empty());
        EXPECT_EQ(recorder().messages.front(),
                  (RecordedMessage{u"Filen vemtor-sparar stämmer inte med filerna i mappen. Inget sparande var "
                                   u"halvvägs, så ingenting behövde göras klart eller ångras. Filen har sparats som "
                                   u"vemtor-sparar.olaslig."_s,
                                   u"Information"_s, 0}));
        EXPECT_EQ(readFile(u"vemtor-sparar.olaslig"_s), c.bytes);
        EXPECT_FALSE(fileExists(u"vemtor-sparar"_s));
    }
}

} // namespace
