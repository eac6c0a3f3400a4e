#pragma once
// The time of an event as people type it: 8:10, 8:10:30, 8.10, or digits
// alone (8, 14, 810, 0810, 81030, 081030), whole wherever the cursor stands;
// shown as HH:mm:ss, stepped part by part with the arrow keys. The event
// dialog's field and the defaults' in Settings.

#include "ui/typed_date_time.h"

#include <QTimeEdit>

#include <optional>

// What `typed` means as a time of day; none when it is no time.
std::optional<QTime> ReadTypedTime(const QString &typed);

class TTimeField : public TTypedDateTime<QTimeEdit> {
    Q_OBJECT
public:
    explicit TTimeField(QWidget *parent = nullptr);

protected:
    std::optional<QDateTime> Read(const QString &typed, QString &why) const override;
};
