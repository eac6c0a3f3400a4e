#pragma once
// Starting Tavolin when the user logs in: the desktop's autostart entry for
// this user ($XDG_CONFIG_HOME/autostart/tavolin.desktop, by the freedesktop.org
// autostart rules). The entry itself is the setting; settings.xml knows
// nothing of it.

#include <QString>

// A program path as the desktop entry rules want it in Exec: quoted, with
// ", `, $ and \ escaped by a backslash and % doubled.
QString ExecQuoted(const QString &path);
// Where the entry is.
QString AutostartFile();
// Whether the entry is there.
bool StartsAtLogin();
// Writes the entry, pointing at this very program, or removes it. Answers
// the error for the user, empty when it worked.
QString SetStartsAtLogin(bool Start);
