#!/usr/bin/env bash
# Run by CTest: on a fresh Debian machine, with only the fonts tools/setup.sh installs, the
# sans-serif face is not a monospaced one. Menus and message boxes are drawn in it. The
# check sees those packages' fonts alone, under fontconfig's own rules and theirs, as
# such a machine does; a machine without dpkg or fontconfig skips it.
#   $1  the checkout's root
set -euo pipefail
command -v dpkg-query >/dev/null && command -v fc-match >/dev/null || exit 77
source "$1/tools/setup.sh"

seen=$(mktemp -d)
trap 'rm -rf "$seen"' EXIT
mkdir "$seen/fonts" "$seen/rules"
for package in fontconfig-config "${vemtor_packages[@]}"; do
    if ! files=$(dpkg-query -L "$package" 2>/dev/null); then
        echo "$package is not installed (./run and ./test install it)"
        exit 1
    fi
    while IFS= read -r file; do
        case "$file" in
        *.ttf | *.otf) ln -sf "$file" "$seen/fonts/" ;;
        /etc/fonts/conf.d/*.conf)
            if [ -e "$file" ]; then ln -sf "$(readlink -f "$file")" "$seen/rules/${file##*/}"; fi ;;
        esac
    done <<<"$files"
done
cat >"$seen/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$seen/fonts</dir>
  <cachedir>$seen/cache</cachedir>
  <include>$seen/rules</include>
</fontconfig>
CONF

face=$(FONTCONFIG_FILE="$seen/fonts.conf" fc-match -f '%{family[0]}|%{spacing}' sans-serif)
echo "sans-serif: ${face%|*}"
if [ -n "${face#*|}" ]; then
    echo "which is monospaced (fontconfig spacing ${face#*|}): menus and message boxes would be drawn in it"
    exit 1
fi
