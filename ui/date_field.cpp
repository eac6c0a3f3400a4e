#include "ui/date_field.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace {

// The locale's order of the day, the month and the year, as "dMy".
QString OrderOf(const QLocale &locale)
{
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    QString order;
    for (const QChar c : format)
        if ((c == u'd' || c == u'M' || c == u'y') && !order.contains(c))
            order += c;
    return order.size() == 3 ? order : QStringLiteral("dMy");
}

// The locale's short form with the whole year.
QString FormatOf(const QLocale &locale)
{
    static const QRegularExpression year(QStringLiteral("y+"));
    return locale.dateFormat(QLocale::ShortFormat).replace(year, QStringLiteral("yyyy"));
}

} // namespace

std::optional<QDate> ReadTypedDate(const QString &typed, const QLocale &locale, QDate from)
{
    static const QRegularExpression allowed(QStringLiteral("^[\\d\\s./,\\-]+$"));
    if (!allowed.match(typed).hasMatch())
        return std::nullopt;
    const QString order = OrderOf(locale);
    static const QRegularExpression separators(QStringLiteral("[^\\d]+"));
    QStringList parts = typed.split(separators, Qt::SkipEmptyParts);
    if (parts.size() == 1) {
        // Digits alone: two for the day and the month, two or four for the year.
        const QString digits = parts[0];
        if (digits.size() != 4 && digits.size() != 6 && digits.size() != 8)
            return std::nullopt;
        const qsizetype yearDigits = digits.size() - 4;
        QStringList split;
        qsizetype at = 0;
        for (const QChar c : order) {
            const qsizetype n = c == u'y' ? yearDigits : 2;
            if (n > 0)
                split << digits.mid(at, n);
            at += n;
        }
        parts = split;
    }
    if (parts.size() != 2 && parts.size() != 3)
        return std::nullopt;
    int day = 0, month = 0, year = 0;
    bool hasYear = false;
    qsizetype k = 0;
    for (const QChar c : order) {
        if (c == u'y' && parts.size() == 2)
            continue;
        const QString &p = parts[k++];
        if (c == u'd')
            day = p.size() <= 2 ? p.toInt() : 0;
        else if (c == u'M')
            month = p.size() <= 2 ? p.toInt() : 0;
        else if (p.size() == 2 || p.size() == 4) {
            year = p.size() == 2 ? 2000 + p.toInt() : p.toInt();
            hasYear = true;
        } else {
            return std::nullopt;
        }
    }
    if (!hasYear) {
        year = from.year();
        if (QDate(year, month, day).isValid() && QDate(year, month, day) < from)
            ++year;
    }
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

TDateField::TDateField(QDate date, QWidget *parent) : TTypedDateTime<QDateEdit>(parent)
{
    setDisplayFormat(FormatOf(QLocale()));
    setCalendarPopup(true);
    setDate(date);
}

std::optional<QDateTime> TDateField::Read(const QString &typed, QString &why) const
{
    const std::optional<QDate> d = ReadTypedDate(typed, QLocale(), date());
    if (!d) {
        const QString example = QLocale().toString(date(), displayFormat());
        QString digits = example;
        digits.remove(QRegularExpression(QStringLiteral("[^\\d]")));
        // Short, to stay on the one line kept for it; the field shows what was typed.
        //: Under a calendar entry's dates; %1 and %2 are the same date written two ways
        why = tr("Not a date: type it as %1 or %2.").arg(example, digits);
        return std::nullopt;
    }
    if (*d < minimumDate() || *d > maximumDate()) {
        //: %1 is the date typed, %2 the entry's first day
        why = tr("%1 is before the first day, %2.")
                  .arg(QLocale().toString(*d, displayFormat()), QLocale().toString(minimumDate(), displayFormat()));
        return std::nullopt;
    }
    return QDateTime(*d, time());
}

void TDateField::keyPressEvent(QKeyEvent *event)
{
    const bool f4 = event->key() == Qt::Key_F4 && !(event->modifiers() & ~Qt::KeypadModifier);
    const bool altDown = event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier);
    if (f4 || altDown) {
        Commit();
        OpenPicker();
        event->accept();
        return;
    }
    TTypedDateTime<QDateEdit>::keyPressEvent(event);
}

// QDateEdit opens its picker only for a press on its arrow: one is made there.
void TDateField::OpenPicker()
{
    QStyleOptionComboBox arrow;
    arrow.initFrom(this);
    arrow.editable = true;
    arrow.subControls = QStyle::SC_All;
    const QPointF at = style()->subControlRect(QStyle::CC_ComboBox, &arrow, QStyle::SC_ComboBoxArrow, this).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QDateEdit::mousePressEvent(&press);
}
