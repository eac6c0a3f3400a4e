#include "ui/time_field.h"

#include <QRegularExpression>

std::optional<QTime> ReadTypedTime(const QString &typed)
{
    int h = 0, m = 0, s = 0;
    static const QRegularExpression digits(QStringLiteral("^\\d{1,6}$"));
    static const QRegularExpression parts(QStringLiteral("^(\\d{1,2})[:.](\\d{1,2})(?:[:.](\\d{1,2}))?$"));
    if (digits.match(typed).hasMatch()) {
        // The hours take one digit where the length says so: 810 is 8:10.
        const qsizetype hours = typed.size() <= 2 ? typed.size() : 2 - typed.size() % 2;
        h = typed.left(hours).toInt();
        m = typed.mid(hours, 2).toInt();
        s = typed.mid(hours + 2, 2).toInt();
    } else if (const QRegularExpressionMatch p = parts.match(typed); p.hasMatch()) {
        h = p.captured(1).toInt();
        m = p.captured(2).toInt();
        s = p.captured(3).toInt();
    } else {
        return std::nullopt;
    }
    if (!QTime::isValid(h, m, s))
        return std::nullopt;
    return QTime(h, m, s);
}

TTimeField::TTimeField(QWidget *parent) : TTypedDateTime<QTimeEdit>(parent)
{
    setDisplayFormat(QStringLiteral("HH:mm:ss"));
    setWrapping(true);
}

std::optional<QDateTime> TTimeField::Read(const QString &typed, QString &why) const
{
    if (const std::optional<QTime> t = ReadTypedTime(typed))
        return QDateTime(date(), *t);
    // Short, to stay on the one line kept for it; the field shows what was typed.
    //: Under the event's time, when what was typed there is no time of day
    why = tr("Not a time: type it as 8:10, 8:10:30, 8.10 or 0810.");
    return std::nullopt;
}
