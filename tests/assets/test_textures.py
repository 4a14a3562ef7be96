"""The bake's textures: a texture of an earlier layout is written anew, with the same pixels."""

import pathlib
import struct
import sys
import tempfile
import unittest

import zstandard
from PIL import Image

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools" / "bake"))
import textures  # noqa: E402


def bands_of(texture):
    """The rows to a band, and each band unpacked, in the file's order."""
    data = texture.read_bytes()
    mark, size = struct.unpack_from("<II", data)
    assert mark == textures.TABLE_MARK
    rows, *sizes = struct.unpack_from(f"<{size // 4}I", data, 8)
    start, bands = 8 + size, []
    for packed in sizes:
        bands.append(zstandard.decompress(data[start : start + packed]))
        start += packed
    assert start == len(data)
    return rows, bands


class Textures(unittest.TestCase):
    def test_an_unbanded_texture_is_written_anew_with_the_same_levels(self):
        with tempfile.TemporaryDirectory() as folder:
            png = pathlib.Path(folder) / "picture.png"
            picture = Image.new("RGBA", (7, 150))
            picture.putdata([(x * 30, y, 0, (x * y) % 256) for y in range(150) for x in range(7)])
            picture.save(png)
            levels = [picture.convert("RGBa")]
            while len(levels) < textures.LEVELS:
                levels.append(levels[-1].reduce(2))
            # As earlier bakes wrote it: one frame for each level.
            texture = png.with_suffix(".texture")
            texture.write_bytes(b"".join(zstandard.compress(level.tobytes()) for level in levels))

            textures.write_if_missing(png)
            rows, bands = bands_of(texture)
            self.assertEqual(rows, textures.BAND_ROWS)
            # 150 rows make three bands at full size and two at half size.
            self.assertEqual(len(bands), 3 + 2 + 1 + 1)
            self.assertEqual(b"".join(bands), b"".join(level.tobytes() for level in levels))
            self.assertEqual(len(bands[0]), 4 * 7 * textures.BAND_ROWS)

            written = texture.stat().st_mtime_ns
            textures.write_if_missing(png)
            self.assertEqual(texture.stat().st_mtime_ns, written)


if __name__ == "__main__":
    unittest.main()
