<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../app/CommandLine.cpp" line="+28"/>
        <source>Aufruf: tervalonda [Optionen] [DATEI…]
       tervalonda --analyze DATEI… [Optionen der Analyse]

TERVALONDA – Lehrprogramm zur elektrischen Leistung bei nichtsinusförmiger Spannung
und nichtsinusförmigem Strom. Ohne Optionen öffnet sich das Programmfenster.

Dateien:
  DATEI…                  Öffnet die Dateien im Programmfenster wie „Öffnen …“ (Strg+O):
                          eine Signaldatei (.tervalonda) übernimmt ihre 14 Koeffizienten
                          in die Eingabefelder. Der Inhalt entscheidet, nicht die Endung.
                          Jede andere Datei ist eine Messung (Oszilloskop, Simulator,
                          Tabelle, WAV) und öffnet sich in einem Messfenster; eine
                          Zeitspalte gilt in Sekunden, wenn die Datei keine andere
                          Einheit nennt.
                          Eigene Beispiele: Signaldateien im Ordner
                          ~/.local/share/tervalonda/Beispiele stehen im Menü „Beispiele“.

Optionen:
  -h, --help              Zeigt diese Hilfe an und beendet das Programm.
  -v, --version           Zeigt die Version an und beendet das Programm.
</source>
        <translation>Usage: tervalonda [options] [FILE…]
       tervalonda --analyze FILE… [analysis options]

TERVALONDA – a teaching program on electrical power with non-sinusoidal voltage
and non-sinusoidal current. Without options the program window opens.

Files:
  FILE…                   Opens the files in the program window as &quot;Open …&quot; (Ctrl+O) does:
                          a signal file (.tervalonda) puts its 14 coefficients
                          into the input fields. The content decides, not the suffix.
                          Any other file is a measurement (oscilloscope, simulator,
                          spreadsheet, WAV) and opens in a measurement window; a
                          time column is taken in seconds unless the file names
                          another unit.
                          Your own examples: signal files in the folder
                          ~/.local/share/tervalonda/Beispiele appear in the &quot;Examples&quot; menu.

Options:
  -h, --help              Shows this help and ends the program.
  -v, --version           Shows the version and ends the program.
</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>TERVALONDA 8.1 (Version 08.01, Stand 06.09.15)
Lizenz: GPL-3.0-or-later
</source>
        <translation>TERVALONDA 8.1 (version 08.01 of 2015-09-06)
Licence: GPL-3.0-or-later
</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>DATEI</source>
        <translation>FILE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zu öffnende Datei</source>
        <translation>File to open</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[DATEI…]</source>
        <translation>[FILE…]</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Zeigt diese Hilfe an.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zeigt die Version an.</source>
        <translation>Shows the version.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Unbekannte Option: %1</source>
        <translation>Unknown option: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>tervalonda: %1
„tervalonda --help“ zeigt die Optionen.
</source>
        <translation>tervalonda: %1
&quot;tervalonda --help&quot; shows the options.
</translation>
    </message>
</context>
<context>
    <name>EntryReader</name>
    <message>
        <location filename="../analysis/EntryReader.cpp" line="+138"/>
        <source>Ihre Eingabe   %1<byte value="xd"/>ist keine zulässige Zahl!</source>
        <translation>Your entry   %1<byte value="xd"/>is not a valid number!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ihre Eingabe   %1<byte value="xd"/>enthält unzulässige Zeichen!</source>
        <translation>Your entry   %1<byte value="xd"/>contains characters that are not allowed!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ihre Eingabe   %1   liegt ausserhalb des zulässigen Wertebereiches!<byte value="xd"/>                       -1.000E+10 &lt;= Zahl &lt;= 1.000€+10</source>
        <translation>Your entry   %1   lies outside the allowed range!<byte value="xd"/>                       -1.000E+10 &lt;= number &lt;= 1.000E+10</translation>
    </message>
</context>
<context>
    <name>ExampleSignals</name>
    <message>
        <location filename="../analysis/ExampleSignals.cpp" line="+20"/>
        <source>Startbeispiel</source>
        <translation>Start-up example</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spannung mit 1. und 3. Harmonischer an 10 Ω in Reihe mit 30 Ω induktiv (bei f1), wie beim Programmstart</source>
        <translation>Voltage with 1st and 3rd harmonic across 10 Ω in series with 30 Ω inductive (at f1), as at start-up</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reine Sinusgrößen mit Phasenverschiebung</source>
        <translation>Pure sinusoids with a phase shift</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>u und i rein sinusförmig, i eilt um 30° nach: nur hier gilt S² = P² + Qf² + Qd² (Qd² = 0)</source>
        <translation>u and i purely sinusoidal, i lags by 30°: only here S² = P² + Qf² + Qd² holds (Qd² = 0)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sinusspannung, verzerrter Strom</source>
        <translation>Sinusoidal voltage, distorted current</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Der Netzfall: sinusförmige Spannung, Strom mit 3. Harmonischer; nur die Grundschwingung trägt zu P bei</source>
        <translation>The mains case: sinusoidal voltage, current with a 3rd harmonic; only the fundamental contributes to P</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Gleichrichterähnlicher Strom</source>
        <translation>Rectifier-like current</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strom mit Gleichanteil und ungeraden Harmonischen an verzerrter Spannung</source>
        <translation>Current with a DC component and odd harmonics at a distorted voltage</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sich aufhebende Blindleistungen</source>
        <translation>Cancelling reactive powers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Qf1 = -Qf3: die Feld-Blindleistung ist 0, trotzdem ist S² größer als P²</source>
        <translation>Qf1 = -Qf3: the displacement reactive power is 0, yet S² is greater than P²</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nur Gleichanteile</source>
        <translation>DC components only</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reine Gleichgrößen: P = U0·I0 und S² = P²</source>
        <translation>Pure DC quantities: P = U0·I0 and S² = P²</translation>
    </message>
</context>
<context>
    <name>ExportModule</name>
    <message>
        <location filename="../app/export/ExportModule.cpp" line="+28"/>
        <source>Das Modul %1 gehört zu einer anderen Version des Programms.</source>
        <translation>The module %1 belongs to another version of the program.</translation>
    </message>
</context>
<context>
    <name>ExportModuleEntry</name>
    <message>
        <location filename="../app/export/ExportModuleEntry.cpp" line="+50"/>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
</context>
<context>
    <name>FormLayout</name>
    <message>
        <location filename="../app/FormLayout.cpp" line="+26"/>
        <source>Rechnen</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wirkleistung</source>
        <translation>Active power</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Feld-Blindleistung</source>
        <translation>Displacement power</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Verzerrungs-Blindleistung</source>
        <translation>Distortion power</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scheinleistung</source>
        <translation>Apparent power</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invertieren</source>
        <translation>Invert</translation>
    </message>
    <message>
        <location line="+249"/>
        <source>Scheitelwert der %1. Harmonischen der Spannung in %2</source>
        <translation>Peak value of harmonic %1 of the voltage in %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scheitelwert der %1. Harmonischen des Stroms in %2</source>
        <translation>Peak value of harmonic %1 of the current in %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Phasenwinkel der %1. Harmonischen der Spannung in Grad</source>
        <translation>Phase angle of harmonic %1 of the voltage in degrees</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Phasenwinkel der %1. Harmonischen des Stroms in Grad</source>
        <translation>Phase angle of harmonic %1 of the current in degrees</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Gleichanteil der Spannung in V</source>
        <translation>DC component of the voltage in V</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gleichanteil des Stroms in A</source>
        <translation>DC component of the current in A</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../app/HelpWindow.cpp" line="+12"/>
        <source>&lt;h2&gt;TERVALONDA – Hilfe&lt;/h2&gt;
&lt;p&gt;Das Programm zeigt, wie sich die Leistung zusammensetzt, wenn Spannung und Strom nicht
sinusförmig sind. Beide werden als Fourier-Reihe eingegeben: Gleichanteil A0 und die
1. bis 3. Harmonische mit Scheitelwert An und Phasenwinkel Ø_n in Grad.&lt;/p&gt;

&lt;h3&gt;Werte eingeben&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;Ein Wert wird übernommen, wenn das Eingabefeld verlassen wird (Tab, Eingabetaste oder
Klick in ein anderes Feld).&lt;/li&gt;
&lt;li&gt;Als Dezimaltrennzeichen gelten Komma und Punkt, z.&amp;nbsp;B. &lt;code&gt;12,5&lt;/code&gt; oder
&lt;code&gt;1.25E+1&lt;/code&gt;.&lt;/li&gt;
&lt;li&gt;Erlaubt sind Werte von -1E+10 bis +1E+10. Ein ungültiger Wert wird mit einer Meldung
abgelehnt; der Cursor bleibt dann im Feld, bis der Wert korrigiert ist.&lt;/li&gt;
&lt;li&gt;Effektivwerte und Klirrfaktoren stehen sofort neben den Feldern; die Zeichnung
verschwindet bis zum nächsten „Rechnen“.&lt;/li&gt;
&lt;/ul&gt;

