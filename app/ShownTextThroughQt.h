// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The code without Qt shows its texts through analysis::ShownText; a binary that holds a copy of
// that code connects its copy to Qt's translation here. The program does it whenever its
// language changes (Language.cpp). A module loaded later with its own copies of analysis/,
// diagrams/ or measurement/ (their symbols are hidden, so the program's hook is not theirs)
// calls ConnectShownTextToQt once when it is loaded: QCoreApplication::translate answers from
// whatever translation the program has installed at the moment of each call, so the module
// follows every later change of language by itself.

#include <QCoreApplication>

#include <string>

#include "analysis/ShownText.h"

namespace app {

inline std::string TranslateThroughQt(const char* context, const char* source) {
    return QCoreApplication::translate(context, source).toStdString();
}

inline void ConnectShownTextToQt() {
    analysis::SetTextTranslator(&TranslateThroughQt);
}

} // namespace app
