#!/usr/bin/env bash
# Runs a command whose Qt programs talk to the accessibility bus as they would to a screen reader:
# the bus started on the session bus (a screen reader asks for it so), and Qt's bridge to it on.
#
# Usage: tests/desktop/with-accessibility-bus.sh COMMAND [ARGUMENT...]
set -euo pipefail
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
