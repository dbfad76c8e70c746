# A player who cannot see the screen: it knows only what Orca says (the
# "SPEECH OUTPUT" lines of Orca's debug log) and presses keys. It asks for
# the goal (C), walks the steps the answer names, changes storey where it
# says, and presses Space when a step has brought the hero to something that
# Space uses.
#   blind-player.py ORCA_LOG win    play until the game is won
#   blind-player.py ORCA_LOG bomb   play to the front door, then on to the bomb
import re
import subprocess
import sys
import time

log_path, mode = sys.argv[1], sys.argv[2]
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'")


def spoken():
    with open(log_path, encoding="utf-8", errors="replace") as log:
        said = []
        for line in log:
            m = SPEECH.search(line)
            if m:
                # Orca adds a pause (" .") for each empty part it reads.
                said.append(re.sub(r"(\s*\.)+\s*$", "", m.group(1).split("'{")[0]))
        return said


def press(*keys):
    subprocess.run(["xdotool", "key", "--delay", "40", *keys], check=True)


def hear(since, test, seconds=10):
    """The first utterance after `since` that passes `test`, waited for."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        for text in spoken()[since:]:
            if test(text):
                return text
        time.sleep(0.05)
    return None


def give_up(why):
    print("blind player: " + why, file=sys.stderr)
    print("--- the last of what Orca said:", file=sys.stderr)
    for text in spoken()[-30:]:
        print("  " + text, file=sys.stderr)
    sys.exit(1)


GOAL = re.compile(r"^(?P<what>[^,:!?]+)(, [^:]*)?: (?P<how>.*(Spacja|tutaj|krok).*)$")
WALK = re.compile(r"(\d+) krok\w* w (lewo|prawo)")


def ask_goal():
    # A player who hears no answer asks again, as one would when the game's
    # opening remark (said once its window is active) talks over the first.
    for _ in range(3):
        mark = len(spoken())
        press("c")
        text = hear(mark, lambda t: GOAL.match(t) is not None or t.startswith("Koniec gry"), 5)
        if text is not None:
            break
    else:
        give_up("C was not answered")
    print("goal: " + text)
    return text


def walk(how):
    """Presses what the goal's way says; returns the keys pressed."""
    keys = []
    m = WALK.search(how)
    if m:
        keys += ["Left" if m.group(2) == "lewo" else "Right"] * int(m.group(1))
    if "schody" in how or "winda" in how:
        if " w górę" in how:
            keys.append("Up")
        elif " w dół" in how:
            keys.append("Down")
        else:
            keys.append("Up" if "wyżej" in how else "Down")
    if keys:
        press(*keys)
    return keys


def space_on_arrival(what, mark):
    arrived = hear(mark, lambda t: (what + ", Spacja") in t, 5)
    if arrived is None:
        give_up("no word of arriving at '%s'" % what)
    mark = len(spoken())
    press("space")
    return mark


# The time left as T says it at the front door, the moment before the win.
time_left = None


def ask_time_left():
    global time_left
    mark = len(spoken())
    press("t")
    time_left = hear(mark, lambda t: re.match(r"Zostało \d+ s", t) is not None)
    if time_left is None:
        give_up("T was not answered at the front door")


def play(until_door):
    for _ in range(80):
        goal = ask_goal()
        if goal.startswith("Koniec gry"):
            return
        m = GOAL.match(goal)
        what, how = m.group("what"), m.group("how")
        if until_door and what == "drzwi wyjściowe" and WALK.fullmatch(how):
            walk(how)
            return
        if what == "drzwi wyjściowe" and how == "tutaj, Spacja":
            ask_time_left()
        mark = len(spoken())
        if how in ("Spacja", "tutaj, Spacja"):
            press("space")
        else:
            walk(how)
            if how.endswith("potem Spacja"):
                space_on_arrival(what, mark)
        # The game takes its keys in order: C, pressed next, is answered
        # from where these keys have left the hero.
    give_up("the game did not end after 80 goals")


if mode == "win":
    play(until_door=False)
    won = hear(0, lambda t: "Wygrałeś" in t, 5)
    if won is None:
        give_up("the win was not said")
    # The first win is a record, said after the ending in the same breath.
    record = re.search(r"Wygrałeś!.*Nowy rekord: (\d+) s w zapasie$", won)
    if record is None:
        give_up("the new record was not said after the win: " + won)
    print("said: " + won)
    # Once it is won T says so, not a time that means nothing any more.
    mark = len(spoken())
    press("t")
    if hear(mark, lambda t: t.startswith("Koniec gry: wygrałeś")) is None:
        give_up("T did not say the game was won")
    left = time_left
    print("won with " + left)
    if int(re.search(r"\d+", left).group()) < 60:
        give_up("won with less than a minute to spare")
    # "Wyniki" (Ctrl+R) is read whole: the record is its best time.
    mark = len(spoken())
    press("ctrl+r")
    best = "Najlepszy czas: %s s w zapasie" % record.group(1)
    results = hear(mark, lambda t: best in t and "Wygrane: 1" in t)
    if results is None:
        give_up("Wyniki was not read with the best time and the win")
    print("results read: " + results)
elif mode == "bomb":
    play(until_door=True)
    # Along the hall past the door, step by step, until the bomb is named.
    for _ in range(10):
        mark = len(spoken())
        press("Left")
        if hear(mark, lambda t: "bomba" in t, 2):
            break
    else:
        give_up("the bomb was never named")
    mark = len(spoken())
    press("space")
    if hear(mark, lambda t: "Nie żyjesz" in t) is None:
        give_up("the death was not said")
    mark = len(spoken())
    press("c")
    if hear(mark, lambda t: t.startswith("Koniec gry")) is None:
        give_up("C did not say that the game is over")
    print("the bomb went off and was heard")
