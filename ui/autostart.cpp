/*
 * Turns starting at login on and off by writing or deleting one desktop entry file, whose presence
 * is the only state. AutostartFile gives the path that both StartsAtLogin and SetStartsAtLogin
 * use, so the test and the change speak of the same file. ExecQuoted prepares the program's path
 * for the entry's Exec line.
 */
#include "ui/autostart.h"

#include "engine/log.h"
#include "core/shown_text.h"
#include "storage/safe_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

// The surrounding quotes are part of the result, so callers add none: /opt/50% off/app comes back
// as "/opt/50%% off/app".
QString ExecQuoted(const QString &path)
{
    QString out;
    for (const QChar c : path) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            out += u'\\';
        else if (c == u'%')
            out += u'%'; // a field code otherwise
        out += c;
    }
    return u'"' + out + u'"';
}

QString AutostartFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/tavolin.desktop");
}

bool StartsAtLogin()
{
    // A folder of that name does not count, and the file's contents are not read.
    return QFileInfo(AutostartFile()).isFile();
}

QString SetStartsAtLogin(bool Start)
{
    const QString file = AutostartFile();
    QString error;
    QString why; // in English, for the log
    if (!Start) {
        QFile entry(file);
        // An entry that is already gone counts as success, so switching off twice gives no error.
        if (entry.exists() && !entry.remove()) {
            why = entry.errorString();
            error = QCoreApplication::translate("Autostart", "Could not remove %1: %2.").arg(file, why);
        }
    } else {
        const QByteArray text = QStringLiteral("[Desktop Entry]\n"
                                               "Type=Application\n"
                                               "Name=Tavolin\n"
                                               "Comment=Rings the bells of the schedule\n"
                                               "Exec=%1\n"
                                               "Icon=tavolin\n"
                                               "Terminal=false\n"
                                               "X-GNOME-Autostart-enabled=true\n")
                                    .arg(ExecQuoted(QCoreApplication::applicationFilePath()))
                                    .toUtf8();
        try {
            // mkpath also succeeds when the folder is there already. A write that throws
            // EFileError is turned into the returned text below.
            if (!QDir().mkpath(QFileInfo(file).path())) {
                why = QStringLiteral("the folder cannot be made");
                error = QCoreApplication::translate("Autostart", "Tavolin cannot start at login: the folder %1 cannot be made.")
                            .arg(QFileInfo(file).path());
            } else {
                WriteFileAtomically(file, text);
            }
        } catch (const EFileError &e) {
            why = e.message().English();
            error = QCoreApplication::translate("Autostart", "Tavolin cannot start at login: %1").arg(ShownText(e.message()));
        }
    }
    // An empty error is the one sign of success, so each failing branch above has to set it along
    // with why.
    if (!error.isEmpty())
        qCWarning(lcFile).noquote() << (Start ? "Cannot start at login:" : "Cannot stop starting at login:") << file
                                    << "-" << why;
    else
        qCInfo(lcFile).noquote() << (Start ? "Starts at login:" : "No longer starts at login:") << file;
    return error;
}
