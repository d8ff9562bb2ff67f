// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 29 quantities of the comparison of power definitions (IEEE Std 1459, Fryze, Budeanu
// and the table), each with its symbol, formula, unit and text form. The comparison window
// and the measurement window list the same quantities; only the formulas that sum over the
// components end differently (with the 3rd harmonic, or with the H-th).

#include <QCoreApplication>
#include <QString>

#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include "QtText.h"
#include "analysis/NumberFormat.h"
#include "analysis/PowerDefinitions.h"

namespace app {

enum class QuantityForm { Power, Ratio, Percent };

struct PowerQuantity {
    int group; // 0 IEEE 1459, 1 Fryze, 2 Budeanu and the table
    const char* symbol;
    const char* formula;
    const char* unit;
    QuantityForm form;
    std::optional<long double> (*value)(const analysis::PowerDefinitions&);
};

// The formulas that sum over the components, as the window writes them.
struct ComponentSumFormulas {
    const char* voltage;         // U
    const char* current;         // I
    const char* voltageRest;     // UH
    const char* currentRest;     // IH
    const char* diagonalSquares; // ΣSn²
};

#define TERVALONDA_FIGURE(member)                                                                  \
    [](const analysis::PowerDefinitions& d) -> std::optional<long double> { return d.member; }

inline std::array<PowerQuantity, 29> PowerQuantities(const ComponentSumFormulas& sums) {
    using Form = QuantityForm;
    return {{
        {0, "U", sums.voltage, "V", Form::Power, TERVALONDA_FIGURE(U)},
        {0, "I", sums.current, "A", Form::Power, TERVALONDA_FIGURE(I)},
        {0, "U1", "A1u / √2", "V", Form::Power, TERVALONDA_FIGURE(U1)},
        {0, "I1", "A1i / √2", "A", Form::Power, TERVALONDA_FIGURE(I1)},
        {0, "UH", sums.voltageRest, "V", Form::Power, TERVALONDA_FIGURE(UH)},
        {0, "IH", sums.currentRest, "A", Form::Power, TERVALONDA_FIGURE(IH)},
        {0, "THD_U", "UH / U1", "%", Form::Percent, TERVALONDA_FIGURE(THD_U)},
        {0, "THD_I", "IH / I1", "%", Form::Percent, TERVALONDA_FIGURE(THD_I)},
        {0, "P", "U0·I0 + Σ Uh·Ih·cos θh", "W", Form::Power, TERVALONDA_FIGURE(P)},
        {0, "P1", "U1·I1·cos θ1", "W", Form::Power, TERVALONDA_FIGURE(P1)},
        {0, "PH", "P − P1", "W", Form::Power, TERVALONDA_FIGURE(PH)},
        {0, "Q1", "U1·I1·sin θ1", "var", Form::Power, TERVALONDA_FIGURE(Q1)},
        {0, "S", "U·I", "VA", Form::Power, TERVALONDA_FIGURE(S)},
        {0, "S1", "U1·I1", "VA", Form::Power, TERVALONDA_FIGURE(S1)},
        {0, "SN", "√(S² − S1²)", "VA", Form::Power, TERVALONDA_FIGURE(SN)},
        {0, "DI", "U1·IH", "var", Form::Power, TERVALONDA_FIGURE(DI)},
        {0, "DV", "UH·I1", "var", Form::Power, TERVALONDA_FIGURE(DV)},
        {0, "SH", "UH·IH", "VA", Form::Power, TERVALONDA_FIGURE(SH)},
        {0, "PF", "P / S", "", Form::Ratio, TERVALONDA_FIGURE(PF)},
        {0, "PF1", "cos θ1", "", Form::Ratio, TERVALONDA_FIGURE(PF1)},
        {0, "SN/S1", "SN / S1", "", Form::Ratio, TERVALONDA_FIGURE(SNOverS1)},
        {1, "P", "U0·I0 + Σ Uh·Ih·cos θh", "W", Form::Power, TERVALONDA_FIGURE(P)},
        {1, "N = QF", "√(S² − P²)", "var", Form::Power, TERVALONDA_FIGURE(N)},
        {1, "S", "U·I", "VA", Form::Power, TERVALONDA_FIGURE(S)},
        {2, "QB", "Σ Uh·Ih·sin θh", "var", Form::Power, TERVALONDA_FIGURE(QB)},
        {2, "DB", "√(S² − P² − QB²)", "var", Form::Power, TERVALONDA_FIGURE(DB)},
        {2, "ΣSn²", sums.diagonalSquares, "V²A²", Form::Power, TERVALONDA_FIGURE(SumSn2)},
        {2, "Qd²", "S² − ΣSn²", "var²", Form::Power, TERVALONDA_FIGURE(Qd2)},
        {2, "P² + QB² − ΣSn²", "2·Σ Sn·Sm·cos(θn − θm)", "V²A²", Form::Power,
         TERVALONDA_FIGURE(CrossTerm)},
    }};
}

#undef TERVALONDA_FIGURE

// A quantity's value with its unit, "ENTFÄLLT" where it cannot be formed.
inline QString PowerQuantityText(const std::optional<long double>& value, QuantityForm form,
                                 const char* unit, std::string_view separator) {
    if (!value) {
        return QCoreApplication::translate("PowerDefinitionQuantities", "ENTFÄLLT");
    }
    // A ratio of a million or more (a tiny fundamental) is written in the exponent form: in
    // the fixed form it would run to thousands of digits.
    constexpr long double kFixedLimit = 1e6L;
    QString text;
    switch (form) {
    case QuantityForm::Power:
        text = FromUtf8(analysis::FormatNumber(*value, separator));
        break;
    case QuantityForm::Ratio:
        text = FromUtf8(std::fabs(*value) < kFixedLimit
                            ? analysis::FormatFixed(*value, 6, 0, separator)
                            : analysis::FormatExponent(*value, separator));
        break;
    case QuantityForm::Percent:
        text = std::fabs(*value) < kFixedLimit / 100.0L
                   ? FromUtf8(analysis::FormatPercent(*value, separator)).trimmed()
                   : FromUtf8(analysis::FormatExponent(100.0L * *value, separator));
        break;
    }
    const QString unitText = QString::fromUtf8(unit);
    return unitText.isEmpty() ? text : text + QChar(u' ') + unitText;
}

} // namespace app
