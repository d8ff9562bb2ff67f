// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include "measurement/cli/AnalyzeUsage.h"

namespace app {

QString CommandLineHelpText() {
    return QStringLiteral(
               "Aufruf: tervalonda [Optionen]\n"
               "       tervalonda --analyze DATEI… [Optionen der Analyse]\n"
               "\n"
               "TERVALONDA – Lehrprogramm zur elektrischen Leistung bei nichtsinusförmiger "
               "Spannung\n"
               "und nichtsinusförmigem Strom. Ohne Optionen öffnet sich das Programmfenster.\n"
               "\n"
               "Optionen:\n"
               "  -h, --help              Zeigt diese Hilfe an und beendet das Programm.\n"
               "  -v, --version           Zeigt die Version an und beendet das Programm.\n") +
           QString::fromUtf8(measurement::kAnalyzeUsage.data(),
                             static_cast<qsizetype>(measurement::kAnalyzeUsage.size()));
}

QString VersionText() {
    return QStringLiteral("TERVALONDA 8.1 (Version 08.01, Stand 06.09.15)\n"
                          "Lizenz: GPL-3.0-or-later\n");
}

std::optional<CommandLineOutcome> ReadCommandLine(const QStringList& arguments,
                                                  bool toolkitOptionsRemoved) {
    QCommandLineParser parser;
    // "-reverse" or "-stylesheet" are Qt's own words, not runs of one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Zeigt diese Hilfe an."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Zeigt die Version an."));
    parser.addOption(help);
    parser.addOption(version);
    const bool understood = parser.parse(arguments);
    if (parser.isSet(help)) {
        return CommandLineOutcome{0, CommandLineHelpText(), {}};
    }
    if (parser.isSet(version)) {
        return CommandLineOutcome{0, VersionText(), {}};
    }
    if (!toolkitOptionsRemoved) {
        return std::nullopt;
    }
    QString problem;
    if (!parser.unknownOptionNames().isEmpty()) {
        problem = QStringLiteral("Unbekannte Option: %1").arg(parser.unknownOptionNames().first());
    } else if (!parser.positionalArguments().isEmpty()) {
        problem =
            QStringLiteral("Unerwartetes Argument: %1").arg(parser.positionalArguments().first());
    } else if (!understood) {
        problem = parser.errorText();
    }
    if (problem.isEmpty()) {
        return std::nullopt;
    }
    return CommandLineOutcome{
        2,
        {},
        QStringLiteral("tervalonda: %1\n„tervalonda --help“ zeigt die Optionen.\n").arg(problem)};
}

} // namespace app
