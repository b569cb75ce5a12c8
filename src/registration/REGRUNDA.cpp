/*
 * Registers one golf round. At load the window reads the files its load plan names and fills its
 * controls with defaults. The user picks a course with the vertical bar and steps through its
 * holes with the hole bar, and each bar change writes that hole's strokes and extended counts into
 * the per-hole arrays of the shared State. The level bar decides which groups of extended controls
 * are shown. The date, points, handicap and play-type bars mirror their values into text boxes and
 * labels, which the save step reads back into a RoundInput before adding the round and unloading
 * the window.
 */
#include "registration/REGRUNDA.h"

#include "platform/controls.h"
#include "platform/keytextbox.h"
#include "platform/services.h"
#include "platform/storemessages.h"
#include "registration/REGRUNDA_controls.h"
#include "registration/roundkeys.h"
#include "registration/roundrecords.h"
#include "registration/roundsave.h"
#include "store/loading.h"
#include "store/numbers.h"
#include "store/records.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace registration::regrunda;

namespace {

// Starting value of the points bar (HScroll12) at load.
constexpr int kDefaultPoints = 36;
constexpr int kDefaultPlayType = 1; // "Sällskap"

// Returns "JA" for exactly 1 and "NEJ" for any other value, so a flag bar at 0 shows NEJ.
QString yesNo(int value)
{
    return value == 1 ? u"JA"_s : u"NEJ"_s;
}

// True when the id is one of kCourseChooserControls, the controls that stay visible at the end of
// the course list.
bool isChooserControl(int id)
{
    return std::ranges::find(kCourseChooserControls, id) != std::end(kCourseChooserControls);
}

// True when the id appears in any trio of kExtended; showCourseControls uses it to leave these
// trios to the level bar.
bool isExtendedControl(int id)
{
    return std::ranges::any_of(kExtended,
                               [id](const Trio &trio) { return std::ranges::find(trio, id) != trio.end(); });
}

} // namespace

// Builds the window from the kControls table and kTabOrder, then wires the handlers.
REGRUNDA::REGRUNDA(State &state)
    : platform::KitWindow({.name = u"REGRUNDA",
                           .caption = u"REGISTRERA EN GOLFRUNDA",
                           .width = 8580,
                           .height = 5535,
                           .look = platform::kPurpleWindow,
                           .controls = kControls,
                           .tabOrder = kTabOrder}),
      m_state(state)
{
    connectHandlers();
}

void REGRUNDA::connectHandlers()
{
    // Each bar beside its own change handler, so the order of the ids never decides the wiring.
    struct BarHandler
    {
        Control bar;
        void (REGRUNDA::*change)();
    };
    static constexpr BarHandler kBarHandlers[] = {
        {VScroll1, &REGRUNDA::REGRUNDA_VScroll1_Change},   {HScroll1, &REGRUNDA::REGRUNDA_HScroll1_Change},
        {HScroll2, &REGRUNDA::REGRUNDA_HScroll2_Change},   {HScroll3, &REGRUNDA::REGRUNDA_HScroll3_Change},
        {HScroll4, &REGRUNDA::REGRUNDA_HScroll4_Change},   {HScroll5, &REGRUNDA::REGRUNDA_HScroll5_Change},
        {HScroll6, &REGRUNDA::REGRUNDA_HScroll6_Change},   {HScroll7, &REGRUNDA::REGRUNDA_HScroll7_Change},
        {HScroll8, &REGRUNDA::REGRUNDA_HScroll8_Change},   {HScroll9, &REGRUNDA::REGRUNDA_HScroll9_Change},
        {HScroll10, &REGRUNDA::REGRUNDA_HScroll10_Change}, {HScroll11, &REGRUNDA::REGRUNDA_HScroll11_Change},
        {HScroll12, &REGRUNDA::REGRUNDA_HScroll12_Change}, {HScroll13, &REGRUNDA::REGRUNDA_HScroll13_Change},
        {HScroll14, &REGRUNDA::REGRUNDA_HScroll14_Change}, {HScroll15, &REGRUNDA::REGRUNDA_HScroll15_Change},
        {HScroll16, &REGRUNDA::REGRUNDA_HScroll16_Change}, {HScroll17, &REGRUNDA::REGRUNDA_HScroll17_Change},
        {HScroll18, &REGRUNDA::REGRUNDA_HScroll18_Change}, {HScroll19, &REGRUNDA::REGRUNDA_HScroll19_Change},
        {HScroll20, &REGRUNDA::REGRUNDA_HScroll20_Change},
    };
    // Each valueChanged signal reaches its handler only when a bar's value actually changes.
    for (const auto &[bar, change] : kBarHandlers)
        connect(m_controls.bar(bar), &QScrollBar::valueChanged, this, change);
    // The date, points and handicap boxes accept only what registration::digitKey passes; the note
    // box uses noteKey instead.
    for (int digits : {DD, DM, DY, PO, HCPF1, HCPE1})
        m_controls.textBox(digits)->setKeyHandler(registration::digitKey);
    m_controls.textBox(InfRund)->setKeyHandler(registration::noteKey);
    // The play-type box passes its keys through REGRUNDA_TSE_KeyPress, which may beep before
    // handing back a code.
    m_controls.textBox(TSE)->setKeyHandler([this](int code) { return REGRUNDA_TSE_KeyPress(code); });
    connect(m_controls.button(C_Spara), &QPushButton::clicked, this, &REGRUNDA::REGRUNDA_C_Spara_Click);
    connect(m_controls.button(C_Avbryt), &QPushButton::clicked, this, &REGRUNDA::REGRUNDA_C_Avbryt_Click);
}

