// The web API over loopback: who may do what, what a refusal says and that
// it changes nothing, edits saved as the window saves them, the lock-out
// after ten failed logins, and HTTPS with a certificate made here.

#include "core/core.h"
#include "fixtures.h"
#include "engine/log.h"
#include "audio/recording_backend.h"
#include "web/web_auth.h"
#include "web/web_listener.h"
#include "engine/schedule_file.h"
#include "texts/texts.h"
#include "web/web_json.h"
#include "web/web_server.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSslConfiguration>
#include <QTcpSocket>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using namespace Qt::StringLiterals;
using testsupport::ReadFile;
using testsupport::WriteFile;

const QByteArray kPassword = "correct horse battery";

struct TAnswer {
    int Status = 0;
    QJsonValue Json;
    QList<QNetworkReply::RawHeaderPair> Headers;
    QByteArray header(const char *name) const
    {
        for (const auto &[key, value] : Headers)
            if (key.compare(name, Qt::CaseInsensitive) == 0)
                return value;
        return {};
    }
    QString error() const { return Json.toObject().value(QStringLiteral("error")).toString(); }
};

class WebApiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString bell = testsupport::WriteBytes(dir.path(), QStringLiteral("bell.wav"), {});
        WriteFile(dir.filePath(QStringLiteral("settings.xml")),
                  "<Schedule><Events><Event TimeSeconds=\"28800\" Name=\"First bell\" AudioFile=\"" + bell.toUtf8() +
                      "\"/></Events><Timetables><Timetable Name=\"Exam day\"/></Timetables></Schedule>");
        core = std::make_unique<TCore>(dir.filePath(QStringLiteral("settings.xml")), &clock, &opener,
                                       dir.filePath(QStringLiteral("history.log")));
        core->Load();
        ASSERT_TRUE(TWebAuth::SetPassword(dir.path(), kPassword).isEmpty());
        ASSERT_TRUE(TWebAuth::NewToken(dir.path(), QStringLiteral("script"), &token).isEmpty());
        ASSERT_NO_FATAL_FAILURE(startServer());
    }

    // A server afresh on loopback, on the fixture's core and folder.
    void startServer()
    {
        TWebOptions options;
        options.Address = QHostAddress(QHostAddress::LocalHost);
        options.Folder = dir.path();
        server = std::make_unique<TWebServer>(*core, options);
        ASSERT_EQ(server->Start(), QString());
        base = server->Url();
    }

    TAnswer call(const QByteArray &method, const QString &path, const QByteArray &body = {},
                 QList<QPair<QByteArray, QByteArray>> headers = {})
    {
        QNetworkRequest request(QUrl(base + path));
        request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        if (!body.isEmpty())
            request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        for (const auto &[key, value] : headers)
            request.setRawHeader(key, value);
        QNetworkReply *reply = network.sendCustomRequest(request, method, body);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        loop.exec();
        TAnswer a;
        a.Status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QJsonDocument json = QJsonDocument::fromJson(reply->readAll());
        a.Json = json.isObject() ? QJsonValue(json.object()) : QJsonValue(json.array());
        a.Headers = reply->rawHeaderPairs();
        reply->deleteLater();
        return a;
    }
    QList<QPair<QByteArray, QByteArray>> bearer() const { return {{"Authorization", "Bearer " + token.toLatin1()}}; }
    // Logs in; the page's cookie and CSRF token.
    QList<QPair<QByteArray, QByteArray>> session()
    {
        const TAnswer a = call("POST", QStringLiteral("/api/login"), R"({"password": ")" + kPassword + R"("})");
        EXPECT_EQ(a.Status, 200) << a.error().toStdString();
        const QByteArray cookie = a.header("Set-Cookie");
        EXPECT_TRUE(cookie.contains("HttpOnly") && cookie.contains("SameSite=Strict")) << cookie.toStdString();
        return {{"Cookie", cookie.left(cookie.indexOf(';'))},
                {"X-CSRF-Token", a.Json.toObject().value(QStringLiteral("csrf")).toString().toLatin1()}};
    }
    QByteArray saved() const { return ReadFile(dir.filePath(QStringLiteral("settings.xml"))); }
    // The core and server afresh on a schedule file that holds `Settings`
    // inside its <Settings>, and `Events`.
    void restartOn(const QByteArray &Settings, const QByteArray &Events = "<Events/>")
    {
        server.reset();
        core.reset();
        WriteFile(dir.filePath(QStringLiteral("settings.xml")),
                  "<Schedule><Settings>" + Settings + "</Settings>" + Events + "</Schedule>");
        core = std::make_unique<TCore>(dir.filePath(QStringLiteral("settings.xml")), &clock, &opener,
                                       dir.filePath(QStringLiteral("history.log")));
        core->Load();
        core->StartOutputs();
        ASSERT_NO_FATAL_FAILURE(startServer());
    }
    // The network outputs the file on disk holds, as read back by the schedule.
    QList<TNetworkOutput> outputsOnDisk() const
    {
        TSchedule read;
        TScheduleFile::LoadFromBytes(read, saved(), QStringLiteral("test"));
        return read.NetworkOutputs;
    }

    // A server afresh over HTTPS on loopback, with a certificate made here.
    void startHttps()
    {
        const QString cert = dir.filePath(QStringLiteral("cert.pem")), key = dir.filePath(QStringLiteral("key.pem"));
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                       QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                       QStringLiteral("1"), QStringLiteral("-subj"), QStringLiteral("/CN=localhost"),
                       QStringLiteral("-keyout"), key, QStringLiteral("-out"), cert});
        ASSERT_TRUE(openssl.waitForFinished(60000) && openssl.exitCode() == 0)
            << openssl.readAllStandardError().toStdString();
        TWebOptions tls;
        tls.Address = QHostAddress(QHostAddress::LocalHost);
        tls.Folder = dir.path();
        tls.CertificateFile = cert;
        tls.KeyFile = key;
        server = std::make_unique<TWebServer>(*core, tls);
        ASSERT_EQ(server->Start(), QString());
        base = server->Url();
        ASSERT_TRUE(base.startsWith(QStringLiteral("https://")));
        QObject::connect(&network, &QNetworkAccessManager::sslErrors,
                         [](QNetworkReply *reply, const QList<QSslError> &) {
                             reply->ignoreSslErrors(); // the certificate made above
                         });
    }

    // A connection to the server from `from` (any loopback address), as a
    // client that does not go through Qt's HTTP client.
    std::unique_ptr<QTcpSocket> connectFrom(const QHostAddress &from)
    {
        auto socket = std::make_unique<QTcpSocket>();
        EXPECT_TRUE(socket->bind(from)) << socket->errorString().toStdString();
        socket->connectToHost(QHostAddress(QHostAddress::LocalHost), server->Port());
        // The server accepts on this thread: its loop runs while waiting.
        EXPECT_TRUE(QTest::qWaitFor([&] { return socket->state() == QAbstractSocket::ConnectedState; }, 5000))
            << socket->errorString().toStdString();
        return socket;
    }

    RecordingAudioBackend audio;
    QTemporaryDir dir;
    ManualClock clock{QDateTime(QDate(2027, 6, 14), QTime(9, 0, 0))};
    InPlaceOpener opener;
    std::unique_ptr<TCore> core;
    std::unique_ptr<TWebServer> server;
    QNetworkAccessManager network;
    QString token, base;
};

