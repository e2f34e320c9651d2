"""Lays a world out as JSON that reads like the tables written by hand."""

import json

WIDTH = 120


def _wrapped(items, indent):
    lines = [""]
    for text in map(json.dumps, items):
        if lines[-1] and len(f"{indent}{lines[-1]} {text},]}},") > WIDTH:
            lines.append("")
        lines[-1] = f"{lines[-1]} {text},".lstrip()
    return "\n".join(indent + line for line in lines).rstrip(",")


def _row(row):
    """A wave or a chest. If it is too long, its last list starts a new line."""
    text = f"    {json.dumps(row)}"
    if len(text) < WIDTH:
        return text
    *head, (name, items) = row.items()
    start = f"    {json.dumps(dict(head))[:-1]},"
    if len(items) == 1:
        return f'{start}\n     "{name}": {json.dumps(items)}}}'
    return f'{start} "{name}": [\n{_wrapped(items, " " * 6)}]}}'


def _value(name, value):
    if name in ("Waves", "MainMenuChestRewards"):
        return "[\n" + ",\n".join(map(_row, value)) + "\n  ]"
    if name in ("RegularBuyConfig", "EasyBuyConfig"):
        return "[\n" + _wrapped(value, " " * 4) + "\n  ]"
    return json.dumps(value)


def as_text(world):
    return "{\n" + ",\n".join(f'  "{name}": {_value(name, value)}' for name, value in world.items()) + "\n}\n"
