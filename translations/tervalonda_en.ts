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
        <location filename="../app/measurement/MeasurementOpening.cpp" line="+92"/>
        <source>Die Auswertung braucht eine Angabe: %1</source>
        <translation>The analysis needs one more answer: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>„%1“ wird gelesen …</source>
        <translation>Reading “%1” …</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Messung öffnen</source>
        <translation>Open measurement</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+169"/>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="-122"/>
        <source>Für diese Datei reicht der Arbeitsspeicher nicht.</source>
        <translation>There is not enough memory for this file.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Interner Fehler: %1</source>
        <translation>Internal error: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>„%1“ wird ausgewertet …</source>
        <translation>Analysing “%1” …</translation>
    </message>
    <message>
        <location line="+85"/>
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
        <location line="+74"/>
        <source>Die Datei „%1“ des zweiten Kanals: %2</source>
        <translation>The second channel&apos;s file “%1”: %2</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Das Messfenster zeigt Spannung und Strom zusammen; die Datei enthält nur eines der beiden Signale.</source>
        <translation>The measurement window shows voltage and current together; the file holds only one of the two signals.</translation>
    </message>
    <message>
        <location line="+197"/>
        <location filename="../app/measurement/ModuleEntry.cpp" line="+31"/>
        <location filename="../app/measurement/OpenMeasurement.cpp" line="+33"/>
        <source>Die Datei „%1“ lässt sich nicht öffnen:<byte value="xd"/>%2</source>
        <translation>The file “%1” cannot be opened:<byte value="xd"/>%2</translation>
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
    <name>Messung</name>
    <message>
        <location filename="../measurement/Fault.cpp" line="+50"/>
        <source>Zeile %1, Spalte %2: %3</source>
        <translation>Line %1, column %2: %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Zeile %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <location filename="../measurement/HarmonicAnalysis.cpp" line="+118"/>
        <source>Spannung: Abtastwert %1 ist keine endliche Zahl.</source>
        <translation>Voltage: sample %1 is not a finite number.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strom: Abtastwert %1 ist keine endliche Zahl.</source>
        <translation>Current: sample %1 is not a finite number.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Spannung: Abtastwert %1 liegt außerhalb von ±1e150.</source>
        <translation>Voltage: sample %1 lies outside ±1e150.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strom: Abtastwert %1 liegt außerhalb von ±1e150.</source>
        <translation>Current: sample %1 lies outside ±1e150.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Der Zeitschritt ist keine positive endliche Zahl.</source>
        <translation>The time step is not a positive finite number.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Die Zeitspalte und die Signalspalten sind verschieden lang.</source>
        <translation>The time column and the signal columns differ in length.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Zeitwert %1 ist keine endliche Zahl.</source>
        <translation>Time value %1 is not a finite number.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Zeit steigt bei Abtastwert %1 nicht an.</source>
        <translation>The time does not increase at sample %1.</translation>
    </message>
    <message>
        <location line="+176"/>
        <source>Die Abtastung ist zu grob für die Grundschwingung: %1 Hz liegen nicht unter der halben Abtastrate (%2 Hz).</source>
        <translation>The sampling is too coarse for the fundamental: %1 Hz does not lie below half the sampling rate (%2 Hz).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Abtastung ist zu grob für die Grundschwingung: %1 Hz liegen nicht unter der halben Abtastrate (%2 Hz beim größten Zeitschritt).</source>
        <translation>The sampling is too coarse for the fundamental: %1 Hz does not lie below half the sampling rate (%2 Hz at the largest time step).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Der Datensatz umfasst weniger als eine Periode der Grundschwingung: %1 s bei %2 Hz (Periode %3 s).</source>
        <translation>The record spans less than one period of the fundamental: %1 s at %2 Hz (period %3 s).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Der Datensatz umfasst nur %1 Perioden; um die Grundfrequenz zu bestimmen, braucht es mindestens zwei. Bitte die Grundfrequenz vorgeben.</source>
        <translation>The record spans only %1 periods; finding the fundamental frequency takes at least two. Please give the fundamental frequency.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../measurement/ThreePhase.cpp" line="+432"/>
        <source>Die Abtastwerte reichen nicht aus, um %1 Harmonische voneinander zu trennen.</source>
        <translation>There are too few samples to separate %1 harmonics from each other.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Spannung und Strom haben verschieden viele Abtastwerte.</source>
        <translation>Voltage and current have different numbers of samples.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Der Datensatz enthält keine Abtastwerte.</source>
        <translation>The record contains no samples.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Der Datensatz enthält nur einen Abtastwert.</source>
        <translation>The record contains only one sample.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Zahl der Harmonischen muss zwischen 1 und %1 liegen.</source>
        <translation>The number of harmonics must lie between 1 and %1.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Die Grundfrequenz muss eine positive Zahl sein.</source>
        <translation>The fundamental frequency must be a positive number.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Das Signal ist konstant: es gibt keine Grundschwingung zu finden. Bitte die Grundfrequenz vorgeben.</source>
        <translation>The signal is constant: there is no fundamental to find. Please give the fundamental frequency.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Spannung und Strom sind konstant: es gibt keine Grundschwingung zu finden. Bitte die Grundfrequenz vorgeben.</source>
        <translation>Voltage and current are constant: there is no fundamental to find. Please give the fundamental frequency.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Im Datensatz ist keine Grundschwingung zu finden: er umfasst weniger als zwei Perioden oder ist nicht periodisch. Bitte die Grundfrequenz vorgeben.</source>
        <translation>No fundamental can be found in the record: it spans fewer than two periods or is not periodic. Please give the fundamental frequency.</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Harmonische nur bis zur %1. statt bis zur %2.: die %3. (%4 Hz) läge nicht unter der halben Abtastrate (%5 Hz).</source>
        <translation>Harmonics only up to harmonic %1, not %2: harmonic %3 (%4 Hz) would not lie below half the sampling rate (%5 Hz).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Harmonische nur bis zur %1. statt bis zur %2.: die %3. (%4 Hz) läge nicht unter der halben Abtastrate (%5 Hz beim größten Zeitschritt).</source>
        <translation>Harmonics only up to harmonic %1, not %2: harmonic %3 (%4 Hz) would not lie below half the sampling rate (%5 Hz at the largest time step).</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Die Harmonischen bis zur %1. erfassen %2 % des Effektivwertquadrats des Signals nicht (Anteile oberhalb davon oder zwischen den Harmonischen). Ist die Grundfrequenz von %3 Hz richtig? Sonst die Grundfrequenz vorgeben (--fundamental) oder mehr Harmonische wählen (--harmonics).</source>
        <translation>The harmonics up to harmonic %1 miss %2 % of the mean square of the signal (content above them or between the harmonics). Is the fundamental frequency of %3 Hz right? If not, give the fundamental frequency (--fundamental) or choose more harmonics (--harmonics).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Harmonischen bis zur %1. erfassen %2 % des Effektivwertquadrats der Spannung nicht (Anteile oberhalb davon oder zwischen den Harmonischen). Ist die Grundfrequenz von %3 Hz richtig? Sonst die Grundfrequenz vorgeben (--fundamental) oder mehr Harmonische wählen (--harmonics).</source>
        <translation>The harmonics up to harmonic %1 miss %2 % of the mean square of the voltage (content above them or between the harmonics). Is the fundamental frequency of %3 Hz right? If not, give the fundamental frequency (--fundamental) or choose more harmonics (--harmonics).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Die Harmonischen bis zur %1. erfassen %2 % des Effektivwertquadrats des Stroms nicht (Anteile oberhalb davon oder zwischen den Harmonischen). Ist die Grundfrequenz von %3 Hz richtig? Sonst die Grundfrequenz vorgeben (--fundamental) oder mehr Harmonische wählen (--harmonics).</source>
        <translation>The harmonics up to harmonic %1 miss %2 % of the mean square of the current (content above them or between the harmonics). Is the fundamental frequency of %3 Hz right? If not, give the fundamental frequency (--fundamental) or choose more harmonics (--harmonics).</translation>
    </message>
    <message>
        <location filename="../measurement/RecordAnalysis.cpp" line="+27"/>
        <location filename="../measurement/ThreePhase.cpp" line="-385"/>
        <source>%1 „%2“</source>
        <translation>%1 “%2”</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../measurement/ThreePhase.cpp" line="+86"/>
        <source>Die Spalte „%1“ gibt es nicht; die Signalspalten sind %2.</source>
        <translation>There is no column “%1”; the signal columns are %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Spannung und Strom brauchen zwei verschiedene Spalten; „%1“ ist schon die des anderen Signals.</source>
        <translation>Voltage and current need two different columns; “%1” is already the other signal&apos;s.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Spannung u: die Spalte „%1“ ist in %2; ihre Werte gelten ohne Faktor als V.</source>
        <translation>Voltage u: column “%1” is in %2; without a factor its values are taken as V.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Strom i: die Spalte „%1“ ist in %2; ihre Werte gelten ohne Faktor als A (eine Stromzange mit 100 mV/A braucht den Faktor 10).</source>
        <translation>Current i: column “%1” is in %2; without a factor its values are taken as A (a current clamp with 100 mV/A needs the factor 10).</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Spannung u: die Werte der Spalte „%1“ mit %2 multipliziert, in V.</source>
        <translation>Voltage u: the values of column “%1” multiplied by %2, in V.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Strom i: die Werte der Spalte „%1“ mit %2 multipliziert, in A.</source>
        <translation>Current i: the values of column “%1” multiplied by %2, in A.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Spannung u: die Werte der Spalte „%1“ (%2) mit %3 multipliziert, in V.</source>
        <translation>Voltage u: the values of column “%1” (%2) multiplied by %3, in V.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Strom i: die Werte der Spalte „%1“ (%2) mit %3 multipliziert, in A.</source>
        <translation>Current i: the values of column “%1” (%2) multiplied by %3, in A.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Die Datei enthält keine Signalspalte.</source>
        <translation>The file contains no signal column.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../measurement/ThreePhase.cpp" line="+713"/>
        <source>Der Faktor eines Signals muss eine positive Zahl sein.</source>
        <translation>A signal&apos;s factor must be a positive number.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Die Datei enthält nur eine Signalspalte („%1“); Spannung und Strom können nicht beide aus ihr stammen.</source>
        <translation>The file contains only one signal column (“%1”); voltage and current cannot both come from it.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Die Spalte „%1“ ist in %2, weder Spannung noch Strom, und bleibt außer Acht.</source>
        <translation>Column “%1” is in %2, neither voltage nor current, and is ignored.</translation>
    </message>
    <message>
        <location filename="../measurement/ThreePhase.cpp" line="-808"/>
        <location filename="../measurement/readers/ReaderText.cpp" line="+192"/>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>%1 und %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 nennen beide die Spannung von %2</source>
        <translation>%1 both name the voltage of %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 nennen alle die Spannung von %2</source>
        <translation>%1 all name the voltage of %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 nennen beide den Strom von %2</source>
        <translation>%1 both name the current in %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 nennen alle den Strom von %2</source>
        <translation>%1 all name the current in %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>keine Spalte für die Spannung von %1</source>
        <translation>no column for the voltage of %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>keine Spalte für den Strom von %1</source>
        <translation>no column for the current in %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die drei Spannungen und Ströme sind aus den Namen der Spalten nicht eindeutig zu erkennen (%1; die Signalspalten sind %2). Bitte die Spalten angeben: --voltages U1,U2,U3 --currents I1,I2,I3 [--neutral-current IN] (Vierleiter), --line-voltages U12,U23[,U31] --currents I1,I2[,I3] (Dreileiter), --aron U13,U23,I1,I2 (Zwei-Wattmeter-Schaltung) oder --voltages … --three-wire.</source>
        <translation>The column names do not tell the three voltages and currents apart unambiguously (%1; the signal columns are %2). Please give the columns: --voltages U1,U2,U3 --currents I1,I2,I3 [--neutral-current IN] (four-wire), --line-voltages U12,U23[,U31] --currents I1,I2[,I3] (three-wire), --aron U13,U23,I1,I2 (two-wattmeter connection) or --voltages … --three-wire.</translation>
    </message>
    <message>
        <location line="+489"/>
        <source>Spalte „%1“: Abtastwert %2 ist keine endliche Zahl.</source>
        <translation>Column “%1”: sample %2 is not a finite number.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Spalte „%1“: Abtastwert %2 liegt außerhalb von ±1e150.</source>
        <translation>Column “%1”: sample %2 lies outside ±1e150.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Spalte „%1“: Abtastwert %2 liegt mit dem Faktor %3 außerhalb von ±1e150.</source>
        <translation>Column “%1”: with the factor %3, sample %2 lies outside ±1e150.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Eine Spalte in der Liste ist leer; die Spalten werden durch Kommas getrennt angegeben, z. B. --voltages 1,2,3.</source>
        <translation>A column in the list is empty; give the columns separated by commas, e.g. --voltages 1,2,3.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Der Option --neutral-current fehlt ihre Spalte.</source>
        <translation>The option --neutral-current lacks its column.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Spannungen kommen aus genau einer der Optionen --voltages, --line-voltages und --aron.</source>
        <translation>The voltages come from exactly one of the options --voltages, --line-voltages and --aron.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--aron nimmt vier Spalten: U13,U23,I1,I2 (%1 angegeben).</source>
        <translation>--aron takes four columns: U13,U23,I1,I2 (%1 given).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--aron nennt die Ströme schon und ist ein Dreileitersystem: --currents, --neutral-current und --three-wire entfallen.</source>
        <translation>--aron already names the currents and is a three-wire system: leave out --currents, --neutral-current and --three-wire.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--three-wire gilt für --voltages; mit --line-voltages ist das System schon ein Dreileitersystem.</source>
        <translation>--three-wire applies to --voltages; with --line-voltages the system is already a three-wire system.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ein Dreileitersystem hat keinen Neutralleiter: --neutral-current gilt nur mit --voltages ohne --three-wire.</source>
        <translation>A three-wire system has no neutral conductor: --neutral-current applies only with --voltages without --three-wire.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Zu --currents gehören die Spannungen: --voltages U1,U2,U3 oder --line-voltages U12,U23[,U31].</source>
        <translation>--currents needs the voltages: --voltages U1,U2,U3 or --line-voltages U12,U23[,U31].</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Zu %1 gehört --currents mit den Spalten der Ströme.</source>
        <translation>%1 needs --currents with the columns of the currents.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--voltages nimmt drei Spalten: U1,U2,U3 (%1 angegeben).</source>
        <translation>--voltages takes three columns: U1,U2,U3 (%1 given).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--line-voltages nimmt drei Spalten U12,U23,U31 oder zwei U12,U23 (%1 angegeben).</source>
        <translation>--line-voltages takes three columns U12,U23,U31 or two U12,U23 (%1 given).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Im Vierleitersystem nimmt --currents drei Spalten: I1,I2,I3 (%1 angegeben); der Strom im Neutralleiter kommt mit --neutral-current.</source>
        <translation>In a four-wire system --currents takes three columns: I1,I2,I3 (%1 given); the current in the neutral conductor comes with --neutral-current.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Im Dreileitersystem nimmt --currents drei Spalten I1,I2,I3 oder zwei I1,I2 (%1 angegeben).</source>
        <translation>In a three-wire system --currents takes three columns I1,I2,I3 or two I1,I2 (%1 given).</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Die Spalte „%1“ ist zweimal angegeben; jede Spannung und jeder Strom braucht eine eigene Spalte.</source>
        <translation>Column “%1” is given twice; each voltage and each current needs a column of its own.</translation>
    </message>
    <message>
        <location line="+190"/>
        <source>Harmonische nur bis zur %1. statt bis zur %2.: die nächste läge nicht unter der halben Abtastrate.</source>
        <translation>Harmonics only up to harmonic %1, not %2: the next one would not lie below half the sampling rate.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Ströme: die Werte der Spalten %1 mit %2 multipliziert, in A.</source>
        <translation>Currents: the values of columns %1 multiplied by %2, in A.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Spannungen: die Werte der Spalten %1 mit %2 multipliziert, in V.</source>
        <translation>Voltages: the values of columns %1 multiplied by %2, in V.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Die Harmonischen bis zur %1. erfassen %2 % des Effektivwertquadrats des Stroms %4 nicht. Ist die Grundfrequenz von %3 Hz richtig? Sonst die Grundfrequenz vorgeben (--fundamental) oder mehr Harmonische wählen (--harmonics).</source>
        <translation>The harmonics up to harmonic %1 miss %2 % of the mean square of the current in %4. Is the fundamental frequency of %3 Hz right? If not, give the fundamental frequency (--fundamental) or choose more harmonics (--harmonics).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Harmonischen bis zur %1. erfassen %2 % des Effektivwertquadrats der Spannung %4 nicht. Ist die Grundfrequenz von %3 Hz richtig? Sonst die Grundfrequenz vorgeben (--fundamental) oder mehr Harmonische wählen (--harmonics).</source>
        <translation>The harmonics up to harmonic %1 miss %2 % of the mean square of the voltage of %4. Is the fundamental frequency of %3 Hz right? If not, give the fundamental frequency (--fundamental) or choose more harmonics (--harmonics).</translation>
    </message>
    <message>
        <location filename="../measurement/cli/AnalyzeCommand.cpp" line="+155"/>
        <source>Die Datei enthält ein Signal; das andere aus einer zweiten Datei derselben Aufzeichnung nimmt --current-file DATEI.</source>
        <translation>The file contains one signal; --current-file FILE takes the other from a second file of the same recording.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die Datei enthält ein Signal; „%1“ daneben stammt wohl aus derselben Aufzeichnung: --current-file %2 nimmt beide.</source>
        <translation>The file contains one signal; “%1” next to it probably comes from the same recording: --current-file %2 takes both.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>„tervalonda --help“ zeigt die Optionen.</source>
        <translation>“tervalonda --help” shows the options.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Aufruf: tervalonda --analyze DATEI… [Optionen]</source>
        <translation>Usage: tervalonda --analyze FILE… [options]</translation>
    </message>
    <message>
        <location filename="../measurement/cli/AnalyzeUsage.h" line="+11"/>
        <source>  --analyze DATEI…        Analysiert Messdateien ohne Fenster: Grundschwingung,
                          Harmonische und Leistungen, eine JSON-Zeile je Datei.
    --voltage SPALTE      Spalte der Spannung: Nummer ab 1 (ohne die Zeitspalte)
                          oder Name aus der Kopfzeile
    --current SPALTE      Spalte des Stroms
    --fundamental HZ      Grundfrequenz vorgeben, statt sie zu bestimmen
    --harmonics N         Harmonische bis zur N-ten (Vorgabe 50)
    --step K              Schritt K eines LTspice-Laufs mit .step
    --scale-voltage K     Die Werte der Spannung mal K (WAV: die Spannung bei
                          Vollausschlag in V)
    --scale-current K     Die Werte des Stroms mal K (WAV: der Strom bei
                          Vollausschlag in A; eine Stromzange mit 100 mV/A: 10)
    --current-file DATEI  Der Strom steht in dieser zweiten Datei.
  Eine Datei mit einem Signal wird als dieses Signal analysiert.
    --csv                 Die Tabelle der Harmonischen als CSV statt JSON
  Rückgabewert: 0 alles analysiert, 3 eine Datei ließ sich nicht analysieren,
  2 falsche Option.
