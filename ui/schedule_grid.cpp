/*
 * Shows a snapshot of the events in a table: ShowEvents copies them into the model's rows, and
 * painting reads those rows through data(), so a later change to an event appears only after the
 * next ShowEvents. SetMarker and SetFailure change one row in place and signal its first cell,
 * while Clear and ShowEvents replace all rows and with them the marks. An empty schedule is one
 * unfilled row, never zero rows, and much of the code tests for that row. Methods about body rows
 * count from 1; the model, SetCurrentCell, CellData and the double-click signal count from 0.
 */
#include "ui/schedule_grid.h"

#include "core/shown_text.h"

#include <QLabel>
#include <QResizeEvent>

#include "engine/event.h"
#include "engine/event_list.h"
#include "engine/media_kinds.h"
#include "engine/time_of_day.h"

#include <algorithm>
#include <vector>

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QLocale>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

constexpr int kFilledRole = Qt::UserRole + 1; // false for the empty row

// The cells of the empty row are a place for the keys, never drawn as the
// current or a chosen cell.
class GridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The ordinary painting and CenteredCheckDelegate::paint both pass through here, so the empty
    // row looks unselected in the weekday columns too.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // An index that does not answer this role gives an invalid value, which reads as false and
        // is treated as the empty row.
        if (!index.data(kFilledRole).toBool())
            option->state &= ~(QStyle::State_HasFocus | QStyle::State_Selected);
    }
};

// Draws a cell's check box in its middle, in the normal look although it
// cannot be changed.
class CenteredCheckDelegate final : public GridDelegate {
public:
    using GridDelegate::GridDelegate;

    // Draws in two passes: first the cell as the style draws it without a check box, then the box
    // by hand, since the style would place its own box at the cell's edge beside the text.
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyleOptionViewItem base = option;
        initStyleOption(&base, index);
        const QVariant state = index.data(Qt::CheckStateRole);
        // Must follow initStyleOption, which sets this feature for an index that has a check
        // state. Cleared earlier it would come back, and the cell would show two boxes.
        base.features &= ~QStyleOptionViewItem::HasCheckIndicator;
        QStyle *style = option.widget ? option.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &base, painter, option.widget);
        // The empty row has no check state, so it gets the background alone.
        if (!state.isValid())
            return;
        QStyleOptionButton box;
        box.state = QStyle::State_Enabled |
                    (state.toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
        // The style is asked for the indicator's size, and its position is not used. A 16 by 16
        // indicator in a 32 by 24 cell at the origin ends up at x 8, y 4.
        const QRect indicator = style->subElementRect(QStyle::SE_CheckBoxIndicator, &box, option.widget);
        box.rect = QRect(QPoint(0, 0), indicator.size());
        box.rect.moveCenter(option.rect.center());
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, option.widget);
    }
};

// The marker column looks like a header column, with the marker in its middle.
class MarkerDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Fills the whole cell itself and never calls the base class, so a selected row shows no
    // selection in this column.
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        painter->fillRect(option.rect, option.palette.button());
        const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
        // A row with nothing to mark answers an invalid value, which converts to a null icon.
        if (icon.isNull())
            return;
        QRect r(QPoint(0, 0), option.decorationSize);
        r.moveCenter(option.rect.center());
        icon.paint(painter, r);
    }
};


// One row's worth of an event, as it was when shown.
struct GridRow {
    // The default is also what UIDAt answers for no event.
    int32_t uid = -1; // the event's id
    bool filled = false;
    // Starts false in every fresh row, as `failure` starts empty; whoever calls ShowEvents has to
    // set both again for the rows that need them.
    bool marked = false;
    QString failure; // why the last bell failed, and when; empty once one rang
    QString neverRings; // why the event can never ring as it stands; empty when it can
    uint32_t seconds = 0;
    uint8_t days = 0; // bit 0 Monday .. bit 6 Sunday
    QString name;
    QString file;
    QStringList outputs; // its own, when it has any
    // One entry for each of `outputs`, in the same order. data() uses `outputs` only to see
    // whether there are any and prints this list.
    QStringList outputsShown; // the same as the tooltip names them
};

} // namespace

