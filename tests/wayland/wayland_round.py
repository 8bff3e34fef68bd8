# SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Plays one round of the exercise by keyboard in a headless sway session,
once natively and once through XWayland, and prints what each mode did.

Run by wayland-round.sh:
    wayland_round.py PROGRAM FOLDER
FOLDER is the session's home: sway's configuration, the logs and the
screenshots go there. The driver starts a D-Bus session, for AT-SPI, and
sway with Xwayland.

Keys go in through sway's virtual keyboard: one wtype stays connected for the
whole run, so that the seat keeps a keyboard between the keys, which other
wtype calls send. What the program shows (which control has the focus, what
the boxes and tallies hold) is read over AT-SPI, as a screen reader reads it,
in both modes alike; the windows are those of sway's tree. After every key
the driver waits until the expected state is reached.
"""

import glob
import json
import os
import subprocess
import sys
import time

from atspi_program import (
    CHECK, END, FIRST, NEW_ATTEMPT, RETURN, RIGHT_TALLY, SECOND, START, WRONG_TALLY, Program)

STEP_TIMEOUT = 10.0
HOLD_SECONDS = 3
# sway's own defaults, set so that the round does not depend on them.
REPEAT_DELAY_MS = 600
REPEAT_RATE = 25



class RoundFailed(Exception):
    pass


def waitFor(what, condition, timeout=STEP_TIMEOUT):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            if condition():
                return
        except Exception:  # objects vanish while windows switch
            pass
        time.sleep(0.05)
    raise RoundFailed(f"timed out waiting for {what}")


def startBus(folder):
    """A D-Bus session of the driver's own; the services it starts write to its log."""
    reader, writer = os.pipe()
    with open(os.path.join(folder, "dbus.log"), "w") as log:
        subprocess.Popen(["dbus-daemon", "--session", "--nofork", f"--print-address={writer}"],
                         pass_fds=[writer], stdout=log, stderr=subprocess.STDOUT)
    os.close(writer)
    with os.fdopen(reader) as address:
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address.readline().strip()


class Sway:
    """The headless compositor, its Xwayland and its one lasting keyboard."""

    def __init__(self, folder):
        self.folder = folder
        runtime = os.environ["XDG_RUNTIME_DIR"]
        displayFile = os.path.join(folder, "x-display")
        config = os.path.join(folder, "sway.conf")
        with open(config, "w") as out:
            out.write(f"""output HEADLESS-1 resolution 1280x1024 position 0 0
input type:keyboard repeat_delay {REPEAT_DELAY_MS}
input type:keyboard repeat_rate {REPEAT_RATE}
xwayland enable
exec printenv DISPLAY > {displayFile}
""")
        self.env = dict(os.environ, WLR_BACKENDS="headless", WLR_LIBINPUT_NO_DEVICES="1",
                        WLR_RENDERER="pixman", SWAYSOCK=os.path.join(runtime, "sway-ipc.sock"))
        with open(os.path.join(folder, "sway.log"), "w") as log:
            self.process = subprocess.Popen(["sway", "-c", config], env=self.env,
                                            stdout=log, stderr=subprocess.STDOUT)
        # sway names its socket wayland-1, -2, …, in this session's own runtime folder.
        waitFor("sway's Wayland socket", lambda: self.socket() is not None)
        self.env["WAYLAND_DISPLAY"] = self.socket()
        waitFor("sway's X display for Xwayland", lambda: os.path.getsize(displayFile) > 0)
        with open(displayFile) as f:
            self.xDisplay = f.read().strip()
        self.keyboard = subprocess.Popen(["wtype", "-s", "3000000"], env=self.env)
        waitFor("the lasting virtual keyboard", lambda: self.keyboards())

    def socket(self):
        sockets = [path for path in glob.glob(os.path.join(os.environ["XDG_RUNTIME_DIR"], "wayland-*"))
                   if not path.endswith(".lock")]
        return os.path.basename(sockets[0]) if sockets else None

    def message(self, kind):
        output = subprocess.run(["swaymsg", "-r", "-t", kind], env=self.env, check=True,
                                capture_output=True, text=True).stdout
        return json.loads(output)

    def keyboards(self):
        return [i for i in self.message("get_inputs") if i.get("type") == "keyboard"]

    def views(self):
        """The windows in sway's tree: shell, application, title, place and size."""
        found = []

        def walk(node):
            if "shell" in node:
                props = node.get("window_properties") or {}
                ident = node.get("app_id") or props.get("class") or ""
                frame, client = node["rect"], node["window_rect"]
                kind = "floating" if node["type"] == "floating_con" else "tiled"
                found.append(f"{node['shell']} {ident!r} {node.get('name') or ''!r}, {kind} at "
                             f"{frame['x']},{frame['y']}, client {client['width']}x{client['height']}")
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)

        walk(self.message("get_tree"))
        return found

    def key(self, *args):
        subprocess.run(["wtype", *args], env=self.env, check=True)

    def screenshot(self, name):
        path = os.path.join(self.folder, name + ".png")
        subprocess.run(["grim", path], env=self.env, check=True)
        return os.path.basename(path)

    def end(self):
        self.keyboard.kill()
        self.keyboard.wait()
        subprocess.run(["swaymsg", "exit"], env=self.env, capture_output=True)
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()


