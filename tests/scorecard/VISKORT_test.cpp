/*
 * Tests the VISKORT scorecard window through its controls, reading labels by name. Each test
 * writes the course file VEMTORBF and the round files, then opens the window from the main menu.
 * It clicks or keys through the course list L_Bana and the date list L_Dat. A course click fills
 * metres, par and index, plus the fewest and most strokes over the course's rounds. A date click
 * adds that round's strokes, received strokes, points, handicaps and the extended entries from
 * VERUNDAK, and narrows fewest and most to the round's year. Other tests pin where extended
 * entries are drawn under their heads, damaged and empty files, and reopening.
 */
#include "scorecard/VISKORT.h"

#include "kit/datafiles.h"
#include "kit/emptyfiles.h"
#include "kit/gui.h"
#include "kit/testenv.h"
#include "platform/columnlabel.h"

#include <QLocale>

#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QLabel>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

QString blanks(int count)
{
    return QString(count, u' ');
}

// A column of the card: the cell of hole h is named prefix + (first + h - 1).
struct Cells
{
    QString prefix;
    int first;
};

// Metres, par, index, received strokes, strokes and points run in blocks of 18 labels from
// Label19. The fewest strokes are vekoll0 to 17 and the most vekoll20 to 37, so hole 1's fewest
// and most are vekoll0 and vekoll20.
const Cells kMetreCells{u"Label"_s, 19};
const Cells kParCells{u"Label"_s, 37};
const Cells kIndexCells{u"Label"_s, 55};
const Cells kReceivedCells{u"Label"_s, 73};
const Cells kMostCells{u"vekoll"_s, 20};
const Cells kFewestCells{u"vekoll"_s, 0};
const Cells kStrokeCells{u"Label"_s, 91};
const Cells kPointCells{u"Label"_s, 109};
const Cells kExtendedCells{u"Label"_s, 143};

// The 18 cells of a column, hole 1 first.
QStringList column(QWidget *window, const Cells &cells)
{
    return labelTexts(window, cells.prefix, cells.first, 18);
}

// Nine texts followed by nine empty ones.
QStringList frontNine(const QStringList &nine)
{
    // The column of a nine-hole card: the back nine shows empty.
    return nine + QStringList(9, QString());
}

QStringList labels(QWidget *window, const QStringList &names)
{
    QStringList texts;
    for (const QString &name : names)
        texts << labelText(window, name);
    return texts;
}

// The front nine's extended totals in head order: fairways, greens, bunkers, pitches, chips,
// putts. The heads test pairs each total with the head above it.
const QStringList kExtendedTotals{u"F9"_s, u"G9"_s, u"B9"_s, u"P9"_s, u"C9"_s, u"PU9"_s};
// Fewest over the front nine, back nine and in total, then the same three for most.
const QStringList kBestWorstSums{u"lvismin9"_s, u"lvismin"_s, u"lvismtot"_s,
                                 u"lvisoin9"_s, u"lvisoin"_s, u"lvisotot"_s};
// Received, strokes and points of the round, then strokes and points of the front nine and of the
// back nine.
const QStringList kRoundTotals{u"L_TotErh"_s, u"L_TotSla"_s, u"L_TotPo"_s, u"L_Tot9s"_s,
                               u"L_Tot9p"_s,  u"L_Tot18s"_s, u"L_Tot18p"_s};

// An 18-hole course: hole h is 300 + h metres long, has stroke index h and par 4.
QStringList lindoCourse()
{
    return plainCourseLines(u"Lindö"_s, 18, 300);
}

// The three round files for these rounds, in this order, each with the note "Blåsigt" and,
// unless it gives its own, at level INGEN.
void writeRounds(QList<RoundRecord> rounds)
{
    // The note is set on every round, replacing any note the caller gave.
    for (RoundRecord &round : rounds)
        round.note = u"Blåsigt"_s;
    writeRoundFiles(rounds);
}

// 18 strokes: `first` on hole 1, 5 on every other hole.
QList<int> withHoleOne(int first)
{
    QList<int> all(18, 5);
    all[0] = first;
    return all;
}

class Scorecard : public testing::Test
{
protected:
    // Through the main window's menu item; fails fatally when no VISKORT opens.
    static QWidget *open() { return openByMenu(u"M_VisaSkärm"_s, u"VISKORT"_s); }
};

