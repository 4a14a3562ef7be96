#!/usr/bin/python3
"""Formats JSON files: a value stays on one line when it fits, else gets a line for each item."""

import argparse
import json
import pathlib
import sys

WIDTH = 100
INDENT = "  "


def render(value, depth=0, used=0):
    line = json.dumps(value, ensure_ascii=False)
    if not isinstance(value, (dict, list)) or not value:
        return line
    if depth > 0 and len(INDENT) * depth + used + len(line) < WIDTH:
        return line
    if isinstance(value, dict):
        keys = [f"{json.dumps(key, ensure_ascii=False)}: " for key in value]
        items = [key + render(item, depth + 1, len(key)) for key, item in zip(keys, value.values())]
    else:
        items = [render(item, depth + 1) for item in value]
    body = ",\n".join(INDENT * (depth + 1) + item for item in items)
    return f"{line[0]}\n{body}\n{INDENT * depth}{line[-1]}"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--check", action="store_true", help="only name the files that differ")
    parser.add_argument("files", nargs="*", type=pathlib.Path)
    options = parser.parse_args()
    faults = []
    for file in options.files:
        text = file.read_text()
        try:
            formatted = render(json.loads(text)) + "\n"
        except json.JSONDecodeError as fault:
            faults.append(f"{file}: {fault}")
            continue
        if formatted != text and options.check:
            faults.append(f"{file}: not formatted")
        elif formatted != text:
            file.write_text(formatted)
    return "\n".join(faults) or 0


if __name__ == "__main__":
    sys.exit(main())