// ---- Load

void REGRUNDA::REGRUNDA_Form_Load()
{
    // Every hole starts with "0" strokes, so later reads of hal_slag find text rather than an
    // empty string.
    m_state.hal_slag.fill(u"0"_s);
    registration::zeroExtended(m_state, 0);

    // A damaged or missing file was told of: the register then writes nothing.
    m_state.unread = platform::loadAndTell(m_state.tables, kLoadPlan).firstUnread();
    // read is false whenever loadAndTell reported a file it could not read; setValueDefaults then
    // ignores the rounds.
    const bool read = !m_state.unread;
    // No course was read (an empty course file, or one that could not be read).
    if (courseCell(0, store::kCourseBannamn).isEmpty()) {
        // Keeps existing rows and adds one only when the table is empty, so row 0 exists to hold
        // the placeholder name.
        m_state.tables.bantabell.resize(std::max<size_t>(m_state.tables.bantabell.size(), 1));
        m_state.tables.bantabell[0][store::kCourseBannamn] = u"INGEN BANA ÄR INREGISTRERAD"_s;
    }
    // Runs after the placeholder is set, so RG1 shows either the first course or the placeholder
    // text.
    showFirstCourse();

    // The level starts at Ingen, so HScroll1_Change leaves the fairway controls alone until the
    // level is raised.
    m_controls.label(Utoka)->setText(store::levelName(store::Level::Ingen));
    m_controls.bar(HScroll2)->setValue(0);
    setExtendedDefaults();

    // Day 1, month 1 and the year from today's date; each setValue fills its text box through the
    // bar handlers when the value changes.
    m_controls.bar(HScroll9)->setValue(1);
    m_controls.bar(HScroll10)->setValue(1);
    m_controls.bar(HScroll11)->setValue(registration::yearDefault(platform::today()));
    m_controls.bar(HScroll12)->setValue(kDefaultPoints);
    setValueDefaults(read);
}

// Shows hole 1 of course row 0 and no strokes, and sets sista_hal from that row's hole count.
void REGRUNDA::showFirstCourse()
{
    m_controls.label(RG1)->setText(courseCell(0, store::kCourseBannamn));
    m_controls.label(HA1)->setText(u"1"_s);
    m_controls.label(MA1)->setText(courseCell(0, store::metresCell(1)));
    m_controls.label(HCP1)->setText(courseCell(0, store::strokeIndexCell(1)));
    m_controls.label(PA1)->setText(courseCell(0, store::parCell(1)));
    m_controls.label(AntSl)->setText(u"0"_s);
    m_state.sista_hal = registration::lastHoleIndex(courseCell(0, store::kCourseAntalHal));
}

// Zeroes the extended bars and their labels, then hides every extended trio.
void REGRUNDA::setExtendedDefaults()
{
    resetExtendedBars();
    for (const Trio &trio : kExtended)
        m_controls.setShown(trio, false);
}

