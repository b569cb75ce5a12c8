/*
 * Works out every text of the scorecard from a window's tables, with no state kept between calls.
 * roundsOfCourse picks a course's round rows up to lastRow, and bestAndWorst scans those rows'
 * stroke cells for the fewest and most strokes per hole. courseCard pairs the course row's metres,
 * pars and stroke indexes with best and worst over all of the course's rounds. roundCard uses only
 * the rounds of the shown round's year, and adds received strokes, points and their front, back
 * and total sums. Every number is turned into text through cardNumber, using the caller's decimal
 * separator.
 */
#include "scorecard/scorecard.h"

#include "store/dates.h"
#include "store/numbers.h"
#include "store/records.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace scorecard {

namespace {

// Used both as a count of holes and as an index: index 9 (hole 10) is the first hole of the back
// nine.
constexpr int kFrontNine = 9;

double value(QStringView text)
{
    return store::numericValue(text);
}

// A "Min" or "Max" cell while the rounds are scanned: its caption and the caption's value.
struct Cell
{
    QString text;
    // Starts at 100 for fewest and -100 for most, so any stroke value between those replaces it.
    double number = 0;
};

struct Sums
{
    double front = 0;
    double back = 0;
};

// Indexes 0-8 add to front and 9-17 to back, including holes whose cells are later blanked.
Sums sumsOf(const std::array<Cell, store::kMaxHoles> &cells)
{
    Sums sums;
    for (int hole = 0; hole < store::kMaxHoles; ++hole)
        (hole < kFrontNine ? sums.front : sums.back) += cells[hole].number;
    return sums;
}

// A stroke cell as the card shows it: a number as a number text, a text as it stands.
QString strokeText(const store::Held &cell, QStringView decimalPoint)
{
    // A cell without a number keeps its own text, so a non-numeric entry shows on the card as
    // typed.
    const std::optional<double> number = cell.number();
    return number ? cardNumber(*number, decimalPoint) : cell.text;
}

// The lone round: both columns show its values as number texts.
void showLoneRound(const store::StrokeRow &strokes, std::array<Cell, store::kMaxHoles> &fewest,
                   std::array<Cell, store::kMaxHoles> &most, QStringView decimalPoint)
{
    for (int hole = 0; hole < store::kMaxHoles; ++hole) {
        // Unlike scanPairs, even a text cell is shown here as the number text of its value.
        const double strokesOnHole = value(strokes[hole].text);
        fewest[hole] = most[hole] = {cardNumber(strokesOnHole, decimalPoint), strokesOnHole};
    }
}

// Each round paired with the next: a cell takes the text of the round whose value beats it.
void scanPairs(const store::Tables &tables, const std::vector<int> &rounds,
               std::array<Cell, store::kMaxHoles> &fewest, std::array<Cell, store::kMaxHoles> &most,
               QStringView decimalPoint)
{
    // Each round's values are read once, though it takes part in two pairs.
    std::vector<std::array<double, store::kMaxHoles>> values(rounds.size());
    // Caching means each round's stroke texts are converted once, although the round appears in
    // two pairs.
    for (std::size_t k = 0; k < rounds.size(); ++k) {
        const store::StrokeRow &strokes = store::strokesOf(tables, rounds[k]);
        for (int hole = 0; hole < store::kMaxHoles; ++hole)
            values[k][hole] = value(strokes[hole].text);
    }
    // With n rounds there are n - 1 pairs, and the loop does nothing when n is below 2.
    for (std::size_t k = 0; k + 1 < rounds.size(); ++k) {
        const store::StrokeRow &r = store::strokesOf(tables, rounds[k]);
        const store::StrokeRow &n = store::strokesOf(tables, rounds[k + 1]);
        for (int hole = 0; hole < store::kMaxHoles; ++hole) {
            const double a = values[k][hole];
            const double b = values[k + 1][hole];
            Cell &low = fewest[hole];
            // Example for one hole with values 5, 4, 6: pair (5, 4) goes to the else branch and
            // takes 4 from round 2; pair (4, 6) finds 4 not above 4 and 6 not above 4, so 4 stays.
            // Ties a == b fall through and take the later round's cell.
            if (b > a && low.number > a)
                low = {strokeText(r[hole], decimalPoint), a};
            else if (low.number > b)
                low = {strokeText(n[hole], decimalPoint), b};
            Cell &high = most[hole];
            // Mirror of the fewest rule with the comparisons reversed; the first pair sets the
            // cell for any value above -100.
            if (b < a && high.number < a)
                high = {strokeText(r[hole], decimalPoint), a};
            else if (high.number < b)
                high = {strokeText(n[hole], decimalPoint), b};
        }
    }
}

} // namespace

