// Any bytes either read as an event or a calendar entry or are refused with
// a reason; what is read is written out and reads back to the same.

#include "web/web_json.h"

#include <QJsonDocument>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Fail(const char *What, const QJsonObject &Object)
{
    std::fprintf(stderr, "%s: %s\n", What, QJsonDocument(Object).toJson().constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QString error;
    const std::optional<QJsonObject> body = WebJson::ParseObject(bytes, &error);
    if (!body) {
        if (error.isEmpty())
            std::abort(); // a refusal always says why
        return 0;
    }
    TEvent e;
    // An empty answer means the event was read; any other text is the reason for refusing it, and
    // the body then still goes on to the calendar entry below.
    if (WebJson::ToEvent(*body, e, 7).isEmpty()) {
        if (e.TimeSeconds >= kSecondsPerDay)
            Fail("a time of day past midnight was taken", *body);
        // The two events are read with different arguments, so `id` is taken out before the
        // comparison and cannot make it fail.
        auto written = [](const TEvent &Event) {
            QJsonObject o = WebJson::FromEvent(Event);
            o.remove(QStringLiteral("id"));
            return o;
        };
        const QJsonObject out = written(e);
        TEvent again;
        if (!WebJson::ToEvent(out, again).isEmpty())
            Fail("an event written out did not read again", out);
        // Compares the two written forms, not the input: the body may hold members that are not
        // written back.
        if (written(again) != out)
            Fail("an event read back differently", out);
    }
    TCalendarEntry entry;
    if (WebJson::ToCalendarEntry(*body, entry).isEmpty()) {
        if (!entry.From.isValid() || !entry.To.isValid() || entry.To < entry.From)
            Fail("a calendar entry with bad dates was taken", *body);
        const QJsonObject out = WebJson::FromCalendarEntry(entry, 0, {});
        TCalendarEntry again;
        // The second read has to succeed before its result is compared. Both entries are written
        // with the same other arguments, so a difference can only come from the entry.
        if (!WebJson::ToCalendarEntry(out, again).isEmpty() || WebJson::FromCalendarEntry(again, 0, {}) != out)
            Fail("a calendar entry did not read back the same", out);
    }
    return 0;
}
