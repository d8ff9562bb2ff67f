// SPDX-License-Identifier: GPL-3.0-or-later
#include "Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QSettings>
#include <QTranslator>
#include <QVariant>

#include <memory>
#include <string>

#include "ShownTextThroughQt.h"
#include "analysis/ShownText.h"

namespace app {

namespace {

// Settings key whose value is "de" or "en", as Code writes it; any other value reads back as no
// choice.
const QString kLanguageKey = QStringLiteral("Sprache");
// Built from translations/tervalonda_en.ts into the program's resources.
const QString kEnglishTranslation = QStringLiteral(":/translations/tervalonda_en.qm");

// The language of the last SetLanguage call, German before the first; only SetLanguage changes it.
UiLanguage current = UiLanguage::German;
// Owned by the application object; gone with it.
QPointer<QTranslator> programTranslator;
// Holds Qt's own German texts; the English branch leaves it empty and uses programTranslator
// alone.
QPointer<QTranslator> qtTranslator;

QString Code(UiLanguage language) {
    return language == UiLanguage::English ? QStringLiteral("en") : QStringLiteral("de");
}

// Uninstalls before deleting, so the application keeps no pointer to a freed translator; the slot
// ends null even when it was already empty.
void Remove(QPointer<QTranslator>& translator) {
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator.data();
    }
    translator = nullptr;
}

// On failure the unique_ptr still owns the translator and deletes it on return. On success the
// application object becomes its owner and the slot only watches it, so
// QCoreApplication::instance() must exist.
bool Install(QPointer<QTranslator>& slot, std::unique_ptr<QTranslator> translator) {
    if (!QCoreApplication::installTranslator(translator.get())) {
        return false;
    }
    translator->setParent(QCoreApplication::instance());
    slot = translator.release();
    return true;
}

} // namespace

// A C or POSIX message locale overrides the list and gives German even when the list starts with
// "en". Otherwise only the first entry that is German or English counts: for "fr-FR", "en-GB",
// "de" the loop skips "fr" and returns English, and a list with neither gives German.
UiLanguage ChooseLanguage(const QStringList& uiLanguages, const QString& messagesLocale) {
    if (messagesLocale.isEmpty() || messagesLocale == QLatin1String("C") ||
        messagesLocale.startsWith(QLatin1String("C.")) ||
        messagesLocale == QLatin1String("POSIX")) {
        return UiLanguage::German;
    }
    for (const QString& name : uiLanguages) {
        // Keeps the part before the first '-' or '_', so "en-GB" and "en_US" both become "en".
        const QString language = name.section(QChar(u'-'), 0, 0).section(QChar(u'_'), 0, 0);
        if (language.compare(QLatin1String("de"), Qt::CaseInsensitive) == 0) {
            return UiLanguage::German;
        }
        if (language.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0) {
            return UiLanguage::English;
        }
    }
    return UiLanguage::German;
}

UiLanguage EnvironmentLanguage() {
    QString messagesLocale;
    // The first of these variables that is set and not empty gives the message locale; with none
    // set it stays empty, which ChooseLanguage treats as German.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messagesLocale = qEnvironmentVariable(variable);
        if (!messagesLocale.isEmpty()) {
            break;
        }
    }
    return ChooseLanguage(QLocale::system().uiLanguages(), messagesLocale);
}

namespace {

// tervalonda/tervalonda.ini in the user's configuration folder, beside the recent files.
class Settings final : public QSettings {
public:
    Settings()
        : QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("tervalonda"),
                    QStringLiteral("tervalonda")) {}
};

} // namespace

std::optional<UiLanguage> StoredLanguage() {
    const QString stored = Settings().value(kLanguageKey).toString();
    if (stored == Code(UiLanguage::German)) {
        return UiLanguage::German;
    }
    if (stored == Code(UiLanguage::English)) {
        return UiLanguage::English;
    }
    return std::nullopt;
}

void StoreLanguage(UiLanguage language) {
    Settings().setValue(kLanguageKey, Code(language));
}

UiLanguage StartLanguage() {
    return StoredLanguage().value_or(EnvironmentLanguage());
}

// Both old translators are removed before anything new is loaded, so a failed load leaves no
// translation of the previous language installed.
bool SetLanguage(UiLanguage language) {
    Remove(programTranslator);
    Remove(qtTranslator);
    current = language;
    bool loaded = true;
    if (language == UiLanguage::English) {
        auto translator = std::make_unique<QTranslator>();
        loaded = translator->load(kEnglishTranslation) &&
                 Install(programTranslator, std::move(translator));
        // Qt's own texts are English as written.
    } else {
        auto translator = std::make_unique<QTranslator>();
        loaded = translator->load(QStringLiteral("qtbase_de"),
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                 Install(qtTranslator, std::move(translator));
    }
    // German needs no lookup: the texts are written in it. The numbers in sentences take the
    // regional decimal separator in every language.
    ConnectShownTextToQt();
    // When no program translator is installed (German chosen, or the English file failed to load
    // or install), the code without Qt is given no translator.
    if (language == UiLanguage::German || !programTranslator) {
        analysis::SetTextTranslator(nullptr);
    }
    return loaded;
}

UiLanguage CurrentLanguage() {
    return current;
}

QString TranslateWithoutApplication(UiLanguage language, const char* context, const char* source) {
    if (language == UiLanguage::English) {
        // Loaded on the first English text and kept: the command line asks for several.
        static const std::unique_ptr<QTranslator> english = [] {
            auto translator = std::make_unique<QTranslator>();
            return translator->load(kEnglishTranslation) ? std::move(translator) : nullptr;
        }();
        if (english) {
            const QString text = english->translate(context, source);
            // QTranslator::translate returns an empty string for a text it lacks; the German
            // source is returned then.
            if (!text.isEmpty()) {
                return text;
            }
        }
    }
    return QString::fromUtf8(source);
}

QString LanguageMenuTitle() {
    return QStringLiteral("Sprache – Language");
}

QString LanguageName(UiLanguage language) {
    return language == UiLanguage::English ? QStringLiteral("English") : QStringLiteral("Deutsch");
}

} // namespace app