// Stands outside the unnamed namespace because the header declares the class for its pointer.
class TScheduleModel final : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The grid reads and writes these directly. A change within a row needs dataChanged for its
    // cell; a change in the number of rows has to go through reset(), or the view keeps indexes
    // that no longer fit.
    std::vector<GridRow> rows;
    QIcon marker;
    QIcon failureMark;
    QIcon neverRingsMark;

    int rowCount(const QModelIndex &parent = {}) const override
    {
        // A table has no children: a valid parent is a cell, and answering the row count for it
        // would make the model look like an endless tree.
        return parent.isValid() ? 0 : int(rows.size());
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : TScheduleGrid::ColumnCount;
    }
    // Leaves out the editable and user-checkable flags, which keeps the weekday boxes read-only.
    Qt::ItemFlags flags(const QModelIndex &) const override
    {
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
            section >= TScheduleGrid::ColumnCount)
            return {};
        // `section` is the logical column, so a title stays with its data when the constructor
        // moves the weekday columns. colMon is 3: section 3 asks for day 1, Monday, and section 9
        // for day 7, Sunday.
        if (section >= TScheduleGrid::colMon && section <= TScheduleGrid::colSun)
            return QLocale().dayName(section - TScheduleGrid::colMon + 1, QLocale::ShortFormat);
        switch (section) {
        case TScheduleGrid::colAct:
            //: The grid's first column: whether the event plays, failed or never rings
            return TScheduleGrid::tr("Act");
        case TScheduleGrid::colTime:
            return TScheduleGrid::tr("Time");
        case TScheduleGrid::colName:
            return TScheduleGrid::tr("Name");
        default:
            return TScheduleGrid::tr("File");
        }
    }
    // The order of the tests matters. The filled role is answered for any column, the first column
    // is settled before the general tests, and everything below the `filled` test may assume a
    // real event.
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || size_t(index.row()) >= rows.size())
            return {};
        const GridRow &r = rows[size_t(index.row())];
        const int column = index.column();
        if (role == kFilledRole)
            return r.filled;
        if (column == TScheduleGrid::colAct) {
            // Playing, else the last failure, else why it never rings.
            const QString &why = r.failure.isEmpty() ? r.neverRings : r.failure;
            if (role == Qt::DecorationRole && (r.marked || !why.isEmpty()))
                return r.marked ? marker : r.failure.isEmpty() ? neverRingsMark : failureMark;
            if (role == Qt::AccessibleTextRole && (r.marked || !why.isEmpty()))
                return r.marked ? TScheduleGrid::tr("Playing") : why;
            // Does not look at `marked`: a row that plays after a failure shows the playing icon,
            // while its tooltip still tells of the failure.
            if (role == Qt::ToolTipRole && !why.isEmpty())
                return why;
            return {};
        }
        // Greys the text of the whole row except the first column, which has returned by now.
        if (role == Qt::ForegroundRole && !r.neverRings.isEmpty())
            return QApplication::palette().brush(QPalette::Disabled, QPalette::Text);
        if (!r.filled)
            return {};
        if (column >= TScheduleGrid::colMon && column <= TScheduleGrid::colSun) {
            // Reads the bits ShowEvents packed. With Monday and Wednesday set `days` is 5, binary
            // 101: column 5 gives d = 2, and 5 & 4 is not zero, so the box is checked; column 4
            // gives d = 1 and 5 & 2 = 0.
            const int d = column - TScheduleGrid::colMon;
            const bool on = r.days & (1u << d);
            if (role == Qt::CheckStateRole)
                return on ? Qt::Checked : Qt::Unchecked;
            if (role == Qt::AccessibleTextRole) {
                //: A weekday's box in the grid, as a screen reader says it: "Monday: yes"
                return TScheduleGrid::tr("%1: %2").arg(QLocale().dayName(d + 1),
                                                       on ? TScheduleGrid::tr("yes") : TScheduleGrid::tr("no"));
            }
            // No display text for a weekday, or it would be drawn under the box.
            return {};
        }
        if (role == Qt::DisplayRole) {
            switch (column) {
            case TScheduleGrid::colTime:
                return TimeText(r.seconds);
            case TScheduleGrid::colName:
                return r.name;
            case TScheduleGrid::colFile:
                if (r.outputs.isEmpty())
                    return FileNameOf(r.file);
                //: The grid's file cell of an event with outputs of its own: "break.wav (Yard, Hall)"
                return TScheduleGrid::tr("%1 (%2)").arg(FileNameOf(r.file), r.outputsShown.join(QStringLiteral(", ")));
            }
        }
        // The tooltip gives the file as the event holds it, where the cell has only what
        // FileNameOf makes of it.
        if (role == Qt::ToolTipRole && column == TScheduleGrid::colFile) {
            if (r.outputs.isEmpty())
                return r.file;
            return TScheduleGrid::tr("%1\nPlays on: %2").arg(r.file, r.outputsShown.join(QStringLiteral(", ")));
        }
        return {};
    }

    // Taken by value so that the caller can move its rows in. A reset makes the view forget its
    // current cell and selection, so a caller that needs a current cell has to set it afterwards.
    void reset(std::vector<GridRow> fresh)
    {
        beginResetModel();
        rows = std::move(fresh);
        endResetModel();
    }
};

