"""Bakes the scores and effect recipes under assets/sound into Ogg files."""

import hashlib
import importlib
import pathlib
import shutil
import sys
import tempfile

import scores
from bank import Bank

TOOL = pathlib.Path(__file__).resolve().parent


def sources(assets):
    """Every track, jingle and script of effects."""
    patterns = ["music/*.abc", "jingles/*.abc", "effects/*.py"]
    return [source for pattern in patterns for source in (assets / "sound").glob(pattern)]


def bake(source, assets, out):
    """Bakes one source, unless the cache has it; returns the files that it read and wrote."""
    read = [source]
    if source.suffix == ".py":
        read += [assets / "kit" / "synth.py", assets / "kit" / "foley.py"]
    baker = [TOOL / "sounds.py", TOOL / "scores.py", TOOL / "bank.py"]
    entry = out / "sound-cache" / _content_hash(read + baker)
    if not entry.exists():
        _fill(entry, source, assets)
    (out / "sounds").mkdir(exist_ok=True)
    files = sorted(entry.iterdir())
    for file in files:
        shutil.copyfile(file, out / "sounds" / file.name)
    return read, [f"sounds/{file.name}" for file in files]


def _content_hash(files):
    digest = hashlib.sha256()
    for file in files:
        digest.update(f"{file.parent.name}/{file.name}".encode() + file.read_bytes())
    return digest.hexdigest()[:20]


def _fill(entry, source, assets):
    """Makes a cache entry in one rename, so that bakes sharing the cache never see half of it."""
    entry.parent.mkdir(exist_ok=True)
    with tempfile.TemporaryDirectory(dir=entry.parent) as scratch:
        draft = pathlib.Path(scratch) / "draft"
        draft.mkdir()
        _render(source, assets, Bank(draft))
        try:
            draft.rename(entry)
        except OSError:
            if not entry.exists():
                raise


def _render(source, assets, bank):
    if source.parent.name == "music":
        bank.music(source.stem, scores.perform_loop(source))
    elif source.parent.name == "jingles":
        bank.effect(source.stem, scores.perform(source).mean(axis=1))
    else:
        sys.path.insert(0, str(assets))
        importlib.import_module(f"sound.effects.{source.stem}").bake(bank)
