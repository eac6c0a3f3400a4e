/*
 * Lists the calendar's days off and special timetable days, and lets the user add, edit, delete
 * and import them. The schedule belongs to TCore: each change goes through one of its calls, which
 * answers with a message when it refuses, and Refresh then rebuilds the list from the schedule.
 * Rows are sorted by date, so each carries its entry's index in Calendar.Items, and Chosen and
 * Choose translate between the two. AskForEntry is the dialog shared by adding and editing, while
 * TIcsReader runs an import on its own thread and is polled from a local event loop.
 */
#include "ui/calendar_window.h"

#include "engine/calendar_ics.h"
#include "core/core.h"
#include "ui/date_field.h"
#include "ui/error_guard.h"
#include "ui/file_chooser.h"
#include "engine/log.h"
#include "core/shown_text.h"
#include "audio/timings.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTreeWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace {

// The order matches the header labels. ColumnCount has to stay last, since loops over a row's
// cells use it as their end.
enum Column { colFrom, colTo, colName, colRings, ColumnCount };

// What a dialog's frame takes beside its title: its icon and its buttons.
constexpr int kTitleFrameRoom = 120;

// How long an import may take before the window gives up on it. libical can
// spend minutes on one call for some repeat rules, which no check between
// its calls can stop.
constexpr int kImportDeadlineMs = 20000;

// Reads a calendar file on a thread of its own, so that the window and the
// bells go on meanwhile. A read given up is left to end by itself; its
// answer is dropped.
class TIcsReader {
public:
    // Everything the thread needs is captured by value. It is detached and may outlive both this
    // reader and the window, so it must not touch this or a reference into the schedule.
    void Start(const QString &Path, const TCalendar &Existing, QDate Today)
    {
        std::thread([state = fState, Path, Existing, Today] {
            TIcsImport found = ImportDaysOffFromIcsFile(Path, Existing, Today);
            // The lock is taken only once the long import is over, so Take, called from the
            // window's thread, waits for no more than a move.
            const std::lock_guard lock(state->Mutex);
            state->Result = std::move(found);
        }).detach();
    }
    // Empty until the thread has finished. The answer is handed out once: the exchange leaves
    // nothing behind, so a later call is empty again.
    std::optional<TIcsImport> Take()
    {
        const std::lock_guard lock(fState->Mutex);
        return std::exchange(fState->Result, std::nullopt);
    }

private:
    struct TState {
        std::mutex Mutex;
        std::optional<TIcsImport> Result;
    };
    // Owned jointly with the thread. When the reader is destroyed first, the thread still has a
    // valid place for its result, and the last owner frees it.
    std::shared_ptr<TState> fState = std::make_shared<TState>();
};

QString DateText(QDate d)
{
    return QLocale().toString(d, QLocale::ShortFormat);
}

QString RingsText(const TCalendarEntry &d)
{
    return d.DayOff() ? TfmCalendar::tr("No bells") : TfmCalendar::tr("%1 timetable").arg(ShownTimetableName(d.Timetable));
}

// An entry longer than this is asked about before it is saved: a day off
// typed a year too long keeps every bell quiet without anyone noticing.
constexpr qint64 kLongEntryDays = 60;

// The window manager shortens a title wider than its window: `widest`, which
// spans the dialog, makes room for the title beside the frame's buttons.
void RoomForTitle(QDialog &dialog, QWidget *widest)
{
    QFont title = QApplication::font("QMdiSubWindowTitleBar");
    title.setBold(true);
    // The title is measured in the bold title bar font, so a title 150 pixels wide asks for 150 +
    // 120 = 270. An already larger minimum is kept.
    const int width = QFontMetrics(title).horizontalAdvance(dialog.windowTitle()) + kTitleFrameRoom;
    widest->setMinimumWidth(std::max(widest->minimumWidth(), width));
}

