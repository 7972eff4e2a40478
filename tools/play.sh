#!/usr/bin/env bash
# Builds the web game and serves it on http://localhost:8000 (or the next free port).
#   tools/play.sh               build, then serve (Ctrl+C stops the server)
#   tools/play.sh --build-only  build only (the browser tests use this)
# The playable build is build/web/dist: index.html and the page scripts,
# game.js, game.wasm, game.pak, loading_strip.png (and test.pak for the tests).
set -euo pipefail
cd "$(dirname "$0")/.."
build_only=0
case "${1:-}" in
  --build-only) build_only=1 ;;
  "") ;;
  *) echo "usage: tools/play.sh [--build-only]" >&2; exit 2 ;;
esac
first_port=8000
jobs=$(nproc); ((jobs > 6)) && jobs=6

tools/deps.sh web

# The asset pipeline runs natively.
cmake -S . -B build/web-native -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/web-native --target brixo_assets -j"$jobs"

# Debian's Emscripten needs its node modules on NODE_PATH. The header-only JSON
# library is reached through a folder of its own: adding /usr/include itself
# would put the host's C headers in front of Emscripten's.
export NODE_PATH=/usr/share/nodejs
mkdir -p build/web/include
ln -sfn /usr/include/nlohmann build/web/include/nlohmann
emcmake cmake -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DBRIXO_NATIVE_ASSETS="$PWD/build/web-native/assets_out" \
  -DNLOHMANN_JSON_INCLUDE="$PWD/build/web/include" >/dev/null
cmake --build build/web --target game web_page -j"$jobs"

dist=build/web/dist
sizes=$(cd "$dist" && for f in game.js game.wasm game.pak; do printf '%s %s KB, ' "$f" $(( $(stat -c %s "$f") / 1024 )); done)
echo "Web build in $dist: ${sizes%, }"
((build_only)) && exit 0

# The port is taken by binding it, so the address printed is the one really served.
exec python3 - "$first_port" "$dist" <<'EOF'
import functools, http.server, sys
first, folder = int(sys.argv[1]), sys.argv[2]
handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=folder)
for port in range(first, first + 100):
    try:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
        break
    except OSError:
        continue
else:
    sys.exit("no free port from %d to %d" % (first, first + 99))
print("Serving Super Brixo on http://localhost:%d/  (Ctrl+C to stop)" % port, flush=True)
try:
    server.serve_forever()
except KeyboardInterrupt:
    pass
EOF
