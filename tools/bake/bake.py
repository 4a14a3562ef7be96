#!/usr/bin/python3
"""Bakes the sources under assets/ into what the game loads: in parallel, and only what changed."""

import argparse
import json
import multiprocessing
import os
import pathlib
import sys
import traceback

import drawings
import sounds

TOOL = pathlib.Path(__file__).resolve().parent
ROOT = TOOL.parent.parent
ASSETS = ROOT / "assets"
BAKERS = {"drawings": drawings, "sounds": sounds}


def stamp(path):
    return path.stat().st_mtime_ns if path.exists() else 0


def is_fresh(record, out):
    inputs_stand = all(stamp(ROOT / file) == time for file, time in record["read"].items())
    return inputs_stand and all((out / file).exists() for file in record["wrote"])


def run(job):
    """Bakes one source in a process of its own; returns its record, or None when it failed."""
    name, baker, out = job
    try:
        read, wrote = BAKERS[baker].bake(ROOT / name, ASSETS, out)
    except Exception:
        print(f"{name}: {traceback.format_exc()}", file=sys.stderr)
        return name, None
    stamps = {str(file.relative_to(ROOT)): stamp(file) for file in [*read, *TOOL.glob("*.py")]}
    return name, {"read": stamps, "wrote": wrote}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=pathlib.Path, default=ROOT / "build" / "assets")
    parser.add_argument("--jobs", type=int, default=os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL"))
    options = parser.parse_args()
    out = options.out.resolve()
    (out / "images").mkdir(parents=True, exist_ok=True)

    ledger_file = out / "ledger.json"
    old = json.loads(ledger_file.read_text()) if ledger_file.exists() else {}
    sources = {
        str(source.relative_to(ROOT)): name
        for name, baker in BAKERS.items()
        for source in baker.sources(ASSETS)
    }
    ledger = {name: old[name] for name in sources if name in old and is_fresh(old[name], out)}
    for name in old.keys() - ledger.keys():
        for file in old[name]["wrote"]:
            (out / file).unlink(missing_ok=True)

    jobs = [(name, baker, out) for name, baker in sources.items() if name not in ledger]
    if jobs:
        with multiprocessing.Pool(options.jobs, maxtasksperchild=1) as pool:
            ledger.update(result for result in pool.imap_unordered(run, jobs) if result[1])
        print(f"baked {len(jobs)} of {len(sources)} sources")
    ledger_file.write_text(json.dumps(ledger))
    return 0 if len(ledger) == len(sources) else 1


if __name__ == "__main__":
    sys.exit(main())
