#!/usr/bin/env bash
# Installs what is missing, builds the web page and serves it on this computer:
# open the address it prints. The built folder, build/web-release/site, can be
# copied to any web server as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh web
cmake --preset web-release >/dev/null
cmake --build --preset web-release -j"$(nproc)"
port="${PORT:-8000}"
echo "Sporenie: http://127.0.0.1:${port}/  (Ctrl+C ends serving)"
exec /usr/bin/python3 -m http.server --bind 127.0.0.1 --directory build/web-release/site "$port"
