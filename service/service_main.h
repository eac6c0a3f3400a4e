#pragma once
// What the window's program and the service's share before either runs:
// the log, the command line's answers that need no schedule, and the
// schedule run without a window.

#include "service/command_line.h"

#include <optional>

// The log of a program that runs for months unattended: each line with its
// moment and its category (QT_MESSAGE_PATTERN, when set, decides), and each
// message on one line. Before anything logs.
void StartLog();
// The names the settings folder, the lock and --version go by.
void NameApplication();
// Answers what the command line asks that needs no schedule (--help,
// --version, a mistake; the web page's password and tokens) and its exit
// status; nothing when the program is to run.
std::optional<int> AnswerCommandLine(int argc, char *argv[], TCommandLine &CommandLine, const QStringList &Arguments);
// Runs the schedule without a window (and its web page with --listen) until
// SIGTERM or Ctrl+C; answers the exit status.
int RunService(int argc, char *argv[], const TOptions &Options);
