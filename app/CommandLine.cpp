// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QUrl>

#include "Language.h"
#include "RecentFiles.h"

#include "measurement/cli/AnalyzeUsage.h"
#include "measurement/cli/ThreePhaseCommand.h"

namespace app {

namespace {

// The command line speaks the environment's language; no settings are read for it, and the
// window's language is not set yet when it answers.
QString Tr(const char* source) {
    // The result is a QString in the environment's language, so help and errors can be printed
    // before any QApplication exists.
    return TranslateWithoutApplication(EnvironmentLanguage(), "CommandLine", source);
}

} // namespace

// The window's own part comes first. The usage texts of the analysis command and the three-phase
// command follow unchanged, each translated in the "Messung" context rather than "CommandLine".
QString CommandLineHelpText() {
    return Tr(QT_TRANSLATE_NOOP(
               "CommandLine",
               "Aufruf: tervalonda [Optionen] [DATEI…]\n"
               "       tervalonda --analyze DATEI… [Optionen der Analyse]\n"
               "\n"
               "TERVALONDA – Lehrprogramm zur elektrischen Leistung bei nichtsinusförmiger "
               "Spannung\n"
               "und nichtsinusförmigem Strom. Ohne Optionen öffnet sich das Programmfenster.\n"
               "\n"
               "Dateien:\n"
               "  DATEI…                  Öffnet die Dateien im Programmfenster wie „Öffnen …“ "
               "(Strg+O):\n"
               "                          eine Signaldatei (.tervalonda) übernimmt ihre 14 "
               "Koeffizienten\n"
               "                          in die Eingabefelder. Der Inhalt entscheidet, nicht "
               "die Endung.\n"
               "                          Jede andere Datei ist eine Messung (Oszilloskop, "
               "Simulator,\n"
               "                          Tabelle, WAV) und öffnet sich in einem Messfenster; "
               "eine\n"
               "                          Zeitspalte gilt in Sekunden, wenn die Datei keine "
               "andere\n"
               "                          Einheit nennt.\n"
               "                          Eigene Beispiele: Signaldateien im Ordner\n"
               "                          ~/.local/share/tervalonda/Beispiele stehen im Menü "
               "„Beispiele“.\n"
               "\n"
               "Optionen:\n"
               "  -h, --help              Zeigt diese Hilfe an und beendet das Programm.\n"
               "  -v, --version           Zeigt die Version an und beendet das Programm.\n")) +
           TranslateWithoutApplication(EnvironmentLanguage(), "Messung",
                                       measurement::kAnalyzeUsage) +
           TranslateWithoutApplication(EnvironmentLanguage(), "Messung",
                                       measurement::kThreePhaseUsage);
}

// The version line also goes through the translator, so a translation may word it differently.
QString VersionText() {
    return Tr(QT_TRANSLATE_NOOP("CommandLine", "TERVALONDA 8.1 (Version 08.01, Stand 06.09.15)\n"
                                               "Lizenz: GPL-3.0-or-later\n"));
}

namespace {

// The parser of the window's command line: --help and --version, and files.
void SetUp(QCommandLineParser& parser) {
    // "-reverse" or "-stylesheet" are Qt's own words, not runs of one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Both FilesToOpen and ReadCommandLine use this setup, so both split the same arguments into
    // options and files in the same way. With ParseAsLongOptions, "-xyz" is one option named
    // "xyz", not x, y and z.
    parser.addPositionalArgument(Tr(QT_TRANSLATE_NOOP("CommandLine", "DATEI")),
                                 Tr(QT_TRANSLATE_NOOP("CommandLine", "Zu öffnende Datei")),
                                 Tr(QT_TRANSLATE_NOOP("CommandLine", "[DATEI…]")));
}

// The options that QApplication takes out of the arguments itself (with one dash or two),
// those followed by a value and those without one.
bool IsToolkitOption(const QString& name, bool& takesValue) {
    // Options in withValue use up the following argument unless their value is joined with "=".
    // Options in flags use up nothing.
    static const QStringList withValue = {
        QStringLiteral("platform"),      QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"), QStringLiteral("plugin"),
        QStringLiteral("qmljsdebugger"), QStringLiteral("qwindowgeometry"),
        QStringLiteral("qwindowicon"),   QStringLiteral("qwindowtitle"),
        QStringLiteral("session"),       QStringLiteral("display"),
        QStringLiteral("geometry"),      QStringLiteral("style"),
        QStringLiteral("stylesheet"),    QStringLiteral("name"),
        QStringLiteral("title"),         QStringLiteral("visual"),
        QStringLiteral("ncols"),         QStringLiteral("cmap"),
        QStringLiteral("dialogs")};
    static const QStringList flags = {QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                      QStringLiteral("nograb"), QStringLiteral("dograb"),
                                      QStringLiteral("sync")};
    // takesValue is written on every call, and it is false for a name that is not a toolkit
    // option.
    takesValue = withValue.contains(name);
    return takesValue || flags.contains(name);
}

// The arguments without the toolkit's own options, so that the rest can be checked before
// the toolkit (and a display) is there.
QStringList WithoutToolkitOptions(const QStringList& arguments) {
    // Example: {"tervalonda", "-style", "fusion", "--stylesheet=a.qss", "a.csv"} leaves
    // {"tervalonda", "a.csv"}. The program name, every argument not starting with '-', and a lone
    // "-" are always kept.
    QStringList rest;
    bool optionsEnded = false;
    for (qsizetype k = 0; k < arguments.size(); ++k) {
        const QString& argument = arguments[k];
        if (k == 0 || optionsEnded || !argument.startsWith(QLatin1Char('-')) ||
            argument.size() < 2) {
            rest << argument;
            continue;
        }
        // "--" stays in the list so that the parser also treats everything after it as files.
        // Nothing after it is taken for a toolkit option.
        if (argument == QStringLiteral("--")) {
            optionsEnded = true;
            rest << argument;
            continue;
        }
        // One or two leading dashes are dropped. "---style" keeps a dash in its name and so is not
        // a toolkit option.
        QString name = argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
        const qsizetype equals = name.indexOf(QLatin1Char('='));
        if (equals >= 0) {
            name.truncate(equals);
        }
        bool takesValue = false;
        if (!IsToolkitOption(name, takesValue)) {
            rest << argument;
        } else if (takesValue && equals < 0) {
            // The value is skipped along with its option. If such an option is the last argument,
            // the loop simply ends.
            ++k; // its value
        }
    }
    return rest;
}

// An unknown option as the user wrote it ("--analyse", not the parser's "analyse").
QString AsWritten(const QStringList& arguments, const QString& name) {
    // The first argument whose part before any "=" is the name with one or two dashes is returned.
    // Example: for "--analyse=3" the parser reports "analyse", and this gives back "--analyse". If
    // nothing matches, the parser's own name is used.
    for (const QString& argument : arguments) {
        const QString bare = argument.section(QLatin1Char('='), 0, 0);
        if (bare == QStringLiteral("-") + name || bare == QStringLiteral("--") + name) {
            return bare;
        }
    }
    return name;
}

} // namespace

QStringList FilesToOpen(const QStringList& arguments) {
    QCommandLineParser parser;
    SetUp(parser);
    // The outcome of parsing is not looked at here. Whatever the parser counts as a positional
    // argument is returned. Help and version are not declared in this parser.
    parser.parse(arguments);
    QStringList files;
    for (const QString& argument : parser.positionalArguments()) {
        const QUrl url(argument);
        const bool fileUrl = argument.startsWith(QStringLiteral("file:")) && url.isLocalFile();
        files << AbsoluteFilePath(fileUrl ? url.toLocalFile() : argument);
    }
    return files;
}

std::optional<CommandLineOutcome> ReadCommandLine(const QStringList& given,
                                                  bool toolkitOptionsRemoved) {
    const QStringList arguments = toolkitOptionsRemoved ? given : WithoutToolkitOptions(given);
    QCommandLineParser parser;
    SetUp(parser);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  Tr(QT_TRANSLATE_NOOP("CommandLine", "Zeigt diese Hilfe an.")));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     Tr(QT_TRANSLATE_NOOP("CommandLine", "Zeigt die Version an.")));
    parser.addOption(help);
    parser.addOption(version);
    const bool understood = parser.parse(arguments);
    // Help and version are asked before any problem, so they are answered even when another
    // argument in the same call is wrong.
    if (parser.isSet(help)) {
        return CommandLineOutcome{0, CommandLineHelpText(), {}};
    }
    if (parser.isSet(version)) {
        return CommandLineOutcome{0, VersionText(), {}};
    }
    QString problem;
    // Only the first unknown option is named, in the form the user typed it. Any other parse
    // failure is reported with the parser's own message.
    if (!parser.unknownOptionNames().isEmpty()) {
        problem = Tr(QT_TRANSLATE_NOOP("CommandLine", "Unbekannte Option: %1"))
                      .arg(AsWritten(arguments, parser.unknownOptionNames().first()));
    } else if (!understood) {
        problem = parser.errorText();
    }
    if (problem.isEmpty()) {
        // Nothing to print: the caller goes on to start the window.
        return std::nullopt;
    }
    // Exit code 2 and a message on standard error that points to --help. Standard output stays
    // empty.
    return CommandLineOutcome{
        2,
        {},
        Tr(QT_TRANSLATE_NOOP("CommandLine",
                             "tervalonda: %1\n„tervalonda --help“ zeigt die Optionen.\n"))
            .arg(problem)};
}

} // namespace app
