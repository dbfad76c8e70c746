#!/usr/bin/env bash
# The AppStream metainfo, as installed, passes appstreamcli's checks of the
# file and of the whole tree, and describes the program that the desktop
# entry of the same id starts.
#   metainfo.sh CMAKE BUILD_DIR APP_ID VERSION
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/common.sh"
cmake=$1 build=$2 id=$3 version=$4

root=$work/root
install_tree "$cmake" "$build" "$root" /usr
meta=$root/usr/share/metainfo/$id.metainfo.xml
[[ -f $meta ]] || fail "no metainfo $meta"
appstreamcli validate --no-net "$meta" || fail "appstreamcli rejects $meta"
# The tree check also looks for the launchable's desktop entry and the icon.
appstreamcli validate-tree --no-net "$root/usr" || fail "appstreamcli rejects the installed tree"

# A plain look at the few fields that tie the metainfo to the rest.
field() { tr -d '\n' <"$meta" | grep -o "<$1[^>]*>[^<]*</$1>" | head -n1 | sed 's/<[^>]*>//g'; }
[[ $(field id) == "$id" ]] || fail "the metainfo's id is '$(field id)', not $id"
[[ $(field launchable) == "$id.desktop" ]] || fail "the launchable is '$(field launchable)'"
[[ -f $root/usr/share/applications/$(field launchable) ]] || fail "the launchable's entry is not installed"
for tag in name summary metadata_license developer_name; do
    [[ -n $(field "$tag") ]] || fail "the metainfo has no $tag"
done
grep -q '<description>' "$meta" || fail "the metainfo has no description"
# English first, and Polish beside it: the name, the summary and each
# paragraph of the description.
for tag in name summary p; do
    english=$(grep -c "<$tag>" "$meta") polish=$(grep -c "<$tag xml:lang=\"pl\">" "$meta")
    ((english > 0 && english == polish)) ||
        fail "the metainfo has $english English and $polish Polish <$tag> elements"
done
grep -q '<content_rating type="oars-1.1">' "$meta" || fail "the metainfo has no OARS content rating"
# A screenshot must be one that software centres can fetch; the game has no
# web site to serve one, so it lists none.
! grep -q '<screenshot' "$meta" || fail "the metainfo lists a screenshot that nothing serves"
for control in keyboard pointing gamepad; do
    grep -q "<control>$control</control>" "$meta" || fail "the metainfo does not name the $control control"
done
grep -q "<release version=\"$version\"" "$meta" ||
    fail "the metainfo lists no release $version"
echo "metainfo $id: valid, tied to its desktop entry"
