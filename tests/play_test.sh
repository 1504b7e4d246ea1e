#!/usr/bin/env bash
# ./play reaches a turn at its own server, and that server ends with the game.
set -euo pipefail
cd "$(dirname "$0")/.."

folder=$(mktemp -d)
game=
trap 'kill $game 2>/dev/null || true; rm -rf "$folder"' EXIT

await() {
    local what=$1 deadline=$((SECONDS + 180))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || { echo "Gave up waiting for $what" >&2 && exit 1; }
        sleep 0.2
    done
}

has_ended() {
    [[ ! -e /proc/$1 ]] || grep -qs '^State:.Z' "/proc/$1/status"
}

SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy TABLE_SERVER_OPTIONS="--speed 5 --record $folder/sent" \
    ./play pool --size 320x180 --data-dir "$folder" >/dev/null &
game=$!
await "the first turn" grep -qs USER_TURN_STARTED "$folder/sent"

server=$(pgrep --parent "$game" --full server.js)
kill "$game"
await "the server to end" has_ended "$server"
echo "./play works"
