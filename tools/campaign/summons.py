"""Writes a world's summons, and estimates the army that a player makes of them."""

import itertools
import random
from collections import Counter

from tables import BAG, MAX_LEVEL, WEAPONS, Piece, fill_time, strength

# What a summon brings: weapons, heroes and cell tiles. After the opening the bars come in shuffled rounds.
OPENING = ["wc", "hwc"]
BARS = [["ww", "wc", "ww", "wc", "hw"], ["wwc", "ww", "wc", "ww", "hc"], ["wwc", "ww", "wc", "ww", "wc", "hw"]]
FIRST_TILES = [1, 3]
TILES = [0, 0, 1, 1, 1, 2, 2, 3, 4, 5, 6]
# The summons after which pieces come one level higher; the change is gradual.
SUMMONS_PER_LEVEL = 24
# A further weapon joins the draw after so many summons, when the bag has room for it.
SUMMONS_PER_NEW_WEAPON = 3
EASY_GIFT_EVERY = 3
WEAPONS_PER_HERO = 4
BOARD_COLUMNS = 7
UPRIGHT_TILE = Piece("Cell", 2)


def _deck(cards, dice, size_at=lambda: None):
    """Deals the first size_at() cards in shuffled rounds, so that every piece soon finds its twin."""
    while True:
        yield from sorted(cards[:size_at()], key=lambda _: dice.random())


def _fitted(summon):
    """Pieces overlap on a board that is too narrow for them: a tile then stands upright, or is left out."""
    if sum(piece.columns() for piece in summon) > BOARD_COLUMNS:
        summon = [UPRIGHT_TILE if piece.name == "Cell" else piece for piece in summon]
    while sum(piece.columns() for piece in summon) > BOARD_COLUMNS:
        summon.pop()
    return summon


def regular(seed, heroes, weapons, count):
    dice = random.Random(seed)
    script = [[Piece(heroes[0]), Piece(weapons[0]), Piece(weapons[1])]]
    decks = {
        "w": _deck(weapons, dice, lambda: 2 + len(script) // SUMMONS_PER_NEW_WEAPON),
        "h": itertools.cycle(heroes[1:] + heroes[:1]),
    }
    tiles = itertools.chain(FIRST_TILES, _deck(TILES, dice))

    def draw(kind):
        if kind == "c":
            return Piece("Cell", next(tiles))
        level = int(len(script) / SUMMONS_PER_LEVEL + 0.7 * dice.random() - 0.1)
        return Piece(next(decks[kind]), min(level, MAX_LEVEL - 1))

    rhythm = itertools.chain(OPENING, itertools.chain.from_iterable(_deck(BARS, dice)))
    for kinds in itertools.islice(rhythm, count):
        script.append(_fitted([draw(kind) for kind in kinds]))
    return script


def easy(script):
    """The same run with some of its weapons a level higher."""
    turn = itertools.count()

    def gift(piece):
        is_due = piece.name in WEAPONS and next(turn) % EASY_GIFT_EVERY == 0
        return Piece(piece.name, piece.level + 1) if is_due else piece

    return [[gift(piece) for piece in summon] for summon in script]


def _merged(pieces):
    counts = Counter(pieces)
    for level in range(MAX_LEVEL):
        for name in [piece.name for piece in counts if piece.level == level]:
            pairs, counts[Piece(name, level)] = divmod(counts[Piece(name, level)], 2)
            counts[Piece(name, level + 1)] += pairs
    return list(counts.elements())


def army_strength(summons):
    """The strength of the soldiers that the bag sends in a second, if all is merged and the best is packed."""
    pieces = [piece for summon in summons for piece in summon]
    room = len(BAG["StartingCells"]) + sum(piece.cells() for piece in pieces if piece.name == "Cell")
    pieces = sorted(_merged(piece for piece in pieces if piece.name != "Cell"), key=lambda piece: -piece.level)
    heroes = [piece for piece in pieces if piece.name not in WEAPONS][:room // 6]
    room -= sum(hero.cells() for hero in heroes)
    packed = []
    for weapon in (piece for piece in pieces if piece.name in WEAPONS):
        if weapon.cells() <= room and len(packed) < WEAPONS_PER_HERO * len(heroes):
            room -= weapon.cells()
            packed.append(weapon)
    heroes_touched = len(heroes) ** 0.5
    sent = sum(strength(hero, weapon) / fill_time(weapon) for hero in heroes for weapon in packed)
    return sent * heroes_touched / len(heroes)
