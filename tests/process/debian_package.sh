#!/usr/bin/env bash
# The program's Debian package, built from this checkout by scripts/package.sh: it is named and
# versioned after the project, lintian finds no error or warning in it, it holds the program's
# files and nothing else, its dependencies are the ones dpkg-shlibdeps computes from the program
# it carries, its copyright file carries the project's licence and those of the npm packages the
# bundle takes files from, word for word, and the program unpacked from it shows its page and
# closes with exit code 0.
source "$(dirname "$0")/lib.sh"

readonly APP_ID=net.quillbright.Quillbright
repo_root=$(cd "$(dirname "$0")/../.." && pwd)
version=$(sed -n 's/^project(quillbright VERSION \([0-9.]*\)[ )].*/\1/p' "$repo_root/CMakeLists.txt")
arch=$(dpkg-architecture -q DEB_HOST_ARCH)

note "building the package with scripts/package.sh"
package_log="$WORK_DIR/package.log"
if ! bash "$repo_root/scripts/package.sh" "$WORK_DIR/package" >"$package_log" 2>&1; then
    show_log "$package_log"
    abort "scripts/package.sh builds the package"
fi
deb=$(tail -n 1 "$package_log")
check_equal "the package's file, as package.sh names it" \
    "$WORK_DIR/package/quillbright_${version}_${arch}.deb" "$deb"
[ -f "$deb" ] || abort "the package file $deb exists"

for field in "Package quillbright" "Version $version" "Architecture $arch"; do
    read -r name expected <<<"$field"
    check_equal "the package's $name" "$expected" "$(dpkg-deb -f "$deb" "$name")"
done

# lintian as package.sh runs it, with the informational tags shown as well, so that an override
# that no longer matches anything is reported too.
lintian_output=$(lintian --display-info "$deb" 2>&1 | grep -v 'running with root privileges')
reports_no_error_or_warning() { ! grep -qE '^[EW]: ' <<<"$lintian_output"; }
has_no_stale_override() { ! grep -qE '^I: .*(unused-override|mismatched-override)' <<<"$lintian_output"; }
check "lintian reports no error or warning" reports_no_error_or_warning
check "lintian finds no override without a use" has_no_stale_override
if [ -n "$lintian_output" ]; then
    echo "   lintian's report:"
    sed 's/^/   | /' <<<"$lintian_output"
fi

# Every file the package installs, folders aside.
expected_files="$WORK_DIR/expected-files"
{
    echo usr/bin/quillbright
    echo "usr/share/applications/$APP_ID.desktop"
    echo usr/share/doc/quillbright/changelog.gz
    echo usr/share/doc/quillbright/copyright
    for size in 16 32 48 64 128 256; do
        echo "usr/share/icons/hicolor/${size}x${size}/apps/$APP_ID.png"
    done
    echo "usr/share/icons/hicolor/scalable/apps/$APP_ID.svg"
    echo usr/share/man/man1/quillbright.1.gz
    echo "usr/share/metainfo/$APP_ID.metainfo.xml"
} | sort >"$expected_files"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort >"$WORK_DIR/files"
if cmp -s "$expected_files" "$WORK_DIR/files"; then
    pass "the package holds the program's files and nothing else"
else
    fail "the package holds the program's files and nothing else (- expected, + found):"
    diff -u "$expected_files" "$WORK_DIR/files" | tail -n +3 | sed 's/^/   | /'
fi

root="$WORK_DIR/root"
dpkg-deb -x "$deb" "$root" || abort "dpkg-deb unpacks the package"
program="$root/usr/bin/quillbright"

# What dpkg-shlibdeps computes from the program the package carries, which must be the whole of
# its Depends line: no package named by hand, none missing.
mkdir -p "$WORK_DIR/shlibs/debian"
: >"$WORK_DIR/shlibs/debian/control"
computed=$(cd "$WORK_DIR/shlibs" && dpkg-shlibdeps -O "$program" 2>/dev/null |
           sed -n 's/^shlibs:Depends=//p')
