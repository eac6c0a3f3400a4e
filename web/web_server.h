#pragma once
// The web page and the JSON API of a running schedule (`--listen`): served
// on the UI thread's event loop by Qt's HTTP server, on one address, over
// HTTPS when a certificate and key are given (and only then on an address
// other than a loopback one). Every request but the page itself and its
// assets needs the page's session or an API token; every request of the
// page that changes something carries its CSRF token. Edits go through the
// core's commands and are saved as the window saves them.

#include "core/core.h"
#include "core/shown_text.h"
#include "web/web_auth.h"
#include "web/web_listener.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QSslConfiguration>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QTranslator>
#include <QTimer>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class QHttpServer;
class QHttpServerRequest;
class QHttpServerResponse;

struct TWebOptions {
    QHostAddress Address;
    quint16 Port = 0;
    QString CertificateFile, KeyFile; // both, or neither
    QString Folder;                   // where web-password and web-tokens are
    QStringList Hosts;                // names it answers as besides its address and the machine's (--listen-host)
};

// "127.0.0.1:8640", "[::1]:8640", "localhost:8640" into `Options`; answers
// what is wrong, or nothing.
QString ParseListenAddress(const QString &Text, TWebOptions &Options);

class TWebServer : public QObject {
    Q_OBJECT
public:
    TWebServer(TCore &Core, TWebOptions Options, QObject *parent = nullptr);
    ~TWebServer() override;

    // Starts serving; answers why it cannot (a non-loopback address without
    // a certificate, a certificate that cannot be read), or nothing. An
    // address it cannot listen on yet (its port taken by another program,
    // the address not up) is no reason: that is logged, the schedule goes on,
    // and it tries again every few seconds (Timings) until it listens.
    QString Start();
    // Asked before every edit; its answer, when not empty, refuses the edit
    // with 409 (the file changed on disk, or cannot be read).
    std::function<QString()> BeforeEdit;
    // Called when a change could not be saved, after it was made: the
    // schedule is to run what the file holds.
    std::function<void()> AfterFailedSave;
    // Where it listens, once it does ("http://127.0.0.1:8640").
    QString Url() const;
    quint16 Port() const;

private:
    enum class TNeed { Reading, Changing };
    struct TCaller {
        QString Session; // the session's id, or empty for a token
        QString Who;     // for the log: "the page from 10.0.0.5", "token office"
    };
    // The caller of `Request` when it may do what `Need` says; otherwise
    // the refusal (401, 403) in `Refusal`.
    std::optional<TCaller> Authorise(const QHttpServerRequest &Request, TNeed Need,
                                     std::unique_ptr<QHttpServerResponse> &Refusal);
    void Routes();
    // Whether a request names a host this service answers as (or none).
    bool AnswersAs(const QHttpServerRequest &Request) const;
    // "https://bells.school.lan:8640": where a request to this service comes from when sent by its page.
    QByteArray OriginOf(const QHttpServerRequest &Request) const;
    QHttpServerResponse LockedOut(const QString &Address);
    // What every answer carries besides its own headers.
    void Harden(QHttpServerResponse &Response) const;
    // One try at listening; a failure is logged (once while it stays the
    // same) and tried again later.
    void Listen();
    // Answers a reading request of a caller who may read.
    QHttpServerResponse Read(const QHttpServerRequest &Request, const std::function<QHttpServerResponse()> &Answer);
    // Does what a changing request asks, for a caller who may change and a
    // body that is a JSON object (or none); `Writes`: it changes the
    // schedule, so the revision the caller read (If-Match) and the file
    // must be as they were.
    QHttpServerResponse Change(const QHttpServerRequest &Request, bool Writes,
                               const std::function<QHttpServerResponse(const QJsonObject &)> &Do);

    // The status; with `Language`, its texts also in that language
    // ("nextShown", "soundProblemShown", each failure's "failureShown", each
    // output's "nameShown").
    QJsonObject Status(const TShownLanguage *Language = nullptr) const;
    // The language the page asks for its texts in (X-Tavolin-Language), when
    // Tavolin has it; nullptr otherwise.
    const TShownLanguage *LanguageOf(const QHttpServerRequest &Request) const;
    // The network outputs as the file declares them ({"outputs": [...]});
    // with `Language`, each problem also in that language ("problemShown").
    QJsonObject NetworkOutputs(const TShownLanguage *Language = nullptr) const;
    QJsonArray Timetables() const;
    QJsonArray Calendar() const;

    TCore &fCore;
    TWebOptions fOptions;
    // Tavolin's translations as the page has asked for them, by language.
    mutable std::map<QString, std::pair<std::unique_ptr<QTranslator>, TShownLanguage>> fLanguages;
    TWebAuth fAuth;
    // Password checks: one at a time, off the UI thread, on fAuth. The
    // destructor waits for the one under way; those behind it see
    // fStopping and end without a check.
    QThreadPool fChecks;
    std::atomic<bool> fStopping{false};
    int fLogins = 0; // logins asked for: the later are checked first
    std::unique_ptr<QHttpServer> fServer;
    quint64 fRevision = 1; // the schedule's changes, for 409 (If-Match)
    bool fTls = false;
    QSslConfiguration fTlsConfiguration;
    TWebListener::TLimits fLimits;
    QStringList fHosts; // the hosts a request may name (lower case, no port)
    QTimer fListenAgain;
    QString fListenError; // why the last try failed; empty once listening
};
