/*
 * Tests deleting every round of one date and deleting a course with its rounds. Each test builds
 * the four files' bytes with the shared helpers and loads them into tables as the deletion window
 * does. It then runs deleteRoundsOfDate or deleteCourse and compares the written files with bytes
 * built from only the records that should remain. Further tests check the date helpers, the
 * earliest year, how line one and kept strokes are rewritten, and the refusal when the round files
 * disagree in length.
 */
#include "maintenance/deletion.h"
#include "tabortfiles.h"

#include "store/loading.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace tabortfiles;

namespace {

// The tables as the deletion window reads them: the course file, when given, into its 51
// rows, then the three round files.
store::Tables loaded(const FourFiles &files)
{
    // Every file goes into the same tables, so a deletion sees courses, rounds, strokes and
    // extended data together; a file read as anything but Damaged counts as loaded.
    store::Tables tables;
    if (!files.courses.isEmpty()) {
        // The course file is read only when it has bytes, which lets round-only fixtures skip it.
        EXPECT_NE(store::readCourses(files.courses, tables, 51), store::LoadStatus::Damaged);
    }
    EXPECT_NE(store::readRounds(files.rounds, tables), store::LoadStatus::Damaged);
    EXPECT_NE(store::readStrokes(files.strokes, tables), store::LoadStatus::Damaged);
    EXPECT_NE(store::readExtended(files.extended, tables), store::LoadStatus::Damaged);
    return tables;
}

// The written contents by file name; the course file stays empty in round mode.
FourFiles written(const std::vector<store::FileContent> &contents)
{
    // Slots that no written file names keep their default bytes, so in round mode the course slot
    // stays empty and compares equal to roundBytes.
    FourFiles files;
    QStringList order;
    for (const store::FileContent &file : contents) {
        order << file.name;
        // Any name other than the first three lands in the extended slot.
        QByteArray &target = file.name == u"VEMTORBF"_s   ? files.courses
                             : file.name == u"VERUNDAR"_s ? files.rounds
                             : file.name == u"VERUNDAH"_s ? files.strokes
                                                          : files.extended;
        target = file.bytes;
    }
    // The change must list the round files in exactly this order, with the course file in front
    // only when it is written; on failure the actual order is printed.
    const QStringList roundOrder{u"VERUNDAR"_s, u"VERUNDAH"_s, u"VERUNDAK"_s};
    EXPECT_TRUE(order == roundOrder || order == QStringList{u"VEMTORBF"_s} + roundOrder)
        << order.join(u' ').toStdString();
    return files;
}

FourFiles afterRoundDeletion(const FourFiles &before, const maintenance::DeletionDate &date)
{
    // A refusal fails the test here, and written then receives whatever files the change holds.
    const store::FileChange change = maintenance::deleteRoundsOfDate(loaded(before), date);
    EXPECT_EQ(change.refusal, store::Refusal::None);
    return written(change.files);
}

FourFiles afterCourseDeletion(const FourFiles &before, const QString &name)
{
    const store::FileChange change = maintenance::deleteCourse(loaded(before), name);
    EXPECT_EQ(change.refusal, store::Refusal::None);
    return written(change.files);
}

// Full form with four-digit year, short form with its last two digits; most deletions below use
// this date.
const maintenance::DeletionDate k20040824{u"2004-08-24"_s, u"04-08-24"_s};

TEST(DeletionDate, MonthAndDayGetTwoDigitsAndTheShortFormTakesTheYearsLastTwo)
{
    // Single digits are padded with a zero, while two digits pass through unchanged.
    EXPECT_EQ(maintenance::twoDigitCaption(u"8"_s), u"08"_s);
    EXPECT_EQ(maintenance::twoDigitCaption(u"12"_s), u"12"_s);
    const maintenance::DeletionDate date = maintenance::deletionDate(u"2004"_s, u"08"_s, u"24"_s);
    EXPECT_EQ(date.full, k20040824.full);
    EXPECT_EQ(date.shortForm, k20040824.shortForm);
    // Only the year's last two digits survive, so 2100 shortens to 00.
    EXPECT_EQ(maintenance::deletionDate(u"2100"_s, u"01"_s, u"01"_s).shortForm, u"00-01-01"_s);
}

TEST(EarliestYear, ReadsBothDateFormsAndRefusesAnyOtherLength)
{
    // Each case pairs the round dates with the year expected, or nullopt for a refusal.
    struct Case
    {
        QStringList dates;
        std::optional<int> year;
    } cases[] = {
        {{}, 2100},
        {{u"2004-08-24"_s}, 2004},
        {{u"2003-05-01"_s, u"04-08-24"_s, u"2005-01-01"_s}, 1904},
        {{u"1985-06-30"_s, u"1999-01-01"_s}, 1985},
        {{u"2003-05-01"_s, u"2004-8-24"_s}, std::nullopt},
        {{u"2003-05-01"_s, u""_s}, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dates.join(u',').toStdString());
        std::vector<RoundRecord> rounds;
        for (const QString &date : c.dates)
            rounds.push_back(roundOn(date, u"Ek"_s));
        // All rounds play on Ek, the one course loaded, so only the dates differ between cases.
        EXPECT_EQ(maintenance::earliestYear(loaded(allBytes({{u"Ek"_s}}, rounds))), c.year);
    }
}

TEST(RoundDeletion, EveryRoundOfTheDateGoesInBothFormsWhateverItsCourse)
{
    // Rounds 1 to 3 carry the date exactly, in short or full form, on either course.
    const std::vector<RoundRecord> rounds = numberedRounds({
        roundOn(u"2003-05-01"_s, u"Ek"_s),
        roundOn(u"04-08-24"_s, u"Ek"_s),
        roundOn(u"2004-08-24"_s, u"Björk"_s, 18),
        roundOn(u"2004-08-24"_s, u"Ek"_s, 9, u" "_s, true),
        roundOn(u"2004-08-25"_s, u"Björk"_s, 9, u"2004-08-24"_s), // only the note holds the date
        roundOn(u"1904-08-24"_s, u"Ek"_s, 18, u" "_s, true),
        roundOn(u"2004-08-24 "_s, u"Ek"_s),
    });
    const FourFiles before = allBytes({{u"Ek"_s}, {u"Björk"_s, 18}}, rounds);
    // Kept are round 0 on another date, round 4 whose date only appears in its note, round 5 whose
    // full year is 1904 and round 6 whose date has a trailing space, so matching is exact on the
    // whole field.
    const FourFiles expected = roundBytes({rounds[0], rounds[4], rounds[5], rounds[6]});

    EXPECT_EQ(afterRoundDeletion(before, k20040824), expected);
}

TEST(RoundDeletion, NothingOnTheDateWritesTheSameBytes)
{
    const FourFiles before = roundBytes(numberedRounds({roundOn(u"2003-05-01"_s, u"Ek"_s),
                                                        roundOn(u"2004-08-24"_s, u"Ek"_s, 18, u" "_s, true),
                                                        roundOn(u"2004-08-24"_s, u"Björk"_s)}));
    // With no round on 2004-08-23, the written round files equal the originals byte for byte.
    EXPECT_EQ(afterRoundDeletion(before, {u"2004-08-23"_s, u"04-08-23"_s}), before);
}

TEST(CourseDeletion, EveryRowOfTheNameGoesWithEveryRoundOnIt)
{
    const std::vector<Course> courses =
        numberedCourses({{u"Ek"_s}, {u"Björk"_s, 18}, {u"Ek"_s, 18}, {u"Ekbacken"_s}});
    const std::vector<RoundRecord> rounds = numberedRounds({
        roundOn(u"2003-05-01"_s, u"Ek"_s),
        roundOn(u"2003-06-01"_s, u"Björk"_s, 18, u"Ek"_s),
        roundOn(u"2004-08-24"_s, u"Ek"_s, 18, u" "_s, true),
        roundOn(u"2004-08-24"_s, u"Ekbacken"_s),
        roundOn(u"2005-01-01"_s, u"ek"_s),
    });
    const FourFiles before = allBytes(courses, rounds);

    // Rounds 0 and 2 go; round 1 keeps its place although Ek stands in a later field, round 3 is
    // on Ekbacken and round 4's lowercase ek does not match.
    FourFiles expected = roundBytes({rounds[1], rounds[3], rounds[4]});
    // Both Ek rows leave the course file; Björk and Ekbacken remain in their order.
    expected.courses = courseBytes({courses[1], courses[3]});
    EXPECT_EQ(afterCourseDeletion(before, u"Ek"_s), expected);
}

TEST(CourseDeletion, ACourseWithoutRoundsGoesAndTheRoundFilesStayAsTheyWere)
{
    const std::vector<Course> courses = numberedCourses({{u"Ek"_s}, {u"Tall"_s, 18}, {u"Björk"_s}});
    const FourFiles before =
        allBytes(courses, numberedRounds({roundOn(u"2003-05-01"_s, u"Ek"_s),
                                          roundOn(u"2004-08-24"_s, u"Björk"_s, 9, u"Tall"_s, true)}));

    // Tall appears in a round only outside the course field, so the three round files are expected
    // unchanged.
    FourFiles expected = before;
    expected.courses = courseBytes({courses[0], courses[2]});
    EXPECT_EQ(afterCourseDeletion(before, u"Tall"_s), expected);
}

TEST(CourseDeletion, TheEmptyNameOfARowPastTheLastCourseChangesNothing)
{
    const FourFiles before = allBytes(
        numberedCourses({{u"Ek"_s}, {u"Björk"_s, 18}}),
        numberedRounds({roundOn(u"2003-05-01"_s, u"Ek"_s), roundOn(u"2004-08-24"_s, u"Björk"_s, 18)}));
    // An empty name matches no course row and every file is written back as it was read.
    EXPECT_EQ(afterCourseDeletion(before, QString()), before);
}

TEST(CourseDeletion, CoursesPastTheChoosersFiftyOneRowsAreKept)
{
    std::vector<Course> courses;
    // Sixty courses exceed the 51 rows loaded; odd indices have 18 holes and even ones 9.
    for (int i = 0; i < 60; ++i)
        courses.push_back({u"Bana %1"_s.arg(i), i % 2 ? 18 : 9, i});
    const std::vector<RoundRecord> rounds =
        numberedRounds({roundOn(u"2003-05-01"_s, u"Bana 55"_s), roundOn(u"2003-05-02"_s, u"Bana 3"_s, 18),
                        roundOn(u"2003-05-03"_s, u"Bana 59"_s)});
    const FourFiles before = allBytes(courses, rounds);

    // Only round 0, played on Bana 55, goes.
    FourFiles expected = roundBytes({rounds[1], rounds[2]});
    std::vector<Course> kept = courses;
    // Bana 55 lies past row 51 yet is still removed, and the nine other courses past that row
    // stay.
    kept.erase(kept.begin() + 55);
    expected.courses = courseBytes(kept);
    EXPECT_EQ(afterCourseDeletion(before, u"Bana 55"_s), expected);
}

TEST(Deletion, LineOneIsWrittenAsABareNumberWhateverFormItWasReadIn)
{
    const std::vector<Course> courses = numberedCourses({{u"Ek"_s}, {u"Björk"_s}});
    const std::vector<RoundRecord> rounds =
        numberedRounds({roundOn(u"2004-08-24"_s, u"Ek"_s), roundOn(u"2005-01-01"_s, u"Björk"_s)});
    // The same empty files with line one quoted and with it bare.
    const FourFiles emptyQuoted = allBytes({}, {}, LineOneForm::Text);
    const FourFiles emptyBare = allBytes({}, {});

    // Even when nothing is deleted, the quoted line one comes back bare in all four files.
    EXPECT_EQ(afterCourseDeletion(emptyQuoted, QString()), emptyBare);
    EXPECT_EQ(afterRoundDeletion(emptyQuoted, k20040824), roundBytes({}));

    const FourFiles quoted = allBytes(courses, rounds, LineOneForm::Text);
    // With rounds present, round 0 on the date goes and line one is also written bare.
    EXPECT_EQ(afterRoundDeletion(quoted, k20040824), roundBytes({rounds[1]}));
    FourFiles expected = roundBytes({rounds[1]});
    expected.courses = courseBytes({courses[1]});
    EXPECT_EQ(afterCourseDeletion(quoted, u"Ek"_s), expected);
}

// A kept round's strokes are written in the form they were read: a bare number in another
// spelling as the digits of its value, a quoted one and a bare one that is no number as they
// stood.
TEST(Deletion, AKeptBareStrokeIsWrittenAsTheDigitsOfItsNumber)
{
    const std::vector<RoundRecord> rounds =
        numberedRounds({roundOn(u"2004-08-24"_s, u"Ek"_s), roundOn(u"2005-01-01"_s, u"Ek"_s)});
    FourFiles before = roundBytes(rounds);
    FourFiles expected = roundBytes({rounds[1]});
    const struct
    {
        QByteArray read, written;
    } holes[] = {{"007", "7"},           {" 5.0", "5"}, {"-0", "0"},  {"-05", "-5"},
                 {"\"007\"", "\"007\""}, {"x", "x"},    {"5a", "5a"}, {"+5", "+5"}};
    // The second round's strokes stand on lines 10 to 18; alone, on lines 1 to 9.
    for (int h = 0; h < int(std::size(holes)); ++h) {
        before.strokes = withLineReplaced(before.strokes, 10 + h, holes[h].read);
        expected.strokes = withLineReplaced(expected.strokes, 1 + h, holes[h].written);
    }
    EXPECT_EQ(afterRoundDeletion(before, k20040824), expected);
}

TEST(Deletion, RoundFilesOfDifferentLengthsAreNotRewritten)
{
    const std::vector<RoundRecord> rounds =
        numberedRounds({roundOn(u"2004-08-24"_s, u"Ek"_s), roundOn(u"2005-01-01"_s, u"Ek"_s)});
    // These bytes hold round 0 alone, so one file of each fixture keeps one round where the rounds
    // file has two.
    const FourFiles shorter = roundBytes({rounds[0]});
    FourFiles strokesShort = allBytes({{u"Ek"_s}}, rounds);
    strokesShort.strokes = shorter.strokes;
    FourFiles extendedShort = allBytes({{u"Ek"_s}}, rounds);
    extendedShort.extended = shorter.extended;

    // Both deletions must refuse for either mismatched file, even though the date and the name
    // match.
    for (const FourFiles &files : {strokesShort, extendedShort}) {
        EXPECT_EQ(maintenance::deleteRoundsOfDate(loaded(files), k20040824).refusal,
                  store::Refusal::RoundFilesDiffer);
        EXPECT_EQ(maintenance::deleteCourse(loaded(files), u"Ek"_s).refusal,
                  store::Refusal::RoundFilesDiffer);
    }
}

} // namespace
