/*
 * Builds a window's controls from the rows of its table and hands them back by id, with their kind
 * checked. ControlSet's constructor checks the tab order. make() checks that the ids rise, then
 * add() checks and makes each row through makeOne, applies its Look and records it in m_made;
 * orderTabStops then links the stops in the set's tab order. The accessors go through checked().
 * Any broken rule ends the program through stop, in release builds too. KitWindow owns one
 * ControlSet and fills it from its WindowDesign.
 */
#include "platform/windowkit.h"

#include "platform/columnlabel.h"
#include "platform/controls.h"
#include "platform/keytextbox.h"
#include "platform/listbox.h"
#include "platform/optionbutton.h"
#include "platform/surface.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

// A control table that breaks the kit's rules must never run, in a release build neither, so
// the kit says what is wrong and stops the program. This is the kit's one deliberate fatal
// check; every other invariant of the program is a Q_ASSERT.
[[noreturn]] void stop(const QString &what)
{
    // The message goes to stderr and std::abort then ends the process at once, without unwinding
    // or running destructors.
    std::fprintf(stderr, "window kit: %s\n", qPrintable(what));
    std::abort();
}

// System colours are read from the application palette at the time of the call; Fixed gives the
// stored colour. Both callers here handle Parent before they call, so Parent's fall-through is not
// reached from this file.
QColor colourOf(const Paint &paint)
{
    switch (paint.from) {
    case Paint::From::SystemBack:
        return QGuiApplication::palette().color(QPalette::Base);
    case Paint::From::SystemText:
        return QGuiApplication::palette().color(QPalette::Text);
    case Paint::From::Fixed:
    case Paint::From::Parent:
        break;
    }
    return paint.colour;
}

// Starts from the window font, so a Serif face changes only the family; the generic "serif" family
// and the style hint pick a serif font where Times New Roman is missing.
QFont fontOf(Face face)
{
    QFont font = windowFont();
    if (face == Face::Serif) {
        font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("serif")});
        font.setStyleHint(QFont::Serif);
    }
    return font;
}

// A surface clears to its look's back colour, else to its window's.
QWidget *makeSurface(QWidget *parent, const QString &name, Twips rect, const Look &look)
{
    // A Parent back takes the parent's Window palette colour as it is when the surface is made; a
    // later change of the parent's colour does not reach the surface.
    const QColor back = look.back.from == Paint::From::Parent ? parent->palette().color(QPalette::Window)
                                                              : colourOf(look.back);
    auto *surface = new Surface(parent, bgrNumber(back));
    surface->setObjectName(name);
    place(surface, rect);
    return surface;
}

// Label and Picture share makeLabel; a bar's orientation comes from its kind and its range from
// row.bar. A value outside the switch, such as an int cast to Kind, reaches stop.
QWidget *makeOne(QWidget *parent, const ControlRow &row, const QString &name)
{
    switch (row.kind) {
    case Kind::Label:
    case Kind::Picture:
        return makeLabel(parent, name, row.rect, row.text);
    case Kind::ColumnLabel:
        return makeColumnLabel(parent, name, row.rect, row.text);
    case Kind::Button:
        return makeButton(parent, name, row.rect, row.text);
    case Kind::TextBox:
        return makeTextBox(parent, name, row.rect, row.text);
    case Kind::ListBox:
        return makeListBox(parent, name, row.rect);
    case Kind::HorizontalBar:
    case Kind::VerticalBar:
        return makeValueBar(parent, name, row.kind == Kind::VerticalBar ? Qt::Vertical : Qt::Horizontal,
                            row.rect, row.bar.min, row.bar.max, row.bar.start);
    case Kind::OptionButton:
        return makeOptionButton(parent, name, row.rect, row.text);
    case Kind::DrawingSurface:
        return makeSurface(parent, name, row.rect, row.look);
    }
    stop(QStringLiteral("%1 has a kind the kit does not make").arg(name));
}

// The kinds Tab may reach; add, make and orderTabStops use this to choose which controls join
// m_tabStops.
bool isTabStop(Kind kind)
{
    switch (kind) {
    case Kind::Button:
    case Kind::TextBox:
    case Kind::ListBox:
    case Kind::HorizontalBar:
    case Kind::VerticalBar:
    case Kind::OptionButton:
        return true;
    case Kind::Label:
    case Kind::ColumnLabel:
    case Kind::Picture:
    case Kind::DrawingSurface:
        break;
    }
    return false;
}

// Indexed by the enum's value, so kNames must follow the declaration order of Kind (Label 0 is
// "label", DrawingSurface 9 is "drawing surface"); a new kind needs its name at the same position.
const char *kindName(Kind kind)
{
    static constexpr const char *kNames[] = {"label",    "column label",   "button",       "text box",
                                             "list box", "horizontal bar", "vertical bar", "option button",
                                             "picture",  "drawing surface"};
    return kNames[int(kind)];
}

} // namespace

