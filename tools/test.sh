#!/usr/bin/env bash
# Installs what the build and the tests need, builds Keywright with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs the whole test suite (unit tests headless, end-to-end
# tests under Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh --tests
BUILD=${KEYWRIGHT_TEST_BUILD:-build-test}
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Debug -DKEYWRIGHT_SANITIZE=ON -DKEYWRIGHT_TESTS=ON
cmake --build "$BUILD" -j "$(nproc)"
cd "$BUILD"
ctest --output-on-failure -j "$(nproc)" --timeout 600
