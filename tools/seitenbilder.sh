#!/usr/bin/env bash
# Renders pages of a written site with headless Chromium, for looking at them
# and for the README: tools/seitenbilder.sh SITE-ORDNER ZIEL-ORDNER
set -euo pipefail
site=${1:?Site-Ordner fehlt}
ziel=${2:?Zielordner fehlt}
mkdir -p "$ziel"
for seite in Tabelle.htm Spielplan.htm Team/01.htm Paarung/1_001.htm; do
    name=$(echo "${seite%.htm}" | tr '/' '_')
    chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --window-size=1000,800 \
        --screenshot="$ziel/$name.png" "file://$(realpath "$site")/$seite" >/dev/null 2>&1
    echo "$ziel/$name.png"
done
