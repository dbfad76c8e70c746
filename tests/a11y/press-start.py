# Presses the START button of the running game through its accessible press
# action, as a screen reader's "activate" command does.
import sys

import pyatspi


def find_start():
    for app in pyatspi.Registry.getDesktop(0):
        if app is None:
            continue
        for window in app:
            if window is not None and window.name == "Mr Kuz":
                return pyatspi.findDescendant(
                    window,
                    lambda a: a is not None and a.name == "START"
                    and a.getRole() == pyatspi.ROLE_PUSH_BUTTON)
    return None


start = find_start()
if start is None:
    sys.exit("press-start: no START button in a window named Mr Kuz")
action = start.queryAction()
names = [action.getName(i) for i in range(action.nActions)]
if "Press" not in names:
    sys.exit("press-start: START has no press action, only %s" % names)
action.doAction(names.index("Press"))