&lt;h3&gt;Schaltflächen&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Rechnen&lt;/b&gt;: zeichnet Zeitverläufe, Amplituden- und Phasenspektren und die Tabelle
der Leistungen und sagt, ob S² = P² + Qf² + Qd² gilt.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Wirkleistung&lt;/b&gt;, &lt;b&gt;Feld-Blindleistung&lt;/b&gt;, &lt;b&gt;Verzerrungs-Blindleistung&lt;/b&gt;,
&lt;b&gt;Scheinleistung&lt;/b&gt;: zeichnen ebenso, heben die Spalte der Größe hervor und erklären
sie.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Invertieren&lt;/b&gt;: wechselt zwischen weißem und schwarzem Hintergrund.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Beenden&lt;/b&gt;: schließt das Programm.&lt;/li&gt;
&lt;/ul&gt;

&lt;h3&gt;Tastenkürzel&lt;/h3&gt;
&lt;table&gt;
&lt;tr&gt;&lt;td&gt;Strg+C&lt;/td&gt;&lt;td&gt;Bild und Tabelle kopieren (im Eingabefeld mit Markierung: den markierten
Text)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Strg+S&lt;/td&gt;&lt;td&gt;Speichern unter … (PNG, SVG, PDF, CSV)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Strg+P&lt;/td&gt;&lt;td&gt;Drucken …&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Strg+O&lt;/td&gt;&lt;td&gt;Öffnen … (Signaldatei oder Messung)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Strg+Umschalt+S&lt;/td&gt;&lt;td&gt;Signal speichern … (die 14 Koeffizienten als Datei)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Strg+1 … Strg+6&lt;/td&gt;&lt;td&gt;Beispiel laden&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Strg+Z / Strg+Umschalt+Z&lt;/td&gt;&lt;td&gt;Eingabe rückgängig / wiederherstellen (im Eingabefeld
zuerst das Tippen)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;F1&lt;/td&gt;&lt;td&gt;diese Hilfe&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;F2&lt;/td&gt;&lt;td&gt;Leistungsbegriffe im Vergleich (IEEE 1459, Fryze, Budeanu, p(t))&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Tab / Umschalt+Tab&lt;/td&gt;&lt;td&gt;nächstes / voriges Feld&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;

&lt;h3&gt;Dateien&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Signal speichern …&lt;/b&gt; schreibt die 14 Koeffizienten in eine Signaldatei
(&lt;code&gt;.tervalonda&lt;/code&gt;) mit Titel und Kommentar; ohne eigenen Titel gilt der Dateiname.
Die Datei ist Text (JSON) und lässt sich auch von Hand schreiben.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Öffnen …&lt;/b&gt; übernimmt die Koeffizienten einer Signaldatei in die Eingabefelder;
Strg+Z nimmt das zurück. Ist an der Datei etwas falsch, bleibt alles, wie es war, und eine
Meldung sagt, was und wo. Welche Art Datei es ist, entscheidet ihr Inhalt.&lt;/li&gt;
&lt;li&gt;Ebenso öffnet eine Datei, die auf das Programmfenster gezogen wird, und
&lt;code&gt;tervalonda DATEI&lt;/code&gt; auf der Kommandozeile.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Zuletzt geöffnet&lt;/b&gt; bietet die letzten acht Dateien an. Eine Datei, die es nicht mehr
gibt, wird mit einer Meldung aus der Liste genommen.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Eigene Beispiele&lt;/b&gt;: Jede Signaldatei im Ordner
&lt;code&gt;~/.local/share/tervalonda/Beispiele&lt;/code&gt; steht im Menü „Beispiele“ nach den sechs
eingebauten, mit ihrem Titel; ihr Kommentar erscheint als Erklärung. Die eingebauten
Beispiele liegen als Signaldateien unter &lt;code&gt;/usr/share/tervalonda/Beispiele&lt;/code&gt; zum
Kopieren und Ändern bereit.&lt;/li&gt;
&lt;/ul&gt;

&lt;h3&gt;Kontextmenüs&lt;/h3&gt;
&lt;p&gt;Ein Rechtsklick auf die Zeichenfläche (oder die Menütaste, Umschalt+F10) öffnet das Menü
mit Kopieren, Speichern, Drucken, den Beispielen, Öffnen, den zuletzt geöffneten Dateien,
Signal speichern, dem Vergleich der Leistungsbegriffe, dieser Hilfe und „Über TERVALONDA“.
Die Beispiele und die Dateibefehle stehen auch im Kontextmenü der beiden Eingabebereiche,
die Beispiele außerdem oben im Kontextmenü jedes Eingabefelds.&lt;/p&gt;
&lt;p&gt;Kopieren, Speichern und Drucken beziehen sich auf die zuletzt gezeichnete Darstellung;
vor dem ersten „Rechnen“ gibt es nichts auszugeben.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;TERVALONDA – Help&lt;/h2&gt;
&lt;p&gt;The program shows how power is made up when voltage and current are not
sinusoidal. Both are entered as Fourier series: the DC component A0 and the
harmonics 1 to 3 with peak value An and phase angle Ø_n in degrees.&lt;/p&gt;

&lt;h3&gt;Entering values&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;A value is taken when you leave its input field (Tab, Enter or a click into another
field).&lt;/li&gt;
&lt;li&gt;Comma and point are both decimal separators, e.&amp;nbsp;g. &lt;code&gt;12,5&lt;/code&gt; or
&lt;code&gt;1.25E+1&lt;/code&gt;.&lt;/li&gt;
&lt;li&gt;Values from -1E+10 to +1E+10 are allowed. An invalid value is refused with a message;
the cursor then stays in the field until the value is corrected.&lt;/li&gt;
&lt;li&gt;RMS values and distortion factors appear beside the fields at once; the drawing
disappears until the next &quot;Calculate&quot;.&lt;/li&gt;
&lt;/ul&gt;

&lt;h3&gt;Buttons&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Calculate&lt;/b&gt;: draws the waveforms, the amplitude and phase spectra and the table of
powers, and says whether S² = P² + Qf² + Qd² holds.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Active power&lt;/b&gt;, &lt;b&gt;Displacement power&lt;/b&gt; (displacement reactive power Qf),
&lt;b&gt;Distortion power&lt;/b&gt; (Qd), &lt;b&gt;Apparent power&lt;/b&gt;: draw the same, highlight the column of
that quantity and explain it.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Invert&lt;/b&gt;: switches between a white and a black background.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Quit&lt;/b&gt;: closes the program.&lt;/li&gt;
&lt;/ul&gt;

&lt;h3&gt;Shortcuts&lt;/h3&gt;
&lt;table&gt;
&lt;tr&gt;&lt;td&gt;Ctrl+C&lt;/td&gt;&lt;td&gt;copy picture and table (in an input field with a selection: the selected
text)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl+S&lt;/td&gt;&lt;td&gt;Save as … (PNG, SVG, PDF, CSV)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl+P&lt;/td&gt;&lt;td&gt;Print …&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl+O&lt;/td&gt;&lt;td&gt;Open … (signal file or measurement)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl+Shift+S&lt;/td&gt;&lt;td&gt;Save signal … (the 14 coefficients as a file)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl+1 … Ctrl+6&lt;/td&gt;&lt;td&gt;load an example&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl+Z / Ctrl+Shift+Z&lt;/td&gt;&lt;td&gt;undo / redo an entry (in an input field its typing
first)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;F1&lt;/td&gt;&lt;td&gt;this help&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;F2&lt;/td&gt;&lt;td&gt;power definitions compared (IEEE 1459, Fryze, Budeanu, p(t))&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Tab / Shift+Tab&lt;/td&gt;&lt;td&gt;next / previous field&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;

