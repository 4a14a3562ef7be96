"""The saved and the remote keys, a sound value of each, and the ways to spoil one."""

import json
import re

from trial import ROOT

KEY_CONSTANT = re.compile(r'constexpr [^=;]* (?:PLAY[A-Z_0-9]+|k\w+Key)(?:\[\])? =\s*"([^"]+)"')
NUMBER = re.compile(r"(?<![A-Za-z\d])\d+(?:\.\d+)?")
INT_MAX = 2**31 - 1
GARBAGE = '%s{{]:;,|/-"\\ \u00ff\u2603 <b>;:'

RATES = {"common": 50, "rare": 30, "epic": 15, "legendary": 5}
PRICES = {"x1": 100, "x10": 900}
ARMY = {"level": 30, "tank": 30, "dps": 40, "ad": 20, "support": 10}
SPOILS = {"gold": 1000, "diamond": 5, "nxGold": 1, "specialUnit": ""}
SCHEDULE = {"start": 30, "repeat": 1, "max": 3}
# The remote values that are more than one number.
REMOTE_SAMPLES = {
    "BANNER_MODE": {"bannerMode": 2, "customWidthRatio": 0.5, "customHeightRatio": 0.1},
    "LEVEL_SHOW_IN_APP_RATING": SCHEDULE,
    "LEVEL_SHOW_POPUP_RATE_US": SCHEDULE,
    "LEVEL_UNLOCK_TROOPS": "IronGuard-4,Pikeman-6,Angel-30",
    "SET_GEM_TO_CHEST_SHOP": {"novice": PRICES, "adept": PRICES},
    "SET_MULTIPLIER_POWER_BASE": {"old": 0.8, "current": 0.2},
    "SET_UP_DIFFICULTY_MULTIPLIER": {"easy": 0.5, "hard": 1, "veryHard": 1.5},
    "SET_UP_RATE_TYPE_CHEST": {"novice": RATES, "adept": RATES},
    "SET_UP_VALUE_RARITIES": {"common": 0.5, "rare": 1, "epic": 1.5, "legendary": 2},
    "TIME_DELAY_SHOW_INTER": {"data": [{"start": 0, "end": 99, "time": 60}]},
    "UPDATE_DATA_LEVELS_ALL": [{**ARMY, "difficulty": "Hard", **SPOILS}],
    "UPDATE_DATA_LEVELS_DETAIL": [{**ARMY, "difficulty": 1}],
}


def with_numbers(sound, number):
    """A text keeps its form with `number` for each number in it, so that it gets past the reader."""
    if not isinstance(sound, str):
        return type(sound)(number)
    return NUMBER.sub(str(number), sound) if NUMBER.search(sound) else str(number)


# Each makes a bad value out of a sound one.
SPOILERS = {
    "empty": lambda sound: "",
    "garbage": lambda sound: GARBAGE,
    "wrong type": lambda sound: 1.5 if isinstance(sound, str) else "[7]",
    "negative": lambda sound: with_numbers(sound, -INT_MAX - 1),
    "huge": lambda sound: with_numbers(sound, INT_MAX),
}


def saved_keys(save):
    """Those of a save, and those that the sources name but it does not hold yet."""
    sources = [*(ROOT / "src").rglob("*.h"), *(ROOT / "src").rglob("*.cpp")]
    named = {key for source in sources for key in KEY_CONSTANT.findall(source.read_text())}
    return {key: save.get(key, 1) for key in sorted(named | set(save))}


def remote_keys(names):
    samples = {name: REMOTE_SAMPLES.get(name, 1) for name in names}
    return {
        name: json.dumps(sample) if isinstance(sample, (dict, list)) else sample
        for name, sample in samples.items()
    }
