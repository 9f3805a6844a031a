#!/usr/bin/python3
"""What Orca spoke in each step of a run, from its debug log: every entry
"TIME - SPEECH OUTPUT: 'text'{...}" goes to the last step begun before TIME. A text with line breaks
goes on over indented lines of the log; its lines are joined by spaces.
    orca_log.py MARKS LOG    (MARKS: a line per step, "HH:MM:SS.ffffff<TAB>name")
prints a line per step, "name | speech / speech ...". """
import re
import sys

ENTRY = re.compile(r"^(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*?)' ?\{'established", re.M | re.S)


def spoken_by_step(marks, log):
    """[(step name, [speech, ...])] for marks [(time, name)] and the log's text."""
    said = [[] for _ in marks]
    for entry in ENTRY.finditer(log):
        text = " ".join(part.strip() for part in entry.group(2).splitlines()).strip()
        if not text:
            continue
        owner = 0
        for index, (time, _) in enumerate(marks):
            if time <= entry.group(1):
                owner = index
        said[owner].append(text)
    return [(name, speech) for (_, name), speech in zip(marks, said)]


def main(marks_path, log_path):
    with open(marks_path, encoding="utf-8") as f:
        marks = [line.rstrip("\n").split("\t", 1) for line in f]
    with open(log_path, encoding="utf-8", errors="replace") as f:
        log = f.read()
    for name, speech in spoken_by_step(marks, log):
        print(f"{name:>14} | {' / '.join(speech)}")


if __name__ == "__main__":
    main(*sys.argv[1:])