// Asks for an entry's dates, name and what its dates ring; false when
// cancelled.
bool AskForEntry(QWidget *parent, const QString &title, const TTimetables &Timetables, TCalendarEntry &d)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("CalendarEntry"));
    dialog.setWindowTitle(title);
    auto *from = new TDateField(d.From, &dialog);
    auto *to = new TDateField(d.To, &dialog);
    from->setObjectName(QStringLiteral("edFrom"));
    from->setAccessibleName(TfmCalendar::tr("From"));
    to->setObjectName(QStringLiteral("edTo"));
    to->setAccessibleName(TfmCalendar::tr("To"));
    // The last day can never come before the first. This minimum also serves as the record of the
    // previous start, which the handler below reads.
    to->setMinimumDate(d.From);
    // The range follows its start: a one-day entry stays one day.
    QObject::connect(from, &QDateEdit::dateChanged, to, [to](QDate start) {
        // The length has to be taken before the minimum moves, because raising the minimum can
        // push the end date along. For 1 to 5 March the length is 4; with the start moved to 10
        // March the end becomes 14 March.
        const qint64 length = to->minimumDate().daysTo(to->date());
        to->setMinimumDate(start);
        to->setDate(start.addDays(length));
        to->Forget();
    });
    // Why a date typed cannot be taken, under the dates; its line is kept.
    auto *problem = new QLabel(&dialog);
    problem->setObjectName(QStringLiteral("DateProblem"));
    problem->setWordWrap(true);
    problem->setTextFormat(Qt::PlainText);
    problem->setMinimumHeight(problem->fontMetrics().height());
    for (TDateField *field : {from, to})
        field->OnProblem = [problem, from, to](const QString &) {
            // Both fields are asked again and the argument is ignored, so clearing the problem of
            // one field brings up the one still open in the other. The first date's problem goes
            // before the last date's.
            const QString why = !from->Problem().isEmpty() ? from->Problem() : to->Problem();
            problem->setText(why);
            problem->setAccessibleName(why);
        };
    auto *name = new QLineEdit(d.Name, &dialog);
    name->setObjectName(QStringLiteral("edName"));
    name->setAccessibleName(TfmCalendar::tr("Name"));
    name->setPlaceholderText(TfmCalendar::tr("Winter break"));
    name->setMinimumWidth(name->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 32);
    auto *rings = new QComboBox(&dialog);
    rings->setObjectName(QStringLiteral("cbRings"));
    rings->setAccessibleName(TfmCalendar::tr("Rings"));
    rings->addItem(TfmCalendar::tr("No bells (a day off)"));
    // Timetables with an error are not offered. The item's text is the shown name and its data the
    // stored one, which is what gets saved. The day off item above has no data, so it leaves the
    // timetable's name empty.
    for (const auto &t : Timetables)
        if (t->Error.IsEmpty())
            rings->addItem(TfmCalendar::tr("The %1 timetable").arg(ShownTimetableName(t->Name)), t->Name);
    if (d.SpecialDay) {
        const TTimetable *t = Timetables.Find(d.Timetable);
        // A missing timetable falls back to Regular. One that is in the set but was not offered
        // gives -1 from findData, which max raises to 1, so a special day does not open as a day
        // off at index 0.
        rings->setCurrentIndex(std::max(1, rings->findData(t ? t->Name : Timetables.Regular().Name)));
    }
    auto *form = new QFormLayout;
    form->addRow(TfmCalendar::tr("&From"), from);
    form->addRow(TfmCalendar::tr("&To"), to);
    form->addRow(problem);
    form->addRow(TfmCalendar::tr("&Name"), name);
    form->addRow(TfmCalendar::tr("&Rings"), rings);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btOK"));
    // A copy of the dates as they were on opening, for telling below whether the user changed
    // them. The handlers may capture locals by reference because exec() returns before this
    // function does.
    const TCalendarEntry before = d;
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        // The first field that does not accept its text gets the focus and the dialog stays open,
        // so the dates read below are ones both fields have committed.
        for (TDateField *field : {from, to})
            if (!field->Commit()) {
                field->setFocus(Qt::TabFocusReason);
                return;
            }
        // Asked once, when the dates are new or changed, not at each edit of its name.
        const qint64 days = from->date().daysTo(to->date()) + 1;
        const bool datesChanged = from->date() != before.From || to->date() != before.To;
        if (days > kLongEntryDays && datesChanged) {
            // With the whole year: a year too many is what this is about.
            const QString first = QLocale().toString(from->date(), from->displayFormat());
            const QString last = QLocale().toString(to->date(), to->displayFormat());
            const QString question =
                rings->currentIndex() == 0
                    //: %1 is the number of days, %2 and %3 the first and the last
                    ? TfmCalendar::tr("This day off lasts %1 days, from %2 to %3: no bell rings on any of them. "
                                      "Is that right?")
                          .arg(days)
                          .arg(first, last)
                    //: %1 is the number of days, %2 and %3 the first and the last, %4 the timetable's name
                    : TfmCalendar::tr("These dates last %1 days, from %2 to %3: the %4 timetable rings on each of "
                                      "them. Is that right?")
                          .arg(days)
                          .arg(first, last, ShownTimetableName(rings->currentData().toString()));
            // No is the default button, so a hasty Enter does not confirm a long range. Any answer
            // but Yes returns to the last date with everything typed still there.
            if (QMessageBox::question(&dialog, dialog.windowTitle(), question, QMessageBox::Yes | QMessageBox::No,
                                      QMessageBox::No) != QMessageBox::Yes) {
                to->setFocus(Qt::TabFocusReason);
                return;
            }
        }
        dialog.accept();
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    RoomForTitle(dialog, buttons);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The caller's entry is touched only after OK, so cancelling leaves it as it was. It starts
    // afresh here, so nothing else the old entry held is carried into the edited one.
    d = TCalendarEntry{};
    d.From = from->date();
    d.To = to->date();
    // simplified() trims the ends and folds inner runs of white space, so a name of blanks alone
    // is saved as empty.
    d.Name = name->text().simplified();
    d.SpecialDay = rings->currentIndex() > 0;
    d.Timetable = rings->currentData().toString();
    return true;
}

} // namespace