QString cardNumber(double number, QStringView decimalPoint)
{
    // Every '.' of the shortest form is replaced: 2.5 with a ',' separator gives "2,5".
    QString text = store::numberText(number);
    text.replace(u"."_s, decimalPoint.toString());
    return text;
}

std::vector<int> roundsOfCourse(const store::Tables &tables, const QString &courseName, int lastRow)
{
    std::vector<int> rows;
    // Clamped to the table's last row; a negative lastRow or an empty table gives no rows.
    const int last = std::min(lastRow, int(tables.rundtabell.size()) - 1);
    for (int row = 0; row <= last; ++row)
        if (tables.rundtabell[row][store::kBannamn] == courseName)
            rows.push_back(row);
    return rows;
}

BestWorst bestAndWorst(const store::Tables &tables, const std::vector<int> &rounds, QStringView decimalPoint)
{
    BestWorst result;
    // A course without rounds has nothing to show.
    if (rounds.empty())
        return result;

    std::array<Cell, store::kMaxHoles> fewest;
    std::array<Cell, store::kMaxHoles> most;
    // A hole where no value beats the sentinel keeps "100" or "-100", and that number goes into
    // the sums.
    fewest.fill({u"100"_s, 100});
    most.fill({u"-100"_s, -100});
    if (rounds.size() == 1)
        showLoneRound(store::strokesOf(tables, rounds.front()), fewest, most, decimalPoint);
    else
        scanPairs(tables, rounds, fewest, most, decimalPoint);

    const Sums low = sumsOf(fewest);
    const Sums high = sumsOf(most);
    result.fewestFront = cardNumber(low.front, decimalPoint);
    result.fewestBack = cardNumber(low.back, decimalPoint);
    result.fewestTotal = cardNumber(low.front + low.back, decimalPoint);
    result.mostFront = cardNumber(high.front, decimalPoint);
    result.mostBack = cardNumber(high.back, decimalPoint);
    result.mostTotal = cardNumber(high.front + high.back, decimalPoint);

    // No strokes on hole 10: the rounds have no second nine.
    const bool noSecondNine = fewest[kFrontNine].number == 0;
    // The sums are taken before blanking, so the back and total sums still count holes 10-18 when
    // their cells are emptied.
    for (int hole = 0; hole < store::kMaxHoles; ++hole) {
        const bool shown = hole < kFrontNine || !noSecondNine;
        result.fewest[hole] = shown ? fewest[hole].text : QString();
        result.most[hole] = shown ? most[hole].text : QString();
    }
    return result;
}

int receivedStrokes(double slopeHcp, double strokeIndex)
{
    // Rounds half up: 20.5 gives 21 and 20.4 gives 20. A negative handicap leaves base 0 and a
    // negative remainder, so a stroke index of 1 or more gets 0.
    const double rounded = std::floor(slopeHcp + 0.5);
    int base = 0;
    for (const int eighteens : {18, 36, 54})
        if (rounded >= eighteens)
            ++base;
    const int limit = 18 * base;
    // Example: R = 20 gives base 1 and remainder 2, so indexes 1 and 2 get 2 strokes and the rest
    // get 1. R = 60 gives base 3 and remainder 6, so indexes 1-6 get 4.
    return base + (rounded - limit >= strokeIndex ? 1 : 0);
}

CourseCard courseCard(const store::Tables &tables, int courseRow, const QString &courseName, int lastRow,
                      QStringView decimalPoint)
{
    CourseCard card;
    const store::CourseRow &course = store::courseOf(tables, courseRow);
    double metres = 0;
    double pars = 0;
    // The cells are copied as texts, while the totals add their numeric values over all 18 holes.
    for (int hole = 1; hole <= store::kMaxHoles; ++hole) {
        card.metres[hole - 1] = course[store::metresCell(hole)];
        card.pars[hole - 1] = course[store::parCell(hole)];
        card.strokeIndexes[hole - 1] = course[store::strokeIndexCell(hole)];
        metres += value(card.metres[hole - 1]);
        pars += value(card.pars[hole - 1]);
    }
    card.totalMetres = cardNumber(metres, decimalPoint);
    card.totalPar = cardNumber(pars, decimalPoint);

    const std::vector<int> rounds = roundsOfCourse(tables, courseName, lastRow);
    card.bestWorst = bestAndWorst(tables, rounds, decimalPoint);
    // Over all years the second-nine sums are blanked when they come to 0.
    for (QString *sum : {&card.bestWorst.mostBack, &card.bestWorst.fewestBack})
        if (value(*sum) == 0)
            sum->clear();
    // The dates follow the order of the rounds, so a position in this list is the position
    // findRound takes.
    for (int row : rounds)
        card.dates.append(tables.rundtabell[row][store::kDatum]);
    return card;
}

