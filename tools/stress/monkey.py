"""Random taps, drags, backgroundings and clock jumps; then the way home must be open."""

import random
from functools import partial
from itertools import cycle

from gestures import Monkey
from trial import PROFILES, Trial
from ways import go_home, play_level

ROUND_ACTIONS = 250
LEVELS = {"middle": range(30, 45), "late": range(85, 105)}
# What else differs from one returning player to the next, so that rare screens come up.
VARIATIONS = {
    "boss-level": range(3),
    "checked-in": range(2),
    "first-time-open-game": range(2),
    "is-vip": [0, 0, 0, 1],
    "key-count": range(4),
    "map-level-tower-hero": range(50),
    "mission-level": range(21),
    "user-coin": [0, 900, 50_000, 900_000],
    "user-diamond": [0, 100, 8000],
}


def add_options(parser):
    parser.add_argument("--actions", type=int, default=3000, help="in all")
    parser.add_argument("--length", type=int, default=500, help="the actions of one trial")


def trials(options):
    seeds = range(options.seed, options.seed + options.actions // options.length)
    return [
        Trial(f"{profile} profile, seed {seed}", seed, partial(romp, profile, options.length))
        for seed, profile in zip(seeds, cycle(PROFILES))
    ]


def vary(game, profile, seed):
    chance = random.Random(seed)
    for key, values in {"map-level": LEVELS[profile], **VARIATIONS}.items():
        game.give("preset", key, chance.choice(values))


def romp(profile, actions, bench):
    with bench.start() as game:
        game.load(profile)
        if profile in LEVELS:
            vary(game, profile, bench.seed)
        monkey = Monkey(game, bench.seed, bench.tally)
        for done in range(0, actions, ROUND_ACTIONS):
            # Left alone, the monkey seldom sits through a battle.
            if done and game.store().get("camp", "").strip(","):
                play_level(game)
            monkey.act(min(ROUND_ACTIONS, actions - done))
            go_home(game)
            bench.tally.counts["ways home"] += 1
