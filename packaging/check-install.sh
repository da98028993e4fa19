#!/bin/sh
# Installs the build into a scratch prefix, checks the layout and starts the installed app
# from another folder, with no resource folder named, to capture its title screen.
# Usage: packaging/check-install.sh BUILD_DIR SCRATCH
set -eu
build=$1
prefix=$2/prefix
rm -rf "$2"
mkdir -p "$2"
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/zelvory share/zelvory/data/levels.json share/zelvory/assets/branding \
  share/zelvory/minigames share/applications/org.zelvory.Zelvory.desktop \
  share/metainfo/org.zelvory.Zelvory.metainfo.xml \
  share/icons/hicolor/48x48/apps/org.zelvory.Zelvory.png \
  share/icons/hicolor/512x512/apps/org.zelvory.Zelvory.png \
  share/icons/hicolor/scalable/apps/org.zelvory.Zelvory.svg; do
  [ -e "$prefix/$f" ] || { echo "missing after install: $f"; exit 1; }
done
cd "$2"
unset ZELVORY_RESOURCES
export ZELVORY_USER_DIR="$2/user"
out=$(QT_QPA_PLATFORM=offscreen "$prefix/bin/zelvory" --qa-no-system-voice --capture="$2/title.png" 2>&1)
echo "$out" | grep -q '^\[CAPTURE_SCREEN\] name=scenes/title_screen' || { echo "$out"; exit 1; }
echo "$out" | grep -q '^CAPTURE_RESULT=0' || { echo "$out"; exit 1; }
# The title found its pictures: a blank window would be one colour, a drawn title many.
[ "$(stat -c %s "$2/title.png")" -gt 100000 ] || { echo "the title looks empty"; exit 1; }
