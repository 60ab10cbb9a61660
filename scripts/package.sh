#!/usr/bin/env bash
# Builds the program's Debian package, quillbright_VERSION_ARCH.deb, into build-package/ (or the
# folder given), checks it with lintian, and prints its path on the last line of its output.
# The package is built from a copy of the checkout's files made inside that folder, so the
# checkout itself is left as it was.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=${1:-$root/build-package}

bash scripts/install_packages.sh package

# The npm packages the pages carry, at the versions package-lock.json pins.
if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
    npm ci --no-audit --no-fund --loglevel=error
fi

# The package takes its version from the project's, through its changelog's latest entry.
version=$(sed -n 's/^project(quillbright VERSION \([0-9.]*\)[ )].*/\1/p' CMakeLists.txt)
changelog_version=$(dpkg-parsechangelog -l debian/changelog -S Version)
if [ -z "$version" ] || [ "$version" != "$changelog_version" ]; then
    echo "package.sh: the project's version is '$version' but debian/changelog's latest entry" \
         "is for '$changelog_version'; add an entry for the project's version first" >&2
    exit 1
fi
arch=$(dpkg-architecture -q DEB_HOST_ARCH)

mkdir -p "$out"
out=$(cd "$out" && pwd)
source_dir="$out/quillbright-$version"
rm -rf "$source_dir"
rm -f "$out/quillbright_${version}_${arch}".{deb,buildinfo,changes}
mkdir "$source_dir"

# The checkout's files as they are now, new ones included, leaving out what git ignores (the
# build folders and node_modules, which is copied whole after).
git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do
        if [ -e "$file" ] || [ -L "$file" ]; then printf '%s\0' "$file"; fi
    done |
    tar -c --null --no-recursion -T - | tar -x -C "$source_dir"
cp -a node_modules "$source_dir/"

log="$out/build.log"
echo "Building the package in $source_dir (log: $log)"
if ! (cd "$source_dir" && dpkg-buildpackage -b -us -uc -J) >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "package.sh: dpkg-buildpackage failed; the whole log is $log" >&2
    exit 1
fi
rm -rf "$source_dir"

deb="$out/quillbright_${version}_${arch}.deb"
if [ ! -f "$deb" ]; then
    echo "package.sh: dpkg-buildpackage made no $deb" >&2
    exit 1
fi

# Errors and warnings fail the build; any tag the package must live with is overridden in it,
# with its reason.
if ! lintian --fail-on error,warning "$deb"; then
    echo "package.sh: lintian finds errors or warnings in $deb" >&2
    exit 1
fi
echo "$deb"
