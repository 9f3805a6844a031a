#!/usr/bin/env bash
# Updating, repairing, going back and removing under Wine, as engineers and administrators do it,
# often with Vesmarot still open: an older version (scripts/windows-older-setup) installed, this
# one over it silently and by keys, this one again, the older one over it, and the uninstaller.
# Whenever the installed program is running, the setup and the uninstaller must change nothing:
# silently they exit 32, interactively they ask (a Vietnamese message with Retry and Cancel).
# After each update only that version's files are in the folder, with one entry in Installed apps.
# Last, a file that another program holds makes the setup and the uninstaller fail, not succeed.
#   check_update.sh OLDER_DIR SETUP_EXE DEPLOYED_FOLDER HOLD_FILE_EXE WINE [SCREENSHOT_DIR]
set -euo pipefail
older_dir=$1
setup=$2
deployed=$3
hold_file=$4
wine=$5
shots=${6:-}
fail() {
    echo "FAIL: $*" >&2
    [[ -n $shots ]] && import -window root "$shots/update-failure.png" 2>/dev/null
    [[ -s ${scratch:-}/program.log ]] && { echo "the program said:" >&2; tail -n 20 "$scratch/program.log" >&2; }
    exit 1
}
older_setup=$older_dir/vesmarot-older-setup.exe
for file in "$older_setup" "$older_dir/version" "$setup" "$hold_file"; do
    [[ -f $file ]] || fail "no $file (scripts/windows-older-setup makes the older version)"
done
older=$(cat "$older_dir/version")
version=$(sed -n 's/.*vesmarot-\(.*\)-setup\.exe$/\1/p' <<<"$setup")
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/wine-desktop.sh"

drive=$WINEPREFIX/drive_c
dir="$drive/Program Files/Vesmarot"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
shortcut="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Vesmarot.lnk"

