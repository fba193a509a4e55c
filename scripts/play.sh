#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it; flags go to zedrush.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release --target zedrush -j"$(nproc)"
exec ./build/release/zedrush "$@"