// Fills the handicap, slope and play-type controls; with no readable round the values come from a
// default-constructed RoundRow.
void REGRUNDA::setValueDefaults(bool roundsRead)
{
    // Handicaps and slope come from the latest round, the last of the date-sorted file.
    const store::Tables &tables = m_state.tables;
    const int rounds = roundsRead ? store::heldRounds(tables) : 0;
    const bool latest = rounds > 0;
    const store::RoundRow none{};
    // The latest round is the row at rounds - 1: with 12 held rounds, row 11.
    const store::RoundRow &last = latest ? tables.rundtabell[rounds - 1] : none;
    const registration::HandicapParts after = registration::handicapParts(last[store::kHcpEfter]);
    const registration::HandicapParts slope = registration::handicapParts(last[store::kSlopeHcp]);

    // Both handicap bars start at the latest round's handicap after play, so the new round's
    // handicap before play follows on from it.
    m_controls.bar(HScroll13)->setValue(after.whole);
    m_controls.bar(HScroll14)->setValue(after.whole);
    m_controls.bar(HScroll15)->setValue(kDefaultPlayType);
    // The text boxes are set here directly because a bar already standing at its value emits no
    // valueChanged.
    m_controls.textBox(DD)->setText(barText(HScroll9));
    m_controls.textBox(DM)->setText(barText(HScroll10));
    m_controls.textBox(DY)->setText(barText(HScroll11));
    m_controls.textBox(PO)->setText(barText(HScroll12));
    m_controls.textBox(HCPF1)->setText(barText(HScroll13));
    m_controls.textBox(HCPE1)->setText(barText(HScroll14));
    m_controls.textBox(TSE)->setText(store::kPlayTypes[kDefaultPlayType].word.toString());

    // Both tenth labels and bars take the tenth of the latest handicap after play, matching the
    // whole parts set above.
    m_controls.label(HCPFdec)->setText(QString::number(after.tenth));
    m_controls.label(HCPEdec)->setText(QString::number(after.tenth));
    m_controls.bar(HScroll16)->setValue(after.tenth);
    m_controls.bar(HScroll17)->setValue(after.tenth);

    m_controls.bar(HScroll19)->setValue(slope.whole);
    m_controls.label(HCPSLF1)->setText(barText(HScroll19));
    m_controls.bar(HScroll20)->setValue(slope.tenth);
    m_controls.label(HCPSFdec)->setText(barText(HScroll20));
}

// ---- Course and hole

void REGRUNDA::REGRUNDA_VScroll1_Change()
{
    // An out-of-range row yields an empty name from courseCell, which is taken as the end of the
    // list.
    const int row = m_controls.bar(VScroll1)->value();
    m_controls.label(RG1)->setText(courseCell(row, store::kCourseBannamn));
    if (m_controls.label(RG1)->text().isEmpty()) {
        showEndOfList();
        return;
    }
    // Shows hole 1 of the chosen course and restores the controls that showEndOfList hid.
    m_state.sista_hal = registration::lastHoleIndex(courseCell(row, store::kCourseAntalHal));
    m_controls.label(MA1)->setText(courseCell(row, store::metresCell(1)));
    m_controls.label(HCP1)->setText(courseCell(row, store::strokeIndexCell(1)));
    m_controls.label(PA1)->setText(courseCell(row, store::parCell(1)));
    m_controls.setShown({kEndOfList}, false);
    showCourseControls();
    // Level 1 shows the mid-level trios and level 2 also the extended ones, so a new course keeps
    // the level the user chose.
    const int level = m_controls.bar(HScroll3)->value();
    if (level >= 1) {
        for (const Trio &trio : kMidLevel)
            m_controls.setShown(trio, true);
    }
    if (level == 2) {
        for (const Trio &trio : kExtended)
            m_controls.setShown(trio, true);
    }
    // A course with holes undoes what a row without holes did, and starts at hole 1, also
    // when the hole bar already stands there (a row without holes left its hole unshown).
    if (m_state.sista_hal >= 0) {
        m_controls.button(C_Avbryt)->show();
        platform::setBackground(m_controls.label(RG1), platform::kCyan);
        // setValue(0) on a bar already at 0 would emit nothing, so the hole handler is called
        // directly to show hole 1.
        if (m_controls.bar(HScroll1)->value() == 0)
            REGRUNDA_HScroll1_Change();
        else
            m_controls.bar(HScroll1)->setValue(0);
    }
}

