"""The runs as Markdown tables."""

from statistics import mean, median

from targets import first_try_share, levels_of, median_seconds


def table(header, rows):
    lines = [header, ["---"] * len(header), *rows]
    return "\n".join("| " + " | ".join(map(str, line)) + " |" for line in lines)


def findings_table(findings):
    rows = [[each.target, each.measured, "yes" if each.holds else "NO"] for each in findings]
    return table(["Target", "Measured", "Holds"], rows)


def stretch_row(diaries, first, last):
    levels = levels_of(diaries, first, last)
    return [
        f"{first} to {last}",
        f"{first_try_share(levels):.0%}",
        max(level.tries for level in levels),
        f"{median_seconds(levels):g} s",
        f"{median(diary.levels[last].power for diary in diaries):.0f}",
        f"{median(level.gold for level in levels):.0f}",
        f"{mean(level.packs for level in levels):.1f}",
    ]


def stretches_table(diaries, last_level):
    header = ["Levels", "First try", "Most tries", "Battle", "Power at end", "Gold", "Packs"]
    firsts = range(1, last_level - 8, 10)
    return table(header, [stretch_row(diaries, first, first + 9) for first in firsts])
