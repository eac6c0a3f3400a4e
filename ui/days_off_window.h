#pragma once
// The Days Off window: the schedule's days off sorted by date (past ones
// greyed, unreadable ones with their reason), to add, edit and delete, and
// "No bells today" in one click. Every change is announced at once so that
// the main window saves it.

#include <QDate>
#include <QDialog>

#include <functional>

class QPushButton;
class QTreeWidget;
class TDaysOff;

class TfmDaysOff : public QDialog {
    Q_OBJECT
public:
    // `Today` tells the date, so that tests can choose it.
    TfmDaysOff(TDaysOff &DaysOff, std::function<QDate()> Today, QWidget *parent = nullptr);

signals:
    // A day off was added, changed or deleted.
    void Changed();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Shows the list afresh (the days off may have changed meanwhile).
    void Refresh();
    // The position in the list of the chosen row; -1 for none.
    int Chosen() const;
    void AddDayOff();
    void EditDayOff();
    void DeleteDayOff();
    void NoBellsToday();
    void ImportCalendar();
    void UpdateButtons();

    TDaysOff &fDaysOff;
    std::function<QDate()> fToday;
    QTreeWidget *lvDaysOff;
    QPushButton *btAdd, *btEdit, *btDelete, *btToday, *btImport, *btClose;
};