// Shows the current hole: its strokes, its course cells and its extended values reset, or marks a
// course without holes.
void REGRUNDA::REGRUNDA_HScroll1_Change()
{
    // The hole is read afresh at each step: lowering the maximum may move the bar.
    const QString &strokes = m_state.hal_slag[currentHole()];
    // A hole with no strokes recorded shows "0".
    m_controls.label(AntSl)->setText(strokes.isEmpty() ? u"0"_s : strokes);
    // Setting the strokes bar also runs REGRUNDA_HScroll2_Change when the value differs, which
    // stores the count back into hal_slag.
    m_controls.bar(HScroll2)->setValue(int(store::numericValue(m_controls.label(AntSl)->text())));
    // If the new maximum is below the bar's value the bar moves, and its valueChanged runs this
    // handler again for the new hole.
    platform::setBarMaximum(m_controls.bar(HScroll1), registration::holeBarMaximum(m_state.sista_hal));
    // Extended bars go to 0 for the hole shown; their change handlers store 0 into the current
    // hole's slots when a value changes.
    registration::zeroExtended(m_state, currentHole());
    resetExtendedBars();

    // A course without holes: beep, turn the course name red and hide both buttons, so this course
    // cannot be saved.
    if (m_state.sista_hal < 0) {
        platform::beep();
        platform::setBackground(m_controls.label(RG1), platform::kRed);
        m_controls.button(C_Spara)->hide();
        m_controls.button(C_Avbryt)->hide();
        return;
    }
    showHoleCells(m_controls.bar(VScroll1)->value(), currentHole());
    // The par decides the fairway controls only at the extended level: a par 3 hides them, a par 4
    // or 5 shows them.
    const double par = store::numericValue(m_controls.label(PA1)->text());
    const QString level = m_controls.label(Utoka)->text();
    if (level != store::levelName(store::Level::Ingen) && level != store::levelName(store::Level::Mellan)) {
        if (par < 4)
            m_controls.setShown(kFairway, false);
        if (par > 3)
            m_controls.setShown(kFairway, true);
    }
    // For any hole with par below 4 the fairway flag is forced to NEJ and its bar to 0, whatever
    // the level.
    if (par < 4) {
        m_controls.label(Fair)->setText(yesNo(0));
        m_controls.bar(HScroll4)->setValue(0);
    }
    // Stores the shown strokes, so a hole visited with no entry keeps "0".
    m_state.hal_slag[currentHole()] = m_controls.label(AntSl)->text();
}

// hole is 0-based, while the course cells are numbered from 1: hole 0 reads the metres, index and
// par of hole 1.
void REGRUNDA::showHoleCells(int row, int hole)
{
    const int number = hole + 1;
    m_controls.label(HA1)->setText(QString::number(number));
    m_controls.label(MA1)->setText(courseCell(row, store::metresCell(number)));
    m_controls.label(HCP1)->setText(courseCell(row, store::strokeIndexCell(number)));
    m_controls.label(PA1)->setText(courseCell(row, store::parCell(number)));
}

// Hides every control except the course chooser, then shows the end-of-list label.
void REGRUNDA::showEndOfList()
{
    for (int id = 0; id < kControlCount; ++id) {
        if (!isChooserControl(id))
            m_controls.widget(id)->hide();
    }
    m_controls.setShown({kEndOfList}, true);
}

// Shows every control except the chooser, the end-of-list label and the extended trios; the caller
// then shows trios by level.
void REGRUNDA::showCourseControls()
{
    for (int id = 0; id < kControlCount; ++id) {
        if (!isChooserControl(id) && id != kEndOfList && !isExtendedControl(id))
            m_controls.widget(id)->show();
    }
}

// Returns an empty string for any row outside the course table instead of reading past it.
QString REGRUNDA::courseCell(int row, int cell) const
{
    const auto &bantabell = m_state.tables.bantabell;
    return row >= 0 && size_t(row) < bantabell.size() ? bantabell[row][cell] : QString();
}

// ---- Values

QString REGRUNDA::barText(Control bar) const
{
    return QString::number(m_controls.bar(bar)->value());
}

// The hole bar's value is the 0-based index used in all per-hole arrays.
int REGRUNDA::currentHole() const
{
    return m_controls.bar(HScroll1)->value();
}

