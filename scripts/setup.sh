#!/usr/bin/env bash
# Installs the Debian packages Quillory needs, but only those missing, so a
# second run is quick. Needs root or sudo when something is missing.
set -euo pipefail

packages=(
    cmake ninja-build g++                       # the build
    lld                                         # links the test programs quickly
    qt6-base-dev qt6-base-dev-tools libgl-dev   # Qt 6 Core, Gui, Widgets, PrintSupport, Test
    qt6-qpa-plugins                             # the offscreen and xcb platforms
    qt6-wayland weston                          # the Wayland platform, and a compositor to test it
    qt6-l10n-tools                              # lupdate and lrelease, build the translations
    qt6-translations-l10n                       # Qt's own dialogs in German, French, Spanish
    fonts-liberation                            # Liberation Serif: Times metrics for the sheet
    poppler-utils                               # pdftotext and pdfinfo, read PDFs in tests
    desktop-file-utils libxml2-utils            # validate the desktop entry and the MIME type
    shared-mime-info                            # update-mime-database, for the installed .qld type
    clang libclang-rt-14-dev                    # the sanitizer build and libFuzzer
    ccache                                      # keeps rebuilds of the sanitizer tree short
    zlib1g-dev                                  # unpacks the parts of .xlsx and .ods class lists
    libical-dev pkgconf                         # reads and writes iCalendar (.ics) term dates
    libxlsxwriter-dev                           # writes the register as a spreadsheet workbook
    python3-openpyxl                            # reads exported workbooks back in tests
    dpkg-dev                                    # dpkg-shlibdeps, the Debian package's dependencies
    lintian appstream                           # check the Debian package and its metainfo
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
