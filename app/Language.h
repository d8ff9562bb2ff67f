// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language the program speaks. Its texts are written in German, the source language and
// the default; the English translation (translations/tervalonda_en.ts) is built into the
// program and loaded only when English is chosen. The choice: the one kept in the settings
// ("Sprache – Language" in the drawing surface's menu), else the desktop's where a
// translation exists, else German. Qt's own texts (dialogs, an edit's menu) follow in the
// same language from Qt's translations. The decimal separator is a matter of the regional
// format and follows it whatever the language.
//
// Qt code marks its texts with tr(), QT_TR_NOOP or QCoreApplication::translate (and
// QT_TRANSLATE_NOOP); code without Qt goes through analysis::ShownText, which this unit
// connects to the same translation.

#include <QString>
#include <QStringList>

#include <optional>

namespace app {

enum class UiLanguage { German, English };

// The language of the environment as gettext reads it: LANGUAGE, then LC_ALL, LC_MESSAGES and
// LANG (Qt's uiLanguages). The first entry with a translation decides; a C or POSIX message
// locale, where LANGUAGE counts for nothing, and an environment without a translated language
// give German.
UiLanguage EnvironmentLanguage();

// The same choice among `uiLanguages` (BCP 47 names such as "en-GB", "de"), for a message
// locale `messagesLocale` (the first of LC_ALL, LC_MESSAGES, LANG that is set).
UiLanguage ChooseLanguage(const QStringList& uiLanguages, const QString& messagesLocale);

// The language kept in the settings, nothing when the user never chose one (or the entry is
// not one this program knows).
std::optional<UiLanguage> StoredLanguage();
void StoreLanguage(UiLanguage language);

// The stored language, else the environment's.
UiLanguage StartLanguage();

// Makes `language` the program's: the program's and Qt's translations of it replace those of
// an earlier call (Qt then tells every window with a LanguageChange event), and the code
// without Qt translates through it too. Needs the application object. False when a
// translation could not be loaded (the texts are then German).
bool SetLanguage(UiLanguage language);

// The language last set (German before the first call).
UiLanguage CurrentLanguage();

// `source` of `context` in `language`, before the application object exists (the command
// line's --help and --version): the translation is loaded just for this.
QString TranslateWithoutApplication(UiLanguage language, const char* context, const char* source);

// "Sprache – Language": the same in both languages, so that anyone finds it.
QString LanguageMenuTitle();
// Each language's own name: "Deutsch", "English".
QString LanguageName(UiLanguage language);

} // namespace app
