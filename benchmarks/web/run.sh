#!/usr/bin/env bash
# Builds the web game and runs the browser benchmark on it; room names given time only those rooms.
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/deps.sh browser
tools/play.sh --build-only
(cd tests/browser && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
node benchmarks/web/bench.mjs "$@"
