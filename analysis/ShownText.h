// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts that the code without Qt shows to people (the table's words, messages) are written in
// German, the program's source language, and reach the screen through ShownText. The program
// that shows them sets a translator once it knows its user's language (the window: the
// translation of Qt's translation system, see app/Language.h); without one, every text is
// shown as written. This is the one piece of global state in the code without Qt: the
// language is the program's, not any one computation's, and the texts lie too deep (a
// reader's message, a table's header) to hand a translator down to each of them.
//
// The translation tools find the texts by the two names below: lupdate runs with
// "-tr-function-alias translate+=ShownText,QT_TRANSLATE_NOOP+=TERVALONDA_TRANSLATE_NOOP"
// (translations/update.sh), so both need string literals for the context and the text, just
// as QCoreApplication::translate does:
//
//     canvas.TextOut(x, y, analysis::ShownText("PowerTable", "Laufzahl"));
//     text = analysis::FillIn(analysis::ShownText("EntryReader", "Ihre Eingabe %1 ..."),
//     {entered});
//
// A text that stands in a table and is shown elsewhere is marked where it stands and looked
// up where it is shown, with the same context:
//
//     const char* const kHeader = TERVALONDA_TRANSLATE_NOOP("PowerTable", "ALLE");
//     canvas.TextOut(x, y, analysis::ShownText("PowerTable", kHeader));

#include <atomic>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

// Marks a German text for the translation tools and leaves it as it is.
#define TERVALONDA_TRANSLATE_NOOP(context, text) text

namespace analysis {

// The text to show for the German `source` (UTF-8) of `context`; the source itself where the
// translation has none. Called from any thread, so it must keep no state of its own.
using TextTranslator = std::string (*)(const char* context, const char* source);

namespace shown_text_detail {
inline std::atomic<TextTranslator> translator{nullptr};
} // namespace shown_text_detail

// Set by the program whenever its language changes (null: German as written). A library
// loaded as a module holds its own copy of this hook and needs the same call.
inline void SetTextTranslator(TextTranslator translator) {
    shown_text_detail::translator.store(translator, std::memory_order_release);
}

// Where the program's regional decimal separator comes from (null: "."). It may change
// while the program runs, so it is asked each time a number is written.
using DecimalSeparatorSource = std::string (*)();

namespace shown_text_detail {
inline std::atomic<DecimalSeparatorSource> decimalSeparator{nullptr};
} // namespace shown_text_detail

inline void SetDecimalSeparatorSource(DecimalSeparatorSource source) {
    shown_text_detail::decimalSeparator.store(source, std::memory_order_release);
}

// The decimal separator of numbers in shown sentences.
inline std::string ShownDecimalSeparator() {
    const DecimalSeparatorSource source =
        shown_text_detail::decimalSeparator.load(std::memory_order_acquire);
    return source ? source() : std::string(".");
}

// `source` in the user's language.
inline std::string ShownText(const char* context, const char* source) {
    const TextTranslator translator = shown_text_detail::translator.load(std::memory_order_acquire);
    return translator ? translator(context, source) : std::string(source);
}

// `text` with its placeholders %1 … %9 replaced by `arguments` in order, in one pass, so an
// argument that itself holds "%2" stays as it is. A sentence keeps its word order in every
// language because the argument's place is the translation's:
//
//     FillIn(ShownText("EntryReader", "Ihre Eingabe   %1\rist keine zulässige Zahl!"), {entered})
inline std::string FillIn(const std::string& text, const std::string_view* arguments,
                          std::size_t count) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(text[i + 1] - '1');
            if (index < count) {
                result += arguments[index];
                ++i;
                continue;
            }
        }
        result += text[i];
    }
    return result;
}

inline std::string FillIn(const std::string& text,
                          std::initializer_list<std::string_view> arguments) {
    return FillIn(text, arguments.begin(), arguments.size());
}

} // namespace analysis