TEST_F(Scorecard, EkbackenCourseClickShowsTheCourseAndItsOneRound)
{
    // One 9-hole course, Ekbacken, with one round on it dated 2004-08-24.
    writeEkbacken();
    QWidget *window = open();
    ASSERT_EQ(listItems(window, u"L_Bana"_s), QStringList{u"Ekbacken"_s});
    // Before a course is chosen, the date list and Label134 are hidden.
    EXPECT_FALSE(isShown(window, u"L_Dat"_s));
    EXPECT_FALSE(isShown(window, u"Label134"_s));

    ASSERT_NO_FATAL_FAILURE(clickListRow(window, u"L_Bana"_s, 0));

    EXPECT_TRUE(isShown(window, u"L_Dat"_s));
    EXPECT_TRUE(isShown(window, u"Label134"_s));
    // The note line and Command1 wait for a date click.
    EXPECT_FALSE(isShown(window, u"L_Inf1"_s));
    EXPECT_FALSE(isShown(window, u"Command1"_s));
    EXPECT_EQ(column(window, kMetreCells), frontNine({u"312"_s, u"145"_s, u"478"_s, u"356"_s, u"298"_s,
                                                      u"167"_s, u"502"_s, u"334"_s, u"389"_s}));
    EXPECT_EQ(column(window, kParCells),
              frontNine({u"4"_s, u"3"_s, u"5"_s, u"4"_s, u"4"_s, u"3"_s, u"5"_s, u"4"_s, u"4"_s}));
    EXPECT_EQ(column(window, kIndexCells),
              frontNine({u"5"_s, u"9"_s, u"1"_s, u"3"_s, u"7"_s, u"8"_s, u"2"_s, u"4"_s, u"6"_s}));
    // 312 + 145 + 478 + 356 + 298 + 167 + 502 + 334 + 389 = 2981; the nine pars sum to 36.
    EXPECT_EQ(labelText(window, u"L_TotMet"_s), u"2981"_s);
    EXPECT_EQ(labelText(window, u"L_TotPar"_s), u"36"_s);
    // With one round, fewest and most are its own strokes: 43 over the front nine, nothing for the
    // back nine, 43 in total.
    const QStringList played =
        frontNine({u"5"_s, u"4"_s, u"6"_s, u"5"_s, u"4"_s, u"3"_s, u"6"_s, u"5"_s, u"5"_s});
    EXPECT_EQ(column(window, kFewestCells), played);
    EXPECT_EQ(column(window, kMostCells), played);
    EXPECT_EQ(labels(window, kBestWorstSums),
              (QStringList{u"43"_s, QString(), u"43"_s, u"43"_s, QString(), u"43"_s}));
    EXPECT_EQ(listItems(window, u"L_Dat"_s), QStringList{u"2004-08-24"_s});
    EXPECT_EQ(labelText(window, u"L_Tot"_s), u"1"_s);
    // No round is chosen yet, so every extended cell holds its 42 blanks.
    EXPECT_EQ(column(window, kExtendedCells), QStringList(18, blanks(42)));
    EXPECT_EQ(recorder().messages.size(), 0u);
}

TEST_F(Scorecard, EkbackenAtMellanShowsTheRoundWithPointsAndGreensAndPutts)
{
    writeEkbacken();
    QWidget *window = open();
    ASSERT_NO_FATAL_FAILURE(clickListRow(window, u"L_Bana"_s, 0));
    ASSERT_NO_FATAL_FAILURE(clickListRow(window, u"L_Dat"_s, 0));

    // Slope 11.0: every hole has a stroke index up to 11 and receives one stroke.
    EXPECT_EQ(column(window, kReceivedCells), frontNine(QStringList(9, u"1"_s)));
    EXPECT_EQ(column(window, kStrokeCells),
              frontNine({u"5"_s, u"4"_s, u"6"_s, u"5"_s, u"4"_s, u"3"_s, u"6"_s, u"5"_s, u"5"_s}));
    // Points are received + par - strokes + 2. Hole 1 is 1 + 4 - 5 + 2 = 2, hole 5 (par 4, 4
    // strokes) is 3, and the nine sum to 20.
    EXPECT_EQ(column(window, kPointCells),
              frontNine({u"2"_s, u"2"_s, u"2"_s, u"2"_s, u"3"_s, u"3"_s, u"2"_s, u"2"_s, u"2"_s}));
    // The back nine's totals stay empty on a nine-hole round.
    EXPECT_EQ(labels(window, kRoundTotals),
              (QStringList{u"9"_s, u"43"_s, u"20"_s, u"43"_s, u"20"_s, QString(), QString()}));
    EXPECT_EQ(labels(window, kBestWorstSums),
              (QStringList{u"43"_s, QString(), u"43"_s, u"43"_s, QString(), u"43"_s}));
    // The round's note shows as a single blank.
    EXPECT_EQ(labels(window, {u"L_Hcp"_s, u"L_Hcpe"_s, u"L_Hcps"_s, u"L_t1"_s, u"L_Inf1"_s}),
              (QStringList{u"12.3"_s, u"12.1"_s, u"11"_s, u"Sällskap"_s, u" "_s}));
    EXPECT_TRUE(isShown(window, u"L_Inf1"_s));
    EXPECT_TRUE(isShown(window, u"Command1"_s));

    const QString green = blanks(9) + u"JA "_s;
    const QString noGreen = blanks(7) + u"NEJ "_s;
    auto hole = [&](bool greenHit, int putts) {
        return blanks(7) + (greenHit ? green : noGreen) + blanks(21) + blanks(6) + QString::number(putts);
    };
    // Hole 1 written out in full: 16 blanks, JA, 28 blanks and its putt, the same text hole(true,
    // 2) builds.
    EXPECT_EQ(labelText(window, u"Label143"_s), blanks(16) + u"JA"_s + blanks(28) + u"2"_s);
    EXPECT_EQ(column(window, kExtendedCells),
              (QStringList{hole(true, 2), hole(false, 2), hole(true, 1), hole(false, 3), hole(true, 2),
                           hole(true, 2), hole(false, 2), hole(true, 2), hole(true, 1)} +
               QStringList(9, blanks(42))));
    // Greens hit on 6 of 9 holes; putts 2+2+1+3+2+2+2+2+1 = 17. Fairway, bunker, pitch and chip
    // totals stay empty at this level.
    EXPECT_EQ(labels(window, kExtendedTotals),
              (QStringList{QString(), u"6"_s, QString(), QString(), QString(), u"17"_s}));
    EXPECT_EQ(recorder().messages.size(), 0u);

    // Choosing the course again empties the round's part but keeps the note line shown.
    ASSERT_NO_FATAL_FAILURE(clickListRow(window, u"L_Bana"_s, 0));
    EXPECT_EQ(column(window, kPointCells), QStringList(18, QString()));
    EXPECT_EQ(column(window, kReceivedCells), QStringList(18, QString()));
    EXPECT_EQ(column(window, kExtendedCells), QStringList(18, blanks(42)));
    EXPECT_EQ(labels(window, kExtendedTotals), QStringList(6, QString()));
    EXPECT_EQ(labels(window, {u"L_t1"_s, u"L_Inf1"_s, u"L_TotPo"_s}), QStringList(3, QString()));
    EXPECT_TRUE(isShown(window, u"L_Inf1"_s));
    EXPECT_TRUE(isShown(window, u"Command1"_s));
}