# What the installed copy is: every file with its checksum, and the Installed-apps entries.
state() {
    (cd "$dir" 2>/dev/null && find . -type f -exec sha256sum {} + | LC_ALL=C sort -k 2) || true
    "$wine" reg query "$uninstall_key" /s 2>/dev/null | tr -d '\r' |
        grep -aE '^HKEY|DisplayName|DisplayVersion|InstallLocation' || true
}
# The number of Installed-apps entries named Vesmarot.
entries() {
    "$wine" reg query "$uninstall_key" /s 2>/dev/null | tr -d '\r' |
        grep -acE 'DisplayName +REG_SZ +Vesmarot$' || true
}
# The Windows processes of this prefix running now, each by its command line (a Wine process
# shows its Windows path), read from Linux: Wine's tasklist misses short-lived ones.
processes() {
    local pid
    for pid in $(pgrep -f '^[A-Za-z]:\\'); do
        { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" || continue
        { tr '\0' ' ' <"/proc/$pid/cmdline"; } 2>/dev/null && echo
    done
}
program_running() { processes | grep -qi '\\vesmarot\.exe'; }
# Runs an installer or uninstaller and sets $rc to its exit code, then waits for what it started:
# an uninstaller run without _?= starts a copy of itself from the temporary folder and returns at
# once. (Not for Wine's server to end: the program, or a holder of a file, may be running.)
run() {
    rc=0
    "$wine" "$@" || rc=$?
    for _ in $(seq 300); do
        processes | grep -qiE '\\(un|un_a|au_)\.exe' || return 0
        sleep 0.2
    done
    fail "the uninstaller's copy was still running after 60 s"
}
expect_rc() {  # code, what
    [[ $rc -eq $1 ]] || fail "$2: exit code $rc, not $1"
}
# The folder holds exactly the files of VERSION's deployed folder, those files, and the
# uninstaller; one entry names that version, and the Start-menu shortcut is there.
expect_installed() {  # version, deployed folder
    local want have
    want=$( (cd "$2" && find . -type f -exec sha256sum {} +; echo "-  ./uninstall.exe") |
        sed 's/^[0-9a-f]* \{1,2\}\(\.\/uninstall\.exe\)$/-  \1/' | LC_ALL=C sort -k 2)
    have=$( (cd "$dir" && find . -type f -exec sha256sum {} +) |
        sed 's/^[0-9a-f]* \{1,2\}\(\.\/uninstall\.exe\)$/-  \1/' | LC_ALL=C sort -k 2)
    want+=$'\n'$(cd "$2" && find . -mindepth 1 -type d | LC_ALL=C sort)
    have+=$'\n'$(cd "$dir" && find . -mindepth 1 -type d | LC_ALL=C sort)
    [[ $have == "$want" ]] || fail "the folder is not version $1's files: $(diff <(echo "$want") <(echo "$have") || true)"
    [[ $(entries) -eq 1 ]] || fail "$(entries) entries named Vesmarot in Installed apps, not 1"
    "$wine" reg query "$uninstall_key\\Vesmarot" /v DisplayVersion 2>/dev/null | tr -d '\r' |
        grep -qaE "REG_SZ +$1\$" || fail "the Installed-apps entry does not say version $1"
    [[ -f $shortcut ]] || fail "no Start-menu shortcut"
}
expect_unchanged() {  # state before, what
    local now
    now=$(state)
    [[ $now == "$1" ]] || fail "$2 changed the installed copy: $(diff <(echo "$1") <(echo "$now") || true)"
}

# The installed program, as a user starts it: from the Start-menu shortcut (Wine's launcher of a
# shortcut returns once the program has started).
start_program() {
    (cd "$drive" && exec "$wine" start /unix "$shortcut") >"$scratch/program.log" 2>&1
    main=$(wait_for_window '^Vesmarot$' 60) || fail "the shortcut brought up no window Vesmarot"
    program_running || fail "a window Vesmarot is up, but no vesmarot.exe runs"
}
stop_program() {
    main=$(wait_for_window '^Vesmarot$' 10) || fail "no window Vesmarot to close"
    press "$main" Escape
    for _ in $(seq 75); do
        program_running || return 0
        sleep 0.2
    done
    fail "Esc did not end the program"
}
# Which version's program runs: the installed vesmarot.exe is that version's.
expect_program_of() {  # deployed folder
    cmp -s "$dir/vesmarot.exe" "$1/vesmarot.exe" || fail "the installed vesmarot.exe is not the expected version's"
}

# An installer's own window (the setup's or the uninstaller's) and its message.
wait_window() {  # pattern, seconds
    window=$(wait_for_window "$1" "$2") || fail "no window named $1 within $2 s"
}
press() {  # window, key...
    xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
    sleep 0.3
    xdotool key --delay 200 "${@:2}"
}
screenshot() {  # window (with its message over it), name
    [[ -n $shots ]] || return 0
    eval "$(xdotool getwindowgeometry --shell "$1")"
    import -window root -crop "$((WIDTH + 20))x$((HEIGHT + 55))+$((X - 10))+$((Y - 50))" +repage \
        "$shots/$2.png" 2>/dev/null || echo "no screenshot taken of $2"
}
# The uninstaller in place (_?=, as the setup runs it), so that its exit code is its own; a batch
# file passes the command line as Windows does, with the folder unquoted after _?=.
run_uninstaller_in_place() {
    printf '@"C:\\Program Files\\Vesmarot\\uninstall.exe" /S _?=C:\\Program Files\\Vesmarot\r\n@exit /b %%errorlevel%%\r\n' \
        >"$drive/uninstall-in-place.bat"
    run cmd /c 'C:\uninstall-in-place.bat'
}
# A program that holds a file with no sharing until release is called.
hold() {  # file under the folder
    rm -f "$drive/release"
    "$wine" "$hold_file" "C:\\Program Files\\Vesmarot\\${1//\//\\}" 'C:\release' >"$scratch/hold.log" 2>&1 &
    for _ in $(seq 100); do
        grep -q held "$scratch/hold.log" && return 0
        sleep 0.1
    done
    fail "could not hold $1: $(cat "$scratch/hold.log")"
}
release() {
    touch "$drive/release"
    for _ in $(seq 100); do
        processes | grep -qi 'hold_file\.exe' || return 0
        sleep 0.1
    done
    fail "the file was not let go"
}

# Titles as the window manager reads them (xdotool matches them byte by byte, not as Vietnamese):
# the installer's window is "Cài đặt Vesmarot " or "Gỡ bỏ Vesmarot ", its messages the same
# without the space.
setup_window='. Vesmarot $'
message_window='. Vesmarot$'
# The setup by keys: Enter on the notices (Next), Enter on the folder (Install); sets $setup_pid
# and $installer, its window.
start_setup_by_keys() {  # setup
    "$wine" "$1" >/dev/null 2>&1 &
    setup_pid=$!
    wait_window "$setup_window" 60
    installer=$window
    press "$installer" Return
    sleep 1
    press "$installer" Return
}
wait_exit() {  # pid: sets $rc
    for _ in $(seq 300); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.2
    done
    kill -0 "$1" 2>/dev/null && fail "the installer was still running after 60 s"
    rc=0
    wait "$1" || rc=$?
}
# Until the setup has written everything (the entry's size comes last) for VERSION.
wait_installed() {  # version
    for _ in $(seq 300); do
        "$wine" reg query "$uninstall_key\\Vesmarot" 2>/dev/null | tr -d '\r' |
            grep -qaE "DisplayVersion +REG_SZ +$1\$" &&
            "$wine" reg query "$uninstall_key\\Vesmarot" /v EstimatedSize >/dev/null 2>&1 && return 0
        sleep 0.2
    done
    fail "the setup did not finish installing version $1"
}

echo "== version $older, then this version ($version) over it, the program open and closed"
run "$older_setup" /S
expect_rc 0 "the older setup"
expect_installed "$older" "$older_dir/deploy/Vesmarot"
echo "version $older installed silently"
start_program
before=$(state)
run "$setup" /S
expect_rc 32 "the setup, silent, with the program open"
expect_unchanged "$before" "the silent setup with the program open"
echo "with the program open, the silent setup exits 32 and changes nothing"
run_uninstaller_in_place
expect_rc 32 "the uninstaller, silent, with the program open"
expect_unchanged "$before" "the silent uninstaller with the program open"
run "$dir/uninstall.exe" /S
expect_unchanged "$before" "the silent uninstaller's copy with the program open"
echo "with the program open, the silent uninstaller exits 32 and changes nothing"

start_setup_by_keys "$setup"
wait_window "$message_window" 30
screenshot "$installer" setup-program-open
press "$window" Escape
wait_exit "$setup_pid"
expect_rc 32 "the setup, cancelled at its message"
expect_unchanged "$before" "the setup cancelled at its message"
echo "by keys, the setup asks to close Vesmarot; Cancel exits 32 and changes nothing"

start_setup_by_keys "$setup"
wait_window "$message_window" 30
message=$window
press "$message" Return
for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name "$message_window" 2>/dev/null | head -n 1) || true
    [[ -n $window && $window != "$message" ]] && break
    sleep 0.2
