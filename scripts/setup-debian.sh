#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those that are missing.
# Usage: scripts/setup-debian.sh [--tools]   (--tools adds what regenerating assets needs)
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-svg-dev libqt6svg6 libqt6opengl6-dev
  qt6-multimedia-dev qt6-speech-dev qt6-speech-speechd-plugin qt6-declarative-dev libxkbcommon-dev
  # Qt's translation tools: lrelease builds the .qm files, lupdate keeps the .ts files in step
  qt6-l10n-tools qt6-tools-dev
  libvorbis-dev libkissfft-dev libglm-dev libtinygltf-dev nlohmann-json3-dev libstb-dev
  # the sanitizer build and the fuzz targets: clang++ with its sanitizer and libFuzzer runtimes
  clang libclang-rt-14-dev
  libgl1-mesa-dri libgl-dev libegl-dev xvfb xauth
  fonts-noto-core fonts-noto-color-emoji fonts-comfortaa fonts-sil-andika
  speech-dispatcher speech-dispatcher-espeak-ng
  # the checks of the menu entry and the AppStream data
  desktop-file-utils appstream
  # the magic camera: camera plug-ins of Qt Multimedia's GStreamer backend, and the desktop face finder
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  libopencv-core-dev libopencv-imgproc-dev libopencv-objdetect-dev libopencv-dnn-dev opencv-data
)
# node and npm come with the machine (the regenerating tools check for them).
if [[ "${1:-}" == "--tools" ]]; then
  packages+=(python3 librsvg2-bin fluidsynth fluid-soundfont-gm vorbis-tools sox jq)
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
