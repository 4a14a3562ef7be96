"""Every static of the game that a run changes is a run value, so that a new start makes it anew.

A test restarts the game by restoring the run values; a plain static would carry one test's state
into the next. Constants and events (which hold only their subscriptions) may stay plain.
"""

import pathlib
import re
import unittest

SOURCES = pathlib.Path(__file__).resolve().parent.parent.parent / "src"
FOLDERS = ("game", "services", "app")
STATIC = re.compile(r"^\s*static inline (?!const\b|constexpr\b)([^(){}]*?)(?:\s*=\s*(.*))?;\s*$")


def is_plain(line):
    """Whether the line declares a changing static that is no run value."""
    match = STATIC.match(line)
    if not match or match.group(1).startswith("Event<"):
        return False
    return not (match.group(1).split()[-2].endswith("&") and "RunValue(" in (match.group(2) or ""))


def plain_statics():
    for folder in FOLDERS:
        for header in sorted((SOURCES / folder).rglob("*.h")):
            for number, line in enumerate(header.read_text().splitlines(), 1):
                if is_plain(line):
                    yield f"{header.relative_to(SOURCES)}:{number}: {line.strip()}"


class RunValueTest(unittest.TestCase):
    def test_every_changing_static_is_a_run_value(self):
        self.assertEqual([], list(plain_statics()))

    def test_the_check_tells_a_plain_static_from_the_others(self):
        cases = {
            "    static inline int count = 0;": True,
            "    static inline std::vector<int> list;": True,
            "    static inline int& count = RunValue(0);": False,
            "    static inline std::map<int, int>& counts = RunValue();": False,
            "    static inline Event<int> onCount;": False,
            "    static inline const int kCount = 3;": False,
            "    static inline constexpr int kCount = 3;": False,
            "    static inline int Count() { return 3; }": False,
        }
        for line, plain in cases.items():
            with self.subTest(line=line):
                self.assertEqual(plain, is_plain(line))


if __name__ == "__main__":
    unittest.main()