TEST_F(Scorecard, EkbackenAtFullShowsAllSixEntriesAndTotals)
{
    writeEkbacken();
    // F marks level FULL. Each hole then has six characters: fairway and green as J or N, then the
    // bunker, pitch, chip and putt counts.
    writeLines(u"VERUNDAK"_s, {u"0"_s, u"\"FNJ0002NJ0001JN1013JJ0002NJ0102NJ0002JN0012JJ0002NJ0002\""_s});
    QWidget *window = open();
    ASSERT_NO_FATAL_FAILURE(clickListRow(window, u"L_Bana"_s, 0));
    ASSERT_NO_FATAL_FAILURE(clickListRow(window, u"L_Dat"_s, 0));

    const QString fairwayHit = blanks(4) + u"JA"_s;
    const QString fairwayMissed = blanks(2) + u"NEJ"_s;
    auto hole = [&](bool fairway, bool greenHit, const QString &counts) {
        QString text = fairway ? fairwayHit : fairwayMissed;
        text += greenHit ? blanks(fairway ? 9 : 8) + u"JA"_s : blanks(6) + u"NEJ"_s;
        for (QChar digit : counts)
            text += blanks(6) + digit;
        return text;
    };
    EXPECT_EQ(column(window, kExtendedCells),
              (QStringList{
                   hole(false, true, u"0002"_s), hole(false, true, u"0001"_s), hole(true, false, u"1013"_s),
                   hole(true, true, u"0002"_s), hole(false, true, u"0102"_s), hole(false, true, u"0002"_s),
                   hole(true, false, u"0012"_s), hole(true, true, u"0002"_s), hole(false, true, u"0002"_s)} +
               QStringList(9, blanks(42))));
    // Fairways J on holes 3, 4, 7 and 8 give 4, and greens 7. Bunkers, pitches and chips come to
    // 1, 1 and 2 from the count digits; putts 2+1+3+2+2+2+2+2+2 = 18.
    EXPECT_EQ(labels(window, kExtendedTotals),
              (QStringList{u"4"_s, u"7"_s, u"1"_s, u"1"_s, u"2"_s, u"18"_s}));
}

TEST_F(Scorecard, HandicapsUseTheRegionalDecimalSeparator)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    writeEkbacken();
    QWidget *window = open();
    // These clicks are not wrapped in ASSERT_NO_FATAL_FAILURE, so a failing click cannot return
    // before the default locale is put back. The labels are read while Swedish is set and compared
    // after.
    clickListRow(window, u"L_Bana"_s, 0);
    clickListRow(window, u"L_Dat"_s, 0);
    const QStringList shown = labels(window, {u"L_Hcp"_s, u"L_Hcpe"_s, u"L_Hcps"_s});
    QLocale::setDefault(previous);
    EXPECT_EQ(shown, (QStringList{u"12,3"_s, u"12,1"_s, u"11"_s}));
}

// A bare stroke in another spelling of a number shows as that number, a fraction with the
// regional decimal separator, in "Min", "Max" and "Slag"; a bare stroke that is no number
// shows as it stands.
TEST_F(Scorecard, BareStrokesShowAsTheNumbersTheySpell)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    writeLines(u"VEMTORBF"_s, QStringList{u"0"_s} + lindoCourse());
    writeRounds(
        {{u"2004-05-01"_s, u"Lindö"_s, withHoleOne(5)}, {u"2004-06-01"_s, u"Lindö"_s, withHoleOne(5)}});
    QByteArray strokes = readFile(u"VERUNDAH"_s);
    strokes = withLineReplaced(strokes, 1, "007");    // the first round's hole 1
    strokes = withLineReplaced(strokes, 2, "4x");     // and hole 2
    strokes = withLineReplaced(strokes, 19, " 5.50"); // the second round's hole 1
    writeFile(u"VERUNDAH"_s, strokes);
    QWidget *window = open();
    clickListRow(window, u"L_Bana"_s, 0);
    clickListRow(window, u"L_Dat"_s, 0);
    // Hole 1's fewest is the second round's " 5.50", shown as 5,5, and its most is the first
    // round's 007, shown as 7. Hole 2's fewest is the unread 4x and its most is the other round's
    // 5.
    const QStringList fewestAndMost =
        labels(window, {u"vekoll0"_s, u"vekoll20"_s, u"vekoll1"_s, u"vekoll21"_s});
    const QStringList played = column(window, kStrokeCells).first(2);
    QLocale::setDefault(previous);
    EXPECT_EQ(fewestAndMost, (QStringList{u"5,5"_s, u"7"_s, u"4x"_s, u"5"_s}));
    EXPECT_EQ(played, (QStringList{u"7"_s, u"4x"_s}));
}

