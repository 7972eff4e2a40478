#!/usr/bin/env bash
# Installs the Debian packages a build needs, only when something is missing.
# Usage: tools/deps.sh native|web|browser
set -euo pipefail
need=()
pkgs_native=(cmake g++ make ninja-build libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
             libstb-dev librsvg2-bin fonts-quicksand fonts-lobster python3 zlib1g-dev clang-14 libclang-rt-14-dev)
# The asset build shrinks the atlas and font pages with these.
pkgs_native+=(pngquant webp)
pkgs_web=(emscripten nodejs)
pkgs_browser=(chromium npm)
list=("${pkgs_native[@]}")
case "${1:-native}" in
  web) list+=("${pkgs_web[@]}") ;;
  browser) list+=("${pkgs_web[@]}" "${pkgs_browser[@]}") ;;
esac
for p in "${list[@]}"; do
  # A Node.js from another source brings its own npm (and conflicts with Debian's).
  [ "$p" = npm ] && command -v npm >/dev/null && continue
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if ((${#need[@]})); then
  echo "Installing: ${need[*]}"
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${need[@]}"
fi
