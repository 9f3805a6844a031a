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

AREA_FIELD = re.escape("Diện tích cốt thép cần (cm²)")
NMAX_FIELD = re.escape("Số thanh thép tối đa (Nmax)")
ERROR_TITLE = re.escape("Thông báo lỗi")
BAD_AREA = re.escape("Làm ơn kiểm tra lại số liệu. Chương trình chỉ chấp nhận các giá trị diện tích "
                     "thép là số dương và nhỏ hơn 100. Cảm ơn.")
BAD_NMAX = re.escape("Làm ơn kiểm tra lại số liệu. Chương trình chỉ chấp nhận các giá trị Nmax là số "
                     "dương. Cảm ơn.")
ABOUT = [re.escape(text) for text in [
    "Giới thiệu chương trình", "Chương trình Vesmarot", "Phiên bản: 1.0.1", "Mô tả chương trình:",
    "Tác giả: Nhóm phát triển Vesmarot", "Chú ý:",
    "Tác giả không chịu trách nhiệm về kết quả tính toán của chương trình"]]
ABOUT_BUTTON = r"About\.\.\."
# The desktop program writes the system's decimals (a point under C), the page the browser's.
FIRST = r"3φ16\b", r"6[.,]032 cm² \(\+20[.,]6 %\)"
SECOND = r"2φ16\+1φ18\b", r"6[.,]566 cm² \(\+31[.,]3 %\)"
OPTION = r"φ"
# An option's entry, as a whole: "2φ16+1φ18".
ENTRY = r"\b\d+φ\d+(?:\+\d+φ\d+)*\b"
# The third of the 514 options of 50 cm² with Nmax 255, clicked.
CLICKED = r"175φ6\+2φ8\b"

# Per step: its keys, what it must tell, and per target ("desktop", "web") anything that differs.
# What it must tell: (what must be said this many times, what must be said at least once, what
# must not be said at all). Patterns are searched in the step's speech joined by " / ".
STEPS = [
    ("Tab", "Tab: the Nmax field and its value", {}, [NMAX_FIELD, r"\b3\b"], []),
    ("shift+Tab", "Shift+Tab: the area field", {}, [AREA_FIELD], []),
    ("type:5", "typing: the character", {}, [r"\b5\b"], []),
    ("Return", "Enter: the count, once", {re.escape("Có 12 phương án."): 1}, [], [OPTION]),
    ("Down", "Down: the first option with its area, once", dict.fromkeys(FIRST, 1), [], []),
    ("Down", "Down: the next option with its area, once", dict.fromkeys(SECOND, 1), [], []),
    ("Up", "Up: back to the first, once", dict.fromkeys(FIRST, 1), [], []),
    ("Left", "Left after a walk: the field's character, no option", {}, [r"\b5\b"], [OPTION]),
    ("Right", "Right: the field, no option", {}, [r"\S"], [OPTION]),
    ("ctrl+a,a,b,c", "Ctrl+A and typing: each character", {}, [r"\bb\b.*\bc\b"], [OPTION]),
    ("Return", "Enter: the message, once", {BAD_AREA: 1, ERROR_TITLE: 1}, [], []),
    ("Return", "Enter in the message: the field back, with its text", {}, [AREA_FIELD, r"\babc\b"], [BAD_AREA]),
    # A long list behind a message: 514 options of 50 cm² with Nmax 255, then Nmax 0.
    ("type:50", "typing over the selected text", {}, [r"\b0\b"], []),
    ("Tab", "Tab: the Nmax field", {}, [NMAX_FIELD], []),
    ("type:255", "typing", {}, [r"\b5\b"], []),
    ("Return@20", "Enter: the count of a long list, once", {re.escape("Có 514 phương án."): 1}, [], [OPTION]),
    ("ctrl+a,0", "typing", {}, [r"\b0\b"], []),
    ("Return", "Enter: the Nmax message over the long list, once", {BAD_NMAX: 1, ERROR_TITLE: 1}, [], [OPTION]),
    ("Return", "Enter in the message: the Nmax field back", {}, [NMAX_FIELD, r"\b0\b"], [BAD_NMAX]),
    # The field is between the two openings for a moment only; Orca 48 may pass it by unsaid.
    ("Return,Return,Return", "Enter three times, fast: the message once at each opening",
     {BAD_NMAX: 2, ERROR_TITLE: 2}, [], []),
    ("Return", "Enter in the message: the Nmax field back", {}, [NMAX_FIELD], [BAD_NMAX]),
    ("click:push button:^About", "a click on About: its title and all its text, once",
     dict.fromkeys(ABOUT, 1), [], [OPTION]),
    ("Return", "Enter in About: the About button again, once", {ABOUT_BUTTON: 1}, [], [ABOUT[-1]]),
    ("click:list item:φ:#2", "a click on the third option: that option only, once",
     {CLICKED: 1, ENTRY: 1}, [], []),
]
# What a target is told otherwise: on the desktop, About's OK holds the focus while it is open, so
# it is told as About opens; on the page the dialog itself keeps the focus as a message or About
# opens, nothing moves it to OK, and OK is told only when Tab reaches it.
OK = r"\bOK\b"
OWN = {
    "desktop": {
        21: ("a click on About: its title, all its text and OK, once",
             {**dict.fromkeys(ABOUT, 1), OK: 1}, [], [OPTION]),
    },
    "web": {index: (f"{STEPS[index][1]}; the dialog keeps the focus", {**STEPS[index][2], OK: 0},
                    *STEPS[index][3:]) for index in (10, 17, 19, 21)},
}