TEST_F(Scorecard, BestAndWorstCoverAllYearsAfterTheCourseClickAndTheRoundsYearAfterTheDateClick)
{
    QStringList courses{u"0"_s};
    writeLines(u"VEMTORBF"_s, courses + lindoCourse());
    // Annan is another course and "lindö" differs in case, so the date list holds only the four
    // Lindö rounds.
    writeRounds({{u"2003-06-01"_s, u"Lindö"_s, withHoleOne(2)},
                 {u"2004-05-01"_s, u"Lindö"_s, withHoleOne(5)},
                 {u"2004-05-09"_s, u"Annan"_s, withHoleOne(1)},
                 {u"2004-06-01"_s, u"Lindö"_s, withHoleOne(3)},
                 {u"2004-07-01"_s, u"lindö"_s, withHoleOne(9)},
                 {u"2004-08-01"_s, u"Lindö"_s, withHoleOne(7)}});
    QWidget *window = open();
    ASSERT_NO_FATAL_FAILURE(clickListRow(window, u"L_Bana"_s, 0));
    EXPECT_EQ(listItems(window, u"L_Dat"_s),
              (QStringList{u"2003-06-01"_s, u"2004-05-01"_s, u"2004-06-01"_s, u"2004-08-01"_s}));
    EXPECT_EQ(labelText(window, u"L_Tot"_s), u"4"_s);
    // Hole 1 over all years: fewest 2 (2003), most 7. Hole 18 is 5 in every round.
    EXPECT_EQ(labels(window, {u"vekoll0"_s, u"vekoll20"_s, u"vekoll17"_s, u"vekoll37"_s}),
              (QStringList{u"2"_s, u"7"_s, u"5"_s, u"5"_s}));
    // Fewest: 2 + 8 × 5 = 42 front, 45 back, 87 in all. Most: 7 + 40 = 47, 45, 92.
    EXPECT_EQ(labels(window, kBestWorstSums),
              (QStringList{u"42"_s, u"45"_s, u"87"_s, u"47"_s, u"45"_s, u"92"_s}));
    // Holes are 301 to 318 metres long: 18 × 300 + (1 + … + 18) = 5571.
    EXPECT_EQ(labelText(window, u"L_TotMet"_s), QString::number(18 * 300 + 171));
    EXPECT_EQ(labelText(window, u"L_TotPar"_s), u"72"_s);

    // Row 2 is 2004-06-01. Only the 2004 Lindö rounds (5, 3 and 7 on hole 1) count now, giving
    // fewest 3 and most 7 and front sums 43 and 47.
    ASSERT_NO_FATAL_FAILURE(clickListRow(window, u"L_Dat"_s, 2));
    EXPECT_EQ(labels(window, {u"vekoll0"_s, u"vekoll20"_s}), (QStringList{u"3"_s, u"7"_s}));
    EXPECT_EQ(labels(window, kBestWorstSums),
              (QStringList{u"43"_s, u"45"_s, u"88"_s, u"47"_s, u"45"_s, u"92"_s}));
    EXPECT_EQ(column(window, kStrokeCells)[0], u"3"_s);

    // The only round of its year: both columns show its strokes.
    ASSERT_NO_FATAL_FAILURE(clickListRow(window, u"L_Dat"_s, 0));
    EXPECT_EQ(column(window, kFewestCells), column(window, kMostCells));
    EXPECT_EQ(column(window, kFewestCells)[0], u"2"_s);
    EXPECT_EQ(labels(window, kBestWorstSums),
              (QStringList{u"42"_s, u"45"_s, u"87"_s, u"42"_s, u"45"_s, u"87"_s}));
}

TEST_F(Scorecard, ReceivedStrokesAndPointsFollowTheSlopeHandicap)
{
    writeLines(u"VEMTORBF"_s, QStringList{u"0"_s} + lindoCourse());
    // Slope 21.6 rounds to 22: holes with index 1 to 4 receive 2, the others 1. Par 4 everywhere.
    QList<int> played(18, 5);
    played[0] = 4; // 2 + 4 - 4 + 2 = 4 points
    played[4] = 7; // 1 + 4 - 7 + 2 = 0 points: "-"
    played[17] = 9;
    writeRounds({{.date = u"2004-05-01"_s,
                  .course = u"Lindö"_s,
                  .strokes = played,
                  .playType = u"X"_s,
                  .slopeHcp = u"21.6"_s}});
    QWidget *window = open();
    ASSERT_NO_FATAL_FAILURE(clickListRow(window, u"L_Bana"_s, 0));
    ASSERT_NO_FATAL_FAILURE(clickListRow(window, u"L_Dat"_s, 0));

    // Received: 2 on the four holes of index 1 to 4 and 1 elsewhere, 22 in all.
    QStringList erh(18, u"1"_s);
    for (int hole = 0; hole < 4; ++hole)
        erh[hole] = u"2"_s;
    EXPECT_EQ(column(window, kReceivedCells), erh);
    // Holes 2 to 4: 2 + 4 - 5 + 2 = 3. Holes 6 to 17: 1 + 4 - 5 + 2 = 2. Hole 18: 1 + 4 - 9 + 2 =
    // -2, shown as "-" like hole 5's 0.
    QStringList expectedPoints(18, u"2"_s);
    for (int hole = 1; hole < 4; ++hole)
        expectedPoints[hole] = u"3"_s;
    expectedPoints[0] = u"4"_s;
    expectedPoints[4] = u"-"_s;
    expectedPoints[17] = u"-"_s;
    EXPECT_EQ(column(window, kPointCells), expectedPoints);
    // Strokes 90 - 1 + 2 + 4 = 95 and points 4 + 9 + 24 = 37. The front nine has 46 strokes and 21
    // points, the back nine 49 and 16.
    EXPECT_EQ(labels(window, kRoundTotals),
              (QStringList{u"22"_s, u"95"_s, u"37"_s, u"46"_s, u"21"_s, u"49"_s, u"16"_s}));
    // A type of play the register let through shows as stored.
    EXPECT_EQ(labelText(window, u"L_t1"_s), u"X"_s);
    EXPECT_EQ(labelText(window, u"L_Hcps"_s), u"21.6"_s);
}

