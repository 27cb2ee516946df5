#!/usr/bin/env bash
# Writes one Word document of every kind from the demo league with
# "brax-cli docx" and converts each with LibreOffice to PDF. Fails when a
# document cannot be written, does not convert, or converts to an empty text.
# Not part of ctest: LibreOffice is heavy (apt-get install libreoffice-writer-nogui).
#
#   tools/docx-pruefen.sh [BUILD-ORDNER]        (default: build-dev)
#   BRAX_CLI=/pfad/brax-cli tools/docx-pruefen.sh ...
set -euo pipefail

quelle=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$quelle/build-dev}" && pwd)
cli=${BRAX_CLI:-$build/brax-cli}

for programm in soffice pdftotext; do
    if ! command -v "$programm" >/dev/null; then
        echo "$programm fehlt (apt-get install libreoffice-writer-nogui poppler-utils)" >&2
        exit 2
    fi
done

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
"$cli" demo "$arbeit/Demo.Lga" --basis "$build" --seed 1 --season 2026 >/dev/null

# kind and catalogue row: every writer at least once
arten=(
    "tabelle 1" "tabelle 10" "spielplan 1" "spielplan 5" "spielplan 8" "spielplan 10"
    "anschriften 1" "einzel 1" "einzel 4" "doppel 4" "bilanzen 1" "bilanzen 2" "bilanzen 6"
    "sonstiges 1" "sonstiges 4" "kreuz 1" "kreuz 2" "kreuz 4" "bericht 1" "bericht 4" "bericht 7"
)

fehler=0
nummer=0
for art in "${arten[@]}"; do
    nummer=$((nummer + 1))
    ziel="$arbeit/$nummer"
    mkdir -p "$ziel"
    # shellcheck disable=SC2086
    if ! datei=$("$cli" docx "$arbeit/Demo.Lga" $art --out "$ziel" --basis "$build"); then
        echo "FEHLER $art: kein Dokument" >&2
        fehler=1
        continue
    fi
    soffice -env:UserInstallation="file://$arbeit/profil" --headless --convert-to pdf --outdir "$ziel" \
        "$datei" >/dev/null 2>&1 || true
    pdf="${datei%.docx}.pdf"
    if [[ ! -s "$pdf" ]] || [[ -z "$(pdftotext "$pdf" - | tr -d '[:space:]')" ]]; then
        echo "FEHLER $art: $(basename "$datei") lässt sich nicht umwandeln" >&2
        fehler=1
        continue
    fi
    echo "ok     $art: $(basename "$datei") -> $(pdfinfo "$pdf" 2>/dev/null | awk '/^Pages:/ {print $2}') Seite(n)"
done
exit "$fehler"
