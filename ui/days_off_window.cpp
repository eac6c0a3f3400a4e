/*
 * Shows the days off in a modal window and lets the user add, edit, delete and import them. The
 * handlers change fDaysOff.Items directly, then call Refresh() to rebuild the rows, then emit
 * Changed(). Rows are sorted by date while Items keeps its own order, so each row carries the
 * index of its entry, which Chosen() reads back. Those indexes hold only until Items changes,
 * which is why a Refresh() has to follow every change.
 */
#include "days_off_window.h"

#include "days_off.h"
#include "days_off_ics.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The order must match the header labels; Refresh() also counts on the name being the last column.
enum Column { colFrom, colTo, colName, ColumnCount };

QString DateText(QDate d)
{
    return QLocale().toString(d, QLocale::ShortFormat);
}

// Asks for a day off's dates and name; false when cancelled.
bool AskForDayOff(QWidget *parent, const QString &title, TDayOff &d)
{
    // `d` supplies the starting values and is written only after OK, so a cancelled dialog leaves
    // it as it was.
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("DayOff"));
    dialog.setWindowTitle(title);
    auto *from = new QDateEdit(d.From, &dialog);
    auto *to = new QDateEdit(d.To, &dialog);
    for (QDateEdit *edit : {from, to}) {
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    }
    from->setAccessibleName(QStringLiteral("From"));
    to->setAccessibleName(QStringLiteral("To"));
    // Keeps the end from preceding the start, and also remembers the previous start for the
    // handler below.
    to->setMinimumDate(d.From);
    // The range follows its start: a one-day entry stays one day.
    QObject::connect(from, &QDateEdit::dateChanged, to, [to](QDate start) {
        // The minimum is still the old start here, so this is the old length in days. With 23 to
        // 27 December, moving the start to the 30th gives length 4 and a new end of 3 January. The
        // minimum must move before the date: when the start goes back to the 10th, an end on the
        // 14th would otherwise be held at the old minimum, the 23rd.
        const qint64 length = to->minimumDate().daysTo(to->date());
        to->setMinimumDate(start);
        to->setDate(start.addDays(length));
    });
    auto *name = new QLineEdit(d.Name, &dialog);
    name->setAccessibleName(QStringLiteral("Name"));
    name->setPlaceholderText(QStringLiteral("Winter break"));
    name->setMinimumWidth(name->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 32);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&From"), from);
    form->addRow(QStringLiteral("&To"), to);
    form->addRow(QStringLiteral("&Name"), name);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Starts from an empty entry so that nothing the dialog does not show, such as the Error of an
    // unreadable entry, survives the edit.
    d = TDayOff{};
    d.From = from->date();
    d.To = to->date();
    // Trims the ends and joins runs of white space into one space; the name may be empty.
    d.Name = name->text().simplified();
    return true;
}

} // namespace

// Only builds the widgets; the rows and the state of the buttons come with the first showEvent().
// `Today` must be callable, as Refresh() and UpdateButtons() call it each time they need the date.
TfmDaysOff::TfmDaysOff(TDaysOff &DaysOff, std::function<QDate()> Today, QWidget *parent)
    : QDialog(parent), fDaysOff(DaysOff), fToday(std::move(Today))
{
    setObjectName(QStringLiteral("DaysOff"));
    setWindowTitle(QStringLiteral("Days Off"));
    setModal(true);
    resize(560, 360);

    lvDaysOff = new QTreeWidget(this);
    lvDaysOff->setObjectName(QStringLiteral("DaysOffList"));
    lvDaysOff->setAccessibleName(QStringLiteral("Days off"));
    lvDaysOff->setHeaderLabels({QStringLiteral("From"), QStringLiteral("To"), QStringLiteral("Name")});
    lvDaysOff->setRootIsDecorated(false);
    lvDaysOff->setUniformRowHeights(true);
    lvDaysOff->setAllColumnsShowFocus(true);
    lvDaysOff->header()->setStretchLastSection(true);
    connect(lvDaysOff, &QTreeWidget::itemSelectionChanged, this, &TfmDaysOff::UpdateButtons);
    connect(lvDaysOff, &QTreeWidget::itemActivated, this, &TfmDaysOff::EditDayOff);

    auto button = [this](const QString &text, const QString &name) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(name);
        // Push buttons in a dialog are auto-default and would take over the Enter key when
        // focused; switched off, they leave btClose the default.
        b->setAutoDefault(false);
        return b;
    };
    btAdd = button(QStringLiteral("&Add..."), QStringLiteral("btAdd"));
    btEdit = button(QStringLiteral("&Edit..."), QStringLiteral("btEdit"));
    btDelete = button(QStringLiteral("&Delete"), QStringLiteral("btDelete"));
    btToday = button(QStringLiteral("No &bells today"), QStringLiteral("btNoBellsToday"));
    btImport = button(QStringLiteral("&Import..."), QStringLiteral("btImport"));
    btImport->setToolTip(QStringLiteral("Adds the all-day events of an iCalendar file (.ics) as days off"));
    btClose = button(QStringLiteral("Close"), QStringLiteral("btClose"));
    btClose->setDefault(true);
    connect(btAdd, &QPushButton::clicked, this, &TfmDaysOff::AddDayOff);
    connect(btEdit, &QPushButton::clicked, this, &TfmDaysOff::EditDayOff);
    connect(btDelete, &QPushButton::clicked, this, &TfmDaysOff::DeleteDayOff);
    connect(btToday, &QPushButton::clicked, this, &TfmDaysOff::NoBellsToday);
    connect(btImport, &QPushButton::clicked, this, &TfmDaysOff::ImportCalendar);
    // There is nothing to cancel: each change is already in the list when the window closes.
    connect(btClose, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttons = new QVBoxLayout;
    for (QPushButton *b : {btAdd, btEdit, btDelete})
        buttons->addWidget(b);
    buttons->addSpacing(12);
    buttons->addWidget(btToday);
    buttons->addWidget(btImport);
    buttons->addStretch(1);
    buttons->addWidget(btClose);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(lvDaysOff, 1);
    layout->addLayout(buttons);
}