TEST_F(Scorecard, TwoRoundsOnOneDateAreToldApartByPosition)
{
    writeLines(u"VEMTORBF"_s, QStringList{u"0"_s} + lindoCourse());
    // The Annan round sits between two Lindö rounds of the same day, so a date row has to map to
    // its round by position in the list, not by date.
    writeRounds({{u"2004-05-01"_s, u"Lindö"_s, withHoleOne(3)},
                 {u"2004-05-01"_s, u"Annan"_s, withHoleOne(8)},
                 {u"2004-05-01"_s, u"Lindö"_s, withHoleOne(6)}});
    QWidget *window = open();
    ASSERT_NO_FATAL_FAILURE(clickListRow(window, u"L_Bana"_s, 0));
    ASSERT_EQ(listItems(window, u"L_Dat"_s), (QStringList{u"2004-05-01"_s, u"2004-05-01"_s}));

    // Row 1, then row 0 twice: choosing the same row again still shows its round. Fewest 3 and
    // most 6 on hole 1 hold whichever round is shown.
    for (const auto &[position, first] : {std::pair{1, u"6"_s}, std::pair{0, u"3"_s}, std::pair{0, u"3"_s}}) {
        SCOPED_TRACE(position);
        ASSERT_NO_FATAL_FAILURE(clickListRow(window, u"L_Dat"_s, position));
        EXPECT_EQ(column(window, kStrokeCells)[0], first);
        EXPECT_EQ(labels(window, {u"vekoll0"_s, u"vekoll20"_s}), (QStringList{u"3"_s, u"6"_s}));
    }
    EXPECT_EQ(recorder().messages.size(), 0u);
}

TEST_F(Scorecard, NineHoleRoundAfterAnEighteenHoleRoundShowsOnlyItsHoles)
{
    writeLines(u"VEMTORBF"_s, QStringList{u"0"_s} + lindoCourse());
    writeRounds(
        {{u"2004-05-01"_s, u"Lindö"_s, QList<int>(18, 6)}, {u"2004-06-01"_s, u"Lindö"_s, QList<int>(9, 4)}});
    // One extended record per round: 18 holes of JJ0002 for the first round and nine of NN0001 for
    // the second.
    writeLines(u"VERUNDAK"_s,
               {u"1"_s, quoted(u"F"_s + u"JJ0002"_s.repeated(18)), quoted(u"F"_s + u"NN0001"_s.repeated(9))});
    QWidget *window = open();
    ASSERT_NO_FATAL_FAILURE(clickListRow(window, u"L_Bana"_s, 0));
    ASSERT_NO_FATAL_FAILURE(clickListRow(window, u"L_Dat"_s, 0));
    EXPECT_EQ(column(window, kReceivedCells), QStringList(18, u"1"_s));
    // A back nine of six strokes each: 9 × 6 = 54.
    EXPECT_EQ(labelText(window, u"L_Tot18s"_s), u"54"_s);
    const QStringList longRoundHoles = column(window, kExtendedCells);

    ASSERT_NO_FATAL_FAILURE(clickListRow(window, u"L_Dat"_s, 1));
    // The extended column writes the round's nine holes and leaves the others as they were.
    const QString missedBoth = blanks(2) + u"NEJ"_s + blanks(6) + u"NEJ"_s + blanks(6) + u"0"_s + blanks(6) +
                               u"0"_s + blanks(6) + u"0"_s + blanks(6) + u"1"_s;
    EXPECT_EQ(column(window, kExtendedCells), QStringList(9, missedBoth) + longRoundHoles.mid(9));
    EXPECT_NE(longRoundHoles[17], blanks(42));
    // No fairway, green, bunker, pitch or chip on any of the nine holes, and one putt each, 9 in
    // all.
    EXPECT_EQ(labels(window, kExtendedTotals), (QStringList{u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"9"_s}));
    EXPECT_EQ(column(window, kReceivedCells), frontNine(QStringList(9, u"1"_s)));
    EXPECT_EQ(column(window, kStrokeCells), frontNine(QStringList(9, u"4"_s)));
    // 1 + 4 - 4 + 2 = 3 points a hole, 27 in all.
    EXPECT_EQ(column(window, kPointCells), frontNine(QStringList(9, u"3"_s)));
    EXPECT_EQ(labels(window, kRoundTotals),
              (QStringList{u"9"_s, u"36"_s, u"27"_s, u"36"_s, u"27"_s, QString(), QString()}));
    // The nine-hole round has no strokes on hole 10, so the second nine of Min and Max goes;
    // the sums were taken before, over both rounds' holes.
    EXPECT_EQ(column(window, kFewestCells), frontNine(QStringList(9, u"4"_s)));
    EXPECT_EQ(column(window, kMostCells), frontNine(QStringList(9, u"6"_s)));
    EXPECT_EQ(labels(window, kBestWorstSums),
              (QStringList{u"36"_s, QString(), u"36"_s, u"54"_s, QString(), u"108"_s}));
}