def tallies(program):
    return f"right {program.text(RIGHT_TALLY) or '0'}, wrong {program.text(WRONG_TALLY) or '0'}"


class Round:
    def __init__(self, sway, program, mode):
        self.sway = sway
        self.program = program
        self.mode = mode
        self.views = []
        self.shots = []

    def look(self):
        for view in self.sway.views():
            if view not in self.views:
                self.views.append(view)

    def shot(self, step):
        self.look()
        self.shots.append(self.sway.screenshot(f"{self.mode}-{len(self.shots) + 1}-{step}"))

    def key(self, what, condition, *keys):
        self.sway.key(*keys)
        waitFor(what, condition)
        self.look()

    def focusTo(self, name, backwards=False):
        keys = ["-M", "shift", "-k", "Tab", "-m", "shift"] if backwards else ["-k", "Tab"]
        for _ in range(12):
            before = self.program.focusName()
            if before.startswith(name):
                return
            self.key(f"the focus to leave {before!r}", lambda: self.program.focusName() != before, *keys)
        raise RoundFailed(f"Tab never reached {name}")

    def typeInto(self, text):
        self.key(f"B to hold {text!r}", lambda: self.program.text(SECOND) == text, text)

    def press(self, what, condition):
        self.key(what, condition, "-k", "space")

    def play(self):
        program = self.program
        started = time.monotonic()
        try:
            waitFor("the exercise window with the focus in A",
                    lambda: program.focusName().startswith(FIRST), timeout=30)
        except RoundFailed:
            if program.process.poll() is not None:
                raise RoundFailed(f"the program ended with status {program.process.returncode} "
                                  "before its window showed")
            raise
        print(f"  started: the exercise window in {time.monotonic() - started:.1f} s, "
              f"focus in {program.focusName()!r}")
        self.shot("start")

        self.focusTo(RETURN)
        self.press("the title window, focus on ΑΡΧΗ", lambda: program.focusName() == START)
        self.shot("title")
        print(f"  ΕΠΙΣΤΡΟΦΗ: the title window {program.activeWindow().name!r}, focus on {program.focusName()!r}")
        self.press("the exercise window, focus on ΕΠΙΣΤΡΟΦΗ", lambda: program.focusName() == RETURN)
        print(f"  ΑΡΧΗ: the exercise window {program.activeWindow().name!r}, focus on {program.focusName()!r}")

        self.focusTo(NEW_ATTEMPT)
        self.press("a first addend and the focus in B",
                   lambda: program.text(FIRST) != "" and program.focusName().startswith(SECOND))
        first = int(program.text(FIRST))
        print(f"  ΝΕΑ ΠΡΟΣΠΑΘΕΙΑ: A = {first}")

        wrong = str(5 if first != 5 else 4)
        self.typeInto(wrong)
        self.focusTo(CHECK)
        self.press("the wrong tally to count", lambda: program.text(WRONG_TALLY) == "1")
        self.shot("wrong")
        print(f"  wrong check ({first} + {wrong}), Space: {tallies(program)}")

        right = str(10 - first)
        self.focusTo(SECOND, backwards=True)
        self.key("B to be empty", lambda: program.text(SECOND) == "", "-k", "BackSpace")
        self.typeInto(right)
        self.focusTo(CHECK)
        self.key("the right tally to count", lambda: program.text(RIGHT_TALLY) == "1",
                 "-P", "Return", "-s", str(HOLD_SECONDS * 1000), "-p", "Return")
        time.sleep(1)  # any late repeat would count by now
        self.shot("right")
        counted = program.text(RIGHT_TALLY)
        print(f"  right check ({first} + {right}), Return held {HOLD_SECONDS} s: {tallies(program)}"
              f" ({'counted once' if counted == '1' else f'counted {counted} times'})")
        if counted != "1":
            raise RoundFailed(f"a held Return counted {counted} times")
        before_end = tallies(program)

        # The same keyboard repeats a held digit: the held Return above did
        # repeat, and the program took it once.
        self.focusTo(SECOND, backwards=True)
        self.key("B to take a held digit", lambda: program.text(SECOND) != right,
                 "-P", "3", "-s", "1500", "-p", "3")
        time.sleep(0.5)
        print(f"  the digit 3 held 1.5 s in B: B = {program.text(SECOND)!r} (the keyboard repeats)")

        self.focusTo(RETURN)
        self.press("the title window, focus on ΑΡΧΗ", lambda: program.focusName() == START)
        self.focusTo(END)
        self.sway.key("-k", "space")
        try:
            status = program.process.wait(STEP_TIMEOUT)
        except subprocess.TimeoutExpired:
            raise RoundFailed("the program did not end after ΤΕΛΟΣ")
        print(f"  ΤΕΛΟΣ: the program ended with status {status}")
        print(f"  tallies: {before_end}")
        print("  windows seen:")
        for view in self.views:
            print(f"    {view}")
        print(f"  screenshots: {', '.join(self.shots)}")
        if status != 0:
            raise RoundFailed(f"exit status {status}")


