#!/usr/bin/env bash
# The time a release is stamped with: the commit's, or the one given, and outside git with none
# given a release stops while a build for testing goes on with the current time.
set -euo pipefail
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
mkdir "$work/plain" "$work/repo"
cp "$script" "$work/plain/source-date.sh"
cp "$script" "$work/repo/source-date.sh"
git -C "$work/repo" init -q
git -C "$work/repo" add source-date.sh
GIT_COMMITTER_DATE="@1700000000 +0000" git -C "$work/repo" -c user.name=t -c user.email=t@t \
    commit -q -m t

# case NAME WHERE GIVEN REQUIRED EXPECTED: EXPECTED is the time, "now" or "stops".
case_() {
    local name=$1 where=$2 given=$3 required=$4 expected=$5 got
    got=$(env -u SOURCE_DATE_EPOCH ${given:+SOURCE_DATE_EPOCH=$given} bash -c \
        "set -euo pipefail; source_date_required=$required; source '$work/$where/source-date.sh'
         echo \$SOURCE_DATE_EPOCH" 2>"$work/err") || got=stops
    if [[ $expected == now ]]; then
        ((got >= $(date +%s) - 60 && got <= $(date +%s))) 2>/dev/null && got=now
        grep -q "not reproducible" "$work/err" || got="$got, without a warning"
    fi
    if [[ $expected == stops ]] && ! grep -q "set SOURCE_DATE_EPOCH" "$work/err"; then
        got="$got, without saying what to set"
    fi
    if [[ $got != "$expected" ]]; then
        echo "FAIL $name: got '$got', expected '$expected'"
        failed=1
    fi
}

case_ "the commit's time" repo "" "" 1700000000
case_ "the commit's time, for a release" repo "" 1 1700000000
case_ "a time given wins over the commit's" repo 1600000000 1 1600000000
case_ "outside git, a time given" plain 1600000000 1 1600000000
case_ "outside git, a test build goes on with a warning" plain "" "" now
case_ "outside git, a release stops" plain "" 1 stops

[[ $failed -eq 0 ]] && echo "all cases passed"
exit "$failed"
