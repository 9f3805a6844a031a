#!/usr/bin/env bash
# Set-up that waits while another installer holds the package system's lock, says so once, and
# fails at once on any other error, or after its limit. apt-get is played by a stand-in.
set -euo pipefail
deps=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
# Every package missing; no real wait between tries.
printf '#!/bin/sh\nexit 1\n' >"$work/bin/dpkg-query"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/sleep"
printf '#!/bin/sh\nexec "$@"\n' >"$work/bin/sudo"
# Locked for the first $LOCKED calls, then as $THEN says: "ok" or another error.
cat >"$work/bin/apt-get" <<'STUB'
#!/usr/bin/env bash
calls=$(($(cat "$WORK/calls" 2>/dev/null || echo 0) + 1))
echo "$calls" >"$WORK/calls"
echo "$*" >>"$WORK/log"
if ((calls <= LOCKED)); then
    echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 42 (unattended-upgr)" >&2
    exit 100
fi
[[ $THEN == ok ]] && exit 0
echo "E: Unable to locate package $THEN" >&2
exit 100
STUB
chmod +x "$work/bin/"*
failed=0

# case NAME LOCKED THEN LIMIT EXPECTED_STATUS EXPECTED_CALLS EXPECTED_WAITING_LINES SAYS
case_() {
    local name=$1 locked=$2 then=$3 limit=$4 status=$5 calls=$6 waiting=$7 says=$8 got=0
    rm -f "$work/calls" "$work/log"
    env PATH="$work/bin:$PATH" WORK="$work" LOCKED="$locked" THEN="$then" \
        VESMAROT_APT_WAIT="$limit" bash "$deps" run >"$work/out" 2>&1 || got=$?
    local seen_calls seen_waiting
    seen_calls=$(cat "$work/calls" 2>/dev/null || echo 0)
    seen_waiting=$(grep -c "Waiting for another installation" "$work/out" || true)
    if [[ $got != "$status" || $seen_calls != "$calls" || $seen_waiting != "$waiting" ]] ||
        ! grep -q -- "$says" "$work/out"; then
        echo "FAIL $name: status $got, $seen_calls calls, $seen_waiting waiting lines; expected" \
            "$status, $calls, $waiting and '$says'. It printed:"
        cat "$work/out"
        failed=1
    fi
}

case_ "free at once" 0 ok 60 0 2 0 "Installing:"
case_ "locked a while, then on by itself" 3 ok 60 0 5 1 "held by process 42 (unattended-upgr)"
case_ "another error fails at once" 0 no-such-package 60 100 1 0 "Unable to locate package"
case_ "locked past the limit" 99 ok 10 100 3 1 "stayed locked for 10 s"
exit "$failed"
