/*
 * Reads the command line in two steps that share fParser: Read parses the arguments and fills
 * fOptions, and when it returns false, Answer prints the error, the help or the version. Answer
 * must follow Read, as it prints what that parse left behind.
 */
#include "command_line.h"

#include "settings_location.h"

#include <QFileInfo>

#include <cstdio>

TCommandLine::TCommandLine()
    : fConfig(QStringLiteral("config"), tr("Runs the schedule in <file> instead of the user's settings.xml."),
              //: The value of --config, as --help shows it: --config <file>
              tr("file")),
      fHeadless(QStringLiteral("headless"),
                tr("Runs the schedule without a window or a display, and never writes its file.")),
      fHelp({QStringLiteral("h"), QStringLiteral("help")}, tr("Displays help on commandline options.")),
      fVersion({QStringLiteral("v"), QStringLiteral("version")}, tr("Displays version information."))
{
    fParser.setApplicationDescription(tr("Plays audio files at fixed times of day."));
    fParser.addOption(fHelp);
    fParser.addOption(fVersion);
    fParser.addOption(fConfig);
    fParser.addOption(fHeadless);
}

bool TCommandLine::Read(const QStringList &Arguments)
{
    // Unlike process(), parse() returns on an error instead of ending the program, which leaves
    // the printing to Answer.
    if (!fParser.parse(Arguments))
        return false;
    fOptions.Headless = fParser.isSet(fHeadless);
    // An absent or empty --config leaves the path empty. A relative one is fixed here against the
    // current directory, so a later change of directory does not move it.
    fOptions.SettingsFile = fParser.isSet(fConfig) && !fParser.value(fConfig).isEmpty()
                                ? QFileInfo(fParser.value(fConfig)).absoluteFilePath()
                                : QString();
    return !fParser.isSet(fHelp) && !fParser.isSet(fVersion);
}

int TCommandLine::Answer()
{
    if (!fParser.errorText().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(fParser.errorText()));
        return 1;
    }
    if (fParser.isSet(fHelp))
        fParser.showHelp(0); // ends the program
    fParser.showVersion(); // ends the program
}