&lt;h3&gt;Files&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Save signal …&lt;/b&gt; writes the 14 coefficients into a signal file
(&lt;code&gt;.tervalonda&lt;/code&gt;) with a title and a comment; without a title of its own the file
name serves. The file is text (JSON) and can also be written by hand.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Open …&lt;/b&gt; puts the coefficients of a signal file into the input fields; Ctrl+Z
takes that back. If anything is wrong with the file, everything stays as it was, and a
message says what and where. The file&apos;s content decides what kind of file it is.&lt;/li&gt;
&lt;li&gt;A file dragged onto the program window opens the same way, and so does
&lt;code&gt;tervalonda FILE&lt;/code&gt; on the command line.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Recently opened&lt;/b&gt; offers the last eight files. A file that no longer exists is
taken off the list with a message.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Your own examples&lt;/b&gt;: every signal file in the folder
&lt;code&gt;~/.local/share/tervalonda/Beispiele&lt;/code&gt; stands in the &quot;Examples&quot; menu after the six
built-in ones, with its title; its comment appears as the explanation. The built-in
examples lie ready as signal files under &lt;code&gt;/usr/share/tervalonda/Beispiele&lt;/code&gt; for
copying and changing.&lt;/li&gt;
&lt;/ul&gt;

&lt;h3&gt;Context menus&lt;/h3&gt;
&lt;p&gt;A right click on the drawing surface (or the Menu key, Shift+F10) opens the menu with
copy, save, print, the examples, open, the recently opened files, save signal, the power
definitions compared, this help, &quot;About TERVALONDA&quot; and &quot;Sprache – Language&quot; (German or
English, kept for the next start).
The examples and the file commands also stand in the context menu of the two input panels,
the examples also at the top of each input field&apos;s context menu.&lt;/p&gt;
&lt;p&gt;Copy, save and print refer to the picture drawn last; before the first &quot;Calculate&quot;
there is nothing to put out.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>TERVALONDA
Version 08.01 (8.1)

Entwickelt vom Projektteam Leistungslehre

Lizenz: GNU General Public License, Version 3 oder später (GPL-3.0-or-later).
Dieses Programm wird ohne jede Gewährleistung bereitgestellt.</source>
        <translation>TERVALONDA
Version 08.01 (8.1)

Developed by the power teaching project team

Licence: GNU General Public License, version 3 or later (GPL-3.0-or-later).
This program comes with no warranty at all.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>TERVALONDA – Hilfe</source>
        <translation>TERVALONDA – Help</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>MeasurementExport</name>
    <message>
        <location filename="../app/measurement/MeasurementExport.cpp" line="+45"/>
        <source>Die Datei konnte nicht geschrieben werden: %1</source>
        <translation>The file could not be written: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Messung – %1 (%2): f1 = %3 Hz, %4 Periode, H = %5</source>
        <translation>Measurement – %1 (%2): f1 = %3 Hz, %4 period, H = %5</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Messung – %1 (%2): f1 = %3 Hz, %4 Perioden, H = %5</source>
        <translation>Measurement – %1 (%2): f1 = %3 Hz, %4 periods, H = %5</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>TERVALONDA 8.1 – %1 – Messung %2</source>
        <translation>TERVALONDA 8.1 – %1 – measurement %2</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Das Bild konnte nicht geschrieben werden: %1</source>
        <translation>The picture could not be written: %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Die SVG-Datei konnte nicht geschrieben werden: %1</source>
        <translation>The SVG file could not be written: %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Die PDF-Datei konnte nicht geschrieben werden: %1</source>
        <translation>The PDF file could not be written: %1</translation>
    </message>
</context>
<context>
    <name>MeasurementFigures</name>
    <message>
        <location filename="../figures/MeasurementFigures.cpp" line="+176"/>
        <source>Fourier-Reihe, H = %1</source>
        <translation>Fourier series, H = %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 von %2 Perioden</source>
        <translation>%1 of %2 periods</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>alle %1 Perioden</source>
        <translation>all %1 periods</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 Periode</source>
        <translation>%1 period</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Perioden</source>
        <translation>%1 periods</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 über %2 von %3 ganzen Perioden (%4 s): die Abtastwerte und die Fourier-Reihe mit H = %5 Harmonischen; %6</source>
        <translation>%1 over %2 of %3 whole periods (%4 s): the samples and the Fourier series with H = %5 harmonics; %6</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 über %2 ganze Periode (%3 s): die Abtastwerte und die Fourier-Reihe mit H = %4 Harmonischen; %5</source>
        <translation>%1 over %2 whole period (%3 s): the samples and the Fourier series with H = %4 harmonics; %5</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 über %2 ganze Perioden (%3 s): die Abtastwerte und die Fourier-Reihe mit H = %4 Harmonischen; %5</source>
        <translation>%1 over %2 whole periods (%3 s): the samples and the Fourier series with H = %4 harmonics; %5</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>gezeigt: %1</source>
        <translation>shown: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Abtastwerte</source>
        <translation>samples</translation>
    </message>
    <message>
        <location line="+178"/>
        <location line="+5"/>
        <location line="+214"/>
        <source>ENTFÄLLT</source>
        <translation>N/A</translation>
    </message>
    <message>
        <location line="-212"/>
        <source>Amplitudenspektrum von %1 bis n = %2: %3; %4; %5; %6</source>
        <translation>Amplitude spectrum of %1 up to n = %2: %3; %4; %5; %6</translation>
    </message>
    <message>
        <location line="+150"/>
        <source>S%1² = U%1eff²·I%1eff² = %2 V²A²; %3 von S²; P%1 = %4 W</source>
        <translation>S%1² = U%1eff²·I%1eff² = %2 V²A²; %3 of S²; P%1 = %4 W</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>S%1² = U%1eff²·I%1eff² = %2 V²A²; %3 von S²; P%1 = %4 W, Qf%1 = %5 var</source>
        <translation>S%1² = U%1eff²·I%1eff² = %2 V²A²; %3 of S²; P%1 = %4 W, Qf%1 = %5 var</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>U%1eff²·I%2eff² = %3 var²; %4 von S², Teil von Qd²</source>
        <translation>U%1eff²·I%2eff² = %3 var²; %4 of S², part of Qd²</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>S² = Summe aller Uneff²·Imeff², n (Spannung) und m (Strom) von 0 bis %1</source>
        <translation>S² = sum of all Uneff²·Imeff², n (voltage) and m (current) from 0 to %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>WIRKLEISTUNG P</source>
        <translation>ACTIVE POWER P</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>BLINDLEISTUNG Qf</source>
        <translation>REACTIVE POWER Qf</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>BLINDLEISTUNG Qd²</source>
        <translation>DISTORTION POWER Qd²</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Qd² = Summe der Terme mit m ≠ n</source>
        <translation>Qd² = sum of the terms with m ≠ n</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>SCHEINLEISTUNG S²</source>
        <translation>APPARENT POWER S²</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S² = Summe aller Terme</source>
        <translation>S² = sum of all terms</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>S² = P² + Qf² + Qd²      gültig !</source>
        <translation>S² = P² + Qf² + Qd²      valid !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S² = P² + Qf² + Qd² gültig</source>
        <translation>S² = P² + Qf² + Qd² is valid</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>S² = P² + Qf² + Qd²      n i c h t   gültig</source>
        <translation>S² = P² + Qf² + Qd²      n o t   valid</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S² = P² + Qf² + Qd² nicht gültig</source>
        <translation>S² = P² + Qf² + Qd² is not valid</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>es gilt  S² = S0² + S1² + … + S%1² + Qd²</source>
        <translation>in general  S² = S0² + S1² + … + S%1² + Qd²</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>  (%1 von S²)</source>
        <translation>  (%1 of S²)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 von S²</source>
        <translation>%1 of S²</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Terme mit n &gt; 3 oder m &gt; 3:</source>
        <translation>Terms with n &gt; 3 or m &gt; 3:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Terme mit n &gt; 3 oder m &gt; 3: %1</source>
        <translation>Terms with n &gt; 3 or m &gt; 3: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>S²-Tabelle: %1 × %1 Terme Uneff²·Imeff², jede Zelle gefärbt nach ihrem Anteil an S²; auf der Diagonale (m = n) P und Qf, daneben die Terme von Qd²</source>
        <translation>S² table: %1 × %1 terms Uneff²·Imeff², each cell coloured by its share of S²; on the diagonal (m = n) P and Qf, beside it the terms of Qd²</translation>
    </message>
    <message>
        <location line="+183"/>
        <source>Farbstufen von %1 % bis 100 % von S²</source>
        <translation>Colour steps from %1 % to 100 % of S²</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>m = n: P und Qf</source>
        <translation>m = n: P and Qf</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>m ≠ n: Qd²</source>
        <translation>m ≠ n: Qd²</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 % … 100 % von S²</source>
        <translation>%1 % … 100 % of S²</translation>
    </message>
