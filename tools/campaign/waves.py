"""Sizes a world's waves to the army that the player has by then."""

import math

import summons
from tables import MAX_LEVEL, TANKS, WEAPONS, Piece, strength

STARTING_GOLD = 40
SUMMON_PRICE = 20
# At threat 1 a wave is as strong as all that the player's bag sends in so many seconds: the first wave, and the last.
SECONDS_OF_ARMY = (11, 19)
HARD_FACTOR = 1.2
# The crowd that a wave aims for, first and last. More strength than that goes into levels.
CROWD = (8, 32)
LARGEST_CROWD = 48
ESCORT_SHARE = 0.7
TANK_HEALTH_PER_STRENGTH = 1.5
# The first squad waits for the player's first soldiers, so that the two meet in the middle of the lane.
HEAD_START = 2


def _between(ends, progress):
    return ends[0] + (ends[1] - ends[0]) * progress


def _nearest(options, measure, goal):
    return min(options, key=lambda option: abs(math.log(measure(option) / goal)))


def gold_reward(number, is_hard):
    return 60 if is_hard or number % 4 == 2 else 40


def _squad(hero_name, weapon_name, budget, count):
    ranks = [(Piece(hero_name, step // 2), Piece(weapon_name, (step + 1) // 2)) for step in range(2 * MAX_LEVEL + 1)]
    hero, weapon = _nearest(ranks, lambda rank: strength(*rank), budget / count)
    return f"{max(1, round(budget / strength(hero, weapon)))} x {hero} with {weapon}"


def _squads(formation, armoury, budget, crowd):
    shares = sum(share for share, *_ in formation)
    return [_squad(hero, armoury[role], budget * share / shares, crowd * share / shares)
            + (f", wait {wait}" if wait else "") for share, hero, role, wait in formation]


def _tank(name, budget):
    healths = WEAPONS[name]["SoldierBonusHealth"]
    level = _nearest(range(len(healths)), healths.__getitem__, budget * TANK_HEALTH_PER_STRENGTH)
    return f"1 x {Piece(name, level)}, wait 3"


def _army_curve(script, purchases):
    """The army's strength before each wave, as a smooth rise: no player merges exactly as the estimate does."""
    def near(count):
        counts = range(max(1, count - 1), count + 2)
        return sum(summons.army_strength(script[:1 + each]) for each in counts) / len(counts)
    return [near(count) for count in purchases]


def plan(design):
    """Each wave's formation or tank, and whether it is hard."""
    return [(word.rstrip("!"), word.endswith("!")) for word in design["waves"].split()]


def purchases(design):
    """The summons that the gold has paid for before each wave."""
    rewards = [gold_reward(number, is_hard) for number, (_, is_hard) in enumerate(plan(design))]
    return [(STARTING_GOLD + sum(rewards[:number])) // SUMMON_PRICE for number in range(len(rewards))]


def _strengths(design, script):
    armies = _army_curve(script, purchases(design))
    return [army * _between(SECONDS_OF_ARMY, number / (len(armies) - 1)) * design["threat"]
            * (HARD_FACTOR if is_hard else 1) for number, (army, (_, is_hard)) in enumerate(zip(armies, plan(design)))]


def health_multiplier(design, script):
    """Carries what levels cannot: it keeps the last wave, at the highest level, to a crowd that the lane holds."""
    armoury = design["enemy"].values()
    best = sum(strength(Piece("Soldier", MAX_LEVEL), Piece(weapon, MAX_LEVEL)) for weapon in armoury) / len(armoury)
    return round(max(1, _strengths(design, script)[-1] / (best * LARGEST_CROWD)) ** 2, 1)


def build(design, formations, script):
    totals = _strengths(design, script)
    toughness = math.sqrt(health_multiplier(design, script))
    for number, (kind, is_hard) in enumerate(plan(design)):
        budget = totals[number] / toughness
        crowd = _between(CROWD, number / (len(totals) - 1)) * (HARD_FACTOR if is_hard else 1)
        if kind in TANKS:
            squads = _squads(formations["escort"], design["enemy"], budget * ESCORT_SHARE, crowd * ESCORT_SHARE)
            squads.insert(1, _tank(kind, totals[number]))
        else:
            squads = _squads(formations[kind], design["enemy"], budget, crowd)
        flags = {"HardWave": is_hard, "HasRVSummon": is_hard or number % 3 == 2}
        yield {"GoldReward": gold_reward(number, is_hard), **{name: True for name in flags if flags[name]},
               "InitialSpawnDelay": HEAD_START, "Squads": squads}
