#!/usr/bin/env bash
# The Debian package: cpack builds it from the build folder, its control data
# are a game's with the dependencies it needs, lintian finds nothing to
# complain about, the program is hardened, apt would install it here, and
# unpacked into a scratch root its launcher starts the game, which finds its
# sounds (a cue plays without an error box) and quits cleanly from its menu.
# The same run without SOUND/ must bring the error box, which shows that the
# check above looks at the right thing.
#   deb-installs-and-runs.sh CPACK CPACK_CONFIG APP_ID GAMESDIR
# Starts its own X server when there is no DISPLAY.
if [[ -z ${DISPLAY:-} || -z ${MRKUZ_PACKAGING_INNER:-} ]]; then
    exec env MRKUZ_PACKAGING_INNER=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/common.sh"
source "$here/../support/waits.sh"
source "$here/../support/quit-from-the-menu.sh"
cpack=$1 config=$2 id=$3 gamesdir=$4
# "hardened": built with Debian's flags, as the package is (the sanitizer
# build is not, and its package is checked for everything else).
flags=${5:-hardened}
cleanup() { end_all; rm -rf "$work"; }

# 1. Build the package.
"$cpack" --config "$config" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack -G DEB failed"; }
debs=("$work"/out/*.deb)
if ((${#debs[@]} != 1)) || [[ ! -f ${debs[0]} ]]; then fail "cpack made no single .deb: ${debs[*]}"; fi
deb=${debs[0]}

# 2. Its control data.
field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == mrkuz ]] || fail "the package is called '$(field Package)'"
[[ $(field Section) == games ]] || fail "the section is '$(field Section)', not games"
[[ $(field Architecture) == "$(dpkg --print-architecture)" ]] || fail "the architecture is '$(field Architecture)'"
[[ -n $(field Maintainer) ]] || fail "the package has no maintainer"
depends=$(field Depends)
for dep in libqt6gui6 libqt6widgets6 libqt6svg6 libsdl2-2.0-0 libc6 fonts-liberation2; do
    [[ ", $depends," == *", $dep"[\ ,]* ]] || fail "the package does not depend on $dep: $depends"
done
# qt6-qpa-plugins holds no plugin the game loads (the X11 one is libqt6gui6's).
[[ ", $depends," != *", qt6-qpa-plugins"[\ ,]* ]] || fail "the package still depends on qt6-qpa-plugins"
[[ ", $(field Recommends)," == *", qt6-wayland"[\ ,]* ]] ||
    fail "the package does not recommend qt6-wayland: $(field Recommends)"

# Debian's own checks: no error, no warning, and none of the hardening tags
# (those are only informational, but the program is built to avoid them).
lintian --fail-on error,warning --info --display-level '>=info' "$deb" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log" >&2; fail "lintian rejects the package"; }
if [[ $flags == hardened ]] && grep -E '^[EWI]: .* hardening-' "$work/lintian.log" >&2; then
    fail "the program lacks hardening"
fi
# Everything it depends on can be had here, and nothing conflicts.
apt-get -s -q install "$deb" >"$work/apt.log" 2>&1 || { cat "$work/apt.log" >&2; fail "apt would not install the package"; }
grep -q '^Inst mrkuz ' "$work/apt.log" || { cat "$work/apt.log" >&2; fail "apt would not install mrkuz"; }

# 3. Unpacked, the tree is whole and its desktop entry starts the launcher.
root=$work/root
dpkg -x "$deb" "$root"
# Built with Debian's flags: a position-independent program, read-only
# relocations bound at start and the stack protector. (Fortified libc calls
# show only where a call's size is not known when compiling; lintian's
# hardening-no-fortify-functions above looks for unfortified ones.)
program=$root/usr/lib/games/mrkuz/mrkuz
readelf -hlW "$program" >"$work/headers.txt"
readelf -dW "$program" >"$work/dynamic.txt"
readelf --dyn-syms -W "$program" >"$work/symbols.txt"
if [[ $flags == hardened ]]; then
    grep -q 'Type: *DYN' "$work/headers.txt" || fail "the program is not position-independent"
    grep -q GNU_RELRO "$work/headers.txt" || fail "the program has no RELRO segment"
    grep -Eq 'BIND_NOW|FLAGS_1.*NOW' "$work/dynamic.txt" || fail "the program is not bound at start (-z now)"
    grep -q '__stack_chk_fail' "$work/symbols.txt" || fail "the program has no stack protector"
fi
check_layout "$root" /usr "$gamesdir"
entry=$root/usr/share/applications/$id.desktop
[[ -f $entry ]] || fail "the package has no desktop entry $id.desktop"
[[ $(desktop_value "$entry" Exec) == "/usr/$gamesdir/mrkuz" ]] ||
    fail "the entry's Exec is '$(desktop_value "$entry" Exec)', not /usr/$gamesdir/mrkuz"
icon=$(desktop_value "$entry" Icon)
[[ -f $root/usr/share/icons/hicolor/48x48/apps/$icon.png ]] || fail "the package has no 48x48 icon $icon"
[[ -f $root/usr/share/icons/hicolor/scalable/apps/$icon.svg ]] || fail "the package has no scalable icon $icon"
[[ -f $root/usr/share/metainfo/$id.metainfo.xml ]] || fail "the package has no metainfo"
[[ -f $root/usr/share/man/man6/mrkuz.6.gz ]] || fail "the package has no manual page"
changelog=$root/usr/share/doc/mrkuz/changelog.gz
[[ -f $changelog ]] || fail "the package has no changelog"
zcat "$changelog" >"$work/changelog"
[[ $(dpkg-parsechangelog -l "$work/changelog" -S Version) == "$(field Version)" ]] ||
    fail "the changelog's newest entry is not version $(field Version)"

# 4. The installed launcher, played.
mkdir -m 700 "$work/xdg" && export XDG_RUNTIME_DIR=$work/xdg
launcher=$root/usr/$gamesdir/mrkuz

start_game() { # [ARGUMENT...] -> pid, win
    (cd / && exec "$launcher" "$@" >"$work/stdout.log" 2>"$work/stderr.log") &
    pid=$!
    win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Mr Kuz$' | head -n1) ||
        fail "the game's window did not appear"
    xdotool windowfocus --sync "$win"
    within 20 drawn "$win" "$work/start.png" || fail "the game's window was not drawn"
}
stop_game() {
    kill "$pid"
    within 20 gone "$pid" || fail "the game did not end at SIGTERM"
    wait "$pid" 2>/dev/null || true
}
press() { for ((i = 0; i < $2; i++)); do xdotool key --delay 20 "$1"; done; }
# The status text, below the scene, once it differs from the start's.
hint_shown() {
    still_picture "$win" "$work/hint.png" || return 1
    convert "$work/start.png" -crop 400x16+64+535 +repage "$work/a.png"
    convert "$work/hint.png" -crop 400x16+64+535 +repage "$work/b.png"
    local n
    n=$(compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1 || true)
    [[ ${n%% *} =~ ^[0-9]+$ ]] || fail "cannot compare the screenshots: $n"
    ((${n%% *} > 0))
}
walk_to_the_computer() { # its hint plays cue 1
    press Right 12; press Up 1; press Right 18; press Up 1; press Right 13
}
error_box() { xdotool search --onlyvisible --name '^MrKuz$' >/dev/null 2>&1; }

start_game
walk_to_the_computer
within 20 hint_shown || fail "the hero did not reach the computer (its hint is not shown)"
sleep 1 # a second at the computer: no error box may come
running "$pid" || fail "the game ended while being played"
if error_box; then fail "an error box appeared: the installed game did not find its sounds"; fi
quit_from_the_menu "$pid"
# SDL's probing of a machine without sound makes ALSA talk; nothing else may.
if grep -v '^ALSA lib ' "$work/stderr.log" >"$work/stderr.rest"; then
    cat "$work/stderr.rest" >&2
    fail "the game wrote to stderr"
fi

# The English texts are found where the package put them (the game says so
# on stderr when it cannot read them or finds them damaged).
start_game --lang en
stop_game
if grep -q 'showing the Polish ones' "$work/stderr.log"; then
    cat "$work/stderr.log" >&2
    fail "the installed game did not find its English texts"
fi

# 5. The same without SOUND/: the first cue brings the error box.
rm "$(dirname "$(readlink -f "$launcher")")/SOUND"
start_game
walk_to_the_computer
timeout 10 xdotool search --sync --onlyvisible --name '^MrKuz$' >/dev/null ||
    fail "no error box without SOUND/: the sound check above proves nothing"
stop_game
echo "package $(basename "$deb"): builds, installs, runs with its sounds"
