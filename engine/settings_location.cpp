/*
 * Joins the platform's per-user base folder with the company and product names; even asking for
 * the file's name creates that folder.
 */
#include "engine/settings_location.h"

#include "engine/product.h"

#include <QDir>
#include <QStandardPaths>

QString SettingsPath()
{
#ifdef Q_OS_WIN
    // APPDATA comes with backslashes, while the pieces joined below use "/".
    const QString base = QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
#else
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
#endif
    const QString path = base + u'/' + QLatin1String(kCompanyName) + u'/' +
                         QLatin1String(kProductName) + u'/';
    QDir().mkpath(path);
    return path;
}

QString DefaultSettingsFile()
{
    return SettingsPath() + QStringLiteral("settings.xml");
}