// Every route: refused without a login or a token, refused to the page
// without its CSRF token when it changes something, and answered with
// either; the page itself and its assets need nothing.
TEST_F(WebApiTest, EachRouteNeedsItsRights)
{
    const int first = core->Schedule().Regular().Events.Items(0)->UID();
    struct Route {
        QByteArray Method;
        QString Path;
        QByteArray Body;
        bool Changes;
        int Status; // with the rights
        QByteArray Shows = {}; // in the answer: the schedule as the change left it
    };
    const QString event = QStringLiteral("/api/events/%1").arg(first);
    const std::vector<Route> routes{
        {"GET", QStringLiteral("/api/status"), {}, false, 200},
        {"GET", QStringLiteral("/api/history?limit=5"), {}, false, 200},
        {"GET", QStringLiteral("/api/timetables"), {}, false, 200},
        {"GET", QStringLiteral("/api/calendar"), {}, false, 200},
        {"POST", QStringLiteral("/api/pause"), {}, true, 200},
        {"POST", QStringLiteral("/api/run"), {}, true, 200},
        {"POST", QStringLiteral("/api/stop-all"), {}, true, 200},
        {"POST", QStringLiteral("/api/timetables/Regular/events"), R"({"TimeSeconds": 30600, "Name": "Second"})", true, 201},
        {"PUT", event, R"({"Name": "Renamed"})", true, 200},
        {"POST", event + QStringLiteral("/ring"), {}, true, 200},
        {"POST", QStringLiteral("/api/calendar"), R"({"Type": "DayOff", "From": "2027-06-17", "Name": "Staff day"})", true, 201, "Staff day"},
        {"PUT", QStringLiteral("/api/calendar/{entry}"), R"({"Type": "DayOff", "From": "2027-06-18"})", true, 200, "2027-06-18"},
        {"DELETE", QStringLiteral("/api/calendar/{entry}"), {}, true, 200},
        {"POST", QStringLiteral("/api/timetables"), R"({"Name": "Late start"})", true, 201},
        {"POST", QStringLiteral("/api/timetables/Late%20start/shift"), R"({"Minutes": 30})", true, 200},
        {"DELETE", QStringLiteral("/api/timetables/Late%20start"), {}, true, 200},
        {"GET", QStringLiteral("/api/network-outputs"), {}, false, 200},
        {"PUT", QStringLiteral("/api/network-outputs"),
         R"({"outputs": [{"Name": "Yard", "Address": "239.255.0.7", "Port": 50000, "Interface": "127.0.0.1"}]})", true, 200,
         "239.255.0.7"},
        {"POST", QStringLiteral("/api/outputs/Nowhere/test-tone"), {}, true, 404},
        {"DELETE", event, {}, true, 200},
    };
    const auto page = session();
    QList<QPair<QByteArray, QByteArray>> noCsrf{page.front()};
    for (size_t i = 0; i < routes.size(); ++i) {
        Route r = routes[i];
        // The calendar entry added above, by its id.
        r.Path.replace(QStringLiteral("{entry}"), QString::number(call("GET", QStringLiteral("/api/calendar"), {}, bearer())
                                                                       .Json.toArray().at(0)[QStringLiteral("id")].toInt()));
        SCOPED_TRACE((r.Method + ' ' + r.Path.toUtf8()).toStdString());
        const QByteArray before = saved();
        EXPECT_EQ(call(r.Method, r.Path, r.Body).Status, 401);
        EXPECT_EQ(call(r.Method, r.Path, r.Body, {{"Authorization", "Bearer tavolin_not-a-token"}}).Status, 401);
        if (r.Changes) {
            const TAnswer refused = call(r.Method, r.Path, r.Body, noCsrf);
            EXPECT_EQ(refused.Status, 403) << refused.error().toStdString();
        }
        EXPECT_EQ(saved(), before) << "a refusal changes nothing";
        const TAnswer done = call(r.Method, r.Path, r.Body, r.Changes && i % 2 ? page : bearer());
        EXPECT_EQ(done.Status, r.Status) << done.error().toStdString();
        const QByteArray answer = (done.Json.isArray() ? QJsonDocument(done.Json.toArray())
                                                       : QJsonDocument(done.Json.toObject())).toJson();
        EXPECT_TRUE(answer.contains(r.Shows)) << answer.toStdString();
    }
    EXPECT_EQ(call("GET", QStringLiteral("/")).Status, 200);
    EXPECT_EQ(call("GET", QStringLiteral("/app.js")).Status, 200);
    EXPECT_TRUE(saved().contains("Name=\"Second\"")) << "edits are saved at once";
    EXPECT_TRUE(saved().contains("Address=\"239.255.0.7\"")) << "network outputs too";
    const QList<THistoryEntry> history = core->History().Read();
    ASSERT_FALSE(history.isEmpty());
    EXPECT_EQ(history.back().EventName, QStringLiteral("Renamed"));
    EXPECT_EQ(history.back().Reason.EnglishUtf8(), "rung by hand") << "the bell rung from the page";
}

// Bad bodies and values are refused with what is wrong, and nothing changes.
TEST_F(WebApiTest, BadRequestsSayWhatIsWrongAndChangeNothing)
{
    const qint64 first = core->Schedule().Regular().Events.Items(0)->UID();
    struct Case {
        const char *Method;
        QString Path;
        QByteArray Body;
        int Status;
        const char *Says;
    };
    const std::vector<Case> cases{
        {"POST", QStringLiteral("/api/timetables/Regular/events"), R"({"TimeSeconds": 86400})", 400, "from 0 to 86399"},
        {"POST", QStringLiteral("/api/timetables/Regular/events"), R"({"TimeSeconds": 1.5})", 400, "whole number"},
        {"POST", QStringLiteral("/api/timetables/Regular/events"), R"({"Name": "no time"})", 400, "needs its TimeSeconds"},
        {"POST", QStringLiteral("/api/timetables/Regular/events"), R"({"TimeSeconds": 1, "id": 3})", 400, "id"},
        {"POST", QStringLiteral("/api/timetables/Regular/events"), R"({"TimeSeconds": 1, "Mon": "yes"})", 400, "true or false"},
        {"POST", QStringLiteral("/api/timetables/Regular/events"), R"({"TimeSeconds": 1, "Volume": 101})", 400, "0 to 100"},
        {"POST", QStringLiteral("/api/timetables/Regular/events"), R"({"TimeSeconds": 1, "Colour": 3})", 400, "no field"},
        {"POST", QStringLiteral("/api/timetables/Regular/events"), R"({"TimeSeconds": )", 400, "no JSON"},
        {"POST", QStringLiteral("/api/timetables/Regular/events"), R"([1, 2])", 400, "one JSON object"},
        {"POST", QStringLiteral("/api/timetables/Nowhere/events"), R"({"TimeSeconds": 1})", 404, "Nowhere"},
        {"POST", QStringLiteral("/api/timetables/Regular/events"),
         "{\"Name\": \"" + QByteArray(70 * 1024, 'x') + "\"}", 413, "64 KB"},
        {"PUT", QStringLiteral("/api/events/9999"), R"({"Name": "x"})", 404, "no event"},
        // Names and paths a file of a size that can be read back holds.
        {"POST", QStringLiteral("/api/timetables/Regular/events"),
         R"({"TimeSeconds": 1, "Name": ")" + QByteArray(201, '&') + R"("})", 400, "at most 200 characters"},
        {"POST", QStringLiteral("/api/timetables/Regular/events"),
         R"({"TimeSeconds": 1, "AudioFile": "/)" + QByteArray(4096, '&') + R"("})", 400, "at most 4096"},
        {"POST", QStringLiteral("/api/timetables/Regular/events"),
         R"({"TimeSeconds": 1, "Outputs": [")" + QByteArray(201, 'o') + R"("]})", 400, "at most 200"},
        {"POST", QStringLiteral("/api/timetables"), R"({"Name": ")" + QByteArray(201, 't') + R"("})", 400, "at most 200"},
        {"POST", QStringLiteral("/api/calendar"),
         R"({"Type": "DayOff", "From": "2027-06-18", "Name": ")" + QByteArray(201, 'd') + R"("})", 400, "at most 200"},
        // Ids past 2^31 name nothing, not the entry or event they wrap to.
        {"DELETE", QStringLiteral("/api/calendar/%1").arg(4294967296LL), {}, 404, "no calendar entry 4294967296"},
        {"PUT", QStringLiteral("/api/calendar/%1").arg(4294967296LL), R"({"Type": "DayOff", "From": "2027-06-18"})", 404,
         "no calendar entry"},
        {"DELETE", QStringLiteral("/api/events/%1").arg(4294967296LL + first), {}, 404, "no event"},
        {"PUT", QStringLiteral("/api/events/%1").arg(4294967296LL + first), R"({"Name": "x"})", 404, "no event"},
        {"POST", QStringLiteral("/api/events/%1/ring").arg(4294967296LL + first), {}, 404, "no event"},
        {"POST", QStringLiteral("/api/calendar"), R"({"Type": "DayOff", "From": "2027-02-30"})", 400, "YYYY-MM-DD"},
        {"POST", QStringLiteral("/api/calendar"), R"({"Type": "SpecialDay", "From": "2027-06-14", "Timetable": "Gone"})", 409, "Gone"},
        {"POST", QStringLiteral("/api/timetables"), R"({"Name": "exam DAY"})", 400, "already"},
        {"DELETE", QStringLiteral("/api/timetables/Regular"), {}, 409, "Regular"},
    };
    const QByteArray before = saved();
    const int events = core->Schedule().Regular().Events.Count();
    for (const Case &c : cases) {
        SCOPED_TRACE((QByteArray(c.Method) + ' ' + c.Path.toUtf8() + ' ' + c.Body.left(80)).toStdString());
        const TAnswer a = call(c.Method, c.Path, c.Body, bearer());
        EXPECT_EQ(a.Status, c.Status);
        EXPECT_TRUE(a.error().contains(QLatin1String(c.Says))) << a.error().toStdString();
    }
    EXPECT_EQ(saved(), before);
    EXPECT_EQ(core->Schedule().Regular().Events.Count(), events);
    EXPECT_EQ(call("GET", QStringLiteral("/api/history?limit=0"), {}, bearer()).Status, 400);
}

