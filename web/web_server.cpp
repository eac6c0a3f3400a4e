/*
 * Serves the schedule to a browser and to scripts over HTTP or HTTPS, and turns their requests
 * into commands on fCore. Start checks the options, loads the key, gathers the accepted host
 * names, registers Routes and calls Listen, which retries on a timer. Routes that read the
 * schedule go through Read, those that act on it through Change; both call Authorise, then the
 * route's lambda. Password checks run on the one thread of fChecks, and their answers are written
 * back on the UI thread. fRevision, raised at each TCore::Changed, ties a change to the state its
 * caller read.
 */
#include "web/web_server.h"

#include "texts/texts.h"
#include "web/web_json.h"
#include "audio/timings.h"
#include "web/web_listener.h"
#include "web/web_log.h"

#include <QFile>
#include <QHostInfo>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QLocale>
#include <QTimeZone>
#include <QNetworkInterface>
#include <QSslCertificate>
#include <QPointer>
#include <QSslCipher>
#include <QSslKey>
#include <QSslSocket>
#include <QSysInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtConcurrent/qtconcurrenttask.h>

#include <sodium.h>

#include <algorithm>
#include <cmath>
#include <utility>

using Code = QHttpServerResponse::StatusCode;
using Method = QHttpServerRequest::Method;