// The core is held by reference and has to outlive the window. The list is not filled here but in
// showEvent.
TfmCalendar::TfmCalendar(TCore &Core, QWidget *parent) : QDialog(parent), fCore(Core)
{
    setObjectName(QStringLiteral("Calendar"));
    setWindowTitle(tr("Calendar"));
    setModal(true);
    resize(780, 400);

    lvCalendar = new QTreeWidget(this);
    lvCalendar->setObjectName(QStringLiteral("CalendarList"));
    lvCalendar->setAccessibleName(tr("Calendar"));
    lvCalendar->setHeaderLabels({tr("From"), tr("To"), tr("Name"),
                                 tr("Rings")});
    lvCalendar->setRootIsDecorated(false);
    lvCalendar->setUniformRowHeights(true);
    lvCalendar->setAllColumnsShowFocus(true);
    lvCalendar->header()->setStretchLastSection(true);
    connect(lvCalendar, &QTreeWidget::itemSelectionChanged, this, &TfmCalendar::UpdateButtons);
    connect(lvCalendar, &QTreeWidget::itemActivated, this, &TfmCalendar::EditEntry);

    auto button = [this](const QString &text, const QString &name) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(name);
        // Without this, a push button in a dialog becomes the default one when it gets the focus.
        // Close is to stay the default.
        b->setAutoDefault(false);
        return b;
    };
    btAdd = button(tr("&Add..."), QStringLiteral("btAdd"));
    btEdit = button(tr("&Edit..."), QStringLiteral("btEdit"));
    btDelete = button(tr("&Delete"), QStringLiteral("btDelete"));
    btToday = button(tr("No &bells today"), QStringLiteral("btNoBellsToday"));
    btUseToday = button(tr("&Use timetable today..."), QStringLiteral("btUseTimetableToday"));
    btImport = button(tr("&Import..."), QStringLiteral("btImport"));
    btImport->setToolTip(tr("Adds the all-day events of an iCalendar file (.ics) as days off"));
    btClose = button(tr("Close"), QStringLiteral("btClose"));
    btClose->setDefault(true);
    connect(btAdd, &QPushButton::clicked, this, &TfmCalendar::AddEntry);
    connect(btEdit, &QPushButton::clicked, this, &TfmCalendar::EditEntry);
    connect(btDelete, &QPushButton::clicked, this, &TfmCalendar::DeleteEntry);
    // The Delete key in the list, as in the schedule's grid.
    connect(new QShortcut(QKeySequence::Delete, lvCalendar, nullptr, nullptr, Qt::WidgetShortcut),
            &QShortcut::activated, btDelete, &QPushButton::click);
    connect(btToday, &QPushButton::clicked, this, &TfmCalendar::NoBellsToday);
    connect(btUseToday, &QPushButton::clicked, this, &TfmCalendar::UseTimetableToday);
    connect(btImport, &QPushButton::clicked, this, &TfmCalendar::ImportCalendar);
    connect(btClose, &QPushButton::clicked, this, &QDialog::accept);
    // A hidden window skips the work and misses nothing, since showEvent refreshes before it is
    // seen again.
    connect(&fCore, &TCore::Changed, this, [this] {
        if (isVisible())
            Refresh();
    });

    auto *buttons = new QVBoxLayout;
    for (QPushButton *b : {btAdd, btEdit, btDelete})
        buttons->addWidget(b);
    buttons->addSpacing(12);
    buttons->addWidget(btToday);
    buttons->addWidget(btUseToday);
    buttons->addWidget(btImport);
    buttons->addStretch(1);
    buttons->addWidget(btClose);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(lvCalendar, 1);
    layout->addLayout(buttons);
}

