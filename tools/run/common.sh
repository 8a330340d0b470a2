# What ./run and the window check share. Sourced, from the project's root.

fail() {
  echo "$*" >&2
  exit 1
}

# Exports CASINO_APP_ID and CASINO_APP_TOKEN: from the environment, else from FILE, which is made up on first use.
load_credentials() {
  local file=$1 id token
  if [ ! -s "$file" ]; then
    mkdir -p "$(dirname "$file")"
    (umask 077 && echo "$(cat /proc/sys/kernel/random/uuid) $(head -c 72 /dev/urandom | base64 -w0)" >"$file")
  fi
  read -r id token <"$file"
  export CASINO_APP_ID=${CASINO_APP_ID:-$id} CASINO_APP_TOKEN=${CASINO_APP_TOKEN:-$token}
}

# Starts BIN/casino-backend on a free loopback port, with its players in DATA and its output in LOG, and exports
# CASINO_BACKEND_URL once it listens. The caller arranges for stop_backend.
start_backend() {
  local bin=$1 data=$2 log=$3
  mkdir -p "$data"
  : >"$log"
  "$bin/casino-backend" --port 0 --data-dir "$data" >>"$log" 2>&1 &
  backend_pid=$!
  for _ in $(seq 400); do
    export CASINO_BACKEND_URL=$(sed -n 's/^Listening on //p' "$log")
    [ -z "$CASINO_BACKEND_URL" ] || return 0
    kill -0 "$backend_pid" 2>/dev/null || break
    sleep 0.05
  done
  fail "The backend did not start: $(cat "$log")"
}

stop_backend() {
  [ -n "${backend_pid:-}" ] || return 0
  kill "$backend_pid" 2>/dev/null || true
  wait "$backend_pid" 2>/dev/null || true
  backend_pid=
}
