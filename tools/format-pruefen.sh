#!/usr/bin/env bash
# Fails when a C++ file of the tree differs from what .clang-format makes of it.
# tools/format-pruefen.sh --anwenden formats them instead.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t dateien < <(find src tests bench tools -name '*.cpp' -o -name '*.h' | sort)
if [ "${1:-}" = "--anwenden" ]; then
    clang-format -i "${dateien[@]}"
    exit 0
fi
if ! clang-format --dry-run -Werror "${dateien[@]}" 2>/tmp/brax-format.$$; then
    grep -E '^[^ ].*: (error|warning):' /tmp/brax-format.$$ | cut -d: -f1 | sort -u | sed 's/^/nicht formatiert: /' >&2
    rm -f /tmp/brax-format.$$
    echo "Formatieren mit: tools/format-pruefen.sh --anwenden" >&2
    exit 1
fi
rm -f /tmp/brax-format.$$
