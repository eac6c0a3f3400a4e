/*
 * Shows the bell history as a table that can be copied, with a message in its place while there
 * are no entries. The window fills its model once from the history and then lets the Appended
 * signal prepend entries. After each change ShowRowsOrEmpty picks the page, and it sizes the
 * columns the first time there are rows. The model's static text helpers also serve CopySelection,
 * so copied times and results are worded as in the cells.
 */
#include "ui/history_window.h"

#include "engine/history.h"
#include "engine/media_kinds.h"
#include "core/shown_text.h"
#include "engine/time_of_day.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A bell's result as the window shows it; the file keeps it in English.
QString OutcomeShown(TBellOutcome Outcome)
{
    // Rang leaves the switch for the last return, which also answers for a value outside the enum.
    // With no default case, a compiler can warn when a new outcome is not handled here.
    switch (Outcome) {
    case TBellOutcome::Rang:
        break;
    case TBellOutcome::RangLate:
        return TfmHistory::tr("Rang late");
    case TBellOutcome::CutShort:
        return TfmHistory::tr("Cut short");
    case TBellOutcome::Failed:
        return TfmHistory::tr("Failed");
    case TBellOutcome::Missed:
        return TfmHistory::tr("Missed");
    }
    return TfmHistory::tr("Rang");
}

// A name or a reason with a line break in it still fits its row.
QString OneLine(QString text)
{
    // Each character is replaced by one space, so a "\r\n" pair becomes two.
    text.replace(u'\n', u' ');
    text.replace(u'\r', u' ');
    return text;
}

} // namespace

// The entries newest first, at most the history's bound of them.
class THistoryModel : public QAbstractTableModel {
public:
    // The order is that of the columns on screen and of the titles in headerData. colResult must
    // stay the last column: the width loops run up to it and leave it to stretch.
    enum Column { colTime, colEvent, colTimetable, colFile, colResult, ColumnCount };

    THistoryModel(QList<THistoryEntry> Entries, int Limit, QIcon Warning, QObject *parent)
        : QAbstractTableModel(parent), fEntries(std::move(Entries)), fLimit(Limit), fWarning(std::move(Warning))
    {
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        // A table has no child rows, so a valid parent has none.
        return parent.isValid() ? 0 : int(fEntries.size());
    }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : ColumnCount; }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        // The titles are only marked here and are translated at each call, in TfmHistory's
        // context. They must stay in the order of Column.
        static const char *const titles[ColumnCount] = {
            QT_TRANSLATE_NOOP("TfmHistory", "Time"), QT_TRANSLATE_NOOP("TfmHistory", "Event"),
            QT_TRANSLATE_NOOP("TfmHistory", "Timetable"), QT_TRANSLATE_NOOP("TfmHistory", "File"),
            QT_TRANSLATE_NOOP("TfmHistory", "Result")};
        return section >= 0 && section < ColumnCount ? TfmHistory::tr(titles[section]) : QVariant();
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= fEntries.size())
            return {};
        const THistoryEntry &e = fEntries[index.row()];
        switch (role) {
        case Qt::DisplayRole:
            switch (index.column()) {
            case colTime:
                return TimeOf(e);
            case colEvent:
                return OneLine(e.EventName);
            case colTimetable:
                return OneLine(ShownTimetableName(e.Timetable));
            case colFile:
                return FileNameOf(e.AudioFile);
            case colResult:
                return OneLine(ResultOf(e));
            }
            break;
        // The tooltip gives what the cell leaves out: the folder of the audio file, and the line
        // breaks in a name or reason.
        case Qt::ToolTipRole:
            switch (index.column()) {
            case colFile:
                return QDir::toNativeSeparators(e.AudioFile);
            case colResult:
                return ResultOf(e);
            case colEvent:
                return e.EventName;
            }
            break;
        case Qt::DecorationRole:
            // Late, cut short, failed and missed bells all get the icon; only a plain Rang has
            // none.
            if (index.column() == colResult && e.Outcome != TBellOutcome::Rang)
                return fWarning;
            break;
        }
        return {};
    }

    // The row is not checked: it must come from a current index of this model.
    const THistoryEntry &Entry(int row) const { return fEntries[row]; }

    // Adds a new entry at the top and keeps within the limit. With a limit of 3 and rows D, C, B,
    // adding E removes row 2 and then inserts row 0, giving E, D, C.
    void Prepend(const THistoryEntry &e)
    {
        // The oldest goes first, so the view never holds more than the file.
        if (fEntries.size() >= fLimit) {
            const int last = int(fEntries.size()) - 1;
            // The begin and end calls must enclose the change to the list, with the row numbers as
            // they are before the removal. The view relies on them to keep its selection and
            // scroll position in step.
            beginRemoveRows({}, last, last);
            fEntries.removeLast();
            endRemoveRows();
        }
        beginInsertRows({}, 0, 0);
        fEntries.prepend(e);
        endInsertRows();
    }

    static QString TimeOf(const THistoryEntry &e)
    {
        return QLocale().toString(e.Due.toLocalTime(), QLocale::ShortFormat);
    }
    // "Rang", or "Failed: why", "Cut short: after 2.0 s; why"
    static QString ResultOf(const THistoryEntry &e)
    {
        // Both values go in by one arg call, so a "%1" or "%2" inside the reason stays as text and
        // is not filled in.
        const QString outcome = OutcomeShown(e.Outcome);
        //: A bell's result and why: "Failed: the file … does not exist"
        return e.Reason.IsEmpty() ? outcome : TfmHistory::tr("%1: %2").arg(outcome, ShownText(e.Reason));
    }

