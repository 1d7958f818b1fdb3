"""What all the tables share: rows with their place, and errors that point at it."""

import shlex

SKIN = "skin001"


class AssetError(Exception):
    def __init__(self, place, message):
        super().__init__(place, message)

    def __str__(self):
        return "{}: error: {}".format(*self.args)


def rows(folder):
    """Yields (place, line) for every line of the folder's tables that is neither blank nor a comment."""
    for table in sorted(folder.glob("*.txt")):
        for number, line in enumerate(table.read_text(encoding="utf-8").splitlines(), 1):
            if line.strip() and not line.lstrip().startswith("#"):
                yield f"{table}:{number}", line.strip()


def to_value(text):
    try:
        number = float(text)
    except ValueError:
        return text
    return int(number) if number.is_integer() else number


def split_row(place, line):
    """The plain words of a row and its name=value options."""
    try:
        words = shlex.split(line)
    except ValueError as error:
        raise AssetError(place, error) from None
    pairs = (word.split("=", 1) for word in words if "=" in word)
    return [word for word in words if "=" not in word], {name: to_value(value) for name, value in pairs}
