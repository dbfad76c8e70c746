# shellcheck shell=bash
# Shared by the packaging checks: sourced, not run.
set -euo pipefail

fail() { echo "FAIL: $*" >&2; exit 1; }

# A scratch folder removed on exit.
work=$(mktemp -d)
# The game keeps its settings in the scratch folder, never in the user's.
export XDG_CONFIG_HOME=$work/config
cleanup() { rm -rf "$work"; }
trap cleanup EXIT

# install_tree CMAKE BUILD_DIR ROOT PREFIX: installs the build as a package
# would, into ROOT with the given prefix (DESTDIR=ROOT).
install_tree() {
    DESTDIR=$3 "$1" --install "$2" --prefix "$4" >"$work/install.log" 2>&1 ||
        { cat "$work/install.log" >&2; fail "cmake --install failed"; }
}

# desktop_value FILE KEY: the value of KEY in the [Desktop Entry] group.
desktop_value() {
    awk -F= -v key="$2" '
        /^\[/ { group = $0 }
        group == "[Desktop Entry]" && $1 == key { sub(/^[^=]*=/, ""); print; exit }' "$1"
}

# check_layout ROOT PREFIX GAMESDIR: the launcher leads to the program, and
# SOUND/ beside the program holds the cues, translations/ the English texts.
check_layout() {
    local tree=$1$2 launcher program sound n
    launcher=$tree/$3/mrkuz
    [[ -L $launcher ]] || fail "the launcher $launcher is not a link"
    [[ $(readlink "$launcher") != /* ]] || fail "the launcher's link is absolute: $(readlink "$launcher")"
    program=$(readlink -f "$launcher")
    [[ -f $program && -x $program ]] || fail "the launcher leads to no program ($program)"
    [[ $program == "$tree"/* ]] || fail "the launcher leads out of the tree: $program"
    sound=$(dirname "$program")/SOUND
    [[ -d $sound ]] || fail "no SOUND folder beside $program"
    [[ $(readlink -f "$sound") == "$tree"/* ]] || fail "SOUND leads out of the tree"
    for n in $(seq 0 23); do
        [[ -s $sound/$n.wav ]] || fail "cue $n.wav missing in $sound"
    done
    local translations
    translations=$(dirname "$program")/translations
    [[ -s $translations/mrkuz_en.qm ]] || fail "no English translation in $translations"
    [[ $(readlink -f "$translations") == "$tree"/* ]] || fail "translations leads out of the tree"
}
