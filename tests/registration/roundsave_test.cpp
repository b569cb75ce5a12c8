/*
 * Tests the register's round save from the files on disk and back. Each test writes the three
 * round files VERUNDAR, VERUNDAH and VERUNDAK through the kit and runs save(). save() loads the
 * tables, adds the round with registration::addRound and writes the change with
 * platform::saveChange. The test then compares the files on disk and the messages the recorder
 * caught. Expected files are built from RoundRecord lists with roundOn, whose fixed handicap,
 * points, play type and slope texts match the fixed fields save() types in. A saved round is
 * therefore expected to give the same bytes as its roundOn twin.
 */
#include "registration/roundsave.h"

#include "kit/datafiles.h"
#include "kit/faultyfs.h"
#include "kit/testenv.h"
#include "platform/storemessages.h"
#include "store/loading.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The strokes of a round of `holes` holes: from `first` upwards, so a round that is moved
// without its own strokes shows.
QList<int> strokesFrom(int first, int holes)
{
    QList<int> strokes;
    // Cycles first, first+1, first+2, first+3: strokesFrom(3, 9) gives 3 4 5 6 3 4 5 6 3. A first
    // of 0 puts 0 on hole 1, which the refusal test uses as a hole without strokes.
    for (int hole = 0; hole < holes; ++hole)
        strokes.append(first + hole % 4);
    return strokes;
}

// A round as it stands in the three files, as save() enters it.
RoundRecord roundOn(const QString &datum, const QString &course, int holes, int strokes)
{
    // The texts here are what save() makes of its whole and tenth parts: 10 and 2 give "10.2". "S"
    // is what the stored file is expected to hold for the play type "Sällskap" that save() passes.
    return {.date = datum,
            .course = course,
            .strokes = strokesFrom(strokes, holes),
            .hcpFore = u"10.2"_s,
            .hcpEfter = u"10.4"_s,
            .points = u"30"_s,
            .playType = u"S"_s,
            .slopeHcp = u"8.0"_s};
}

RoundFiles expectedFiles(const QList<RoundRecord> &rounds)
{
    // The rounds are laid out in the order given, so the caller states the sorted order it
    // expects.
    const RoundFileLines lines = roundFileLines(rounds);
    return {fileBytes(lines.rounds), fileBytes(lines.strokes), fileBytes(lines.extended)};
}

// What the register would hold for the round: year, month and day as typed.
struct Entry
{
    // Tests brace-initialise an Entry in field order. {"2004", "7", "1", "N", 9, 6} sets course N,
    // 9 holes and strokes based on 6; fields left out keep these defaults.
    QString year, month, day;
    QString course = u"Ek"_s;
    int holes = 9;
    int strokes = 3;
    QString level = u"INGEN"_s;
};

// What a press on the register's save came to.
enum class SaveOutcome { Saved, NotSaved, HoleCountFailure, StrokesFailure };

// The save as the register makes it: the round files read again, the round added, the files
// saved through the one save of the windows.
SaveOutcome save(const Entry &entry)
{
    // sista_hal is the index of the last hole, so a 9-hole entry passes 8. Every other text is
    // fixed to match roundOn.
    const registration::RoundInput input{.year = entry.year,
                                         .month = entry.month,
                                         .day = entry.day,
                                         .course = entry.course,
                                         .hcpForeWhole = u"10"_s,
                                         .hcpForeTenth = u"2"_s,
                                         .hcpEfterWhole = u"10"_s,
                                         .hcpEfterTenth = u"4"_s,
                                         .slopeWhole = u"8"_s,
                                         .slopeTenth = u"0"_s,
                                         .points = u"30"_s,
                                         .playType = u"Sällskap"_s,
                                         .note = QString(),
                                         .level = entry.level,
                                         .sista_hal = entry.holes - 1};
    // Each played hole's strokes go into hal_slag as decimal text. Holes past entry.holes are left
    // as HoleValues has them.
    registration::HoleValues values;
    const QList<int> strokes = strokesFrom(entry.strokes, entry.holes);
    for (int hole = 0; hole < entry.holes; ++hole)
        values.hal_slag[hole] = QString::number(strokes[hole]);
    store::Tables tables;
    // The damaged-file tests expect this load's message in the recorder, NotSaved here and nothing
    // written.
    if (platform::loadAndTell(tables, registration::kRoundSavePlan).failed)
        return SaveOutcome::NotSaved;
    // A refused round returns before saveChange, so it never reaches the disk. The refusal test
    // also finds no recorded message for it.
    const registration::NewRound added = registration::addRound(tables, input, values);
    switch (added.error) {
    case registration::RoundError::HoleCount:
        return SaveOutcome::HoleCountFailure;
    case registration::RoundError::Strokes:
        return SaveOutcome::StrokesFailure;
    case registration::RoundError::None:
        break;
    }
    // A false from saveChange also maps to NotSaved, so NotSaved alone does not tell a failed load
    // from a failed write. The tests tell them apart by the recorded message.
    return platform::saveChange(added.change) ? SaveOutcome::Saved : SaveOutcome::NotSaved;
}

