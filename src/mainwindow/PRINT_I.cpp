/*
 * Builds the printing information window from its control table, fills its list with course names
 * once the plan's files are read, and closes it from "Tillbaka".
 */
#include "mainwindow/PRINT_I.h"

#include "mainwindow/PRINT_I_controls.h"
#include "platform/listbox.h"
#include "platform/storemessages.h"
#include "store/loading.h"

#include <QPushButton>

using namespace mainwindow::print_i;

PRINT_I::PRINT_I(State &state)
    : platform::KitWindow({.name = u"PRINT_I",
                           .caption = u"UTSKRIFTSINFORMATION",
                           .width = 10860,
                           .height = 7875,
                           .look = platform::kPurpleWindow,
                           .controls = kControls,
                           .tabOrder = kTabOrder}),
      m_state(state)
{
    connect(m_controls.button(Command1), &QPushButton::clicked, this, &PRINT_I::PRINT_I_Command1_Click);
}

void PRINT_I::PRINT_I_Form_Load()
{
    // loadAndTell has already shown its messages; an incomplete load leaves the list empty.
    if (!platform::loadAndTell(m_state.tables, kLoadPlan).complete)
        return;
    // No click handler is set, so choosing a course runs nothing.
    m_controls.list(L_Print)->addItems(store::banlista(m_state.tables.bantabell));
}

void PRINT_I::PRINT_I_Command1_Click()
{
    unload();
}
