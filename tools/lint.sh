#!/usr/bin/env bash
# Checks the layout of the named files, or of all, and runs clang-tidy on those of src/ and tools/: lint.sh [FILE...]
set -euo pipefail
root=$(realpath "$(dirname "$0")/..")
files=()
for file in "$@"; do files+=("$(realpath -e --relative-to="$root" "$file")"); done
cd "$root"
(($#)) || mapfile -t files < <(find src tools tests -name '*.cpp' -o -name '*.h')

tools/install_packages.sh game test lint
cmake --preset release >/dev/null

status=0
clang-format --dry-run --Werror "${files[@]}" || status=1
# A header is checked with the source files that include it.
printf '%s\n' "${files[@]}" | sed -En '/^(src|tools)\/.*\.cpp$/p' |
    xargs -r -n 1 -P "$(nproc)" clang-tidy --quiet -p build/release --extra-arg=-fno-caret-diagnostics || status=1
exit $status
