"""SIGKILL at random moments; the save must load, wholly as at one of its flushes."""

import json
import random
import signal
import threading
import time
from functools import partial
from itertools import cycle

from client import Stuck
from gestures import Monkey
from trial import PROFILES, Trial
from ways import reach

MOST_ACTIONS_BEFORE = 80
LONGEST_DELAY_SECONDS = 0.05
# A flush is over so soon that half of the kills have to be aimed at one.
FLUSH_SECONDS = 0.0005


def add_options(parser):
    parser.add_argument("--kills", type=int, default=12)


def trials(options):
    seeds = range(options.seed, options.seed + options.kills)
    return [
        Trial(f"{profile} profile, seed {seed}", seed, partial(kill_and_load, profile))
        for seed, profile in zip(seeds, cycle(PROFILES))
    ]


def kill_soon(process, record, chance):
    if chance.random() < 0.5:
        time.sleep(chance.uniform(0, LONGEST_DELAY_SECONDS))
    else:
        size = record.stat().st_size
        while record.stat().st_size == size and process.poll() is None:
            pass
        moment = time.perf_counter() + chance.uniform(0, FLUSH_SECONDS)
        while time.perf_counter() < moment:
            pass
    process.kill()


def play_until_killed(profile, record, bench):
    chance = random.Random(bench.seed)
    game = bench.start()
    killer = threading.Thread(target=kill_soon, args=(game.process, record, chance))
    try:
        with game:
            game.load(profile)
            game.send(f"record-flushes {record}")
            monkey = Monkey(game, bench.seed, bench.tally, restarts=False)
            monkey.act(chance.randrange(MOST_ACTIONS_BEFORE))
            killer.start()
            while True:
                monkey.act()
    except Stuck as fault:
        if game.process.returncode != -signal.SIGKILL or "crashed" not in str(fault):
            raise


def kill_and_load(profile, bench):
    record = bench.folder / "flushes.jsonl"
    play_until_killed(profile, record, bench)
    # A line that the kill cut short belongs to a flush that never began, or a write not yet told.
    lines = [json.loads(line) for line in record.read_text().split("\n")[:-1]]
    flushes = [line for line in lines if line != "written"]
    written = lines.count("written")
    with bench.start() as game:
        save = game.store()
        # The flushes after the last write that the game was told of may not have got through.
        if save not in flushes[written:]:
            raise Stuck(f"the save is not as at one of its last flushes in {record}")
        bench.tally.counts["kills"] += 1
        bench.tally.counts["of them within a flush"] += save != flushes[-1]
        game.wait(1)
        reach(game, lambda screen: screen.scene != "Loading", "the first scene")
        game.wait(2)
