#!/usr/bin/env bash
# Installs the Debian package that scripts/package.sh built, as a teacher's
# machine would (apt-get install ./quillory_*.deb), checks that the
# installed program runs and that the desktop's databases know its files,
# then purges it and checks that nothing of it is left. Needs root; does
# nothing on a machine where Quillory is already installed, and purges
# whatever the install brought in, so the machine is left as it was.
set -euo pipefail
cd "$(dirname "$0")/.."
deb="build/quillory_$(sed -n 's/^project(Quillory VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "No $deb: run scripts/package.sh first." >&2; exit 1; }
if dpkg-query -W -f='${Status}' quillory 2>/dev/null | grep -q 'ok installed'; then
    echo "Quillory is installed on this machine already; the install check leaves it alone."
    exit 0
fi
apt=(apt-get -o DPkg::Lock::Timeout=600 -y -qq --no-install-recommends)
export DEBIAN_FRONTEND=noninteractive
# Whatever else the install would bring is purged again afterwards.
brought=$(apt-get -s --no-install-recommends install "./$deb" | awk '/^Inst /{print $2}')
work=$(mktemp -d)
purge() {
    # shellcheck disable=SC2086
    "${apt[@]}" purge $brought > /dev/null
    rm -rf "$work"
}
trap purge EXIT

"${apt[@]}" install "./$deb" > /dev/null
files=$(dpkg -L quillory)

fail() { echo "install check: $*" >&2; exit 1; }
/usr/bin/quillory --version | grep -q "^Quillory " || fail "the installed program does not run"
XDG_CONFIG_HOME="$work" /usr/bin/quillory --print-pdf "$work/small.pdf" tests/fixtures/small.qld 2> /dev/null \
    || fail "the installed program cannot print"
[ -s "$work/small.pdf" ] || fail "the installed program printed no PDF"
# The window comes from the module in the library folder: still open after
# a few seconds means it started (a runtime folder of its own keeps it from
# handing over to another Quillory).
mkdir -m 700 "$work/runtime"
code=0
XDG_CONFIG_HOME="$work" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen \
    timeout 5 /usr/bin/quillory > "$work/window.log" 2>&1 || code=$?
[ "$code" -eq 124 ] || fail "the installed program does not open its window: $(cat "$work/window.log")"
[ "$(man -w quillory)" = /usr/share/man/man1/quillory.1.gz ] || fail "man does not find quillory(1)"
[ -f /usr/share/mime/application/x-quillory-document.xml ] \
    || fail "the MIME database does not know .qld documents"
grep -q 'application/x-quillory-document=.*org.quillory.Quillory.desktop' \
    /usr/share/applications/mimeinfo.cache || fail "the desktop database does not open .qld documents with Quillory"

trap - EXIT
purge
left=()
# Shared folders such as /usr/bin stay; files, and folders of our own, go.
while read -r path; do
    if [ -d "$path" ]; then
        [[ "$path" == *quillory* ]] && left+=("$path")
    elif [ -e "$path" ]; then
        left+=("$path")
    fi
done <<< "$files"
[ -f /usr/share/mime/application/x-quillory-document.xml ] && left+=(the MIME type)
grep -q quillory /usr/share/applications/mimeinfo.cache 2> /dev/null && left+=(the desktop database entry)
dpkg-query -W quillory > /dev/null 2>&1 && left+=(the package record)
[ ${#left[@]} -eq 0 ] || fail "left behind after purge: ${left[*]}"
echo "Install check: the package installs, runs, is known to the desktop and purges without a trace."
