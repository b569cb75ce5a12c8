/*
 * Tests ControlSet, which builds a window's controls from constant tables of ControlRow and
 * CellRun, converts twip positions to pixels, returns controls by id only in their kind, and shows
 * or hides several ids at once. Each malformed table, tab order or lookup kills the program with a
 * message naming the window and the control, which the death tests match. The last tests follow
 * Tab through stops laid out in a different order from both the table and the tab order.
 */
#include "platform/windowkit.h"

#include "kit/gui.h"
#include "kit/printers.h"

#include <QLabel>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <array>
#include <span>

using namespace Qt::StringLiterals;

namespace {

// Ids index the set: the three cells take ids 3 to 5, and kControlCount is 6.
enum Control : int { Caption, Back, Bar, kFirstCell, kControlCount = kFirstCell + 3 };

using enum platform::Kind;
// Rows stand in id order; the set dies when one comes after a higher id. Command1 is expected to
// start hidden, and the bar runs from 1 to 18 starting at 9.
constexpr platform::ControlRow kControls[] = {
    {Caption, Label, u"Label1", {150, 300, 1500, 255}, u"Hål", {.alignment = Qt::AlignCenter}},
    {Back, Button, u"Command1", {150, 600, 1500, 450}, u"Tillbaka", {}, false},
    {Bar,
     HorizontalBar,
     u"HScroll1",
     {150, 1200, 1500, 255},
     {},
     {},
     true,
     {.min = 1, .max = 18, .start = 9}},
};
// Cell tops in twips, one per cell, deliberately unevenly spaced.
constexpr std::array<int, 3> kCellTops{1500, 1740, 2100};

class WindowKit : public testing::Test
{
protected:
    void SetUp() override
    {
        m_window.setObjectName(u"KITPROBE"_s);
        m_controls.make(kControls);
        // Cells vekoll20 to vekoll22 share a left edge, a width and a height, and take their tops
        // from kCellTops.
        m_controls.make(
            platform::CellRun{kFirstCell, u"vekoll", 20, {150, 0, 600, 255}, Qt::Vertical, kCellTops});
    }

    QWidget m_window;
    // The set is sized for every id of the enum; SetUp fills each slot.
    platform::ControlSet m_controls{&m_window, kControlCount};
};

} // namespace

TEST_F(WindowKit, RowsAreMadeNamedPlacedInPixelsAndStartAsDesigned)
{
    EXPECT_EQ(labelText(&m_window, u"Label1"_s), u"Hål"_s);
    QLabel *label = nullptr;
    ASSERT_NO_FATAL_FAILURE(label = control<QLabel>(&m_window, u"Label1"_s));
    // Fifteen twips make a pixel: 150, 300, 1500 and 255 become 10, 20, 100 and 17.
    EXPECT_EQ(label->geometry(), QRect(10, 20, 100, 17));
    EXPECT_EQ(m_controls.label(Caption)->alignment(), Qt::AlignCenter);
    EXPECT_FALSE(isShown(&m_window, u"Command1"_s));
    const QScrollBar *bar = m_controls.bar(Bar);
    EXPECT_EQ(bar->objectName(), u"HScroll1"_s);
    EXPECT_EQ((std::array{bar->minimum(), bar->maximum(), bar->value()}), (std::array{1, 18, 9}));
}

TEST_F(WindowKit, RepeatedCellsAreNamedFromTheirPrefixAndPlacedDownTheColumn)
{
    for (int i = 0; i < 3; ++i) {
        const QLabel *cell = m_controls.label(kFirstCell + i);
        EXPECT_EQ(cell->objectName(), u"vekoll%1"_s.arg(20 + i));
        // Width 600 becomes 40 pixels; the first top, 1500, becomes 100.
        EXPECT_EQ(cell->geometry(), QRect(10, platform::pixels(kCellTops[i]), 40, 17));
    }
}

TEST_F(WindowKit, SetsOfIdsAreShownAndHiddenAtOnce)
{
    // Ids of table rows and of cells can be mixed in one call.
    m_controls.setShown({Back, kFirstCell + 1}, true);
    EXPECT_TRUE(isShown(&m_window, u"Command1"_s));
    EXPECT_TRUE(isShown(&m_window, u"vekoll21"_s));
    m_controls.setShown({Caption, Back}, false);
    EXPECT_FALSE(isShown(&m_window, u"Label1"_s));
    EXPECT_FALSE(isShown(&m_window, u"Command1"_s));
}

TEST_F(WindowKit, AControlAskedForAsAnotherKindStopsTheProgramNamingIt)
{
    EXPECT_DEATH(m_controls.label(Back), "Command1 in KITPROBE is a button, not a label");
    // An id equal to the count lies outside the set.
    EXPECT_DEATH(m_controls.button(kControlCount), "no control with id");
}