</context>
<context>
    <name>MeasurementOpening</name>
    <message>
        <location filename="../app/measurement/MeasurementOpening.cpp" line="+77"/>
        <source>Die Auswertung braucht eine Angabe: %1</source>
        <translation>The analysis needs one more answer: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>„%1“ wird gelesen …</source>
        <translation>Reading “%1” …</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Messung öffnen</source>
        <translation>Open measurement</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+163"/>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="-111"/>
        <source>Für diese Datei reicht der Arbeitsspeicher nicht.</source>
        <translation>There is not enough memory for this file.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Interner Fehler: %1</source>
        <translation>Internal error: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>„%1“ wird ausgewertet …</source>
        <translation>Analysing “%1” …</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Spannung u zu „%1“</source>
        <translation>Voltage u for “%1”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strom i zu „%1“</source>
        <translation>Current i for “%1”</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Dateiname:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Suchen in:</source>
        <translation>Look in:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dateityp:</source>
        <translation>File type:</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Die Datei „%1“ des zweiten Kanals: %2</source>
        <translation>The second channel&apos;s file “%1”: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Das Messfenster zeigt Spannung und Strom zusammen; die Datei enthält nur eines der beiden Signale.</source>
        <translation>The measurement window shows voltage and current together; the file holds only one of the two signals.</translation>
    </message>
    <message>
        <location line="+146"/>
        <source>Zeile %1: </source>
        <translation>Line %1: </translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../app/measurement/ModuleEntry.cpp" line="+31"/>
        <location filename="../app/measurement/OpenMeasurement.cpp" line="+33"/>
        <source>Die Datei „%1“ lässt sich nicht öffnen:<byte value="xd"/>%2</source>
        <translation>The file “%1” cannot be opened:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Datei „%1“ lässt sich nicht öffnen:<byte value="xd"/>Zeile %2: %3</source>
        <translation>The file “%1” cannot be opened:<byte value="xd"/>Line %2: %3</translation>
    </message>
    <message>
        <location filename="../app/measurement/ModuleEntry.cpp" line="+9"/>
        <source>Der Arbeitsspeicher reicht nicht.</source>
        <translation>There is not enough memory.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Interner Fehler (%1).</source>
        <translation>Internal error (%1).</translation>
    </message>
</context>
<context>
    <name>MessageDialogs</name>
    <message>
        <location filename="../app/MessageDialogs.cpp" line="+41"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Informationen</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>PassDescription</name>
    <message>
        <location filename="../diagrams/PassDescription.cpp" line="+24"/>
        <source>Gleichanteil %1 %2</source>
        <translation>DC component %1 %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1. Harmonische: Amplitude %2 %3, Phase %4 Grad</source>
        <translation>harmonic %1: amplitude %2 %3, phase %4 degrees</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Wirkleistung P</source>
        <translation>active power P</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Feld-Blindleistung Qf</source>
        <translation>displacement reactive power Qf</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Verzerrungs-Blindleistung Qd²</source>
        <translation>distortion power Qd²</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scheinleistung S²</source>
        <translation>apparent power S²</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Qd²-Summand in var²</source>
        <translation>Qd² term in var²</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S²-Summand in V²A²</source>
        <translation>S² term in V²A²</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summe</source>
        <translation>Total</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Leistungstabelle, Summen: P = %1 W; Qf = %2 var; Qd² = %3 var²; S² = %4 V²A²; hervorgehobene Spalte: %5.</source>
        <translation>Power table, totals: P = %1 W; Qf = %2 var; Qd² = %3 var²; S² = %4 V²A²; highlighted column: %5.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>S² = P² + Qf² + Qd² gilt für diese Größen.</source>
        <translation>S² = P² + Qf² + Qd² holds for these quantities.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S² = P² + Qf² + Qd² gilt für diese Größen nicht.</source>
        <translation>S² = P² + Qf² + Qd² does not hold for these quantities.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tabelle:</source>
        <translation>Table:</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <location filename="../app/export/PictureExport.cpp" line="+49"/>
        <source>Die Datei konnte nicht geschrieben werden: %1</source>
        <translation>The file could not be written: %1</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Der Druck ist nicht möglich: %1</source>
        <translation>Printing is not possible: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Der Druck ist fehlgeschlagen.</source>
        <translation>Printing failed.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Das Bild konnte nicht gespeichert werden: %1</source>
        <translation>The picture could not be saved: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+7"/>
        <location line="+14"/>
        <source>Die SVG-Datei konnte nicht geschrieben werden: %1</source>
        <translation>The SVG file could not be written: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+15"/>
        <source>Die PDF-Datei konnte nicht geschrieben werden: %1</source>
        <translation>The PDF file could not be written: %1</translation>
    </message>
</context>
<context>
    <name>PowerComparisonWindow</name>
    <message>
        <location filename="../app/PowerComparisonWindow.cpp" line="+52"/>
        <source>Die Norm trennt die Grundschwingung (Index 1) vom übrigen Inhalt (Index H: Gleichanteil und Oberschwingungen), weil Zähler, Kompensation und Netzbetreiber mit der Grundschwingung rechnen: P1 und Q1 beschreiben sie; SN, DI, DV und SH messen, wie viel Scheinleistung die Verzerrung zusätzlich belegt.</source>
        <translation>The standard separates the fundamental (index 1) from the remaining content (index H: DC component and harmonics), because meters, compensation and grid operators work with the fundamental: P1 and Q1 describe it; SN, DI, DV and SH measure how much apparent power the distortion takes up in addition.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Fryze teilt den Strom im Zeitbereich in einen Anteil, der zur Spannung proportional ist und die Wirkleistung P trägt, und den Rest. Dessen Leistung N = √(S² − P²) fasst alles zusammen, was nicht Wirkleistung ist; für sie braucht man keine Fourier-Zerlegung.</source>
        <translation>Fryze splits the current in the time domain into a part proportional to the voltage, which carries the active power P, and the rest. Its power N = √(S² − P²) gathers everything that is not active power; it needs no Fourier analysis.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Budeanu und die Tabelle</source>
        <translation>Budeanu and the table</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Budeanu summiert die Blindleistungen der einzelnen Frequenzen zu QB (der Spalte Qf der Tabelle); sie können sich gegenseitig aufheben. Die Tabelle zerlegt S² in ΣSn² und Qd²; S² = P² + QB² + Qd² gilt nur, wenn der Kreuzterm P² + QB² − ΣSn² null ist.</source>
        <translation>Budeanu adds the reactive powers of the individual frequencies up to QB (the table&apos;s column Qf); they can cancel each other. The table splits S² into ΣSn² and Qd²; S² = P² + QB² + Qd² holds only when the cross term P² + QB² − ΣSn² is zero.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Leistungsbegriffe im Vergleich</source>
        <translation>Power definitions compared</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Augenblicksleistung p(t) = u(t)·i(t)</source>
        <translation>Instantaneous power p(t) = u(t)·i(t)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Augenblicksleistung p(t)</source>
        <translation>Instantaneous power p(t)</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>p max = %1 W, p min = %2 W, Mittelwert P = %3 W</source>
        <translation>p max = %1 W, p min = %2 W, mean value P = %3 W</translation>
    </message>
</context>
<context>
    <name>PowerDefinitionQuantities</name>
    <message>
        <location filename="../app/PowerDefinitionQuantities.h" line="+87"/>
        <source>ENTFÄLLT</source>
        <translation>N/A</translation>
    </message>
</context>
<context>
    <name>PowerTable</name>
    <message>
        <location filename="../diagrams/PowerTable.cpp" line="+94"/>
        <location line="+22"/>
        <source>NUR GLEICHE FREQUENZEN: m=n</source>
        <translation>ONLY EQUAL FREQUENCIES: m=n</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>WIRKLEISTUNG P</source>
        <translation>ACTIVE POWER P</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>und nur Wechselanteile n &gt; 0</source>
        <translation>and only AC parts n &gt; 0</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>BLINDLEISTUNG Qf</source>
        <translation>REACTIVE POWER Qf</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>NUR VERSCHIEDENE</source>
        <translation>ONLY DIFFERENT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FREQUENZEN: n # m </source>
        <translation>FREQUENCIES: n # m</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Spaltensumme Qd²</source>
        <translation>Column sum Qd²</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>BLINDLEISTUNG Qd²</source>
        <translation>DISTORTION Qd²</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>ALLE</source>
        <translation>ALL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FREQUENZEN </source>
        <translation>FREQUENCIES </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Spaltensumme S²</source>
        <translation>Column sum S²</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SCHEINLEISTUNG S²</source>
        <translation>APPARENT POWER S²</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+20"/>
        <source>Laufzahl</source>
        <translation>Order</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>bei u(t)</source>
        <translation>of u(t)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>bei i(t)</source>
        <translation>of i(t)</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>  Gleichung:</source>
        <translation>   Equation:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>       Wert:</source>
        <translation>      Value:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bezeichnung:</source>
        <translation>    Quantity:</translation>
    </message>