const QStringList kExtendedHeads{u"Fairw"_s, u"Green"_s, u"Bunk"_s, u"Pitch"_s, u"Chip"_s, u"Putt"_s};

// The centre of each word of the extended head as the head label draws it in its font, in
// the window's pixels, by the word.
std::vector<std::pair<QString, double>> headCentres(QWidget *window)
{
    // Each word's centre is the label's x, plus the advance of the text before the word, plus half
    // the word's own advance, so the text is taken to start at the label's left edge. A missing
    // Label138 gives no centres, which the caller's size check catches.
    std::vector<std::pair<QString, double>> centres;
    const QLabel *head = control<QLabel>(window, u"Label138"_s);
    if (!head)
        return centres;
    const QFontMetricsF metrics(head->font());
    const QString text = head->text();
    QRegularExpressionMatchIterator words = QRegularExpression(u"\\S+"_s).globalMatch(text);
    while (words.hasNext()) {
        const QRegularExpressionMatch word = words.next();
        centres.emplace_back(word.captured(), head->x() +
                                                  metrics.horizontalAdvance(text.left(word.capturedStart())) +
                                                  metrics.horizontalAdvance(word.captured()) / 2);
    }
    return centres;
}

// The name of whichever of `centres` lies nearest to x, and how far from x it lies.
std::pair<QString, double> nearest(const std::vector<std::pair<QString, double>> &centres, double x)
{
    // centres must not be empty, as min_element's result is dereferenced. On a tie, the first
    // nearest wins.
    const auto &[name, centre] =
        *std::ranges::min_element(centres, {}, [&](const auto &named) { return std::abs(named.second - x); });
    return {name, std::abs(centre - x)};
}

// Each entry a hole's label draws stands under its own head, within a few pixels of the
// head's centre and nearer to it than to any other head; and each word of the head stands
// over its own total.
TEST_F(Scorecard, ExtendedEntriesStandUnderTheirHeadsAndTheHeadsOverTheirTotals)
{
    struct Hole
    {
        QString record; // the hole's six characters of the record
        QStringList drawn;
        QStringList heads; // of the drawn entries, in order
    };
    struct Case
    {
        const char *level;
        QChar letter;
        std::vector<Hole> holes; // over and over, from hole 1 to 18
    };
    const QStringList greenAndPutt{u"Green"_s, u"Putt"_s};
    // At MELLAN a "-" is not drawn and only green and putt appear, so the expected heads shrink
    // with the drawn entries.
    const Case cases[] = {
        {"FULL",
         u'F',
         {{u"JJ1234"_s, {u"JA"_s, u"JA"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s}, kExtendedHeads},
          {u"NJ0102"_s, {u"NEJ"_s, u"JA"_s, u"0"_s, u"1"_s, u"0"_s, u"2"_s}, kExtendedHeads},
          {u"JN1013"_s, {u"JA"_s, u"NEJ"_s, u"1"_s, u"0"_s, u"1"_s, u"3"_s}, kExtendedHeads},
          {u"NN0001"_s, {u"NEJ"_s, u"NEJ"_s, u"0"_s, u"0"_s, u"0"_s, u"1"_s}, kExtendedHeads},
          // A "-" keeps the blanks of the entry before it; what follows stands under its head still.
          {u"J-1111"_s, {u"JA"_s, u"-"_s, u"1"_s, u"1"_s, u"1"_s, u"1"_s}, kExtendedHeads},
          {u"--9999"_s, {u"-"_s, u"-"_s, u"9"_s, u"9"_s, u"9"_s, u"9"_s}, kExtendedHeads}}},
        {"MELLAN",
         u'M',
         {{u"-J---1"_s, {u"JA"_s, u"1"_s}, greenAndPutt},
          {u"-N---2"_s, {u"NEJ"_s, u"2"_s}, greenAndPutt},
          {u"-----2"_s, {u"2"_s}, {u"Putt"_s}}}},
    };
    writeLines(u"VEMTORBF"_s, QStringList{u"0"_s} + lindoCourse());
    writeRounds({{u"2004-05-01"_s, u"Lindö"_s, QList<int>(18, 5)}});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.level);
        // The level letter, then the case's holes repeated to fill 18: FULL's six patterns three
        // times, MELLAN's three six times.
        QString record = c.letter;
        for (int hole = 0; hole < 18; ++hole)
            record += c.holes[hole % c.holes.size()].record;
        writeLines(u"VERUNDAK"_s, {u"0"_s, quoted(record)});
        QWidget *window = nullptr;
        // open() fails fatally when no window opens, so the assignment is wrapped.
        ASSERT_NO_FATAL_FAILURE(window = open());
        ASSERT_NO_FATAL_FAILURE(clickListRow(window, u"L_Bana"_s, 0));
        ASSERT_NO_FATAL_FAILURE(clickListRow(window, u"L_Dat"_s, 0));
        const std::vector<std::pair<QString, double>> heads = headCentres(window);
        ASSERT_EQ(heads.size(), 6u);
        for (int hole = 0; hole < 18; ++hole) {
            SCOPED_TRACE(hole + 1);
            const Hole &expected = c.holes[hole % c.holes.size()];
            const platform::ColumnLabel *line = nullptr;
            ASSERT_NO_FATAL_FAILURE(
                line = control<platform::ColumnLabel>(window, u"Label"_s + QString::number(143 + hole)));
            const std::vector<platform::ColumnLabel::Drawn> drawn = line->drawn();
            QStringList texts;
            for (const platform::ColumnLabel::Drawn &entry : drawn)
                texts << entry.text;
            ASSERT_EQ(texts, expected.drawn);
            for (size_t k = 0; k < drawn.size(); ++k) {
                // An entry's centre in window pixels is the line's x plus the drawn rect's centre.
                // It must fall nearest its own head and no more than 3 pixels from it.
                const auto [head, distance] = nearest(heads, line->x() + drawn[k].rect.center().x());
                EXPECT_EQ(head, expected.heads[k]) << expected.drawn[k].toStdString();
                EXPECT_LE(distance, 3) << expected.drawn[k].toStdString();
            }
        }
        std::vector<std::pair<QString, double>> totals;
        for (const QString &name : kExtendedTotals) {
            const QLabel *total = control<QLabel>(window, name);
            // A missing total lands at 0 and so fails to pair with its head.
            totals.emplace_back(name, total ? total->x() + total->width() / 2.0 : 0.0);
        }
        // Each head must lie nearer its own total's centre than any other total's.
        for (size_t k = 0; k < heads.size(); ++k)
            EXPECT_EQ(nearest(totals, heads[k].second).first, kExtendedTotals[k])
                << heads[k].first.toStdString();
        // Closing and settling lets the next case's open() show a fresh window over the rewritten
        // VERUNDAK.
        window->close();
        settle();
    }
}