depends=$(dpkg-deb -f "$deb" Depends)
check_equal "the Depends line is what dpkg-shlibdeps computes from the program" "$computed" "$depends"
depended_on=$(tr ',|' '\n' <<<"$depends" | sed 's/(.*//; s/[[:space:]]//g')
names_package() { grep -qx "$1" <<<"$depended_on"; }
for library_package in libc6 libglib2.0-0 libgtk-3-0 libwebkit2gtk-4.1-0; do
    check "the Depends line names $library_package" names_package "$library_package"
done

# licence_paragraph COPYRIGHT PATTERN TEXT_FILE: prints the licence name of the copyright file's
# paragraph for the files PATTERN and writes its licence text, unfolded, to TEXT_FILE; fails when
# there is no such paragraph or it gives no text.
licence_paragraph() {
    python3 - "$@" <<'EOF'
import sys
copyright_file, pattern, text_file = sys.argv[1:]
for paragraph in open(copyright_file, encoding="utf-8").read().split("\n\n"):
    fields, name = {}, None
    for line in paragraph.splitlines():
        if line.startswith((" ", "\t")) and name:
            fields[name].append(line[1:])
        elif ":" in line:
            name, value = line.split(":", 1)
            fields[name] = [value.strip()]
    if fields.get("Files", [""])[0] != pattern or "License" not in fields:
        continue
    licence = fields["License"]
    if len(licence) < 2:
        sys.exit(1)
    with open(text_file, "w", encoding="utf-8") as out:
        out.write("\n".join("" if line == "." else line for line in licence[1:]) + "\n")
    print(licence[0])
    sys.exit(0)
sys.exit(1)
EOF
}

package_json_licence() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["license"])' "$1"
}

copyright="$root/usr/share/doc/quillbright/copyright"
check "the copyright file is in the machine-readable format" \
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$copyright"

# Files pattern | licence file whose text the paragraph carries word for word | licence name.
# Roboto's name is the one its npm package states.
npm="$repo_root/node_modules"
licence_cases=(
    "*|$repo_root/LICENSE|Expat"
    "node_modules/jquery/*|$npm/jquery/MIT-LICENSE.txt|Expat"
    "node_modules/@fontsource/roboto/*|$npm/@fontsource/roboto/LICENSE|$(package_json_licence "$npm/@fontsource/roboto/package.json")"
)
for case in "${licence_cases[@]}"; do
    IFS='|' read -r pattern licence_file expected_name <<<"$case"
    text="$WORK_DIR/licence-text"
    if ! name=$(licence_paragraph "$copyright" "$pattern" "$text"); then
        fail "the copyright file has a paragraph with the licence text of $pattern"
        continue
    fi
    check_equal "the licence named for $pattern" "$expected_name" "$name"
    check "the licence text for $pattern is ${licence_file#"$repo_root"/}, word for word" \
        cmp -s "$licence_file" "$text"
done

# Each npm package the pages take files from has its own paragraph, and the repository's copies
# of their licences are the packages' own.
covers_package() { grep -qx "Files: node_modules/$1/\*" "$copyright"; }
for package in $(python3 -c 'import json, sys; print(*json.load(open(sys.argv[1]))["dependencies"])' \
                     "$repo_root/package.json"); do
    check "the copyright file has a paragraph for the npm package $package" covers_package "$package"
done
for pair in "jquery-MIT-LICENSE.txt jquery/MIT-LICENSE.txt" \
            "roboto-OFL-1.1.txt @fontsource/roboto/LICENSE"; do
    read -r copy original <<<"$pair"
    check "LICENSES/$copy is node_modules/$original" cmp -s "$repo_root/LICENSES/$copy" "$npm/$original"
done

start_copy "$program"
expect_window_shown "the program unpacked from the package" || finish
close_with_key "the program unpacked from the package" Escape

finish
