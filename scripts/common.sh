# Shared by ./play and ./test, which run in the project's root.

# install_packages WHY GROUP...: installs what is missing of those groups of packages.txt.
install_packages() {
  local why=$1 group package missing=() sudo=()
  shift
  for group in "$@"; do
    for package in $(sed -n "/^\[$group\]/,/^$/{/^[[#]/!p}" packages.txt); do
      dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  echo "To $why, these Debian packages must be installed: ${missing[*]}"
  if ! command -v apt-get >/dev/null; then
    echo "This is not a Debian system: install their equivalents, then build with CMake's presets." >&2
    exit 1
  fi
  [ "$(id -u)" = 0 ] || { echo "That takes root, so sudo may ask for your password."; sudo=(sudo); }
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build "build/$preset" -- "$@"
}

# install_browser_tests: the npm package that drives Chromium, pinned by tests/web/package-lock.json.
install_browser_tests() {
  local sudo=()
  [ -d tests/web/node_modules/playwright-core ] && return 0
  [ "$(id -u)" = 0 ] || sudo=(sudo)
  if ! command -v npm >/dev/null; then
    echo "The browser tests need npm, which comes with Debian's package npm."
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends npm >/dev/null
  fi
  npm ci --prefix tests/web --no-audit --no-fund --loglevel=error >/dev/null
}