TEST_F(Scorecard, CourseWithoutRoundsShowsNoBestAndWorst)
{
    writeLines(u"VEMTORBF"_s, QStringList{u"1"_s} + lindoCourse() + ekbackenCourseLines().mid(1));
    writeRounds({{u"2004-05-01"_s, u"Lindö"_s, QList<int>(18, 6)}});
    QWidget *window = open();
    ASSERT_EQ(listItems(window, u"L_Bana"_s), (QStringList{u"Lindö"_s, u"Ekbacken"_s}));
    ASSERT_NO_FATAL_FAILURE(clickListRow(window, u"L_Bana"_s, 1));

    // Ekbacken has no rounds: the date list and all fewest and most cells and sums stay empty, but
    // the course's own par still shows.
    EXPECT_EQ(listItems(window, u"L_Dat"_s), QStringList{});
    EXPECT_EQ(labelText(window, u"L_Tot"_s), u"0"_s);
    EXPECT_EQ(column(window, kFewestCells), QStringList(18, QString()));
    EXPECT_EQ(column(window, kMostCells), QStringList(18, QString()));
    EXPECT_EQ(labels(window, kBestWorstSums), QStringList(6, QString()));
    EXPECT_EQ(labelText(window, u"L_TotPar"_s), u"36"_s);
}

// The arrow keys move a list's selection as a click does: the date list and the card follow.
TEST_F(Scorecard, CourseChosenByKeyListsThatCoursesDates)
{
    writeLines(u"VEMTORBF"_s, QStringList{u"1"_s} + lindoCourse() + ekbackenCourseLines().mid(1));
    writeRounds({{u"2004-08-24"_s, u"Ekbacken"_s, QList<int>(9, 7)},
                 {u"2004-08-24"_s, u"Lindö"_s, QList<int>(18, 3)},
                 {u"2004-09-01"_s, u"Lindö"_s, QList<int>(18, 4)}});
    QWidget *window = open();
    ASSERT_NO_FATAL_FAILURE(clickListRow(window, u"L_Bana"_s, 0));
    ASSERT_EQ(listItems(window, u"L_Dat"_s).size(), 2);
    // Down moves the course list from Lindö to Ekbacken and must refill the dates as a click does.
    ASSERT_NO_FATAL_FAILURE(typeKey(window, u"L_Bana"_s, Qt::Key_Down));

    EXPECT_EQ(listItems(window, u"L_Dat"_s).size(), 1);
    EXPECT_EQ(labelText(window, u"L_Tot"_s), u"1"_s);
    EXPECT_EQ(labelText(window, u"L_TotPar"_s), u"36"_s); // Ekbacken's, not Lindö's 72
    ASSERT_NO_FATAL_FAILURE(clickListRow(window, u"L_Dat"_s, 0));
    EXPECT_EQ(column(window, kStrokeCells), frontNine(QStringList(9, u"7"_s)));
    EXPECT_EQ(recorder().messages.size(), 0u);
}