TEST(WindowKitTable, ARowOutOfIdOrderANameTakenTwiceOrTabStopCellsStopTheProgramNamingIt)
{
    QWidget window;
    window.setObjectName(u"KITPROBE"_s);
    platform::ControlSet controls(&window, kControlCount);
    // Label1 has the lower id but is placed second.
    const platform::ControlRow swapped[] = {kControls[Back], kControls[Caption]};
    EXPECT_DEATH(controls.make(swapped), "Label1 of KITPROBE comes after Command1 in its table");

    controls.make(kControls);
    EXPECT_DEATH(controls.make(platform::ControlRow{kFirstCell, Label, u"Command1"}),
                 "two controls of KITPROBE are named Command1");
    // Cells named HScroll starting at 1 would produce HScroll1, which the bar already holds.
    EXPECT_DEATH(controls.make(platform::CellRun{kFirstCell, u"HScroll", 1, {}, Qt::Vertical, kCellTops}),
                 "two controls of KITPROBE are named HScroll1");
    EXPECT_DEATH(
        controls.make(platform::CellRun{kFirstCell, u"RB_Hal", 1, {}, Qt::Vertical, kCellTops, {}, Button}),
        "the RB_Hal cells of KITPROBE: a button is a tab stop");
}

TEST(WindowKitTable, ATabOrderWithoutEveryStopOnceOrWithAnotherControlStopsTheProgramNamingIt)
{
    QWidget window;
    window.setObjectName(u"KITPROBE"_s);
    // The tab order is given to the set when it is built, and it is checked as the rows are made.
    const auto makeInOrder = [&](std::span<const int> order) {
        platform::ControlSet controls(&window, kControlCount, order);
        controls.make(kControls);
    };
    constexpr int kBackOnly[] = {Back};
    // HScroll1 is a tab stop but is missing from the order.
    EXPECT_DEATH(makeInOrder(kBackOnly), "HScroll1 of KITPROBE is a tab stop missing from its tab order");
    constexpr int kWithLabel[] = {Caption, Back, Bar};
    EXPECT_DEATH(makeInOrder(kWithLabel),
                 "Label1 of KITPROBE is in its tab order but is a label, no tab stop");
    constexpr int kTwice[] = {Bar, Back, Bar};
    // The bar, id 2, appears twice.
    EXPECT_DEATH(makeInOrder(kTwice), "id 2 in the tab order of KITPROBE is outside the set or named twice");
    constexpr int kOutside[] = {Back, Bar, kControlCount};
    EXPECT_DEATH(makeInOrder(kOutside), "id 6 in the tab order of KITPROBE is outside the set");
}

namespace {

// Stops whose order in the table, on the window (top to bottom, left to right) and in Tab all
// differ. The name box is hidden when asked; one stop may be made after the others.
enum Stop : int { StopBack, StopHole, StopName, StopOk, StopMetres, StopPar, kStopCount };
// On screen, RB_Namn and Command2 lie at the top, then HScroll2, HScroll3, Command1 and HScroll1,
// which matches neither this table nor kStopOrder.
constexpr platform::ControlRow kStops[] = {
    {StopBack, Button, u"Command1", {3000, 1500, 1200, 400}, u"Tillbaka"},
    {StopHole,
     HorizontalBar,
     u"HScroll1",
     {150, 1560, 1500, 255},
     {},
     {},
     true,
     {.min = 1, .max = 18, .start = 1}},
    {StopName, TextBox, u"RB_Namn", {150, 300, 2000, 285}},
    {StopOk, Button, u"Command2", {4000, 300, 1000, 735}, u"OK"},
    {StopMetres,
     HorizontalBar,
     u"HScroll2",
     {2400, 420, 1000, 255},
     {},
     {},
     true,
     {.min = 1, .max = 999, .start = 1}},
    {StopPar,
     HorizontalBar,
     u"HScroll3",
     {150, 600, 1000, 255},
     {},
     {},
     true,
     {.min = 1, .max = 9, .start = 1}},
};
constexpr int kStopOrder[] = {StopName, StopMetres, StopPar, StopHole, StopOk, StopBack};

// Builds a fresh window; when madeLast names a stop, every other row is made first and that one
// last. RB_Namn is shown or hidden, the first shown stop gets the focus, and the names Tab visits
// are returned.
QStringList tabStops(std::span<const int> order, bool nameShown = true, int madeLast = -1)
{
    QWidget window;
    window.resize(400, 200);
    platform::ControlSet controls(&window, kStopCount, order);
    if (madeLast < 0) {
        controls.make(kStops);
    } else {
        for (const platform::ControlRow &row : kStops) {
            if (row.id != madeLast)
                controls.make(row);
        }
        controls.make(kStops[madeLast]);
    }
    controls.setShown({StopName}, nameShown);
    window.show();
    controls.focusFirstTabStop();
    return tabCycle(&window);
}

} // namespace

// Tab goes through the stops in the set's tab order, wherever they lie and whenever they are
// made; a set without one keeps the order of its table. The first shown stop has the focus.
TEST(WindowKitTabOrder, FollowsTheSetsOrderOrTheTable)
{
    EXPECT_EQ(tabStops(kStopOrder).join(u' '), u"RB_Namn HScroll2 HScroll3 HScroll1 Command2 Command1"_s);
    // The hidden name box is skipped, and the focus starts at the next stop in order.
    EXPECT_EQ(tabStops(kStopOrder, false).join(u' '), u"HScroll2 HScroll3 HScroll1 Command2 Command1"_s);
    // A stop made after the others still takes its place in the set's order.
    EXPECT_EQ(tabStops(kStopOrder, true, StopMetres).join(u' '),
              u"RB_Namn HScroll2 HScroll3 HScroll1 Command2 Command1"_s);
    // An empty order falls back to the table's row order.
    EXPECT_EQ(tabStops({}).join(u' '), u"Command1 HScroll1 RB_Namn Command2 HScroll2 HScroll3"_s);
}
