#!/usr/bin/python3
"""Clicks, with the real mouse (xdotool), the middle of an object that a screen reader sees: the
first showing object of ROLE whose name matches PATTERN in any application but Orca, or the N-th
of them with #N (from 0). Found through AT-SPI, as Orca finds it, so the same step works for the
program and for the page in any browser.
    click_object.py ROLE PATTERN [#N]      e.g. click_object.py "push button" "^About" """
import re
import subprocess
import sys

import pyatspi


def matches(root, role, pattern, seen):
    """The showing objects under root with that role and a name matching pattern, in order; the
    role and name of every object looked at go to seen."""
    found = []
    stack = [root]
    while stack:
        obj = stack.pop()
        try:
            states = obj.getState()
            if obj is not root and not states.contains(pyatspi.STATE_SHOWING):
                continue
            seen.append(f"{obj.getRoleName()} '{obj.name}'")
            if obj.getRole() == role and re.search(pattern, obj.name or ""):
                found.append(obj)
            stack.extend(reversed([child for child in obj if child is not None]))
        except Exception:  # an object gone while walked is simply not there
            continue
    return found


def main(role_name, pattern, which="#0"):
    # By the role itself, not its name, which AT-SPI has changed ("push button", now "button").
    role = getattr(pyatspi, "ROLE_" + role_name.upper().replace(" ", "_"))
    index = int(which.lstrip("#"))
    found, seen = [], []
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name != "orca":
            found += matches(app, role, pattern, seen)
    if len(found) <= index:
        sys.exit(f"click_object: no showing {role_name} named /{pattern}/ #{index} ({len(found)} found)"
                 f" among {len(seen)}: {'; '.join(seen[:60])}")
    x, y, width, height = found[index].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    if width <= 0 or height <= 0:
        sys.exit(f"click_object: {role_name} /{pattern}/ has no size on screen")
    subprocess.run(["xdotool", "mousemove", "--sync", str(x + width // 2), str(y + height // 2),
                    "click", "1"], check=True)
    print(found[index].name)


if __name__ == "__main__":
    main(*sys.argv[1:])
