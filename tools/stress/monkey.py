"""Random taps, drags, backgroundings and clock jumps; then the way home must be open."""

from functools import partial
from itertools import cycle

from gestures import Monkey
from trial import PROFILES, Trial
from ways import go_home


def add_options(parser):
    parser.add_argument("--actions", type=int, default=3000, help="in all")
    parser.add_argument("--length", type=int, default=500, help="the actions of one trial")


def trials(options):
    seeds = range(options.seed, options.seed + options.actions // options.length)
    return [
        Trial(f"{profile} profile, seed {seed}", seed, partial(romp, profile, options.length))
        for seed, profile in zip(seeds, cycle(PROFILES))
    ]


def romp(profile, actions, bench):
    with bench.start() as game:
        game.load(profile)
        monkey = Monkey(game, bench.seed, bench.tally)
        for share in (actions // 2, actions - actions // 2):
            monkey.act(share)
            go_home(game)
            bench.tally.counts["ways home"] += 1