std::optional<int> findRound(const store::Tables &tables, const QString &courseName, const QString &date,
                             int position, int lastRow)
{
    const std::vector<int> rounds = roundsOfCourse(tables, courseName, lastRow);
    // position indexes the course's rounds in row order; the date check rejects the row when the
    // entry at that position carries another date.
    if (position < 0 || position >= int(rounds.size()))
        return std::nullopt;
    const int row = rounds[position];
    if (tables.rundtabell[row][store::kDatum] != date)
        return std::nullopt;
    return row;
}

namespace {

double yearOf(const store::RoundRow &round)
{
    // Only the year is used, to group a round with the other rounds of its year.
    return store::readDate(round[store::kDatum]).year;
}

// Received strokes, strokes and points of the round's holes, with their totals.
void fillHoles(RoundCard &card, const store::CourseRow &course, const store::StrokeRow &strokes, int holes,
               double slopeHcp, QStringView decimalPoint)
{
    double received = 0;
    double strokesFront = 0, strokesBack = 0;
    double pointsFront = 0, pointsBack = 0;
    // Strokes are shown and summed for all 18 holes. Received strokes and points are worked out
    // only for the first `holes` holes, and later cells stay empty.
    for (int hole = 1; hole <= store::kMaxHoles; ++hole) {
        const int i = hole - 1;
        const bool front = hole <= kFrontNine;
        card.strokes[i] = strokeText(strokes[i], decimalPoint);
        const double played = value(strokes[i].text);
        (front ? strokesFront : strokesBack) += played;
        if (hole > holes)
            continue;
        const int erh = receivedStrokes(slopeHcp, value(course[store::strokeIndexCell(hole)]));
        card.received[i] = cardNumber(erh, decimalPoint);
        received += erh;
        // Points are received + par - strokes + 2. For example, par 4 with 1 received and 5
        // strokes gives 2; with 7 strokes it gives 0, which is shown as "-" and left out of the
        // sums.
        const double points = erh + value(course[store::parCell(hole)]) - played + 2;
        card.points[i] = points > 0 ? cardNumber(points, decimalPoint) : u"-"_s;
        if (points > 0)
            (front ? pointsFront : pointsBack) += points;
    }
    // totalReceived covers only the played holes, while totalStrokes adds both nines of every
    // hole.
    card.totalReceived = cardNumber(received, decimalPoint);
    card.totalStrokes = cardNumber(strokesFront + strokesBack, decimalPoint);
    card.totalPoints = cardNumber(pointsFront + pointsBack, decimalPoint);
    card.frontStrokes = cardNumber(strokesFront, decimalPoint);
    card.backStrokes = cardNumber(strokesBack, decimalPoint);
    card.frontPoints = cardNumber(pointsFront, decimalPoint);
    card.backPoints = cardNumber(pointsBack, decimalPoint);
}

} // namespace

RoundCard roundCard(const store::Tables &tables, int courseRow, const QString &courseName, int row,
                    int lastRow, QStringView decimalPoint)
{
    RoundCard card;
    const store::RoundRow &round = tables.rundtabell[row];

    const double year = yearOf(round);
    // Keeps the course's rows whose datum has the same year as this round's. Unlike courseCard,
    // second-nine sums of 0 are not blanked here.
    std::vector<int> sameYear = roundsOfCourse(tables, courseName, lastRow);
    std::erase_if(sameYear, [&](int r) { return yearOf(tables.rundtabell[r]) != year; });
    card.bestWorst = bestAndWorst(tables, sameYear, decimalPoint);

    const double slopeHcp = value(round[store::kSlopeHcp]);
    // The hole count limits both the received and points columns and the extended card.
    const int holes = store::holesOf(round[store::kAntalHal]);
    fillHoles(card, store::courseOf(tables, courseRow), store::strokesOf(tables, row), holes, slopeHcp,
              decimalPoint);

    card.note = round[store::kRundinfo];
    card.hcpFore = cardNumber(value(round[store::kHcpFore]), decimalPoint);
    card.hcpEfter = cardNumber(value(round[store::kHcpEfter]), decimalPoint);
    card.slopeHcp = cardNumber(slopeHcp, decimalPoint);
    card.playType = store::playTypeWord(round[store::kSpeltyp]);

    card.extended = extendedCard(store::extendedOf(tables, row), holes);
    return card;
}

} // namespace scorecard