namespace {

// Login sets this cookie, Authorise reads it and logout clears it, so the three must use the same
// name.
constexpr char kCookie[] = "tavolin_session";

// Takes an object or an array; a value that is neither goes through toArray and is sent as an
// empty array.
QHttpServerResponse Json(const QJsonValue &Value, Code Status = Code::Ok)
{
    const QByteArray body = Value.isObject() ? QJsonDocument(Value.toObject()).toJson(QJsonDocument::Compact)
                                             : QJsonDocument(Value.toArray()).toJson(QJsonDocument::Compact);
    QHttpServerResponse r(QByteArrayLiteral("application/json"), body, Status);
    // The answers show a state that changes from one moment to the next, so neither the browser
    // nor a proxy may keep one and show it later.
    r.setHeader(QByteArrayLiteral("Cache-Control"), QByteArrayLiteral("no-store"));
    return r;
}

// The language of the request being answered, while a caller's request is
// (TAsking); requests are answered one at a time, on the UI thread.
const TShownLanguage *asked = nullptr;

// Sets `asked` for as long as the object lives and puts the former value back on every way out,
// early returns included. It must be a named local: a temporary would end with its own statement,
// before the answer is built. Copying is off because a second destructor would restore the old
// pointer again.
struct TAsking {
    explicit TAsking(const TShownLanguage *Language) : Before(std::exchange(asked, Language)) {}
    ~TAsking() { asked = Before; }
    TAsking(const TAsking &) = delete;
    TAsking &operator=(const TAsking &) = delete;
    const TShownLanguage *Before;
};

// The error every refusal answers with; for the page, also in its language.
QHttpServerResponse Refuse(const TMessage &Message, Code Status)
{
    // `error` is English whoever asks, so a script can rely on it; `errorShown` is added only
    // while a TAsking holds a language. Refusals made before that, such as those of Authorise,
    // therefore carry the English text alone.
    QJsonObject error{{QStringLiteral("error"), Message.English()}};
    if (asked)
        error.insert(QStringLiteral("errorShown"), ShownTextIn(Message, *asked));
    return Json(error, Status);
}

// The API's own refusals, in English only.
QHttpServerResponse Refuse(const QString &Message, Code Status)
{
    return Refuse(TMessage::Verbatim(Message), Status);
}

// A request header, regardless of case.
QByteArray Header(const QHttpServerRequest &Request, const char *Name)
{
    // The first header of that name wins. A missing header and an empty one both give an empty
    // array, so callers test isEmpty for "not sent".
    for (const auto &[key, value] : Request.headers())
        if (key.compare(Name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

// The "=" belongs to the prefix compared, so a longer cookie name that begins alike does not
// match. From "a=1; tavolin_session=abc" the second part is trimmed, its first 16 characters are
// skipped and "abc" remains.
QString CookieValue(const QHttpServerRequest &Request, const QByteArray &Name)
{
    for (const QByteArray &part : Header(Request, "Cookie").split(';')) {
        const QByteArray kv = part.trimmed();
        if (kv.startsWith(Name + '='))
            return QString::fromLatin1(kv.mid(Name.size() + 1));
    }
    return {};
}

// The host a request names, without its port, in lower case ("127.0.0.1",
// "::1", "bells.school.lan"); empty when it names none.
QString HostOf(const QHttpServerRequest &Request)
{
    QString host = QString::fromLatin1(Header(Request, "Host")).trimmed().toLower();
    // An IPv6 host stands in brackets: in "[::1]:8640" the closing one is at 4, so three
    // characters from 1 on give "::1". Without a closing bracket the answer is empty.
    if (host.startsWith(u'[')) {
        const qsizetype end = host.indexOf(u']');
        return end < 0 ? QString() : host.mid(1, end - 1);
    }
    if (host.count(u':') == 1)
        host.truncate(host.indexOf(u':'));
    // A full DNS name may end in a dot; "bells.school.lan." must be found in fHosts as
    // "bells.school.lan".
    if (host.endsWith(u'.'))
        host.chop(1);
    return host;
}

QHttpServerResponse WrongHost(const QHttpServerRequest &Request)
{
    return Refuse(QStringLiteral("This service does not answer as %1: use its address, or give the name with "
                                 "--listen-host.")
                      .arg(HostOf(Request)),
                  Code::MisdirectedRequest);
}

// Compares in a time that does not tell how many leading characters were right. The sizes must be
// equal first, since sodium_memcmp reads as many bytes from both, and two empty texts count as
// different, so a missing header cannot match a missing secret.
bool SameSecret(const QString &A, const QString &B)
{
    const QByteArray a = A.toLatin1(), b = B.toLatin1();
    return !a.isEmpty() && a.size() == b.size() && sodium_memcmp(a.constData(), b.constData(), size_t(a.size())) == 0;
}

// A static file of the page, from the program's resources.
QHttpServerResponse Asset(const QString &Name, const QByteArray &Mime)
{
    QFile file(QStringLiteral(":/web/") + Name);
    if (!file.open(QIODevice::ReadOnly))
        return Refuse(QStringLiteral("Not found."), Code::NotFound);
    QHttpServerResponse r(Mime, file.readAll());
    // With default-src 'self' the browser runs scripts and applies styles from this server's own
    // files, not those written inline in the HTML. New code for the page thus belongs in app.js
    // and style.css. The frame-ancestors rule keeps other sites from showing the page inside
    // theirs.
    r.setHeader(QByteArrayLiteral("Content-Security-Policy"),
                QByteArrayLiteral("default-src 'self'; frame-ancestors 'none'; form-action 'self'"));
    r.setHeader(QByteArrayLiteral("X-Content-Type-Options"), QByteArrayLiteral("nosniff"));
    r.setHeader(QByteArrayLiteral("Referrer-Policy"), QByteArrayLiteral("no-referrer"));
    return r;
}

} // namespace

// Answers what is wrong with Text, or an empty string once Options holds the address and port.
// Options is written at the very end, so a text that is refused leaves it as it was.
QString ParseListenAddress(const QString &Text, TWebOptions &Options)
{
    // The last colon parts host and port, because an IPv6 address has colons of its own:
    // "[::1]:8640" gives "[::1]" and 8640. A text without a colon, or one starting with its only
    // colon, such as ":8640", names no host and is refused.
    const qsizetype colon = Text.lastIndexOf(u':');
    if (colon <= 0)
        return QStringLiteral("\"%1\" is no address and port, such as 127.0.0.1:8640.").arg(Text);
    QString host = Text.left(colon);
    bool ok = false;
    const uint port = Text.mid(colon + 1).toUInt(&ok);
    if (!ok || port > 65535) // 0: any free port, said in the log
        return QStringLiteral("\"%1\" is no port from 1 to 65535.").arg(Text.mid(colon + 1));
    // The brackets only set the address apart from its port; QHostAddress takes it without them.
    if (host.startsWith(u'[') && host.endsWith(u']'))
        host = host.mid(1, host.size() - 2);
    // Names are not looked up: "localhost" is the one word accepted, and means 127.0.0.1. Anything
    // else must be an address in digits.
    QHostAddress address;
    if (host.compare(u"localhost", Qt::CaseInsensitive) == 0)
        address = QHostAddress(QHostAddress::LocalHost);
    else if (!address.setAddress(host))
        return QStringLiteral("\"%1\" is no IP address (give one, such as 127.0.0.1 or 0.0.0.0).").arg(host);
    // "::" is every address, IPv4 ones too; "::ffff:127.0.0.1" is an IPv4
    // address written as IPv6, which a socket takes only as what it is.
    bool v4 = false;
    if (address == QHostAddress(QHostAddress::AnyIPv6))
        address = QHostAddress(QHostAddress::Any);
    else if (const quint32 ipv4 = address.toIPv4Address(&v4); v4 && address.protocol() == QAbstractSocket::IPv6Protocol)
        address = QHostAddress(ipv4);
    Options.Address = address;
    Options.Port = quint16(port);
    return {};
}

// fAuth is built from fOptions, as the parameter Options has been moved from by then. Members are
// initialised in the order of their declaration, so fOptions must stay declared before fAuth.
TWebServer::TWebServer(TCore &Core, TWebOptions Options, QObject *parent)
    : QObject(parent), fCore(Core), fOptions(std::move(Options)), fAuth(fOptions.Folder)
{
    // One thread makes the password checks run one after the other, and lets the priority given to
    // each login decide which waiting one is next.
    fChecks.setMaxThreadCount(1);
    // The count that Status sends as "revision" and Change compares with If-Match. It moves on
    // with any change of the core, those made outside the web page too.
    connect(&fCore, &TCore::Changed, this, [this] { ++fRevision; });
    // Each request comes whole between two ticks, so events may change while
    // the schedule runs.
    fCore.AllowEditsWhileRunning(true);
}

TWebServer::~TWebServer()
{
    // A login being checked uses fAuth: it ends first. Stopping (a reload, a
    // signal) so waits for one check at most, never for a queue of them.
    fStopping = true;
    // Logins still queued are run as well, but find fStopping set and answer 503 without a check.
    // The flag must therefore be set before this wait.
    fChecks.waitForDone();
}

// Answers why the server cannot start, or an empty string. An empty answer does not mean that the
// port is open: failing to listen is left to Listen, which tries again, while options, certificate
// and key are faults that waiting would not mend. It is meant to be called once, since it creates
// fServer and connects the timer.
QString TWebServer::Start()
{
    // True when either file is given, so that the next test catches one without the other instead
    // of quietly serving plain HTTP.
    const bool certificate = !fOptions.CertificateFile.isEmpty() || !fOptions.KeyFile.isEmpty();
    if (certificate && (fOptions.CertificateFile.isEmpty() || fOptions.KeyFile.isEmpty()))
        return QStringLiteral("HTTPS needs both --tls-cert and --tls-key.");
    if (!certificate && !fOptions.Address.isLoopback())
        return QStringLiteral("Tavolin serves %1 only over HTTPS: give a certificate and its key (--tls-cert, "
                              "--tls-key), or listen on 127.0.0.1.")
            .arg(fOptions.Address.toString());
    if (!TWebAuth::Ready())
        return QStringLiteral("libsodium could not start.");
    fServer = std::make_unique<QHttpServer>();
    if (certificate) {
        QFile certFile(fOptions.CertificateFile), keyFile(fOptions.KeyFile);
        if (!certFile.open(QIODevice::ReadOnly))
            return QStringLiteral("The certificate %1 cannot be read: %2")
                .arg(fOptions.CertificateFile, certFile.errorString());
        if (!keyFile.open(QIODevice::ReadOnly))
            return QStringLiteral("The key %1 cannot be read: %2").arg(fOptions.KeyFile, keyFile.errorString());
        const QSslCertificate cert(&certFile, QSsl::Pem);
        // QSslKey must be told the kind of key it reads, so RSA is tried and then EC. The first
        // try has read the file to its end; without the seek back the second would find nothing.
        QSslKey key(&keyFile, QSsl::Rsa, QSsl::Pem);
        if (key.isNull()) {
            keyFile.seek(0);
            key = QSslKey(&keyFile, QSsl::Ec, QSsl::Pem);
        }
        if (cert.isNull())
            return QStringLiteral("%1 holds no PEM certificate.").arg(fOptions.CertificateFile);
        if (key.isNull())
            return QStringLiteral("%1 holds no PEM private key (RSA or EC) without a passphrase.").arg(fOptions.KeyFile);
        fTlsConfiguration = QSslConfiguration::defaultConfiguration();
        fTlsConfiguration.setLocalCertificate(cert);
        fTlsConfiguration.setPrivateKey(key);
        fTlsConfiguration.setProtocol(QSsl::TlsV1_2OrLater);
        // Only key exchanges with forward secrecy: a key read later opens
        // no recorded session.
        QList<QSslCipher> ciphers;
        // The names of TLS 1.3 suites do not tell the key exchange, so these are taken by their
        // protocol; older ones are judged by name. "ECDHE-RSA-AES256-GCM-SHA384" stays,
        // "AES256-GCM-SHA384" is dropped.
        for (const QSslCipher &cipher : fTlsConfiguration.ciphers())
            if (cipher.protocol() == QSsl::TlsV1_3 || cipher.name().startsWith(u"ECDHE-"))
                ciphers.append(cipher);
        fTlsConfiguration.setCiphers(ciphers);
        // Set once certificate and key have both loaded. From here on it decides the scheme in Url
        // and OriginOf, the cookie's Secure mark, the header Harden adds and what Listen gives the
        // listener.
        fTls = true;
    }
    // This changes the limit of open files for the whole process, so it is done once here and the
    // result kept for each try of Listen.
    fLimits = TWebListener::LimitsForThisProcess();
    // The names it answers as: its address, this machine's, and those given.
    fHosts = {QStringLiteral("localhost")};
    // A wildcard is no address a client can name, so for it the addresses of the machine's network
    // interfaces are listed instead. They are read here, once, at the start.
    const bool anyAddress = fOptions.Address == QHostAddress(QHostAddress::AnyIPv4) ||
                            fOptions.Address == QHostAddress(QHostAddress::AnyIPv6) ||
                            fOptions.Address == QHostAddress(QHostAddress::Any);
    for (const QHostAddress &a : anyAddress ? QNetworkInterface::allAddresses() : QList{fOptions.Address})
        fHosts << a.toString().toLower();
    // A client may use the short name or the full one: machine "bells" in domain "school.lan" adds
    // both "bells" and "bells.school.lan". They are in lower case because HostOf makes the
    // request's host so.
    if (const QString machine = QSysInfo::machineHostName().toLower(); !machine.isEmpty()) {
        fHosts << machine;
        if (const QString domain = QHostInfo::localDomainName().toLower(); !domain.isEmpty())
            fHosts << machine + u'.' + domain;
    }
    for (const QString &name : fOptions.Hosts)
        fHosts << name.trimmed().toLower();
    // The routes must be in place before Listen opens the port, so that the first request finds
    // them. They need fServer, created above.
    Routes();
    if (!fAuth.HasPassword())
        qCWarning(lcWeb).noquote() << "No web password is set: only API tokens can be used. Set one with "
                                      "tavolin --set-password.";
    // One shot only: Listen starts the timer again after each failure, so no second try can come
    // while the port is open.
    fListenAgain.setSingleShot(true);
    connect(&fListenAgain, &QTimer::timeout, this, &TWebServer::Listen);
    Listen();
    return {};
}

// Makes one try to open the port. Each try gets a new listener; one that fails is destroyed on
// return, and one that succeeds goes to the HTTP server, after which no further try is planned.
void TWebServer::Listen()
{
    auto listener = std::make_unique<TWebListener>(
        fTls ? std::optional<QSslConfiguration>(fTlsConfiguration) : std::nullopt, fLimits);
    if (!listener->listen(fOptions.Address, fOptions.Port)) {
        // Another program on the port (perhaps for the moment), an address
        // not up yet: the bells ring whatever the web page does.
        const QString why = listener->errorString();
        const int againMs = Timings::current().listenRetryMs;
        // The same reason is logged once, however many tries follow; another reason is news and is
        // logged again.
        if (why != fListenError)
            qCWarning(lcWeb).noquote() << QStringLiteral("Cannot listen on %1 port %2: %3 - the schedule runs on, and "
                                                         "the web page tries again every %4 s")
                                              .arg(fOptions.Address.toString())
                                              .arg(fOptions.Port)
                                              .arg(why)
                                              .arg(againMs / 1000.0);
        fListenError = why;
        fListenAgain.start(againMs);
        return;
    }
    fListenError.clear();
    fServer->bind(listener.release()); // the HTTP server owns it from now on
    // Url asks the bound server for its port, so this must follow bind. With port 0 in the options
    // the line shows the port the system chose.
    qCInfo(lcWeb).noquote() << "The web page and API are at" << Url();
}

// The port really open, which differs from the option when that is 0. Until Listen has succeeded
// the answer is 0.
quint16 TWebServer::Port() const
{
    return fServer && !fServer->servers().isEmpty() ? fServer->servers().front()->serverPort() : 0;
}

QString TWebServer::Url() const
{
    const QString address = fOptions.Address.toString();
    // In a URL an IPv6 address needs brackets to keep its colons apart from the port's: "::1" on
    // 8640 becomes "[::1]:8640".
    const QString host = address.contains(u':') ? u'[' + address + u']' : address; // IPv6, or every address
    return (fTls ? QStringLiteral("https://") : QStringLiteral("http://")) + host + u':' + QString::number(Port());
}

// Names are compared without their port. A request with no Host header passes: browsers send one,
// so it comes from a simple script and not from a page under another name.
bool TWebServer::AnswersAs(const QHttpServerRequest &Request) const
{
    // A page from another name that resolves to this machine (DNS
    // rebinding) names that name: it gets nothing here.
    return Header(Request, "Host").isEmpty() || fHosts.contains(HostOf(Request));
}

// Answers who is asking, or nullopt with Refusal filled; callers must test the result before they
// use *Refusal. The host is checked first, then a token, then the session cookie, and for
// TNeed::Changing the CSRF token of that session.
std::optional<TWebServer::TCaller> TWebServer::Authorise(const QHttpServerRequest &Request, TNeed Need,
                                                         std::unique_ptr<QHttpServerResponse> &Refusal)
{
    if (!AnswersAs(Request)) {
        Refusal = std::make_unique<QHttpServerResponse>(WrongHost(Request));
        return std::nullopt;
    }
    const QByteArray authorization = Header(Request, "Authorization");
    // A token given is the one that counts: when it is unknown, the cookie is not tried in its
    // place. Its caller needs no CSRF token, because a browser adds cookies by itself but not this
    // header. The Session left empty tells such a caller from a logged-in page.
    if (authorization.startsWith("Bearer ")) {
        const QString name = fAuth.TokenName(authorization.mid(7).trimmed());
        if (name.isEmpty()) {
            Refusal = std::make_unique<QHttpServerResponse>(Refuse(QStringLiteral("The token is not known."), Code::Unauthorized));
            return std::nullopt;
        }
        return TCaller{{}, QStringLiteral("token \"%1\"").arg(name)};
    }
    const std::optional<TWebAuth::TSession> session = fAuth.UseSession(CookieValue(Request, kCookie));
    if (!session) {
        Refusal = std::make_unique<QHttpServerResponse>(Refuse(QStringLiteral("Log in first."), Code::Unauthorized));
        return std::nullopt;
    }
    // The cookie comes with a request even when the page did not mean to send it; this header
    // comes only from code that knows the secret the login answered with. Reading changes nothing,
    // so it is let through without.
    if (Need == TNeed::Changing && !SameSecret(QString::fromLatin1(Header(Request, "X-CSRF-Token")), session->Csrf)) {
        Refusal = std::make_unique<QHttpServerResponse>(
            Refuse(QStringLiteral("The request lacks the page's CSRF token."), Code::Forbidden));
        return std::nullopt;
    }
    return TCaller{session->Id, QStringLiteral("the page from %1").arg(Request.remoteAddress().toString())};
}

// Answers the language the page asks for, or null for English, in which case the "...Shown" texts
// are left out. "pt-BR" is taken as "pt_BR"; "en_GB", "PT" or no header at all give null. The
// local `asked` hides the pointer of that name above.
const TShownLanguage *TWebServer::LanguageOf(const QHttpServerRequest &Request) const
{
    const QString asked = QString::fromLatin1(Header(Request, "X-Tavolin-Language")).replace(u'-', u'_');
    // Besides the form of the name, this bounds what becomes part of a resource path below: two
    // small letters, and perhaps an underscore with two capitals.
    static const QRegularExpression name(QStringLiteral("^[a-z]{2}(_[A-Z]{2})?$"));
    if (!name.match(asked).hasMatch() || asked.startsWith(QLatin1String("en")))
        return nullptr;
    auto known = fLanguages.find(asked);
    if (known == fLanguages.end()) {
        // Loaded once. Only those Tavolin has are kept, so what callers ask
        // for cannot grow the list.
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(QStringLiteral(":/i18n/tavolin_") + asked))
            return nullptr;
        // The plain pointer is taken before the translator moves into the map, which owns it from
        // then on; TShownLanguage merely refers to it. Callers hold the address of the map's entry
        // while they answer, so an entry must not move or be removed meanwhile.
        const QTranslator *loaded = translator.get();
        known = fLanguages.emplace(asked, std::make_pair(std::move(translator), TShownLanguage{loaded, QLocale(asked)})).first;
    }
    return &known->second.second;
}

// Builds the whole picture the page draws from: today, the outputs present and gone, failures, the
// next bell and the revision. Keys ending in "Shown" are added for a Language and stand beside the
// English ones without replacing them.
QJsonObject TWebServer::Status(const TShownLanguage *Language) const
{
    const TSchedule &s = fCore.Schedule();
    const QDateTime now = fCore.Now();
    const QDate today = now.date();
    // "dayOff" and "timetable" are left out when the day has none, so a reader must test for the
    // keys.
    QJsonObject day{{QStringLiteral("date"), today.toString(Qt::ISODate)}};
    if (const TCalendarEntry *off = s.Calendar.DayOffOn(today))
        day.insert(QStringLiteral("dayOff"), off->Name);
    if (const TTimetable *t = s.TimetableOn(today))
        day.insert(QStringLiteral("timetable"), t->Name);
    QJsonArray outputs;
    const TAudioDeviceList &devices = fCore.Devices();
    for (qsizetype i = 0; i < devices.Names.size(); ++i) {
        const QString &name = devices.Names[i];
        // Names leads, and Network and Ids run beside it by index. Either may be shorter: an
        // output beyond the end of Network counts as local, and one beyond Ids gets an empty id.
        const bool network = i < devices.Network.size() && devices.Network[i];
        QJsonObject output{{QStringLiteral("name"), name},
                           {QStringLiteral("connected"), true},
                           {QStringLiteral("kind"), network ? QStringLiteral("network") : QStringLiteral("local")},
                           {QStringLiteral("id"), i < devices.Ids.size() ? devices.Ids[i] : QString()}};
        if (Language)
            output.insert(QStringLiteral("nameShown"), // "Default output"; the others are the system's names
                          name == QLatin1String(Text::DefaultOutput) ? SayIn(Text::DefaultOutput, *Language) : name);
        outputs.append(output);
    }
    // Outputs that are missing follow the present ones with "connected" false, so that the page
    // can still show them.
    for (const QString &ref : s.OutputsGone()) {
        // Declared but not sent to (its settings, the network) is a network output too.
        const bool network = std::any_of(s.NetworkOutputs.begin(), s.NetworkOutputs.end(), [&](const TNetworkOutput &o) {
            return o.Name().trimmed().compare(ref, Qt::CaseInsensitive) == 0;
        });
        // Told by its description, and by its id where it has one.
        QJsonObject output{{QStringLiteral("name"), s.OutputName(ref)},
                           {QStringLiteral("connected"), false},
                           {QStringLiteral("kind"), network ? QStringLiteral("network") : QStringLiteral("local")}};
        // When OutputName answers the reference itself, the name already tells it and no separate
        // id is sent.
        if (s.OutputName(ref) != ref)
            output.insert(QStringLiteral("id"), ref);
        outputs.append(output);
    }
    QJsonArray failures;
    for (const auto &t : s.Timetables)
        for (const auto &e : t->Events)
            if (const TMessage f = fCore.FailureOf(e->UID()); !f.IsEmpty()) {
                QJsonObject failure{{QStringLiteral("id"), e->UID()}, {QStringLiteral("failure"), f.English()}};
                if (Language)
                    failure.insert(QStringLiteral("failureShown"), ShownTextIn(f, *Language));
                failures.append(failure);
            }
    // A local QDateTime writes no offset in its ISO text, so `now` is first given a fixed one:
    // 08:30 two hours ahead of UTC ends in "T08:30:00.000+02:00", and the page need not know the
    // machine's zone. The revision is text, in the same digits Change compares with If-Match, so a
    // caller can send it back as it came.
    QJsonObject status{
        {QStringLiteral("host"), QSysInfo::machineHostName()},
        {QStringLiteral("locale"), QLocale().bcp47Name()}, // times and dates as the machine writes them
        // To the millisecond: the page's clock ticks on from it.
        {QStringLiteral("now"), now.toOffsetFromUtc(now.offsetFromUtc()).toString(Qt::ISODateWithMs)},
        {QStringLiteral("timeZone"), QString::fromUtf8(QTimeZone::systemTimeZoneId())},
        {QStringLiteral("paused"), s.Paused()},
        {QStringLiteral("today"), day},
        {QStringLiteral("next"), fCore.NextBellLine()},
        {QStringLiteral("outputs"), outputs},
        {QStringLiteral("chosenOutput"), s.AudioDeviceName()},
        {QStringLiteral("soundProblem"), fCore.SoundProblem().English()},
        {QStringLiteral("failures"), failures},
        {QStringLiteral("revision"), QString::number(fRevision)},
    };
    // The API's texts stay English; the page shows these.
    if (Language) {
        // The core puts the line together itself; it is handed the means to translate its
        // templates and the locale for what it fills in.
        status.insert(QStringLiteral("nextShown"),
                      fCore.NextBellLine([&](const char *Template) { return SayIn(Template, *Language); },
                                         Language->Locale));
        status.insert(QStringLiteral("soundProblemShown"), ShownTextIn(fCore.SoundProblem(), *Language));
    }
    return status;
}

// Outputs with a problem are listed as well. The list is later replaced whole, so one left out
// here would be lost when the page sends back what it read.
QJsonObject TWebServer::NetworkOutputs(const TShownLanguage *Language) const
{
    QJsonArray out;
    for (const TNetworkOutput &o : fCore.Schedule().NetworkOutputs) {
        // Asked of the system once: its cards and routes.
        const TMessage problem = NetworkOutputProblem(o);
        QJsonObject output = WebJson::FromNetworkOutput(o, problem);
        if (Language && !problem.IsEmpty())
            output.insert(QStringLiteral("problemShown"), ShownTextIn(problem, *Language));
        out.append(output);
    }
    return QJsonObject{{QStringLiteral("outputs"), out}};
}

// Lists the events inside their timetable, in the order the schedule holds them. Renaming,
// deleting and shifting answer with this whole list, so the page can redraw without asking again.
QJsonArray TWebServer::Timetables() const
{
    QJsonArray out;
    for (const auto &t : fCore.Schedule().Timetables) {
        QJsonArray events;
        for (const auto &e : t->Events)
            events.append(WebJson::FromEvent(*e));
        out.append(QJsonObject{{QStringLiteral("Name"), t->Name}, {QStringLiteral("events"), events}});
    }
    return out;
}

QJsonArray TWebServer::Calendar() const
{
    QJsonArray out;
    const TSchedule &s = fCore.Schedule();
    // The id sent is the entry's own and not its index i, since the routes that change or delete
    // an entry look it up by that id. The problem is worked out anew from the present timetables,
    // so it can appear or go without the entry being touched.
    for (size_t i = 0; i < s.Calendar.Items.size(); ++i)
        out.append(WebJson::FromCalendarEntry(s.Calendar.Items[i], s.Calendar.Items[i].Id,
                                              s.Calendar.Problem(s.Calendar.Items[i], s.Timetables).English()));
    return out;
}

// Answer runs only for a known caller, and within the life of `asking`, so that a refusal made
// inside it also carries the text in the page's language.
QHttpServerResponse TWebServer::Read(const QHttpServerRequest &Request,
                                     const std::function<QHttpServerResponse()> &Answer)
{
    std::unique_ptr<QHttpServerResponse> refusal;
    if (!Authorise(Request, TNeed::Reading, refusal))
        return std::move(*refusal);
    const TAsking asking(LanguageOf(Request));
    return Answer();
}

// The one way for a route to command fCore: caller, size, JSON, then for Writes the revision and
// BeforeEdit, and last Do. A refusal at any of these leaves the schedule untouched. After Do, a
// failed save takes the place of whatever Do answered.
QHttpServerResponse TWebServer::Change(const QHttpServerRequest &Request, bool Writes,
                                       const std::function<QHttpServerResponse(const QJsonObject &)> &Do)
{
    std::unique_ptr<QHttpServerResponse> refusal;
    const std::optional<TCaller> caller = Authorise(Request, TNeed::Changing, refusal);
    if (!caller)
        return std::move(*refusal);
    const TAsking asking(LanguageOf(Request));
    // The listener allows 80 KB for headers and body together, so a body of 70 KB can still arrive
    // whole; this holds the body to its own limit.
    if (Request.body().size() > WebJson::kMaxBody)
        return Refuse(QStringLiteral("The body is larger than 64 KB."), Code::PayloadTooLarge);
    QJsonObject body;
    // No body counts as an empty object, so commands such as pause can be sent bare. A body that
    // is sent must be a JSON object, even where Do ignores it.
    if (!Request.body().trimmed().isEmpty()) {
        QString error;
        const std::optional<QJsonObject> parsed = WebJson::ParseObject(Request.body(), &error);
        if (!parsed)
            return Refuse(error, Code::BadRequest);
        body = *parsed;
    }
    // Only what writes the schedule needs it as the caller read it, and the
    // file as it was read.
    if (Writes) {
        // The header is the caller's choice: without it the change is made to the schedule as it
        // stands. The value is the bare number from Status, without the quotes of an ETag: after a
        // further change 7 has become 8, and a caller still sending 7 gets 409.
        const QByteArray seen = Header(Request, "If-Match");
        if (!seen.isEmpty() && seen != QByteArray::number(fRevision))
            return Refuse(QStringLiteral("The schedule changed since it was read; read it again."), Code::Conflict);
        // A hook the owner of this server may set; a text it answers is the reason to refuse. It
        // comes last, when nothing else speaks against the change.
        if (BeforeEdit)
            if (const QString refused = BeforeEdit(); !refused.isEmpty())
                return Refuse(refused, Code::Conflict);
    }
    // A change the file cannot hold is no change made: said as such.
    TMessage notSaved;
    // SaveFailed arrives while Do runs, from inside the core's command. The lambda holds a
    // reference to the local notSaved, so the connection must be cut before this function returns,
    // or a later failure would write to a variable that is gone.
    const QMetaObject::Connection failed =
        connect(&fCore, &TCore::SaveFailed, this, [&notSaved](const TMessage &Why) { notSaved = Why; });
    QHttpServerResponse r = Do(body);
    disconnect(failed);
    if (!notSaved.IsEmpty()) {
        // The status is chosen before AfterFailedSave runs, so whatever that hook does to the core
        // cannot alter it. A file grown too large is told first, then one changed by someone else,
        // and anything more is the server's own error.
        const Code code = fCore.LastSaveTooLarge()     ? Code::PayloadTooLarge
                          : fCore.LastSaveFoundChange() ? Code::Conflict
                                                        : Code::InternalServerError;
        if (AfterFailedSave)
            AfterFailedSave();
        return Refuse(notSaved, code);
    }
    // Changes that went through are logged with their path and caller; refusals are not logged
    // here, so a route that wants them in the log writes them itself.
    if (r.statusCode() == Code::Ok || r.statusCode() == Code::Created)
        qCInfo(lcWeb).noquote() << Request.url().path() << "by" << caller->Who;
    return r;
}

namespace {

// A command's refusal as 409 (the schedule does not allow it now), or what
// `Done` makes of the schedule as the command left it.
QHttpServerResponse Answer(const TMessage &Refused, const std::function<QHttpServerResponse()> &Done)
{
    // Done is a function and not a finished response, because C++ does not fix the order in which
    // arguments are evaluated: a ready one might be built before the command and show the old
    // schedule.
    return Refused.IsEmpty() ? Done() : Refuse(Refused, Code::Conflict);
}

QHttpServerResponse NoTimetable(const QString &Name)
{
    return Refuse(QStringLiteral("There is no timetable \"%1\".").arg(Name), Code::NotFound);
}

// Takes the text from the path and not a number, as it also answers for ids that are no number.
QHttpServerResponse NoEvent(const QString &Id)
{
    return Refuse(QStringLiteral("There is no event %1.").arg(Id), Code::NotFound);
}

QHttpServerResponse NoEntry(const QString &Id)
{
    return Refuse(QStringLiteral("There is no calendar entry %1.").arg(Id), Code::NotFound);
}

// The id a path names, as written; none for a text that is no number in
// range (Qt's own conversion of a path's number wraps at 2^32, and
// 4294967299 would name entry 3).
std::optional<int> IdIn(const QString &Text)
{
    // "7x" and an empty text give none. "-1" is a number and passes; the caller's lookup then has
    // to find nothing under it.
    bool ok = false;
    const int id = Text.toInt(&ok);
    return ok ? std::optional<int>(id) : std::nullopt;
}

} // namespace

// Called both before a login is queued and from the checking thread, when the address was locked
// while it waited.
QHttpServerResponse TWebServer::LockedOut(const QString &Address)
{
    QHttpServerResponse r = Refuse(QStringLiteral("Too many failed logins; try again in a minute."), Code::TooManyRequests);
    // The wait is in milliseconds and the header in whole seconds, rounded up so that no client
    // returns too early: 59001 gives 60. When the lock has just run out, 0 stays 0.
    r.setHeader(QByteArrayLiteral("Retry-After"), QByteArray::number((fAuth.LockedOut(Address).value_or(0) + 999) / 1000));
    return r;
}

QByteArray TWebServer::OriginOf(const QHttpServerRequest &Request) const
{
    return (fTls ? "https://" : "http://") + Header(Request, "Host");
}

// The hook in Routes applies this to responses that routes return. The login writes through a
// responder instead, and so calls it by itself before each write. The age is 365 days in seconds.
void TWebServer::Harden(QHttpServerResponse &Response) const
{
    // Over HTTPS, browsers are to come back over HTTPS only.
    if (fTls)
        Response.setHeader(QByteArrayLiteral("Strict-Transport-Security"), QByteArrayLiteral("max-age=31536000"));
}

void TWebServer::Routes()
{
    QHttpServer &http = *fServer;
    using Request = const QHttpServerRequest &;
    http.afterRequest([this](QHttpServerResponse &&r) {
        Harden(r);
        return std::move(r);
    });

    // The page and its assets: the only things served without logging in.
    http.route(QStringLiteral("/"), Method::Get, [this](Request request) {
        // The file names are fixed here and no part of the request's path reaches Asset. These
        // routes skip Authorise, so they check the host on their own.
        return AnswersAs(request) ? Asset(QStringLiteral("index.html"), "text/html; charset=utf-8") : WrongHost(request);
    });
    http.route(QStringLiteral("/app.js"), Method::Get, [this](Request request) {
        return AnswersAs(request) ? Asset(QStringLiteral("app.js"), "text/javascript; charset=utf-8") : WrongHost(request);
    });
    http.route(QStringLiteral("/style.css"), Method::Get, [this](Request request) {
        return AnswersAs(request) ? Asset(QStringLiteral("style.css"), "text/css; charset=utf-8") : WrongHost(request);
    });

    // Runs the cheap checks here, the password check on fChecks, and writes the answer back here.
    // In the priority, 1 << 24 lies above the highest value of the masked counter: login 5 from a
    // network with failures gets 5, while login 6 from one without gets 16777222 and goes first.
    // Within a group the higher count, the newer login, wins.
    http.route(QStringLiteral("/api/login"), Method::Post, [this](Request request, QHttpServerResponder &&responder) {
        const QString address = request.remoteAddress().toString();
        // Holds the responder by reference, so it serves only until the responder is moved into
        // `answer` below; after that, answers go through `answer`.
        const auto answerNow = [this, &responder](QHttpServerResponse r) {
            Harden(r);
            r.write(std::move(responder));
        };
        if (!AnswersAs(request))
            return answerNow(WrongHost(request));
        // Only the page itself, or a script: a form or a no-cors post from
        // another site the office opens may not spend the office's tries.
        if (!Header(request, "Content-Type").toLower().startsWith("application/json"))
            return answerNow(Refuse(QStringLiteral("A login sends JSON: {\"password\": \"...\"}."),
                                    Code::UnsupportedMediaType));
        // Browsers name the origin of a post, scripts usually do not; so a missing one passes and
        // one that is given must be this server's own.
        if (const QByteArray origin = Header(request, "Origin"); !origin.isEmpty() && origin != OriginOf(request))
            return answerNow(Refuse(QStringLiteral("Log in from the page itself."), Code::Forbidden));
        // Refused at once, so that a flood of guesses never queues before
        // the office's login.
        if (fAuth.LockedOut(address))
            return answerNow(LockedOut(address));
        QString error;
        const std::optional<QJsonObject> body = WebJson::ParseObject(request.body(), &error);
        if (!body)
            return answerNow(Refuse(error, Code::BadRequest));
        // A missing password, or one that is no text, becomes an empty one and is left to Login to
        // judge.
        const QByteArray password = body->value(QStringLiteral("password")).toString().toUtf8();
        const bool tls = fTls;
        // Checking a password takes a while and 64 MB on purpose: never on
        // this thread, and one at a time, so that a flood of logins costs
        // the bells nothing. The answer comes back to this thread, for a
        // connection its client may have closed meanwhile (and Qt deleted):
        // then it is dropped.
        auto answer = std::make_shared<QHttpServerResponder>(std::move(responder));
        // Becomes null when the socket is deleted, so the continuation can tell that there is no
        // one left to write to.
        const QPointer<QTcpSocket> socket = answer->socket();
        // Guesses from many addresses of one network: once one of them
        // failed, the others' logins wait behind those of networks without
        // failures (the office's), and each is refused at once after its
        // own first failure. Within each, the newest is checked first, so
        // the office waits for no queue of guesses sent before it.
        QtConcurrent::task([this, address, password, tls] {
            if (fStopping)
                return Refuse(QStringLiteral("The service is stopping."), Code::ServiceUnavailable);
            TWebAuth::TSession session;
            // On the checking thread, this works on fAuth and the values captured, and leaves
            // fCore to the UI thread. Login looks at the lock once more, since failures may have
            // come while this one waited.
            switch (fAuth.Login(address, password, &session)) {
            case TWebAuth::TLogin::NoPassword:
                return Refuse(QStringLiteral("No password is set on this machine: run tavolin --set-password there."),
                              Code::Forbidden);
            case TWebAuth::TLogin::LockedOut:
                return LockedOut(address);
            case TWebAuth::TLogin::Wrong:
                return Refuse(QStringLiteral("The password is wrong."), Code::Unauthorized);
            case TWebAuth::TLogin::Ok:
                break;
            }
            // The two secrets travel apart: the session id in a cookie that HttpOnly hides from
            // scripts, the CSRF token in the body for the page to send in its header. Authorise
            // wants both before a change. Secure is set over TLS only, as such a cookie is not for
            // plain HTTP.
            QHttpServerResponse r = Json(QJsonObject{{QStringLiteral("csrf"), session.Csrf}});
            r.setHeader(QByteArrayLiteral("Set-Cookie"),
                        QByteArray(kCookie) + '=' + session.Id.toLatin1() + "; Path=/; HttpOnly; SameSite=Strict" +
                            (tls ? "; Secure" : ""));
            return r;
        })
            .onThreadPool(fChecks)
            .withPriority((fAuth.NetworkFailed(address) ? 0 : 1 << 24) + (++fLogins & 0xffffff))
            .spawn()
            .then(this, [this, answer, socket](QHttpServerResponse &&r) {
            // Must come before any write: the check took its time, and the responder's connection
            // may be gone.
            if (!socket || socket->state() != QAbstractSocket::ConnectedState) {
                qCDebug(lcWeb) << "A login's client left before its answer.";
                return;
            }
            Harden(r);
            // Many failures from everywhere: a wrong guess is answered slower.
            if (r.statusCode() == Code::Unauthorized && fAuth.RecentFailures() >= TWebAuth::kFailuresEverywhere / 2) {
                // The wait is a timer, because sleeping here would hold up the UI thread. Response
                // and responder are shared so that the lambda keeps them alive for that second,
                // and the connection is checked again after it. A right password is answered
                // without delay.
                auto later = std::make_shared<QHttpServerResponse>(std::move(r));
                QTimer::singleShot(1000, this, [answer, socket, later] {
                    if (socket && socket->state() == QAbstractSocket::ConnectedState)
                        later->write(std::move(*answer));
                });
                return;
            }
            r.write(std::move(*answer));
        });
    });

    http.route(QStringLiteral("/api/session"), Method::Get, [this](Request request) {
        // The page, loaded again, asks whether its cookie still holds. Its
        // CSRF token is given only by the login: a server on another port of
        // this host receives the cookie too.
        return Read(request, [] { return Json(QJsonObject{}); });
    });
    // Goes to Authorise directly, as it needs the caller's session and changes nothing in the
    // schedule. The CSRF token is asked for, so that another site cannot log the office out.
    http.route(QStringLiteral("/api/logout"), Method::Post, [this](Request request) {
        std::unique_ptr<QHttpServerResponse> refusal;
        const std::optional<TCaller> caller = Authorise(request, TNeed::Changing, refusal);
        if (!caller)
            return std::move(*refusal);
        fAuth.Logout(caller->Session);
        QHttpServerResponse r = Json(QJsonObject{});
        // A browser drops a cookie only when name and path are those it was set with, so both must
        // match the login's; Max-Age=0 ends it at once.
        r.setHeader(QByteArrayLiteral("Set-Cookie"), QByteArray(kCookie) + "=; Path=/; Max-Age=0; HttpOnly; SameSite=Strict");
        return r;
    });

    http.route(QStringLiteral("/api/status"), Method::Get,
               [this](Request request) { return Read(request, [&] { return Json(Status(LanguageOf(request))); }); });
    http.route(QStringLiteral("/api/timetables"), Method::Get,
               [this](Request request) { return Read(request, [this] { return Json(Timetables()); }); });
    http.route(QStringLiteral("/api/calendar"), Method::Get,
               [this](Request request) { return Read(request, [this] { return Json(Calendar()); }); });
    http.route(QStringLiteral("/api/history"), Method::Get, [this](Request request) {
        return Read(request, [&] {
            bool ok = false;
            const QString given = request.query().queryItemValue(QStringLiteral("limit"));
            // No limit means 50. `ok` stays false then, which is why the test below looks at
            // `given` first; "0", "1001" and "abc" are refused.
            const int limit = given.isEmpty() ? 50 : given.toInt(&ok);
            if (!given.isEmpty() && (!ok || limit < 1 || limit > 1000))
                return Refuse(QStringLiteral("limit must be a whole number from 1 to 1000."), Code::BadRequest);
            QJsonArray out;
            const QList<THistoryEntry> entries = fCore.History().Read();
            const TShownLanguage *language = LanguageOf(request);
            // Takes the first entries in the order the history gives them, and stops at its end
            // when there are fewer than the limit.
            for (qsizetype i = 0; i < entries.size() && i < limit; ++i) {
                QJsonObject entry = WebJson::FromHistoryEntry(entries[i]);
                if (language && !entries[i].Reason.IsEmpty())
                    entry.insert(QStringLiteral("ReasonShown"), ShownTextIn(entries[i].Reason, *language));
                out.append(entry);
            }
            return Json(out);
        });
    });

    // What runs or stops, and writes nothing.
    http.route(QStringLiteral("/api/pause"), Method::Post, [this](Request request) {
        // With Writes false, neither If-Match nor BeforeEdit is looked at, so a page with an old
        // view of the schedule can still pause it. The new status is the answer, and saves the
        // page a second request.
        return Change(request, false, [&](const QJsonObject &) {
            fCore.SetPaused(true);
            return Json(Status(LanguageOf(request)));
        });
    });
    http.route(QStringLiteral("/api/run"), Method::Post, [this](Request request) {
        return Change(request, false, [&](const QJsonObject &) {
            fCore.SetPaused(false);
            return Json(Status(LanguageOf(request)));
        });
    });
    http.route(QStringLiteral("/api/stop-all"), Method::Post, [this](Request request) {
        return Change(request, false, [&](const QJsonObject &) {
            fCore.StopAll();
            return Json(Status(LanguageOf(request)));
        });
    });
    http.route(QStringLiteral("/api/events/<arg>/ring"), Method::Post, [this](const QString &idText, Request request) {
        return Change(request, false, [&](const QJsonObject &) {
            const std::optional<int> id = IdIn(idText);
            // An unknown event is told apart as 404, so that the 409 from Answer means that the
            // event exists but cannot ring now.
            if (!id || !fCore.Schedule().Timetables.FindEvent(*id))
                return NoEvent(idText);
            return Answer(fCore.RingNow(*id), [&] { return Json(QJsonObject{}); });
        });
    });

    // Network outputs: the list, replaced whole; a test tone on any output.
    http.route(QStringLiteral("/api/network-outputs"), Method::Get, [this](Request request) {
        return Read(request, [&] { return Json(NetworkOutputs(LanguageOf(request))); });
    });
    http.route(QStringLiteral("/api/network-outputs"), Method::Put, [this](Request request) {
        // The new list is built beside the old one and handed over whole, so an error in one
        // output changes none. Both refusals are 400, since the fault is in what was sent, and
        // both are logged here because Change logs successes only.
        return Change(request, true, [&](const QJsonObject &body) {
            QList<TNetworkOutput> outputs;
            if (const QString wrong = WebJson::ToNetworkOutputs(body, fCore.Schedule().NetworkOutputs, outputs);
                !wrong.isEmpty()) {
                qCWarning(lcWeb).noquote() << "Network outputs not changed:" << wrong;
                return Refuse(wrong, Code::BadRequest);
            }
            if (const TMessage refused = fCore.SetNetworkOutputs(outputs); !refused.IsEmpty()) {
                qCWarning(lcWeb).noquote() << "Network outputs not changed:" << refused.English();
                return Refuse(refused, Code::BadRequest);
            }
            return Json(NetworkOutputs(LanguageOf(request)));
        });
    });
    http.route(QStringLiteral("/api/outputs/<arg>/test-tone"), Method::Post, [this](const QString &output, Request request) {
        return Change(request, false, [&](const QJsonObject &) {
            // Looked up before the tone is tried, so the status rests on the list as the caller
            // saw it: a listed output that refuses is 409, an unknown name 404. The name comes
            // from the path and may be long, hence the cut in the log.
            const bool listed = fCore.Devices().Names.contains(output);
            if (const TMessage refused = fCore.PlayTestTone(output); !refused.IsEmpty()) {
                qCWarning(lcWeb).noquote() << "No test tone on" << output.left(WebJson::kMaxName) << "-" << refused.English();
                return Refuse(refused, listed ? Code::Conflict : Code::NotFound);
            }
            return Json(QJsonObject{});
        });
    });

    // Timetables and their events.
    http.route(QStringLiteral("/api/timetables"), Method::Post, [this](Request request) {
        return Change(request, true, [&](const QJsonObject &body) {
            const QJsonValue name = body.value(QStringLiteral("Name"));
            if (const QString wrong = WebJson::TextProblem(QStringLiteral("Name"), name, WebJson::kMaxName); !wrong.isEmpty())
                return Refuse(wrong, Code::BadRequest);
            const QJsonValue copyOf = body.value(QStringLiteral("CopyOf"));
            const TTimetable *source = nullptr;
            // Without CopyOf the source stays null. A CopyOf that is no text turns into an empty
            // name and is looked up like any other.
            if (!copyOf.isUndefined() && !(source = fCore.Schedule().Timetables.Find(copyOf.toString())))
                return NoTimetable(copyOf.toString());
            // The length was checked with its spaces; from here on the trimmed name is the one
            // judged, stored and answered.
            const QString trimmed = name.toString().trimmed();
            if (const TMessage problem = fCore.Schedule().Timetables.NameProblem(trimmed); !problem.IsEmpty())
                return Refuse(problem, Code::BadRequest);
            return Answer(fCore.NewTimetable(trimmed, source), [&] { return Json(QJsonObject{{QStringLiteral("Name"), trimmed}}, Code::Created); });
        });
    });
    http.route(QStringLiteral("/api/timetables/<arg>"), Method::Put, [this](const QString &timetable, Request request) {
        return Change(request, true, [&](const QJsonObject &body) {
            const TTimetable *t = fCore.Schedule().Timetables.Find(timetable);
            if (!t)
                return NoTimetable(timetable);
            const QJsonValue name = body.value(QStringLiteral("Name"));
            if (const QString wrong = WebJson::TextProblem(QStringLiteral("Name"), name, WebJson::kMaxName); !wrong.isEmpty())
                return Refuse(wrong, Code::BadRequest);
            const QString trimmed = name.toString().trimmed();
            // The timetable itself is passed along, since the name judged is for one that is
            // already in the list.
            if (const TMessage problem = fCore.Schedule().Timetables.NameProblem(trimmed, t); !problem.IsEmpty())
                return Refuse(problem, Code::BadRequest);
            return Answer(fCore.RenameTimetable(*t, trimmed), [&] { return Json(Timetables()); });
        });
    });
    http.route(QStringLiteral("/api/timetables/<arg>"), Method::Delete, [this](const QString &timetable, Request request) {
        return Change(request, true, [&](const QJsonObject &) {
            const TTimetable *t = fCore.Schedule().Timetables.Find(timetable);
            if (!t)
                return NoTimetable(timetable);
            // The command may leave `t` pointing at nothing, so the answer is built from the
            // schedule and not from `t`.
            return Answer(fCore.DeleteTimetable(*t), [&] { return Json(Timetables()); });
        });
    });
    http.route(QStringLiteral("/api/timetables/<arg>/shift"), Method::Post, [this](const QString &timetable, Request request) {
        return Change(request, true, [&](const QJsonObject &body) {
            const TTimetable *t = fCore.Schedule().Timetables.Find(timetable);
            if (!t)
                return NoTimetable(timetable);
            const QJsonValue minutes = body.value(QStringLiteral("Minutes"));
            // The default 0.5 is no whole number, so a value of another type fails that test too.
            // 15.5 and 1440 are refused, -10 and 1439 pass; the range check also keeps the
            // conversion to int within bounds.
            const double m = minutes.toDouble(0.5);
            if (!minutes.isDouble() || m != std::floor(m) || std::abs(m) >= 24 * 60)
                return Refuse(QStringLiteral("Minutes must be a whole number of minutes, less than a day."),
                              Code::BadRequest);
            return Answer(fCore.ShiftTimes(*t, int(m)), [&] { return Json(Timetables()); });
        });
    });
    http.route(QStringLiteral("/api/timetables/<arg>/events"), Method::Post, [this](const QString &timetable, Request request) {
        return Change(request, true, [&](const QJsonObject &body) {
            const TTimetable *t = fCore.Schedule().Timetables.Find(timetable);
            if (!t)
                return NoTimetable(timetable);
            // ToEvent keeps fields that are not given, so without this test an event would
            // silently take the time of the defaults.
            if (!body.contains(QStringLiteral("TimeSeconds")))
                return Refuse(QStringLiteral("A new event needs its TimeSeconds."), Code::BadRequest);
            TEvent e;
            e.Assign(fCore.Schedule().Defaults); // as the window's New Event starts
            if (const QString wrong = WebJson::ToEvent(body, e); !wrong.isEmpty())
                return Refuse(wrong, Code::BadRequest);
            int32_t uid = -1;
            const TMessage refused = fCore.AddEvent(*t, e, &uid);
            // Read back by the id AddEvent gave, so the answer shows the event as the schedule
            // holds it. After a refusal `added` is not used.
            const TEvent *added = fCore.Schedule().Timetables.FindEvent(uid);
            return Answer(refused, [&] { return Json(added ? WebJson::FromEvent(*added) : QJsonObject{}, Code::Created); });
        });
    });
    http.route(QStringLiteral("/api/events/<arg>"), Method::Put, [this](const QString &idText, Request request) {
        return Change(request, true, [&](const QJsonObject &body) {
            const std::optional<int> given = IdIn(idText);
            const TEvent *old = given ? fCore.Schedule().Timetables.FindEvent(*given) : nullptr;
            if (!old)
                return NoEvent(idText);
            const int id = *given;
            TEvent e;
            // Starts from the event as it is, so a body with just "Volume" changes that and keeps
            // the rest. Working on a copy leaves the schedule alone when a later field is wrong.
            e.Assign(*old);
            if (const QString wrong = WebJson::ToEvent(body, e, id); !wrong.isEmpty())
                return Refuse(wrong, Code::BadRequest);
            const TMessage refused = fCore.ChangeEvent(id, e);
            // Looked up again after the command instead of using `old`, which may no longer be
            // valid or hold the former values.
            const TEvent *now = fCore.Schedule().Timetables.FindEvent(id);
            return Answer(refused, [&] { return Json(now ? WebJson::FromEvent(*now) : QJsonObject{}); });
        });
    });
    http.route(QStringLiteral("/api/events/<arg>"), Method::Delete, [this](const QString &idText, Request request) {
        return Change(request, true, [&](const QJsonObject &) {
            const std::optional<int> id = IdIn(idText);
            if (!id || !fCore.Schedule().Timetables.FindEvent(*id))
                return NoEvent(idText);
            return Answer(fCore.DeleteEvent(*id), [&] { return Json(QJsonObject{}); });
        });
    });

    // The calendar.
    http.route(QStringLiteral("/api/calendar"), Method::Post, [this](Request request) {
        return Change(request, true, [&](const QJsonObject &body) {
            TCalendarEntry entry;
            if (const QString wrong = WebJson::ToCalendarEntry(body, entry); !wrong.isEmpty())
                return Refuse(wrong, Code::BadRequest);
            // The core takes a list, here of one. The answer is the whole calendar, in which the
            // new entry appears with its id.
            return Answer(fCore.AddCalendarEntries({entry}), [&] { return Json(Calendar(), Code::Created); });
        });
    });
    http.route(QStringLiteral("/api/calendar/<arg>"), Method::Put, [this](const QString &idText, Request request) {
        return Change(request, true, [&](const QJsonObject &body) {
            // By the entry's own id: another's deletion meanwhile changes no other day.
            const std::optional<int> id = IdIn(idText);
            const qsizetype at = id ? fCore.Schedule().Calendar.IndexOf(*id) : -1;
            if (at < 0)
                return NoEntry(idText);
            // Starts empty, unlike a changed event: the body must describe the whole entry, and
            // nothing is carried over from the old one.
            TCalendarEntry entry;
            if (const QString wrong = WebJson::ToCalendarEntry(body, entry); !wrong.isEmpty())
                return Refuse(wrong, Code::BadRequest);
            return Answer(fCore.ChangeCalendarEntry(size_t(at), entry), [&] { return Json(Calendar()); });
        });
    });
    http.route(QStringLiteral("/api/calendar/<arg>"), Method::Delete, [this](const QString &idText, Request request) {
        return Change(request, true, [&](const QJsonObject &) {
            const std::optional<int> id = IdIn(idText);
            const qsizetype at = id ? fCore.Schedule().Calendar.IndexOf(*id) : -1;
            if (at < 0)
                return NoEntry(idText);
            // The index serves for this one call; no other request comes between lookup and
            // command, as both run in one go on the UI thread.
            return Answer(fCore.DeleteCalendarEntry(size_t(at)), [&] { return Json(Calendar()); });
        });
    });
}
