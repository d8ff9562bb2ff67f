// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one window: the two input panels on the left, the drawing surface to their
// right and the row of command buttons along the bottom. It owns the program-wide state
// and hands it to the pure analysis and drawing code as arguments.

#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "FormLayout.h"
#include "analysis/EntryHistory.h"
#include "analysis/SignalCoefficients.h"
#include "diagrams/ColorScheme.h"
#include "export/PictureExport.h"

class QMenu;
class QPrinter;
class QPushButton;
class QSinglePointEvent;

namespace app {

class CoefficientEdit;
class HelpWindow;
class MessageDialogs;
class PowerComparisonWindow;
class QtCanvas;
class WindowCommands;

class TForm1 final : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(MessageDialogs& dialogs, QWidget* parent = nullptr);
    ~TForm1() override;

    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // The program-wide state; it lives as long as the window.
    analysis::SignalSpectrum Voltage;
    analysis::SignalSpectrum Current;
    analysis::EffectiveValues VoltageEff;
    analysis::EffectiveValues CurrentEff;
    bool WhiteBackground = true;
    diagrams::ColorScheme Colors = diagrams::MakeColorScheme(true);
    diagrams::PowerHighlight Highlight;

    // The user's decimal separator, read at start and whenever the locale changes.
    const std::string& DecimalSeparator() const { return decimalSeparator_; }
    void SetDecimalSeparator(std::string separator) { decimalSeparator_ = std::move(separator); }

    // The drawing surface as it stands, everything drawn so far included.
    const QImage& Picture();

    // Recomputes the effective values, rewrites the value labels and all 14 edits from the
    // store, and clears the drawing surface.
    void UpdateEffectiveValues();

    // The drawing pass: brings the window to the front, refreshes the panels and clears the
    // surface, draws, then shows the validity notice; returns when the notice is closed.
    void DrawDiagrams();

    // The gate in front of everything that leaves an edit or acts elsewhere in the window.
    // An edit whose text is not the text the program wrote holds an entry nobody has
    // checked yet; this checks it as leaving the edit would (AcceptEdit). Returns false when
    // the entry was refused: its error has been shown, the focus is back in its edit, and
    // the caller must not act. True when the entry was stored or there was none. The
    // window's event filter runs it for presses that move the focus, context menus, drops
    // and shortcuts (QShortcut or QAction parented in this window); a command that input
    // does not reach that way calls it first itself.
    bool CheckPendingEntry();

    // What the surface shows: the last pass, or nothing since the surface was cleared.
    const std::optional<PassRecord>& ShownPass() const { return shownPass_; }

    // The commands of the context menus and the window's shortcuts. Each checks a pending
    // entry first and does nothing when it is refused.
    void CopyPicture();                  // Ctrl+C: picture and table to the clipboard
    void SaveAs();                       // Ctrl+S: asks for a file, then saves the pass
    void Print();                        // Ctrl+P: the print dialog, then one page
    void LoadExample(std::size_t index); // Ctrl+1 ...: replaces all 14 coefficients
    void UndoEntry();                    // Ctrl+Z: the last coefficient change back
    void RedoEntry();                    // Ctrl+Shift+Z
    void ShowHelp();                     // F1
    void ShowAbout();
    void ShowPowerComparison(); // F2

    // Saves the shown pass; the format follows the name's suffix. Empty on success, else
    // what went wrong (also shown to the user).
    QString SaveTo(const QString& path);

    // The file SaveAs saves to ("" when the user cancels) and the printer Print prints on
    // (false when cancelled). The real dialogs by default; tests put their own.
    std::function<QString()> ChooseSaveFile;
    std::function<bool(QPrinter&)> ChoosePrinter;

    // The window's commands as actions, with their shortcuts: the context menus are made
    // of them.
    WindowCommands& Commands() { return *commands_; }

    // Button handlers.
    void Bzeichnen_rechnenClick();
    void BwirkClick();
    void BfeldClick();
    void BverzClick();
    void BscheinClick();
    void BinvertierClick();
    void BendeClick();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void BuildControls();
    void FormCreate();
    void ApplyColorScheme();
    void FitOuterSize();
    void ReadDecimalSeparator();

    void WritePanel(InputPanel& panel, const analysis::SignalSpectrum& signal,
                    const analysis::EffectiveValues& values, std::string_view unit);

    // True when the entry was stored (or the edit showed the program's text).
    bool AcceptEdit(CoefficientEdit& edit);
    CoefficientEdit* PendingEdit() const;
    bool StopsInput(QObject* watched, QEvent* event);
    bool StopsPointer(QObject* watched, QSinglePointEvent* event);
    void click_focus(CoefficientEdit* edit);
    void ext_key(CoefficientEdit* edit);
    void ext_exit(CoefficientEdit* edit, Qt::FocusReason reason);

    void RunPowerCommand(bool diagrams::PowerHighlight::*flag, std::string_view remarks);
    QPoint DialogPosition() const;

    void BringToFront();
    void ShowValidityNotice(bool balanceValid);

    // Puts these coefficients in the store and refreshes everything that shows them.
    void ShowCoefficients(const analysis::Coefficients& coefficients);
    // False, after saying so, when nothing is drawn to copy, save or print.
    bool HasShownPass();

    MessageDialogs& dialogs_;
    std::string decimalSeparator_ = ".";

    QImage picture_;
    std::unique_ptr<QtCanvas> canvas_;

    std::optional<PassRecord> shownPass_;
    analysis::EntryHistory history_{{analysis::DefaultVoltage(), analysis::DefaultCurrent()}};
    std::unique_ptr<WindowCommands> commands_;
    QWidget* surface_ = nullptr; // the drawing surface's place, for screen readers
    QPointer<HelpWindow> help_;
    QPointer<PowerComparisonWindow> comparison_;

    InputPanel voltagePanel_;
    InputPanel currentPanel_;
    std::array<QPushButton*, 7> buttons_{};

    // A refusal's dialog is up: nothing else is checked meanwhile.
    bool refusalShown_ = false;
    // A refusal stopped the mouse press of the gesture under way: the rest of it (release,
    // moves, the double click, the context menu it opens) is swallowed, not checked again.
    bool gestureStopped_ = false;

    bool outerSizeFitted_ = false;
    bool closing_ = false;
};

} // namespace app
