"""Fills a folder with a picture in every variant of every format, each with a file "<name>.expected" beside it.

That file holds floats: the tolerance, then RGBA for each pixel, top row first, as OpenImageIO reads the picture.
"""

import gzip
import os
import struct
import sys
import zlib

import numpy as np
import OpenImageIO as oiio

WIDTH, HEIGHT = 37, 22
BYTE_TOLERANCE = 0.6 / 255


def ramps(channels):
    x, y = np.meshgrid(np.linspace(0, 1, WIDTH), np.linspace(0, 1, HEIGHT))
    planes = {1: [x * y], 2: [x * y, 1 - x / 2], 3: [x, y, x > 0.5], 4: [x, y, x > 0.5, 1 - y / 2]}[channels]
    return np.dstack(planes).astype(np.float32)


def read(name):
    config = oiio.ImageSpec()
    config.attribute("oiio:UnassociatedAlpha", 1)
    return oiio.ImageInput.open(name, config).read_image(oiio.FLOAT)


def expect(name, tolerance, pixels=None):
    pixels = read(name) if pixels is None else pixels
    channels = pixels.shape[2]
    rgba = np.ones((HEIGHT, WIDTH, 4), np.float32)
    rgba[..., :3] = pixels[..., :3] if channels >= 3 else pixels[..., :1]
    if channels % 2 == 0:
        rgba[..., 3] = pixels[..., -1]
    np.append(np.float32(tolerance), rgba).astype(np.float32).tofile(name + ".expected")


def write(name, channels, kind="uint8", tolerance=BYTE_TOLERANCE, tile=0, origin=0, **attributes):
    spec = oiio.ImageSpec(WIDTH, HEIGHT, channels, kind)
    spec.channelnames = {1: ["Y"], 2: ["Y", "A"]}.get(channels, list("RGBA"[:channels]))
    spec.alpha_channel = channels - 1 if channels % 2 == 0 else -1
    spec.tile_width = spec.tile_height = tile
    spec.x = spec.y = origin
    spec.attribute("oiio:UnassociatedAlpha", 1)
    for key, value in attributes.items():
        spec.attribute(key.replace("__", ":"), value)
    output = oiio.ImageOutput.create(name)
    assert output.open(name, spec), output.geterror()
    output.write_image(ramps(channels) * (8 if kind in ("half", "float") else 1))
    output.close()
    expect(name, tolerance)


def write_bytes(name, content, tolerance, pixels=None):
    with open(name, "wb") as file:
        file.write(content)
    expect(name, tolerance, pixels)


def dds(flags, code, bits, masks, data):
    header = struct.pack("<4s7I44x", b"DDS ", 124, 0x1007, HEIGHT, WIDTH, 0, 0, 0)
    return header + struct.pack("<2I4s6I16x", 32, flags, code, bits, *masks, 0x1000) + data


def write_dds_files():
    blocks = np.random.default_rng(1).bytes(16 * 10 * 6)
    write_bytes("bc1.dds", dds(5, b"DXT1", 0, [0] * 4, blocks[: len(blocks) // 2]), 2.1 / 255)
    write_bytes("bc2.dds", dds(4, b"DXT3", 0, [0] * 4, blocks), 2.1 / 255)
    write_bytes("bc3.dds", dds(4, b"DXT5", 0, [0] * 4, blocks), 2.1 / 255)

    pixels = ramps(4)
    bgra = np.rint(pixels[..., [2, 1, 0, 3]] * 255).astype(np.uint8).tobytes()
    write_bytes("bgra.dds", dds(0x41, b"", 32, [0xFF0000, 0xFF00, 0xFF, 0xFF000000], bgra), BYTE_TOLERANCE, pixels)
    write_bytes("half.dds", dds(4, bytes([113]), 0, [0] * 4, pixels.astype(np.float16).tobytes()), 1e-3, pixels)
    write_bytes("float.dds", dds(4, b"DX10", 0, [0] * 4, struct.pack("<5I", 2, 3, 0, 1, 0) + pixels.tobytes()), 0, pixels)


def write_radiance_files():
    half_step = 8 / 128
    write("runs.hdr", 3, "float", half_step)
    with open("runs.hdr", "rb") as file:
        content = file.read()
    write_bytes("zlib.vhq", zlib.compress(content), half_step, read("runs.hdr"))
    write_bytes("gzip.vhq", gzip.compress(content), half_step, read("runs.hdr"))

    mantissas = np.rint(ramps(3) * 127 + 128).astype(np.uint8)
    flat = np.dstack([mantissas, np.full((HEIGHT, WIDTH), 128, np.uint8)])[::-1].tobytes()
    write_bytes("flat, bottom first.hdr", b"#?RGBE\n\n+Y 22 +X 37\n" + flat, 0, (mantissas + 0.5) / 256)


os.chdir(sys.argv[1])
for channels in (1, 2, 3, 4):
    write(f"{channels}.png", channels)
    write(f"{channels}.tif", channels)
for compression in ("none", "rle", "zips", "zip", "piz", "pxr24", "b44", "b44a", "dwaa", "dwab"):
    write(f"{compression}.exr", 3, "half", 0, compression=compression)
write("tiles.exr", 4, "float", 0, tile=16, origin=-5)
write("grey.exr", 1, "float", 0)
write("deep.png", 4, "uint16")
write("deep.tiff", 3, "uint16", planarconfig="separate")
write("tiles.tif", 4, "float", 0, tile=16)
write("half.tif", 3, "half", 0, tiff__half=1)
write("nibbles.tif", 1, oiio__BitsPerSample=4)
write("CAPITALS.JPG", 3)
write("grey.jpeg", 1)
write("plain.bmp", 3)
write("palette.gif", 3)
write("runs.tga", 4)
write("deep.ppm", 3, "uint16", oiio__BitsPerSample=16)
write("text.ppm", 3, pnm__binary=0)
write_dds_files()
write_radiance_files()
with open("4.png", "rb") as png:
    write_bytes("really a png.jpg", png.read(), BYTE_TOLERANCE, read("4.png"))
