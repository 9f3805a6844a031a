#!/usr/bin/python3
"""What Orca says, step by step, while a user works by keyboard alone: the desktop program, and the
web page in Chromium and in Firefox. Each target runs once under Orca (scripts/orca-transcript:
Xvfb, openbox, a private accessibility bus, speech read from Orca's debug log), with the same keys,
and each step's speech, taken as a whole (Orca 51 speaks a field's value and "selected" apart),
must tell what the step changed, once.
    orca_speech_test.py TRANSCRIPT_SCRIPT TARGET=COMMAND ...
TARGET names the row set ("desktop", "chromium", "firefox"); COMMAND starts the program."""
import os
import re
import subprocess
import sys

STEPS = ["Tab", "shift+Tab", "type:5", "Return", "Down", "Down", "Up", "Left", "Right",
         "ctrl+a,a,b,c", "Return", "Return"]

AREA_FIELD = re.escape("Diện tích cốt thép cần (cm²)")
NMAX_FIELD = re.escape("Số thanh thép tối đa (Nmax)")
BAD_AREA = re.escape("Làm ơn kiểm tra lại số liệu. Chương trình chỉ chấp nhận các giá trị diện tích "
                     "thép là số dương và nhỏ hơn 100. Cảm ơn.")
# The desktop program writes the system's decimals (a point under C), the page the browser's.
FIRST = r"3φ16\b", r"6[.,]032 cm² \(\+20[.,]6 %\)"
SECOND = r"2φ16\+1φ18\b", r"6[.,]566 cm² \(\+31[.,]3 %\)"
OPTION = r"φ"

# Per step: (what must be said exactly once, what must be said at least once, what must not be
# said at all). Patterns are searched in the step's speech joined by " / ".
EXPECTED = [
    ("Tab: the Nmax field and its value", [], [NMAX_FIELD, r"\b3\b"], []),
    ("Shift+Tab: the area field", [], [AREA_FIELD], []),
    ("typing: the character", [], [r"\b5\b"], []),
    ("Enter: the count, once", [re.escape("Có 12 phương án.")], [], [OPTION]),
    ("Down: the first option with its area, once", list(FIRST), [], []),
    ("Down: the next option with its area, once", list(SECOND), [], []),
    ("Up: back to the first, once", list(FIRST), [], []),
    ("Left after a walk: the field's character, no option", [], [r"\b5\b"], [OPTION]),
    ("Right: the field, no option", [], [r"\S"], [OPTION]),
    ("Ctrl+A and typing: each character", [], [r"\bb\b.*\bc\b"], [OPTION]),
    ("Enter: the message, once", [BAD_AREA], [re.escape("Thông báo lỗi")], []),
    ("Enter on its OK: the field back, with its text", [], [AREA_FIELD, r"\babc\b"], []),
]

def orca_major():
    out = subprocess.run(["orca", "--version"], capture_output=True, text=True).stdout
    found = re.search(r"(\d+)\.", out)
    return int(found.group(1)) if found else 0


def transcript(script, command):
    """Each step's speech, by running the steps under Orca."""
    env = dict(os.environ, LANG="C.UTF-8", LC_ALL="")
    env.setdefault("VESMAROT_ORCA_PAUSE", "2")
    run = subprocess.run([script, command, *STEPS], capture_output=True, text=True, env=env,
                         timeout=300)
    said = []
    for line in run.stdout.splitlines():
        name, sep, speech = line.partition(" | ")
        if sep:
            said.append((name.strip(), speech.strip()))
    if run.returncode != 0 or [name for name, _ in said] != ["start", *STEPS]:
        raise RuntimeError(f"the transcript did not run (exit {run.returncode}):\n{run.stdout}{run.stderr}")
    return [speech for _, speech in said[1:]]


def check(speech, once, some, none):
    """What is wrong with one step's speech, or nothing."""
    shown = lambda pattern: "'" + pattern.replace("\\b", "").replace("\\", "") + "'"
    wrong = []
    for pattern in once:
        count = len(re.findall(pattern, speech))
        if count != 1:
            wrong.append(f"{shown(pattern)} said {count} times")
    wrong += [f"{shown(pattern)} not said" for pattern in some if not re.search(pattern, speech)]
    wrong += [f"{shown(pattern)} said" for pattern in none if re.search(pattern, speech)]
    return wrong


def main():
    script, targets = sys.argv[1], sys.argv[2:]
    major = orca_major()
    passed = failed = 0
    for target in targets:
        name, _, command = target.partition("=")
        print(f"== {name} under Orca {major}")
        try:
            steps = transcript(script, command)
        except (RuntimeError, subprocess.TimeoutExpired) as error:
            print(f"FAIL {name}: {error}")
            failed += 1
            continue
        for (what, once, some, none), key, speech in zip(EXPECTED, STEPS, steps):
            wrong = check(speech, once, some, none)
            print(f"{'FAIL' if wrong else 'ok':>5} {key:>14} | {speech}")
            if wrong:
                print(f"{'':>22}{what}: {'; '.join(wrong)}")
                failed += 1
            else:
                passed += 1
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
