#pragma once
// `tavolin --set-password`, `--new-token NAME`, `--list-tokens` and
// `--revoke-token NAME`: who may use the web page and the API of the
// schedule in `SettingsFile`'s folder. Each does its work, says so on the
// terminal, and answers the exit status.

#include "service/command_line.h"

int AdministerWeb(const TOptions &Options, const QString &SettingsFile);
