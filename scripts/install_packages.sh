#!/usr/bin/env bash
# Installs the Debian packages a task needs, only those missing: "build" for building and
# running the program, "package" for building and checking its Debian package as well, "test"
# for building and running every test, the package's among them.
set -euo pipefail

build_packages=(build-essential cmake pkg-config libgtk-3-dev libwebkit2gtk-4.1-dev libx11-dev
                librsvg2-dev bubblewrap xdg-dbus-proxy)
test_packages=(xvfb xauth dbus-daemon dbus-bin at-spi2-core libatspi2.0-dev libgtest-dev libxtst-dev
               locales xdotool python3 procps desktop-file-utils appstream libgtk-3-bin clang
               libclang-rt-14-dev)
package_packages=(debhelper dpkg-dev lintian)

case "${1:-build}" in
    build) wanted=("${build_packages[@]}") ;;
    package) wanted=("${build_packages[@]}" "${package_packages[@]}") ;;
    test) wanted=("${build_packages[@]}" "${test_packages[@]}" "${package_packages[@]}") ;;
    *) echo "usage: $0 build|package|test" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

# The pages' script library and web font come from npm; any Node.js with npm serves.
if ! command -v npm >/dev/null 2>&1; then
    missing+=(nodejs npm)
fi

if [ "${#missing[@]}" -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
fi

# The tests format figures under a locale whose decimal separator is a comma.
if [ "${1:-build}" = test ] && ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    "${as_root[@]}" sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
    "${as_root[@]}" locale-gen >/dev/null
fi