done
[[ -n $window && $window != "$message" ]] || fail "Retry with the program open did not ask again"
echo "Retry with the program still open asks again"
stop_program
press "$window" Return
wait_installed "$version"
# The finish page: Enter is Finish, with "start Vesmarot" ticked.
sleep 2
wait_window "$setup_window" 10
press "$window" Return
wait_exit "$setup_pid"
expect_rc 0 "the setup by keys, after Retry"
main=$(wait_for_window '^Vesmarot$' 60) || fail "Finish started no program"
expect_installed "$version" "$deployed"
expect_program_of "$deployed"
echo "closed, then Retry: version $version installed over $older by keys; Finish started it"

echo "== the same version again (a repair)"
before=$(state)
run "$setup" /S
expect_rc 32 "the repair, silent, with the program open"
expect_unchanged "$before" "the repair with the program open"
stop_program
run "$setup" /S
expect_rc 0 "the repair"
expect_installed "$version" "$deployed"
echo "the repair waits for the program (32), then gives the same files"
# A portable copy open elsewhere is not the installed program.
mkdir -p "$drive/portable"
cp -r "$deployed" "$drive/portable/"
(cd "$drive/portable/Vesmarot" && exec "$wine" 'C:\portable\Vesmarot\vesmarot.exe') >"$scratch/program.log" 2>&1 &
main=$(wait_for_window '^Vesmarot$' 60) || fail "the portable copy brought up no window"
run "$setup" /S
expect_rc 0 "the repair with a portable copy open elsewhere"
expect_installed "$version" "$deployed"
stop_program
echo "a portable copy open in another folder does not hold the setup back"