</source>
        <translation>  --analyze FILE…         Analyses measurement files without a window:
                          fundamental, harmonics, powers; a JSON line per file.
    --voltage COLUMN      Column of the voltage: number from 1 (time column not
                          counted) or name from the header line
    --current COLUMN      Column of the current
    --fundamental HZ      Give the fundamental frequency instead of finding it
    --harmonics N         Harmonics up to harmonic N (default 50)
    --step K              Step K of an LTspice run with .step
    --scale-voltage K     The voltage&apos;s values times K (WAV: the voltage at
                          full scale in V)
    --scale-current K     The current&apos;s values times K (WAV: the current at
                          full scale in A; a current clamp with 100 mV/A: 10)
    --current-file FILE   The current is in this second file.
  A file with one signal is analysed as that signal.
    --csv                 The table of harmonics as CSV instead of JSON
  Exit status: 0 everything analysed, 3 a file could not be analysed,
  2 wrong option.
</translation>
    </message>
    <message>
        <location filename="../measurement/cli/CommandOptions.cpp" line="+48"/>
        <source>--%1 %2: %3</source>
        <translation>--%1 %2: %3</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Die Grundfrequenz muss eine positive Zahl in Hz sein.</source>
        <translation>The fundamental frequency must be a positive number in Hz.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Zahl der Harmonischen muss eine ganze Zahl von 1 bis %1 sein.</source>
        <translation>The number of harmonics must be a whole number from 1 to %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Der Schritt muss eine ganze Zahl ab 1 sein.</source>
        <translation>The step must be a whole number from 1 up.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Der Faktor muss eine positive Zahl sein.</source>
        <translation>The factor must be a positive number.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>--%1 gilt für eine Phase; mit --three-phase nennen --voltages, --line-voltages, --aron, --currents und --neutral-current die Spalten.</source>
        <translation>--%1 is for a single phase; with --three-phase the columns are named by --voltages, --line-voltages, --aron, --currents and --neutral-current.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Unbekannte Option: %1</source>
        <translation>Unknown option: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Der Option --%1 fehlt ihr Wert.</source>
        <translation>The option --%1 lacks its value.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Keine Datei angegeben: tervalonda --analyze DATEI… --three-phase</source>
        <translation>No file given: tervalonda --analyze FILE… --three-phase</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keine Datei angegeben: tervalonda --analyze DATEI…</source>
        <translation>No file given: tervalonda --analyze FILE…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mit --current-file wird genau eine Datei der Spannung angegeben.</source>
        <translation>With --current-file, give exactly one file for the voltage.</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../measurement/readers/TableParts.cpp" line="+28"/>
        <source>Für diese Datei reicht der Arbeitsspeicher nicht.</source>
        <translation>There is not enough memory for this file.</translation>
    </message>
    <message>
        <location filename="../measurement/cli/ModuleEntry.cpp" line="+28"/>
        <source>Der Arbeitsspeicher reicht nicht.</source>
        <translation>There is not enough memory.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Interner Fehler (%1).</source>
        <translation>Internal error (%1).</translation>
    </message>
    <message>
        <location filename="../measurement/cli/ThreePhaseCommand.cpp" line="+157"/>
        <source>Aufruf: tervalonda --analyze DATEI… --three-phase [Optionen]</source>
        <translation>Usage: tervalonda --analyze FILE… --three-phase [options]</translation>
    </message>
    <message>
        <location filename="../measurement/cli/ThreePhaseCommand.h" line="+21"/>
        <source>  --analyze DATEI… --three-phase  Drehstrom: drei Spannungen und Ströme (und N)
    --voltages U1,U2,U3   Sternspannungen gegen N (Vierleiter), mit --currents
    --currents I1,I2,I3   Leiterströme; im Dreileitersystem genügen zwei
    --neutral-current IN  Gemessener Neutralleiterstrom (sonst −(i1 + i2 + i3))
    --line-voltages U12,U23[,U31]  Leiterspannungen (Dreileiter)
    --aron U13,U23,I1,I2  Zwei-Wattmeter-Schaltung (Dreileiter)
    --three-wire          Mit --voltages: gegen ihren Mittelwert (Dreileiter)
  Spalten als Nummer ab 1 (ohne die Zeitspalte) oder Name aus der Kopfzeile;
  ohne diese Optionen werden Namen wie u_L1 … i_L3 (auch a/b/c, R/S/T, U/V/W,
  1/2/3) gesucht. --fundamental, --harmonics, --step, --scale-voltage,
  --scale-current und --csv wie für eine Phase.