// Saves into files that hold `stored` and expects all rounds in the order of `expected`.
void expectSortedSave(const QList<RoundRecord> &stored, const Entry &entry,
                      const QList<RoundRecord> &expected)
{
    // writeRoundFiles replaces all three files first, so no earlier test's files carry over. The
    // files are compared one by one so a failure names the one that differs, and a sorted save may
    // record no message.
    writeRoundFiles(stored);
    ASSERT_EQ(save(entry), SaveOutcome::Saved);
    const RoundFiles files = filesOnDisk();
    const RoundFiles wanted = expectedFiles(expected);
    EXPECT_EQ(files.rounds, wanted.rounds);
    EXPECT_EQ(files.strokes, wanted.strokes);
    EXPECT_EQ(files.extended, wanted.extended);
    EXPECT_TRUE(recorder().messages.empty());
}

// Three 9-hole rounds a month apart, on distinct courses and stroke bases, so a misplaced round
// shows in every file.
const RoundRecord kMay = roundOn(u"2004-05-01"_s, u"A"_s, 9, 3);
const RoundRecord kJune = roundOn(u"2004-06-01"_s, u"B"_s, 9, 4);
const RoundRecord kJuly = roundOn(u"2004-07-01"_s, u"C"_s, 9, 5);

} // namespace

TEST(RoundSave, KeepsANewLatestRoundLast)
{
    // Month "7" and day "1" are expected back padded, as 2004-07-01, at the end.
    expectSortedSave({kMay, kJune}, {u"2004"_s, u"7"_s, u"1"_s, u"N"_s, 9, 6},
                     {kMay, kJune, roundOn(u"2004-07-01"_s, u"N"_s, 9, 6)});
}

TEST(RoundSave, PutsARoundOfTheLatestDateAfterTheStoredOne)
{
    // A new round dated like the latest stored one goes after it, not before.
    expectSortedSave({kMay, kJune}, {u"2004"_s, u"6"_s, u"1"_s, u"N"_s, 9, 6},
                     {kMay, kJune, roundOn(u"2004-06-01"_s, u"N"_s, 9, 6)});
}

TEST(RoundSave, MovesANewRoundBetweenStoredOnes)
{
    // June 15 lands between May and July, so the new round moves back past July only.
    expectSortedSave({kMay, kJuly}, {u"2004"_s, u"6"_s, u"15"_s, u"N"_s, 9, 6},
                     {kMay, roundOn(u"2004-06-15"_s, u"N"_s, 9, 6), kJuly});
}

TEST(RoundSave, ExchangesEqualDatesWhenAnEarlierRoundPassesThem)
{
    // a and b share a date and C is earlier than both. The expected order C, b, a shows that
    // moving C to the front also swaps a and b.
    const RoundRecord a = roundOn(u"2004-06-01"_s, u"A"_s, 9, 3);
    const RoundRecord b = roundOn(u"2004-06-01"_s, u"B"_s, 9, 4);
    expectSortedSave({a, b}, {u"2004"_s, u"5"_s, u"1"_s, u"C"_s, 9, 6},
                     {roundOn(u"2004-05-01"_s, u"C"_s, 9, 6), b, a});
}

TEST(RoundSave, SortsATwoDigitYearBeforeEveryFourDigitYear)
{
    // The date is built from the typed parts as they stand, "04-05-07". It begins with '0', before
    // the '2' of every 2004 date, and is expected first.
    expectSortedSave({kMay, kJune}, {u"04"_s, u"05"_s, u"07"_s, u"N"_s, 9, 6},
                     {roundOn(u"04-05-07"_s, u"N"_s, 9, 6), kMay, kJune});
}

TEST(RoundSave, MovesEachRoundWithAllItsStrokes)
{
    // C passes A and B; then A (18 holes) passes B (9 holes).
    const RoundRecord a = roundOn(u"2004-06-01"_s, u"A"_s, 18, 2);
    const RoundRecord b = roundOn(u"2004-07-01"_s, u"B"_s, 9, 5);
    // The stroke bases 2, 5 and 7 differ and a has twice b's holes. A round moved without all its
    // stroke lines would therefore misalign the stroke file.
    expectSortedSave({a, b}, {u"2004"_s, u"05"_s, u"01"_s, u"C"_s, 9, 7},
                     {roundOn(u"2004-05-01"_s, u"C"_s, 9, 7), a, b});
}

