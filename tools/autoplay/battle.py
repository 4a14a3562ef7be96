"""Fighting one battle, at normal speed."""

from game import Stuck
from popups import START, reach_control

LONGEST_SECONDS = 300
# From the last blow to the result's popup.
AFTERMATH_SECONDS = 1.5
# The player lets the armies meet before using a skill.
FIRST_SKILL_SECONDS = 3
SKILLS = ["PanelSkill.HeroSkillOnClick", "PanelSkill.SkillOnClick"]
SPEED_LESSON = "Tap to speed up the battle!"


def try_double_speed(game):
    """The lesson holds the battle until the button is tapped; a second tap undoes that."""
    for _ in range(2):
        game.tap_any("TimeScaleChangeIngame.OnClickSpeedX2")


def boss_health(game):
    """The share of its health that the boss of the coming battle has left."""
    reach_control(game, START)
    screen = game.look(closely=True)
    return int(screen.shown("current-hp")[0]) / int(screen.shown("max-hp")[0])


def fight(game):
    """Starts the battle that is on its way. Gives whether "Win" came up, and the seconds taken."""
    reach_control(game, START)
    while game.tap_any(START):
        game.wait(0.2)
    for second in range(1, LONGEST_SECONDS):
        game.wait(1)
        screen = game.look()
        if screen.popups:
            return screen.popups == ["Win"], second - AFTERMATH_SECONDS
        if SPEED_LESSON in screen.texts:
            try_double_speed(game)
        elif second >= FIRST_SKILL_SECONDS:
            for skill in SKILLS:
                for button in screen.all(skill):
                    game.tap(button)
    raise Stuck(f"the battle does not end: {screen}")
