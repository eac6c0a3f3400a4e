#pragma once

#include <QLabel>
#include <QTimer>

// The menu bar's clock: the time of day as the grid shows times (the user's
// long time format, without a time zone), turning over just after each second.
class TClockLabel : public QLabel {
    Q_OBJECT
public:
    explicit TClockLabel(QWidget *parent = nullptr);

private:
    void Tick();

    QTimer fTimer;
};