void TfmDaysOff::showEvent(QShowEvent *event)
{
    // Filled anew at each showing, since both the list and today's date may have changed while the
    // window was hidden.
    Refresh();
    QDialog::showEvent(event);
}

void TfmDaysOff::Refresh()
{
    // By date; those that cannot be read go last, in file order.
    std::vector<int> order(fDaysOff.Items.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    // Sorts indexes, not entries, so Items keeps its order. Equal starts are ordered by end: 23 to
    // 27 December comes before 23 December to 5 January. Two unreadable entries compare as equal,
    // and the stable sort leaves them in place.
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        const TDayOff &x = fDaysOff.Items[size_t(a)], &y = fDaysOff.Items[size_t(b)];
        if (x.Readable() != y.Readable())
            return x.Readable();
        return x.Readable() && (x.From != y.From ? x.From < y.From : x.To < y.To);
    });
    // Must be read before clear() removes the rows. The caller has already changed Items, but the
    // old rows still carry the old indexes: after entry 2 is deleted, the entry that moved up to 2
    // becomes the chosen one, and after the last is deleted none is.
    const int chosen = Chosen();
    const QDate today = fToday();
    lvDaysOff->clear();
    for (const int i : order) {
        const TDayOff &d = fDaysOff.Items[size_t(i)];
        auto *item = new QTreeWidgetItem(lvDaysOff);
        item->setData(colFrom, Qt::UserRole, i);
        if (d.Readable()) {
            item->setText(colFrom, DateText(d.From));
            item->setText(colTo, DateText(d.To));
            item->setText(colName, d.Name);
            // An entry that ends today is not past yet; it turns grey tomorrow.
            if (d.To < today) { // past: kept, but out of the way
                for (int c = 0; c < ColumnCount; ++c)
                    item->setForeground(c, palette().brush(QPalette::Disabled, QPalette::Text));
                item->setToolTip(colName, QStringLiteral("Past"));
            }
        } else {
            item->setText(colName, QStringLiteral("Not understood: %1").arg(d.Error));
            item->setIcon(colName, style()->standardIcon(QStyle::SP_MessageBoxWarning));
            item->setToolTip(colName, QStringLiteral("Kept in settings.xml as it is; it keeps no bell away."));
        }
        if (i == chosen)
            lvDaysOff->setCurrentItem(item);
    }
    for (int c = 0; c < colName; ++c)
        lvDaysOff->resizeColumnToContents(c);
    // Called directly because the selection signal does not come when nothing was or becomes
    // selected, and btToday depends on the entries and the date, not on the selection.
    UpdateButtons();
}

int TfmDaysOff::Chosen() const
{
    const QTreeWidgetItem *item = lvDaysOff->currentItem();
    // A row can stay current after it is deselected, so both are asked for.
    return item && item->isSelected() ? item->data(colFrom, Qt::UserRole).toInt() : -1;
}

void TfmDaysOff::UpdateButtons()
{
    const bool chosen = Chosen() >= 0;
    btEdit->setEnabled(chosen);
    btDelete->setEnabled(chosen);
    const bool off = fDaysOff.Contains(fToday());
    btToday->setEnabled(!off);
    btToday->setToolTip(off ? QStringLiteral("Today is a day off already")
                            : QStringLiteral("Keeps every bell quiet today; delete the entry to undo it"));
}

