// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace app {

// Qt looks a translation up by the exact source text in the context "HelpWindow", so any edit to
// this German HTML, even a single space, leaves the English translation unused until the
// translation file holds the new text. The markup is rich text for the QTextBrowser that
// Retranslate fills.
QString HelpText() {
    return QCoreApplication::translate("HelpWindow", R"(<h2>TERVALONDA – Hilfe</h2>
<p>Das Programm zeigt, wie sich die Leistung zusammensetzt, wenn Spannung und Strom nicht
sinusförmig sind. Beide werden als Fourier-Reihe eingegeben: Gleichanteil A0 und die
1. bis 3. Harmonische mit Scheitelwert An und Phasenwinkel Ø_n in Grad.</p>

<h3>Werte eingeben</h3>
<ul>
<li>Ein Wert wird übernommen, wenn das Eingabefeld verlassen wird (Tab, Eingabetaste oder
Klick in ein anderes Feld).</li>
<li>Als Dezimaltrennzeichen gelten Komma und Punkt, z.&nbsp;B. <code>12,5</code> oder
<code>1.25E+1</code>.</li>
<li>Erlaubt sind Werte von -1E+10 bis +1E+10. Ein ungültiger Wert wird mit einer Meldung
abgelehnt; der Cursor bleibt dann im Feld, bis der Wert korrigiert ist.</li>
<li>Effektivwerte und Klirrfaktoren stehen sofort neben den Feldern; die Zeichnung
verschwindet bis zum nächsten „Rechnen“.</li>
</ul>

<h3>Schaltflächen</h3>
<ul>
<li><b>Rechnen</b>: zeichnet Zeitverläufe, Amplituden- und Phasenspektren und die Tabelle
der Leistungen und sagt, ob S² = P² + Qf² + Qd² gilt.</li>
<li><b>Wirkleistung</b>, <b>Feld-Blindleistung</b>, <b>Verzerrungs-Blindleistung</b>,
<b>Scheinleistung</b>: zeichnen ebenso, heben die Spalte der Größe hervor und erklären
sie.</li>
<li><b>Invertieren</b>: wechselt zwischen weißem und schwarzem Hintergrund.</li>
<li><b>Beenden</b>: schließt das Programm.</li>
</ul>

<h3>Tastenkürzel</h3>
<table>
<tr><td>Strg+C</td><td>Bild und Tabelle kopieren (im Eingabefeld mit Markierung: den markierten
Text)</td></tr>
<tr><td>Strg+S</td><td>Speichern unter … (PNG, SVG, PDF, CSV)</td></tr>
<tr><td>Strg+P</td><td>Drucken …</td></tr>
<tr><td>Strg+O</td><td>Öffnen … (Signaldatei oder Messung)</td></tr>
<tr><td>Strg+Umschalt+S</td><td>Signal speichern … (die 14 Koeffizienten als Datei)</td></tr>
<tr><td>Strg+1 … Strg+6</td><td>Beispiel laden</td></tr>
<tr><td>Strg+Z / Strg+Umschalt+Z</td><td>Eingabe rückgängig / wiederherstellen (im Eingabefeld
zuerst das Tippen)</td></tr>
<tr><td>F1</td><td>diese Hilfe</td></tr>
<tr><td>F2</td><td>Leistungsbegriffe im Vergleich (IEEE 1459, Fryze, Budeanu, p(t))</td></tr>
<tr><td>Tab / Umschalt+Tab</td><td>nächstes / voriges Feld</td></tr>
</table>

<h3>Dateien</h3>
<ul>
<li><b>Signal speichern …</b> schreibt die 14 Koeffizienten in eine Signaldatei
(<code>.tervalonda</code>) mit Titel und Kommentar; ohne eigenen Titel gilt der Dateiname.
Die Datei ist Text (JSON) und lässt sich auch von Hand schreiben.</li>
<li><b>Öffnen …</b> übernimmt die Koeffizienten einer Signaldatei in die Eingabefelder;
Strg+Z nimmt das zurück. Ist an der Datei etwas falsch, bleibt alles, wie es war, und eine
Meldung sagt, was und wo. Welche Art Datei es ist, entscheidet ihr Inhalt.</li>
<li>Ebenso öffnet eine Datei, die auf das Programmfenster gezogen wird, und
<code>tervalonda DATEI</code> auf der Kommandozeile.</li>
<li><b>Zuletzt geöffnet</b> bietet die letzten acht Dateien an. Eine Datei, die es nicht mehr
gibt, wird mit einer Meldung aus der Liste genommen.</li>
<li><b>Eigene Beispiele</b>: Jede Signaldatei im Ordner
<code>~/.local/share/tervalonda/Beispiele</code> steht im Menü „Beispiele“ nach den sechs
eingebauten, mit ihrem Titel; ihr Kommentar erscheint als Erklärung. Die eingebauten
Beispiele liegen als Signaldateien unter <code>/usr/share/tervalonda/Beispiele</code> zum
Kopieren und Ändern bereit.</li>
</ul>

<h3>Kontextmenüs</h3>
<p>Ein Rechtsklick auf die Zeichenfläche (oder die Menütaste, Umschalt+F10) öffnet das Menü
mit Kopieren, Speichern, Drucken, den Beispielen, Öffnen, den zuletzt geöffneten Dateien,
Signal speichern, dem Vergleich der Leistungsbegriffe, dieser Hilfe und „Über TERVALONDA“.
Die Beispiele und die Dateibefehle stehen auch im Kontextmenü der beiden Eingabebereiche,
die Beispiele außerdem oben im Kontextmenü jedes Eingabefelds.</p>
<p>Kopieren, Speichern und Drucken beziehen sich auf die zuletzt gezeichnete Darstellung;
vor dem ersten „Rechnen“ gibt es nichts auszugeben.</p>)");
}

