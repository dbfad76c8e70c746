# The running game's accessible objects, as a screen reader finds them.
import pyatspi


def find_in_game(test):
    """The first object of the window named Mr Kuz that passes `test`."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is None:
            continue
        for window in app:
            if window is not None and window.name == "Mr Kuz":
                return pyatspi.findDescendant(window, lambda a: a is not None and test(a))
    return None


def press(accessible, what):
    """Runs the object's press action; an error text when it has none."""
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        return "%s has no press action, only %s" % (what, names)
    action.doAction(names.index("Press"))
    return None
