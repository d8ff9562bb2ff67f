// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Three-phase records written as a data logger writes them: a time column and the phase
// voltages and currents, named by their headers or not. The voltages carry the flat top of
// the grid, the currents are those of rectifiers, unequal on the three phases, so the
// neutral carries their 3rd harmonics.

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "MeasurementTestSupport.h"

namespace measurement_test {

// Phase k (0, 1, 2) lags L1 by k·120°.
inline double PhaseAngle(double theta, int k) {
    return theta - static_cast<double>(k) * 2.0 * std::numbers::pi / 3.0;
}

// The rectifiers' loads on L1, L2, L3.
inline constexpr double kPhaseLoad[3] = {1.0, 0.8, 0.6};

// `headers`: the time column's and then u1, u2, u3, i1, i2, i3 (and, as an eighth, the
// neutral current's, which is then written too).
inline std::string ThreePhaseCsv(const std::vector<std::string>& headers, Sampling s = {}) {
    std::string text;
    for (std::size_t k = 0; k < headers.size(); ++k) {
        text += (k == 0 ? "" : ",") + headers[k];
    }
    text += "\n";
    for (std::size_t row = 0; row < s.rows; ++row) {
        const double theta = s.Theta(row);
        text += Number(static_cast<double>(row) * s.Step());
        for (int k = 0; k < 3; ++k) {
            text += "," + Number(FlatTopMains(PhaseAngle(theta, k)));
        }
        double sum = 0.0;
        for (int k = 0; k < 3; ++k) {
            const double current = kPhaseLoad[k] * RectifierCurrent(PhaseAngle(theta, k));
            sum += current;
            text += "," + Number(current);
        }
        if (headers.size() > 7) {
            text += "," + Number(-sum);
        }
        text += "\n";
    }
    return text;
}

inline const std::vector<std::string> kNamedHeaders = {"t",    "u_L1", "u_L2", "u_L3",
                                                       "i_L1", "i_L2", "i_L3"};

} // namespace measurement_test
