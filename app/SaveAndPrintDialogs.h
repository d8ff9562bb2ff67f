// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's dialogs in which the user chooses where the picture goes: a file to save
// to, a printer to print on.

#include <QString>

class QPrinter;
class QWidget;

namespace app {

// "Speichern unter": PNG, SVG, PDF or CSV. Empty when the user cancels, or when a name
// typed with another suffix gets the chosen type's and the user does not want the file of
// that name replaced.
QString AskForSaveFile(QWidget* parent);

// "Drucken": sets `printer` up as the user chooses; false when the user cancels. The dialog
// is the export module's, like the printer (PrintOnePage).
bool AskForPrinter(QWidget* parent, QPrinter& printer);

} // namespace app
