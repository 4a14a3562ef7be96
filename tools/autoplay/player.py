"""The plain player's habits."""

import random
import re

import army
import chores
from battle import boss_health, fight
from diary import BossFight, Level
from game import Stuck
from popups import BATTLE, reach_control, reach_home
from troops import camp_power

LEVELS_A_DAY = 10
LEVELS_BETWEEN_ROUNDS = 5
LOSSES_BEFORE_SLEEP = 3
MOST_TRIES = 15
# How often it watches the ad that multiplies a win's gold.
AD_CHANCE = 0.15


def amount_of(text):
    """The number that a money box abbreviates, as in "48.8K"."""
    number, unit = re.fullmatch(r"([\d.]+)([KMB]?)", text).groups()
    return round(float(number) * {"": 1, "K": 1e3, "M": 1e6, "B": 1e9}[unit])


class Player:
    def __init__(self, game, diary):
        self.game = game
        self.diary = diary
        self._whim = random.Random(diary.seed)
        self._won_today = 0

    def play_through(self, last_level):
        reach_home(self.game)
        for number in range(last_level + 1):
            if self._won_today == LEVELS_A_DAY:
                self._sleep()
            self._play_level(Level(number))
            self._won_today += 1

    def _play_level(self, level):
        self.diary.levels.append(level)
        if level.number > 0:
            if self._won_today % LEVELS_BETWEEN_ROUNDS == 0:
                chores.make_round(self.game)
            self._fight_boss(level)
            self._set_out(level)
        while True:
            has_won, seconds = fight(self.game)
            level.battle_seconds.append(seconds)
            if has_won:
                return self._collect_winnings()
            if level.tries == MOST_TRIES:
                raise Stuck(f"level {level.number} was lost {MOST_TRIES} times")
            self._recover(level)

    def _set_out(self, level):
        """Strengthens the army as far as it can, and goes into the level's battle."""
        game = self.game
        level.gold = amount_of(game.look(closely=True).shown("box-gold/amount")[0])
        level.packs = army.recruit(game)
        level.merges = army.merge(game)
        level.power = camp_power(game.look(closely=True))
        game.tap(BATTLE)

    def _fight_boss(self, level):
        while self._has_boss_attempt():
            self.game.tap("MainScene.LevelBossOnClick")
            self.diary.boss_fights.append(BossFight(level.number, boss_health(self.game)))
            fight(self.game)
            self._go_home("PopupWin.HomeOnClick")

    def _has_boss_attempt(self):
        screen = self.game.look(closely=True)
        button = screen.find("MainScene.LevelBossOnClick")
        return button and screen.has_notice(button)

    def _collect_winnings(self):
        reach_control(self.game, "PopupWin.HomeOnClick", BATTLE)
        if self._whim.random() < AD_CHANCE:
            self.game.tap_any("PopupWin.ClaimBonusOnClick")
        self._go_home("PopupWin.HomeOnClick")

    def _go_home(self, button):
        """The first wins lead home by themselves, after their bonus."""
        if (control := reach_control(self.game, button, BATTLE)).is_called(button):
            self.game.tap(control)
        reach_home(self.game)

    def _recover(self, level):
        """Takes the boost for an ad if it is offered; else goes home to strengthen the army."""
        reach_control(self.game, "PopupLose.HomeOnClick")
        is_tired = level.tries % LOSSES_BEFORE_SLEEP == 0
        if not is_tired and self.game.tap_any("PopupLose.SuperRetryOnClick"):
            return
        self._go_home("PopupLose.HomeOnClick")
        if is_tired:
            self._sleep()
            chores.make_round(self.game)
        # The diary keeps the state before the first try.
        self._set_out(Level(level.number))

    def _sleep(self):
        self.game.come_back_tomorrow()
        self._won_today = 0
        self.diary.days += 1
        reach_home(self.game)
