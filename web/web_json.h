#pragma once
// The JSON that the web page and the API speak. An event is written with
// the schedule file's own names, so a script needs to learn nothing new:
//
//   {"id": 7, "TimeSeconds": 30600, "Name": "First bell", "Mon": true, …,
//    "Sun": false, "AudioFile": "/srv/bell.wav", "Volume": 100, "Outputs": []}
//
// Reading checks every value and answers what is wrong in a sentence; what
// is wrong changes nothing.

#include "engine/calendar.h"
#include "engine/event.h"
#include "engine/history.h"
#include "engine/network_outputs.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace WebJson {

// The largest body a request may carry.
inline constexpr qsizetype kMaxBody = 64 * 1024;
// The longest name and audio path the API takes.
inline constexpr qsizetype kMaxName = kMaxNameLength;
inline constexpr qsizetype kMaxPath = kMaxPathLength;
// What is wrong with `Value`, a text called `Key` of at most `Limit`
// characters; nothing when it is such a text.
QString TextProblem(const QString &Key, const QJsonValue &Value, qsizetype Limit);

// `Body` as one JSON object; nullopt, and `Error` says why, when it is none.
std::optional<QJsonObject> ParseObject(const QByteArray &Body, QString *Error);

QJsonObject FromEvent(const TEvent &Event);
// Sets on `Event` each field that `Object` gives; the others stay as they
// are (a new event starts as the schedule's defaults). `id` is refused
// unless it is `Id`. Answers what is wrong, or nothing; `Event` is left
// unchanged when something is.
QString ToEvent(const QJsonObject &Object, TEvent &Event, std::optional<int32_t> Id = std::nullopt);

// A calendar entry with its place in the calendar as its id:
//   {"id": 2, "Type": "DayOff", "From": "2027-06-17", "To": "2027-06-17", "Name": "Staff day"}
//   {"id": 3, "Type": "SpecialDay", …, "Timetable": "Exam day"}
// "Problem" says why an entry counts for nothing.
QJsonObject FromCalendarEntry(const TCalendarEntry &Entry, int32_t Id, const QString &Problem);
// A whole entry: Type, From and Name are needed, To is From when absent,
// Timetable for a special day only.
QString ToCalendarEntry(const QJsonObject &Object, TCalendarEntry &Entry);

QJsonObject FromHistoryEntry(const THistoryEntry &Entry);

// A network output as the file writes it, each attribute Tavolin reads as
// the text written there (left out when it is not written), the element's
// kind, and `Problem`, why it cannot be sent to (NetworkOutputProblem):
//   {"kind": "Multicast", "Name": "Building B", "Address": "239.255.0.1", "Port": "50000",
//    "Codec": "PCMU", "usable": true, "problem": ""}
// An attribute Tavolin does not read is not shown, and stays in the file.
QJsonObject FromNetworkOutput(const TNetworkOutput &Output, const TMessage &Problem);
// The most network outputs a list may hold.
inline constexpr qsizetype kMaxNetworkOutputs = 64;
// The whole list of network outputs `Body` gives ({"outputs": [...]}) into
// `Outputs`, each built on the one of `Old` it names ("was", else its Name,
// in any case): what an output leaves out stays as `Old` had it, attributes
// Tavolin does not read too; null or "" removes a setting. Answers what is
// wrong, or nothing; `Outputs` is set only when nothing is.
QString ToNetworkOutputs(const QJsonObject &Body, const QList<TNetworkOutput> &Old, QList<TNetworkOutput> &Outputs);

} // namespace WebJson
