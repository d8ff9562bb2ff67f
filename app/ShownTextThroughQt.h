// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The code without Qt shows its texts through analysis::ShownText (and writes the numbers in
// its sentences with the regional decimal separator); a binary that holds a copy of
// that code connects its copy to Qt's translation here. The program does it whenever its
// language changes (Language.cpp). A module loaded later with its own copies of analysis/,
// diagrams/ or measurement/ (their symbols are hidden, so the program's hook is not theirs)
// calls ConnectShownTextToQt once when it is loaded: QCoreApplication::translate answers from
// whatever translation the program has installed at the moment of each call, so the module
// follows every later change of language by itself.

#include <QCoreApplication>
#include <QLocale>

#include <string>

#include "analysis/ShownText.h"

namespace app {

inline std::string TranslateThroughQt(const char* context, const char* source) {
    return QCoreApplication::translate(context, source).toStdString();
}

// The regional decimal separator, as the program's edits take it.
inline std::string DecimalSeparatorThroughQt() {
    return QLocale::system().decimalPoint().toStdString();
}

inline void ConnectShownTextToQt() {
    analysis::SetTextTranslator(&TranslateThroughQt);
    analysis::SetDecimalSeparatorSource(&DecimalSeparatorThroughQt);
}

} // namespace app