// The page asks for the machine's own texts (the next bell, a bell's reason)
// in its language and gets them beside the API's English ones, which stay
// as scripts read them.
TEST_F(WebApiTest, ThePageGetsTheMachinesTextsInItsLanguage)
{
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(":/i18n/tavolin_de")));
    const int first = core->Schedule().Regular().Events.Items(0)->UID();
    ASSERT_EQ(call("POST", QStringLiteral("/api/events/%1/ring").arg(first), {}, bearer()).Status, 200);
    auto withLanguage = [&](const char *language) {
        auto headers = bearer();
        headers.append(qMakePair(QByteArray("X-Tavolin-Language"), QByteArray(language)));
        return headers;
    };
    const QJsonObject status = call("GET", QStringLiteral("/api/status"), {}, withLanguage("de")).Json.toObject();
    const QString next = status[QStringLiteral("next")].toString();
    const QString nextShown = status[QStringLiteral("nextShown")].toString();
    EXPECT_TRUE(next.startsWith(QStringLiteral("Next: First bell at "))) << next.toStdString();
    const QString germanNext = german.translate("Text", Text::NextBell);
    ASSERT_FALSE(germanNext.isEmpty());
    EXPECT_TRUE(nextShown.startsWith(germanNext.left(germanNext.indexOf(u'%')))) << nextShown.toStdString();
    EXPECT_NE(nextShown, next);

    const QJsonArray history = call("GET", QStringLiteral("/api/history?limit=1"), {}, withLanguage("de")).Json.toArray();
    ASSERT_EQ(history.size(), 1);
    EXPECT_EQ(history.at(0)[QStringLiteral("Reason")].toString(), QStringLiteral("rung by hand"));
    EXPECT_EQ(history.at(0)[QStringLiteral("ReasonShown")].toString(), german.translate("Text", "rung by hand"));

    // A refusal of the core's, made from a template, in German too.
    const TAnswer refused = call("POST", QStringLiteral("/api/timetables"), R"({"Name": "exam DAY"})", withLanguage("de"));
    EXPECT_EQ(refused.Status, 400);
    EXPECT_EQ(refused.Json.toObject()[QStringLiteral("errorShown")].toString(),
              german.translate("Text", Text::TimetableExists).arg(QStringLiteral("Exam day")));
    EXPECT_EQ(refused.error(), TMessage(Text::TimetableExists, {QStringLiteral("Exam day")}).English()) << "and in English";

    for (const char *other : {"en", "xx", "../../etc"}) {
        const QJsonObject plain = call("GET", QStringLiteral("/api/status"), {}, withLanguage(other)).Json.toObject();
        EXPECT_FALSE(plain.contains(QStringLiteral("nextShown"))) << other;
        EXPECT_EQ(plain[QStringLiteral("next")].toString(), next) << other;
    }
}

// The network outputs as the file writes them: every setting as its text,
// the element's kind, and why one cannot be sent to, in English and, for
// the page, in its language; settings Tavolin does not read are not shown.
TEST_F(WebApiTest, NetworkOutputsAreListedAsWrittenWithTheirProblems)
{
    audio.devices = {{"Speakers"}};
    ASSERT_NO_FATAL_FAILURE(restartOn(
        "<NetworkOutputs>"
        "<Multicast Name=\"Building B\" Address=\"239.255.0.1\" Port=\"50000\" Codec=\"PCMU\" Interface=\"127.0.0.1\" "
        "TTL=\"4\" DelayMs=\"40\" PacketMs=\"20\" Volume=\"7\"/>"
        "<Multicast Name=\"Gym\" Address=\"192.168.1.20\" Port=\"fifty\"/>"
        "<Unicast Name=\"Office\" Address=\"10.0.0.9\"/>"
        "</NetworkOutputs>",
        // Events on a network output that cannot be sent to, and on a local one not connected.
        "<Events><Event TimeSeconds=\"28800\" Name=\"Gym bell\"><Output Name=\"Gym\"/></Event>"
        "<Event TimeSeconds=\"28900\" Name=\"Hall bell\"><Output Name=\"Hall speakers\"/></Event></Events>"));
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(":/i18n/tavolin_de")));
    auto headers = bearer();
    headers.append(qMakePair(QByteArray("X-Tavolin-Language"), QByteArray("de")));
    const TAnswer a = call("GET", QStringLiteral("/api/network-outputs"), {}, headers);
    ASSERT_EQ(a.Status, 200) << a.error().toStdString();
    const QJsonArray outputs = a.Json.toObject().value(QStringLiteral("outputs")).toArray();
    ASSERT_EQ(outputs.size(), 3) << QJsonDocument(a.Json.toObject()).toJson().toStdString();

    const QJsonObject b = outputs.at(0).toObject();
    EXPECT_EQ(b, (QJsonObject{{u"kind"_s, u"Multicast"_s}, {u"Name"_s, u"Building B"_s}, {u"Address"_s, u"239.255.0.1"_s},
                              {u"Port"_s, u"50000"_s}, {u"Codec"_s, u"PCMU"_s}, {u"Interface"_s, u"127.0.0.1"_s}, {u"TTL"_s, u"4"_s},
                              {u"DelayMs"_s, u"40"_s}, {u"PacketMs"_s, u"20"_s}, {u"usable"_s, true}, {u"problem"_s, u""_s}}))
        << QJsonDocument(b).toJson().toStdString();

    const struct {
        qsizetype At;
        const char *Kind;
        TMessage Problem;
    } unusable[] = {
        {1, "Multicast", TMessage(Text::NotMulticast, {QStringLiteral("Gym"), QStringLiteral("192.168.1.20")})},
        {2, "Unicast", TMessage(Text::NetworkKindUnknown, {QStringLiteral("Unicast")})},
    };
    for (const auto &u : unusable) {
        const QJsonObject o = outputs.at(u.At).toObject();
        SCOPED_TRACE(QJsonDocument(o).toJson().toStdString());
        EXPECT_EQ(o[u"kind"_s].toString(), QLatin1String(u.Kind));
        EXPECT_FALSE(o[u"usable"_s].toBool(true));
        EXPECT_EQ(o[u"problem"_s].toString(), u.Problem.English());
        ASSERT_FALSE(german.translate("Text", u.Problem.Template()).isEmpty());
        EXPECT_EQ(o[u"problemShown"_s].toString(), ShownTextIn(u.Problem, TShownLanguage{&german, QLocale(QStringLiteral("de"))}));
        EXPECT_NE(o[u"problemShown"_s].toString(), o[u"problem"_s].toString());
    }
    EXPECT_EQ(outputs.at(1)[u"Port"_s].toString(), QStringLiteral("fifty")) << "as written";
    EXPECT_FALSE(call("GET", QStringLiteral("/api/network-outputs"), {}, bearer())
                     .Json.toObject()[u"outputs"_s].toArray().at(1).toObject().contains(QStringLiteral("problemShown")))
        << "a script is answered in English only";

    // The status says of each output it lists what kind it is: Building B is
    // sent to, Gym is declared and cannot be.
    QJsonArray listed;
    QStringList names;
    // The outputs are looked at off the UI thread: listed once they are known.
    const bool known = QTest::qWaitFor([&] {
        listed = call("GET", QStringLiteral("/api/status"), {}, bearer()).Json.toObject()[u"outputs"_s].toArray();
        names.clear();
        for (const QJsonValue &o : listed)
            names << o[u"name"_s].toString();
        return names.contains(u"Gym"_s) && names.contains(u"Hall speakers"_s);
    }, 10000);
    ASSERT_TRUE(known) << "the status lists " << names.join(u", ").toStdString();
    for (const QJsonValue &o : listed) {
        SCOPED_TRACE(QJsonDocument(o.toObject()).toJson().toStdString());
        const bool declared = o[u"name"_s].toString() == u"Gym" || o[u"name"_s].toString() == u"Building B";
        EXPECT_EQ(o[u"kind"_s].toString(), declared ? u"network"_s : u"local"_s);
        EXPECT_EQ(o[u"id"_s].isString(), o[u"connected"_s].toBool());
    }
}

