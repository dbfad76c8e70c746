#!/usr/bin/env bash
# The installed manual page is section 6, compressed, and renders without a
# single troff warning.
#   manual-page.sh CMAKE BUILD_DIR
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/common.sh"
cmake=$1 build=$2

root=$work/root
install_tree "$cmake" "$build" "$root" /usr
page=$root/usr/share/man/man6/mrkuz.6.gz
[[ -f $page ]] || fail "no manual page $page"
gzip -t "$page" || fail "$page is not a gzip file"
grep -q '^\.TH MRKUZ 6 ' <<<"$(zcat "$page")" || fail "the page's title is not MRKUZ in section 6"
zcat "$page" | groff -man -Tutf8 -ww -z 2>"$work/warnings" || fail "groff failed"
[[ ! -s $work/warnings ]] || { cat "$work/warnings" >&2; fail "troff warnings in the manual page"; }
text=$(zcat "$page" | groff -man -Tutf8 -P-cbou 2>/dev/null)
for section in NAME SYNOPSIS DESCRIPTION LANGUAGE KEYS "GAME CONTROLLER" FILES; do
    grep -q "^$section\$" <<<"$text" || fail "the page has no $section section"
done
grep -q '^ *mrkuz - ' <<<"$text" || fail "the NAME line does not begin with 'mrkuz - '"
# Every option --help lists is on the page, and the page names none that
# the program does not take.
help=$("$build/bin/mrkuz" --help)
mapfile -t options < <(grep -oE '^ +(-[a-z], )?--[a-z-]+' <<<"$help" | grep -oE -- '--[a-z-]+' | sort -u)
((${#options[@]} >= 8)) || fail "found only ${#options[@]} options in --help"
for option in "${options[@]}"; do
    grep -qe "$option" <<<"$text" || fail "the page does not describe $option"
done
mapfile -t described < <(grep -oE -- '(^|[ ,\[])--[a-z][a-z-]+' <<<"$text" | grep -oE -- '--[a-z-]+' | sort -u)
declare -A listed=()
for option in "${options[@]}"; do listed[$option]=1; done
for option in "${described[@]}"; do
    [[ -n ${listed[$option]:-} ]] || fail "the page names $option, which --help does not list"
done
echo "manual page mrkuz(6): renders cleanly"
