#pragma once
// The event grid: a header row, the playing marker, time, name, seven
// read-only weekday boxes and the file's name, one row per event.

#include <QIcon>
#include <QVariant>
#include <QTableView>

#include <functional>

#include <cstdint>

class TEventList;
class TScheduleModel;

// Shows what the events held when they were last shown; the cells are made
// when they are painted, so a schedule of any length shows at once.
class TScheduleGrid : public QTableView {
    Q_OBJECT
public:
    enum Column { colAct, colTime, colName, colMon, colSun = colMon + 6, colFile, ColumnCount };

    explicit TScheduleGrid(QWidget *parent = nullptr);

    // One empty body row, current and unmarked.
    void Clear();
    // Body row i + 1 shows event i of `events`; one empty row when there are
    // none. No row is marked afterwards. The file's tooltip names each
    // output of an event's own as `ShownOutput` has it ("Building B
    // (network)"); an empty answer, or none given, leaves the name as it is.
    void ShowEvents(const TEventList &events,
                    const std::function<QString(const QString &Output)> &ShownOutput = {});
    // Puts the playing marker into body row `row`, or takes it away.
    void SetMarker(int row, bool playing);
    bool HasMarker(int row) const;
    // Marks body row `row` as failed, `text` saying why and when (its
    // tooltip); an empty text takes the mark away. The playing marker wins
    // while both are set.
    void SetFailure(int row, const QString &text);
    // Body rows, 1-based: row r is the event at list index r - 1 as shown.
    int BodyRows() const;
    // The body row that shows the event with id `UID`; 0 for none.
    int RowOf(int32_t UID) const;
    // The id of the event body row `row` shows; -1 for none.
    int32_t UIDAt(int row) const;
    int CurrentBodyRow() const { return currentIndex().row() + 1; }
    // Makes the cell at 0-based `row` and `column` the current one.
    void SetCurrentCell(int row, int column);
    // What a cell shows in `role`; invalid for an empty row.
    QVariant CellData(int row, int column, int role = Qt::DisplayRole) const;

    void SetMarkerIcon(const QIcon &icon);
    void SetFailureIcon(const QIcon &icon);
    // Marks a row whose event can never ring as it stands (no day, no file).
    void SetNeverRingsIcon(const QIcon &icon);
    // What an empty schedule shows under its empty row.
    void SetEmptyHint(const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;

signals:
    // A cell was double-clicked (0-based row and column).
    void cellDoubleClicked(int row, int column);

private:
    void PlaceEmptyHint();

    TScheduleModel *fModel;
    class QLabel *fEmptyHint;
};