// PUT replaces the list whole: outputs added, changed (by name, or renamed
// by "was"), removed, and saved at once. What a caller leaves out of an
// output stays as the file had it, also a setting Tavolin does not read.
TEST_F(WebApiTest, NetworkOutputsAreReplacedWholeKeepingWhatIsLeftOut)
{
    ASSERT_NO_FATAL_FAILURE(restartOn(
        "<NetworkOutputs>"
        "<Multicast Name=\"Building B\" Address=\"239.255.0.1\" Port=\"50000\" Codec=\"PCMU\" Interface=\"127.0.0.1\" "
        "TTL=\"4\" Volume=\"7\"/>"
        "<Multicast Name=\"Gym\" Address=\"239.255.0.2\" Port=\"50000\" Interface=\"127.0.0.1\"/>"
        "</NetworkOutputs>"));
    const auto attributes = [](const TNetworkOutput &o) {
        QStringList out;
        for (const auto &[name, value] : o.Attributes)
            out << QString::fromUtf8(name) + u'=' + value;
        return out.join(u' ');
    };
    const struct {
        QByteArray Body;
        QStringList OnDisk; // each output's attributes, in the file's order
    } steps[] = {
        // Changed by name (in any case, which it then takes), one setting
        // removed with null, another added.
        {R"({"outputs": [{"Name": "building b", "Port": 50002, "TTL": null}, {"Name": "Gym"},
                          {"Name": "Hall", "Address": "239.255.0.9", "Port": "50010", "Codec": "L16",
                           "Interface": "127.0.0.1", "DelayMs": 0}]})",
         {u"Name=building b Address=239.255.0.1 Port=50002 Codec=PCMU Interface=127.0.0.1 Volume=7"_s,
          u"Name=Gym Address=239.255.0.2 Port=50000 Interface=127.0.0.1"_s,
          u"Name=Hall Address=239.255.0.9 Port=50010 Codec=L16 Interface=127.0.0.1 DelayMs=0"_s}},
        // Gym removed, Hall renamed, Building B sent back as it was read (with
        // the fields only the API shows).
        {R"({"outputs": [{"kind": "Multicast", "Name": "Building B", "Address": "239.255.0.1", "Port": "50002",
                          "usable": true, "problem": ""},
                         {"was": "Hall", "Name": "Aula", "PacketMs": "40"}]})",
         {u"Name=Building B Address=239.255.0.1 Port=50002 Codec=PCMU Interface=127.0.0.1 Volume=7"_s,
          u"Name=Aula Address=239.255.0.9 Port=50010 Codec=L16 Interface=127.0.0.1 DelayMs=0 PacketMs=40"_s}},
        {R"({"outputs": []})", {}},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.Body.toStdString());
        const QByteArray revision =
            call("GET", QStringLiteral("/api/status"), {}, bearer()).Json.toObject()[u"revision"_s].toString().toLatin1();
        auto headers = bearer();
        headers.append(qMakePair(QByteArray("If-Match"), revision));
        const TAnswer a = call("PUT", QStringLiteral("/api/network-outputs"), step.Body, headers);
        ASSERT_EQ(a.Status, 200) << a.error().toStdString();
        QStringList onDisk, answered, inMemory;
        for (const TNetworkOutput &o : outputsOnDisk())
            onDisk << attributes(o);
        for (const TNetworkOutput &o : core->Schedule().NetworkOutputs)
            inMemory << attributes(o);
        for (const QJsonValue &o : a.Json.toObject()[u"outputs"_s].toArray())
            answered << o[u"Name"_s].toString();
        const std::string expected = step.OnDisk.join(u'\n').toStdString();
        EXPECT_EQ(onDisk.join(u'\n').toStdString(), expected);
        EXPECT_EQ(inMemory.join(u'\n').toStdString(), expected);
        QStringList names;
        for (const QString &o : step.OnDisk)
            names << o.mid(5, o.indexOf(u" Address=") - 5);
        EXPECT_EQ(answered.join(u'|').toStdString(), names.join(u'|').toStdString()) << "the answer is the list as it is now";
        // The same list sent on the revision read before it: refused.
        const TAnswer stale = call("PUT", QStringLiteral("/api/network-outputs"), R"({"outputs": []})", headers);
        EXPECT_EQ(stale.Status, 409) << stale.error().toStdString();
    }
    EXPECT_FALSE(saved().contains("<Multicast")) << saved().toStdString();
}

