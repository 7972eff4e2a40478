#!/usr/bin/env bash
# Builds the web game and runs the browser tests (tests/browser/*.test.mjs) with
# node's test runner in Debian's chromium, driven by playwright-core from npm.
# Each test file serves build/web/dist itself on a free localhost port.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh browser
tools/play.sh --build-only

cd tests/browser
# Never a browser download: the tests use /usr/bin/chromium.
export PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1
npm ci --no-audit --no-fund --loglevel=error
BRIXO_DIST="$(cd ../../build/web/dist && pwd)" node --test --test-concurrency=2 ./*.test.mjs
