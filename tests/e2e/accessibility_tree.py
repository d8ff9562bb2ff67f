#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the running program's accessibility tree through AT-SPI, as a screen reader does,
# and checks what it must hear.
#   accessibility_tree.py start   the 14 edits named and described, value labels with captions
#   accessibility_tree.py drawn   the drawing surface describes the pass with the table's totals
import sys
import time

import pyatspi

EDIT_NAMES = ["A0u", "A1u", "Ø_1u", "A2u", "Ø_2u", "A3u", "Ø_3u",
              "A0i", "A1i", "Ø_1i", "A2i", "Ø_2i", "A3i", "Ø_3i"]


def find_application(name):
    for _ in range(100):
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.name == name:
                return application
        time.sleep(0.1)
    sys.exit(f"FAIL: no application {name!r} on the accessibility bus")


def nodes(node):
    yield node
    for child in node:
        if child is not None:
            yield from nodes(child)


def check(condition, what):
    if not condition:
        sys.exit(f"FAIL: {what}")
    print(f"ok: {what}")


def main():
    mode = sys.argv[1]
    application = find_application("tervalonda")
    everything = list(nodes(application))
    by_name = {}
    for node in everything:
        by_name.setdefault(node.name, node)
    if mode == "start":
        for name in EDIT_NAMES:
            node = by_name.get(name)
            check(node is not None and node.getRoleName() == "text", f"edit {name} is named")
            check(bool(node.description), f"edit {name} is described: {node.description!r}")
        check(by_name["A0u"].description == "Gleichanteil der Spannung in V",
              "A0u reads as the voltage's DC part")
        check(by_name["Ø_1i"].description ==
              "Phasenwinkel der 1. Harmonischen des Stroms in Grad",
              "Ø_1i reads as the current's fundamental phase")
        for label in ["Ueff = 7.90569E+001 V", "k u = 89.4427 %", "U1eff = 3.53553E+001 V",
                      "Ieff = 1.36370E+000 A", "k i = 57.2602 %"]:
            check(label in by_name, f"value label reads {label!r}")
        check("Zeichenfläche" in by_name, "the drawing surface is named")
    elif mode == "drawn":
        surface = by_name.get("Zeichenfläche")
        check(surface is not None, "the drawing surface is named")
        description = ""
        for _ in range(50):
            description = surface.description
            if "S²" in description:
                break
            time.sleep(0.1)
        for total in ["P = 1.85970E+001 W", "Qf = 9.23764E+001 var", "Qd² = 7.01187E+003 var²",
                      "S² = 1.16230E+004 V²A²"]:
            check(total in description, f"the surface's description holds {total!r}")
    else:
        sys.exit(f"unknown mode {mode}")


main()
