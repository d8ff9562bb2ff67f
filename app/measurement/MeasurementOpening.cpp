// SPDX-License-Identifier: GPL-3.0-or-later
#include "MeasurementOpening.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "ColumnDialog.h"
#include "MeasurementHost.h"
#include "MeasurementWindow.h"
#include "QtText.h"
#include "ThreePhaseChoice.h"
#include "ThreePhaseWindow.h"
#include "figures/MeasurementView.h"
#include "figures/ThreePhaseView.h"
#include "measurement/FileAnalysis.h"
#include "measurement/readers/ChannelFiles.h"
#include "measurement/readers/SampledFile.h"

namespace app {

namespace {

// What the thread hands back. The thread writes it before it posts its end; the window's
// thread reads it after.
struct Outcome {
    std::optional<measurement::FilePreview> preview;
    std::shared_ptr<const figures::MeasurementView> view;
    figures::WindowFigures figures; // of the view, in `style`
    figures::FigureStyle style;
    // A three-phase record's, in place of `view`.
    std::shared_ptr<const figures::ThreePhaseView> threePhaseView;
    std::optional<measurement::Fault> failure; // Cancelled where the user stopped
    // The files were read, but the analysis found no answer (no fundamental, too short):
    // the question is asked again with what it found.
    bool analysisFailed = false;
};

// A look at the file, or why it cannot be had.
void TakePreview(measurement::Result<measurement::FilePreview> preview, Outcome& outcome) {
    if (preview.value) {
        outcome.preview = std::move(*preview.value);
    } else {
        outcome.failure = std::move(*preview.fault);
    }
}

// How far the thread has come, read by the progress dialog.
struct Progress {
    std::atomic<int> permille{0};
    std::atomic<bool> analysing{false};
    std::atomic<bool> cancelled{false};
};

class MeasurementLoad;

// A file shown already, read and analysed again: with another number of harmonics and the
// answers of its last reading, or (`ask`) after the question was asked again.
struct Again {
    ReadChoices choices;
    QString secondPath; // the other channel's file; empty when the file holds both
    bool secondIsCurrent = true;
    std::size_t harmonics = measurement::kDefaultHarmonics;
    bool ask = false;
    QPointer<MeasurementWindow> window;
    QPointer<ThreePhaseWindow> threePhaseWindow;
};

void StartLoad(const QString& path, const QString& key, MeasurementHost& host, QWidget* parent,
               std::optional<Again> again);

// What the question says when the analysis of a readable file found no answer.
QString AskAgainText(const QString& found) {
    return QCoreApplication::translate("MeasurementOpening",
                                       "Die Auswertung braucht eine Angabe: %1")
        .arg(found);
}

// What the progress dialog says while the file is read.
QString ReadingText() {
    return QCoreApplication::translate("MeasurementOpening", "„%1“ wird gelesen …");
}

struct OpenFiles {
    QHash<QString, QPointer<MeasurementWindow>> windows;
    QHash<QString, QPointer<ThreePhaseWindow>> threePhaseWindows;
    QHash<QString, QPointer<MeasurementLoad>> loads;
};

OpenFiles& Registry() {
    static OpenFiles files;
    return files;
}

QString KeyOf(const QString& path) {
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

// One file on its way to a window: the look at its head, the questions, the reading and
// the analysis, each step's work on a thread, the rest on the window's thread. A question
// is a dialog opened without a loop of its own; its answer carries the load on.
class MeasurementLoad final : public QObject {
public:
    MeasurementLoad(QString path, QString key, MeasurementHost& host, QWidget* parent,
                    std::optional<Again> again)
        : QObject(parent), path_(std::move(path)), key_(std::move(key)),
          fileName_(QFileInfo(path_).fileName()), host_(host), parentWindow_(parent),
          again_(std::move(again)) {
        progress_ = std::make_shared<Progress>();
        timer_.setInterval(40);
        connect(&timer_, &QTimer::timeout, this, &MeasurementLoad::ShowProgress);
        if (again_) {
            choices_ = again_->choices;
            secondPath_ = again_->secondPath;
            secondIsCurrent_ = again_->secondIsCurrent;
            harmonics_ = again_->harmonics;
        }
    }

    ~MeasurementLoad() override {
        progress_->cancelled = true;
        if (thread_.joinable()) {
            thread_.join();
        }
        delete question_.data();
        delete dialog_;
    }

    MeasurementLoad(const MeasurementLoad&) = delete;
    MeasurementLoad& operator=(const MeasurementLoad&) = delete;

    void Start() {
        dialog_ = new QProgressDialog(parentWindow_);
        dialog_->setObjectName(QStringLiteral("MeasurementProgress"));
        dialog_->setWindowTitle(
            QCoreApplication::translate("MeasurementOpening", "Messung öffnen"));
        dialog_->setLabelText(ReadingText().arg(fileName_));
        dialog_->setCancelButtonText(
            QCoreApplication::translate("MeasurementOpening", "Abbrechen"));
        dialog_->setWindowModality(Qt::NonModal);
        dialog_->setAutoClose(false);
        dialog_->setAutoReset(false);
        dialog_->setRange(0, 1000);
        dialog_->setMinimumDuration(300);
        dialog_->setValue(0);
        connect(dialog_, &QProgressDialog::canceled, this, [this] {
            progress_->cancelled = true;
            dialog_->hide();
        });
        timer_.start();
        if (again_ && !again_->ask) {
            Read();
            return;
        }
        const std::filesystem::path file = FileSystemPath(path_);
        Run([file](
                Outcome& outcome) { TakePreview(measurement::PreviewSampledFile(file), outcome); },
            [this] { Previewed(); });
    }

    void Raise() {
        for (QWidget* shown :
             {static_cast<QWidget*>(question_.data()), static_cast<QWidget*>(dialog_.data())}) {
            if (shown && shown->isVisible()) {
                shown->raise();
                shown->activateWindow();
                return;
            }
        }
    }

private:
    // Runs `work` on a thread, then `then` on this object's thread.
    void Run(std::function<void(Outcome&)> work, std::function<void()> then) {
        if (thread_.joinable()) {
            thread_.join();
        }
        then_ = std::move(then);
        thread_ = std::thread([this, work = std::move(work)] {
            try {
                work(outcome_);
            } catch (const std::bad_alloc&) {
                outcome_.view.reset();
                outcome_.failure = measurement::Fault::Of(
                    measurement::FaultKind::OutOfMemory,
                    QCoreApplication::translate("MeasurementOpening",
                                                "Für diese Datei reicht der Arbeitsspeicher nicht.")
                        .toStdString());
            } catch (const std::exception& e) {
                outcome_.view.reset();
                outcome_.failure = measurement::Fault::Of(
                    measurement::FaultKind::Internal,
                    QCoreApplication::translate("MeasurementOpening", "Interner Fehler: %1")
                        .arg(QString::fromUtf8(e.what()))
                        .toStdString());
            }
            QMetaObject::invokeMethod(
                this, [this] { then_(); }, Qt::QueuedConnection);
        });
    }

    void ShowProgress() {
        if (!dialog_ || progress_->cancelled) {
            return;
        }
        if (progress_->analysing && dialog_->maximum() != 0) {
            dialog_->setLabelText(
                QCoreApplication::translate("MeasurementOpening", "„%1“ wird ausgewertet …")
                    .arg(fileName_));
            dialog_->setRange(0, 0);
        }
        dialog_->setValue(progress_->analysing ? 0 : progress_->permille.load());
    }

    // While a question waits for the user the progress dialog has nothing to tell.
    void PauseProgress() {
        timer_.stop();
        // Its own timer would show it over the question a moment later: reset stops it.
        dialog_->reset();
        dialog_->hide();
    }

    void ResumeProgress() {
        dialog_->reset();
        dialog_->setRange(0, 1000);
        dialog_->setLabelText(ReadingText().arg(fileName_));
        dialog_->setValue(0);
        progress_->analysing = false;
        timer_.start();
    }

    void Previewed() {
        if (outcome_.failure || progress_->cancelled) {
            Finish();
            return;
        }
        if (outcome_.preview->columnNames.size() == 1 && secondPath_.isEmpty()) {
            AskForSecondFile();
            return;
        }
        AskOrRead();
    }

    void AskOrRead() {
        // Headers that name the three voltages and currents: a three-phase record, read
        // without a question unless the file asks for its step.
        const measurement::FilePreview& preview = *outcome_.preview;
        if (!again_ && secondPath_.isEmpty() && HeadersNameThreePhases(preview)) {
            choices_.threePhase = measurement::ThreePhaseOptions{};
            if (preview.stepDescriptions.size() >= 2) {
                Ask({});
            } else {
                Read();
            }
            return;
        }
        if ((again_ && again_->ask) || NeedsChoices(preview)) {
            Ask({});
        } else {
            Read();
        }
    }

    // The columns, step, factors and fundamental; `reason` says why it is asked again.
    void Ask(const QString& reason) {
        PauseProgress();
        auto* question =
            new ColumnDialog(*outcome_.preview, fileName_, parentWindow_, choices_, reason);
        question->setAttribute(Qt::WA_DeleteOnClose);
        question_ = question;
        connect(question, &QDialog::finished, this, [this, question](int answer) {
            if (answer != QDialog::Accepted) {
                progress_->cancelled = true;
                Finish();
                return;
            }
            choices_ = question->Choices();
            ResumeProgress();
            Read();
        });
        question->open();
    }

    // A file of one signal (a scope that writes one file per channel): the other signal is
    // asked for, from a second file of the same acquisition. The file's header tells
    // whether its signal is a current; otherwise it is taken as the voltage.
    void AskForSecondFile() {
        const measurement::FilePreview& preview = *outcome_.preview;
        const bool holdsCurrent = preview.currentColumn == std::size_t{0};
        PauseProgress();
        auto* question = new QFileDialog(
            parentWindow_,
            (holdsCurrent ? QCoreApplication::translate("MeasurementOpening", "Spannung u zu „%1“")
                          : QCoreApplication::translate("MeasurementOpening", "Strom i zu „%1“"))
                .arg(fileName_),
            QFileInfo(path_).absolutePath());
        question->setObjectName(QStringLiteral("SecondFileDialog"));
        question->setAttribute(Qt::WA_DeleteOnClose);
        question->setOption(QFileDialog::DontUseNativeDialog);
        question->setFileMode(QFileDialog::ExistingFile);
        question->setAcceptMode(QFileDialog::AcceptOpen);
        const auto text = [](const char* source) {
            return QCoreApplication::translate("MeasurementOpening", source);
        };
        question->setLabelText(QFileDialog::Accept,
                               text(QT_TRANSLATE_NOOP("MeasurementOpening", "Öffnen")));
        question->setLabelText(QFileDialog::Reject,
                               text(QT_TRANSLATE_NOOP("MeasurementOpening", "Abbrechen")));
        question->setLabelText(QFileDialog::FileName,
                               text(QT_TRANSLATE_NOOP("MeasurementOpening", "Dateiname:")));
        question->setLabelText(QFileDialog::LookIn,
                               text(QT_TRANSLATE_NOOP("MeasurementOpening", "Suchen in:")));
        question->setLabelText(QFileDialog::FileType,
                               text(QT_TRANSLATE_NOOP("MeasurementOpening", "Dateityp:")));
        const QString other =
            FromFileSystemPath(measurement::OtherChannelFile(FileSystemPath(path_)));
        if (!other.isEmpty()) {
            question->selectFile(other);
        }
        question_ = question;
        // The choice as the dialog accepted it: once it is hidden its selection may follow
        // its folder's listing again.
        auto chosen = std::make_shared<QStringList>();
        connect(question, &QFileDialog::filesSelected, this,
                [chosen](const QStringList& files) { *chosen = files; });
        connect(question, &QDialog::finished, this, [this, chosen, holdsCurrent](int answer) {
            if (answer != QDialog::Accepted || chosen->isEmpty()) {
                progress_->cancelled = true;
                Finish();
                return;
            }
            secondPath_ = chosen->first();
            secondIsCurrent_ = !holdsCurrent;
            ResumeProgress();
            AskOrRead();
        });
        question->open();
    }

    void Read() {
        measurement::FileAnalysisRequest request;
        request.file = FileSystemPath(path_);
        std::string name = fileName_.toStdString();
        std::string secondName;
        if (!secondPath_.isEmpty()) {
            request.secondFile = FileSystemPath(secondPath_);
            request.secondIsCurrent = secondIsCurrent_;
            secondName = QFileInfo(secondPath_).fileName().toStdString();
            name += " + " + secondName;
        }
        const ReadChoices& choices = choices_;
        request.reading.step = choices.step;
        std::shared_ptr<Progress> progress = progress_;
        progress->analysing = false;
        request.reading.progress = [progress](double fraction) {
            progress->permille = static_cast<int>(fraction * 1000.0);
            return !progress->cancelled;
        };
        request.analysing = [progress] { progress->analysing = true; };
        request.keepGoing = [progress] { return !progress->cancelled.load(); };
        if (choices.voltageColumn) {
            request.analysis.voltageColumn = std::to_string(*choices.voltageColumn + 1);
        }
        if (choices.currentColumn) {
            request.analysis.currentColumn = std::to_string(*choices.currentColumn + 1);
        }
        request.analysis.voltageScale = choices.voltageScale;
        request.analysis.currentScale = choices.currentScale;
        request.analysis.harmonics.harmonics = harmonics_;
        request.analysis.harmonics.fundamentalHz = choices.fundamentalHz;
        if (choices.threePhase) {
            request.threePhase = *choices.threePhase;
            request.threePhase->voltageScale = choices.voltageScale;
            request.threePhase->currentScale = choices.currentScale;
            request.threePhase->harmonics = request.analysis.harmonics;
        }
        // The figures are made with the view, in the program's style as it is now.
        const figures::FigureStyle style{host_.Colors(), host_.DecimalSeparator()};
        outcome_.failure.reset();
        outcome_.analysisFailed = false;
        Run(
            [request = std::move(request), name, secondName, progress, style](Outcome& outcome) {
                measurement::FileAnalysisResult result = measurement::AnalyzeFile(request);
                if (result.fault) {
                    measurement::Fault error = std::move(*result.fault);
                    if (error.file == measurement::FaultFile::Second && !error.Cancelled()) {
                        error.detail =
                            QCoreApplication::translate("MeasurementOpening",
                                                        "Die Datei „%1“ des zweiten Kanals: %2")
                                .arg(FromUtf8(secondName),
                                     FromUtf8(measurement::FaultMessage(error)))
                                .toStdString();
                        error.line = 0;
                        error.column = 0;
                    }
                    // Read and joined, the files gave the analysis no answer.
                    outcome.analysisFailed = progress->analysing && !error.Cancelled();
                    outcome.failure = std::move(error);
                    return;
                }
                const measurement::FileAnalysis& analysed = *result.value;
                if (analysed.threePhase) {
                    outcome.threePhaseView = std::make_shared<const figures::ThreePhaseView>(
                        figures::MakeThreePhaseView(analysed.record, *analysed.threePhase, name));
                    return;
                }
                if (!analysed.analysis.HasBoth()) {
                    outcome.failure = measurement::Fault::Of(
                        measurement::FaultKind::NotAnalysable,
                        QCoreApplication::translate(
                            "MeasurementOpening",
                            "Das Messfenster zeigt Spannung und Strom zusammen; die Datei enthält "
                            "nur eines der beiden Signale.")
                            .toStdString());
                    return;
                }
                outcome.view = std::make_shared<const figures::MeasurementView>(
                    figures::MakeMeasurementView(analysed.record, analysed.analysis, name));
                result.value.reset();
                outcome.figures = figures::MakeWindowFigures(outcome.view, style);
                outcome.style = style;
            },
            [this] { Analysed(); });
    }

    // The analysis found no answer in a file that could be read: the question again, with
    // what it found, where the file could be looked at; the user may give f1 or cancel.
    void Analysed() {
        if (outcome_.analysisFailed && !progress_->cancelled && outcome_.preview) {
            Ask(AskAgainText(FromUtf8(measurement::FaultMessage(*outcome_.failure))));
            return;
        }
        if (outcome_.analysisFailed && !progress_->cancelled && !outcome_.preview) {
            // Read again without a look at the file: the look first, then the question.
            const QString reason = FromUtf8(measurement::FaultMessage(*outcome_.failure));
            const std::filesystem::path file = FileSystemPath(path_);
            Run(
                [file](Outcome& outcome) {
                    TakePreview(measurement::PreviewSampledFile(file), outcome);
                },
                [this, reason] {
                    if (!outcome_.preview || progress_->cancelled) {
                        Finish();
                        return;
                    }
                    Ask(AskAgainText(reason));
                });
            return;
        }
        Finish();
    }

    void Finish() {
        timer_.stop();
        if (dialog_) {
            dialog_->hide();
        }
        if (again_ && again_->window) {
            again_->window->SetReanalysing(false);
        }
        if (again_ && again_->threePhaseWindow) {
            again_->threePhaseWindow->SetReanalysing(false);
        }
        Registry().loads.remove(key_);
        // Gone once the loop that runs now has its turn again; the error dialog below runs
        // a loop of its own, so nothing of this object is used after it.
        deleteLater();
        if (progress_->cancelled || (outcome_.failure && outcome_.failure->Cancelled())) {
            return; // stopped by the user: nothing to say, nothing changed
        }
        if (outcome_.failure) {
            const measurement::Fault failure = *outcome_.failure;
            host_.ShowError(fileName_, [failure](const QString& quoted) {
                return UnreadableFileText(quoted, failure);
            });
            return;
        }
        if (outcome_.threePhaseView) {
            ShowThreePhases();
            return;
        }
        if (!outcome_.view) {
            return;
        }
        // Read as one phase again, a file shown as three phases moves to the window of one,
        // which belongs where the old one did.
        QWidget* parent = parentWindow_;
        if (again_ && again_->threePhaseWindow) {
            parent = again_->threePhaseWindow->parentWidget();
            Registry().threePhaseWindows.remove(key_);
            again_->threePhaseWindow->close();
            again_.reset();
        }
        if (again_) {
            if (again_->window) {
                again_->window->ShowView(outcome_.view, std::move(outcome_.figures),
                                         outcome_.style);
                Follow(again_->window);
            }
            return;
        }
        auto* window = new MeasurementWindow(outcome_.view, host_, parent,
                                             std::move(outcome_.figures), outcome_.style);
        Follow(window);
        Registry().windows.insert(key_, window);
        window->show();
        window->raise();
        window->activateWindow();
        host_.FileShown(path_);
    }

    // A three-phase record: in the window that shows the file as three phases already, or
    // in a new one (that of one phase closing).
    void ShowThreePhases() {
        QWidget* parent = parentWindow_;
        if (again_) {
            if (again_->threePhaseWindow) {
                again_->threePhaseWindow->ShowView(outcome_.threePhaseView);
                Follow(again_->threePhaseWindow.data());
                return;
            }
            if (!again_->window) {
                return; // closed while it was read again
            }
            // The new window belongs where the old one did, which goes with its children.
            parent = again_->window->parentWidget();
            Registry().windows.remove(key_);
            again_->window->close();
        }
        auto* window = new ThreePhaseWindow(outcome_.threePhaseView, host_, parent);
        Follow(window);
        Registry().threePhaseWindows.insert(key_, window);
        window->show();
        window->raise();
        window->activateWindow();
        host_.FileShown(path_);
    }

    void Follow(ThreePhaseWindow* window) {
        Again again{choices_, secondPath_, secondIsCurrent_, harmonics_, false, nullptr, window};
        window->SetReanalysis([path = path_, key = key_, again,
                               &host = host_](std::size_t harmonics, bool ask) mutable {
            if (again.threePhaseWindow) {
                again.harmonics = harmonics;
                again.ask = ask;
                StartLoad(path, key, host, again.threePhaseWindow, again);
            }
        });
    }

    // Analysed again, the file is read with the answers given now (or asked anew); its
    // progress dialog stands over the window, and closing the window stops it.
    void Follow(MeasurementWindow* window) {
        Again again{choices_, secondPath_, secondIsCurrent_, harmonics_, false, window, nullptr};
        window->SetReanalysis([path = path_, key = key_, again,
                               &host = host_](std::size_t harmonics, bool ask) mutable {
            if (again.window) {
                again.harmonics = harmonics;
                again.ask = ask;
                StartLoad(path, key, host, again.window, again);
            }
        });
    }

    QString path_;
    QString key_;
    QString fileName_;
    MeasurementHost& host_;
    QPointer<QWidget> parentWindow_;
    std::optional<Again> again_;
    ReadChoices choices_;
    QString secondPath_;
    bool secondIsCurrent_ = true;
    std::size_t harmonics_ = measurement::kDefaultHarmonics;
    std::shared_ptr<Progress> progress_;
    QTimer timer_;
    QPointer<QProgressDialog> dialog_;
    QPointer<QDialog> question_;
    std::thread thread_;
    Outcome outcome_;
    std::function<void()> then_;
};

void StartLoad(const QString& path, const QString& key, MeasurementHost& host, QWidget* parent,
               std::optional<Again> again) {
    OpenFiles& files = Registry();
    if (MeasurementLoad* load = files.loads.value(key)) {
        load->Raise();
        return;
    }
    if (again && again->window) {
        again->window->SetReanalysing(true);
    }
    if (again && again->threePhaseWindow) {
        again->threePhaseWindow->SetReanalysing(true);
    }
    auto* load = new MeasurementLoad(path, key, host, parent, std::move(again));
    files.loads.insert(key, load);
    load->Start();
}

} // namespace

QString UnreadableFileText(const QString& quotedName, const measurement::Fault& fault) {
    // The place ("Zeile 7, Spalte 2: …") stands in the fault's message, in the program's
    // language.
    return QCoreApplication::translate("MeasurementOpening",
                                       "Die Datei „%1“ lässt sich nicht öffnen:\r%2")
        .arg(quotedName, FromUtf8(measurement::FaultMessage(fault)));
}

void OpenMeasurementFile(const QString& path, MeasurementHost& host, QWidget* parent) {
    OpenFiles& files = Registry();
    const QString key = KeyOf(path);
    if (MeasurementWindow* shown = files.windows.value(key)) {
        shown->show();
        shown->raise();
        shown->activateWindow();
        host.FileShown(path);
        return;
    }
    if (ThreePhaseWindow* shown = files.threePhaseWindows.value(key)) {
        shown->show();
        shown->raise();
        shown->activateWindow();
        host.FileShown(path);
        return;
    }
    StartLoad(path, key, host, parent, std::nullopt);
}

MeasurementWindow* WindowShowing(const QString& path) {
    return Registry().windows.value(KeyOf(path));
}

ThreePhaseWindow* ThreePhaseWindowShowing(const QString& path) {
    return Registry().threePhaseWindows.value(KeyOf(path));
}

bool IsOpening(const QString& path) {
    return !Registry().loads.value(KeyOf(path)).isNull();
}

} // namespace app