</context>
<context>
    <name>PowerWaveformPlot</name>
    <message>
        <location filename="../diagrams/PowerWaveformPlot.cpp" line="+105"/>
        <source>Mittelwert P = %1 W</source>
        <translation>Mean value P = %1 W</translation>
    </message>
</context>
<context>
    <name>RemarksTexts</name>
    <message>
        <location filename="../app/RemarksTexts.cpp" line="+14"/>
        <source>Anmerkungen zur WIRKLEISTUNG    P<byte value="xd"/><byte value="xd"/>Zur Wirkleistung, d.h. zur Wärmeleistung tragen nur<byte value="xd"/>gleichfrequente Spektralkomponenten von Spannung und Strom bei.<byte value="xd"/><byte value="xd"/>Das Produkt der Gleichanteile geht direkt ein aber bei den Wechselanteilen<byte value="xd"/>wirken sich nur die bezüglich der Spannungen phasengleichen Anteile aus :<byte value="xd"/><byte value="xd"/>P = P0 + P1 + P2 + P3 + .....<byte value="xd"/><byte value="xd"/>P = U0eff·I0eff + SUMME [ Uneff·Ineff·cos( Ø_nu - Ø_ni ) ] ,   n = 1,2,3,..</source>
        <translation>Remarks on ACTIVE POWER    P<byte value="xd"/><byte value="xd"/>Only spectral components of voltage and current with equal frequencies<byte value="xd"/>contribute to the active power, i.e. to the heating power.<byte value="xd"/><byte value="xd"/>The product of the DC components enters directly, but of the AC components<byte value="xd"/>only the parts in phase with the voltages take effect :<byte value="xd"/><byte value="xd"/>P = P0 + P1 + P2 + P3 + .....<byte value="xd"/><byte value="xd"/>P = U0eff·I0eff + SUM [ Uneff·Ineff·cos( Ø_nu - Ø_ni ) ] ,   n = 1,2,3,..</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Anmerkungen zur ( FELD- ) BLINDLEISTUNG    Qf<byte value="xd"/><byte value="xd"/>Zu diesem Anteil der Blindleistung tragen nur gleichfrequente Spektralkomponenten<byte value="xd"/>von Spannung und Strom bei.<byte value="xd"/><byte value="xd"/>Solche Beiträge können entstehen<byte value="xd"/><byte value="xd"/>   1. als Folge von Phasenverschiebungen durch Blindelemente oder<byte value="xd"/>   2. als Folge von Signalverzerrungen ( Abweichungen von der Sinusform ).<byte value="xd"/><byte value="xd"/>Die Ursache lässt sich anhand der Spektren nicht in allen Fällen eindeutig ermitteln.<byte value="xd"/><byte value="xd"/>Es wirken nur Wechselanteile, deren Werte mit dem Sinus der Phasendifferenz zwischen u(t) und i(t) zu multiplizieren sind :<byte value="xd"/><byte value="xd"/>Qf = Qf1 + Qf2 + Qf3 + .....<byte value="xd"/><byte value="xd"/>Qf = SUMME [ Uneff·Ineff·sin( Ø_nu - Ø_ni ) ] ,  n = 1,2,3,..</source>
        <translation>Remarks on ( DISPLACEMENT ) REACTIVE POWER    Qf<byte value="xd"/><byte value="xd"/>Only spectral components of voltage and current with equal frequencies<byte value="xd"/>contribute to this part of the reactive power.<byte value="xd"/><byte value="xd"/>Such contributions can arise<byte value="xd"/><byte value="xd"/>   1. from phase shifts caused by reactive elements or<byte value="xd"/>   2. from signal distortion ( departures from the sinusoidal form ).<byte value="xd"/><byte value="xd"/>The spectra do not always show the cause unambiguously.<byte value="xd"/><byte value="xd"/>Only AC components take effect, their values multiplied by the sine of the phase difference between u(t) and i(t) :<byte value="xd"/><byte value="xd"/>Qf = Qf1 + Qf2 + Qf3 + .....<byte value="xd"/><byte value="xd"/>Qf = SUM [ Uneff·Ineff·sin( Ø_nu - Ø_ni ) ] ,  n = 1,2,3,..</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Anmerkungen zur VERZERRUNGSBLINDLEISTUNG     Qd<byte value="xd"/><byte value="xd"/>Zu diesem Anteil der Blindleistung tragen nur die Spektralkomponenten<byte value="xd"/>von Spannung und Strom bei, die verschiedene Frequenzen besitzen.<byte value="xd"/><byte value="xd"/>Qd² = SUMME [ Uneff²·Imeff² ] ;    n , m = 1, 2, 3, ... ;  mit  m # n<byte value="xd"/></source>
        <translation>Remarks on DISTORTION POWER     Qd<byte value="xd"/><byte value="xd"/>Only those spectral components of voltage and current that have<byte value="xd"/>different frequencies contribute to this part of the reactive power.<byte value="xd"/><byte value="xd"/>Qd² = SUM [ Uneff²·Imeff² ] ;    n , m = 1, 2, 3, ... ;  with  m # n<byte value="xd"/></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Anmerkungen zur SCHEINLEISTUNG     S<byte value="xd"/><byte value="xd"/>In der Scheinleistung werden die Leistungsbeiträge aller Spektralkomponenten erfasst.<byte value="xd"/><byte value="xd"/>Aus  S² = Ueff²·Ieff² = [ U0eff²+U1eff²+U2eff²+U3eff²+... ]·[  I0eff²+I1eff²+I2eff²+I3eff²+... ]<byte value="xd"/>folgen bei diesem Programm mit n=3 hier 16 Summanden, die in der Tabelle in 16 Zeilen eingetragen sind.<byte value="xd"/>Die gleichfrequenten Beiträge können sofort zugeordnet werden und sind in der Tabelle wie folgt bezeichnet:<byte value="xd"/><byte value="xd"/>   S0² = P0² = U0eff²·I0eff²<byte value="xd"/>   S1² = P1² + Qf1² = U1eff²·I1eff²<byte value="xd"/>   S2² = P2² + Qf2² = U2eff²·I2eff²<byte value="xd"/>   S3² = P3² + Qf3² = U3eff²·I3eff²<byte value="xd"/><byte value="xd"/>Alle anderen Summanden enthalten verschiedenfrequente Beiträge, die auch in der Spalte für Qd² stehen.<byte value="xd"/><byte value="xd"/>Im Allgemeinen gilt deshalb die Gleichung     S² = S0² + S1² + S2² + S3² + Qd²<byte value="xd"/><byte value="xd"/>ACHTUNG:     Die bekannte Gleichung           S² = P² + Qf² + Qd²<byte value="xd"/><byte value="xd"/>gilt dagegen nur dann, wenn  u(t) und/oder i(t)  rein sinusförmig verläuft und keinen Gleichanteil besitzt.</source>
        <translation>Remarks on APPARENT POWER     S<byte value="xd"/><byte value="xd"/>The apparent power takes in the power contributions of all spectral components.<byte value="xd"/><byte value="xd"/>From  S² = Ueff²·Ieff² = [ U0eff²+U1eff²+U2eff²+U3eff²+... ]·[  I0eff²+I1eff²+I2eff²+I3eff²+... ]<byte value="xd"/>this program, with n=3, gets 16 terms, which stand in the 16 rows of the table.<byte value="xd"/>The contributions of equal frequencies can be assigned at once and are named in the table as follows:<byte value="xd"/><byte value="xd"/>   S0² = P0² = U0eff²·I0eff²<byte value="xd"/>   S1² = P1² + Qf1² = U1eff²·I1eff²<byte value="xd"/>   S2² = P2² + Qf2² = U2eff²·I2eff²<byte value="xd"/>   S3² = P3² + Qf3² = U3eff²·I3eff²<byte value="xd"/><byte value="xd"/>All other terms hold contributions of different frequencies, which also stand in the column for Qd².<byte value="xd"/><byte value="xd"/>In general, therefore, the equation     S² = S0² + S1² + S2² + S3² + Qd²   holds.<byte value="xd"/><byte value="xd"/>CAUTION:     The familiar equation           S² = P² + Qf² + Qd²<byte value="xd"/><byte value="xd"/>holds only when  u(t) and/or i(t)  is purely sinusoidal and has no DC component.</translation>
    </message>
