#!/usr/bin/env bash
# Every text of the window's sources has its finished English translation:
# lupdate, run over the sources into a copy of each translation file, finds
# no text that is new (unfinished), none that has gone from the sources
# (vanished or obsolete) and no empty translation. Before that, no Polish
# text of the sources is left out of the translation calls (lupdate would
# not see it).
#   every-text-is-translated.sh SOURCE_DIR LUPDATE
set -euo pipefail
src=$1
lupdate=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
mapfile -t sources < <(cd "$src" && find src/ui src/app -name '*.cpp' -o -name '*.h' | sort)
if ! unmarked=$(cd "$src" && /usr/bin/python3 "$src/tests/i18n/unmarked-polish.py" "${sources[@]}"); then
    echo "FAIL: Polish texts outside the translation calls (tr, QT_TRANSLATE_NOOP):" >&2
    echo "$unmarked" >&2
    status=1
fi
for ts in "$src"/translations/*.ts; do
    copy=$work/$(basename "$ts")
    cp "$ts" "$copy"
    (cd "$src" && "$lupdate" -locations none src/ui src/app -ts "$copy") >"$work/lupdate.log" 2>&1 ||
        { cat "$work/lupdate.log" >&2; exit 1; }
    if grep -q 'warning\|error' "$work/lupdate.log"; then
        echo "FAIL: lupdate complained about the sources:" >&2
        grep 'warning\|error' "$work/lupdate.log" >&2
        status=1
    fi
    # The messages that are not finished, each with its source text.
    if ! /usr/bin/python3 - "$copy" "$(basename "$ts")" <<'PY'; then
import sys, xml.etree.ElementTree as ET
path, name = sys.argv[1], sys.argv[2]
bad = []
count = 0
for context in ET.parse(path).getroot().iter('context'):
    where = context.findtext('name')
    for message in context.iter('message'):
        count += 1
        source = message.findtext('source') or ''
        translation = message.find('translation')
        kind = translation.get('type') if translation is not None else 'missing'
        if kind in ('unfinished', 'vanished', 'obsolete', 'missing'):
            bad.append(f'{kind}: {where}: {source!r}')
        elif not (translation.text or '').strip():
            bad.append(f'empty: {where}: {source!r}')
if bad:
    print(f'FAIL: {name}: {len(bad)} of {count} texts are not translated as they are in the sources'
          ' (run the update_translations target, then translate them in Qt Linguist):',
          file=sys.stderr)
    print('\n'.join(bad), file=sys.stderr)
    sys.exit(1)
print(f'{name}: all {count} texts of the sources translated')
PY
        status=1
    fi
done
exit $status
