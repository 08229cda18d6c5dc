#!/usr/bin/env bash
# zrclient, logged in against the devserver and stopped by --seconds while its game socket
# is open, exits 0: under the sanitizers too, which fail the exit code on any report.
# Usage: ClientExit.sh ZRCLIENT ZR-DEVSERVER
set -uo pipefail
client=$1
server=$2
dir=$(mktemp -d)
"$server" --port 0 --quiet >"$dir/server.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null; rm -rf "$dir"' EXIT
url=""
for _ in $(seq 200); do
  url=$(grep -o 'ws://[^ ]*' "$dir/server.log" | head -n 1)
  [ -n "$url" ] && break
  sleep 0.05
done
[ -n "$url" ] || { echo "the devserver did not start"; cat "$dir/server.log"; exit 1; }
"$client" --line-server "$url" --seconds 5 --data-dir "$dir/data" >"$dir/client.log" 2>&1
code=$?
fail() { echo "$1"; tail -n 40 "$dir/client.log"; exit 1; }
[ $code -eq 0 ] || fail "zrclient exited with $code"
grep -q -- "---- main scene active" "$dir/client.log" || fail "zrclient never reached the main scene"
grep -q "CheckNetSignal: Socket Empty" "$dir/client.log" && fail "the game socket was not open at the end"
echo "zrclient exited 0 with its game socket open"