</source>
        <translation>  --analyze FILE… --three-phase   Three-phase: three voltages, currents (and N)
    --voltages U1,U2,U3   Line-to-neutral voltages (four-wire), with --currents
    --currents I1,I2,I3   Line currents; two suffice in a three-wire system
    --neutral-current IN  Measured neutral current (else −(i1 + i2 + i3))
    --line-voltages U12,U23[,U31]  Line-to-line voltages (three-wire)
    --aron U13,U23,I1,I2  Two-wattmeter connection (three-wire)
    --three-wire          With --voltages: against their mean (three-wire)
  Columns as a number from 1 (time column not counted) or a name from the
  header line; without these options, names such as u_L1 … i_L3 (also a/b/c,
  R/S/T, U/V/W, 1/2/3) are looked for. --fundamental, --harmonics, --step,
  --scale-voltage, --scale-current and --csv as for one phase.
</translation>
    </message>
    <message>
        <location filename="../measurement/readers/ChannelFiles.cpp" line="+107"/>
        <source>Eine der beiden Dateien enthält keine Signalspalte.</source>
        <translation>One of the two files contains no signal column.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Die Datei des Stroms enthält Volt und die der Spannung Ampere; die beiden sind nach ihren Einheiten getauscht.</source>
        <translation>The current&apos;s file holds volts and the voltage&apos;s file amperes; going by their units, the two are swapped.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Eine der beiden Dateien enthält weniger als zwei Abtastwerte.</source>
        <translation>One of the two files contains fewer than two samples.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Die beiden Dateien haben verschieden viele Abtastwerte (%1 und %2).</source>
        <translation>The two files have different numbers of samples (%1 and %2).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die beiden Dateien haben verschiedene Zeitachsen; sie stammen nicht aus derselben Aufzeichnung.</source>
        <translation>The two files have different time axes; they do not come from the same recording.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>1 Abtastwert fehlt in der Datei der Spannung.</source>
        <translation>1 sample is missing from the voltage&apos;s file.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 Abtastwerte fehlen in der Datei der Spannung.</source>
        <translation>%1 samples are missing from the voltage&apos;s file.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1 Abtastwert fehlt in der Datei des Stroms.</source>
        <translation>1 sample is missing from the current&apos;s file.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 Abtastwerte fehlen in der Datei des Stroms.</source>
        <translation>%1 samples are missing from the current&apos;s file.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>u und i sind an den %1 Zeitpunkten zusammengeführt, die beide enthalten.</source>
        <translation>u and i are joined at the %1 instants that both contain.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>u und i aus zwei Dateien zusammengeführt.</source>
        <translation>u and i joined from two files.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>u: %1</source>
        <translation>u: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>i: %1</source>
        <translation>i: %1</translation>
    </message>
    <message>
        <location filename="../measurement/readers/GenericText.cpp" line="+103"/>
        <source>CSV (Semikolon, Dezimalkomma)</source>
        <translation>CSV (semicolon, decimal comma)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV (Semikolon)</source>
        <translation>CSV (semicolon)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TSV (Dezimalkomma)</source>
        <translation>TSV (decimal comma)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Text (Leerzeichen)</source>
        <translation>Text (spaces)</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Die Datei enthält nur Text, keine Zeile mit Zahlen.</source>
        <translation>The file contains only text, no line with numbers.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>In der ersten Zeile der Datei stehen keine Zahlen.</source>
        <translation>The first line of the file holds no numbers.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In den ersten %1 Zeilen der Datei steht keine Zeile mit Zahlen.</source>
        <translation>None of the first %1 lines of the file holds numbers.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Tabelle hat nur eine Spalte; gebraucht werden eine Zeitspalte und mindestens eine Signalspalte.</source>
        <translation>The table has only one column; a time column and at least one signal column are needed.</translation>
    </message>
    <message>
        <location filename="../measurement/readers/KeysightCsv.cpp" line="+37"/>
        <location filename="../measurement/readers/SiglentCsv.cpp" line="+78"/>
        <location filename="../measurement/readers/WavReader.cpp" line="+216"/>
        <source>Kanal %1</source>
        <translation>Channel %1</translation>
    </message>
    <message>
        <location filename="../measurement/readers/NgspiceWrdata.cpp" line="+142"/>
        <source>Vektor %1</source>
        <translation>Vector %1</translation>
    </message>
    <message>
        <location filename="../measurement/readers/ReaderRegistry.cpp" line="+89"/>
        <source>Die Datei hat nicht den Aufbau einer Datei im Format %1.</source>
        <translation>The file does not have the structure of a file in the format %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Für diese Art Datei gibt es keinen Leser.</source>
        <translation>There is no reader for this kind of file.</translation>
    </message>
    <message>
        <location filename="../measurement/readers/RigolCsv.cpp" line="+41"/>
        <source>Die Rigol-Kopfzeile nennt keinen Kanal.</source>
        <translation>The Rigol header line names no channel.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Die Rigol-Datei nennt den Beginn und die Schrittweite der Zeitachse (Start, Increment) nicht.</source>
        <translation>The Rigol file does not state the start and the increment of the time axis (Start, Increment).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Der Beginn der Zeitachse %1 ist keine Zahl.</source>
        <translation>The start of the time axis %1 is not a number.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Schrittweite der Zeitachse %1 ist keine positive Zahl.</source>
        <translation>The increment of the time axis %1 is not a positive number.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Zeitachse aus Start und Increment der Datei: t0 = %1 s, Δt = %2 s.</source>
        <translation>Time axis from the file&apos;s Start and Increment: t0 = %1 s, Δt = %2 s.</translation>
    </message>
    <message>
        <location filename="../measurement/readers/SampledFile.cpp" line="+33"/>
        <location filename="../measurement/readers/SpiceRawReader.cpp" line="+32"/>
        <location filename="../measurement/readers/WavReader.cpp" line="-193"/>
        <source>Die Datei lässt sich nicht lesen (Lesefehler).</source>
        <translation>The file cannot be read (read error).</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../measurement/readers/SpiceRawReader.cpp" line="+829"/>
        <location line="+64"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Die Datei enthält keine Zeile „Step Information:“.</source>
        <translation>The file contains no line “Step Information:”.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../measurement/readers/SpiceRawReader.cpp" line="-39"/>
        <source>Schritt %1 gibt es nicht; die Datei enthält einen Schritt: %3.</source>
        <translation>There is no step %1; the file contains one step: %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../measurement/readers/SpiceRawReader.cpp" line="+2"/>
        <source>Schritt %1 gibt es nicht; die Datei enthält %2 Schritte: %3.</source>
        <translation>There is no step %1; the file contains %2 steps: %3.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Datei enthält %1 Schritte (Step Information); bitte einen wählen: %2.</source>
        <translation>The file contains %1 steps (Step Information); please choose one: %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Schritt %1 von %2: %3</source>
        <translation>Step %1 of %2: %3</translation>
    </message>
    <message>
        <location line="+53"/>
        <location filename="../measurement/readers/SpiceRawReader.cpp" line="+672"/>
        <source>Die Datei ist kein Lauf mit Schritten; die Wahl von Schritt %1 gilt nicht.</source>
        <translation>The file is not a stepped run; the choice of step %1 does not apply.</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Die Datei gibt es nicht.</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Datei darf nicht gelesen werden (keine Leseberechtigung).</source>
        <translation>The file may not be read (no read permission).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Datei lässt sich nicht öffnen (Fehler %1).</source>
        <translation>The file cannot be opened (error %1).</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Das ist ein Ordner, keine Datei.</source>
        <translation>That is a folder, not a file.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation>That is not a regular file.</translation>
    </message>
    <message>
        <location filename="../measurement/readers/SpiceRawReader.cpp" line="-1522"/>
        <source>Die Datei ist keine SPICE-Rohdatei: Sie beginnt nicht mit „Title:“.</source>
        <translation>The file is not a SPICE raw file: it does not begin with “Title:”.</translation>
    </message>
    <message>
        <location line="+279"/>
        <source>ohne Plotname</source>
        <translation>no plot name</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Datei ist ein Spektrum, kein Zeitverlauf: eine AC-Analyse (%1) über der Frequenz.</source>
        <translation>The file is a spectrum, not a waveform: an AC analysis (%1) over frequency.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Datei ist ein Spektrum, kein Zeitverlauf: eine Rauschanalyse (%1).</source>
        <translation>The file is a spectrum, not a waveform: a noise analysis (%1).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Datei ist ein Spektrum, kein Zeitverlauf (%1).</source>
        <translation>The file is a spectrum, not a waveform (%1).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Datei ist ein DC-Sweep, keine Transientenanalyse (%1): kein Zeitverlauf.</source>
        <translation>The file is a DC sweep, not a transient analysis (%1): no waveform.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Datei ist ein DC-Sweep, keine Transientenanalyse (%1 über %2): kein Zeitverlauf.</source>
        <translation>The file is a DC sweep, not a transient analysis (%1 over %2): no waveform.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Datei enthält einen Arbeitspunkt (%1): einen Wert je Größe, keinen Zeitverlauf.</source>
        <translation>The file contains an operating point (%1): one value per variable, no waveform.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Datei enthält eine Übertragungsfunktion (%1), keinen Zeitverlauf.</source>
        <translation>The file contains a transfer function (%1), no waveform.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Die Datei enthält %1, keine Transientenanalyse; nur sie ist ein Zeitverlauf.</source>
        <translation>The file contains %1, not a transient analysis; only a transient analysis is a waveform.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 (Spektrum, kein Zeitverlauf)</source>
        <translation>%1 (spectrum, not a waveform)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (DC-Sweep, keine Transientenanalyse)</source>
        <translation>%1 (DC sweep, not a transient analysis)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (ein Arbeitspunkt, kein Zeitverlauf)</source>
        <translation>%1 (an operating point, not a waveform)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (Übertragungsfunktion, kein Zeitverlauf)</source>
        <translation>%1 (transfer function, not a waveform)</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Erwartet wird eine Größe (Nummer, Name, Art), es steht %1.</source>
        <translation>Expected a variable (number, name, type), found %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Erwartet wird Größe Nummer %1, es steht %2.</source>
        <translation>Expected variable number %1, found %2.</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Die Zeile im Kopf der SPICE-Datei ist länger als 1 MB.</source>
        <translation>The line in the SPICE file&apos;s header is longer than 1 MB.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Der Kopf der SPICE-Datei ist länger als 64 MB; ihm fehlt die Zeile „Binary:“ oder „Values:“.</source>
        <translation>The SPICE file&apos;s header is longer than 64 MB; it lacks the line “Binary:” or “Values:”.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die SPICE-Datei endet in ihrem Kopf: Die Zeile „Binary:“ oder „Values:“ fehlt.</source>
        <translation>The SPICE file ends within its header: the line “Binary:” or “Values:” is missing.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Der Kopf nennt %1 Größe (No. Variables), die Liste „Variables:“ enthält mehr.</source>
        <translation>The header states %1 variable (No. Variables); the list “Variables:” contains more.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Der Kopf nennt %1 Größen (No. Variables), die Liste „Variables:“ enthält mehr.</source>
        <translation>The header states %1 variables (No. Variables); the list “Variables:” contains more.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 nennt keine Anzahl, es steht %2.</source>
        <translation>%1 states no count but %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Vor „Variables:“ fehlt die Zeile „No. Variables:“.</source>
        <translation>The line “No. Variables:” is missing before “Variables:”.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Im Kopf der SPICE-Datei fehlen die Zeilen „No. Variables:“ und „Variables:“.</source>
        <translation>The SPICE file&apos;s header lacks the lines “No. Variables:” and “Variables:”.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Im Kopf der SPICE-Datei fehlt die Zeile „No. Points:“.</source>
        <translation>The SPICE file&apos;s header lacks the line “No. Points:”.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Der Kopf nennt %1 Größe (No. Variables), die Liste „Variables:“ enthält %2.</source>
        <translation>The header states %1 variable (No. Variables); the list “Variables:” contains %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Der Kopf nennt %1 Größen (No. Variables), die Liste „Variables:“ enthält %2.</source>
        <translation>The header states %1 variables (No. Variables); the list “Variables:” contains %2.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Die SPICE-Datei ist abgeschnitten: Ihr Kopf nennt %1 Punkte, sie enthält nur %2 vollständigen und einen angefangenen.</source>
        <translation>The SPICE file is cut off: its header states %1 points; it contains only %2 complete point and a partial one.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die SPICE-Datei ist abgeschnitten: Ihr Kopf nennt %1 Punkte, sie enthält nur %2 vollständigen.</source>
        <translation>The SPICE file is cut off: its header states %1 points; it contains only %2 complete point.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die SPICE-Datei ist abgeschnitten: Ihr Kopf nennt %1 Punkt, sie enthält nur %2 vollständige und einen angefangenen.</source>
        <translation>The SPICE file is cut off: its header states %1 point; it contains only %2 complete points and a partial one.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die SPICE-Datei ist abgeschnitten: Ihr Kopf nennt %1 Punkt, sie enthält nur %2 vollständige.</source>
        <translation>The SPICE file is cut off: its header states %1 point; it contains only %2 complete points.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die SPICE-Datei ist abgeschnitten: Ihr Kopf nennt %1 Punkte, sie enthält nur %2 vollständige und einen angefangenen.</source>
        <translation>The SPICE file is cut off: its header states %1 points; it contains only %2 complete points and a partial one.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die SPICE-Datei ist abgeschnitten: Ihr Kopf nennt %1 Punkte, sie enthält nur %2 vollständige.</source>
        <translation>The SPICE file is cut off: its header states %1 points; it contains only %2 complete points.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Die SPICE-Datei enthält mehr als %1 Plots.</source>
        <translation>The SPICE file contains more than %1 plots.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Der Kopf nennt %1 Punkte zu je %2 Größe; so viel kann keine Datei enthalten.</source>
        <translation>The header states %1 points of %2 variable each; no file can hold that much.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Der Kopf nennt %1 Punkte zu je %2 Größen; so viel kann keine Datei enthalten.</source>
        <translation>The header states %1 points of %2 variables each; no file can hold that much.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Nach dem einen Punkt, den der Kopf der SPICE-Datei nennt, stehen noch %2 Byte, die zu keinem Punkt gehören: Der Kopf passt nicht zu den Daten (No. Points, No. Variables oder Flags).</source>
        <translation>After the one point that the SPICE file&apos;s header states there are %2 more bytes that belong to no point: the header does not match the data (No. Points, No. Variables or Flags).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Nach den %1 Punkten, die der Kopf der SPICE-Datei nennt, stehen noch %2 Byte, die zu keinem Punkt gehören: Der Kopf passt nicht zu den Daten (No. Points, No. Variables oder Flags).</source>
        <translation>After the %1 points that the SPICE file&apos;s header states there are %2 more bytes that belong to no point: the header does not match the data (No. Points, No. Variables or Flags).</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Plot %1 (%2 Punkt)</source>
        <translation>Plot %1 (%2 point)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plot %1 (%2 Punkte)</source>
        <translation>Plot %1 (%2 points)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Schritt %1 gibt es nicht; die Datei enthält %2 Transientenanalysen: %3.</source>
        <translation>There is no step %1; the file contains %2 transient analyses: %3.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Die Datei enthält %1 Transientenanalysen; bitte eine als Schritt wählen: %2.</source>
        <translation>The file contains %1 transient analyses; please choose one as the step: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Datei enthält %1 Schritte (stepped); bitte einen wählen: %2.</source>
        <translation>The file contains %1 steps (stepped); please choose one: %2.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Die Datei enthält %1 Plots und keine Transientenanalyse, also keinen Zeitverlauf: %2.</source>
        <translation>The file contains %1 plots and no transient analysis, so no waveform: %2.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Die Transientenanalyse der SPICE-Datei hat komplexe Werte (Flags: %1); ein Zeitverlauf ist reell.</source>
        <translation>The SPICE file&apos;s transient analysis has complex values (Flags: %1); a waveform is real.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Die Transientenanalyse nennt keine Größe, auch nicht die Zeit.</source>
        <translation>The transient analysis names no variable, not even the time.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die erste Größe der Transientenanalyse ist %1, nicht die Zeit.</source>
        <translation>The first variable of the transient analysis is %1, not the time.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Die Transientenanalyse enthält außer der Zeit keine Größe.</source>
        <translation>The transient analysis contains no variable besides the time.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Eine Größe der Transientenanalyse hat keinen Namen.</source>
        <translation>A variable of the transient analysis has no name.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Für %1 Punkt zu je %2 Größen reicht der Arbeitsspeicher nicht.</source>
        <translation>There is not enough memory for %1 point of %2 variables each.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Für %1 Punkte zu je %2 Größen reicht der Arbeitsspeicher nicht.</source>
        <translation>There is not enough memory for %1 points of %2 variables each.</translation>
    </message>
    <message>
        <location line="+162"/>
        <source>Die Zeile ist länger als 1 MB.</source>
        <translation>The line is longer than 1 MB.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Nach dem einen Punkt, den der Kopf nennt, folgen weitere Werte: Der Kopf passt nicht zu den Daten.</source>
        <translation>More values follow the one point that the header states: the header does not match the data.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nach den %1 Punkten, die der Kopf nennt, folgen weitere Werte: Der Kopf passt nicht zu den Daten.</source>
        <translation>More values follow the %1 points that the header states: the header does not match the data.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Erwartet werden die Nummer von Punkt %1 und seine Zeit, es steht %2 (stimmt „No. Variables:“?).</source>
        <translation>Expected the number of point %1 and its time, found %2 (is “No. Variables:” right?).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Punkt %1 hat nur %2 von %3 Werten (stimmt „No. Variables:“?).</source>
        <translation>Point %1 has only %2 of %3 values (is “No. Variables:” right?).</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../measurement/readers/TableRowScanner.cpp" line="+276"/>
        <source>%1 ist keine Zahl.</source>
        <translation>%1 is not a number.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Lauf %1/%2 (%3 Punkt)</source>
        <translation>Run %1/%2 (%3 point)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lauf %1/%2 (%3 Punkte)</source>
        <translation>Run %1/%2 (%3 points)</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Punkt %1: Die Zeit ist kein endlicher Zahlenwert (NaN oder unendlich).</source>
        <translation>Point %1: the time is not a finite number (NaN or infinite).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Punkt %1: Der Wert von %2 ist kein endlicher Zahlenwert (NaN oder unendlich).</source>
        <translation>Point %1: the value of %2 is not a finite number (NaN or infinite).</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Punkt %1: Die Zeit läuft rückwärts (%2 s, dann %3 s); dort beginnt ein neuer Lauf, aber die Flags der Datei nennen kein „stepped“.</source>
        <translation>Point %1: the time runs backwards (%2 s, then %3 s); a new run begins there, but the file&apos;s Flags do not say “stepped”.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Punkt %1: Die Zeit läuft rückwärts (%2 s, dann %3 s); die Datei ist beschädigt.</source>
        <translation>Point %1: the time runs backwards (%2 s, then %3 s); the file is damaged.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Die Transientenanalyse enthält weniger als zwei Zeitpunkte.</source>
        <translation>The transient analysis contains fewer than two instants.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>LTspice hat %1 Zeitwert mit negativem Vorzeichen markiert; gelesen ist sein Betrag.</source>
        <translation>LTspice marked %1 time value with a negative sign; its magnitude is read.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>LTspice hat %1 Zeitwerte mit negativem Vorzeichen markiert; gelesen ist ihr Betrag.</source>
        <translation>LTspice marked %1 time values with a negative sign; their magnitudes are read.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 Punkt wiederholt einen Zeitpunkt; je Zeitpunkt gilt der letzte.</source>
        <translation>%1 point repeats an instant; the last point of each instant counts.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 Punkte wiederholen einen Zeitpunkt; je Zeitpunkt gilt der letzte.</source>
        <translation>%1 points repeat an instant; the last point of each instant counts.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Schritt %1 von %2: %3.</source>
        <translation>Step %1 of %2: %3.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Die Datei enthält %1 Plots; gelesen ist Plot %2, die Transientenanalyse (die übrigen: %3).</source>
        <translation>The file contains %1 plots; plot %2, the transient analysis, is read (the others: %3).</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Die Werte stehen als %1 in der Datei, wie ihre Größe zeigt, nicht wie ihr Kopf sagt.</source>
        <translation>The values are stored in the file as %1, as its size shows, not as its header says.</translation>
    </message>
    <message>
        <location filename="../measurement/readers/TableBlocks.cpp" line="+143"/>
        <source>Die Zeile ist länger als 1 MiB; eine Tabelle mit Messwerten hat keine so langen Zeilen.</source>
        <translation>The line is longer than 1 MiB; a table of measured values has no lines that long.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Datei lässt sich nicht weiterlesen (Lesefehler).</source>
        <translation>The file cannot be read any further (read error).</translation>
    </message>
    <message>
        <location filename="../measurement/readers/TableJoin.cpp" line="+84"/>
        <source>Die Datei enthält keine Zeile, in der alle Werte stehen.</source>
        <translation>The file contains no line that holds all the values.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Eine Zeile ohne alle Werte am Anfang oder Ende ausgelassen.</source>
        <translation>One incomplete line at the start or end left out.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 Zeilen ohne alle Werte am Anfang oder Ende ausgelassen.</source>
        <translation>%1 incomplete lines at the start or end left out.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../measurement/readers/TableParser.cpp" line="+55"/>
        <source>Die Datei enthält keine Messwerte.</source>
        <translation>The file contains no measured values.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Die Datei enthält nur diese eine Zeile mit Messwerten; gebraucht werden mindestens zwei.</source>
        <translation>The file contains only this one line of measured values; at least two are needed.</translation>
    </message>
    <message>
        <location filename="../measurement/readers/TableLayout.cpp" line="+202"/>
        <source>Die Datei ist leer.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Datei ist in UTF-16 geschrieben; bitte als UTF-8- oder ANSI-Text speichern.</source>
        <translation>The file is written in UTF-16; please save it as UTF-8 or ANSI text.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Datei ist ein ZIP-Archiv (etwa eine Excel-Arbeitsmappe); bitte als CSV speichern.</source>
        <translation>The file is a ZIP archive (an Excel workbook, for instance); please save it as CSV.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Die Zeile enthält das Steuerzeichen %1; die Datei ist keine Textdatei.</source>
        <translation>The line contains the control character %1; the file is not a text file.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Die Datei enthält nur Leerzeilen.</source>
        <translation>The file contains only empty lines.</translation>
    </message>
    <message>
        <location filename="../measurement/readers/TableParser.cpp" line="+15"/>
        <source>Für %1 Zeilen mit Messwerten reicht der Arbeitsspeicher nicht.</source>
        <translation>There is not enough memory for %1 lines of measured values.</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Mehr als %1 Schritte (Step Information) liest das Programm nicht.</source>
        <translation>The program reads no more than %1 steps (Step Information).</translation>
    </message>
    <message>
        <location filename="../measurement/readers/TableParts.cpp" line="+5"/>
        <source>Beim Lesen ist ein interner Fehler aufgetreten.</source>
        <translation>An internal error occurred while reading.</translation>
    </message>
    <message>
        <location filename="../measurement/readers/TableRowScanner.cpp" line="-202"/>
        <source>Mehr Zeilen als beim Zählen gefunden (Datei geändert?).</source>
        <translation>More lines found than were counted (file changed?).</translation>
    </message>
    <message>
        <location line="+192"/>
        <source>Die Zeit fehlt.</source>
        <translation>The time is missing.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Der Wert der Spalte %2 fehlt.</source>
        <translation>The value of column %2 is missing.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Der Wert fehlt.</source>
        <translation>The value is missing.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Zeit %1 ist keine Zahl.</source>
        <translation>The time %1 is not a number.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Der Wert %1 der Spalte %2 ist keine Zahl.</source>
        <translation>The value %1 of column %2 is not a number.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Zeit %1 ist keine Zahl (die Datei schreibt sonst einen Dezimalpunkt).</source>
        <translation>The time %1 is not a number (elsewhere the file writes a decimal point).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Der Wert %1 der Spalte %2 ist keine Zahl (die Datei schreibt sonst einen Dezimalpunkt).</source>
        <translation>The value %1 of column %2 is not a number (elsewhere the file writes a decimal point).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 ist keine Zahl (die Datei schreibt sonst einen Dezimalpunkt).</source>
        <translation>%1 is not a number (elsewhere the file writes a decimal point).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Zeit %1 ist keine Zahl (die Datei schreibt sonst ein Dezimalkomma).</source>
        <translation>The time %1 is not a number (elsewhere the file writes a decimal comma).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Der Wert %1 der Spalte %2 ist keine Zahl (die Datei schreibt sonst ein Dezimalkomma).</source>
        <translation>The value %1 of column %2 is not a number (elsewhere the file writes a decimal comma).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 ist keine Zahl (die Datei schreibt sonst ein Dezimalkomma).</source>
        <translation>%1 is not a number (elsewhere the file writes a decimal comma).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Zeit %1 ist kein endlicher Zahlenwert (NaN oder unendlich).</source>
        <translation>The time %1 is not a finite number (NaN or infinite).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Der Wert %1 der Spalte %2 ist kein endlicher Zahlenwert (NaN oder unendlich).</source>
        <translation>The value %1 of column %2 is not a finite number (NaN or infinite).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 ist kein endlicher Zahlenwert (NaN oder unendlich).</source>
        <translation>%1 is not a finite number (NaN or infinite).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Zeit %1 liegt außerhalb des Zahlenbereichs.</source>
        <translation>The time %1 lies outside the range of numbers.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Der Wert %1 der Spalte %2 liegt außerhalb des Zahlenbereichs.</source>
        <translation>The value %1 of column %2 lies outside the range of numbers.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 liegt außerhalb des Zahlenbereichs.</source>
        <translation>%1 lies outside the range of numbers.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Zeile hat %1 statt %2 Spalten; die Spalte %3 fehlt.</source>
        <translation>The line has %1 columns instead of %2; column %3 is missing.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Zeile hat %1 statt %2 Spalten.</source>
        <translation>The line has %1 columns instead of %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Zeile lässt sich nicht lesen: %1.</source>
        <translation>The line cannot be read: %1.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Die Zeit läuft rückwärts (%1 s, dann %2 s).</source>
        <translation>The time runs backwards (%1 s, then %2 s).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Werte fehlen mitten in der Aufzeichnung (leere Felder gibt es nur am Anfang und am Ende).</source>
        <translation>Values are missing in the middle of the recording (empty fields are allowed only at the start and the end).</translation>
    </message>
    <message>
        <location filename="../measurement/readers/TektronixCsv.cpp" line="+52"/>
        <source>Die Aufzeichnung ist eine Hüllkurve (Pt Fmt ENV) mit Minimum und Maximum je Zeitpunkt, keine Abtastwerte.</source>
        <translation>The recording is an envelope (Pt Fmt ENV) with a minimum and a maximum per instant, not samples.</translation>
    </message>
    <message>
        <location filename="../measurement/readers/TextHead.cpp" line="+131"/>
        <source>Spalte %1</source>
        <translation>Column %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Spalte %1 steht in %2; sie wird in %3 gelesen.</source>
        <translation>Column %1 is in %2; it is read in %3.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Die Zeitspalte %1 steht in %2; sie wird in s gelesen.</source>
        <translation>The time column %1 is in %2; it is read in s.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Die Kopfzeile nennt keine Signalspalte.</source>
        <translation>The header line names no signal column.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Datei enthält ein Spektrum, kein Zeitverlauf (waagrechte Achse: %1); gelesen werden Abtastwerte über der Zeit.</source>
        <translation>The file contains a spectrum, not a waveform (horizontal axis: %1); only samples over time can be read.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Datei enthält einen DC-Sweep, keine Transientenanalyse (erste Spalte: %1); gelesen wird der Zeitverlauf einer Transientenanalyse.</source>
        <translation>The file contains a DC sweep, not a transient analysis (first column: %1); only the waveform of a transient analysis can be read.</translation>
    </message>
    <message>
        <location filename="../measurement/readers/TimeAxis.cpp" line="+449"/>
        <source>An einem Zeitpunkt steht dieselbe Zeit in mehreren Zeilen, wie ein Simulator sie an Knickstellen schreibt; je Zeitpunkt gilt die letzte Zeile, 1 Zeile ist ausgelassen.</source>
        <translation>At one instant several lines hold the same time, as a simulator writes them at breakpoints; the last line of each instant counts, and 1 line is left out.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>An einem Zeitpunkt steht dieselbe Zeit in mehreren Zeilen, wie ein Simulator sie an Knickstellen schreibt; je Zeitpunkt gilt die letzte Zeile, %1 Zeilen sind ausgelassen.</source>
        <translation>At one instant several lines hold the same time, as a simulator writes them at breakpoints; the last line of each instant counts, and %1 lines are left out.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>An %1 Zeitpunkten steht dieselbe Zeit in mehreren Zeilen, wie ein Simulator sie an Knickstellen schreibt; je Zeitpunkt gilt die letzte Zeile, %2 Zeilen sind ausgelassen.</source>
        <translation>At %1 instants several lines hold the same time, as a simulator writes them at breakpoints; the last line of each instant counts, and %2 lines are left out.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Die Zeit steht still (%1 s wie in der Zeile davor).</source>
        <translation>The time stands still (%1 s as in the line before).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Die Zeit steht still (%1 s wie in der Zeile davor), und ein gleichmäßiges Raster, auf die geschriebenen Stellen gerundet, erklärt die Zeiten nicht: Zeile %2 liegt %3 s neben der Ausgleichsgeraden, das Runden erklärt höchstens %4 s.</source>
        <translation>The time stands still (%1 s as in the line before), and an even grid rounded to the digits written does not explain the times: line %2 lies %3 s off the best-fit line, rounding explains at most %4 s.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Zeitachse aus dem Abtastintervall der Datei: Δt = %1 s.</source>
        <translation>Time axis from the file&apos;s sampling interval: Δt = %1 s.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Zeiten der Datei liegen nicht im angegebenen Abtastintervall (Δt = %1 s); die Zeiten der Datei gelten.</source>
        <translation>The file&apos;s times are not spaced at the stated sampling interval (Δt = %1 s); the file&apos;s times are used.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Die Zeiten der Datei sind mit zu wenigen Stellen geschrieben (bis zu %1 Zeilen nacheinander mit derselben Zeit); sie liegen auf einem gleichmäßigen Raster, gerundet auf die geschriebenen Stellen. Zeitachse aus der Ausgleichsgeraden über alle %2 Zeilen: Beginn %3 s, Δt = %4 s.</source>
        <translation>The file&apos;s times are written with too few digits (up to %1 lines in a row with the same time); they lie on an even grid, rounded to the digits written. Time axis from the best-fit line through all %2 lines: start %3 s, Δt = %4 s.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Das angegebene Abtastintervall (Δt = %1 s) passt nicht zu den Zeiten der Datei.</source>
        <translation>The stated sampling interval (Δt = %1 s) does not match the file&apos;s times.</translation>
    </message>
    <message>
        <location filename="../measurement/readers/WavReader.cpp" line="+79"/>
        <source>Die WAV-Datei ist abgeschnitten: Ihr Kopf ist unvollständig.</source>
        <translation>The WAV file is cut off: its header is incomplete.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Die WAV-Datei ist abgeschnitten: Ihr Kopf nennt %1 Byte Messdaten, die Datei enthält nur %2.</source>
        <translation>The WAV file is cut off: its header states %1 bytes of measured data; the file contains only %2.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>PCM 8 Bit</source>
        <translation>8-bit PCM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PCM 16 Bit</source>
        <translation>16-bit PCM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PCM 24 Bit</source>
        <translation>24-bit PCM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PCM 32 Bit</source>
        <translation>32-bit PCM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gleitkomma 32 Bit</source>
        <translation>32-bit floating point</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gleitkomma 64 Bit</source>
        <translation>64-bit floating point</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>komprimiert</source>
        <translation>compressed</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Die WAV-Datei lässt sich nicht lesen (libsndfile: %1).</source>
        <translation>The WAV file cannot be read (libsndfile: %1).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Datei ist keine WAV-Datei.</source>
        <translation>The file is not a WAV file.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die WAV-Datei nennt keine Kanäle oder keine Abtastrate.</source>
        <translation>The WAV file states no channels or no sampling rate.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die WAV-Datei enthält weniger als zwei Abtastwerte je Kanal.</source>
        <translation>The WAV file contains fewer than two samples per channel.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die WAV-Datei nennt mehr Abtastwerte, als sie enthalten kann.</source>
        <translation>The WAV file states more samples than it can hold.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Für %1 Abtastwerte je Kanal reicht der Arbeitsspeicher nicht.</source>
        <translation>There is not enough memory for %1 samples per channel.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Abtastwert %1 in %2 ist kein endlicher Zahlenwert.</source>
        <translation>Sample %1 in %2 is not a finite number.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Die WAV-Datei endet nach %1 von %2 Abtastwerten je Kanal (abgeschnitten).</source>
        <translation>The WAV file ends after %1 of %2 samples per channel (cut off).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>WAV: %1 Kanal, %2 Hz, %3.</source>
        <translation>WAV: %1 channel, %2 Hz, %3.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WAV: %1 Kanäle, %2 Hz, %3.</source>
        <translation>WAV: %1 channels, %2 Hz, %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Kanal 1 ist u; die Werte sind Bruchteile der Vollaussteuerung, bis ein Faktor (der Wert bei Vollaussteuerung) sie zu Volt und Ampere macht.</source>
        <translation>Channel 1 is u; the values are fractions of full scale until a factor (the value at full scale) makes volts and amperes of them.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kanal 1 ist u, Kanal 2 ist i; die Werte sind Bruchteile der Vollaussteuerung, bis ein Faktor (der Wert bei Vollaussteuerung) sie zu Volt und Ampere macht.</source>
        <translation>Channel 1 is u, channel 2 is i; the values are fractions of full scale until a factor (the value at full scale) makes volts and amperes of them.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Der Gleichanteil ist der, den die Datei enthält; eine Soundkarte trennt ihn meist ab.</source>
        <translation>The DC component is the one the file contains; a sound card usually removes it.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 Kanal, %2 Hz, %3, %4 Abtastwerte je Kanal</source>
        <translation>%1 channel, %2 Hz, %3, %4 samples per channel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Kanäle, %2 Hz, %3, %4 Abtastwerte je Kanal</source>
        <translation>%1 channels, %2 Hz, %3, %4 samples per channel</translation>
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
        <location filename="../figures/ThreePhaseFigures.cpp" line="+286"/>
        <source>max = %1 %2;</source>
        <translation>max = %1 %2;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>min = %1 %2</source>
        <translation>min = %1 %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 von %2 Perioden</source>
        <translation>%1 of %2 periods</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>alle %1 Perioden</source>
        <translation>all %1 periods</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 Periode</source>
        <translation>%1 period</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Perioden</source>
        <translation>%1 periods</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 über %2 (%3 s): die Abtastwerte und die Fourier-Reihen mit H = %4 von %5; %6 %7</source>
        <translation>%1 over %2 (%3 s): the samples and the Fourier series with H = %4 of %5; %6 %7</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>gezeigt: </source>
        <translation>shown: </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1: %2%3</source>
        <translation>%1: %2%3</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Mitsystem</source>
        <translation>Positive sequence</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gegensystem</source>
        <translation>Negative sequence</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nullsystem</source>
        <translation>Zero sequence</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>An von %1</source>
        <translation>An of %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Amax = %1 %2</source>
        <translation>Amax = %1 %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A%1 von %2 = %3 %4</source>
        <translation>A%1 of %2 = %3 %4</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ø%1 = %2°</source>
        <translation>Ø%1 = %2°</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>überwiegend %1 (Mitsystem %2 %5, Gegensystem %3 %5, Nullsystem %4 %5)</source>
        <translation>%1 predominates (positive sequence %2 %5, negative sequence %3 %5, zero sequence %4 %5)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1eff = %2 %3</source>
        <translation>%1eff = %2 %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>THD = %1</source>
        <translation>THD = %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+224"/>
        <source>ENTFÄLLT</source>
        <translation>N/A</translation>
    </message>
    <message>
        <location line="-222"/>
        <source>Amplitudenspektrum von %1 bis n = %2: %3; %4; %5</source>
        <translation>Amplitude spectrum of %1 up to n = %2: %3; %4; %5</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>jeder Balken gefärbt nach dem überwiegenden symmetrischen System seiner Harmonischen</source>
        <translation>each bar coloured by the sequence that predominates in its harmonic</translation>
    </message>
    <message>
        <location line="+225"/>
        <source>effektive Spannung</source>
        <translation>effective voltage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>effektiver Strom</source>
        <translation>effective current</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>effektive Spannung der Grundschwingung</source>
        <translation>effective voltage of the fundamental</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>effektiver Strom der Grundschwingung</source>
        <translation>effective current of the fundamental</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>effektive Spannung der Oberschwingungen</source>
        <translation>effective voltage of the harmonics</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>effektiver Strom der Oberschwingungen</source>
        <translation>effective current of the harmonics</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verzerrung der effektiven Spannung</source>
        <translation>distortion of the effective voltage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verzerrung des effektiven Stroms</source>
        <translation>distortion of the effective current</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>effektive Scheinleistung</source>
        <translation>effective apparent power</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>effektive Scheinleistung der Grundschwingung</source>
        <translation>effective apparent power of the fundamental</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scheinleistung der Verzerrung</source>
        <translation>apparent power of the distortion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scheinleistung der Oberschwingungen</source>
        <translation>apparent power of the harmonics</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verzerrungsleistung des Stroms</source>
        <translation>current distortion power</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verzerrungsleistung der Spannung</source>
        <translation>voltage distortion power</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+24"/>
        <source>Wirkleistung</source>
        <translation>active power</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Wirkleistung der Grundschwingung</source>
        <translation>active power of the fundamental</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wirkleistung der Oberschwingungen</source>
        <translation>active power of the harmonics</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wirkleistung des Mitsystems</source>
        <translation>positive-sequence active power</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Blindleistung des Mitsystems</source>
        <translation>positive-sequence reactive power</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scheinleistung des Mitsystems</source>
        <translation>positive-sequence apparent power</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scheinleistung der Unsymmetrie</source>
        <translation>unbalance apparent power</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leistungsfaktor P/Se</source>
        <translation>power factor P/Se</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Leistungsfaktor des Mitsystems P1+/S1+</source>
        <translation>positive-sequence power factor P1+/S1+</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Kollektivspannung</source>
        <translation>collective voltage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kollektivstrom</source>
        <translation>collective current</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kollektivscheinleistung</source>
        <translation>collective apparent power</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kollektivblindleistung</source>
        <translation>collective reactive power</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Leistungsfaktor P/SΣ</source>
        <translation>power factor P/SΣ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Neutralleiter</source>
        <translation>Neutral conductor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Effektivwert, gemessen</source>
        <translation>RMS value, measured</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Effektivwert, aus i1 + i2 + i3</source>
        <translation>RMS value, from i1 + i2 + i3</translation>
    </message>
</context>
<context>
    <name>ThreePhaseLegend</name>
    <message>
        <location line="-361"/>
        <source>Mitsystem</source>
        <translation>positive</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gegensystem</source>
        <translation>negative</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nullsystem</source>
        <translation>zero</translation>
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
        <location filename="../app/measurement/ColumnDialog.cpp" line="+87"/>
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
        <location line="+21"/>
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
        <location line="+24"/>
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
        <location filename="../app/measurement/ThreePhaseChoice.cpp" line="+59"/>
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
        <location line="+128"/>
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
