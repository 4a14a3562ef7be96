"""The runs' curves by level, as an SVG picture."""

import math
from statistics import mean, median

WIDTH, PANEL_HEIGHT = 760, 190
LEFT, RIGHT, TOP, BOTTOM = 56, 16, 34, 26
# Each panel: its title, the field of a level, the line through the runs, and the colour.
PANELS = [
    ("Tries: mean, and the range of the runs", "tries", mean, "#c8402f"),
    ("Army power: median and range", "power", median, "#2f6fc8"),
    ("Gold in hand before recruiting: median and range", "gold", median, "#b07d0a"),
]


def round_step(highest):
    """A round number that covers `highest` in at most six steps."""
    unit = 10 ** max(0, math.floor(math.log10(highest / 6)))
    return next(unit * factor for factor in (1, 2, 5, 10) if unit * factor * 6 >= highest)


class Panel:
    def __init__(self, index, last_level, highest):
        self.top = index * PANEL_HEIGHT + TOP
        self.bottom = (index + 1) * PANEL_HEIGHT - BOTTOM
        self.last_level = last_level
        self.step = round_step(highest)
        self.ceiling = math.ceil(highest / self.step) * self.step

    def x(self, level):
        return round(LEFT + (WIDTH - LEFT - RIGHT) * level / self.last_level)

    def y(self, value):
        return round(self.bottom - (self.bottom - self.top) * value / self.ceiling)

    def points(self, values):
        return [f"{self.x(level)},{self.y(value)}" for level, value in enumerate(values)]

    def axes(self, title):
        yield f'<text x="{LEFT}" y="{self.top - 12}" font-weight="bold">{title}</text>'
        for value in range(0, self.ceiling + 1, self.step):
            y = self.y(value)
            yield f'<path d="M{LEFT} {y}H{WIDTH - RIGHT}" stroke="#ddd"/>'
            yield f'<text x="{LEFT - 6}" y="{y + 4}" text-anchor="end">{value}</text>'
        for level in range(0, self.last_level + 1, 10):
            yield f'<text x="{self.x(level)}" y="{self.bottom + 16}" text-anchor="middle">{level}</text>'

    def curves(self, by_level, middle, colour):
        band = self.points(map(max, by_level)) + self.points(map(min, by_level))[::-1]
        line = self.points(map(middle, by_level))
        yield f'<polygon points="{" ".join(band)}" fill="{colour}" opacity="0.2"/>'
        yield f'<polyline points="{" ".join(line)}" fill="none" stroke="{colour}" stroke-width="2"/>'


def draw(diaries):
    size = f'width="{WIDTH}" height="{PANEL_HEIGHT * len(PANELS)}"'
    lines = [
        f'<svg xmlns="http://www.w3.org/2000/svg" {size} font-family="sans-serif" font-size="12">',
        f'<rect {size} fill="white"/>',
    ]
    for index, (title, name, middle, colour) in enumerate(PANELS):
        runs = [[getattr(level, name) for level in diary.levels] for diary in diaries]
        by_level = list(zip(*runs))
        panel = Panel(index, len(by_level) - 1, max(map(max, by_level)))
        lines += [*panel.axes(title), *panel.curves(by_level, middle, colour)]
    return "\n".join([*lines, "</svg>\n"])
