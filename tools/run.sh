#!/usr/bin/env bash
# Installs what Keywright needs, builds it and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKEYWRIGHT_TESTS=OFF
cmake --build build -j "$(nproc)"
exec build/keywright "$@"
