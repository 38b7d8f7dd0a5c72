#!/usr/bin/python3
"""What the screen reader Orca says while the calculator is used.

Runs Orca with preferences of its own and reads what it speaks from its debug output, then starts
the calculator given as the first argument in a folder of its own. Run it through
run-on-desktop.sh, which gives it a display, openbox and a session bus.

Orca runs once per account and stops any other on request; so the test waits for its own other
runs and never stops a screen reader someone is using. It skips, and says why, where Orca is not
installed or another Orca keeps running.
"""
import fcntl
import os
import pty
import re
import select
import shutil
import subprocess
import sys
import tempfile
import threading
import tty
import unittest

from on_desktop import Session, wait_for

SKIPPED = 77
# English texts on both sides, whatever the account's language.
ENGLISH = {"LANG": "C.UTF-8", "LC_ALL": "C.UTF-8", "LANGUAGE": "en"}


def other_orcas():
    return subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                          capture_output=True).returncode == 0


class Orca:
    """Orca speaking into its debug output, which it writes line by line to a pseudo-terminal;
    a file would keep the last lines in Orca's buffer until it ends."""

    # SPEECH OUTPUT: 'the text' and the voice: {'established': False}
    SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\S+)? ?\{")

    def __init__(self):
        self._prefs = tempfile.TemporaryDirectory()
        self._reader, self._writer = pty.openpty()
        tty.setraw(self._writer)
        self._said = []
        self._lock = threading.Lock()
        self._running = True
        self._thread = threading.Thread(target=self._read, daemon=True)
        self._thread.start()
        self._process = subprocess.Popen(
            ["orca", "-u", self._prefs.name, "--debug-file", os.ttyname(self._writer)],
            env=dict(os.environ, **ENGLISH), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Orca greets once it listens to the applications.
        try:
            wait_for(lambda: self.said() or self._process.poll() is not None, "Orca to start",
                     seconds=60)
            if not self.said():
                raise AssertionError("Orca ended with exit code %d" % self._process.returncode)
        except AssertionError:
            self.stop()
            raise

    def _read(self):
        pending = b""
        while self._running:
            ready, _, _ = select.select([self._reader], [], [], 0.1)
            if not ready:
                continue
            pending += os.read(self._reader, 65536)
            *lines, pending = pending.split(b"\n")
            spoken = [self.SPEECH.search(line.decode(errors="replace")) for line in lines]
            with self._lock:
                self._said.extend(match.group(1) for match in spoken if match)

    def said(self, since=0):
        """What Orca has spoken, each utterance a string, from utterance since on."""
        with self._lock:
            return self._said[since:]

    def wait_to_say(self, text, since, what):
        """Waits until an utterance from since on holds text; returns its index."""
        def found():
            return [since + i for i, said in enumerate(self.said(since)) if text in said][:1]
        try:
            return wait_for(found, what)[0]
        except AssertionError:
            raise AssertionError("Orca never said %r for %s; it said %r"
                                 % (text, what, self.said(since))) from None

    def stop(self):
        self._process.kill()
        self._process.wait()
        self._running = False
        self._thread.join()
        os.close(self._reader)
        os.close(self._writer)
        self._prefs.cleanup()


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "50", text], check=True)


class ScreenReader(Session):
    """The calculator started afresh, with Orca listening."""

    environment = ENGLISH

    @classmethod
    def setUpClass(cls):
        cls.orca = Orca()

    @classmethod
    def tearDownClass(cls):
        cls.orca.stop()

    def setUp(self):
        self.start = len(self.orca.said())
        super().setUp()

    def test_the_command_line_and_the_history_say_their_names(self):
        self.orca.wait_to_say("Command line", self.start, "the focused command line")
        since = len(self.orca.said())
        key("Tab")
        self.orca.wait_to_say("History", since, "the focused history")

    def test_each_result_is_spoken_while_the_command_line_keeps_the_focus(self):
        self.orca.wait_to_say("Command line", self.start, "the focused command line")
        type_text("12*12")
        since = len(self.orca.said())
        key("Return")
        first = self.orca.wait_to_say("144", since, "the result")
        # Enter again evaluates the same command anew: the same result is spoken again.
        key("Return")
        self.orca.wait_to_say("144", first + 1, "the same result again")
        self.assertFalse([said for said in self.orca.said(since) if "History" in said],
                         "the focus left the command line")

    def test_an_error_is_spoken_from_its_message_box(self):
        self.orca.wait_to_say("Command line", self.start, "the focused command line")
        type_text("1/0")
        since = len(self.orca.said())
        key("Return")
        self.orca.wait_to_say("Floating point division by zero.", since, "the error's message")
        key("Return")
        self.orca.wait_to_say("Command line", since, "the command line focused again")

    def test_the_options_lists_say_their_chosen_items(self):
        self.orca.wait_to_say("Command line", self.start, "the focused command line")
        since = len(self.orca.said())
        key("alt+o")
        self.orca.wait_to_say("Cancel", since, "the options dialog with Cancel focused")
        since = len(self.orca.said())
        key("Tab")  # to the angle's radio buttons
        key("Tab")
        self.orca.wait_to_say("Decimal precision", since, "the decimals' list")
        self.orca.wait_to_say("10", since, "the decimals' chosen item")
        since = len(self.orca.said())
        key("Down")
        self.orca.wait_to_say("11", since, "the item chosen next")
        key("Escape")

    def test_finding_says_its_name_and_how_many_pairs_match(self):
        self.orca.wait_to_say("Command line", self.start, "the focused command line")
        for expression in ("2+3", "7*7"):
            type_text(expression)
            since = len(self.orca.said())
            key("Return")
            self.orca.wait_to_say("5" if expression == "2+3" else "49", since, "the result")
        since = len(self.orca.said())
        key("ctrl+f")
        self.orca.wait_to_say("Find in history", since, "the focused find field")
        since = len(self.orca.said())
        type_text("49")
        self.orca.wait_to_say("Matching pairs: 1", since, "the number of pairs that match")
        key("Escape")

    def test_the_catalog_says_its_chosen_row(self):
        self.orca.wait_to_say("Command line", self.start, "the focused command line")
        since = len(self.orca.said())
        key("alt+c")
        self.orca.wait_to_say("1 [m] = 100 [cm]", since, "the opened catalog's chosen row")



def locked(lock):
    try:
        fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
        return True
    except BlockingIOError:
        return False


def hold_the_only_orca():
    """Waits for the other runs of this test to end and holds the right to run Orca until this
    process ends: the open lock file, or None with the reason printed."""
    if shutil.which("orca") is None:
        print("skipped: Orca is not installed (Debian's orca package)")
        return None
    lock = open(os.path.join(tempfile.gettempdir(), "numora-orca-%d.lock" % os.getuid()), "w")
    try:
        wait_for(lambda: locked(lock), "the other runs of this test", seconds=300)
        wait_for(lambda: not other_orcas(), "another Orca of this account to end")
    except AssertionError as reason:
        print("skipped: %s; the test stops no screen reader in use" % reason)
        return None
    return lock


if __name__ == "__main__":
    Session.calculator = os.path.abspath(sys.argv.pop(1))
    held = hold_the_only_orca()
    if held is None:
        sys.exit(SKIPPED)
    unittest.main(verbosity=2)
