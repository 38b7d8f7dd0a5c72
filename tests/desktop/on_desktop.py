"""What the desktop tests share: bounded waits, windows found by their titles, and the calculator
started afresh for each test."""
import os
import shutil
import subprocess
import tempfile
import time
import unittest

MAIN_TITLE = "^Numora [|] Vantemor$"


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def wait_for(condition, what, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        result = condition()
        if result:
            return result
        time.sleep(0.1)
    raise AssertionError("gave up waiting for " + what)


def windows_named(pattern):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", pattern],
                           capture_output=True, text=True).stdout.split()
    return [int(window) for window in found]


def window_named(pattern):
    return wait_for(lambda: windows_named(pattern), pattern)[0]


class Session(unittest.TestCase):
    """The calculator started afresh in a folder of its own, on the accessibility bus, its window
    active. The test's main sets calculator; environment adds to the calculator's environment."""

    calculator = None
    environment = {}

    def setUp(self):
        self.folder = tempfile.mkdtemp()
        shutil.copy(self.calculator, self.folder)
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **self.environment)
        self.process = subprocess.Popen(["./numora"], cwd=self.folder, env=environment,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.main = window_named(MAIN_TITLE)
        run("xdotool", "windowactivate", "--sync", str(self.main))

    def tearDown(self):
        self.process.kill()
        self.process.wait()
        shutil.rmtree(self.folder)
