# Chooses an item of the running game's menus through its accessible press
# action, as a screen reader's "activate" command does.
#   choose-menu-item.py CAPTION
import sys

import pyatspi

caption = sys.argv[1]


def find_item():
    for app in pyatspi.Registry.getDesktop(0):
        if app is None:
            continue
        for window in app:
            if window is not None and window.name == "Mr Kuz":
                return pyatspi.findDescendant(
                    window,
                    lambda a: a is not None and a.name.startswith(caption)
                    and a.getRole() == pyatspi.ROLE_MENU_ITEM)
    return None


item = find_item()
if item is None:
    sys.exit("choose-menu-item: no menu item '%s' in a window named Mr Kuz" % caption)
action = item.queryAction()
names = [action.getName(i) for i in range(action.nActions)]
if "Press" not in names:
    sys.exit("choose-menu-item: '%s' has no press action, only %s" % (caption, names))
action.doAction(names.index("Press"))
