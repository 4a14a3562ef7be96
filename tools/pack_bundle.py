#!/usr/bin/env python3
"""Packs a folder into a scrambled bundle, and lists it in the catalogue beside that bundle."""

import argparse
import hashlib
import io
import itertools
import json
import zipfile
import zlib
from pathlib import Path

PROVIDER = "EncryptedAsset.Runtime.EncryptedBundleProvider"


def archive(folder):
    """The zip archive of every file below the folder. The same files give the same bytes."""
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as packed:
        for path in sorted(folder.rglob("*")):
            if path.is_file():
                entry = zipfile.ZipInfo(path.relative_to(folder).as_posix())
                packed.writestr(entry, path.read_bytes(), zipfile.ZIP_DEFLATED)
    return buffer.getvalue()


def scramble(data, application_id):
    """The operation that the game repeats to get the archive back."""
    key = hashlib.md5(application_id.encode()).hexdigest().upper().encode()
    return bytes(byte ^ key_byte for byte, key_byte in zip(data, itertools.cycle(key)))


def enlist(catalogue, location):
    """Adds the location to the catalogue file, in place of any of the same name."""
    locations = json.loads(catalogue.read_text()) if catalogue.exists() else []
    others = [other for other in locations if other["name"] != location["name"]]
    catalogue.write_text(json.dumps([*others, location], indent=2) + "\n")


def parse_arguments():
    """The command line."""
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path, help="what to pack; it names the bundle")
    parser.add_argument("--out", type=Path, required=True, help="the folder of the catalogue")
    parser.add_argument("--application-id", required=True, help="as in the game's settings")
    parser.add_argument("--timeout", type=float, default=10, help="seconds a download may stall")
    parser.add_argument("--retries", type=int, default=2)
    arguments = parser.parse_args()
    if not arguments.folder.is_dir():
        parser.error(f"{arguments.folder} is no folder")
    return arguments


def main():
    """Writes the bundle, then its line of the catalogue."""
    arguments = parse_arguments()
    name = arguments.folder.resolve().name
    data = archive(arguments.folder)
    arguments.out.mkdir(parents=True, exist_ok=True)
    bundle = arguments.out / f"{name}.bundle"
    bundle.write_bytes(scramble(data, arguments.application_id))
    options = {
        "bundleName": name,
        "hash": hashlib.md5(data).hexdigest(),
        "crc": zlib.crc32(data),
        "bundleSize": len(data),
        "timeout": arguments.timeout,
        "retryCount": arguments.retries,
    }
    location = {"name": name, "internalId": bundle.name, "provider": PROVIDER, "options": options}
    enlist(arguments.out / "catalogue.json", location)


if __name__ == "__main__":
    main()
