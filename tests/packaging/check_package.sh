#!/usr/bin/env bash
# Makes the Debian package from the build tree BUILD_DIR into a temporary folder and checks
# it as a user would get it: the desktop entry and the AppStream data validate against the
# installed tree, the program unpacked from the package starts and passes its self-test,
# and lintian finds no error.
set -euo pipefail
if [ $# -ne 1 ]; then
  echo "Usage: check_package.sh BUILD_DIR" >&2
  exit 2
fi
build_dir=$1
app_id=io.tessaloran.Tessaloran

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build_dir/CPackConfig.cmake" -B "$work/cpack" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log" >&2; echo "cpack failed" >&2; exit 1; }
deb=$(find "$work/cpack" -maxdepth 1 -name 'tessaloran_*.deb')
[ -n "$deb" ] || { echo "cpack made no tessaloran package" >&2; exit 1; }

root="$work/root"
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml"
# The tree as a whole: the launchable desktop entry and the icon are where the data says.
appstreamcli validate-tree --no-net "$root"
for size in 16x16 48x48 256x256 512x512; do
  [ -s "$root/usr/share/icons/hicolor/$size/apps/$app_id.png" ] \
    || { echo "The $size icon is not installed" >&2; exit 1; }
done

# In a home of its own, as on a new user's account.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
unset TESSALORAN_DOCUMENTS_DIR TESSALORAN_SETTINGS_FILE
mkdir "$HOME"
program="$root/usr/bin/tessaloran"
version=$(dpkg-deb --field "$deb" Version)
reported=$("$program" --version)
if [ "$reported" != "Tessaloran $version" ]; then
  echo "The package is version $version but the program says \"$reported\"" >&2
  exit 1
fi
"$program" --self-test

lintian --fail-on error --tag-display-limit 0 "$deb"