// Parent colours and the Window face leave the widget as it is, so it keeps what it inherits. An
// alignment of zero keeps the kind's own alignment. Word wrap is set on every label, true by
// default. A text box takes only the alignment.
void applyLook(QWidget *widget, const Look &look)
{
    auto *list = qobject_cast<ListBox *>(widget);
    if (look.back.from != Paint::From::Parent)
        setBackground(list ? list->viewport() : widget, colourOf(look.back));
    if (look.text.from != Paint::From::Parent)
        setForeground(widget, colourOf(look.text));
    if (look.face != Face::Window)
        widget->setFont(fontOf(look.face));
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        if (look.alignment)
            label->setAlignment(look.alignment);
        if (look.border)
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setWordWrap(look.wrap);
    } else if (auto *box = qobject_cast<KeyTextBox *>(widget)) {
        if (look.alignment)
            box->setAlignment(look.alignment);
    }
}

// Both vectors are sized to idCount. Each id in the tab order must be in range and not yet marked:
// with idCount 5, {1, 3, 1} stops at the second 1. The span is held, not copied, so its array must
// outlive the set.
ControlSet::ControlSet(QWidget *window, int idCount, std::span<const int> tabOrder)
    : m_window(window), m_made(size_t(idCount)), m_tabOrder(tabOrder), m_inTabOrder(size_t(idCount))
{
    for (int id : tabOrder) {
        if (id < 0 || id >= idCount || m_inTabOrder[size_t(id)])
            stop(QStringLiteral("id %1 in the tab order of %2 is outside the set or named twice")
                     .arg(id)
                     .arg(m_window->objectName()));
        m_inTabOrder[size_t(id)] = true;
    }
}

// Every id is checked before any widget is made, so a table with ids 0, 2, 2 stops at its third
// row with nothing built. The tab stops are ordered once, after the last row.
void ControlSet::make(std::span<const ControlRow> rows)
{
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (rows[i].id <= rows[i - 1].id)
            stop(QStringLiteral("%1 of %2 comes after %3 in its table but its id is not higher")
                     .arg(rows[i].name, m_window->objectName(), rows[i - 1].name));
    }
    for (const ControlRow &row : rows)
        add(row, row.name.toString());
    orderTabStops();
}

// A control added later is placed in the tab order only if it is a tab stop; other kinds leave the
// chain as it is.
void ControlSet::make(const ControlRow &row)
{
    add(row, row.name.toString());
    if (isTabStop(row.kind))
        orderTabStops();
}

// Example: firstId 10, prefix "L", firstNumber 1, positions {100, 400} down gives id 10 "L1" with
// top 100 and id 11 "L2" with top 400. Each cell has no text and starts shown. Because cells are
// never tab stops, the tab order is not rebuilt.
void ControlSet::make(const CellRun &run)
{
    if (isTabStop(run.kind))
        stop(QStringLiteral("the %1 cells of %2: a %3 is a tab stop, and cells are left out of the tab order")
                 .arg(run.prefix, m_window->objectName(), QLatin1StringView(kindName(run.kind))));
    for (int i = 0; i < int(run.positions.size()); ++i) {
        Twips rect = run.first;
        (run.along == Qt::Vertical ? rect.top : rect.left) = run.positions[i];
        add({.id = run.firstId + i, .kind = run.kind, .name = {}, .rect = rect, .look = run.look},
            run.prefix.toString() + QString::number(run.firstNumber + i));
    }
}

void ControlSet::add(const ControlRow &row, const QString &name)
{
    // The checks run before the name is recorded or a widget is made, so a row that stops the
    // program leaves nothing half made.
    if (row.id < 0 || row.id >= count() || m_made[size_t(row.id)].widget)
        stop(QStringLiteral("id %1 of %2 is outside the set or made twice").arg(row.id).arg(name));
    if (m_names.contains(name))
        stop(QStringLiteral("two controls of %1 are named %2").arg(m_window->objectName(), name));
    m_names.insert(name);
    const bool ordered = !m_tabOrder.empty();
    if (ordered && isTabStop(row.kind) && !m_inTabOrder[size_t(row.id)])
        stop(QStringLiteral("%1 of %2 is a tab stop missing from its tab order")
                 .arg(name, m_window->objectName()));
    // Without a tab order m_inTabOrder is all false, so this check can fail only for a set that
    // has one.
    if (m_inTabOrder[size_t(row.id)] && !isTabStop(row.kind))
        stop(QStringLiteral("%1 of %2 is in its tab order but is a %3, no tab stop")
                 .arg(name, m_window->objectName(), QLatin1StringView(kindName(row.kind))));
    // The widget's parent is m_window, so Qt's parent-child ownership deletes it along with the
    // window.
    QWidget *widget = makeOne(m_window, row, name);
    applyLook(widget, row.look);
    widget->setVisible(row.shown);
    m_made[size_t(row.id)] = {widget, row.kind};
    // Without a tab order the stops keep the order they were made in, and Qt's chain already
    // follows that order.
    if (isTabStop(row.kind) && !ordered)
        m_tabStops.push_back(widget);
}

