#!/usr/bin/env python3
"""Turns the PAM picture that SwapClock saves (bottom row first) into a PNG: ToPng.py FROM.pam TO.png"""
import struct
import sys
import zlib


def main(source, target):
    data = open(source, "rb").read()
    header, pixels = data.split(b"ENDHDR\n", 1)
    fields = dict(line.split(b" ", 1) for line in header.splitlines()[1:])
    width, height = int(fields[b"WIDTH"]), int(fields[b"HEIGHT"])
    stride = width * 4
    rows = [pixels[y * stride:(y + 1) * stride] for y in reversed(range(height))]
    raw = b"".join(b"\0" + row for row in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    with open(target, "wb") as png:
        png.write(b"\x89PNG\r\n\x1a\n")
        png.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        png.write(chunk(b"IDAT", zlib.compress(raw, 6)))
        png.write(chunk(b"IEND", b""))


if __name__ == "__main__":
    main(*sys.argv[1:3])