// The date comes from the core's clock, not straight from the system's, so the window and the core
// agree on which day it is. It is asked anew each time, as the window may stay open past midnight.
QDate TfmCalendar::Today() const
{
    return fCore.Now().date();
}

void TfmCalendar::showEvent(QShowEvent *event)
{
    Refresh();
    QDialog::showEvent(event);
}

// Rebuilds every row from the schedule and then restores the choice. Problems are worked out
// first, then the order, then the rows, since the overlap check needs both of the others.
void TfmCalendar::Refresh()
{
    const TSchedule &schedule = fCore.Schedule();
    const std::vector<TCalendarEntry> &items = schedule.Calendar.Items;
    // Asked once each: a calendar may hold a thousand entries.
    std::vector<QString> problems;
    problems.reserve(items.size());
    for (const TCalendarEntry &d : items)
        problems.push_back(ShownText(schedule.Calendar.Problem(d, schedule.Timetables)));
    // By date; those not understood go last, in file order.
    std::vector<int> order(items.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    // For 3 to 5 May, an unreadable entry, 3 to 3 May and 1 May, the order is 1 May, 3 to 3, 3 to
    // 5 and the unreadable one last. Two unreadable entries compare equal, and the stable sort
    // keeps them in file order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const TCalendarEntry &x = items[size_t(a)], &y = items[size_t(b)];
        if (x.Readable() != y.Readable())
            return x.Readable();
        return x.Readable() && (x.From != y.From ? x.From < y.From : x.To < y.To);
    });
    // The special days that count, by their first date: what may overlap.
    std::vector<int> counting;
    // Walking the sorted order keeps this list sorted by first date as well, which the early break
    // in the overlap check relies on.
    for (const int i : order)
        if (items[size_t(i)].SpecialDay && problems[size_t(i)].isEmpty())
            counting.push_back(i);
    // Has to be read before clear(), which removes the item that holds the choice.
    const int chosen = Chosen();
    const QDate today = Today();
    lvCalendar->clear();
    for (const int i : order) {
        const TCalendarEntry &d = items[size_t(i)];
        auto *item = new QTreeWidgetItem(lvCalendar);
        // The index into Calendar.Items, not the row number. Chosen, and through it editing and
        // deleting, would reach the wrong entry if this were the row.
        item->setData(colFrom, Qt::UserRole, i);
        if (d.Readable()) {
            item->setText(colFrom, DateText(d.From));
            item->setText(colTo, DateText(d.To));
            item->setText(colName, d.Name);
            item->setText(colRings, RingsText(d));
        }
        // The cases are tried in this order: a problem hides the other marks, and a past entry is
        // greyed without looking for overlaps.
        if (const QString &why = problems[size_t(i)]; !why.isEmpty()) {
            // Dates that cannot be read say so where the dates would be
            // named; a timetable that is missing, where it would be.
            const int column = d.Readable() ? colRings : colName;
            item->setText(column, tr("Not understood: %1").arg(why));
            item->setIcon(column, style()->standardIcon(QStyle::SP_MessageBoxWarning));
            item->setToolTip(column, tr("Kept in settings.xml as it is; its dates ring as if it "
                                                    "were not there."));
        } else if (d.To < today) { // past: kept, but out of the way
            for (int c = 0; c < ColumnCount; ++c)
                item->setForeground(c, palette().brush(QPalette::Disabled, QPalette::Text));
            item->setToolTip(colName, tr("Past"));
        } else if (d.SpecialDay) {
            // Another timetable's dates that meet these: on the shared ones
            // the entry that starts later rings.
            QStringList others;
            // For an entry of 10 to 14 June, one of 12 to 20 June overlaps, one of 1 to 9 June
            // does not, and one that starts on 15 June ends the search, since all after it start
            // no earlier. The entry itself is skipped by its index.
            for (const int k : counting) {
                const TCalendarEntry &o = items[size_t(k)];
                if (o.From > d.To)
                    break;
                if (k != i && d.From <= o.To)
                    others << (o.Name.isEmpty() ? DatesText(o) : o.Name);
            }
            if (!others.isEmpty()) {
                item->setIcon(colRings, style()->standardIcon(QStyle::SP_MessageBoxInformation));
                item->setToolTip(colRings, tr("Overlaps %1: on the dates they share, the entry that "
                                                          "starts later rings.")
                                               .arg(others.join(QStringLiteral(", "))));
            }
        }
        // Compared by index, so the choice follows the entry even when its row has moved. If the
        // index is no longer in the list, nothing is chosen here.
        if (i == chosen)
            lvCalendar->setCurrentItem(item);
    }
    // The last column is left out because the header stretches it over the remaining width.
    for (int c = 0; c < colRings; ++c)
        lvCalendar->resizeColumnToContents(c);
    // Keeps the name readable without crowding out the last column: 90 pixels become 140, and 400
    // become 260.
    lvCalendar->setColumnWidth(colName, std::clamp(lvCalendar->columnWidth(colName), 140, 260));
    UpdateButtons();
}

