#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: test.sh [release|sanitize]
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-release}
tools/install_packages.sh game test
cmake --preset "$preset" -DCMAKE_REQUIRE_FIND_PACKAGE_GTest=ON -DCMAKE_REQUIRE_FIND_PACKAGE_benchmark=ON \
    -DCMAKE_COMPILE_WARNING_AS_ERROR="${CI:-false}"
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