TScheduleGrid::TScheduleGrid(QWidget *parent) : QTableView(parent), fModel(new TScheduleModel(this))
{
    // Comes before the column widths and the moving of columns, both of which need the header to
    // have its sections.
    setModel(fModel);
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &index) { emit cellDoubleClicked(index.row(), index.column()); });
    QFont bold = horizontalHeader()->font();
    bold.setBold(true);
    horizontalHeader()->setFont(bold);
    // A narrow column widens for a title its language writes longer ("sam.").
    const int widths[ColumnCount] = {32, 80, 128, 32, 32, 32, 32, 32, 32, 32, 199};
    const QFontMetrics titles(bold);
    // The title is measured in the bold font the header draws with, plus 8 pixels of margin. A
    // weekday title 28 pixels wide gives 36 and widens its column from 32; one of 20 gives 28 and
    // leaves it at 32.
    for (int c = 0; c < ColumnCount; ++c)
        setColumnWidth(c, std::max(widths[c], titles.horizontalAdvance(model()->headerData(c, Qt::Horizontal).toString()) + 8));
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWordWrap(false);
    setAlternatingRowColors(false);
    // One delegate serves all seven columns. The view does not take ownership of a delegate, so
    // the grid is given as its parent.
    auto *check = new CenteredCheckDelegate(this);
    for (int c = colMon; c <= colSun; ++c)
        setItemDelegateForColumn(c, check);
    // The week starts where the user's locale starts it (on Sunday in the
    // United States); the columns stay Monday to Sunday underneath.
    const int first = QLocale().firstDayOfWeek() - Qt::Monday;
    // With Sunday first `first` is 6: k = 0 moves colSun to position 3, k = 1 moves colMon to
    // position 4, and so on to Saturday at 9. The position is looked up anew each time because
    // every move shifts the others. The weekdays trade places only among themselves, so the file
    // column stays last and keeps stretching.
    for (int k = 0; k < 7; ++k)
        horizontalHeader()->moveSection(horizontalHeader()->visualIndex(colMon + (first + k) % 7), colMon + k);
    setItemDelegateForColumn(colAct, new MarkerDelegate(this));
    // Covers the columns without a delegate of their own: time, name and file. A column's own
    // delegate goes before this one.
    setItemDelegate(new GridDelegate(this));
    setAccessibleName(tr("Schedule"));
    // A child of the viewport that lies over the rows and belongs to no layout, so PlaceEmptyHint
    // has to position it by hand.
    fEmptyHint = new QLabel(viewport());
    fEmptyHint->setObjectName(QStringLiteral("EmptyHint"));
    fEmptyHint->setWordWrap(true);
    fEmptyHint->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    fEmptyHint->setForegroundRole(QPalette::PlaceholderText);
    // Lets clicks through to the grid, which the label would otherwise cover.
    fEmptyHint->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Has to stay after the label is made, since Clear places the hint, and after the model is
    // set, since it picks a current cell.
    Clear();
}

void TScheduleGrid::SetEmptyHint(const QString &text)
{
    fEmptyHint->setText(text);
    fEmptyHint->setAccessibleName(text);
    // The text decides whether the label shows at all, so it is placed again after each new text.
    PlaceEmptyHint();
}

void TScheduleGrid::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    PlaceEmptyHint();
}

// Under the empty row, across the visible width; only while nothing is shown.
void TScheduleGrid::PlaceEmptyHint()
{
    // Looking at the first row is enough: ShowEvents fills every row when there are events, so an
    // unfilled row stands alone.
    const bool empty = !fModel->rows.empty() && !fModel->rows.front().filled;
    fEmptyHint->setVisible(empty && !fEmptyHint->text().isEmpty());
    // With a row 24 pixels high the hint starts at 40, and a viewport 300 high leaves it 260. The
    // limits at 0 keep a very small window from giving a negative size.
    const int top = rowHeight(0) + 16;
    fEmptyHint->setGeometry(16, top, std::max(0, viewport()->width() - 32),
                            std::max(0, viewport()->height() - top));
}

void TScheduleGrid::Clear()
{
    // One default row, which is unfilled.
    fModel->reset(std::vector<GridRow>(1));
    // The reset has just dropped the current cell, and the keys need one even in an empty
    // schedule.
    SetCurrentCell(0, colTime);
    PlaceEmptyHint();
}

