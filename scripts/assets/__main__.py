import argparse
import sys
from pathlib import Path

from .build import build
from .tables import AssetError


def main():
    parser = argparse.ArgumentParser(prog="assets", description="Builds the files that the app loads.")
    parser.add_argument("source", type=Path)
    parser.add_argument("target", type=Path)
    arguments = parser.parse_args()
    try:
        build(arguments.source.resolve(), arguments.target.resolve())
    except AssetError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