# What one reader is known to do otherwise, by (target, Orca's major version, step): the counts
# it may say instead. Orca 51 in Firefox, with three Enters 0.15 s apart, now and then handles a
# late focus event of the field after the second opening ("landmark / form / entry") and then
# tells the open dialog once more; the page's focus went field, dialog and stayed there.
# Orca 51 with the desktop program on Qt 6.11, About opened by a click: the About button takes the
# focus as the mouse goes down and the dialog opens as it comes up; Orca tells the dialog, then the
# button's late focus in the main window, then the dialog again.
KNOWN = {
    ("firefox", 51, 19): {BAD_NMAX: {2, 3}, ERROR_TITLE: {2, 3}},
    ("desktop", 51, 21): {**dict.fromkeys(ABOUT, {1, 2}), OK: {1, 2}},
}


def expected(target, major):
    """The steps for a target: [(keys, what, counts, some, none)]."""
    own = OWN["desktop" if target == "desktop" else "web"]
    steps = [(keys, *own.get(index, rest)) for index, (keys, *rest) in enumerate(STEPS)]
    for (name, version, index), counts in KNOWN.items():
        if name == target and version == major:
            keys, what, wanted, some, none = steps[index]
            steps[index] = (keys, what, {**wanted, **counts}, some, none)
    return steps


def orca_major():
    out = subprocess.run(["orca", "--version"], capture_output=True, text=True).stdout
    found = re.search(r"(\d+)\.", out)
    return int(found.group(1)) if found else 0


def transcript(script, command, keys):
    """Each step's speech, by running the steps under Orca, and what the run said of itself."""
    env = dict(os.environ, LANG="C.UTF-8", LC_ALL="")
    env.setdefault("VESMAROT_ORCA_PAUSE", "2")
    run = subprocess.run([script, command, *keys], capture_output=True, text=True, env=env,
                         timeout=600)
    said = []
    for line in run.stdout.splitlines():
        name, sep, speech = line.partition(" | ")
        if sep:
            said.append((name.strip(), speech.strip()))
    if run.returncode != 0 or [name for name, _ in said] != ["start", *keys]:
        raise RuntimeError(f"the transcript did not run (exit {run.returncode}):\n{run.stdout}{run.stderr}")
    return [speech for _, speech in said[1:]], run.stderr


def check(speech, counts, some, none):
    """What is wrong with one step's speech, or nothing."""
    shown = lambda pattern: "'" + pattern.replace("\\b", "").replace("\\", "") + "'"
    wrong = []
    for pattern, times in counts.items():
        count = len(re.findall(pattern, speech))
        allowed = times if isinstance(times, set) else {times}
        if count not in allowed:
            wrong.append(f"{shown(pattern)} said {count} times, not {' or '.join(map(str, sorted(allowed)))}")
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
        steps = expected(name, major)
        try:
            spoken, remarks = transcript(script, command, [keys for keys, *_ in steps])
        except (RuntimeError, subprocess.TimeoutExpired) as error:
            print(f"FAIL {name}: {error}")
            failed += 1
            continue
        if remarks.strip():
            print(remarks.rstrip())
        # A step that could not be taken (nothing to click) fails the target, whatever was said.
        if "FAIL:" in remarks:
            print(f"FAIL {name}: a step could not be taken")
            failed += 1
        for (key, what, counts, some, none), speech in zip(steps, spoken):
            wrong = check(speech, counts, some, none)
            print(f"{'FAIL' if wrong else 'ok':>5} {key:>22} | {speech}")
            if wrong:
                print(f"{'':>30}{what}: {'; '.join(wrong)}")
                failed += 1
            else:
                passed += 1
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