private:
    QList<THistoryEntry> fEntries;
    int fLimit;
    QIcon fWarning;
};

TfmHistory::TfmHistory(TBellHistory &History, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("History"));
    setWindowTitle(tr("History"));
    setAccessibleName(tr("History"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);
    setModal(false);

    // The model keeps the order it is given, so Read must return the newest entry first for
    // Prepend to fit. It must exist before the connection below, whose handler uses it.
    fModel = new THistoryModel(History.Read(), History.Limit(),
                               style()->standardIcon(QStyle::SP_MessageBoxWarning), this);
    connect(&History, &TBellHistory::Appended, this, [this](const THistoryEntry &e) {
        fModel->Prepend(e);
        ShowRowsOrEmpty();
    });

    tbHistory = new QTableView(this);
    tbHistory->setObjectName(QStringLiteral("HistoryTable"));
    tbHistory->setAccessibleName(tr("Bell history"));
    tbHistory->setModel(fModel);
    tbHistory->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tbHistory->setSelectionBehavior(QAbstractItemView::SelectRows);
    tbHistory->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tbHistory->setAlternatingRowColors(true);
    tbHistory->setShowGrid(false);
    tbHistory->setWordWrap(false);
    // Tab moves on to the next control instead of walking through the cells.
    tbHistory->setTabKeyNavigation(false);
    tbHistory->verticalHeader()->hide();
    // Fixed rows: ten thousand of them lay out at once.
    tbHistory->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tbHistory->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    QHeaderView *header = tbHistory->horizontalHeader();
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setStretchLastSection(true);
    header->setMinimumSectionSize(60);
    // Until there are rows to measure.
    const int widths[THistoryModel::colResult] = {150, 140, 100, 140};
    // The result column gets no width here, since the last section stretches over what is left.
    for (int c = THistoryModel::colTime; c < THistoryModel::colResult; ++c)
        tbHistory->setColumnWidth(c, widths[c]);

    auto *copy = new QAction(tr("&Copy"), tbHistory);
    copy->setObjectName(QStringLiteral("actCopyHistory"));
    copy->setShortcut(QKeySequence::Copy);
    // The shortcut works only while the table has the focus, so it does not take the copy key from
    // the selectable file label below.
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, &TfmHistory::CopySelection);
    tbHistory->addAction(copy);
    tbHistory->setContextMenuPolicy(Qt::ActionsContextMenu);

    laEmpty = new QLabel(tr("No bell has rung yet."), this);
    laEmpty->setObjectName(QStringLiteral("HistoryEmpty"));
    laEmpty->setAlignment(Qt::AlignCenter);
    laEmpty->setFrameShape(QFrame::StyledPanel);
    // Painted in the base colour with a frame, the label looks like an empty table rather than a
    // gap in the window.
    laEmpty->setAutoFillBackground(true);
    laEmpty->setBackgroundRole(QPalette::Base);
    laEmpty->setForegroundRole(QPalette::PlaceholderText);

    fPages = new QStackedWidget(this);
    fPages->addWidget(tbHistory);
    fPages->addWidget(laEmpty);

    // Where it is kept, for whoever wants the whole file.
    const QString file = QDir::toNativeSeparators(History.FileName());
    auto *laFile = new QLabel(tr("Kept in %1").arg(file), this);
    laFile->setObjectName(QStringLiteral("HistoryFile"));
    laFile->setToolTip(file);
    laFile->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The label's own width is ignored, so a long path cannot force the window wider. The tooltip
    // still shows the whole path.
    laFile->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    laFile->setHidden(file.isEmpty());
    laFile->setForegroundRole(QPalette::PlaceholderText);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton *btClose = buttons->button(QDialogButtonBox::Close);
    btClose->setObjectName(QStringLiteral("btClose"));
    btClose->setAccessibleName(tr("Close"));
    // Close has the reject role in a button box, so its click arrives as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(laFile, 1);
    bottom->addWidget(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(fPages, 1);
    layout->addLayout(bottom);

    resize(880, 440);
    // Comes last because it uses the model, the table and both pages.
    ShowRowsOrEmpty();
}

