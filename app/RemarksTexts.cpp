// SPDX-License-Identifier: GPL-3.0-or-later
// The remarks that the four power buttons show after the drawing pass, in German; the window
// shows them translated with the context "RemarksTexts".

#include "RemarksTexts.h"

#include <QCoreApplication>

namespace app {

namespace {

// "Wirkleistung"
constexpr std::string_view kActivePowerRemarks = QT_TRANSLATE_NOOP(
    "RemarksTexts", "Anmerkungen zur WIRKLEISTUNG    P\r"
                    "\r"
                    "Zur Wirkleistung, d.h. zur Wärmeleistung tragen nur\r"
                    "gleichfrequente Spektralkomponenten von Spannung und Strom bei.\r"
                    "\r"
                    "Das Produkt der Gleichanteile geht direkt ein aber bei den Wechselanteilen\r"
                    "wirken sich nur die bezüglich der Spannungen phasengleichen Anteile aus :\r"
                    "\r"
                    "P = P0 + P1 + P2 + P3 + .....\r"
                    "\r"
                    "P = U0eff·I0eff + SUMME [ Uneff·Ineff·cos( Ø_nu - Ø_ni ) ] ,   n = 1,2,3,..");

// "Feld-Blindleistung"
constexpr std::string_view kFieldReactivePowerRemarks = QT_TRANSLATE_NOOP(
    "RemarksTexts",
    "Anmerkungen zur ( FELD- ) BLINDLEISTUNG    Qf\r"
    "\r"
    "Zu diesem Anteil der Blindleistung tragen nur gleichfrequente Spektralkomponenten\r"
    "von Spannung und Strom bei.\r"
    "\r"
    "Solche Beiträge können entstehen\r"
    "\r"
    "   1. als Folge von Phasenverschiebungen durch Blindelemente oder\r"
    "   2. als Folge von Signalverzerrungen ( Abweichungen von der Sinusform ).\r"
    "\r"
    "Die Ursache lässt sich anhand der Spektren nicht in allen Fällen eindeutig ermitteln.\r"
    "\r"
    "Es wirken nur Wechselanteile, deren Werte mit dem Sinus der Phasendifferenz zwischen u(t) und "
    "i(t) zu multiplizieren sind :\r"
    "\r"
    "Qf = Qf1 + Qf2 + Qf3 + .....\r"
    "\r"
    "Qf = SUMME [ Uneff·Ineff·sin( Ø_nu - Ø_ni ) ] ,  n = 1,2,3,..");

// "Verzerrungs-Blindleistung"
constexpr std::string_view kDistortionReactivePowerRemarks = QT_TRANSLATE_NOOP(
    "RemarksTexts", "Anmerkungen zur VERZERRUNGSBLINDLEISTUNG     Qd\r"
                    "\r"
                    "Zu diesem Anteil der Blindleistung tragen nur die Spektralkomponenten\r"
                    "von Spannung und Strom bei, die verschiedene Frequenzen besitzen.\r"
                    "\r"
                    "Qd² = SUMME [ Uneff²·Imeff² ] ;    n , m = 1, 2, 3, ... ;  mit  m # n\r");

// "Scheinleistung"
constexpr std::string_view kApparentPowerRemarks = QT_TRANSLATE_NOOP(
    "RemarksTexts",
    "Anmerkungen zur SCHEINLEISTUNG     S\r"
    "\r"
    "In der Scheinleistung werden die Leistungsbeiträge aller Spektralkomponenten erfasst.\r"
    "\r"
    "Aus  S² = Ueff²·Ieff² = [ U0eff²+U1eff²+U2eff²+U3eff²+... ]·[  "
    "I0eff²+I1eff²+I2eff²+I3eff²+... ]\r"
    "folgen bei diesem Programm mit n=3 hier 16 Summanden, die in der Tabelle in 16 Zeilen "
    "eingetragen sind.\r"
    "Die gleichfrequenten Beiträge können sofort zugeordnet werden und sind in der Tabelle wie "
    "folgt bezeichnet:\r"
    "\r"
    "   S0² = P0² = U0eff²·I0eff²\r"
    "   S1² = P1² + Qf1² = U1eff²·I1eff²\r"
    "   S2² = P2² + Qf2² = U2eff²·I2eff²\r"
    "   S3² = P3² + Qf3² = U3eff²·I3eff²\r"
    "\r"
    "Alle anderen Summanden enthalten verschiedenfrequente Beiträge, die auch in der Spalte für "
    "Qd² stehen.\r"
    "\r"
    "Im Allgemeinen gilt deshalb die Gleichung     S² = S0² + S1² + S2² + S3² + Qd²\r"
    "\r"
    "ACHTUNG:     Die bekannte Gleichung           S² = P² + Qf² + Qd²\r"
    "\r"
    "gilt dagegen nur dann, wenn  u(t) und/oder i(t)  rein sinusförmig verläuft und keinen "
    "Gleichanteil besitzt.");

} // namespace

// A view of a constexpr literal, so it stays valid for the whole run. QT_TRANSLATE_NOOP only marks
// the text for extraction and leaves it German and untranslated, so the caller passes it through
// QCoreApplication::translate with the context "RemarksTexts". The text closes with the general
// formula P = U0eff·I0eff + SUMME Uneff·Ineff·cos(Ø_nu − Ø_ni).
std::string_view ActivePowerRemarks() {
    return kActivePowerRemarks;
}

// Returns the German source of the field reactive power remarks, lines split by CR, to be
// translated by the caller under "RemarksTexts". Only the sine of each harmonic's phase difference
// enters, summed over n = 1, 2, 3.
std::string_view FieldReactivePowerRemarks() {
    return kFieldReactivePowerRemarks;
}

// The distortion remarks, untranslated. Unlike the other three texts, this one ends with a CR, so
// the shown text ends in a line break. The sum runs only over pairs of different frequencies, n ≠
// m.
std::string_view DistortionReactivePowerRemarks() {
    return kDistortionReactivePowerRemarks;
}

// The apparent power remarks, untranslated. Its 16 summands come from multiplying the four voltage
// squares U0..U3 by the four current squares I0..I3, that is 4 × 4. Four of the products have
// equal frequencies (S0² to S3²), and the other twelve also appear in the Qd² column.
std::string_view ApparentPowerRemarks() {
    return kApparentPowerRemarks;
}

} // namespace app