void REGRUNDA::REGRUNDA_HScroll2_Change()
{
    // Strokes are stored as the label's text, in the same form REGRUNDA_HScroll1_Change reads
    // back.
    m_controls.label(AntSl)->setText(barText(HScroll2));
    m_state.hal_slag[currentHole()] = m_controls.label(AntSl)->text();
}

void REGRUNDA::REGRUNDA_HScroll3_Change()
{
    // The bar value indexes kLevels: extended trios show only at 2, and mid-level trios are shown
    // here only at 1.
    const int level = m_controls.bar(HScroll3)->value();
    m_controls.label(Utoka)->setText(store::levelName(store::kLevels[level]));
    for (const Trio &trio : kExtended)
        m_controls.setShown(trio, level == 2);
    if (level == 1) {
        for (const Trio &trio : kMidLevel)
            m_controls.setShown(trio, true);
    }
}

void REGRUNDA::REGRUNDA_HScroll4_Change()
{
    flagChanged(HScroll4, m_state.hal_fairway, Fair);
}

void REGRUNDA::REGRUNDA_HScroll5_Change()
{
    flagChanged(HScroll5, m_state.hal_green, Gren);
}

void REGRUNDA::REGRUNDA_HScroll6_Change()
{
    countChanged(HScroll6, m_state.hal_bunker, Antbunk);
}

void REGRUNDA::REGRUNDA_HScroll7_Change()
{
    countChanged(HScroll7, m_state.hal_chip, Antchip);
}

void REGRUNDA::REGRUNDA_HScroll8_Change()
{
    countChanged(HScroll8, m_state.hal_putt, Antputt);
}

void REGRUNDA::REGRUNDA_HScroll18_Change()
{
    countChanged(HScroll18, m_state.hal_pitch, Antpitch);
}

void REGRUNDA::REGRUNDA_HScroll9_Change()
{
    m_controls.textBox(DD)->setText(barText(HScroll9));
}

void REGRUNDA::REGRUNDA_HScroll10_Change()
{
    m_controls.textBox(DM)->setText(barText(HScroll10));
}

void REGRUNDA::REGRUNDA_HScroll11_Change()
{
    m_controls.textBox(DY)->setText(barText(HScroll11));
}

void REGRUNDA::REGRUNDA_HScroll12_Change()
{
    m_controls.textBox(PO)->setText(barText(HScroll12));
}

void REGRUNDA::REGRUNDA_HScroll13_Change()
{
    m_controls.textBox(HCPF1)->setText(barText(HScroll13));
    wholePartChanged(m_controls.textBox(HCPF1)->text(), HCPFdec, HScroll16);
}

void REGRUNDA::REGRUNDA_HScroll14_Change()
{
    m_controls.textBox(HCPE1)->setText(barText(HScroll14));
    wholePartChanged(m_controls.textBox(HCPE1)->text(), HCPEdec, HScroll17);
}

void REGRUNDA::REGRUNDA_HScroll19_Change()
{
    m_controls.label(HCPSLF1)->setText(barText(HScroll19));
    wholePartChanged(m_controls.label(HCPSLF1)->text(), HCPSFdec, HScroll20);
}

void REGRUNDA::REGRUNDA_HScroll15_Change()
{
    m_controls.textBox(TSE)->setText(store::kPlayTypes[m_controls.bar(HScroll15)->value()].word.toString());
}

void REGRUNDA::REGRUNDA_HScroll16_Change()
{
    m_controls.label(HCPFdec)->setText(barText(HScroll16));
}

void REGRUNDA::REGRUNDA_HScroll17_Change()
{
    m_controls.label(HCPEdec)->setText(barText(HScroll17));
}

void REGRUNDA::REGRUNDA_HScroll20_Change()
{
    m_controls.label(HCPSFdec)->setText(barText(HScroll20));
}

// A whole part at the top, 54, forces the tenth to 0; the tenth stays free afterwards.
void REGRUNDA::wholePartChanged(const QString &shown, Control tenth, Control tenthBar)
{
    if (store::numericValue(shown) != registration::kHandicapMax)
        return;
    m_controls.label(tenth)->setText(u"0"_s);
    m_controls.bar(tenthBar)->setValue(0);
}