// A stored round's bare stroke in another spelling of a number is written as the digits of
// its value; a quoted one, a bare one that is no number and one of more significant digits
// than a number text holds stay as they stood.
TEST(RoundSave, WritesAStoredBareStrokeAsTheDigitsOfItsNumber)
{
    writeRoundFiles({kMay});
    const auto spelled = [](QByteArray strokes, const char *first) {
        strokes = withLineReplaced(withLineReplaced(strokes, 1, first), 2, "\"007\"");
        return withLineReplaced(withLineReplaced(strokes, 3, "5a"), 4, "99999999999999999999");
    };
    writeFile(u"VERUNDAH"_s, spelled(readFile(u"VERUNDAH"_s), "007"));
    RoundFiles expected = expectedFiles({kMay, kJune});
    expected.strokes = spelled(expected.strokes, "7");

    // Adding June makes the save write the stroke file anew, stored strokes included.
    ASSERT_EQ(save({u"2004"_s, u"06"_s, u"01"_s, u"B"_s, 9, 4}), SaveOutcome::Saved);
    EXPECT_EQ(filesOnDisk(), expected);
}

TEST(RoundSave, WritesTheFirstRoundOverQuotedEmptyFiles)
{
    writeQuotedEmptyRoundFiles();
    expectSortedSave({}, {u"2004"_s, u"8"_s, u"24"_s, u"N"_s, 18, 4},
                     {roundOn(u"2004-08-24"_s, u"N"_s, 18, 4)});
}

TEST(RoundSave, EveryRefusalLeavesTheFilesAsTheyWere)
{
    struct Case
    {
        const char *what;
        Entry entry;
        SaveOutcome outcome;
    };
    // Strokes based on 0 give 0 1 2 3 …, a hole without strokes on hole 1. twelveWithoutStrokes
    // has both faults and is expected to fail on the hole count, so the hole count is checked
    // first.
    Entry noStrokes{u"2004"_s, u"7"_s, u"1"_s};
    noStrokes.strokes = 0;
    Entry twelveHoles{u"2004"_s, u"7"_s, u"1"_s};
    twelveHoles.holes = 12;
    Entry twelveWithoutStrokes = twelveHoles;
    twelveWithoutStrokes.strokes = 0;
    Entry unknownLevel{u"2004"_s, u"7"_s, u"1"_s};
    // An unknown level is refused as a hole-count failure, not with an outcome of its own.
    unknownLevel.level = u"MEDEL"_s;
    const Case cases[] = {
        {"a hole without strokes", noStrokes, SaveOutcome::StrokesFailure},
        {"twelve holes", twelveHoles, SaveOutcome::HoleCountFailure},
        {"twelve holes before the strokes", twelveWithoutStrokes, SaveOutcome::HoleCountFailure},
        {"an unknown level", unknownLevel, SaveOutcome::HoleCountFailure},
    };
    // Each case starts from fresh files and its own snapshot, so a case that wrote shows in its
    // own comparison.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        writeRoundFiles({kMay, kJune});
        const RoundFiles before = filesOnDisk();
        EXPECT_EQ(save(c.entry), c.outcome);
        EXPECT_EQ(filesOnDisk(), before);
        EXPECT_TRUE(recorder().messages.empty());
    }
}

