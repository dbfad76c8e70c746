# Presses the START button of the running game through its accessible press
# action, as a screen reader's "activate" command does.
import sys

import pyatspi

from game_window import find_in_game, press

start = find_in_game(lambda a: a.name == "START" and a.getRole() == pyatspi.ROLE_PUSH_BUTTON)
if start is None:
    sys.exit("press-start: no START button in a window named Mr Kuz")
error = press(start, "START")
if error:
    sys.exit("press-start: " + error)
