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

#include <functional>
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

// A folder as a round save that stopped left it, with the journal it had.
struct Stopped
{
    QString what;
    DirectoryBytes files;
    QString journal; // vemtor-sparar, or vemtor-angrar while the save was being undone
};

// The Ekbacken files' round save stopped at every step from its commit point on: going
// forward, and being undone after its last file could not be put in place.
std::vector<Stopped> stoppedSaves()
{
    const auto logOf = [](std::set<int> failing) {
        ScopedDataDir dir;
        writeEkbacken();
        FaultyFileSystem fs;
        fs.failing = failing;
        store::saveSet(newRoundFiles());
        return fs.log;
    };
    const std::vector<QString> forward = logOf({});
    const int lastInPlace = stepOf(forward, u"rename vemtor-ny-2 VERUNDAK"_s);
    const std::vector<QString> undoing = logOf({lastInPlace});
    std::vector<Stopped> stopped;
    const auto stopAt = [&](const QString &how, int step, std::set<int> failing) {
        ScopedDataDir dir;
        writeEkbacken();
        {
            FaultyFileSystem fs;
            fs.failing = failing;
            fs.dieAt = step;
            EXPECT_THROW(store::saveSet(newRoundFiles()), SimulatedDeath);
        }
        for (const QString &journal : {u"vemtor-angrar"_s, u"vemtor-sparar"_s})
            if (fileExists(journal))
                stopped.push_back({u"%1 at step %2"_s.arg(how).arg(step), directoryBytes(), journal});
    };
    for (int step = commitStep(forward) + 1; step <= doneStep(forward); ++step)
        stopAt(u"forward"_s, step, {});
    for (int step = lastInPlace + 1; step <= int(undoing.size()); ++step)
        stopAt(u"undoing"_s, step, {lastInPlace});
    return stopped;
}

// The journal of the round save in each version's format, with the helper files named as that
// version named them.
struct Format
{
    const char *name;
    QByteArray journal;
    std::function<QString(const QString &helper)> helperName; // from this version's name
};

std::vector<Format> formats()
{
    const auto afterTheFile = [](const QString &name) {
        static const QRegularExpression helper(u"^vemtor-(ny|gammal)-([0-2])$"_s);
        const QRegularExpressionMatch match = helper.match(name);
        return match.hasMatch() ? kRoundFiles[match.captured(2).toInt()] + u".vemtor-"_s + match.captured(1) : name;
    };
    const auto same = [](const QString &helper) { return helper; };
    return {
        {"with its proof", journalOf(kRoundFiles), same},
        {"with helper numbers", "3\n1 0 VERUNDAR\n1 1 VERUNDAH\n1 2 VERUNDAK\n", same},
        {"in set order", "2\n1 VERUNDAR\n1 VERUNDAH\n1 VERUNDAK\n", same},
        {"after the file", "1 VERUNDAR\n1 VERUNDAH\n1 VERUNDAK\n", afterTheFile},
    };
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
    DirectoryBytes oldData;
    DirectoryBytes newData;
    {
        ScopedDataDir dir;
        writeEkbacken();
        oldData = dataFilesOf(directoryBytes());
        ASSERT_TRUE(store::saveSet(newRoundFiles()).saved());
        newData = dataFilesOf(directoryBytes());
    }
    const std::vector<Stopped> stopped = stoppedSaves();
    ASSERT_GT(stopped.size(), 8u);
    for (const Stopped &save : stopped) {
        for (const Format &format : formats()) {
            for (const QByteArray &journal : cutsOf(format.journal)) {
                SCOPED_TRACE(save.what.toStdString() + ", " + format.name + ", journal: " + journal.toStdString());
                ScopedDataDir dir;
                recorder().clear();
                for (const auto &[name, bytes] : save.files)
                    writeFile(format.helperName(name), name == save.journal ? journal : bytes);
                const DirectoryBytes before = directoryBytes();

                const bool goesOn = platform::startupCheck();
                const DirectoryBytes data = dataFilesOf(directoryBytes());
                if (goesOn) {
                    EXPECT_TRUE(data == oldData || data == newData);
                } else {
                    EXPECT_EQ(directoryBytes(), before);
                    ASSERT_EQ(recorder().messages.size(), 1u);
                    EXPECT_TRUE(recorder().messages.front().text.startsWith(
                        u"Filen %1 går inte att läsa, och "_s.arg(save.journal)));
                }
                if (journal == format.journal) {
                    // Whole, the journal of every version is finished or undone.
                    EXPECT_TRUE(goesOn);
                    EXPECT_EQ(data, save.journal == u"vemtor-angrar"_s ? oldData : newData);
                }
            }
        }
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
                  (RecordedMessage{u"Filen vemtor-sparar går inte att läsa. Inget sparande var halvvägs, så ingenting "
                                   u"behövde göras klart eller ångras. Filen har sparats som "
                                   u"vemtor-sparar.olaslig."_s,
                                   u"Information"_s, 0}));
        EXPECT_EQ(readFile(u"vemtor-sparar.olaslig"_s), c.bytes);
        EXPECT_FALSE(fileExists(u"vemtor-sparar"_s));
    }
}

} // namespace
