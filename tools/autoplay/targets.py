"""What a campaign that plays well looks like, measured on the diaries of some runs."""

from dataclasses import dataclass
from statistics import mean, median

from troops import RARITIES, read_config

LAST_LEVEL = 100
LAST_GENTLE_LEVEL = 5
FEATURES = 11


@dataclass
class Finding:
    target: str
    measured: str
    holds: bool


def span(values, form="{:g}"):
    low, high = form.format(min(values)), form.format(max(values))
    return low if low == high else f"{low} to {high}"


def stretches(diary):
    """Its levels in tens: 1 to 10, 11 to 20 and so on."""
    return [diary.levels[first : first + 10] for first in range(1, len(diary.levels) - 9, 10)]


def levels_of(diaries, first=0, last=LAST_LEVEL):
    return [level for diary in diaries for level in diary.levels[first : last + 1]]


def first_try_share(levels):
    return mean(level.tries == 1 for level in levels)


def median_seconds(levels):
    return median(seconds for level in levels for seconds in level.battle_seconds)


def judge_unlocks(diaries):
    everything = {
        "features": FEATURES,
        "heroes": len(read_config("heroes")["heroConfigs"]),
        "classes": sum(len(kinds) for kinds in RARITIES.values()),
    }
    for what, count in everything.items():
        met = [getattr(diary, what) for diary in diaries]
        yield Finding(f"Every run meets all {count} {what}", span(met), min(met) == count)


def judge_first_tries(diaries):
    later = [first_try_share(diary.levels[LAST_GENTLE_LEVEL + 1 :]) for diary in diaries]
    measured = f"{mean(later):.0%} (runs: {span(later, '{:.0%}')})"
    yield Finding(
        "65% to 90% of the levels after 5 are won at the first try",
        measured,
        0.65 <= mean(later) <= 0.9,
    )


def judge_difficulty(diaries):
    gentle = first_try_share(levels_of(diaries, last=LAST_GENTLE_LEVEL))
    yield Finding("Levels 0 to 5 are won at the first try", f"{gentle:.0%}", gentle == 1)

    most = max(level.tries for level in levels_of(diaries))
    yield Finding("No level takes more than 6 tries", f"at most {most}", most <= 6)

    seconds = median_seconds(levels_of(diaries))
    yield Finding("The median battle lasts 12 to 40 s", f"{seconds:g} s", 12 <= seconds <= 40)

    attempts = [diary.attempts_on_first_boss() for diary in diaries]
    lasted = [count or len(diary.boss_fights) for count, diary in zip(attempts, diaries)]
    measured = span(lasted) + ("" if all(attempts) else " or more")
    # A boss still standing after its last attempt of a short run has not fallen too soon.
    fell_soon = any(count is not None and count < 3 for count in attempts)
    met = all(diary.boss_fights for diary in diaries)
    yield Finding("The first boss takes 3 attempts or more", measured, met and not fell_soon)


def judge_economy(diaries):
    busy = mean(level.packs + level.merges > 0 for level in levels_of(diaries, first=1))
    yield Finding("After most wins there is something to buy or merge", f"{busy:.0%}", busy > 0.5)

    # Gold means nothing once it buys too little, more than one cares to open, or no strength.
    tens = [ten for diary in diaries for ten in stretches(diary)]
    packs = [mean(level.packs for level in ten) for ten in tens]
    holds = 1 <= min(packs) and max(packs) <= 8
    yield Finding("In every ten levels, 1 to 8 packs a level", span(packs, "{:.1f}"), holds)

    ends = [[ten[-1].power for ten in stretches(diary)] for diary in diaries]
    gains = [after / before - 1 for run in ends for before, after in zip(run, run[1:])]
    yield Finding("Every ten levels add power", span(gains, "{:+.0%}"), min(gains) > 0)


def judge(diaries, last_level):
    """A shorter run is too short to meet everything, or for its first tries to tell much."""
    judges = [judge_difficulty, judge_economy]
    if last_level >= LAST_LEVEL:
        judges = [judge_unlocks, judge_first_tries, *judges]
    return [finding for each in judges for finding in each(diaries)]
