#!/usr/bin/env bash
# Measures a built page (by default build-web/, as ./web.sh makes it) against the floor page
# (bench/web/): in Chromium, on a phone held sideways and on a tablet, the processor time of all
# the browser's processes a second, the page's main thread busy a second, and animation frames a
# second with the main thread slowed 1, 4 and 6 times; in Firefox and WebKit, on the tablet, the
# animation frames a second; in each engine, how far Right held for a second moves the player.
# The page and the floor page take turns, three times each; medians are printed (bench/web/cost.mjs).
# Run it on a machine as quiet as can be, and not niced: it measures the machine.
# Usage: bench/web_cost.sh [--runs N] [--seconds S] [--engines chromium,firefox,webkit] [SITE]
set -euo pipefail
cd "$(dirname "$0")/.."

options=()
engines=chromium,firefox,webkit
while (($#)); do
    case $1 in
        --runs | --seconds) options+=("$1" "$2"); shift 2 ;;
        --engines) engines=$2; shift 2 ;;
        -*) echo "usage: $0 [--runs N] [--seconds S] [--engines chromium,firefox,webkit] [SITE]" >&2
            exit 2 ;;
        *) break ;;
    esac
done
site=$(realpath "${1:-build-web}")
[[ -f $site/index.html ]] || { echo "web_cost.sh: $site holds no page: run ./web.sh" >&2; exit 1; }

tools/install-packages.sh chromium firefox-esr webkit2gtk-driver xvfb
command -v npm >/dev/null || tools/install-packages.sh nodejs npm
[[ -d tests/web/node_modules ]] ||
    (cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)

echo "measuring $site"
for engine in ${engines//,/ }; do
    SHOOTER_BROWSER=$engine node bench/web/cost.mjs "${options[@]}" "$site"
done