</context>
<context>
    <name>SaveAndPrintDialogs</name>
    <message>
        <location filename="../app/SaveAndPrintDialogs.cpp" line="+16"/>
        <location line="+31"/>
        <source>Speichern unter</source>
        <translation>Save as</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVG-Grafik (*.svg)</source>
        <translation>SVG graphic (*.svg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV-Tabelle (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>„%1“ gibt es schon. Ersetzen?</source>
        <translation>&quot;%1&quot; already exists. Replace it?</translation>
    </message>
</context>
<context>
    <name>SignalFile</name>
    <message>
        <location filename="../analysis/SignalFile.cpp" line="+213"/>
        <source>Syntaxfehler</source>
        <translation>syntax error</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>eine zu große Zahl</source>
        <translation>a number too large</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unerwartetes Ende</source>
        <translation>unexpected end</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ungültiges UTF-8</source>
        <translation>invalid UTF-8</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ein Steuerzeichen in einem Text (ein Zeilenumbruch wird als \n geschrieben)</source>
        <translation>a control character in a text (a line break is written as \n)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Datei ist kein gültiges JSON: %1 in Zeile %2, Spalte %3.</source>
        <translation>The file is not valid JSON: %1 in line %2, column %3.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Der Wert von %1 muss eine Zahl sein, als Text geschrieben wie &quot;50&quot;.</source>
        <translation>The value of %1 must be a number, written as text like &quot;50&quot;.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Der Wert %1 von %2 enthält unzulässige Zeichen.</source>
        <translation>The value %1 of %2 contains characters that are not allowed.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Der Wert %1 von %2 ist keine zulässige Zahl.</source>
        <translation>The value %1 of %2 is not a valid number.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Der Wert %1 von %2 liegt außerhalb des zulässigen Bereiches von -1E+10 bis 1E+10.</source>
        <translation>The value %1 of %2 lies outside the allowed range from -1E+10 to 1E+10.</translation>
    </message>
    <message>
        <location line="+26"/>
        <location filename="../analysis/SignalFolder.cpp" line="+76"/>
        <source>Die Datei ist größer als 1 MiB und damit keine Signaldatei.</source>
        <translation>The file is larger than 1 MiB and so no signal file.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Datei ist leer.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Datei ist keine Signaldatei: sie enthält kein JSON-Objekt (eine Signaldatei beginnt mit „{“).</source>
        <translation>The file is no signal file: it holds no JSON object (a signal file begins with &quot;{&quot;).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Der Eintrag %1 steht mehrmals in der Datei.</source>
        <translation>The entry %1 occurs more than once in the file.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Datei ist keine Signaldatei: der Eintrag „format“ fehlt.</source>
        <translation>The file is no signal file: the entry &quot;format&quot; is missing.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Datei ist keine Signaldatei: „format“ ist nicht „tervalonda-signal“.</source>
        <translation>The file is no signal file: &quot;format&quot; is not &quot;tervalonda-signal&quot;.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Der Eintrag „version“ fehlt.</source>
        <translation>The entry &quot;version&quot; is missing.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Der Eintrag „version“ muss eine ganze Zahl ab 1 sein.</source>
        <translation>The entry &quot;version&quot; must be a whole number from 1 on.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Datei hat die Formatversion %1 einer neueren Programmversion; dieses Programm liest nur Signaldateien der Version 1.</source>
        <translation>The file has format version %1 of a newer program version; this program reads only signal files of version 1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Der Eintrag „title“ muss ein Text sein.</source>
        <translation>The entry &quot;title&quot; must be a text.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Der Eintrag „comment“ muss ein Text sein.</source>
        <translation>The entry &quot;comment&quot; must be a text.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Der Eintrag „coefficients“ fehlt.</source>
        <translation>The entry &quot;coefficients&quot; is missing.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Der Eintrag „coefficients“ muss ein JSON-Objekt sein, etwa {&quot;A1u&quot;: &quot;50&quot;}.</source>
        <translation>The entry &quot;coefficients&quot; must be a JSON object, such as {&quot;A1u&quot;: &quot;50&quot;}.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Der Koeffizient %1 steht mehrmals in der Datei.</source>
        <translation>The coefficient %1 occurs more than once in the file.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unbekannter Koeffizient %1; erlaubt sind %2.</source>
        <translation>Unknown coefficient %1; allowed are %2.</translation>
    </message>
</context>
<context>
    <name>SignalFileCommands</name>
    <message>
        <location filename="../app/SignalFileCommands.cpp" line="+167"/>
        <source>Öffnen …</source>
        <translation>Open …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eine Signaldatei (.tervalonda) oder eine Messung öffnen</source>
        <translation>Open a signal file (.tervalonda) or a measurement</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Signal speichern …</source>
        <translation>Save signal …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die 14 Koeffizienten als Signaldatei (.tervalonda) speichern</source>
        <translation>Save the 14 coefficients as a signal file (.tervalonda)</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+222"/>
        <source>Zuletzt geöffnet</source>
        <translation>Recently opened</translation>
    </message>
    <message>
        <location line="-139"/>
        <source>Die Datei %1 lässt sich nicht öffnen.<byte value="xd"/><byte value="xd"/>%2</source>
        <translation>The file %1 cannot be opened.<byte value="xd"/><byte value="xd"/>%2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Die Datei %1 im Ordner %2 gibt es nicht (mehr).</source>
        <translation>The file %1 in the folder %2 does not exist (any more).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source><byte value="xd"/><byte value="xd"/>Sie ist aus „Zuletzt geöffnet“ entfernt.</source>
        <translation><byte value="xd"/><byte value="xd"/>It has been removed from &quot;Recently opened&quot;.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 ist keine Signaldatei (.tervalonda).<byte value="xd"/><byte value="xd"/>Messungen lassen sich im Programmfenster noch nicht öffnen.<byte value="xd"/>Auf der Kommandozeile wertet „tervalonda --analyze DATEI“ sie aus.</source>
        <translation>%1 is no signal file (.tervalonda).<byte value="xd"/><byte value="xd"/>Measurements cannot be opened in the program window yet.<byte value="xd"/>On the command line, &quot;tervalonda --analyze FILE&quot; analyses them.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 sind keine Signaldateien (.tervalonda).<byte value="xd"/><byte value="xd"/>Messungen lassen sich im Programmfenster noch nicht öffnen.<byte value="xd"/>Auf der Kommandozeile wertet „tervalonda --analyze DATEI“ sie aus.</source>
        <translation>%1 are no signal files (.tervalonda).<byte value="xd"/><byte value="xd"/>Measurements cannot be opened in the program window yet.<byte value="xd"/>On the command line, &quot;tervalonda --analyze FILE&quot; analyses them.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Die Koeffizienten lassen sich nicht als Signaldatei schreiben.</source>
        <translation>The coefficients cannot be written as a signal file.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Die Datei %1 lässt sich nicht speichern.<byte value="xd"/><byte value="xd"/>%2</source>
        <translation>The file %1 cannot be saved.<byte value="xd"/><byte value="xd"/>%2</translation>
    </message>
    <message>
        <location line="+122"/>
        <source> – nicht lesbar</source>
        <translation> – not readable</translation>
    </message>
</context>
<context>
    <name>SignalFileDialogs</name>
    <message>
        <location filename="../app/SignalFileDialogs.cpp" line="+25"/>
        <source>TERVALONDA-Signale (*.tervalonda)</source>
        <translation>TERVALONDA signals (*.tervalonda)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Signale und Messungen (*.tervalonda *.csv *.txt *.tsv *.dat *.raw *.wav)</source>
        <translation>Signals and measurements (*.tervalonda *.csv *.txt *.tsv *.dat *.raw *.wav)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Alle Dateien (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+16"/>
        <location line="+13"/>
        <source>Signal speichern</source>
        <translation>Save signal</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>„%1“ gibt es schon. Ersetzen?</source>
        <translation>&quot;%1&quot; already exists. Replace it?</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Der Titel steht im Menü „Beispiele“, wenn die Datei im Beispielordner liegt;
der Kommentar erscheint als Erklärung dazu.</source>
        <translation>The title stands in the &quot;Examples&quot; menu when the file lies in the examples folder;
the comment appears as its explanation.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Titel:</source>
        <translation>&amp;Title:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Kommentar:</source>
        <translation>&amp;Comment:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SignalFolder</name>
    <message>
        <location filename="../analysis/SignalFolder.cpp" line="-34"/>
        <source>Die Datei gibt es nicht (mehr).</source>
        <translation>The file does not exist (any more).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Keine Berechtigung, die Datei zu lesen.</source>
        <translation>No permission to read the file.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Das ist ein Ordner, keine Datei.</source>
        <translation>That is a folder, not a file.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die Datei lässt sich nicht lesen (%1).</source>
        <translation>The file cannot be read (%1).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Das ist kein Ordner.</source>
        <translation>That is not a folder.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Keine Berechtigung, den Ordner zu lesen.</source>
        <translation>No permission to read the folder.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Systemfehler %1.</source>
        <translation>System error %1.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation>That is not a regular file.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Der Ordner %1 lässt sich nicht lesen: %2</source>
        <translation>The folder %1 cannot be read: %2</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Der Ordner %1 ließ sich nicht ganz lesen: %2</source>
        <translation>The folder %1 could not be read completely: %2</translation>
    </message>
</context>
<context>
    <name>ThreePhaseFigures</name>
    <message>
        <location filename="../figures/ThreePhaseFigures.cpp" line="+415"/>
        <source>Mitsystem</source>
        <translation>Positive sequence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gegensystem</source>
        <translation>Negative sequence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nullsystem</source>
        <translation>Zero sequence</translation>
    </message>
</context>
<context>
    <name>ValidityNotice</name>
    <message>
        <location filename="../diagrams/DiagramPass.cpp" line="+63"/>
        <source>Sie haben aktuell für die Spannung oder für den Strom oder für beide eine rein sinusförmige Funktion eingegeben.<byte value="xd"/><byte value="xd"/>Nur in diesem Spezialfall ist die Gleichung         S² = P² + Qf² + Qd²      gültig !<byte value="xd"/><byte value="xd"/>Beachten Sie dazu auch die Hinweise, die beim Klick auf &quot;Scheinleistung&quot; angezeigt werden.<byte value="xd"/></source>
        <translation>You have entered a purely sinusoidal function for the voltage, for the current or for both.<byte value="xd"/><byte value="xd"/>Only in this special case is the equation         S² = P² + Qf² + Qd²      valid !<byte value="xd"/><byte value="xd"/>See also the remarks shown when you click &quot;Apparent power&quot;.<byte value="xd"/></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Sie haben aktuell für Spannung und Strom keine rein sinusförmigen Funktionen eingegeben.<byte value="xd"/><byte value="xd"/>In diesem allgemeinen Fall ist die Gleichung         S² = P² + Qf² + Qd²      n i c h t   gültig<byte value="xd"/><byte value="xd"/>und für den Zusammenhang der Tervalonda gilt         S² = S0² + S1² + S2² + S3² + Qd²<byte value="xd"/><byte value="xd"/>Beachten Sie dazu auch die Hinweise, die beim Klick auf &quot;Scheinleistung&quot; angezeigt werden.<byte value="xd"/></source>
        <translation>You have entered functions for voltage and current that are not purely sinusoidal.<byte value="xd"/><byte value="xd"/>In this general case the equation         S² = P² + Qf² + Qd²      is   n o t   valid<byte value="xd"/><byte value="xd"/>and the relation used by Tervalonda is         S² = S0² + S1² + S2² + S3² + Qd²<byte value="xd"/><byte value="xd"/>See also the remarks shown when you click &quot;Apparent power&quot;.<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>WindowCommands</name>
    <message>
        <location filename="../app/WindowCommands.cpp" line="+156"/>
        <source>Bild und Tabelle kopieren</source>
        <translation>Copy picture and table</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speichern unter …</source>
        <translation>Save as …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drucken …</source>
        <translation>Print …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eingabe rückgängig</source>
        <translation>Undo entry</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eingabe wiederherstellen</source>
        <translation>Redo entry</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Leistungsbegriffe im Vergleich</source>
        <translation>Power definitions compared</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+122"/>
        <source>Über TERVALONDA</source>
        <translation>About TERVALONDA</translation>
    </message>
    <message>
        <location line="-121"/>
        <source>Beispiele</source>
        <translation>Examples</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Es ist noch nichts gezeichnet, das ausgegeben werden könnte.<byte value="xd"/><byte value="xd"/>Zeichnen Sie zuerst mit „Rechnen“ oder einer der Leistungs-Schaltflächen.</source>
        <translation>Nothing has been drawn yet that could be put out.<byte value="xd"/><byte value="xd"/>Draw first with &quot;Calculate&quot; or one of the power buttons.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Es ist noch nichts gezeichnet.</source>
        <translation>Nothing has been drawn yet.</translation>
    </message>
</context>
<context>
    <name>app::ColumnDialog</name>
    <message>
        <location filename="../app/measurement/ColumnDialog.cpp" line="+85"/>
        <source>Messung öffnen – %1</source>
        <translation>Open measurement – %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Datei sagt nicht, welche Spalte die Spannung u und welche der Strom i ist.</source>
        <translation>The file does not say which column is the voltage u and which the current i.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Datei enthält %1 Läufe einer Simulation mit Schritten; ausgewertet wird einer davon.</source>
        <translation>The file holds %1 runs of a stepped simulation; one of them is analysed.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Eine WAV-Datei kennt keine Volt und Ampere: geben Sie an, was die Vollaussteuerung bedeutet.</source>
        <translation>A WAV file knows no volts or amperes: state what full scale stands for.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Die ersten Zeilen der Datei</source>
        <translation>The first lines of the file</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anfang der Datei:</source>
        <translation>Start of the file:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Spannung &amp;u:</source>
        <translation>Voltage &amp;u:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strom &amp;i:</source>
        <translation>Current &amp;i:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Schritt:</source>
        <translation>&amp;Step:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>u bei Vollaussteuerung in V:</source>
        <translation>u at full scale in V:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>i bei Vollaussteuerung in A:</source>
        <translation>i at full scale in A:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Faktor für u:</source>
        <translation>&amp;Factor for u:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Werte von u aus der Datei mal diesem Faktor, z. B. 10 für einen Tastkopf 10:1, der nicht eingestellt war</source>
        <translation>The file&apos;s values of u times this factor, e.g. 10 for a 10:1 probe that was not set on the scope</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>F&amp;aktor für i:</source>
        <translation>F&amp;actor for i:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Werte von i aus der Datei mal diesem Faktor, z. B. die Ampere je Volt einer Stromzange oder 1/R eines Messwiderstands in Siemens</source>
        <translation>The file&apos;s values of i times this factor, e.g. the amperes per volt of a current clamp or 1/R of a shunt resistor in siemens</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>aus der Aufnahme</source>
        <translation>from the record</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leer: die Grundfrequenz wird in der Aufnahme gesucht</source>
        <translation>Empty: the fundamental frequency is found in the record</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Grundfrequenz f1 in Hz:</source>
        <translation>Fundamental f&amp;requency f1 in Hz:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>u und i brauchen zwei verschiedene Spalten.</source>
        <translation>u and i need two different columns.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die Vollaussteuerung muss eine positive Zahl sein.</source>
        <translation>Full scale must be a positive number.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ein Faktor muss eine positive Zahl sein.</source>
        <translation>A factor must be a positive number.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die Grundfrequenz muss leer bleiben oder eine positive Zahl sein.</source>
        <translation>The fundamental frequency must be left empty or be a positive number.</translation>
    </message>
</context>
<context>
    <name>app::MeasurementWindow</name>
    <message>
        <location filename="../app/measurement/MeasurementWindow.cpp" line="+52"/>
        <source>Budeanu und die Tabelle</source>
        <translation>Budeanu and the table</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>S² ist null: die Harmonischen über der 3. tragen nichts bei.</source>
        <translation>S² is zero: the harmonics above the 3rd contribute nothing.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Terme mit Harmonischen über der 3. tragen %1 von S²; die Eingabe nimmt nur den Gleichanteil und die Harmonischen 1 bis 3 auf.</source>
        <translation>The terms with harmonics above the 3rd carry %1 of S²; the input fields take only the DC component and harmonics 1 to 3.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Messung – %1</source>
        <translation>Measurement – %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Spektrum u</source>
        <translation>Spectrum of u</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spektrum i</source>
        <translation>Spectrum of i</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S²-Tabelle</source>
        <translation>S² table</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>In die Eingabe übernehmen</source>
        <translation>Transfer to the input fields</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Gleichanteil und Harmonische 1 bis 3 von u und i in die 14 Eingabefelder</source>
        <translation>The DC component and harmonics 1 to 3 of u and i into the 14 input fields</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Bild und Tabelle kopieren</source>
        <translation>Copy picture and table</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speichern unter …</source>
        <translation>Save as …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drucken …</source>
        <translation>Print …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Auswertung</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Harmonische bis &amp;H =</source>
        <translation>Harmonics up to &amp;H =</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Harmonische bis H</source>
        <translation>Harmonics up to H</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Neu auswerten</source>
        <translation>Analyse again</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die Datei noch einmal lesen und mit so vielen Harmonischen auswerten</source>
        <translation>Read the file again and analyse it with this many harmonics</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Spalten, Faktoren, f1 …</source>
        <translation>&amp;Columns, factors, f1 …</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Spalten, Faktoren der Signale und Grundfrequenz ändern und die Datei damit noch einmal lesen</source>
        <translation>Change the columns, the signals&apos; factors and the fundamental frequency, and read the file again with them</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>u(t) und i(t) über die &amp;ganze Aufnahme</source>
        <translation>u(t) and i(t) over the &amp;whole record</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sonst zeigen u(t) und i(t) die ersten %1 Perioden; Spektren und Leistungen gelten immer für alle analysierten Perioden.</source>
        <translation>Otherwise u(t) and i(t) show the first %1 periods; the spectra and powers always cover all analysed periods.</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Datei: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format: %1</source>
        <translation>Format: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Spannung u: Spalte „%1“</source>
        <translation>Voltage u: column “%1”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spannung u: Spalte „%1“ in %2</source>
        <translation>Voltage u: column “%1” in %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Strom i: Spalte „%1“</source>
        <translation>Current i: column “%1”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strom i: Spalte „%1“ in %2</source>
        <translation>Current i: column “%1” in %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Abtastwerte: %1, davon %2 in den ganzen Perioden</source>
        <translation>Samples: %1, of which %2 in the whole periods</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Abtastrate: %1 Hz</source>
        <translation>Sampling rate: %1 Hz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abtastrate: im Mittel %1 Hz (ungleiche Zeitschritte)</source>
        <translation>Sampling rate: %1 Hz on average (uneven time steps)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>f1 = %1 Hz (vorgegeben)</source>
        <translation>f1 = %1 Hz (given)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>f1 = %1 Hz</source>
        <translation>f1 = %1 Hz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ganze Perioden: %1 (%2 s bis %3 s)</source>
        <translation>Whole periods: %1 (%2 s to %3 s)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>H = %1 (%2 erbeten)</source>
        <translation>H = %1 (%2 asked for)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Effektivwerte der Abtastwerte: U = %1 V, I = %2 A</source>
        <translation>RMS values of the samples: U = %1 V, I = %2 A</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hinweise: %1</source>
        <translation>Notes: %1</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>TERVALONDA – Messung</source>
        <translation>TERVALONDA – measurement</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Der Druck ist fehlgeschlagen.</source>
        <translation>Printing failed.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Die Messung lässt sich nicht übernehmen:<byte value="xd"/>%1 liegt außerhalb des Bereichs der Eingabe (±1E+010).</source>
        <translation>The measurement cannot be transferred:<byte value="xd"/>%1 lies outside the input fields&apos; range (±1E+010).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Übernommen.</source>
        <translation>Transferred.</translation>
    </message>
</context>
<context>
    <name>app::TForm1</name>
    <message>
        <location filename="../app/Unit1.cpp" line="+169"/>
        <source>Noch nichts gezeichnet: „Rechnen“ zeichnet Zeitverläufe, Spektren und die Leistungstabelle.</source>
        <translation>Nothing drawn yet: &quot;Calculate&quot; draws the waveforms, the spectra and the power table.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>    PROGRAMM    TERVALONDA     Entwickelt vom Projektteam Leistungslehre    Version 08.01    Stand 06.09.15</source>
        <translation>    PROGRAM    TERVALONDA     Developed by the power teaching project team    Version 08.01    of 2015-09-06</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Zeichenfläche</source>
        <translation>Drawing surface</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>ENTFÄLLT </source>
        <translation>N/A </translation>
    </message>
</context>
<context>
    <name>app::ThreePhaseChoice</name>
    <message>
        <location filename="../app/measurement/ThreePhaseChoice.cpp" line="+63"/>
        <source>&amp;Drehstrom</source>
        <translation>&amp;Three-phase</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Datei als Drehstrom lesen: drei Spannungen und Ströme, wahlweise der Strom im Neutralleiter</source>
        <translation>Read the file as a three-phase system: three voltages and currents, and the neutral current if there is one</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sternspannungen u1N, u2N, u3N</source>
        <translation>Line-to-neutral voltages u1N, u2N, u3N</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Außenleiterspannungen u12, u23, u31</source>
        <translation>Line-to-line voltages u12, u23, u31</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zwei-Wattmeter-Schaltung u13, u23</source>
        <translation>Two-wattmeter connection u13, u23</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Spannungen:</source>
        <translation>&amp;Voltages:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>keine Spalte: aus i1 + i2 + i3</source>
        <translation>no column: from i1 + i2 + i3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Dreileitersystem: Spannungen gegen ihren Sternpunkt</source>
        <translation>Three-wire system: voltages against their star point</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Jede Spannung und jeder Strom des Drehstroms braucht eine eigene Spalte.</source>
        <translation>Each voltage and each current of the three-phase system needs a column of its own.</translation>
    </message>
</context>
<context>
    <name>app::ThreePhaseWindow</name>
    <message>
        <location filename="../app/measurement/ThreePhaseWindow.cpp" line="+102"/>
        <source>Messung – %1</source>
        <translation>Measurement – %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Spannungen u1, u2, u3</source>
        <translation>Voltages u1, u2, u3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ströme i1, i2, i3 und iN</source>
        <translation>Currents i1, i2, i3 and iN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Spektrum des Neutralleiterstroms</source>
        <translation>Spectrum of the neutral current</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Phasen</source>
        <translation>Phases</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Spektrum von u%1</source>
        <translation>Spectrum of u%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Spektrum von i%1</source>
        <translation>Spectrum of i%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>S²-Tabelle von %1</source>
        <translation>S² table of %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>In die Eingabe übernehmen</source>
        <translation>Transfer to the input fields</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Auswertung</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;H =</source>
        <translation>&amp;H =</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Harmonische bis H</source>
        <translation>Harmonics up to H</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Neu auswerten</source>
        <translation>Analyse again</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die Datei noch einmal lesen und mit so vielen Harmonischen auswerten</source>
        <translation>Read the file again and analyse it with this many harmonics</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Spalten, Faktoren, f1 …</source>
        <translation>&amp;Columns, factors, f1 …</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Spalten, Faktoren der Signale und Grundfrequenz ändern und die Datei damit noch einmal lesen</source>
        <translation>Change the columns, the signals&apos; factors and the fundamental frequency, and read the file again with them</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Zeitverläufe über die &amp;ganze Aufnahme</source>
        <translation>Waveforms over the &amp;whole record</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sonst zeigen die Zeitverläufe die ersten %1 Perioden; Spektren und Leistungen gelten immer für alle analysierten Perioden.</source>
        <translation>Otherwise the waveforms show the first %1 periods; the spectra and powers always cover all analysed periods.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Übernommen wird die gewählte Phase L%1: Gleichanteil und Harmonische 1 bis 3 von u%1 und i%1.</source>
        <translation>The chosen phase L%1 is transferred: the DC component and harmonics 1 to 3 of u%1 and i%1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Gleichanteil und Harmonische 1 bis 3 von u%1 und i%1 in die 14 Eingabefelder</source>
        <translation>The DC component and harmonics 1 to 3 of u%1 and i%1 into the 14 input fields</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Datei: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format: %1</source>
        <translation>Format: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Vierleitersystem, Sternspannungen</source>
        <translation>Four-wire system, line-to-neutral voltages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dreileitersystem, Spannungen gegen den Sternpunkt</source>
        <translation>Three-wire system, voltages against the star point</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dreileitersystem, Außenleiterspannungen</source>
        <translation>Three-wire system, line-to-line voltages</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dreileitersystem, Zwei-Wattmeter-Schaltung</source>
        <translation>Three-wire system, two-wattmeter connection</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Abtastwerte: %1, davon %2 in den ganzen Perioden</source>
        <translation>Samples: %1, of which %2 in the whole periods</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Abtastrate: %1 Hz</source>
        <translation>Sampling rate: %1 Hz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abtastrate: im Mittel %1 Hz (ungleiche Zeitschritte)</source>
        <translation>Sampling rate: %1 Hz on average (uneven time steps)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>f1 = %1 Hz (vorgegeben)</source>
        <translation>f1 = %1 Hz (given)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>f1 = %1 Hz</source>
        <translation>f1 = %1 Hz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ganze Perioden: %1 (%2 s bis %3 s)</source>
        <translation>Whole periods: %1 (%2 s to %3 s)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>H = %1</source>
        <translation>H = %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H = %1 (%2 erbeten)</source>
        <translation>H = %1 (%2 asked for)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Hinweise: %1</source>
        <translation>Notes: %1</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Die Messung lässt sich nicht übernehmen:<byte value="xd"/>%1 liegt außerhalb des Bereichs der Eingabe (±1E+010).</source>
        <translation>The measurement cannot be transferred:<byte value="xd"/>%1 lies outside the input fields&apos; range (±1E+010).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>L%1 übernommen.</source>
        <translation>L%1 transferred.</translation>
    </message>
</context>
</TS>
