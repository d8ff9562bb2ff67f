// SPDX-License-Identifier: GPL-3.0-or-later
// The main window with a measurement opened through the module, as the program will show
// it, for a look on a real display (Xvfb with a window manager, screenshots), in the
// language the program would choose (LANG=en_US.UTF-8 for English).
//   measurement_window_look make FOLDER          writes rectifier.csv, dimmer.csv, sine.csv,
//                                                long.csv (149.5 periods, drawn in part) and
//                                                rigol.csv (asks which column is which),
//                                                drehstrom.csv (three phases by their
//                                                headers) and kanaele.csv (three phases in
//                                                unnamed columns)
//   measurement_window_look FILE [--black]       opens FILE over the main window
// Not a test: it runs until its windows are closed.

#include <QApplication>
#include <QDir>
#include <QTimer>

#include <cstdio>

#include "Language.h"
#include "MeasurementTestSupport.h"
#include "MessageDialogs.h"
#include "OpenMeasurement.h"
#include "StateMeasurementHost.h"
#include "ThreePhaseRecords.h"
#include "Unit1.h"

using namespace measurement_test;

int main(int argc, char** argv) {
    if (argc >= 3 && QByteArray(argv[1]) == "make") {
        const QDir folder(QString::fromLocal8Bit(argv[2]));
        const Sampling capture{5000, 5.0};
        const bool written =
            WriteFile(folder.filePath(QStringLiteral("rectifier.csv")),
                      TektronixCsv(RectifierCurrent, capture, FlatTopMains)) &&
            WriteFile(folder.filePath(QStringLiteral("dimmer.csv")),
                      TektronixCsv(DimmerCurrent, capture, FlatTopMains)) &&
            WriteFile(folder.filePath(QStringLiteral("sine.csv")),
                      KeysightCsv(SineCurrent, capture)) &&
            WriteFile(folder.filePath(QStringLiteral("long.csv")),
                      TektronixCsv(RectifierCurrent, Sampling{29900, 149.5}, FlatTopMains)) &&
            WriteFile(folder.filePath(QStringLiteral("rigol.csv")),
                      RigolCsv(DimmerCurrent, capture)) &&
            WriteFile(folder.filePath(QStringLiteral("drehstrom.csv")),
                      ThreePhaseCsv(kNamedHeaders, Sampling{4000, 10.0})) &&
            WriteFile(folder.filePath(QStringLiteral("kanaele.csv")),
                      ThreePhaseCsv({"t", "CH1", "CH2", "CH3", "CH4", "CH5", "CH6"}, capture));
        return written ? 0 : 1;
    }
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fputs("usage: measurement_window_look FILE [--black] | make FOLDER\n", stderr);
        return 2;
    }
    QApplication::setStyle(QStringLiteral("Fusion"));
    app::SetLanguage(app::StartLanguage());
    app::QtMessageDialogs dialogs;
    app::TForm1 form(dialogs);
    dialogs.SetParentWindow(&form);
    app::StateMeasurementHost host(form.State(), dialogs, form,
                                   [&form] { return form.CheckPendingEntry(); });
    if (argc > 2 && QByteArray(argv[2]) == "--black") {
        form.State().SetWhiteBackground(false);
    }
    form.show();
    const QString file = QString::fromLocal8Bit(argv[1]);
    QTimer::singleShot(300, &form,
                       [&] { app::OpenMeasurement(file, host, &form, MODULE_PROGRAM_FILE); });
    return QApplication::exec();
}
