#!/usr/bin/env bash
# Installs a build into a scratch prefix, runs the installed brax-cli as a user
# with an empty home folder (the demo league, a new league and its web site) and
# fails when anything inside the prefix was added or changed.
#   tools/installation-pruefen.sh BUILD-ORDNER [CMAKE]
set -euo pipefail
bau=$1
cmake=${2:-cmake}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$cmake" --install "$bau" --prefix "$tmp/prefix" >/dev/null
(cd "$tmp/prefix" && find . | sort) >"$tmp/vorher"
touch "$tmp/marke"
sleep 1

export HOME="$tmp/heim"
unset XDG_DATA_HOME
mkdir -p "$HOME"
cli="$tmp/prefix/bin/brax-cli"
daten="$HOME/.local/share/brax"
cd "$HOME"

# The first start fills the user's folder from the installation.
"$cli" info "$daten/Files/Test.Lga" >"$tmp/info.json"
grep -q '"teams"' "$tmp/info.json" || { echo "Die Demoliga fehlt im Benutzerordner." >&2; exit 1; }
for datei in Files/SplSystem.ssy Files/Original.Par HTML/Vorlage/index.htm Templates/WordTemplate.docx; do
    [ -f "$daten/$datei" ] || { echo "Nicht in den Benutzerordner kopiert: $datei" >&2; exit 1; }
done
"$cli" demo "$daten/Files/Neu.Lga" --teams 6 --seed 2 >/dev/null
"$cli" html "$daten/Files/Neu.Lga" --out "$daten/HTML" --all --ja >/dev/null
[ -f "$daten/HTML/Neu/Tabelle.htm" ] || { echo "Die Webseiten der neuen Liga fehlen." >&2; exit 1; }

(cd "$tmp/prefix" && find . | sort) >"$tmp/nachher"
if ! diff -u "$tmp/vorher" "$tmp/nachher"; then
    echo "In die Installation wurde geschrieben (oben: neue oder fehlende Einträge)." >&2
    exit 1
fi
geaendert=$(find "$tmp/prefix" -newer "$tmp/marke")
if [ -n "$geaendert" ]; then
    echo "In der Installation geändert: $geaendert" >&2
    exit 1
fi
echo "Installation unberührt; Benutzerdaten in $daten"