TEST_F(Scorecard, DownArrowAfterADateClickShowsTheNextRound)
{
    writeLines(u"VEMTORBF"_s, QStringList{u"0"_s} + lindoCourse());
    writeRounds(
        {{u"2004-08-24"_s, u"Lindö"_s, QList<int>(18, 3)}, {u"2004-09-01"_s, u"Lindö"_s, QList<int>(18, 4)}});
    QWidget *window = open();
    ASSERT_NO_FATAL_FAILURE(clickListRow(window, u"L_Bana"_s, 0));
    ASSERT_NO_FATAL_FAILURE(clickListRow(window, u"L_Dat"_s, 0));
    ASSERT_EQ(column(window, kStrokeCells), QStringList(18, u"3"_s));
    // Down in the date list shows the second round, 18 × 4 = 72 strokes; Home goes back to row 0.
    ASSERT_NO_FATAL_FAILURE(typeKey(window, u"L_Dat"_s, Qt::Key_Down));

    EXPECT_EQ(column(window, kStrokeCells), QStringList(18, u"4"_s));
    EXPECT_EQ(labelText(window, u"L_TotSla"_s), u"72"_s);
    ASSERT_NO_FATAL_FAILURE(typeKey(window, u"L_Dat"_s, Qt::Key_Home));
    EXPECT_EQ(column(window, kStrokeCells), QStringList(18, u"3"_s));
}

class ScorecardEmptyFile : public testing::TestWithParam<EmptyFileCase>
{
};

TEST_P(ScorecardEmptyFile, ShowsItsMessageAndListsOnlyWhenTheLoadGoesOn)
{
    platform::Instance<VISKORT, VISKORT::State> instance;
    // Whatever the load with this case's empty file reports, the date list must stay empty
    // afterwards.
    QWidget *window = showWithEmptyFile(instance, GetParam(), u"L_Bana"_s);
    EXPECT_EQ(listItems(window, u"L_Dat"_s), QStringList{});
}

// One instance per case from eachEmptyFile, named by emptyFileCaseName.
INSTANTIATE_TEST_SUITE_P(EachFile, ScorecardEmptyFile, eachEmptyFile(), emptyFileCaseName);

TEST_F(Scorecard, DamagedStrokeFileIsReportedOnceAndListsTheCoursesReadWhole)
{
    writeEkbacken();
    // The stroke file loses its last three lines. The damage is reported once at opening, and
    // Ekbacken is still listed.
    writeFile(u"VERUNDAH"_s, withoutLastLines(fileBytes(ekbackenStrokeLines()), 3));
    QWidget *window = open();
    EXPECT_EQ(recorder().messages,
              (std::vector<RecordedMessage>{
                  {u"Filen VERUNDAH är skadad och kunde inte läsas helt."_s, u"FELMEDDELANDE"_s, 48}}));
    EXPECT_EQ(listItems(window, u"L_Bana"_s), QStringList{u"Ekbacken"_s});
}

// A line of 10 MB (a course name, a date) makes its file damaged and opens at once.
TEST_F(Scorecard, TenMegabyteLinesOpenAtOnce)
{
    const QByteArray huge = '"' + QByteArray(10'000'000, '2') + '"';
    const std::pair<QString, QByteArray> cases[] = {
        {u"VEMTORBF"_s, withLineReplaced(fileBytes(ekbackenCourseLines()), 1, huge)},
        {u"VERUNDAR"_s, withLineReplaced(fileBytes(ekbackenRoundLines()), 1, huge)},
    };
    for (const auto &[file, bytes] : cases) {
        SCOPED_TRACE(file.toStdString());
        // Cleared per case, since each case expects exactly one message.
        recorder().clear();
        writeEkbacken();
        writeFile(file, bytes);
        QElapsedTimer timer;
        timer.start();
        QWidget *window = open();
        ASSERT_TRUE(window);
        // For the round file the test clicks the course before the timer and the messages are
        // read, so its damage report is expected by then. Both cases must finish within 2000 ms.
        if (file == u"VERUNDAR"_s)
            clickListRow(window, u"L_Bana"_s, 0);
        EXPECT_LT(timer.elapsed(), 2000);
        EXPECT_EQ(recorder().messageTexts(),
                  QStringList{u"Filen %1 är skadad och kunde inte läsas helt."_s.arg(file)});
        window->close();
        settle();
    }
}

TEST_F(Scorecard, TillbakaClosesAndTheNextShowingLoadsAnew)
{
    writeEkbacken();
    QWidget *window = open();
    ASSERT_NO_FATAL_FAILURE(clickListRow(window, u"L_Bana"_s, 0));
    // settle() lets the close finish before the window list is checked.
    ASSERT_NO_FATAL_FAILURE(click(window, u"C_Tillb"_s));
    settle();
    EXPECT_FALSE(openWindow(u"VISKORT"_s));

    // The course file is rewritten while the window is closed. Reopening must list Lindö only,
    // with no date list shown and an empty fewest cell, so nothing from the first showing remains.
    writeLines(u"VEMTORBF"_s, QStringList{u"0"_s} + lindoCourse());
    window = open();
    EXPECT_EQ(listItems(window, u"L_Bana"_s), QStringList{u"Lindö"_s});
    EXPECT_FALSE(isShown(window, u"L_Dat"_s));
    EXPECT_EQ(labelText(window, u"vekoll0"_s), QString());
}

} // namespace
