#pragma once
// The program's one window: the two input panels on the left, the drawing surface to their
// right and the row of command buttons along the bottom. It owns the program-wide state
// and hands it to the pure analysis and drawing code as arguments.

#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "FormLayout.h"
#include "analysis/SignalSpectrum.h"
#include "diagrams/ColorScheme.h"

class QPushButton;

namespace app {

class CoefficientEdit;
class MessageDialogs;
class QtCanvas;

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
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildControls();
    void FormCreate();
    void ApplyColorScheme();
    void FitOuterSize();
    void ReadDecimalSeparator();

    void WritePanel(InputPanel& panel, const analysis::SignalSpectrum& signal,
                    const analysis::EffectiveValues& values, std::string_view unit);

    void AcceptEdit(CoefficientEdit& edit);
    void click_focus(CoefficientEdit* edit);
    void ext_key(CoefficientEdit* edit);
    void ext_exit(CoefficientEdit* edit, Qt::FocusReason reason);

    void RunPowerCommand(bool diagrams::PowerHighlight::*flag, std::string_view remarks);
    QPoint DialogPosition() const;

    void BringToFront();
    void ShowValidityNotice(bool balanceValid);

    MessageDialogs& dialogs_;
    std::string decimalSeparator_ = ".";

    QImage picture_;
    std::unique_ptr<QtCanvas> canvas_;

    InputPanel voltagePanel_;
    InputPanel currentPanel_;
    std::array<QPushButton*, 7> buttons_{};

    // The control that a refused entry kept from taking the focus; its mouse press that
    // caused the move is swallowed, so its command does not run.
    QPointer<QWidget> refusedFocusTarget_;
    // The edit whose entry was refused by the last AcceptEdit, if it was.
    QPointer<CoefficientEdit> refusedEdit_;

    bool outerSizeFitted_ = false;
    bool closing_ = false;
};

} // namespace app
