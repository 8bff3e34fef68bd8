# SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Plays one round of the exercise by keyboard and prints what Orca says.

Run by orca-round.sh, inside the X server, D-Bus session and Orca it starts:
    orca_round.py PROGRAM ORCA_DEBUG_LOG
The program's own output goes to program.log beside the debug log.
Keys go in with xdotool; the program's state (which control has the focus,
what the boxes hold) is read over AT-SPI; what Orca says is read from the
"SPEECH OUTPUT" lines of its debug log. After every key the driver waits until
the expected state is reached and Orca has been silent for QUIET seconds;
whatever Orca says later is printed before the next key, as "(later)". Each
window is also shown as AT-SPI and the window manager (xprop) see it.
"""

import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from atspi_program import (  # noqa: E402
    CHECK, FIRST, NEW_ATTEMPT, RETURN, RIGHT_TALLY, SECOND, START, WRONG_TALLY, Program)

QUIET = 1.0
STEP_TIMEOUT = 10.0

SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=(\w+))? ?\{")


class OrcaLog:
    """Follows Orca's debug log and collects what it says."""

    def __init__(self, path):
        self.file = open(path, encoding="utf-8", errors="replace")
        self.file.seek(0, os.SEEK_END)
        self.pending = ""
        self.said = []
        self.lastSpoken = time.monotonic()

    def poll(self):
        self.pending += self.file.read()
        *lines, self.pending = self.pending.split("\n")
        for line in lines:
            match = SPEECH.search(line)
            if match:
                text = match.group(1).strip()
                if match.group(2):
                    text += f" [{match.group(2)}]"
                self.said.append(text)
                self.lastSpoken = time.monotonic()

    def take(self):
        said, self.said = self.said, []
        return said


class RoundFailed(Exception):
    pass


def spoken(texts):
    return " | ".join(f"«{text}»" for text in texts) or "(nothing)"


class Round:
    def __init__(self, program, log):
        self.program = program
        self.log = log

    def settle(self, what, condition, timeout=STEP_TIMEOUT):
        """Waits until condition() holds and Orca has been quiet for QUIET s."""
        deadline = time.monotonic() + timeout
        metSince = None
        while time.monotonic() < deadline:
            self.log.poll()
            now = time.monotonic()
            try:
                met = condition()
            except Exception:  # objects vanish while windows switch
                met = False
            if not met:
                metSince = None
            elif metSince is None:
                metSince = now
            if metSince is not None and now - max(metSince, self.log.lastSpoken) >= QUIET:
                return
            time.sleep(0.05)
        raise RoundFailed(f"timed out waiting for {what}; Orca said {spoken(self.log.take())}")

    def printLate(self):
        self.log.poll()
        late = self.log.take()
        if late:
            print(f"    {'(later)':<12} {spoken(late)}")

    def key(self, key, what="Orca to be quiet", condition=lambda: True):
        self.printLate()
        self.log.lastSpoken = time.monotonic()
        subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)
        self.settle(what, condition)
        print(f"    {key:<12} {spoken(self.log.take())}")

    def focusTo(self, name, key="Tab"):
        for _ in range(12):
            if self.program.focusName().startswith(name):
                return
            self.key(key)
        raise RoundFailed(f"{key} never reached {name}")

    def clearSecond(self):
        self.focusTo(SECOND, "shift+Tab")
        self.key("BackSpace", "B to be empty", lambda: self.program.text(SECOND) == "")

    def check(self, focusMoves):
        self.focusTo(CHECK)
        if focusMoves:
            self.key("space", "the focus to leave ΕΛΕΓΧΟΣ",
                     lambda: not self.program.focusName().startswith(CHECK))
        else:
            self.key("space")

    def window(self):
        """The active window as the screen reader and the window manager see it."""
        window = self.program.activeWindow()
        xid = subprocess.run(["xdotool", "getactivewindow"], capture_output=True, text=True).stdout.strip()
        props = subprocess.run(["xprop", "-id", xid, "WM_NAME", "_NET_WM_NAME", "WM_CLASS"],
                               capture_output=True, text=True).stdout.strip().split("\n")
        print(f"    window: application {self.program.application().name!r}, "
              f"{window.getRoleName()} {window.name!r}; {'; '.join(props)}")

    def state(self):
        program = self.program
        print(f"    state: A={program.text(FIRST)!r} B={program.text(SECOND)!r} "
              f"right={program.text(RIGHT_TALLY)!r} wrong={program.text(WRONG_TALLY)!r} "
              f"focus={program.focusName()!r}")

    def play(self):
        print("\n0. The program starts")
        self.settle("the exercise window with the focus in A",
                    lambda: self.program.focusName().startswith(FIRST), timeout=30)
        print(f"    {'(start)':<12} {spoken(self.log.take())}")
        self.window()
        self.state()

        print("\n1. ΕΛΕΓΧΟΣ before any new attempt (refused)")
        self.check(focusMoves=True)
        self.state()

        print("\n2. ΝΕΑ ΠΡΟΣΠΑΘΕΙΑ")
        self.focusTo(NEW_ATTEMPT)
        self.key("space", "A to be filled and the focus to be in B",
                 lambda: self.program.text(FIRST) != "" and self.program.focusName().startswith(SECOND))
        self.state()
        first = int(self.program.text(FIRST))

        print("\n3. A wrong answer, checked")
        wrong = str(5 if first != 5 else 4)
        self.key(wrong, "B to hold the wrong answer", lambda: self.program.text(SECOND) == wrong)
        self.check(focusMoves=False)
        self.state()

        print("\n4. The right answer, checked")
        self.clearSecond()
        right = str(10 - first)
        self.key(right, "B to hold the right answer", lambda: self.program.text(SECOND) == right)
        self.check(focusMoves=False)
        self.state()

        print("\n5. ΕΛΕΓΧΟΣ with B emptied (refused), twice")
        self.clearSecond()
        self.check(focusMoves=True)
        self.check(focusMoves=True)
        self.state()

        print("\n6. ΕΠΙΣΤΡΟΦΗ to the title window, ΑΡΧΗ back")
        self.focusTo(RETURN)
        self.key("space", "the focus on ΑΡΧΗ", lambda: self.program.focusName() == START)
        self.window()
        self.key("space", "the focus on ΕΠΙΣΤΡΟΦΗ", lambda: self.program.focusName() == RETURN)
        self.state()

        print("\n7. The right answer again, then a later ΝΕΑ ΠΡΟΣΠΑΘΕΙΑ")
        self.focusTo(SECOND, "shift+Tab")
        self.key(right, "B to hold the right answer", lambda: self.program.text(SECOND) == right)
        self.check(focusMoves=False)
        self.focusTo(NEW_ATTEMPT)
        self.key("space", "the focus to be in an empty B",
                 lambda: self.program.text(SECOND) == "" and self.program.focusName().startswith(SECOND))
        self.state()
        self.printLate()


def main():
    path, orcaLog = sys.argv[1:3]
    version = subprocess.run(["orca", "--version"], capture_output=True, text=True).stdout.strip()
    print(f"{path} under Orca {version}")
    program = Program(path, os.environ, os.path.join(os.path.dirname(orcaLog), "program.log"))
    try:
        Round(program, OrcaLog(orcaLog)).play()
    except RoundFailed as failure:
        print(f"\norca-round: the round stopped: {failure}")
        return 1
    finally:
        program.end()
    return 0


if __name__ == "__main__":
    sys.exit(main())
