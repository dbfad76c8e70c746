# Chooses an item of the running game's menus through its accessible press
# action, as a screen reader's "activate" command does.
#   choose-menu-item.py CAPTION
import sys

import pyatspi

from game_window import find_in_game, press

caption = sys.argv[1]
item = find_in_game(lambda a: a.name.startswith(caption) and a.getRole() == pyatspi.ROLE_MENU_ITEM)
if item is None:
    sys.exit("choose-menu-item: no menu item '%s' in a window named Mr Kuz" % caption)
error = press(item, "'%s'" % caption)
if error:
    sys.exit("choose-menu-item: " + error)