// Builds the new rows aside and swaps them in at once. `ShownOutput` is called during this call
// only and is not kept.
void TScheduleGrid::ShowEvents(const TEventList &events, const std::function<QString(const QString &)> &ShownOutput)
{
    // No events still gives one row, which the loop leaves unfilled.
    std::vector<GridRow> rows(size_t(std::max(1, events.Count())));
    for (int i = 0; i < events.Count(); ++i) {
        const TEvent &e = *events.Items(i);
        GridRow &r = rows[size_t(i)];
        r.filled = true;
        r.uid = e.UID();
        r.seconds = e.TimeSeconds;
        // In the order of the bits: Saturday and Sunday give 32 + 64 = 96. data() and the column
        // order rely on the same sequence.
        const bool days[7] = {e.Mon, e.Tue, e.Wed, e.Thu, e.Fri, e.Sat, e.Sun};
        for (int d = 0; d < 7; ++d)
            r.days |= uint8_t(days[d]) << d;
        r.name = e.Name();
        r.file = e.AudioFile;
        r.outputs = e.Outputs;
        for (const QString &output : e.Outputs) {
            const QString shown = ShownOutput ? ShownOutput(output) : QString();
            r.outputsShown << (shown.isEmpty() ? output : shown);
        }
        // Worked out here once and not at each paint, so it stays as it is until the events are
        // shown again.
        r.neverRings = ShownText(NeverRingsReason(e));
    }
    // Leaves no cell current: CurrentBodyRow() answers 0 until SetCurrentCell is called.
    fModel->reset(std::move(rows));
    PlaceEmptyHint();
}

// A row out of range is ignored, so the 0 that RowOf answers for an unknown event can be passed on
// as it is. Other rows keep their markers; the caller takes the old one away.
void TScheduleGrid::SetMarker(int row, bool playing)
{
    if (row < 1 || row > BodyRows())
        return;
    fModel->rows[size_t(row - 1)].marked = playing;
    const QModelIndex cell = fModel->index(row - 1, colAct);
    // Names just the roles that depend on `marked`; the tooltip does not.
    emit fModel->dataChanged(cell, cell, {Qt::DecorationRole, Qt::AccessibleTextRole});
}

// With an empty text the cell falls back to the reason the event never rings, if it has one. The
// tooltip is signalled too because it shows this text.
void TScheduleGrid::SetFailure(int row, const QString &text)
{
    if (row < 1 || row > BodyRows())
        return;
    fModel->rows[size_t(row - 1)].failure = text;
    const QModelIndex cell = fModel->index(row - 1, colAct);
    emit fModel->dataChanged(cell, cell, {Qt::DecorationRole, Qt::AccessibleTextRole, Qt::ToolTipRole});
}

bool TScheduleGrid::HasMarker(int row) const
{
    return row >= 1 && row <= BodyRows() && fModel->rows[size_t(row - 1)].marked;
}

// Counts the empty row as well, so an empty schedule answers 1; UIDAt(1) is then -1.
int TScheduleGrid::BodyRows() const
{
    return fModel->rowCount();
}

void TScheduleGrid::SetCurrentCell(int row, int column)
{
    const QModelIndex cell = fModel->index(row, column);
    // The validity test comes first because `row` is used as an index into the rows right after
    // it.
    if (cell.isValid() && !fModel->rows[size_t(row)].filled) {
        // The empty row is a place for the keys, not a choice: never drawn selected.
        selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
        clearSelection();
        return;
    }
    setCurrentIndex(cell);
}

QVariant TScheduleGrid::CellData(int row, int column, int role) const
{
    return fModel->index(row, column).data(role);
}

// Stores the icon without signalling a cell, so marks already on the screen take it with their
// next repaint. The two setters below work the same way.
void TScheduleGrid::SetFailureIcon(const QIcon &icon)
{
    fModel->failureMark = icon;
}

void TScheduleGrid::SetNeverRingsIcon(const QIcon &icon)
{
    fModel->neverRingsMark = icon;
}

void TScheduleGrid::SetMarkerIcon(const QIcon &icon)
{
    fModel->marker = icon;
}

// Searches from the top and gives the first match. The `filled` test keeps the empty row, whose id
// is -1, from answering a search for -1.
int TScheduleGrid::RowOf(int32_t UID) const
{
    for (size_t i = 0; i < fModel->rows.size(); ++i)
        if (fModel->rows[i].filled && fModel->rows[i].uid == UID)
            return int(i) + 1;
    return 0;
}

int32_t TScheduleGrid::UIDAt(int row) const
{
    return row >= 1 && row <= BodyRows() && fModel->rows[size_t(row - 1)].filled ? fModel->rows[size_t(row - 1)].uid
                                                                                 : -1;
}