// The current item alone is not enough, since a row can be current without being selected. The
// answer is an index into Calendar.Items, or -1 when nothing is chosen.
int TfmCalendar::Chosen() const
{
    const QTreeWidgetItem *item = lvCalendar->currentItem();
    return item && item->isSelected() ? item->data(colFrom, Qt::UserRole).toInt() : -1;
}

void TfmCalendar::Choose(int Index)
{
    // Rows are in date order, so the entry's index says nothing about its row and each row's
    // stored index has to be compared.
    for (int r = 0; r < lvCalendar->topLevelItemCount(); ++r)
        if (lvCalendar->topLevelItem(r)->data(colFrom, Qt::UserRole).toInt() == Index)
            lvCalendar->setCurrentItem(lvCalendar->topLevelItem(r));
}

void TfmCalendar::UpdateButtons()
{
    const bool chosen = Chosen() >= 0;
    btEdit->setEnabled(chosen);
    btDelete->setEnabled(chosen);
    const TSchedule &schedule = fCore.Schedule();
    // Adding for today makes no sense on a day off, so both buttons for today go grey and their
    // tool tips say why. Refresh ends by calling this method, so they follow each change to the
    // calendar.
    const bool off = schedule.Calendar.Contains(Today());
    btToday->setEnabled(!off);
    btToday->setToolTip(off ? tr("Today is a day off already")
                            : tr("Keeps every bell quiet today; delete the entry to undo it"));
    btUseToday->setEnabled(!off);
    btUseToday->setToolTip(off ? tr("Today is a day off")
                               : tr("Rings another timetable today; delete the entry to undo it"));
}

bool TfmCalendar::AddToCalendar(const TCalendarEntry &Entry)
{
    // The count before adding is the new entry's index, as long as the core appends: with 5
    // entries, the new one is number 5. It has to be read before the call.
    const int added = int(fCore.Schedule().Calendar.Items.size());
    if (const TMessage refused = fCore.AddCalendarEntries({Entry}); !refused.IsEmpty()) {
        ShowError(this, refused);
        return false;
    }
    // The row must exist before it can be chosen, so the refresh comes first.
    Refresh();
    Choose(added);
    return true;
}

void TfmCalendar::AddEntry()
{
    TCalendarEntry d;
    // The dialog opens on a one-day entry for today.
    d.From = d.To = Today();
    if (AskForEntry(this, tr("Add to the Calendar"), fCore.Schedule().Timetables, d))
        AddToCalendar(d);
}