def versions(sway):
    def package(name):
        return subprocess.run(["dpkg-query", "-W", "-f=${Version}", name],
                              capture_output=True, text=True).stdout or "not installed"

    with open("/etc/debian_version") as f:
        debian = f.read().strip()
    swayVersion = subprocess.run(["sway", "--version"], capture_output=True, text=True).stdout.strip()
    print(f"Debian {debian}; {swayVersion}, Xwayland {package('xwayland')}, "
          f"Qt {package('libqt6gui6')}, qt6-wayland {package('qt6-wayland')}")
    print(f"Wayland display {sway.env['WAYLAND_DISPLAY']}, X display {sway.xDisplay}; "
          f"keys repeat after {REPEAT_DELAY_MS} ms, {REPEAT_RATE} a second")


def main():
    path, folder = sys.argv[1:3]
    startBus(folder)
    sway = Sway(folder)
    failed = 0
    try:
        versions(sway)
        modes = [("native", dict(sway.env, QT_QPA_PLATFORM="wayland")),
                 ("xwayland", dict(sway.env, QT_QPA_PLATFORM="xcb", DISPLAY=sway.xDisplay))]
        for mode, env in modes:
            print(f"\n{mode}: QT_QPA_PLATFORM={env['QT_QPA_PLATFORM']}")
            program = Program(path, env, os.path.join(folder, f"program-{mode}.log"))
            try:
                Round(sway, program, mode).play()
            except RoundFailed as failure:
                print(f"  the round stopped: {failure}")
                failed = 1
            finally:
                program.end()
            with open(os.path.join(folder, f"program-{mode}.log")) as log:
                lines = log.read().split("\n")
            said = [line for line in dict.fromkeys(lines) if line]
            if said:
                print("  the program wrote:")
            for line in said:
                times = lines.count(line)
                print(f"    {line}" + (f" ({times} times)" if times > 1 else ""))
    finally:
        sway.end()
    return failed


if __name__ == "__main__":
    sys.exit(main())
