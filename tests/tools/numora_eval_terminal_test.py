#!/usr/bin/env python3
"""numora-eval at a terminal: run in a pseudo-terminal, typed at, read back from the screen.

Usage: numora_eval_terminal_test.py PATH_TO_NUMORA_EVAL
"""
import os
import pty
import re
import select
import sys
import tempfile
import time

UP = "\x1b[A"
TAB = "\t"
CTRL_D = "\x04"
# readline's screen controls (bracketed paste, cursor moves), not what the user reads.
CONTROLS = re.compile(r"\x1b\[[0-9;?]*[A-Za-z]|\x1b[=>]|\r")


class Session:
    """numora-eval started in a new pseudo-terminal, with the state folder given."""

    def __init__(self, program, state):
        env = dict(os.environ, TERM="xterm", XDG_STATE_HOME=state, LC_ALL="C.UTF-8")
        env.pop("INPUTRC", None)
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            os.execve(program, [program], env)
        self.screen = ""

    def type(self, keys):
        os.write(self.fd, keys.encode())

    def wait_for(self, text, timeout=10):
        """Reads the terminal until the text read since the last call ends with `text`."""
        seen = ""
        deadline = time.monotonic() + timeout
        while not CONTROLS.sub("", seen).endswith(text):
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.fd], [], [], left)[0]:
                raise AssertionError(f"waited for {text!r}; the terminal showed {seen!r}")
            try:
                seen += os.read(self.fd, 4096).decode()
            except OSError:  # the program ended
                raise AssertionError(f"waited for {text!r}; the program ended after {seen!r}")
        self.screen += seen

    def finish(self):
        """Ctrl+D; returns the exit status."""
        self.type(CTRL_D)
        try:
            while os.read(self.fd, 4096):
                pass
        except OSError:
            pass
        return os.waitstatus_to_exitcode(os.waitpid(self.pid, 0)[1])


def main():
    program = sys.argv[1]
    with tempfile.TemporaryDirectory() as state:
        first = Session(program, state)
        first.wait_for("> ")
        first.type("2sin(30)+1\r")
        first.wait_for("2sin(30)+1\n2\n> ")
        first.type("1+2\r")
        first.wait_for("\n3\n> ")
        # Up brings back the last line, which is edited and evaluated anew.
        first.type(UP)
        first.wait_for("1+2")
        first.type("*2\r")
        first.wait_for("\n5\n> ")
        # Tab completes a function's name with its parenthesis.
        first.type("sq" + TAB)
        first.wait_for("sqrt(")
        first.type("16)\r")
        first.wait_for("16)\n4\n> ")
        assert first.finish() == 0, "exit status after successes"

        with open(os.path.join(state, "numora", "eval_history")) as kept:
            lines = kept.read().splitlines()
        assert lines == ["2sin(30)+1", "1+2", "1+2*2", "sqrt(16)"], lines

        # The next session starts with the lines of the last one.
        second = Session(program, state)
        second.wait_for("> ")
        second.type(UP + UP)
        second.wait_for("1+2*2")
        second.type("\r")
        second.wait_for("\n5\n> ")
        second.type("1/0\r")
        second.wait_for("Floating point division by zero.\n> ")
        assert second.finish() == 1, "exit status after a failure"
    print("numora-eval at a terminal: evaluation, Up, Tab and the kept lines work")


if __name__ == "__main__":
    main()