void TfmCalendar::EditEntry()
{
    const int i = Chosen();
    const std::vector<TCalendarEntry> &items = fCore.Schedule().Calendar.Items;
    // Covers both no choice, which is -1, and an index past the end of the list.
    if (i < 0 || size_t(i) >= items.size())
        return;
    // A copy, because the dialog writes into it and the schedule may only change through the core.
    TCalendarEntry d = items[size_t(i)];
    if (!d.Readable()) // what the file held cannot be shown; it is replaced
        d.From = d.To = Today();
    if (!AskForEntry(this, tr("Edit Calendar Entry"), fCore.Schedule().Timetables, d))
        return;
    if (const TMessage refused = fCore.ChangeCalendarEntry(size_t(i), d); !refused.IsEmpty())
        ShowError(this, refused);
    // Runs after a refusal too, so the list shows what the schedule really holds.
    Refresh();
}

void TfmCalendar::DeleteEntry()
{
    const int i = Chosen();
    const std::vector<TCalendarEntry> &items = fCore.Schedule().Calendar.Items;
    if (i < 0 || size_t(i) >= items.size())
        return;
    // A reference into the schedule's own list. The question's wording is built from it before the
    // deletion, and it must not be used after.
    const TCalendarEntry &d = items[size_t(i)];
    QString what;
    // Tested first, because the other wordings use the entry's name or dates, which an unreadable
    // one cannot supply.
    if (!d.Readable())
        what = tr("the entry that is not understood");
    else if (d.DayOff())
        what = d.Name.isEmpty() ? tr("the day off from %1").arg(DateText(d.From))
                                : tr("the day off \"%1\"").arg(d.Name);
    else
        what = d.Name.isEmpty() ? tr("the %1 timetable from %2").arg(ShownTimetableName(d.Timetable), DateText(d.From))
                                : tr("\"%1\", which rings the %2 timetable").arg(d.Name, ShownTimetableName(d.Timetable));
    if (QMessageBox::question(this, windowTitle(), tr("Delete %1?").arg(what),
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    if (const TMessage refused = fCore.DeleteCalendarEntry(size_t(i)); !refused.IsEmpty())
        ShowError(this, refused);
    Refresh();
}

// Reads the file on the reader's thread, waits in a local event loop, then adds all that was found
// in one call and reports the counts. Every early return comes before the entries are added or
// after the core has refused them.
void TfmCalendar::ImportCalendar()
{
    const QString path = ChooseFileToOpen(this, tr("Import days off from a calendar"), QString(),
                                                      tr("iCalendar files (*.ics);;All files (*)"));
    if (path.isEmpty())
        return;
    const QString name = QFileInfo(path).fileName();
    TIcsReader reader;
    // The thread works on a copy of the calendar as it is now, so it never reads the schedule
    // while the window's thread may change it.
    reader.Start(path, fCore.Schedule().Calendar, Today());
    // A range of 0 to 0 gives a busy bar with no percentage, as the length of the read is not
    // known.
    QProgressDialog progress(tr("Reading %1…").arg(name), tr("Stop"), 0, 0, this);
    progress.setObjectName(QStringLiteral("ImportProgress"));
    progress.setWindowTitle(windowTitle());
    progress.setWindowModality(Qt::WindowModal);
    // A read that ends sooner than this never brings up the progress dialog.
    progress.setMinimumDuration(Timings::current().importProgressMs);
    QEventLoop wait;
    QTimer poll;
    std::optional<TIcsImport> answer;
    const QDeadlineTimer deadline(kImportDeadlineMs);
    // The wait ends in one of three ways: an answer, the deadline, or Stop. With a poll every 20
    // ms, an answer is noticed soon after it is ready, and the deadline of 20000 ms is about 1000
    // polls away.
    connect(&poll, &QTimer::timeout, &wait, [&] {
        answer = reader.Take();
        if (answer || deadline.hasExpired())
            wait.quit();
    });
    connect(&progress, &QProgressDialog::canceled, &wait, &QEventLoop::quit);
    poll.start(20);
    wait.exec();
    poll.stop();
    // An answer that did arrive wins over Stop. Stop has to be told apart before the next test,
    // which would otherwise report it as an import that took too long.
    if (!answer && progress.wasCanceled()) {
        qCInfo(lcFile).noquote() << "The import of" << path << "was stopped; nothing was added";
        return;
    }
    if (!answer) {
        qCWarning(lcFile).noquote() << "Gave up importing" << path << "after" << kImportDeadlineMs / 1000 << "s";
        QMessageBox::warning(this, windowTitle(),
                             tr("Cannot import %1: its repeating events take too long to follow. Nothing "
                                            "was added.")
                                 .arg(name));
        return;
    }
    // Closes the progress dialog before any message box opens over the window.
    progress.reset();
    const TIcsImport &found = *answer;
    if (!found.Error.IsEmpty()) {
        QMessageBox::warning(this, windowTitle(), tr("Cannot import %1: %2.").arg(name, ShownText(found.Error)));
        return;
    }
    // All entries go to the core in a single call, so there is one refusal to report and not one
    // for each entry.
    if (const TMessage refused = fCore.AddCalendarEntries(found.Added); !refused.IsEmpty()) {
        ShowError(this, refused);
        return;
    }
    // Days, as a school counts them; the entries too when one spans several.
    qint64 days = 0;
    // Both ends count, so one entry of 1 to 14 July gives 14 days, and the message names 1 entry
    // beside them. Three one-day entries give 3 and 3, and the entries are left unsaid.
    for (const TCalendarEntry &e : found.Added)
        days += e.From.daysTo(e.To) + 1;
    const auto entries = qint64(found.Added.size());
    QString what = tr("%n day(s) off", nullptr, int(days));
    if (entries != days)
        //: Follows the number of days off when they came in fewer calendar entries
        what += tr(" (%n entry/entries)", nullptr, int(entries));
    //: %1 is the number of days off, %2 the calendar file's name
    QStringList said{tr("Imported %1 from %2.").arg(what, name)};
    if (found.AlreadyThere)
        //: The number of calendar entries that were in the list before
        said << tr("%n already in the list.", nullptr, found.AlreadyThere);
    if (found.Timed)
        //: The number of calendar entries with a time of day
        said << tr("%n with a time of day skipped: only all-day events become days off.", nullptr,
                   found.Timed);
    // Before the message, so that the new entries are already in the list behind it.
    Refresh();
    QMessageBox::information(this, windowTitle(), said.join(u' '));
}

void TfmCalendar::NoBellsToday()
{
    // No timetable is named, and the entry goes straight to the calendar without a dialog.
    // Deleting it from the list undoes it.
    TCalendarEntry d;
    d.From = d.To = Today();
    d.Name = tr("No bells today");
    AddToCalendar(d);
}

void TfmCalendar::UseTimetableToday()
{
    // Regular is recognised by its address in this set, so the set has to be held by reference; a
    // copy would have other addresses.
    const TTimetables &timetables = fCore.Schedule().Timetables;
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("UseTimetableToday"));
    dialog.setWindowTitle(tr("Use Timetable Today"));
    auto *choice = new QComboBox(&dialog);
    choice->setObjectName(QStringLiteral("cbTimetable"));
    choice->setAccessibleName(tr("Timetable"));
    for (const auto &t : timetables)
        if (t != &timetables.Regular() && t->Error.IsEmpty())
            choice->addItem(t->Name);
    // Checked before the rest of the dialog is built, so the user gets an explanation and not an
    // empty choice.
    if (choice->count() == 0) {
        QMessageBox::information(this, windowTitle(),
                                 tr("There is no timetable but Regular yet. Make one with Timetable > "
                                                "New Timetable first."));
        return;
    }
    auto *ask = new QLabel(tr("Which timetable rings today (%1) instead of the one it would?").arg(DateText(Today())),
                           &dialog);
    ask->setWordWrap(true);
    auto *form = new QFormLayout;
    form->addRow(tr("&Timetable"), choice);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btOK"));
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(ask);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    RoomForTitle(dialog, buttons);
    if (dialog.exec() != QDialog::Accepted)
        return;
    TCalendarEntry d;
    d.From = d.To = Today();
    d.SpecialDay = true;
    // The items here were added under their stored names, so the text can be saved as it is.
    // AskForEntry shows another form of the name and has to read the item's data.
    d.Timetable = choice->currentText();
    d.Name = tr("%1 today").arg(d.Timetable);
    AddToCalendar(d);
}
