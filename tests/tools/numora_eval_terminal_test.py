#!/usr/bin/env python3
"""numora-eval at a terminal: run in a pseudo-terminal, typed at, read back from the screen.

Usage: numora_eval_terminal_test.py PATH_TO_NUMORA_EVAL
"""
import os
import pty
import re
import select
import signal
import subprocess
import sys
import tempfile
import time

UP = "\x1b[A"
TAB = "\t"
CTRL_C = "\x03"
CTRL_D = "\x04"
# readline's screen controls (bracketed paste, cursor moves), not what the user reads.
CONTROLS = re.compile(r"\x1b\[[0-9;?]*[A-Za-z]|\x1b[=>]|\r")
KEPT_LINES = 1000
# How long a wait for the terminal's output may take before the program is taken to hang: far more
# than a sanitizer build on a busy machine needs, so that only a real hang ends the test.
HANG = 240


class Session:
    """numora-eval started in a new pseudo-terminal, with the state folder given."""

    def __init__(self, program, state, answers_to=None):
        """answers_to: a file that standard output goes to in place of the terminal."""
        env = dict(os.environ, TERM="xterm", XDG_STATE_HOME=state, LC_ALL="C.UTF-8")
        env.pop("INPUTRC", None)
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            if answers_to:
                os.dup2(os.open(answers_to, os.O_WRONLY), 1)
            os.execve(program, [program], env)
        self.screen = ""
        self.wait_for("> ")

    def type(self, keys):
        os.write(self.fd, keys.encode())

    def wait_for(self, text, timeout=HANG):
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

    def evaluate(self, line, answer):
        self.type(line + "\r")
        self.wait_for(f"{line}\n{answer}\n> ")

    def finish(self):
        """Ctrl+D; returns the exit status."""
        self.type(CTRL_D)
        return self.wait()

    def wait(self):
        try:
            while os.read(self.fd, 4096):
                pass
        except OSError:
            pass
        os.close(self.fd)
        return os.waitstatus_to_exitcode(os.waitpid(self.pid, 0)[1])


def kept_lines(state):
    with open(os.path.join(state, "numora", "eval_history")) as kept:
        return kept.read().splitlines()


def edits_and_keeps_lines(program, state):
    first = Session(program, state)
    first.evaluate("2sin(30)+1", "2")
    first.evaluate("1+2", "3")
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
    assert kept_lines(state) == ["2sin(30)+1", "1+2", "1+2*2", "sqrt(16)"], kept_lines(state)

    # The next session starts with the lines of the last one.
    second = Session(program, state)
    second.type(UP + UP)
    second.wait_for("1+2*2")
    second.type("\r")
    second.wait_for("\n5\n> ")
    second.type("1/0\r")
    second.wait_for("Floating point division by zero.\n> ")
    assert second.finish() == 1, "exit status after a failure"


def ctrl_c_drops_the_line(program, state):
    session = Session(program, state)
    session.evaluate("2+3", "5")
    session.type("1+" + CTRL_C)
    session.wait_for("\n> ")
    session.type(CTRL_C)  # with nothing typed
    session.wait_for("\n> ")
    session.evaluate("4*2", "8")
    session.type(UP + UP)  # the dropped line is not among the earlier ones
    session.wait_for("2+3")
    session.type("\r")
    session.wait_for("\n5\n> ")
    assert session.finish() == 0, "exit status after Ctrl+C"
    assert kept_lines(state) == ["2+3", "4*2", "2+3"], kept_lines(state)


def keeps_each_line_however_the_session_ends(program, state):
    for ending in (signal.SIGHUP, signal.SIGKILL):
        session = Session(program, state)
        session.evaluate(f"{ending.value}*3", str(ending.value * 3))
        os.kill(session.pid, ending)
        assert session.wait() == -ending, f"ended by {ending.name}"
        assert kept_lines(state)[-1] == f"{ending.value}*3", (ending.name, kept_lines(state))


def sessions_at_once_keep_their_lines(program, state):
    first = Session(program, state)
    second = Session(program, state)
    first.evaluate("1+1", "2")
    second.evaluate("2+2", "4")
    first.evaluate("3+3", "6")
    assert first.finish() == 0 and second.finish() == 0
    assert kept_lines(state) == ["1+1", "2+2", "3+3"], kept_lines(state)


def keeps_the_latest_lines(program, state):
    os.makedirs(os.path.join(state, "numora"))
    with open(os.path.join(state, "numora", "eval_history"), "w") as history:
        history.writelines(f"{i}+0\n" for i in range(KEPT_LINES + 5))
    session = Session(program, state)
    assert kept_lines(state) == [f"{i}+0" for i in range(5, KEPT_LINES + 5)]
    session.type(UP)
    session.wait_for(f"{KEPT_LINES + 4}+0")
    session.type("\r")
    session.wait_for(f"\n{KEPT_LINES + 4}\n> ")
    assert session.finish() == 0


def ends_when_the_answers_cannot_be_written(program, state):
    """The prompt and the typing stay on the terminal; the first answer that fails ends it."""
    session = Session(program, state, answers_to="/dev/full")
    session.type("1+1\r")
    session.wait_for("1+1\n\nnumora-eval: the answers could not be written: "
                     "No space left on device\n")
    assert session.wait() == 3, "exit status after a failed write"


def a_pipe_keeps_the_default_interrupt(program, state):
    """From a pipe, Ctrl+C's signal ends the program as it ends any other."""
    env = dict(os.environ, XDG_STATE_HOME=state)
    with subprocess.Popen([program], stdin=subprocess.PIPE, stdout=subprocess.PIPE, env=env) as piped:
        piped.stdin.write(b"1+1\n")
        piped.stdin.flush()
        assert piped.stdout.readline() == b"2\n"
        piped.send_signal(signal.SIGINT)
        assert piped.wait(HANG) == -signal.SIGINT


def main():
    program = sys.argv[1]
    for check in (edits_and_keeps_lines, ctrl_c_drops_the_line,
                  keeps_each_line_however_the_session_ends, sessions_at_once_keep_their_lines,
                  keeps_the_latest_lines, ends_when_the_answers_cannot_be_written,
                  a_pipe_keeps_the_default_interrupt):
        with tempfile.TemporaryDirectory() as state:
            check(program, state)
            print(f"numora-eval at a terminal: {check.__name__.replace('_', ' ')}: passed")


if __name__ == "__main__":
    main()
