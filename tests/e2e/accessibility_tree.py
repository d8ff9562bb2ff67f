#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the running program's accessibility tree through AT-SPI, as a screen reader does,
# and checks what it must hear.
#   accessibility_tree.py start   the 14 edits named and described, value labels with captions
#   accessibility_tree.py drawn   the drawing surface describes the pass with the table's totals
#   accessibility_tree.py menus WINDOW PID   each context menu, opened twice in a row,
#                                            announces its entries as the keyboard moves
#                                            through them (WINDOW: the main window's X id,
#                                            PID: the program's)
import queue
import subprocess
import sys
import threading
import time

import pyatspi
from gi.repository import GLib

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


# Right clicks at two client points of the main window, one for each opening (the same point
# twice in quick succession would be a double click, which opens no menu), and the entries the
# Down key (or Right, into a submenu) must then announce, in order.
MENU_WALKS = [
    ("the surface's menu", [(600, 300), (640, 330)],
     [("Down", "Bild und Tabelle kopieren"), ("Down", "Speichern unter …")]),
    ("a panel's menu", [(10, 150), (10, 190)], [("Down", "Beispiele"), ("Right", "Startbeispiel")]),
    ("the menu of A1u", [(120, 140), (150, 140)], [("Down", "Beispiele")]),
    # The program was started with Startbeispiel.tervalonda, which left nothing to undo or
    # redo (those entries are disabled, and the keys pass them by).
    ("the surface's recent files", [(600, 300), (640, 330)],
     [("Down", "Bild und Tabelle kopieren"), ("Down", "Speichern unter …"),
      ("Down", "Drucken …"), ("Down", "Beispiele"), ("Down", "Öffnen …"),
      ("Down", "Zuletzt geöffnet"), ("Right", "1 Startbeispiel.tervalonda")]),
    # The teacher's own example comes last, after the built-in six: Up from the first entry.
    ("a panel's examples", [(10, 150), (10, 190)],
     [("Down", "Beispiele"), ("Right", "Startbeispiel"), ("Up", "Eigenes Beispiel")]),
]


def menus(window, pid):
    """Walks every menu of MENU_WALKS twice in a row and listens to what a screen reader
    hears: a menu item that takes the focus, in a popup menu that shows."""
    heard = queue.Queue()

    def on_event(event):
        source = event.source
        try:
            if source is None or source.getApplication().name != "tervalonda":
                return
            parent = source.parent
            heard.put((event.type, event.detail1, source.getRoleName(), source.name,
                       parent.getRoleName() if parent is not None else None,
                       parent is not None and
                       parent.getState().contains(pyatspi.STATE_SHOWING)))
        except Exception as error:  # an object gone stale is what a reader would meet
            heard.put(("stale", 0, str(error), "", None, False))

    for kind in ["object:state-changed:showing", "object:state-changed:focused"]:
        pyatspi.Registry.registerEventListener(on_event, kind)
    failures = []

    def hear(what, wanted):
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            try:
                event = heard.get(timeout=0.2)
            except queue.Empty:
                continue
            if wanted(event):
                return event
        raise RuntimeError(f"nothing heard: {what}")

    def xdotool(*words):
        subprocess.run(["xdotool", *words], check=True)

    def popups():
        """The program's windows on the screen besides the main window."""
        shown = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", pid],
                               capture_output=True, text=True).stdout.split()
        return len([w for w in shown if w != window])

    def until_popups(wanted, what):
        deadline = time.monotonic() + 10
        while not wanted(popups()):
            if time.monotonic() > deadline:
                raise RuntimeError(f"{what}: {popups()} menus on the screen")
            time.sleep(0.1)

    def walk():
        try:
            for menu, places, steps in MENU_WALKS:
                for opening, (x, y) in zip(("first", "second"), places):
                    xdotool("mousemove", "--window", window, str(x), str(y), "click", "3")
                    hear(f"{menu} opening", lambda e: e[0].endswith(":showing") and
                         e[1] == 1 and e[2] == "popup menu")
                    for key, name in steps:
                        # Keys go to a menu once it is on the screen.
                        until_popups(lambda count: count >= 1, f"{menu} before {key}")
                        xdotool("key", key)
                        event = hear(f"{name} in {menu}, {opening} opening",
                                     lambda e: e[0] == "stale" or
                                     (e[0].endswith(":focused") and e[1] == 1 and
                                      e[2] in ("menu item", "menu")))
                        if event[:4] != ("object:state-changed:focused", 1, "menu item", name):
                            raise RuntimeError(f"{menu}, {opening} opening: heard {event}")
                        if event[4] != "popup menu" or not event[5]:
                            raise RuntimeError(f"{menu}, {opening} opening: {name} in "
                                               f"{event[4]} (showing: {event[5]})")
                    for _ in range(len([s for s in steps if s[0] == "Right"]) + 1):
                        xdotool("key", "Escape")
                    until_popups(lambda count: count == 0, f"{menu} closed")
                    print(f"ok: {menu}, {opening} opening: "
                          + ", ".join(name for _, name in steps) + " announced")
        except Exception as error:
            failures.append(str(error))
        finally:
            GLib.idle_add(pyatspi.Registry.stop)

    GLib.idle_add(lambda: threading.Thread(target=walk, daemon=True).start() and False)
    pyatspi.Registry.start()
    if failures:
        sys.exit(f"FAIL: {failures[0]}")


def main():
    mode = sys.argv[1]
    if mode == "menus":
        menus(sys.argv[2], sys.argv[3])
        return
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
