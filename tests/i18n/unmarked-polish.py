# Lists the Polish texts of the window's sources that no translation call
# holds: a string literal with a Polish letter in it that is not an argument
# of tr(), translate(), QT_TRANSLATE_NOOP() or QT_TR_NOOP(). Comments are
# passed over; the texts that read the same in every language are named in
# kEveryLanguage.
#   unmarked-polish.py FILE...
import re
import sys

POLISH = re.compile('[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]')
CALLS = {'tr', 'translate', 'QT_TRANSLATE_NOOP', 'QT_TRANSLATE_NOOP3', 'QT_TR_NOOP'}
# The language menu is read the same in both languages, so that a player
# who reads neither finds it.
kEveryLanguage = {'&Język / Language'}

TOKEN = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'|[()]|[A-Za-z_]\w*|\S',
                   re.S)

found = []
for path in sys.argv[1:]:
    text = open(path, encoding='utf-8').read()
    opened = []  # for each open parenthesis, the name called with it
    previous = None
    for m in TOKEN.finditer(text):
        token = m.group(0)
        if token.startswith('//') or token.startswith('/*'):
            continue
        if token == '(':
            opened.append(previous)
        elif token == ')':
            if opened:
                opened.pop()
        elif token.startswith('"') and POLISH.search(token):
            literal = token[1:-1]
            inside = opened[-1] if opened else None
            if inside not in CALLS and literal not in kEveryLanguage:
                line = text.count('\n', 0, m.start()) + 1
                found.append(f'{path}:{line}: {token}')
        previous = token
for f in found:
    print(f)
sys.exit(1 if found else 0)