TEST(RoundSave, RefusesFilesThatCannotBeReadWhole)
{
    struct Case
    {
        const char *what;
        void (*damage)();
        QString message;
    };
    const Case cases[] = {
        {"missing stroke file", [] { QFile::remove(u"VERUNDAH"_s); },
         u"Filen VERUNDAH saknas och kunde inte läsas."_s},
        {"extended file cut short",
         [] { writeFile(u"VERUNDAK"_s, withoutLastLines(readFile(u"VERUNDAK"_s), 1)); },
         u"Filen VERUNDAK är skadad och kunde inte läsas helt."_s},
        {"round file without a number on line 1",
         [] { writeFile(u"VERUNDAR"_s, withLineReplaced(readFile(u"VERUNDAR"_s), 0, "x")); },
         u"Filen VERUNDAR är skadad och kunde inte läsas helt."_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared per case because each case expects exactly its own one message.
        recorder().clear();
        writeRoundFiles({kMay, kJune});
        // The damage comes after writing and before the snapshot. before therefore holds the
        // damaged files, and the save must leave them so.
        c.damage();
        const RoundFiles before = filesOnDisk();
        EXPECT_EQ(save({u"2004"_s, u"7"_s, u"1"_s}), SaveOutcome::NotSaved);
        EXPECT_EQ(filesOnDisk(), before);
        EXPECT_EQ(recorder().messageTexts(), QStringList{c.message});
    }
}

TEST(RoundSave, RefusesRoundFilesOfDifferentLengths)
{
    // VERUNDAK is rewritten for May alone while the other two files hold May and June, so the
    // files disagree on the round count.
    writeRoundFiles({kMay, kJune});
    const RoundFileLines one = roundFileLines({kMay});
    writeLines(u"VERUNDAK"_s, one.extended);
    const RoundFiles before = filesOnDisk();
    EXPECT_EQ(save({u"2004"_s, u"7"_s, u"1"_s}), SaveOutcome::NotSaved);
    EXPECT_EQ(filesOnDisk(), before);
    // The recorded message is compared whole, 48 included, not only its text.
    ASSERT_EQ(recorder().messages.size(), 1u);
    EXPECT_EQ(recorder().messages[0],
              (RecordedMessage{
                  u"Filerna VERUNDAR, VERUNDAH och VERUNDAK har olika antal rundor. Ingenting har sparats."_s,
                  u"FELMEDDELANDE"_s, 48}));
}

// A text as long as the loader takes: saved so that it reads back whole, or not saved at all.
TEST(RoundSave, WritesALongTextBackWholeOrWritesNothing)
{
    for (const LongItem &item : longItems()) {
        SCOPED_TRACE(item.what);
        recorder().clear();
        writeRoundFiles({kMay});
        writeFile(u"VERUNDAR"_s, withLineReplaced(readFile(u"VERUNDAR"_s), 7, item.line)); // its rundinfo
        const RoundFiles before = filesOnDisk();
        if (item.writable) {
            EXPECT_EQ(save({u"2004"_s, u"7"_s, u"1"_s}), SaveOutcome::Saved);
            store::Tables tables;
            // Reading back with store::load checks that the written text is whole. Row 0 is the
            // May round with the long text and row 1 the new July round after it.
            EXPECT_FALSE(store::load(tables, {.rounds = store::WhenEmpty::Silent}).failed);
            EXPECT_EQ(tables.rundtabell.at(0)[store::kRundinfo], item.text);
            EXPECT_EQ(tables.rundtabell.at(1)[store::kDatum], u"2004-07-01"_s);
            EXPECT_TRUE(recorder().messages.empty());
        } else {
            EXPECT_EQ(save({u"2004"_s, u"7"_s, u"1"_s}), SaveOutcome::NotSaved);
            EXPECT_EQ(filesOnDisk(), before);
            EXPECT_EQ(recorder().messageTexts(),
                      QStringList{u"Filen VERUNDAR kunde inte sparas. Ingenting har ändrats."_s});
        }
    }
}

TEST(RoundSave, RefusesA2002ndRound)
{
    // 2001 copies of May fill the register, and one more is refused.
    QList<RoundRecord> full(2001, kMay);
    writeRoundFiles(full);
    const RoundFiles before = filesOnDisk();
    EXPECT_EQ(save({u"2004"_s, u"7"_s, u"1"_s}), SaveOutcome::NotSaved);
    EXPECT_EQ(filesOnDisk(), before);
    ASSERT_EQ(recorder().messages.size(), 1u);
    EXPECT_EQ(recorder().messages[0],
              (RecordedMessage{u"Du kan inte registrera fler än 2001 rundor. Rundan sparades inte."_s,
                               u"FELMEDDELANDE"_s, 48}));
}

TEST(RoundSave, TakesThe2001stRound)
{
    // 2000 stored plus one makes 2001, which is taken, and the May round goes ahead of every June
    // round.
    const QList<RoundRecord> stored(2000, kJune);
    QList<RoundRecord> expected{roundOn(u"2004-05-01"_s, u"N"_s, 9, 6)};
    expected.append(stored);
    expectSortedSave(stored, {u"2004"_s, u"5"_s, u"1"_s, u"N"_s, 9, 6}, expected);
}

namespace {

// The three files replaced together: a failing step or a process ended at any step leaves
// the old set or the new set, and the next start finishes what was committed.
TEST(RoundSave, IsWholeWhereverItFailsOrStops)
{
    // The save passed first is called without checking its outcome; the save passed last must
    // return Saved.
    const Entry entry{u"2004"_s, u"5"_s, u"1"_s, u"Ekbacken"_s, 9, 4};
    expectWholeAtEveryStep(
        writeEkbacken, [&entry] { save(entry); }, {u"VERUNDAR"_s, u"VERUNDAH"_s, u"VERUNDAK"_s},
        [&entry] { ASSERT_EQ(save(entry), SaveOutcome::Saved); });
}

} // namespace
