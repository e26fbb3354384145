#!/bin/bash
# Writes the page's service worker into a built game folder, last: the worker keeps every other
# file of the folder, and its cache is named after their contents, so that each new build comes
# with a worker of its own whose cache replaces the old one.
#   tools/web/make-service-worker.sh platform/ports/browser/web/service-worker.js build-web
set -euo pipefail
template=$1
site=$2

mapfile -t files < <(cd "$site" && find . -type f ! -name service-worker.js -printf '%P\n' |
  LC_ALL=C sort)
build=$(cd "$site" && sha256sum "${files[@]}" | sha256sum | cut -c1-16)
# './' is the page as the address bar names it; the rest as the page names them.
list="./"
for file in "${files[@]}"; do list+="', '$file"; done
sed -e "s|@BUILD@|$build|" -e "s|@FILES@|$list|" "$template" >"$site/service-worker.js"
echo "$site/service-worker.js: build $build, ${#files[@]} files"
