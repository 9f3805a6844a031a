#!/usr/bin/python3
"""Whether README.md and README.vi.md say the same things: the two are read section by section
(the text before the first "## " heading, then each "## " section, in order), and each section must
name what its counterpart names: every `code`, every indented command line, every picture and
every link (the link from one README to the other aside). Prints what one has and the other lacks.
    readme_pair.py README.md README.vi.md"""
import re
import sys
import unicodedata

PAIR = {"README.md", "README.vi.md"}


def sections(text):
    """The sections of a README, each as (heading, text)."""
    parts = re.split(r"^## ", text, flags=re.M)
    return [("(top)", parts[0])] + [(part.splitlines()[0], part) for part in parts[1:]]


def named(section):
    """What a section names that a translation keeps as it is."""
    found = set(re.findall(r"`([^`\n]+)`", section))
    found |= {line.strip() for line in re.findall(r"^    (\S.*)$", section, flags=re.M)}
    found |= {target for target in re.findall(r"\]\(([^)\s]+)\)", section) if target not in PAIR}
    return found


def differences(english, vietnamese):
    """What keeps the two READMEs from being counterparts, one line each."""
    said = []
    if vietnamese != unicodedata.normalize("NFC", vietnamese):
        said.append("README.vi.md is not in NFC: retype the letters written with combining marks")
    ours, theirs = sections(english), sections(vietnamese)
    if len(ours) != len(theirs):
        said.append(f"README.md has {len(ours)} sections and README.vi.md {len(theirs)}: "
                    f"{[h for h, _ in ours]} against {[h for h, _ in theirs]}")
    for (heading, text), (translated, translation) in zip(ours, theirs):
        for lacking, has, kept in ((translated, heading, named(text) - named(translation)),
                                   (heading, translated, named(translation) - named(text))):
            for item in sorted(kept):
                said.append(f"'{lacking}' lacks {item!r}, which '{has}' has")
    return said


if __name__ == "__main__":
    with open(sys.argv[1], encoding="utf-8") as f:
        english = f.read()
    with open(sys.argv[2], encoding="utf-8") as f:
        vietnamese = f.read()
    problems = differences(english, vietnamese)
    for line in problems:
        print(f"FAIL {line}")
    sys.exit(1 if problems else 0)