void TfmDaysOff::AddDayOff()
{
    TDayOff d;
    d.From = d.To = fToday();
    if (!AskForDayOff(this, QStringLiteral("Add Day Off"), d))
        return;
    fDaysOff.Items.push_back(d);
    // The new entry is last in Items but its row can be anywhere after sorting, so the row is
    // looked up by this index.
    const int added = int(fDaysOff.Items.size()) - 1;
    Refresh();
    for (int r = 0; r < lvDaysOff->topLevelItemCount(); ++r)
        if (lvDaysOff->topLevelItem(r)->data(colFrom, Qt::UserRole).toInt() == added)
            lvDaysOff->setCurrentItem(lvDaysOff->topLevelItem(r));
    // Sent last, when Items and the rows agree again.
    emit Changed();
}

void TfmDaysOff::EditDayOff()
{
    const int i = Chosen();
    if (i < 0 || size_t(i) >= fDaysOff.Items.size())
        return;
    TDayOff d = fDaysOff.Items[size_t(i)];
    if (!d.Readable()) // what the file held cannot be shown; it is replaced
        d.From = d.To = fToday();
    // exec() runs an event loop in which the list could shrink, so the index is checked again
    // before it is used.
    if (!AskForDayOff(this, QStringLiteral("Edit Day Off"), d) || size_t(i) >= fDaysOff.Items.size())
        return;
    // The entry keeps its index, so Refresh() selects it again even if its new dates move the row.
    fDaysOff.Items[size_t(i)] = d;
    Refresh();
    emit Changed();
}

void TfmDaysOff::DeleteDayOff()
{
    const int i = Chosen();
    if (i < 0 || size_t(i) >= fDaysOff.Items.size())
        return;
    const TDayOff &d = fDaysOff.Items[size_t(i)];
    // Built before the question, and names the entry by what it has: an unreadable one has neither
    // date nor name to show, and an unnamed one goes by its first day.
    const QString what = !d.Readable() ? QStringLiteral("the entry that is not understood")
                         : d.Name.isEmpty() ? QStringLiteral("the day off from %1").arg(DateText(d.From))
                                            : QStringLiteral("the day off \"%1\"").arg(d.Name);
    if (QMessageBox::question(this, windowTitle(), QStringLiteral("Delete %1?").arg(what),
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // Later entries move down by one: with five entries, erasing 2 turns 3 and 4 into 2 and 3.
    // Refresh() gives the rows their new indexes.
    fDaysOff.Items.erase(fDaysOff.Items.begin() + i);
    Refresh();
    emit Changed();
}

void TfmDaysOff::ImportCalendar()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Import days off from a calendar"), QString(),
                                                      QStringLiteral("iCalendar files (*.ics);;All files (*)"));
    if (path.isEmpty())
        return;
    const TIcsImport found = ImportDaysOffFromIcsFile(path, fDaysOff, fToday());
    const QString name = QFileInfo(path).fileName();
    if (!found.Error.isEmpty()) {
        // Both texts go in with one arg() call, so a file name such as term%2.ics is not itself
        // taken for a marker. Returning here leaves the list unchanged.
        QMessageBox::warning(this, windowTitle(), QStringLiteral("Cannot import %1: %2.").arg(name, found.Error));
        return;
    }
    fDaysOff.Items.insert(fDaysOff.Items.end(), found.Added.begin(), found.Added.end());
    // The count goes in first and the file name last, so a percent sign in the name is not filled
    // in. The count may be 0, when the sentences after it tell why.
    QStringList said{found.Added.size() == 1
                         ? QStringLiteral("Imported 1 day off from %1.").arg(name)
                         : QStringLiteral("Imported %1 days off from %2.").arg(found.Added.size()).arg(name)};
    if (found.AlreadyThere)
        said << QStringLiteral("%1 already in the list.").arg(found.AlreadyThere);
    if (found.Timed)
        said << QStringLiteral("%1 with a time of day skipped: only all-day events become days off.")
                    .arg(found.Timed);
    Refresh();
    // Sent only when entries were added, and before the message box, which would hold it back
    // until closed.
    if (!found.Added.empty())
        emit Changed();
    QMessageBox::information(this, windowTitle(), said.join(u' '));
}

// Adds a one-day entry without asking. Refresh() ends in UpdateButtons(), which disables the
// button once Contains() reports today as off, so a second click adds no duplicate.
void TfmDaysOff::NoBellsToday()
{
    TDayOff d;
    d.From = d.To = fToday();
    d.Name = QStringLiteral("No bells today");
    fDaysOff.Items.push_back(d);
    Refresh();
    emit Changed();
}
