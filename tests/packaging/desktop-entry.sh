#!/usr/bin/env bash
# The desktop entry, as installed, passes desktop-file-validate, starts the
# launcher by its full path and names an icon that the hicolor theme holds.
#   desktop-entry.sh CMAKE BUILD_DIR APP_ID GAMESDIR
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/common.sh"
cmake=$1 build=$2 id=$3 gamesdir=$4

# Installed under a prefix of its own, without DESTDIR, as a user would.
prefix="$work/My Games"
install_tree "$cmake" "$build" "" "$prefix"
check_layout "" "$prefix" "$gamesdir"

entry=$prefix/share/applications/$id.desktop
[[ -f $entry ]] || fail "no desktop entry $entry"
desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"

[[ $(desktop_value "$entry" Type) == Application ]] || fail "Type is not Application"
[[ $(desktop_value "$entry" Categories) == *"Game;AdventureGame;"* ]] ||
    fail "Categories lack Game;AdventureGame;"
for key in Name "Name[pl]" Comment "Comment[pl]" GenericName "GenericName[pl]" Keywords \
    "Keywords[pl]" Icon; do
    [[ -n $(desktop_value "$entry" "$key") ]] || fail "the entry has no $key"
done
exec_line=$(desktop_value "$entry" Exec)
[[ $exec_line == "\"$prefix/$gamesdir/mrkuz\"" ]] ||
    fail "Exec is '$exec_line', not the quoted launcher $prefix/$gamesdir/mrkuz"
[[ $(desktop_value "$entry" TryExec) == "$prefix/$gamesdir/mrkuz" ]] || fail "TryExec is not the launcher"

icon=$(desktop_value "$entry" Icon)
[[ $icon != */* ]] || fail "the icon is named by a path, not by name: $icon"
hicolor=$prefix/share/icons/hicolor
png=$hicolor/48x48/apps/$icon.png
[[ -f $png ]] || fail "no 48x48 icon $png"
file -b "$png" | grep -q '^PNG image data, 48 x 48,' || fail "$png is not a 48x48 PNG: $(file -b "$png")"
for png in "$hicolor"/*x*/apps/"$icon".png; do
    size=${png#"$hicolor"/}; size=${size%%/*}
    file -b "$png" | grep -q "^PNG image data, ${size/x/ x }," || fail "$png is not $size"
done
svg=$hicolor/scalable/apps/$icon.svg
[[ -f $svg ]] || fail "no scalable icon $svg"
file -b "$svg" | grep -q 'SVG' || fail "$svg is not an SVG"
echo "desktop entry $id: valid, Exec and Icon found"
