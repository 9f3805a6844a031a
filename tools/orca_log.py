#!/usr/bin/python3
"""What Orca spoke in each step of a run, from its debug log: every entry
"TIME - SPEECH OUTPUT: 'text'{...}" goes to the last step begun before TIME. A text with line breaks
goes on over the indented lines that follow its entry; they are joined by spaces. An entry without
the "{'established" tail ends at its line, or at its last indented line.
    orca_log.py MARKS LOG    (MARKS: a line per step, "HH:MM:SS.ffffff<TAB>name")
prints a line per step, "name | speech / speech ...". """
import re
import sys

ENTRY = re.compile(r"^(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*)$")
TAIL = re.compile(r"' ?\{'established.*$")
DAY = 24 * 3600


def seconds(time):
    hours, minutes, rest = time.split(":")
    return int(hours) * 3600 + int(minutes) * 60 + float(rest)


def entries(log):
    """(time, text) for each speech entry in the log, in order."""
    lines = log.splitlines()
    at = 0
    while at < len(lines):
        found = ENTRY.match(lines[at])
        at += 1
        if not found:
            continue
        parts = [found.group(2)]
        while not TAIL.search(parts[-1]) and at < len(lines) and lines[at][:1].isspace():
            parts.append(lines[at])
            at += 1
        text = " ".join(part.strip() for part in parts)
        text = TAIL.sub("", text) if TAIL.search(text) else text.removesuffix("'")
        yield found.group(1), text.strip()


def spoken_by_step(marks, log):
    """[(step name, [speech, ...])] for marks [(time, name)] and the log's text. Times are of the
    clock, without a date: each is taken as the one nearest the first mark, so that a run that goes
    past midnight keeps its order."""
    said = [[] for _ in marks]
    origin = seconds(marks[0][0]) if marks else 0
    since = lambda time: (seconds(time) - origin + DAY / 2) % DAY - DAY / 2
    begun = [since(time) for time, _ in marks]
    for time, text in entries(log):
        if not text:
            continue
        when = since(time)
        owner = 0
        for index, start in enumerate(begun):
            if start <= when:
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