// Qt's tab order is the order controls are made in; a set with a tab order of its own puts
// its stops made so far in that order, whichever are shown, so that the order is the same at
// every step.
void ControlSet::orderTabStops()
{
    if (m_tabOrder.empty())
        return;
    // The list is rebuilt in full each time; ids not yet made are skipped, so a call after each
    // late make still gives the tabOrder sequence.
    m_tabStops.clear();
    for (int id : m_tabOrder) {
        if (QWidget *made = m_made[size_t(id)].widget)
            m_tabStops.push_back(made);
    }
    // Qt keeps the focus chain a ring: it leaves a link that the ring already has (the last
    // stop to the first), so the ring is this order but may start elsewhere; the first focus
    // is therefore given by focusFirstTabStop, not by the ring.
    for (std::size_t i = 1; i < m_tabStops.size(); ++i)
        QWidget::setTabOrder(m_tabStops[i - 1], m_tabStops[i]);
}

void ControlSet::focusFirstTabStop() const
{
    for (QWidget *stop : m_tabStops) {
        // isVisibleTo(m_window) counts a control as shown even before the window itself is shown.
        // A control whose focus policy lacks TabFocus, for example ClickFocus, is passed over.
        if (stop->isVisibleTo(m_window) && stop->isEnabled() && (stop->focusPolicy() & Qt::TabFocus)) {
            stop->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// An id that is out of range or not yet made stops the program, as does a kind outside the list.
// The message names only the first listed kind as the one expected.
QWidget *ControlSet::checked(int id, std::initializer_list<Kind> kinds) const
{
    const Made *made = id >= 0 && id < count() ? &m_made[size_t(id)] : nullptr;
    if (!made || !made->widget)
        stop(QStringLiteral("no control with id %1 in %2").arg(id).arg(m_window->objectName()));
    for (Kind kind : kinds)
        if (made->kind == kind)
            return made->widget;
    stop(QStringLiteral("%1 in %2 is a %3, not a %4")
             .arg(made->widget->objectName(), m_window->objectName(), QLatin1StringView(kindName(made->kind)),
                  QLatin1StringView(kindName(*kinds.begin()))));
}

QWidget *ControlSet::widget(int id) const
{
    // Every kind is listed, so only the id's existence is checked.
    return checked(id, {Kind::Label, Kind::ColumnLabel, Kind::Button, Kind::TextBox, Kind::ListBox,
                        Kind::HorizontalBar, Kind::VerticalBar, Kind::OptionButton, Kind::Picture,
                        Kind::DrawingSurface});
}

QLabel *ControlSet::label(int id) const
{
    // Accepts a column label as well as a plain label.
    return static_cast<QLabel *>(checked(id, {Kind::Label, Kind::ColumnLabel}));
}

ColumnLabel *ControlSet::columnLabel(int id) const
{
    return static_cast<ColumnLabel *>(checked(id, {Kind::ColumnLabel}));
}

QLabel *ControlSet::picture(int id) const
{
    return static_cast<QLabel *>(checked(id, {Kind::Picture}));
}

QPushButton *ControlSet::button(int id) const
{
    return static_cast<QPushButton *>(checked(id, {Kind::Button}));
}

KeyTextBox *ControlSet::textBox(int id) const
{
    return static_cast<KeyTextBox *>(checked(id, {Kind::TextBox}));
}

ListBox *ControlSet::list(int id) const
{
    return static_cast<ListBox *>(checked(id, {Kind::ListBox}));
}

QScrollBar *ControlSet::bar(int id) const
{
    return static_cast<QScrollBar *>(checked(id, {Kind::HorizontalBar, Kind::VerticalBar}));
}

OptionButton *ControlSet::option(int id) const
{
    return static_cast<OptionButton *>(checked(id, {Kind::OptionButton}));
}

Surface *ControlSet::surface(int id) const
{
    return static_cast<Surface *>(checked(id, {Kind::DrawingSurface}));
}

// Forwards as a span; each id goes through widget(), so an id not yet made stops the program.
void ControlSet::setShown(std::initializer_list<int> ids, bool shown)
{
    setShown(std::span<const int>(ids.begin(), ids.size()), shown);
}

void ControlSet::setShown(std::span<const int> ids, bool shown)
{
    for (int id : ids)
        widget(id)->setVisible(shown);
}

// Reserves the larger of design.idCount and the table's length: with a table of 20 rows and
// idCount 0, ids 0..19. The window's look is applied before its controls are made.
KitWindow::KitWindow(const WindowDesign &design)
    : Form(design.name, design.caption, design.width, design.height),
      m_controls(this, std::max(design.idCount, int(design.controls.size())), design.tabOrder)
{
    applyLook(this, design.look);
    m_controls.make(design.controls);
}

// Forwards to the set, which knows the tab order and which stops are shown and enabled.
void KitWindow::focusFirstTabStop()
{
    m_controls.focusFirstTabStop();
}

} // namespace platform
