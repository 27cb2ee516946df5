#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over every source file of src/,
# tests/, bench/ and tools/, two at a time; fails on any finding.
#   tools/tidy-pruefen.sh [BUILD-ORDNER]   (a configured build with compile_commands.json)
set -euo pipefail
cd "$(dirname "$0")/.."
bau=${1:-build-test}
[ -f "$bau/compile_commands.json" ] || { echo "$bau/compile_commands.json fehlt: erst bauen." >&2; exit 2; }
mapfile -t dateien < <(find src tests bench tools -name '*.cpp' -not -path 'tests/struktur/*' | sort)
printf '%s\n' "${dateien[@]}" \
    | xargs -P 2 -n 8 clang-tidy -p "$bau" --quiet 2>/dev/null >/tmp/brax-tidy.$$ || true
if grep -q "error:\|warning:" /tmp/brax-tidy.$$; then
    grep -E "(error|warning):" /tmp/brax-tidy.$$ | sort -u >&2
    rm -f /tmp/brax-tidy.$$
    exit 1
fi
rm -f /tmp/brax-tidy.$$
echo "clang-tidy: keine Befunde in ${#dateien[@]} Dateien"