// A list with anything wrong in it is refused with what is wrong, and
// neither the file nor the outputs change.
TEST_F(WebApiTest, AWrongNetworkOutputIsRefusedAndChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(restartOn("<NetworkOutputs><Multicast Name=\"Hall\" Address=\"239.255.0.1\" "
                                      "Port=\"50000\" Interface=\"127.0.0.1\" Volume=\"7\"/></NetworkOutputs>"));
    const auto one = [](const QByteArray &fields) {
        return R"({"outputs": [{"Name": "Yard", "Address": "239.255.0.3", "Port": 50000, "Interface": "127.0.0.1", )" +
               fields + "}]}";
    };
    QByteArray many = R"({"outputs": [)";
    for (int i = 0; i <= WebJson::kMaxNetworkOutputs; ++i)
        many += QByteArray(i ? "," : "") + R"({"Name": "Speaker )" + QByteArray::number(i) +
                R"(", "Address": "239.255.0.3", "Port": 50000})";
    many += "]}";
    const struct {
        QByteArray Body;
        const char *Says;
    } cases[] = {
        {one(R"("Address": "192.168.1.20")"), "not a multicast address"},
        {one(R"("Port": 70000)"), "not between 1 and 65535"},
        {one(R"("Port": 0)"), "not between 1 and 65535"},
        {one(R"("Port": "fifty")"), "Port must be a whole number"},
        {one(R"("Port": 1.5)"), "Port must be a whole number"},
        {one(R"("Port": true)"), "Port must be a whole number"},
        {one(R"("TTL": 256)"), "TTL of 256"},
        {one(R"("PacketMs": 5)"), "packet time of 5 ms"},
        {one(R"("DelayMs": -1)"), "delay of -1 ms"},
        {one(R"("Codec": "MP3")"), "cannot send \"MP3\""},
        {one(R"("Codec": 3)"), "Codec must be a text"},
        {one(R"("Interface": "10.99.99.99")"), "no network card with the address 10.99.99.99"},
        {one(R"("Volume": 3)"), "\"Volume\" is no field of a network output"},
        {one(R"("kind": "Unicast")"), "kind must be \"Multicast\""},
        {one(R"("Name": "")"), "needs a name"},
        {one(R"("Name": 5)"), "Name must be a text"},
        {one(R"("Name": ")" + QByteArray(201, 'n') + "\""), "at most 200 characters"},
        {one(R"("Name": "Yard\nBell")"), "control characters"},
        {one(R"("was": "Nowhere")"), "no network output \"Nowhere\" to change"},
        {R"({"outputs": [{"Name": "Yard", "Address": "239.255.0.3", "Port": 50000},
                         {"Name": "YARD", "Address": "239.255.0.4", "Port": 50000}]})", "network output \"YARD\" already"},
        {R"({"outputs": [{"Address": "239.255.0.3"}]})", "needs its Name"},
        {R"({"outputs": ["Yard"]})", "must be a JSON object"},
        {R"({"outputs": {"Name": "Yard"}})", "must be the list"},
        {R"({})", "must be the list"},
        {R"({"outputs": [], "more": 1})", "\"more\" is not read here"},
        {R"([{"Name": "Yard"}])", "one JSON object"},
        {many, "At most 64 network outputs"},
    };
    const QByteArray before = saved();
    const QList<TNetworkOutput> outputs = core->Schedule().NetworkOutputs;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Body.left(200).toStdString());
        const TAnswer a = call("PUT", QStringLiteral("/api/network-outputs"), c.Body, bearer());
        EXPECT_EQ(a.Status, 400);
        EXPECT_TRUE(a.error().contains(QString::fromUtf8(c.Says))) << a.error().toStdString();
    }
    EXPECT_EQ(saved(), before);
    EXPECT_TRUE(core->Schedule().NetworkOutputs == outputs);

    // The core's reasons reach the page in its language.
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(":/i18n/tavolin_de")));
    auto headers = bearer();
    headers.append(qMakePair(QByteArray("X-Tavolin-Language"), QByteArray("de")));
    const TAnswer refused = call("PUT", QStringLiteral("/api/network-outputs"), one(R"("Address": "192.168.1.20")"), headers);
    EXPECT_EQ(refused.Status, 400);
    EXPECT_EQ(refused.Json.toObject()[u"errorShown"_s].toString(),
              german.translate("Text", Text::NotMulticast).arg(QStringLiteral("Yard"), QStringLiteral("192.168.1.20")));
}

