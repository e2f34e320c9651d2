"""The game's own tables, as far as the generator reads them."""

import json
import math
from pathlib import Path
from typing import NamedTuple

ROOT = Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content" / "kitbag"
MAX_LEVEL = 3


def _read(name):
    return json.loads((CONTENT / f"{name}.json").read_text())


WEAPONS, UNITS, FOOTPRINTS, BAG = map(_read, ["weapons", "units", "footprints", "bag"])
UNLOCK_WORLD = {entry["WeaponName"]: entry["WorldRequiredToUnlock"] for entry in _read("loadout")["LoadoutDatas"]}
TANKS = [name for name in WEAPONS if name.startswith("Tank")]
UNIQUES = [name for name in WEAPONS if name not in UNLOCK_WORLD and name not in TANKS]


def worlds():
    return [json.loads(path.read_text()) for path in sorted((CONTENT / "worlds").glob("*.json"))]


class Piece(NamedTuple):
    name: str
    level: int = 0

    def __str__(self):
        return f"{self.name} {self.level}" if self.level else self.name

    def offsets(self):
        return FOOTPRINTS["Cell"][self.level] if self.name == "Cell" else FOOTPRINTS[self.name]

    def cells(self):
        return 1 + len(self.offsets())

    def columns(self):
        return 1 + max((x for x, _ in self.offsets()), default=0)


def fill_time(weapon):
    return BAG["FillTimesByWeapon"].get(weapon.name, BAG["FillTime"])


def strength(hero, weapon):
    """What one soldier is worth in a fight: twice the health or twice the damage count the same."""
    row = WEAPONS[weapon.name]
    health = UNITS[f"{hero.name}BaseHealthByLevel"][str(hero.level)] + row["SoldierBonusHealth"][weapon.level]
    # Reach is worth health: a gunner fires from behind the others.
    reach = 1 + max(0, row["Range"] - 3) / 5
    return math.sqrt(health * row["Power"][weapon.level] * reach)
