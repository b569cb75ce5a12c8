/*
 * Runs the score analysis window. The constructor lays out the fixed controls, then adds and hides
 * the generated cells, then connects the handlers. Form_Load reads the files and lists the
 * courses. A course click empties and shows the table and fills both date lists with that course's
 * dates. "ANALYS" passes the course and the chosen dates to analysis::analyse, writes what it
 * returns into the labels, and adds a message when the dates are reversed or no round is found.
 */
#include "analysis/VE_ANALY.h"

#include "analysis/VE_ANALY_controls.h"
#include "analysis/analysis.h"
#include "platform/listbox.h"
#include "platform/services.h"
#include "platform/storemessages.h"
#include "platform/wordspacing.h"
#include "store/loading.h"

#include <QLabel>
#include <QPushButton>

#include <vector>

using namespace Qt::StringLiterals;
using namespace analysis::ve_analy;

namespace {

// Label45's hole numbers are set apart by blanks to stand over the cells of the result
// rows, in the font the window was designed with. In the window's own font its word
// spacing is set to bring the numbers over their cells' centres.
void spaceOverCells(QLabel *header, const std::array<int, store::kMaxHoles> &cellLefts, int cellWidth)
{
    // Each centre is measured from the header's own left edge. Hole 1's cell starts at 120 twips
    // and is 495 wide, so its centre is 120 + 247 = 367 twips; that is turned into pixels before
    // Label45's x is taken off.
    platform::SpacedText numbers{header->text(), {}};
    for (int left : cellLefts)
        numbers.centres.push_back(platform::pixels(left + cellWidth / 2) - header->x());
    header->setFont(platform::spacedOverCentres(header->font(), {numbers}));
}

} // namespace

VE_ANALY::VE_ANALY(State &state)
    : platform::KitWindow({.name = u"VE_ANALY",
                           .caption = u"SCORE ANALYS",
                           .width = kWidth,
                           .height = kHeight,
                           .look = platform::kPurpleWindow,
                           .controls = kControls,
                           .idCount = kControlCount,
                           .tabOrder = kTabOrder}),
      m_state(state)
{
    // The cells must exist before Label45 is spaced over them and before any handler can reach
    // them.
    buildCellRuns();
    spaceOverCells(m_controls.label(Label45), kHoleLefts, kCellWidth);
    connectHandlers();
}

void VE_ANALY::buildCellRuns()
{
    for (const platform::CellRun &run : kCellRuns)
        m_controls.make(run);
    // The generated cells start hidden with the rest of the table; only a course click shows them.
    m_controls.setShown(kCellIds, false);
}

void VE_ANALY::connectHandlers()
{
    // The date lists have no handler: "ANALYS" reads their selections.
    m_controls.list(ve_ban)->setClickHandler([this] { VE_ANALY_ve_ban_Click(); });
    connect(m_controls.button(Command1), &QPushButton::clicked, this, &VE_ANALY::VE_ANALY_Command1_Click);
    connect(m_controls.button(Command2), &QPushButton::clicked, this, &VE_ANALY::VE_ANALY_Command2_Click);
}

void VE_ANALY::VE_ANALY_Form_Load()
{
    // When loading stops short the course list stays empty, so no course click and no analysis can
    // follow.
    if (!platform::loadAndTell(m_state.tables, kLoadPlan).complete)
        return;
    m_controls.list(ve_ban)->addItems(store::banlista(m_state.tables.bantabell));
}

void VE_ANALY::VE_ANALY_ve_ban_Click()
{
    for (int id : kResultLabels)
        m_controls.label(id)->clear();
    for (int id : kCellIds)
        m_controls.label(id)->clear();
    m_controls.setShown(kShownByCourse, true);
    m_controls.setShown(kCellIds, true);

    const QStringList dates = analysis::courseDates(m_state.tables, m_controls.list(ve_ban)->currentText());
    // Each list is cleared first, so a second course click replaces the dates instead of adding to
    // them.
    for (Control list : {l_dat1, l_dat2}) {
        m_controls.list(list)->clear();
        m_controls.list(list)->addItems(dates);
    }
}

void VE_ANALY::VE_ANALY_Command1_Click()
{
    const analysis::DateChoice choice{
        m_controls.list(ve_ban)->currentText(), m_controls.list(l_dat1)->selectedText(),
        m_controls.list(l_dat2)->selectedText(), m_controls.list(l_dat2)->selectedRow()};
    const analysis::Analysis result = analysis::analyse(m_state.tables, choice);
    // The labels are written before any message, also for reversed dates or no round, so what
    // analyse returned in those cases is on screen behind the message box.
    showAnalysis(result);
    switch (result.outcome) {
    case analysis::Analysis::Outcome::Analysed:
        break;
    case analysis::Analysis::Outcome::ReversedDates:
        platform::message(u"Datum from är 'yngre' än tom datum!"_s, u"Felmeddelande"_s,
                          platform::kStyleExclamation);
        break;
    case analysis::Analysis::Outcome::NoRound:
        platform::message(u"Ingen runda registrerad på vald bana"_s, u"INFORMATION"_s,
                          platform::kStyleOkOnly);
        break;
    }
}

// Writes what the analysis gives; the class rows and result rows it does not give keep
// what they showed.
void VE_ANALY::showAnalysis(const analysis::Analysis &result)
{
    for (int c = 0; c < analysis::kScoreClasses; ++c)
        m_controls.label(kFirstClassTotal + c)->setText(result.classTotals[c]);
    for (int s = 0; s < analysis::kSummaryLabels; ++s)
        m_controls.label(kSummaryControls[s])->setText(result.summary[s]);
    m_controls.label(hcp_ord)->setText(result.hardestHoles);
    if (result.classRows)
        for (int c = 0; c < analysis::kScoreClasses; ++c)
            m_controls.label(kClassRows[c])->setText((*result.classRows)[c]);
    // Only the course's holes are written. With rows.holes at 9, cells 0..8 of each row get text
    // and the cells after them keep what they had, which after a course click is empty.
    for (int h = 0; h < result.rows.holes; ++h) {
        m_controls.label(kFirstOverPar + h)->setText(result.rows.overPar[h]);
        m_controls.label(kFirstPerRound + h)->setText(result.rows.perRound[h]);
    }
}

void VE_ANALY::VE_ANALY_Command2_Click()
{
    unload();
}
