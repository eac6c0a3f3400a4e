/*
 * Installs up to two translators, one for the program's texts and one for Qt's, and can be called
 * again to change language. Both carry the object name kOurs, by which the next call finds and
 * removes them while leaving other translators of the application alone.
 */
#include "service/translations.h"

#include "engine/log.h"
#include "core/shown_text.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const char *const kOurs = "TavolinTranslator";

// Loads `name`_<language>.qm from `folder` for the first of `locale`'s
// languages that has one.
QTranslator *Load(QCoreApplication &App, const QLocale &Locale, const QString &Name, const QString &Folder)
{
    auto *translator = new QTranslator(&App);
    translator->setObjectName(QLatin1String(kOurs));
    if (translator->load(Locale, Name, QStringLiteral("_"), Folder) && QCoreApplication::installTranslator(translator))
        return translator;
    // A translator that did not load is deleted at once; as a child of App it would otherwise stay
    // until the application ends.
    delete translator;
    return nullptr;
}

} // namespace

void InstallTranslations(QCoreApplication &App, bool Log)
{
    for (QTranslator *old : App.findChildren<QTranslator *>(QLatin1String(kOurs), Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(old);
        delete old;
    }
    const QLocale locale;
    const QString ours = QStringLiteral(":/i18n");
    const QString name = QStringLiteral("tavolin");
    // English has a file too, for its plural forms ("1 event", "2 events").
    const QTranslator *own = Load(App, locale, name, ours);
    if (!own)
        own = Load(App, QLocale(QLocale::English), name, ours);
    // This Load installs Qt's texts as well as testing for them, so it stands first in the
    // condition and runs even when Log is false.
    if (!Load(App, locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) && Log &&
        own && !own->language().startsWith(QLatin1String("en")))
        qCInfo(lcSchedule).noquote() << "Qt's own texts have no translation for" << own->language()
                                     << "in" << QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (Log)
        qCInfo(lcSchedule).noquote() << "Languages asked for:" << locale.uiLanguages().join(QStringLiteral(", "))
                                     << "- shown in:" << (own ? own->language() : QStringLiteral("en"));
}
