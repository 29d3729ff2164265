"""Generates Lumetra's studio environments as Radiance files: make_environments.py FOLDER"""

import sys
from dataclasses import dataclass
from pathlib import Path

import numpy as np

WIDTH, HEIGHT = 2048, 1024


@dataclass
class Softbox:
    """A rectangular lamp that faces the middle. Angles are in degrees; azimuth 0 lies towards -Z, 90 towards +X."""

    azimuth: float
    elevation: float
    width: float
    height: float
    radiance: float
    tint: tuple = (1.0, 1.0, 1.0)


@dataclass
class Studio:
    """A seamless backdrop, given as (elevation, radiance) from the floor to the ceiling, and its lamps."""

    backdrop: list
    softboxes: list


STUDIOS = {
    "startup.hdr": Studio(
        backdrop=[(-90, 0.62), (-30, 0.66), (-4, 0.60), (6, 0.42), (16, 0.16), (32, 0.06), (90, 0.05)],
        softboxes=[
            Softbox(-150, 58, 44, 34, 5.2, (1.0, 0.985, 0.96)),
            Softbox(20, 52, 60, 16, 2.8),
            Softbox(125, 30, 14, 36, 4.2, (0.96, 0.98, 1.0)),
            Softbox(-65, 30, 12, 36, 3.6),
        ],
    ),
    "Materials 2k.hdr": Studio(
        backdrop=[(-90, 0.45), (-20, 0.5), (-3, 0.42), (3, 0.2), (30, 0.12), (90, 0.1)],
        softboxes=[
            Softbox(35, 42, 38, 30, 7.5),
            Softbox(-70, 15, 14, 50, 4.5),
            Softbox(180, 55, 60, 18, 3.0),
        ],
    ),
    "Studio Soft.hdr": Studio(
        backdrop=[(-90, 0.8), (-25, 0.85), (-3, 0.8), (5, 0.6), (25, 0.45), (90, 0.4)],
        softboxes=[
            Softbox(0, 70, 90, 50, 3.2),
            Softbox(-90, 20, 40, 40, 1.6),
            Softbox(90, 20, 40, 40, 1.6),
        ],
    ),
    "Studio Strips.hdr": Studio(
        backdrop=[(-90, 0.08), (-20, 0.1), (-3, 0.08), (5, 0.04), (90, 0.02)],
        softboxes=[
            Softbox(-100, 25, 8, 70, 9.0),
            Softbox(100, 25, 8, 70, 9.0),
            Softbox(180, 40, 10, 60, 5.0, (0.95, 0.97, 1.0)),
            Softbox(0, 75, 70, 8, 4.0),
        ],
    ),
}


@dataclass
class Sky:
    """Daylight over a plain ground: an overcast sky, or a clear one with the sun at the given place."""

    overcast: bool
    sun_azimuth: float = 60
    sun_elevation: float = 35


SKIES = {"Overcast Sky.hdr": Sky(True), "Sunny Sky.hdr": Sky(False)}


def smooth_step(low, high, x):
    t = np.clip((x - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def direction(azimuth, elevation):
    azimuth, elevation = np.broadcast_arrays(np.radians(azimuth), np.radians(elevation))
    reach = np.cos(elevation)
    return np.stack([reach * np.sin(azimuth), np.sin(elevation), -reach * np.cos(azimuth)], -1)


def backdrop(profile, elevations):
    """The profile at each row, with its corners rounded off."""
    offsets = np.linspace(-6, 6, 25)
    weights = np.exp(-((offsets / 3) ** 2))
    return np.interp(elevations[:, None] + offsets, *zip(*profile)) @ weights / weights.sum()


def softbox(lamp, rays):
    """Cloth with a soft rim, brightest in the middle, where the bulb is behind it."""
    depth = np.maximum(rays @ direction(lamp.azimuth, lamp.elevation), 1e-6)
    x = rays @ direction(lamp.azimuth + 90, 0) / depth / np.tan(np.radians(lamp.width / 2))
    y = rays @ direction(lamp.azimuth, lamp.elevation + 90) / depth / np.tan(np.radians(lamp.height / 2))
    inside = smooth_step(1, 0.92, np.abs(x)) * smooth_step(1, 0.92, np.abs(y))
    glow = 0.7 + 0.45 * np.exp(-np.minimum(x * x + y * y, 50))
    return (lamp.radiance * inside * glow)[..., None] * np.array(lamp.tint)


def render(studio):
    """Linear radiance, top row first."""
    elevations = 90 - (np.arange(HEIGHT) + 0.5) / HEIGHT * 180
    azimuths = (np.arange(WIDTH) + 0.5) / WIDTH * 360 - 180
    rays = direction(azimuths[None, :], elevations[:, None])
    return backdrop(studio.backdrop, elevations)[:, None, None] + sum(softbox(lamp, rays) for lamp in studio.softboxes)


def render_sky(sky):
    """Linear radiance, top row first."""
    elevations = 90 - (np.arange(HEIGHT) + 0.5) / HEIGHT * 180
    azimuths = (np.arange(WIDTH) + 0.5) / WIDTH * 360 - 180
    rays = direction(azimuths[None, :], elevations[:, None])
    height = np.sin(np.radians(elevations))[:, None, None] * np.ones((1, WIDTH, 1))
    above = smooth_step(-0.01, 0.01, height)
    ground = np.array([0.3, 0.28, 0.24]) * (0.4 if sky.overcast else 0.9)
    if sky.overcast:
        # The standard overcast sky: three times as bright at the zenith as at the horizon.
        dome = 1.1 * (1 + 2 * np.maximum(height, 0)) / 3 * np.array([0.95, 0.97, 1.0])
    else:
        horizon_share = (1 - np.maximum(height, 0)) ** 3
        dome = np.array([0.12, 0.26, 0.65]) * (1 - horizon_share) + np.array([0.75, 0.85, 1.0]) * horizon_share
        sun = direction(sky.sun_azimuth, sky.sun_elevation)
        cosine = np.clip(rays @ sun, -1, 1)[..., None]
        angle = np.degrees(np.arccos(cosine))
        dome = dome + 0.6 * np.exp(-angle / 8) * np.array([1.0, 0.9, 0.75])
        dome = dome + 12000 * smooth_step(0.55, 0.45, angle) * np.array([1.0, 0.95, 0.88])
    return dome * above + ground * (1 - above)


def run_length_encode(values):
    starts = np.flatnonzero(np.diff(values, prepend=-1))
    encoded = bytearray()
    for value, length in zip(values[starts].tolist(), np.diff(starts, append=len(values)).tolist()):
        for done in range(0, length, 127):
            encoded += bytes((128 + min(length - done, 127), value))
    return encoded


def write_radiance(path, image):
    exponent = np.frexp(image.max(-1, keepdims=True))[1]
    rgbe = np.concatenate([np.ldexp(image, 8 - exponent), exponent + 128], -1).astype(int)
    with open(path, "wb") as file:
        file.write(f"#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y {HEIGHT} +X {WIDTH}\n".encode())
        for row in rgbe:
            file.write(bytes((2, 2, WIDTH >> 8, WIDTH & 255)))
            file.writelines(run_length_encode(channel) for channel in row.T)


if __name__ == "__main__":
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    for name, studio in STUDIOS.items():
        write_radiance(folder / name, render(studio))
    for name, sky in SKIES.items():
        write_radiance(folder / name, render_sky(sky))
