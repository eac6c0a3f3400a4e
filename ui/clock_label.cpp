#include "ui/clock_label.h"

#include "engine/time_of_day.h"

#include <QDateTime>

TClockLabel::TClockLabel(QWidget *parent) : QLabel(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAlignment(Qt::AlignCenter);
    setMargin(2);
    QFont f = font();
    f.setPointSizeF(f.pointSizeF() * 1.1);
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    setFont(f);
    setMinimumWidth(fontMetrics().horizontalAdvance(TimeText(23 * 3600 + 58 * 60 + 58)) + 12);
    // Read as the time it shows; named, it would be read as its name.
    setAccessibleDescription(tr("Clock"));
    fTimer.setSingleShot(true);
    fTimer.setTimerType(Qt::PreciseTimer);
    connect(&fTimer, &QTimer::timeout, this, &TClockLabel::Tick);
    Tick();
}

void TClockLabel::Tick()
{
    const QTime now = QTime::currentTime();
    setText(TimeText(uint32_t(now.msecsSinceStartOfDay() / 1000)));
    fTimer.start(1000 - now.msec() + 2); // just after the next second begins
}