// Calendar entries keep their ids while others come and go: a script that
// read the list, then changes or deletes "its" entry after someone else
// deleted another, touches that entry and no other.
TEST_F(WebApiTest, ACalendarEntryIsChangedByItsIdAfterAnotherWasDeleted)
{
    for (const char *day : {"2027-06-14", "2027-06-15", "2027-06-16"})
        ASSERT_EQ(call("POST", QStringLiteral("/api/calendar"),
                       QByteArray(R"({"Type": "DayOff", "From": ")") + day + R"("})", bearer()).Status, 201);
    const QJsonArray read = call("GET", QStringLiteral("/api/calendar"), {}, bearer()).Json.toArray();
    ASSERT_EQ(read.size(), 3);
    auto id = [&](int k) { return QString::number(read.at(k)[QStringLiteral("id")].toInt()); };
    ASSERT_EQ(call("DELETE", QStringLiteral("/api/calendar/") + id(0), {}, bearer()).Status, 200);
    ASSERT_EQ(call("PUT", QStringLiteral("/api/calendar/") + id(1), R"({"Type": "DayOff", "From": "2027-06-25", "Name": "Moved"})",
                   bearer()).Status, 200);
    EXPECT_EQ(call("DELETE", QStringLiteral("/api/calendar/") + id(0), {}, bearer()).Status, 404) << "gone is gone";
    const QJsonArray now = call("GET", QStringLiteral("/api/calendar"), {}, bearer()).Json.toArray();
    ASSERT_EQ(now.size(), 2);
    EXPECT_EQ(now.at(0)[QStringLiteral("From")].toString(), QStringLiteral("2027-06-25")) << "the entry named, changed";
    EXPECT_EQ(now.at(0)[QStringLiteral("id")].toInt(), read.at(1)[QStringLiteral("id")].toInt()) << "and still its id";
    EXPECT_EQ(now.at(1)[QStringLiteral("From")].toString(), QStringLiteral("2027-06-16")) << "the other untouched";
}

// A request made on a revision of the schedule that another has changed
// since is refused with 409.
TEST_F(WebApiTest, AChangeMadeOnAnOldRevisionIsRefused)
{
    const QByteArray revision = call("GET", QStringLiteral("/api/status"), {}, bearer())
                                    .Json.toObject().value(QStringLiteral("revision")).toString().toLatin1();
    auto withRevision = bearer();
    withRevision.append({"If-Match", revision});
    EXPECT_EQ(call("POST", QStringLiteral("/api/timetables/Regular/events"), R"({"TimeSeconds": 60})", withRevision).Status, 201);
    const TAnswer stale = call("POST", QStringLiteral("/api/timetables/Regular/events"), R"({"TimeSeconds": 120})", withRevision);
    EXPECT_EQ(stale.Status, 409) << stale.error().toStdString();
    EXPECT_FALSE(saved().contains("TimeSeconds=\"120\""));
}

// A client sending more than a request may hold is cut off as it sends, not
// once it is done (Qt's server would keep the whole body), and nothing it
// asked for is done; the next request is answered.
TEST_F(WebApiTest, AnEndlessBodyIsCutOffAsItComes)
{
    testsupport::LogCapture log;
    QTcpSocket client;
    client.connectToHost(QHostAddress(QHostAddress::LocalHost), server->Port());
    ASSERT_TRUE(client.waitForConnected(5000));
    client.write("POST /api/pause HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + token.toLatin1() +
                 "\r\nContent-Type: application/json\r\nContent-Length: 1073741824\r\n\r\n");
    const QByteArray chunk(64 * 1024, ' ');
    constexpr qint64 kGiveUp = 64 * 1024 * 1024;
    qint64 sent = 0;
    QElapsedTimer clock;
    clock.start();
    while (client.state() == QAbstractSocket::ConnectedState && sent < kGiveUp && clock.elapsed() < 60000) {
        if (client.bytesToWrite() < 4 * chunk.size()) {
            client.write(chunk);
            sent += chunk.size();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_NE(client.state(), QAbstractSocket::ConnectedState) << "still taking bytes after " << sent;
    EXPECT_LT(sent, 8 * 1024 * 1024);
    EXPECT_EQ(log.lines("tavolin.web").filter(QStringLiteral("sent more than")).size(), 1);
    EXPECT_FALSE(core->Schedule().Paused());
    EXPECT_EQ(call("GET", QStringLiteral("/api/status"), {}, bearer()).Status, 200);
}

// Ten wrong passwords from one address within a minute lock it out, the
// right one too, and it is logged.
TEST_F(WebApiTest, TenFailedLoginsLockTheAddressOut)
{
    testsupport::LogCapture log;
    for (int i = 0; i < TWebAuth::kFailuresBeforeLockOut; ++i)
        EXPECT_EQ(call("POST", QStringLiteral("/api/login"), R"({"password": "wrong"})").Status, 401) << i;
    const TAnswer locked = call("POST", QStringLiteral("/api/login"), R"({"password": ")" + kPassword + R"("})");
    EXPECT_EQ(locked.Status, 429);
    EXPECT_GT(locked.header("Retry-After").toInt(), 0);
    EXPECT_EQ(log.lines("tavolin.web").filter(QStringLiteral("locked out")).size(), 1);
}

// The files that say who may enter count only while they are the own of the
// user the service runs as and no one else may write them (a --config folder
// others can write, a token file planted there), and the log says why not.
TEST_F(WebApiTest, PasswordAndTokensOthersCouldPlantAreNotBelieved)
{
    testsupport::LogCapture log;
    const QString tokens = TWebAuth::TokenFile(dir.path()), password = TWebAuth::PasswordFile(dir.path());
    const QByteArray login = R"({"password": ")" + kPassword + R"("})";
    ASSERT_EQ(call("GET", QStringLiteral("/api/status"), {}, bearer()).Status, 200);
    for (const QString &file : {tokens, password})
        ASSERT_TRUE(QFile::setPermissions(file, QFile::permissions(file) | QFileDevice::WriteOther));
    EXPECT_EQ(call("GET", QStringLiteral("/api/status"), {}, bearer()).Status, 401);
    EXPECT_EQ(call("POST", QStringLiteral("/api/login"), login).Status, 403);
    const QStringList said = log.lines("tavolin.web");
    EXPECT_EQ(said.filter(QStringLiteral("users other than its owner may write ") + tokens).size(), 1)
        << "said once, however often asked: " << said.join(u'\n').toStdString();
    EXPECT_EQ(said.filter(QStringLiteral("users other than its owner may write ") + password).size(), 1)
        << said.join(u'\n').toStdString();

    for (const QString &file : {tokens, password})
        ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(call("GET", QStringLiteral("/api/status"), {}, bearer()).Status, 200) << "its own again";
    if (::geteuid() == 0) { // only root can give a file away
        ASSERT_EQ(::chown(QFile::encodeName(tokens).constData(), 65534, 65534), 0);
        EXPECT_EQ(call("GET", QStringLiteral("/api/status"), {}, bearer()).Status, 401);
        EXPECT_EQ(log.lines("tavolin.web").filter(QStringLiteral("belongs to another user (uid 65534)")).size(), 1);
    }
}

// The service stops (a reload, a signal) while logins are being checked:
// the check under way ends on what it needs, those waiting behind it are
// never made, and a server started afresh checks its own logins at once.
TEST_F(WebApiTest, StoppingDuringLoginsWaitsOnlyForTheCheckUnderWay)
{
    testsupport::LogCapture log;
    constexpr int kLogins = 6; // as many as the client sends at once
    QNetworkRequest request(QUrl(base + QStringLiteral("/api/login")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    std::vector<std::unique_ptr<QNetworkReply>> replies;
    QEventLoop firstAnswer;
    for (int i = 0; i < kLogins; ++i) {
        replies.emplace_back(network.post(request, QByteArrayLiteral(R"({"password": "wrong"})")));
        QObject::connect(replies.back().get(), &QNetworkReply::finished, &firstAnswer, &QEventLoop::quit);
    }
    QTimer::singleShot(20000, &firstAnswer, &QEventLoop::quit);
    firstAnswer.exec();
    const auto answered = std::count_if(replies.begin(), replies.end(), [](const auto &r) { return r->isFinished(); });
    ASSERT_GE(answered, 1) << "no login answered within 20 s";
    ASSERT_LT(answered, kLogins) << "every login answered before the server could stop";
    server.reset(); // the next check has begun
    for (const auto &r : replies)
        r->abort();

    ASSERT_NO_FATAL_FAILURE(startServer());
    session(); // answered, with its cookie

    const qsizetype checked = log.lines("tavolin.web").filter(QStringLiteral("A wrong password")).size();
    EXPECT_GE(checked, answered);
    EXPECT_LT(checked, kLogins) << "the logins waiting behind the one under way were checked as the server stopped";
}

// Only loopback without a certificate; with one made here, HTTPS with
// forward secrecy only, the session cookie is Secure and browsers are told
// to come back over HTTPS.
TEST_F(WebApiTest, OtherAddressesNeedACertificateAndGetHttps)
{
    TWebOptions open;
    open.Address = QHostAddress(QHostAddress::AnyIPv4);
    open.Folder = dir.path();
    EXPECT_TRUE(TWebServer(*core, open).Start().contains(QStringLiteral("only over HTTPS")));

    ASSERT_NO_FATAL_FAILURE(startHttps());
    const TAnswer login = call("POST", QStringLiteral("/api/login"), R"({"password": ")" + kPassword + R"("})");
    EXPECT_EQ(login.Status, 200);
    EXPECT_TRUE(login.header("Set-Cookie").contains("Secure"));
    EXPECT_TRUE(login.header("Strict-Transport-Security").startsWith("max-age=")) << "on the login's answer";
    EXPECT_TRUE(call("GET", QStringLiteral("/api/status")).header("Strict-Transport-Security").startsWith("max-age="));

    // A client offering only RSA key exchange gets no session.
    for (const auto &[cipher, agrees] : {std::pair{"AES128-SHA", false}, std::pair{"ECDHE-RSA-AES128-GCM-SHA256", true}}) {
        QProcess client;
        client.start(QStringLiteral("openssl"),
                     {QStringLiteral("s_client"), QStringLiteral("-tls1_2"), QStringLiteral("-cipher"),
                      QString::fromLatin1(cipher), QStringLiteral("-connect"),
                      QStringLiteral("127.0.0.1:%1").arg(server->Port())});
        client.closeWriteChannel();
        ASSERT_TRUE(QTest::qWaitFor([&] { return client.state() == QProcess::NotRunning; }, 20000)) << cipher;
        EXPECT_EQ(client.exitCode() == 0, agrees) << cipher << ": " << client.readAll().toStdString();
    }
}

// Clients that open TLS connections and never say hello: HTTPS answers all
// the while, and after.
TEST_F(WebApiTest, HttpsAnswersBesideConnectionsThatNeverSayHello)
{
    ASSERT_NO_FATAL_FAILURE(startHttps());
    std::vector<std::unique_ptr<QTcpSocket>> silent;
    for (int i = 0; i < 40; ++i)
        silent.push_back(connectFrom(QHostAddress(QStringLiteral("127.0.0.3"))));
    QElapsedTimer held;
    held.start();
    EXPECT_EQ(call("GET", QStringLiteral("/api/status"), {}, bearer()).Status, 200) << "while they are held";
    // Not only once their handshakes run out of time (after 5 s).
    EXPECT_LT(held.elapsed(), 3000) << "answered only as the silent ones were given up";
    QTest::qWait(int(std::max<qint64>(0, 3000 - held.elapsed())));
    silent.clear();
    QElapsedTimer answer;
    answer.start();
    EXPECT_EQ(call("GET", QStringLiteral("/api/status"), {}, bearer()).Status, 200) << "once they are gone";
    EXPECT_LT(answer.elapsed(), 5000);
}

// Logins whose clients hang up before the answer: the answers are dropped,
// and the next login is answered.
TEST_F(WebApiTest, LoginsWhoseClientsLeaveAreDropped)
{
    const QByteArray body = R"({"password": ")" + kPassword + R"("})";
    const QByteArray login = "POST /api/login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                             "Content-Length: " +
                             QByteArray::number(body.size()) + "\r\n\r\n" + body;
    for (int round = 0; round < 3; ++round) {
        std::vector<std::unique_ptr<QTcpSocket>> leaving;
        for (int i = 0; i < 8; ++i) {
            leaving.push_back(connectFrom(QHostAddress(QHostAddress::LocalHost)));
            leaving.back()->write(login);
            ASSERT_TRUE(leaving.back()->waitForBytesWritten(5000));
        }
        QTest::qWait(200); // the server has read them, and is checking the first
        leaving.clear();   // each closes before its answer
    }
    session(); // queued behind them all, answered once they are checked
}

// A client that asks for the connection to end with the answer (HTTP/1.0,
// "Connection: close") sees it end, and waits for nothing more.
TEST_F(WebApiTest, AConnectionEndsWithTheAnswerWhenItsClientAsks)
{
    for (const QByteArray &request : {QByteArray("GET /api/status HTTP/1.0\r\n\r\n"),
                                      QByteArray("GET /api/status HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n")}) {
        auto client = connectFrom(QHostAddress(QHostAddress::LocalHost));
        client->write(request);
        QByteArray answer;
        const bool ended = QTest::qWaitFor([&] {
            answer += client->readAll();
            return client->state() == QAbstractSocket::UnconnectedState;
        }, 10000);
        EXPECT_TRUE(ended) << request.toStdString() << " still open after " << answer.toStdString();
        EXPECT_TRUE(answer.startsWith("HTTP/1.1 401")) << answer.toStdString();
    }
}

// More connections from one address than it keeps: the ones answered longest
// ago are closed to make room, the newest are served, and so is another
// address.
TEST_F(WebApiTest, ConnectionsFromOneAddressAreBoundedOldestClosedFirst)
{
    testsupport::LogCapture log;
    constexpr int kOpened = 100;
    std::vector<std::unique_ptr<QTcpSocket>> idle;
    for (int i = 0; i < kOpened; ++i)
        idle.push_back(connectFrom(QHostAddress(QHostAddress::LocalHost)));
    const auto closedNow = [&] {
        return std::count_if(idle.begin(), idle.end(),
                             [](const auto &s) { return s->state() != QAbstractSocket::ConnectedState; });
    };
    const auto closed = kOpened - TWebListener::kMostFromOneAddress;
    ASSERT_TRUE(QTest::qWaitFor([&] { return closedNow() >= closed; }, 10000)) << closedNow() << " closed";
    for (int i = 0; i < kOpened; ++i)
        EXPECT_EQ(idle[size_t(i)]->state() != QAbstractSocket::ConnectedState, i < closed)
            << "connection " << i << " of " << kOpened << ", " << closed << " closed";
    EXPECT_EQ(call("GET", QStringLiteral("/api/status"), {}, bearer()).Status, 200);
    EXPECT_EQ(closedNow(), closed + 1) << "the oldest made room for the call";

    auto other = connectFrom(QHostAddress(QStringLiteral("127.0.0.2")));
    other->write("GET /api/status HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return other->bytesAvailable() > 0; }, 10000));
    EXPECT_TRUE(other->readAll().startsWith("HTTP/1.1 401")) << "another address is answered";
    EXPECT_EQ(closedNow(), closed + 1) << "and closes none of the first address's";
    EXPECT_EQ(log.lines("tavolin.web").filter(QStringLiteral("closed to make room")).size(), 1)
        << "said once a minute at most";
}

// Requests that name a host the service does not answer as (a page from
// another name resolving to this machine) get nothing, not even the page;
// its address, localhost and the names given with --listen-host do.
TEST_F(WebApiTest, OnlyTheHostsItAnswersAsAreServed)
{
    const QByteArray port = ":" + QByteArray::number(server->Port());
    const QByteArray login = R"({"password": ")" + kPassword + R"("})";
    for (const QByteArray &host : {QByteArray("evil.example") + port, QByteArray("127.0.0.2") + port,
                                   QByteArray("bells.school.lan")}) {
        EXPECT_EQ(call("GET", QStringLiteral("/"), {}, {{"Host", host}}).Status, 421) << host.toStdString();
        EXPECT_EQ(call("GET", QStringLiteral("/api/status"), {}, {{"Host", host}, bearer().front()}).Status, 421);
        const TAnswer a = call("POST", QStringLiteral("/api/login"), login, {{"Host", host}});
        EXPECT_EQ(a.Status, 421) << host.toStdString();
        EXPECT_TRUE(a.header("Set-Cookie").isEmpty());
    }
    for (const QByteArray &host : {QByteArray("127.0.0.1") + port, QByteArray("LocalHost") + port})
        EXPECT_EQ(call("GET", QStringLiteral("/api/status"), {}, {{"Host", host}, bearer().front()}).Status, 200)
            << host.toStdString();

    TWebOptions named;
    named.Address = QHostAddress(QHostAddress::LocalHost);
    named.Folder = dir.path();
    named.Hosts = {QStringLiteral("Bells.School.lan")};
    server = std::make_unique<TWebServer>(*core, named);
    ASSERT_EQ(server->Start(), QString());
    base = server->Url();
    EXPECT_EQ(call("GET", QStringLiteral("/"), {}, {{"Host", "bells.school.lan:8640"}}).Status, 200);
}

// A login is JSON from the page's own origin: a form or a no-cors post
// from another site costs the office no tries. The page's CSRF token comes
// only with the login, and logging out needs it.
TEST_F(WebApiTest, LoginsComeAsJsonFromThePageAndOnlyTheyGiveTheCsrfToken)
{
    for (int i = 0; i < TWebAuth::kFailuresBeforeLockOut + 1; ++i)
        EXPECT_EQ(call("POST", QStringLiteral("/api/login"), R"({"password": "wrong"})",
                       {{"Content-Type", "text/plain"}}).Status, 415);
    const QByteArray port = QByteArray::number(server->Port());
    EXPECT_EQ(call("POST", QStringLiteral("/api/login"), R"({"password": "wrong"})",
                   {{"Origin", "http://evil.example:" + port}}).Status, 403);
    EXPECT_EQ(call("POST", QStringLiteral("/api/login"), R"({"password": ")" + kPassword + R"("})",
                   {{"Origin", "http://127.0.0.1:" + port}}).Status, 200)
        << "none of those counted as a failure";

    const auto page = session();
    const TAnswer reloaded = call("GET", QStringLiteral("/api/session"), {}, {page.front()});
    EXPECT_EQ(reloaded.Status, 200);
    EXPECT_FALSE(reloaded.Json.toObject().contains(QStringLiteral("csrf")));
    EXPECT_EQ(call("POST", QStringLiteral("/api/logout"), {}, {page.front()}).Status, 403) << "without the token";
    EXPECT_EQ(call("GET", QStringLiteral("/api/status"), {}, {page.front()}).Status, 200) << "still logged in";
    EXPECT_EQ(call("POST", QStringLiteral("/api/logout"), {}, page).Status, 200);
    EXPECT_EQ(call("GET", QStringLiteral("/api/status"), {}, {page.front()}).Status, 401);
}

// Sessions end after seven days however busy, and all of them as soon as
// the password changes.
// Every field of the table of an event's settings, each given a value of
// its own: it comes back whole through the file and through the API, and a
// change to it makes another bell exactly where its role says. A field added
// to the table is held to this without a test of its own.
TEST(EventFieldsTest, EveryFieldGoesThroughTheFileAndTheApiAndCountsForItsBell)
{
    for (const TEventField &f : EventFields()) {
        SCOPED_TRACE(f.Name);
        TEventSettings plain, set;
        plain.Name = QStringLiteral("Bell");
        plain.TimeSeconds = 3600;
        set = plain;
        switch (f.Kind) {
        case TFieldKind::TimeOfDay:
            set.*std::get<uint32_t TEventSettings::*>(f.Member) = 45296;
            break;
        case TFieldKind::Text:
            set.*std::get<QString TEventSettings::*>(f.Member) = QStringLiteral("%1 & \"more\"").arg(QLatin1String(f.Name));
            break;
        case TFieldKind::Day:
            set.*std::get<bool TEventSettings::*>(f.Member) = !(plain.*std::get<bool TEventSettings::*>(f.Member));
            break;
        case TFieldKind::Percent:
            set.*std::get<int32_t TEventSettings::*>(f.Member) = 37;
            break;
        case TFieldKind::Names:
            set.*std::get<QStringList TEventSettings::*>(f.Member) = {QStringLiteral("Hall"), QStringLiteral("Yard")};
            break;
        }
        ASSERT_FALSE(set == plain) << "a value of its own";

        TSchedule written;
        auto e = std::make_unique<TEvent>();
        e->SetSettings(set);
        const TEvent &event = written.Regular().Events.Add(std::move(e));
        TSchedule read;
        TScheduleFile::LoadFromBytes(read, TScheduleFile::ToBytes(written), QStringLiteral("test"));
        ASSERT_EQ(read.Regular().Events.Count(), 1);
        EXPECT_TRUE(read.Regular().Events.Items(0)->Settings() == set) << "through the file";

        TEvent back;
        ASSERT_EQ(WebJson::ToEvent(WebJson::FromEvent(event), back, event.UID()), QString());
        EXPECT_TRUE(back.Settings() == set) << "through the API";

        EXPECT_EQ(SameIn(set, plain, {TFieldRole::When}), f.Role != TFieldRole::When);
        EXPECT_EQ(SameIn(set, plain, {TFieldRole::Sound}), f.Role != TFieldRole::Sound);
        EXPECT_TRUE(SameIn(set, plain, {f.Role == TFieldRole::Label ? TFieldRole::When : TFieldRole::Label}));
    }
}

TEST(WebAuthTest, SessionsEndAfterAWeekAndWithThePassword)
{
    QTemporaryDir dir;
    qint64 now = 1'800'000'000'000;
    TWebAuth auth(dir.path(), [&] { return now; });
    ASSERT_TRUE(TWebAuth::SetPassword(dir.path(), kPassword).isEmpty());
    TWebAuth::TSession busy, other;
    ASSERT_EQ(auth.Login(QStringLiteral("10.0.0.5"), kPassword, &busy), TWebAuth::TLogin::Ok);
    for (int hours = 0; hours < 7 * 24; hours += 6) {
        now = 1'800'000'000'000 + hours * 3600'000LL;
        ASSERT_TRUE(auth.UseSession(busy.Id)) << "used every six hours, at hour " << hours;
    }
    now = 1'800'000'000'000 + TWebAuth::kSessionLifetimeMs + 1;
    EXPECT_FALSE(auth.UseSession(busy.Id)) << "a week old";

    ASSERT_EQ(auth.Login(QStringLiteral("10.0.0.5"), kPassword, &busy), TWebAuth::TLogin::Ok);
    ASSERT_EQ(auth.Login(QStringLiteral("10.0.0.6"), kPassword, &other), TWebAuth::TLogin::Ok);
    ASSERT_TRUE(TWebAuth::SetPassword(dir.path(), "a new one for the new year").isEmpty());
    EXPECT_FALSE(auth.UseSession(busy.Id));
    EXPECT_FALSE(auth.UseSession(other.Id));
}

// Wrong guesses from many addresses: once there are many within a minute,
// an address that failed may not try again until its failures pass, while
// one that never failed (the office) is let through.
TEST(WebAuthTest, GuessesFromManyAddressesShutOutOnlyThoseThatGuessed)
{
    QTemporaryDir dir;
    qint64 now = 1'800'000'000'000;
    TWebAuth auth(dir.path(), [&] { return now; });
    ASSERT_TRUE(TWebAuth::SetPassword(dir.path(), kPassword).isEmpty());
    TWebAuth::TSession session;
    for (int i = 0; i < TWebAuth::kFailuresEverywhere; ++i) {
        const QString address = QStringLiteral("127.0.1.%1").arg(i);
        EXPECT_FALSE(auth.LockedOut(address)) << "one failure alone locks out no one, " << i;
        ASSERT_EQ(auth.Login(address, "guess", &session), TWebAuth::TLogin::Wrong);
        now += 100;
    }
    EXPECT_TRUE(auth.LockedOut(QStringLiteral("127.0.1.0")));
    EXPECT_EQ(auth.Login(QStringLiteral("127.0.1.1"), kPassword, &session), TWebAuth::TLogin::LockedOut)
        << "not even with the right password";
    EXPECT_FALSE(auth.LockedOut(QStringLiteral("10.0.0.5")));
    EXPECT_TRUE(auth.NetworkFailed(QStringLiteral("127.0.1.200"))) << "checked after the office";
    EXPECT_TRUE(auth.NetworkFailed(QStringLiteral("::ffff:127.0.1.201"))) << "an IPv4 client of [::]";
    EXPECT_FALSE(auth.NetworkFailed(QStringLiteral("10.0.0.5")));
    EXPECT_FALSE(auth.NetworkFailed(QStringLiteral("::ffff:10.0.0.5")));
    EXPECT_EQ(auth.Login(QStringLiteral("10.0.0.5"), kPassword, &session), TWebAuth::TLogin::Ok);

    now += TWebAuth::kFailureWindowMs;
    EXPECT_FALSE(auth.LockedOut(QStringLiteral("127.0.1.0"))) << "the failures have passed";
}

// A name sent from the page with a newline in it cannot forge a line of the
// log: every message is written on one line.
TEST(WebLogTest, ValuesCannotForgeALineOfTheLog)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("Rang Bell\n2027-06-14 09:00:00.000 warning tavolin.web: Logged in from 10.0.0.5"),
         QStringLiteral("Rang Bell\\n2027-06-14 09:00:00.000 warning tavolin.web: Logged in from 10.0.0.5")},
        {QStringLiteral("a\rb\tc") + QChar(0x1b) + QStringLiteral("[31m") + QChar(QChar::LineSeparator),
         QStringLiteral("a\\rb\\tc\\x1b[31m\\x2028")},
        {QStringLiteral("Gong «Pause» & more"), QStringLiteral("Gong «Pause» & more")},
    };
    for (const auto &[said, logged] : cases)
        EXPECT_EQ(OneLine(said), logged);
}

// What --listen takes: IPv4, IPv6 in brackets, localhost; "::" is every
// address, IPv4 ones too, and an IPv4 address written as IPv6 is taken as
// the IPv4 one.
TEST(ListenAddressTest, AddressesAreReadAsTheyAreMeant)
{
    const std::pair<const char *, QHostAddress> cases[] = {
        {"127.0.0.1:8640", QHostAddress(QStringLiteral("127.0.0.1"))},
        {"[::1]:8640", QHostAddress(QStringLiteral("::1"))},
        {"localhost:8640", QHostAddress(QHostAddress::LocalHost)},
        {"[::]:8640", QHostAddress(QHostAddress::Any)},
        {"[::ffff:127.0.0.1]:8640", QHostAddress(QStringLiteral("127.0.0.1"))},
        {"0.0.0.0:8640", QHostAddress(QHostAddress::AnyIPv4)},
    };
    for (const auto &[text, address] : cases) {
        TWebOptions options;
        EXPECT_EQ(ParseListenAddress(QString::fromLatin1(text), options), QString()) << text;
        EXPECT_EQ(options.Address, address) << text << " gave " << options.Address.toString().toStdString();
        EXPECT_EQ(options.Port, 8640) << text;
    }
    TWebOptions options;
    EXPECT_FALSE(ParseListenAddress(QStringLiteral("bells.school.lan:8640"), options).isEmpty());
    EXPECT_FALSE(ParseListenAddress(QStringLiteral("127.0.0.1:65536"), options).isEmpty());
}

} // namespace
