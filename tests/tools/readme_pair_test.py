#!/usr/bin/python3
"""The two READMEs are counterparts, and the check finds it when one changes and the other does
not: a section removed, a command, a file name or a picture left out, letters with combining marks."""
import importlib.util
import re
import sys
import unittest

tool = importlib.util.spec_from_file_location("readme_pair", sys.argv.pop(1))
pair = importlib.util.module_from_spec(tool)
tool.loader.exec_module(pair)
with open(sys.argv.pop(1), encoding="utf-8") as f:
    ENGLISH = f.read()
with open(sys.argv.pop(1), encoding="utf-8") as f:
    VIETNAMESE = f.read()


def without_last_section(text):
    return text[: text.rindex("\n## ")] + "\n"


class Counterparts(unittest.TestCase):
    def test_the_readmes_say_the_same_things(self):
        self.assertEqual(pair.differences(ENGLISH, VIETNAMESE), [])

    # (what changes, in which README, how)
    FAULTS = [
        ("a section removed", "vi", without_last_section),
        ("a section removed", "en", without_last_section),
        ("a command left out", "vi", lambda t: t.replace("    scripts/test\n", "")),
        ("a file name left out", "vi", lambda t: t.replace("`web.config`", "web.config")),
        ("a picture left out", "en", lambda t: re.sub(r"!\[[^]]*\]\(docs/web-desktop.png\)\n", "", t)),
        ("a command added to one only", "en", lambda t: t.replace("`/S`", "`/S` or `/D=dir`")),
        ("letters with combining marks", "vi", lambda t: t.replace("ơ", "o\u031b")),
    ]

    def test_each_fault_is_found(self):
        for name, where, change in self.FAULTS:
            with self.subTest(name, where=where):
                english = change(ENGLISH) if where == "en" else ENGLISH
                vietnamese = change(VIETNAMESE) if where == "vi" else VIETNAMESE
                self.assertNotEqual(english + vietnamese, ENGLISH + VIETNAMESE, "the fault changed nothing")
                self.assertNotEqual(pair.differences(english, vietnamese), [])


if __name__ == "__main__":
    unittest.main()
