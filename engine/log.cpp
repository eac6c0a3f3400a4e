/*
 * Escapes control characters in log messages by putting a handler in front of the one already
 * installed, which still does the output.
 */
#include "engine/log.h"

#include <algorithm>

Q_LOGGING_CATEGORY(lcSchedule, "tavolin.schedule", QtInfoMsg)
Q_LOGGING_CATEGORY(lcFile, "tavolin.file", QtInfoMsg)

namespace {
QtMessageHandler gWrapped = nullptr;

void OneLineHandler(QtMsgType Type, const QMessageLogContext &Context, const QString &Message)
{
    gWrapped(Type, Context, OneLine(Message));
}
} // namespace

QString OneLine(const QString &Message)
{
    const auto control = [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f || c == QChar::LineSeparator || c == QChar::ParagraphSeparator; };
    if (std::none_of(Message.begin(), Message.end(), control))
        return Message;
    QString out;
    out.reserve(Message.size() + 16);
    // Characters without a short form become hex of at least two digits: 0x1b gives \x1b, U+2028
    // gives \x2028.
    for (const QChar c : Message) {
        if (!control(c))
            out += c;
        else if (c == u'\n')
            out += QLatin1String("\\n");
        else if (c == u'\r')
            out += QLatin1String("\\r");
        else if (c == u'\t')
            out += QLatin1String("\\t");
        else
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0'));
    }
    return out;
}

void LogOnOneLine()
{
    // Installed once only: a second call would get OneLineHandler back as the previous handler,
    // which would then call itself without end.
    if (!gWrapped)
        gWrapped = qInstallMessageHandler(OneLineHandler);
}
