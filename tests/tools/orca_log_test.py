#!/usr/bin/python3
"""Each step of an Orca run gets the speech Orca logged after it began, whole: a speech over several
lines of the log, Orca 43's and 48's ways of writing an entry, nothing lost between steps."""
import importlib.util
import sys
import unittest

tool = importlib.util.spec_from_file_location("orca_log", sys.argv.pop(1))
orca_log = importlib.util.module_from_spec(tool)
tool.loader.exec_module(orca_log)

MARKS = [("10:00:00.000000", "start"), ("10:00:02.000000", "Return"), ("10:00:04.000000", "Tab")]
# The same steps in a run that goes past midnight.
MIDNIGHT = [("23:59:58.000000", "start"), ("00:00:00.000000", "Return"), ("00:00:02.000000", "Tab")]


def entry(time, text, orca=48):
    gap = " " if orca == 48 else ""
    return f"{time} - SPEECH OUTPUT: '{text}'{gap}{{'established': False}}\n"


class SpokenByStep(unittest.TestCase):
    # (what, marks, log, speech of start, Return and Tab)
    CASES = [
        ("one entry a step", MARKS,
         entry("10:00:01.0", "Vesmarot frame") + entry("10:00:02.5", "return")
         + entry("10:00:04.1", "tab"),
         ["Vesmarot frame"], ["return"], ["tab"]),
        ("Orca 43's entries, with no space before the braces", MARKS,
         entry("10:00:02.5", "return ", 43) + entry("10:00:02.6", "OK push button.", 43),
         [], ["return", "OK push button."], []),
        ("a speech over three lines, joined", MARKS,
         entry("10:00:02.5", "Giới thiệu chương trình Phiên bản: 1.0.1\n"
               "                  Tác giả: Nhóm phát triển\n"
               "                  Chú ý: …") + entry("10:00:02.6", "OK button."),
         [], ["Giới thiệu chương trình Phiên bản: 1.0.1 Tác giả: Nhóm phát triển Chú ý: …",
              "OK button."], []),
        ("other lines of the log and empty speech left out", MARKS,
         "10:00:02.4 - EVENT MANAGER: Dequeued object:state-changed:focused\n"
         + entry("10:00:02.5", "  ") + "10:00:02.6 - SPEECH: Speak 'tab'\n"
         + entry("10:00:04.5", "tab"),
         [], [], ["tab"]),
        ("an entry without its tail ends at its line; the next step keeps its own", MARKS,
         "10:00:02.5 - SPEECH OUTPUT: 'return'\n"
         "10:00:02.6 - EVENT MANAGER: Dequeued object:state-changed:focused\n"
         + entry("10:00:04.1", "tab"),
         [], ["return"], ["tab"]),
        ("an entry without its tail over an indented line", MARKS,
         "10:00:02.5 - SPEECH OUTPUT: 'Thông báo lỗi\n    Cảm ơn.'\n" + entry("10:00:04.1", "tab"),
         [], ["Thông báo lỗi Cảm ơn."], ["tab"]),
        ("a run that goes past midnight", MIDNIGHT,
         entry("23:59:58.5", "Vesmarot frame") + entry("00:00:00.5", "return")
         + entry("00:00:02.5", "tab"),
         ["Vesmarot frame"], ["return"], ["tab"]),
    ]

    def test_cases(self):
        for what, marks, log, *expected in self.CASES:
            with self.subTest(what):
                steps = orca_log.spoken_by_step(marks, log)
                self.assertEqual([name for name, _ in steps], ["start", "Return", "Tab"])
                self.assertEqual([speech for _, speech in steps], expected)


if __name__ == "__main__":
    unittest.main()