// Chooses between table and message, and fits the columns to their contents once. Later calls
// return before the sizing, so widths the user has set survive new entries.
void TfmHistory::ShowRowsOrEmpty()
{
    const bool any = fModel->rowCount() > 0;
    // The cast gives both branches one pointer type; a table and a label pointer have no common
    // type by themselves.
    fPages->setCurrentWidget(any ? static_cast<QWidget *>(tbHistory) : laEmpty);
    if (!any || fColumnsSized)
        return;
    // Wide enough for what there is, but no name may push the result out of sight.
    fColumnsSized = true;
    for (int c = THistoryModel::colTime; c < THistoryModel::colResult; ++c) {
        tbHistory->resizeColumnToContents(c);
        // Contents 100 pixels wide get 112; contents 300 wide would get 312 and are held at 240.
        tbHistory->setColumnWidth(c, std::min(tbHistory->columnWidth(c) + 12, 240));
    }
}

void TfmHistory::CopySelection()
{
    // Selected rows come in no promised order, so they are sorted into the order on screen,
    // whatever order they were clicked in.
    QModelIndexList rows = tbHistory->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end());
    QStringList lines;
    for (const QModelIndex &row : rows) {
        const THistoryEntry &e = fModel->Entry(row.row());
        // One row becomes one line of five fields separated by tabs, which a spreadsheet can
        // split. The audio file is given with its whole path, unlike in the cell, and OneLine
        // keeps a line break in a name or reason from splitting the row.
        lines << QStringList{THistoryModel::TimeOf(e), OneLine(e.EventName), OneLine(ShownTimetableName(e.Timetable)),
                             QDir::toNativeSeparators(e.AudioFile),
                             OneLine(THistoryModel::ResultOf(e))}
                     .join(u'\t');
    }
    // With nothing selected the clipboard keeps what it had.
    if (!lines.isEmpty())
        QApplication::clipboard()->setText(lines.join(u'\n') + u'\n');
}
