#pragma once
// The program in the user's language: the first of the desktop's languages
// (LANGUAGE, LC_MESSAGES, LANG, as QLocale reads them) that Tavolin has, and
// Qt's own texts (Yes, No, the file dialog) in the same one. Anything not
// translated stays in English. The log and the files Tavolin writes are
// always in English.

class QCoreApplication;

// Installs the translators for the languages of QLocale() into `App`, which
// owns them, in place of any installed before. Logs the language chosen,
// unless `Log` is false (a command that only prints, as --help).
void InstallTranslations(QCoreApplication &App, bool Log = true);
