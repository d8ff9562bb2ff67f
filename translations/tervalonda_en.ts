<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>ExampleSignals</name>
    <message>
        <location filename="../analysis/ExampleSignals.cpp" line="+20"/>
        <source>Startbeispiel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spannung mit 1. und 3. Harmonischer an 10 Ω in Reihe mit 30 Ω induktiv (bei f1), wie beim Programmstart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reine Sinusgrößen mit Phasenverschiebung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>u und i rein sinusförmig, i eilt um 30° nach: nur hier gilt S² = P² + Qf² + Qd² (Qd² = 0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sinusspannung, verzerrter Strom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Der Netzfall: sinusförmige Spannung, Strom mit 3. Harmonischer; nur die Grundschwingung trägt zu P bei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Gleichrichterähnlicher Strom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strom mit Gleichanteil und ungeraden Harmonischen an verzerrter Spannung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sich aufhebende Blindleistungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Qf1 = -Qf3: die Feld-Blindleistung ist 0, trotzdem ist S² größer als P²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nur Gleichanteile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reine Gleichgrößen: P = U0·I0 und S² = P²</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormLayout</name>
    <message>
        <location filename="../app/FormLayout.cpp" line="+26"/>
        <source>Rechnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wirkleistung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Feld-Blindleistung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verzerrungs-Blindleistung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scheinleistung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invertieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+248"/>
        <source>Scheitelwert der %1. Harmonischen der Spannung in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scheitelwert der %1. Harmonischen des Stroms in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Phasenwinkel der %1. Harmonischen der Spannung in Grad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Phasenwinkel der %1. Harmonischen des Stroms in Grad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Gleichanteil der Spannung in V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gleichanteil des Stroms in A</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageDialogs</name>
    <message>
        <location filename="../app/MessageDialogs.cpp" line="+41"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Informationen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PassDescription</name>
    <message>
        <location filename="../diagrams/PassDescription.cpp" line="+68"/>
        <source>Qd²-Summand in var²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S²-Summand in V²A²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PowerTable</name>
    <message>
        <location filename="../diagrams/PowerTable.cpp" line="+94"/>
        <location line="+21"/>
        <source>NUR GLEICHE FREQUENZEN: m=n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-6"/>
        <source>WIRKLEISTUNG P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>und nur Wechselanteile n &gt; 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>BLINDLEISTUNG Qf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>NUR VERSCHIEDENE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FREQUENZEN: n # m </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Spaltensumme Qd²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>BLINDLEISTUNG Qd²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>ALLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FREQUENZEN </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Spaltensumme S²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SCHEINLEISTUNG S²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+18"/>
        <source>Laufzahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-18"/>
        <source>bei u(t)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>bei i(t)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+34"/>
        <source>  Gleichung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>       Wert:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bezeichnung:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemarksTexts</name>
    <message>
        <location filename="../app/RemarksTexts.cpp" line="+15"/>
        <source>Anmerkungen zur WIRKLEISTUNG    P<byte value="xd"/><byte value="xd"/>Zur Wirkleistung, d.h. zur Wärmeleistung tragen nur<byte value="xd"/>gleichfrequente Spektralkomponenten von Spannung und Strom bei.<byte value="xd"/><byte value="xd"/>Das Produkt der Gleichanteile geht direkt ein aber bei den Wechselanteilen<byte value="xd"/>wirken sich nur die bezüglich der Spannungen phasengleichen Anteile aus :<byte value="xd"/><byte value="xd"/>P = P0 + P1 + P2 + P3 + .....<byte value="xd"/><byte value="xd"/>P = U0eff·I0eff + SUMME [ Uneff·Ineff·cos( Ø_nu - Ø_ni ) ] ,   n = 1,2,3,..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Anmerkungen zur ( FELD- ) BLINDLEISTUNG    Qf<byte value="xd"/><byte value="xd"/>Zu diesem Anteil der Blindleistung tragen nur gleichfrequente Spektralkomponenten<byte value="xd"/>von Spannung und Strom bei.<byte value="xd"/><byte value="xd"/>Solche Beiträge können entstehen<byte value="xd"/><byte value="xd"/>   1. als Folge von Phasenverschiebungen durch Blindelemente oder<byte value="xd"/>   2. als Folge von Signalverzerrungen ( Abweichungen von der Sinusform ).<byte value="xd"/><byte value="xd"/>Die Ursache lässt sich anhand der Spektren nicht in allen Fällen eindeutig ermitteln.<byte value="xd"/><byte value="xd"/>Es wirken nur Wechselanteile, deren Werte mit dem Sinus der Phasendifferenz zwischen u(t) und i(t) zu multiplizieren sind :<byte value="xd"/><byte value="xd"/>Qf = Qf1 + Qf2 + Qf3 + .....<byte value="xd"/><byte value="xd"/>Qf = SUMME [ Uneff·Ineff·sin( Ø_nu - Ø_ni ) ] ,  n = 1,2,3,..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Anmerkungen zur VERZERRUNGSBLINDLEISTUNG     Qd<byte value="xd"/><byte value="xd"/>Zu diesem Anteil der Blindleistung tragen nur die Spektralkomponenten<byte value="xd"/>von Spannung und Strom bei, die verschiedene Frequenzen besitzen.<byte value="xd"/><byte value="xd"/>Qd² = SUMME [ Uneff²·Imeff² ] ;    n , m = 1, 2, 3, ... ;  mit  m # n<byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Anmerkungen zur SCHEINLEISTUNG     S<byte value="xd"/><byte value="xd"/>In der Scheinleistung werden die Leistungsbeiträge aller Spektralkomponenten erfasst.<byte value="xd"/><byte value="xd"/>Aus  S² = Ueff²·Ieff² = [ U0eff²+U1eff²+U2eff²+U3eff²+... ]·[  I0eff²+I1eff²+I2eff²+I3eff²+... ]<byte value="xd"/>folgen bei diesem Programm mit n=3 hier 16 Summanden, die in der Tabelle in 16 Zeilen eingetragen sind.<byte value="xd"/>Die gleichfrequenten Beiträge können sofort zugeordnet werden und sind in der Tabelle wie folgt bezeichnet:<byte value="xd"/><byte value="xd"/>   S0² = P0² = U0eff²·I0eff²<byte value="xd"/>   S1² = P1² + Qf1² = U1eff²·I1eff²<byte value="xd"/>   S2² = P2² + Qf2² = U2eff²·I2eff²<byte value="xd"/>   S3² = P3² + Qf3² = U3eff²·I3eff²<byte value="xd"/><byte value="xd"/>Alle anderen Summanden enthalten verschiedenfrequente Beiträge, die auch in der Spalte für Qd² stehen.<byte value="xd"/><byte value="xd"/>Im Allgemeinen gilt deshalb die Gleichung     S² = S0² + S1² + S2² + S3² + Qd²<byte value="xd"/><byte value="xd"/>ACHTUNG:     Die bekannte Gleichung           S² = P² + Qf² + Qd²<byte value="xd"/><byte value="xd"/>gilt dagegen nur dann, wenn  u(t) und/oder i(t)  rein sinusförmig verläuft und keinen Gleichanteil besitzt.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SignalFileCommands</name>
    <message>
        <location filename="../app/SignalFileCommands.cpp" line="+167"/>
        <source>Öffnen …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eine Signaldatei (.tervalonda) oder eine Messung öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signal speichern …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die 14 Koeffizienten als Signaldatei (.tervalonda) speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+215"/>
        <source>Zuletzt geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-132"/>
        <source>Die Datei %1 lässt sich nicht öffnen.<byte value="xd"/><byte value="xd"/>%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Die Datei %1 im Ordner %2 gibt es nicht (mehr).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source><byte value="xd"/><byte value="xd"/>Sie ist aus „Zuletzt geöffnet“ entfernt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 ist keine Signaldatei (.tervalonda).<byte value="xd"/><byte value="xd"/>Messungen lassen sich im Programmfenster noch nicht öffnen.<byte value="xd"/>Auf der Kommandozeile wertet „tervalonda --analyze DATEI“ sie aus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 sind keine Signaldateien (.tervalonda).<byte value="xd"/><byte value="xd"/>Messungen lassen sich im Programmfenster noch nicht öffnen.<byte value="xd"/>Auf der Kommandozeile wertet „tervalonda --analyze DATEI“ sie aus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Die Koeffizienten lassen sich nicht als Signaldatei schreiben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Die Datei %1 lässt sich nicht speichern.<byte value="xd"/><byte value="xd"/>%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+120"/>
        <source> – nicht lesbar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ValidityNotice</name>
    <message>
        <location filename="../diagrams/DiagramPass.cpp" line="+63"/>
        <source>Sie haben aktuell für die Spannung oder für den Strom oder für beide eine rein sinusförmige Funktion eingegeben.<byte value="xd"/><byte value="xd"/>Nur in diesem Spezialfall ist die Gleichung         S² = P² + Qf² + Qd²      gültig !<byte value="xd"/><byte value="xd"/>Beachten Sie dazu auch die Hinweise, die beim Klick auf &quot;Scheinleistung&quot; angezeigt werden.<byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Sie haben aktuell für Spannung und Strom keine rein sinusförmigen Funktionen eingegeben.<byte value="xd"/><byte value="xd"/>In diesem allgemeinen Fall ist die Gleichung         S² = P² + Qf² + Qd²      n i c h t   gültig<byte value="xd"/><byte value="xd"/>und für den Zusammenhang der Tervalonda gilt         S² = S0² + S1² + S2² + S3² + Qd²<byte value="xd"/><byte value="xd"/>Beachten Sie dazu auch die Hinweise, die beim Klick auf &quot;Scheinleistung&quot; angezeigt werden.<byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowCommands</name>
    <message>
        <location filename="../app/WindowCommands.cpp" line="+153"/>
        <source>Bild und Tabelle kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speichern unter …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drucken …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eingabe rückgängig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eingabe wiederherstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Leistungsbegriffe im Vergleich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+120"/>
        <source>Über TERVALONDA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-119"/>
        <source>Beispiele</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Es ist noch nichts gezeichnet, das ausgegeben werden könnte.<byte value="xd"/><byte value="xd"/>Zeichnen Sie zuerst mit „Rechnen“ oder einer der Leistungs-Schaltflächen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Es ist noch nichts gezeichnet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>app::TForm1</name>
    <message>
        <location filename="../app/Unit1.cpp" line="+169"/>
        <source>Noch nichts gezeichnet: „Rechnen“ zeichnet Zeitverläufe, Spektren und die Leistungstabelle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>    PROGRAMM    TERVALONDA     Entwickelt vom Projektteam Leistungslehre    Version 08.01    Stand 06.09.15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Zeichenfläche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>ENTFÄLLT </source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