// Plain text with \n line breaks in the same "HelpWindow" context; the whole string is one
// translation unit, so changing any one line needs a new translation of all of it.
QString AboutText() {
    return QCoreApplication::translate(
        "HelpWindow",
        "TERVALONDA\nVersion 08.01 (8.1)\n\nEntwickelt vom Projektteam Leistungslehre\n\n"
        "Lizenz: GNU General Public License, Version 3 oder später (GPL-3.0-or-later).\n"
        "Dieses Programm wird ohne jede Gewährleistung bereitgestellt.");
}

// Qt::Window makes this a separate top-level window although it has a parent; the parent still
// owns it and deletes it with itself.
HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Help"));
    auto* layout = new QVBoxLayout(this);
    // browser_ must exist before Retranslate runs, because Retranslate uses it.
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpText"));
    // The browser does not follow clicked links itself; the help text holds none, so the shown
    // page is never replaced.
    browser_->setOpenLinks(false);
    layout->addWidget(browser_);
    // The call that answers a language change also fills the title, the page and the accessible
    // name here, so the first showing and a later switch give the same texts.
    Retranslate();
    // Only the size the window opens with; nothing here fixes it afterwards.
    resize(620, 640);
}

// Every text is read anew through QCoreApplication::translate, so the result follows whichever
// translators are installed at the moment of the call.
void HelpWindow::Retranslate() {
    setWindowTitle(QCoreApplication::translate("HelpWindow", "TERVALONDA – Hilfe"));
    // setHtml replaces the whole document with the translated page.
    browser_->setHtml(HelpText());
    browser_->setAccessibleName(QCoreApplication::translate("HelpWindow", "Hilfe"));
}

// Qt sends LanguageChange to each widget when a translator is installed or removed. The texts are
// rebuilt first, and the event then goes on to QWidget so its default handling still runs.
void HelpWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
    }
    QWidget::changeEvent(event);
}

} // namespace app
