#!/usr/bin/env bash
# Fails when a C++ file of the repository is not formatted as .clang-format says. Checks every
# tracked .cpp and .h under engine/, src/, host/, tests/, bench/ and fuzz/ with clang-format 14
# (`--dry-run -Werror`: nothing is rewritten) and lists the files that differ; with --show, also
# clang-format's account of each difference. `git clang-format` formats the lines of a change.
#
#   bash scripts/check_format.sh [--show]
set -euo pipefail
cd "$(dirname "$0")/.."

show=0
if [[ "${1:-}" == "--show" ]]; then show=1; fi

format=""
for candidate in clang-format-14 clang-format; do
    if command -v "$candidate" >/dev/null; then
        format="$candidate"
        break
    fi
done
if [[ -z "$format" ]]; then
    echo "check_format: clang-format (14 or later) is not installed" >&2
    exit 1
fi
version=$("$format" --version | sed -nE 's/.*version ([0-9]+).*/\1/p')
if [[ -z "$version" || "$version" -lt 14 ]]; then
    echo "check_format: $format is version ${version:-unknown}; .clang-format needs 14 or later" >&2
    exit 1
fi

mapfile -d '' files < <(git ls-files -z -- \
    'engine/*.cpp' 'engine/*.h' 'src/*.cpp' 'src/*.h' 'host/*.cpp' 'host/*.h' \
    'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' 'fuzz/*.cpp' 'fuzz/*.h')

# One line per file that differs, checked four at a time (the machine is shared).
differ=$(printf '%s\0' "${files[@]}" |
    xargs -0 -n 16 -P 4 sh -c 'for f; do "$0" --dry-run -Werror "$f" >/dev/null 2>&1 || echo "$f"; done' "$format" |
    sort)

if [[ -n "$differ" ]]; then
    count=$(printf '%s\n' "$differ" | wc -l)
    if [[ "$show" == 1 ]]; then
        printf '%s\n' "$differ" | while read -r f; do "$format" --dry-run "$f" 2>&1 || true; done
    else
        printf '%s\n' "$differ" | sed 's/$/: not formatted as .clang-format says/'
    fi
    echo "check_format: $count of ${#files[@]} files differ from .clang-format (see them with --show; git clang-format formats a change)"
    exit 1
fi
echo "check_format: all ${#files[@]} files follow .clang-format"
