#pragma once
// The History window: every bell that rang, failed or was missed, newest
// first, from the history file and as they happen. Not modal; closing it
// only hides it.

#include <QDialog>

class QLabel;
class QStackedWidget;
class QTableView;
class TBellHistory;
class THistoryModel;

class TfmHistory : public QDialog {
    Q_OBJECT
public:
    // Reads what `History` holds and follows what is added to it.
    explicit TfmHistory(TBellHistory &History, QWidget *parent = nullptr);

private:
    void ShowRowsOrEmpty();
    void CopySelection();

    THistoryModel *fModel;
    QStackedWidget *fPages;
    QTableView *tbHistory;
    QLabel *laEmpty;
    bool fColumnsSized = false;
};
