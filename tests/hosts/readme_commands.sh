#!/usr/bin/env bash
# The README's commands as a newcomer types them, on a fresh clone of this repository, without a display. Every
# command of the README is run as it is written, but for three placeholders (HOST, /var/lib/potluck and /tmp/second,
# which become this machine's address and scratch folders) and ./test, which is what runs this. A command of the
# README that this script does not know fails it, so that a new one gets its check.
#
# It runs in a network of its own, with one address on it, so that the README's port is free and --lan has a network
# to serve. The clone is built where the last run built it, so that the compiler's cache makes a second run quick.
#
#   readme_commands.sh PROJECT WORK
set -uo pipefail
project=$1 work=$2
lan=192.0.2.10

if ! git -C "$project" rev-parse --verify --quiet HEAD >/dev/null; then
  echo "$project is no git repository with a commit, so there is nothing to clone and the README's commands are not run."
  exit 77
fi
if [[ ${POTLUCK_OWN_NETWORK:-} != 1 ]]; then
  if ! unshare --map-root-user --net true 2>/dev/null; then
    echo "There is no network namespace to be had here, so the README's commands are not run."
    exit 77
  fi
  POTLUCK_OWN_NETWORK=1 exec unshare --map-root-user --net bash "$0" "$@"
fi
ip link set lo up
ip link add lan0 type veth peer name lan1
ip address add "$lan/24" dev lan0
ip link set lan0 up
ip link set lan1 up

failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# fetch HOST PORT PATH: the server's whole response.
fetch() {
  exec 3<>"/dev/tcp/$1/$2" || return 1
  printf 'GET %s HTTP/1.1\r\nHost: %s\r\nConnection: close\r\n\r\n' "$3" "$1" >&3
  timeout 10 cat <&3
  exec 3>&-
}

# Background commands, each with its output in a file of its own.
started=()
start() { # start NAME COMMAND...
  local name=$1
  shift
  : >"$work/$name.out"
  "$@" >"$work/$name.out" 2>&1 &
  started+=($!)
  eval "${name}_pid=$!"
}
stop() { # stop NAME: its exit status after a SIGTERM
  local pid
  eval "pid=\$${1}_pid"
  kill -TERM "$pid" 2>/dev/null
  wait "$pid"
}
trap 'for pid in "${started[@]}"; do kill -KILL "$pid" 2>/dev/null; done' EXIT

# waitfor NAME TEXT SECONDS: whether NAME printed TEXT in time, while it runs.
waitfor() {
  local pid
  eval "pid=\$${1}_pid"
  for ((tenths = 0; tenths < $3 * 10; ++tenths)); do
    grep -qF -- "$2" "$work/$1.out" && return 0
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  grep -qF -- "$2" "$work/$1.out"
}

show() { sed 's/^/    | /' "$work/$1.out" | tail -40; }

mkdir -p "$work"
rm -rf "$work/potluck" "$work/home" "$work"/*.out
git clone --quiet "$project" "$work/potluck" || exit 1
cd "$work/potluck"

export XDG_DATA_HOME=$work/home CMAKE_BUILD_PARALLEL_LEVEL=3
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

# The README's commands: the lines of its sh blocks, without comments, and the commands it quotes in its text.
mapfile -t commands < <(
  awk '/^```sh$/ { code = 1; next } /^```$/ { code = 0 } code' README.md | sed 's/[[:space:]]*#.*$//; /^[[:space:]]*$/d'
  grep -o '`\(\./play\|build/release/bin/\)[^`]*`' README.md | tr -d '`'
)
echo "The README's commands:"
printf '    %s\n' "${commands[@]}"

# A newcomer may well ask for the help first: it builds nothing, so that it answers at once.
if [[ " ${commands[*]} " != *" ./play --help "* ]]; then fail "the README does not name ./play --help"; fi
seconds=$SECONDS
start help ./play --help
wait "$help_pid" || fail "./play --help ended with status $?"
grep -q -- "--lan" "$work/help.out" && grep -q -- "--data" "$work/help.out" || fail "./play --help lists no options"
[[ ! -e build ]] || fail "./play --help built the game"
echo "./play --help took $((SECONDS - seconds)) s"

for command in "${commands[@]}"; do
  echo "== $command"
  written=$command
  command=${command//HOST/$lan}
  command=${command//\/var\/lib\/potluck/$work/server-data}
  command=${command//\/tmp\/second/$work/second}
  read -ra words <<<"$command"
  case $written in
    "./test" | "./play --help") ;;  # this is what ./test runs; the help came first

    "./play")
      # Without a display the game serves its browser build, which it built with the server.
      seconds=$SECONDS
      start play "${words[@]}"
      waitfor play "open http://127.0.0.1:7420/" 3000 || { fail "./play did not serve"; show play; }
      echo "./play took $((SECONDS - seconds)) s to serve"
      fetch 127.0.0.1 7420 / | grep -q "^HTTP/1.1 200" || fail "./play does not serve the browser build"
      stop play || fail "./play ended with status $?"
      [[ -x build/release/bin/potluck-server ]] || fail "./play did not build the server"
      ;;

    "./play --lan")
      # Phones on this network get the address and its QR code, and the game at that address.
      start lan "${words[@]}"
      waitfor lan "Phones on this network can play at http://$lan:7420/" 120 || { fail "./play --lan named no address"; show lan; }
      grep -q "▀\|▄\|█" "$work/lan.out" || fail "./play --lan printed no QR code"
      fetch "$lan" 7420 / | grep -q "^HTTP/1.1 200" || fail "the address that ./play --lan names serves no game"
      stop lan || fail "./play --lan ended with status $?"
      ;;

    "./play --data /tmp/second")
      # A second copy, beside the first, on the first one's server; here there is no display for its window.
      start first ./play
      waitfor first "open http://127.0.0.1:7420/" 120 || { fail "./play did not serve"; show first; }
      start second "${words[@]}"
      wait "$second_pid"
      grep -q "there is no display to open a window on" "$work/second.out" || { fail "$written"; show second; }
      stop first
      ;;

    "build/release/bin/potluck-server --host 0.0.0.0 --port 7420 --data /var/lib/potluck")
      start server "${words[@]}"
      waitfor server "Phones on this network can play at http://$lan:7420/" 30 || { fail "$written named no address"; show server; }
      grep -q "▀\|▄\|█" "$work/server.out" || fail "the server printed no QR code"
      fetch "$lan" 7420 /healthz | grep -q "^HTTP/1.1 200" || fail "the server does not answer at its address"
      ;;

    "./play --server ws://HOST:7420")
      # Joined to the server above, the game wants a window of its own, and there is no display for one.
      start join "${words[@]}"
      wait "$join_pid"
      grep -q "there is no display to open a window on" "$work/join.out" || { fail "$written"; show join; }
      stop server || fail "the server ended with status $?"
      ;;

    "build/release/bin/potluck-server --help")
      start server_help "${words[@]}"
      wait "$server_help_pid" || fail "$written ended with status $?"
      grep -q -- "--data" "$work/server_help.out" || fail "$written lists no options"
      ;;

    *) fail "the README's command \"$written\" has no check here" ;;
  esac
done

if ((failures > 0)); then
  echo "$failures of the README's commands did not do what it says"
  exit 1
fi
echo "Every command of the README does what it says."