// Stores the flag for the current hole and shows it as JA for 1, NEJ for 0.
void REGRUNDA::flagChanged(Control bar, Slots &perHole, Control label)
{
    const int value = m_controls.bar(bar)->value();
    perHole[currentHole()] = value;
    m_controls.label(label)->setText(yesNo(value));
}

// Stores the count for the current hole and shows it as a number.
void REGRUNDA::countChanged(Control bar, Slots &perHole, Control label)
{
    perHole[currentHole()] = m_controls.bar(bar)->value();
    m_controls.label(label)->setText(barText(bar));
}

// Each setValue(0) fires its handler when the bar was elsewhere; the labels are also set directly
// for bars already at 0.
void REGRUNDA::resetExtendedBars()
{
    m_controls.bar(HScroll4)->setValue(0);
    m_controls.label(Fair)->setText(yesNo(0));
    m_controls.bar(HScroll5)->setValue(0);
    m_controls.label(Gren)->setText(yesNo(0));
    for (auto [bar, label] : {std::pair{HScroll6, Antbunk}, std::pair{HScroll7, Antchip},
                              std::pair{HScroll8, Antputt}, std::pair{HScroll18, Antpitch}}) {
        m_controls.bar(bar)->setValue(0);
        m_controls.label(label)->setText(u"0"_s);
    }
}

// Beeps as often as typeOfPlayKey says and returns its code to the text box's key handling.
int REGRUNDA::REGRUNDA_TSE_KeyPress(int keyAscii)
{
    const registration::TypeOfPlayKey key = registration::typeOfPlayKey(keyAscii);
    for (int i = 0; i < key.beeps; ++i)
        platform::beep();
    return key.code;
}

// ---- Leaving

void REGRUNDA::REGRUNDA_C_Spara_Click()
{
    // An empty note is replaced by a single blank, so the note passed in the RoundInput is never
    // empty.
    if (m_controls.textBox(InfRund)->text().isEmpty())
        m_controls.textBox(InfRund)->setText(u" "_s);
    const registration::RoundInput input{
        .year = m_controls.textBox(DY)->text(),
        .month = m_controls.textBox(DM)->text(),
        .day = m_controls.textBox(DD)->text(),
        .course = m_controls.label(RG1)->text(),
        .hcpForeWhole = m_controls.textBox(HCPF1)->text(),
        .hcpForeTenth = m_controls.label(HCPFdec)->text(),
        .hcpEfterWhole = m_controls.textBox(HCPE1)->text(),
        .hcpEfterTenth = m_controls.label(HCPEdec)->text(),
        .slopeWhole = m_controls.label(HCPSLF1)->text(),
        .slopeTenth = m_controls.label(HCPSFdec)->text(),
        .points = m_controls.textBox(PO)->text(),
        .playType = m_controls.textBox(TSE)->text(),
        .note = m_controls.textBox(InfRund)->text(),
        .level = m_controls.label(Utoka)->text(),
        .sista_hal = m_state.sista_hal,
    };
    // After a damaged or missing file nothing is written, whether the register read it at its
    // load or the save reads it again now; the user is told which, and that the round was not
    // saved.
    std::optional<store::FileStatus> unread = m_state.unread;
    // When the load read everything, the files are read again with the save plan right before
    // writing; anything unread then stops the save.
    if (!unread)
        unread = store::load(m_state.tables, registration::kRoundSavePlan).firstUnread();
    // Nothing is written; the user is told which file could not be read and that the round was not
    // saved.
    if (unread) {
        platform::tellNotSaved(*unread, u"Rundan sparades inte."_s);
    } else {
        const registration::NewRound round = registration::addRound(m_state.tables, input, m_state);
        // A hole-count or strokes error shows its window and writes nothing; only RoundError::None
        // passes the change on to be saved.
        switch (round.error) {
        case registration::RoundError::HoleCount:
            m_state.ve_abend.show();
            break;
        case registration::RoundError::Strokes:
            m_state.fel9_18.show();
            break;
        case registration::RoundError::None:
            platform::saveChange(round.change);
            break;
        }
    }
    // The window closes in every case, whether the round was saved or not.
    unload();
}

// Closes the window without saving; strokes already stored in the State are left as they are.
void REGRUNDA::REGRUNDA_C_Avbryt_Click()
{
    unload();
}
