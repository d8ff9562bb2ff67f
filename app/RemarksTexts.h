// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The explanations that follow the drawing pass when a power button was pressed. UTF-8;
// lines are separated by a bare CR, an empty line is two CRs in a row.

#include <string_view>

namespace app {

std::string_view ActivePowerRemarks();             // "Wirkleistung"
std::string_view FieldReactivePowerRemarks();      // "Feld-Blindleistung"
std::string_view DistortionReactivePowerRemarks(); // "Verzerrungs-Blindleistung"
std::string_view ApparentPowerRemarks();           // "Scheinleistung"

} // namespace app
