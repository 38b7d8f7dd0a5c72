#!/usr/bin/python3
"""The calculator's windows as a window manager and a screen reader see them.

Runs the calculator given as the first argument in a folder of its own; run it through
run-on-desktop.sh, which gives it a display, openbox and a session bus.
"""
import os
import subprocess
import sys
import unittest

from on_desktop import Session, run, wait_for, window_named, windows_named


def prop(window, name):
    return run("xprop", "-id", str(window), name)


def allowed_actions(window):
    text = prop(window, "_NET_WM_ALLOWED_ACTIONS")
    return {word.strip(", \n").replace("_NET_WM_ACTION_", "") for word in text.split("=")[1].split(",")}


def motif_functions(window):
    # flags, functions, decorations, ...
    return int(prop(window, "_MOTIF_WM_HINTS").split("=")[1].split(",")[1], 16)


MWM_FUNC_MINIMIZE = 0x08
MWM_FUNC_MAXIMIZE = 0x10


def client_area(window):
    """The window's client area on the screen: left, top, right, bottom, edges included."""
    info = dict(line.strip().split(": ", 1) for line in run("xwininfo", "-id", str(window)).splitlines()
                if ": " in line)
    x, y = int(info["Absolute upper-left X"]), int(info["Absolute upper-left Y"])
    return (x, y, x + int(info["Width"]) - 1, y + int(info["Height"]) - 1)


def stacking():
    text = run("xprop", "-root", "_NET_CLIENT_LIST_STACKING")
    return [int(word.strip(", \n"), 16) for word in text.split("#")[1].split(",")]


def key(window, *keys):
    run("xdotool", "windowactivate", "--sync", str(window))
    run("xdotool", "key", "--clearmodifiers", *keys)


class Windows(Session):
    def test_the_calculator_window_can_be_resized_and_maximised(self):
        self.assertLessEqual({"MINIMIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT", "RESIZE", "CLOSE"},
                             allowed_actions(self.main))

    def test_fixed_windows_offer_only_the_actions_they_have(self):
        key(self.main, "alt+c")
        catalog = window_named("^Catalog$")
        actions = allowed_actions(catalog)
        self.assertLessEqual({"MINIMIZE", "CLOSE"}, actions)
        self.assertFalse({"MAXIMIZE_HORZ", "MAXIMIZE_VERT", "RESIZE"} & actions)

        # openbox offers minimising to every dialog whatever its hints ask for; a window manager
        # that reads them offers close only.
        for keys, title in (("alt+o", "^Options$"), ("alt+h", "^About Numora$")):
            key(self.main, keys)
            dialog = window_named(title)
            actions = allowed_actions(dialog)
            self.assertIn("CLOSE", actions, title)
            self.assertFalse({"MAXIMIZE_HORZ", "MAXIMIZE_VERT", "RESIZE"} & actions, title)
            self.assertFalse(motif_functions(dialog) & (MWM_FUNC_MINIMIZE | MWM_FUNC_MAXIMIZE), title)
            self.assertIn("_NET_WM_WINDOW_TYPE_DIALOG", prop(dialog, "_NET_WM_WINDOW_TYPE"))
            self.assertIn("_NET_WM_STATE_MODAL", prop(dialog, "_NET_WM_STATE"))
            # Minimised all the same, the box comes back at once with the window it blocks.
            run("xdotool", "windowminimize", str(dialog))
            wait_for(lambda: all("Normal" in prop(w, "WM_STATE") for w in (dialog, self.main)),
                     "the box and the calculator window to come back")
            key(dialog, "Escape")
            wait_for(lambda: not windows_named(title), "the dialog to close")

    def test_catalogs_open_beside_the_calculator_and_stay_above_it(self):
        key(self.main, "alt+c")
        first = window_named("^Catalog$")
        key(self.main, "alt+c")
        second = wait_for(lambda: [w for w in windows_named("^Catalog$") if w != first], "a second catalog")[0]

        # Right of the calculator, at most the window frames' borders between them, none over it.
        main, one, two = client_area(self.main), client_area(first), client_area(second)
        self.assertGreater(one[0], main[2])
        self.assertLessEqual(one[0] - main[2], 4)
        self.assertLessEqual(abs(one[1] - main[1]), 30)
        self.assertEqual((two[0] - one[0], two[1] - one[1]), (32, 32))
        for catalog in (first, second):
            self.assertIn("window id # 0x%x" % self.main, prop(catalog, "WM_TRANSIENT_FOR"))

        run("xdotool", "windowactivate", "--sync", str(self.main))
        order = stacking()
        self.assertLess(order.index(self.main), order.index(first))
        self.assertLess(order.index(self.main), order.index(second))

        key(second, "Escape")
        wait_for(lambda: windows_named("^Catalog$") == [first], "the focused catalog to close")


def accessible_menus(application):
    """The menus under the application on the accessibility bus, each by the caption of the item
    that opens it ("" for a popup menu): {caption: {item: enabled}}."""
    import pyatspi

    menus = {}

    def walk(node, depth):
        if node is None or depth > 12:
            return
        if node.getRole() in (pyatspi.ROLE_MENU, pyatspi.ROLE_POPUP_MENU):
            opener = node.parent
            caption = opener.name if opener.getRole() == pyatspi.ROLE_MENU_ITEM else node.name
            menus[caption] = {item.name: item.getState().contains(pyatspi.STATE_SENSITIVE)
                              for item in node if item.getRole() != pyatspi.ROLE_SEPARATOR}
        for index in range(node.childCount):
            walk(node.getChildAtIndex(index), depth + 1)

    walk(application, 0)
    return menus


def accessible_application(name):
    import pyatspi

    def find():
        desktop = pyatspi.Registry.getDesktop(0)
        return next((app for app in desktop if app is not None and app.name == name), None)
    return wait_for(find, "the calculator on the accessibility bus")


class ScreenReader(Session):
    def test_an_open_menu_and_submenu_are_on_the_accessibility_bus(self):
        application = accessible_application("Numora")
        run("xdotool", "type", "12")
        key(self.main, "ctrl+a", "shift+F10")  # Select all without the menu: the field's own
        top = wait_for(lambda: accessible_menus(application).get(""), "the command line's menu")
        self.assertEqual(top, {"Edit": True, "Number": True, "Trigonometry": True, "Base": True,
                               "Hyperbolic": True, "Probability": True})
        run("xdotool", "key", "Right")  # into the Edit submenu
        edit = wait_for(lambda: accessible_menus(application).get("Edit"), "the Edit submenu")
        self.assertEqual(edit, {"Undo": True, "Redo": False, "Copy": True, "Cut": True,
                                "Paste": False, "Select all": True, "Delete": True})
        key(self.main, "Escape", "Escape")
        wait_for(lambda: "" not in accessible_menus(application), "the menu to leave the bus")


if __name__ == "__main__":
    Session.calculator = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
