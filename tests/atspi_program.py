# SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The program under test, started with Qt's accessibility on and seen
through AT-SPI, as a screen reader sees it. Shared by the rounds that play
the program on a desktop of their own (tests/screenreader, tests/wayland)."""

import subprocess

# Accessible names the controls are found by.
FIRST = "Πρώτος προσθετέος"
SECOND = "Δεύτερος προσθετέος"
CHECK = "ΕΛΕΓΧΟΣ"
NEW_ATTEMPT = "ΝΕΑ ΠΡΟΣΠΑΘΕΙΑ"
RETURN = "ΕΠΙΣΤΡΟΦΗ"
START = "ΑΡΧΗ"
END = "ΤΕΛΟΣ"
RIGHT_TALLY = "Σωστές απαντήσεις"
WRONG_TALLY = "Λάθος απαντήσεις"


class Program:
    def __init__(self, path, env, output):
        # AT-SPI connects to the session bus as it is imported: not before the
        # round has started its bus.
        global pyatspi
        import pyatspi
        env = dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        with open(output, "w") as log:
            self.process = subprocess.Popen([path], env=env, stdout=log, stderr=subprocess.STDOUT)
        self.app = None

    def application(self):
        if self.app is None:
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.get_process_id() == self.process.pid:
                    app.set_cache_mask(pyatspi.Atspi.Cache.NONE)
                    self.app = app
        return self.app

    def activeWindow(self):
        app = self.application()
        if app is None:
            return None
        app.clear_cache()
        for window in app:
            if window is not None and window.getState().contains(pyatspi.STATE_ACTIVE):
                return window
        return None

    def focused(self):
        """The focused control of the active window, or None."""
        window = self.activeWindow()
        if window is None:
            return None
        return pyatspi.findDescendant(window, lambda o: o.getState().contains(pyatspi.STATE_FOCUSED))

    def focusName(self):
        focused = self.focused()
        return focused.name if focused is not None else ""

    def text(self, name):
        """The text of the box whose name starts with name, in the active window."""
        window = self.activeWindow()
        if window is None:
            return None
        box = pyatspi.findDescendant(
            window, lambda o: o.getRole() == pyatspi.ROLE_TEXT and o.name.startswith(name))
        return box.queryText().getText(0, -1) if box is not None else None

    def end(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