echo "== version $older over this one, and this one again"
start_program
before=$(state)
run "$older_setup" /S
expect_rc 32 "the older setup, silent, with the program open"
expect_unchanged "$before" "the older setup with the program open"
stop_program
run "$older_setup" /S
expect_rc 0 "the older setup over this version"
expect_installed "$older" "$older_dir/deploy/Vesmarot"
start_program
expect_program_of "$older_dir/deploy/Vesmarot"
stop_program
echo "version $older installs cleanly over $version, and its shortcut starts it"
run "$setup" /S
expect_rc 0 "the setup over version $older"
expect_installed "$version" "$deployed"
start_program
expect_program_of "$deployed"
echo "version $version over $older silently; the Start-menu shortcut starts it"

echo "== the uninstaller, the program open and closed"
before=$(state)
"$wine" "$dir/uninstall.exe" >/dev/null 2>&1 &
wait_window "$setup_window" 60
installer=$window
press "$installer" Return
wait_window "$message_window" 30
screenshot "$installer" uninstall-program-open
press "$window" Escape
run cmd /c exit 0
expect_unchanged "$before" "the uninstaller cancelled at its message"
echo "by keys, the uninstaller asks to close Vesmarot; Cancel changes nothing"
stop_program
run "$dir/uninstall.exe" /S
[[ ! -e "$dir" ]] || fail "left behind: $(find "$dir")"
[[ ! -e "$shortcut" ]] || fail "the Start-menu shortcut is left behind"
[[ $(entries) -eq 0 ]] || fail "the Installed-apps entry is left behind"
echo "closed: uninstalled silently, nothing left behind"

echo "== a file held by another program"
run "$setup" /S
expect_rc 0 "the setup"
hold platforms/qwindows.dll
run_uninstaller_in_place
expect_rc 2 "the uninstaller with a file it cannot remove"
[[ -f "$dir/uninstall.exe" && $(entries) -eq 1 && -f $shortcut ]] ||
    fail "the uninstaller failed but took away itself, its Installed-apps entry or the shortcut"
echo "the uninstaller exits 2 and keeps itself and its entry while a file cannot be removed"
run "$setup" /S
expect_rc 2 "the setup over a copy it could not remove"
echo "the setup over it exits 2"
release
run "$dir/uninstall.exe" /S
[[ ! -e "$dir" && $(entries) -eq 0 ]] ||
    fail "the uninstaller did not finish once the file was let go: $(find "$dir" -type f; ls -la "$dir"; entries) entries"
mkdir -p "$dir"
cp "$deployed/vesmarot.exe" "$dir/"
hold vesmarot.exe
run "$setup" /S
expect_rc 2 "the setup that could not write vesmarot.exe"
[[ -f "$dir/uninstall.exe" && $(entries) -eq 1 ]] ||
    fail "the setup that could not write a file left no uninstaller or Installed-apps entry"
echo "a setup that cannot write a file exits 2, leaving its uninstaller and entry"
release
run "$setup" /S
expect_rc 0 "the setup again once the file was let go"
expect_installed "$version" "$deployed"
echo "once the file is let go, the setup again installs version $version"
