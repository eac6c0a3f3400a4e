#include "settings_location.h"

#include "product.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString SettingsPath()
{
#ifdef Q_OS_WIN
    const QString base = QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
#else
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
#endif
    const QString path = base + u'/' + QLatin1String(kCompanyName) + u'/' +
                         QLatin1String(kProductName) + u'/';
    QDir().mkpath(path);
    return path;
}

namespace {
QString &chosenFile()
{
    static QString file;
    return file;
}
} // namespace

QString SettingsFile()
{
    return chosenFile().isEmpty() ? SettingsPath() + QStringLiteral("settings.xml") : chosenFile();
}

void UseSettingsFile(const QString &File)
{
    chosenFile() = File.isEmpty() ? QString() : QFileInfo(File).absoluteFilePath();
}
