#pragma once
// A date as people type it, in the order of the user's locale: with its
// separators or any others ("06.01.2027", "6.1.27", "6/1") or digits alone
// ("06012027", "060127", "0601"), read whole wherever the cursor stands. A
// date without its year is the next one from the field's date. The date
// picker opens with Alt+Down or F4 as well as by its arrow.

#include "ui/typed_date_time.h"

#include <QDateEdit>
#include <QLocale>

#include <optional>

// What `typed` means as a date in `locale`'s order of day, month and year;
// without a year, the first such date from `from` on.
std::optional<QDate> ReadTypedDate(const QString &typed, const QLocale &locale, QDate from);

class TDateField : public TTypedDateTime<QDateEdit> {
    Q_OBJECT
public:
    explicit TDateField(QDate date, QWidget *parent = nullptr);

protected:
    std::optional<QDateTime> Read(const QString &typed, QString &why) const override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void OpenPicker();
};
