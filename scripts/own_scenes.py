#!/usr/bin/python3
"""Scenes of our own of the yardstick's kinds, measured with the yardstick's own commands.

    scripts/own_scenes.py reference [scene ...] --references build/own_references
    scripts/own_scenes.py speed [scene ...] --references build/own_references
    scripts/own_scenes.py accuracy [scene ...] --references build/own_references

The yardstick's four scenes are samples: what counts is that any such scene renders rightly and fast. These are
others of the same kinds, above all of the two that lead least: skies that look photographed, with clouds, a glow
or a sun, and rooms lit by emitting panels. `reference` renders each with Cycles once (Blender must be installed);
`speed` and `accuracy` then compare Lumetra with it, as the yardstick does with its own. Run it from the project's
root after a release build; `--yardstick` names the yardstick's folder (default ../shared/yardstick).
"""

import argparse
import importlib.machinery
import importlib.util
import sys
from pathlib import Path

sys.dont_write_bytecode = True


def load_yardstick(folder):
    sys.path.insert(0, str(folder))
    loader = importlib.machinery.SourceFileLoader("yardstick", str(folder / "yardstick"))
    spec = importlib.util.spec_from_loader("yardstick", loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return module


def own_scenes(scenes):
    np = scenes.np
    Part, Scene = scenes.Part, scenes.Scene

    def directions(rows=512):
        polar, azimuth = np.meshgrid(
            (np.arange(rows) + 0.5) / rows * np.pi, ((np.arange(2 * rows) + 0.5) / rows - 1) * np.pi, indexing="ij"
        )
        return np.stack([np.sin(polar) * np.sin(azimuth), np.cos(polar), -np.sin(polar) * np.cos(azimuth)], -1)

    def clouds(rays, seed, scale, count=48):
        """Soft noise over the sphere, between 0 and 1: a sum of waves in random directions."""
        generator = np.random.default_rng(seed)
        field = np.zeros(rays.shape[:-1])
        for _ in range(count):
            axis = scenes.unit(generator.normal(size=3))
            frequency = scale * generator.uniform(0.5, 2.0)
            field += np.sin(frequency * (rays @ axis) + generator.uniform(0, 2 * np.pi)) / frequency
        field = (field - field.min()) / (field.max() - field.min())
        return np.clip((field - 0.45) * 3, 0, 1)

    def glow(rays, direction, width_degrees, radiance):
        off_axis = np.degrees(np.arccos(np.clip(rays @ scenes.unit(np.array(direction, float)), -1, 1)))
        return np.exp(-((off_axis / width_degrees) ** 2))[..., None] * np.array(radiance)

    def disc(rays, direction, radius_degrees, radiance):
        off_axis = np.degrees(np.arccos(np.clip(rays @ scenes.unit(np.array(direction, float)), -1, 1)))
        return np.clip((radius_degrees - off_axis) / (0.25 * radius_degrees), 0, 1)[..., None] * np.array(radiance)

    def ground(rays, colour):
        """Below the horizon a photograph shows the ground: dark, with a little of the sky's colour."""
        below = np.clip(-rays[..., 1:2] * 8, 0, 1)
        return below, below * np.array(colour)

    def box(centre, half):
        """A closed box of six faces, each facing out."""
        centre, half = np.array(centre, float), np.array(half, float)
        vertices, normals, triangles = [], [], []
        for axis in range(3):
            for sign in (-1, 1):
                a, b = [i for i in range(3) if i != axis]
                u, v = np.zeros(3), np.zeros(3)
                u[a], v[b] = half[a], half[b]
                face_centre = centre.copy()
                face_centre[axis] += sign * half[axis]
                face = scenes.quad(face_centre, u, v)
                if np.dot(face[1][0], face_centre - centre) < 0:
                    face = scenes.quad(face_centre, v, u)
                triangles.append(face[2] + sum(len(x) for x in vertices))
                vertices.append(face[0])
                normals.append(face[1])
        return np.concatenate(vertices), np.concatenate(normals), np.concatenate(triangles)

    def still_life(shiny, glass=False):
        parts = [
            Part("floor", scenes.floor(8), "diffuse", (0.45, 0.45, 0.45)),
            Part("plinth", box((0.6, 0.35, -0.3), (1.1, 0.35, 0.8)), "diffuse", (0.85, 0.85, 0.82)),
            Part("ball", scenes.sphere((-1.6, 0.55, 0.9), 0.55), "diffuse", (0.7, 0.08, 0.06)),
            Part("box", box((-2.2, 0.4, -0.9), (0.4, 0.4, 0.4)), "diffuse", (0.1, 0.2, 0.6)),
            Part("knot", scenes.knot((0.6, 1.3, -0.3), 0.35, 400, 32), shiny, (0.9, 0.9, 0.9)),
        ]
        if glass:
            parts.append(Part("glass", scenes.sphere((1.6, 0.45, 1.2), 0.45), "glass", (1.0, 1.0, 1.0)))
        return parts

    def overcast():
        """Grey clouds over all the sky, and a broad glow where the sun stands behind them."""
        rays = directions(1024)
        cover = clouds(rays, 3, 9)
        base = (0.55 + 0.25 * rays[..., 1:2]) * np.array((0.62, 0.66, 0.72))
        sky = base * (0.7 + 0.6 * cover[..., None]) + glow(rays, (0.6, 0.55, -0.55), 22, (6.5, 6.2, 5.6))
        below, floor_light = ground(rays, (0.09, 0.085, 0.08))
        image = sky * (1 - below) + floor_light
        return Scene(still_life("mirror"), image.astype(np.float32), (3.2, 3.0, 7.0), (-0.2, 0.6, 0))

    def overcast_low_glow():
        """Thinner clouds of another shape, and a narrower, brighter glow low over the horizon."""
        rays = directions(1024)
        cover = clouds(rays, 7, 5)
        base = (0.45 + 0.3 * rays[..., 1:2]) * np.array((0.6, 0.65, 0.75))
        sky = base * (0.5 + 0.9 * cover[..., None]) + glow(rays, (-0.7, 0.25, -0.6), 12, (14, 12.5, 10))
        below, floor_light = ground(rays, (0.07, 0.07, 0.065))
        image = sky * (1 - below) + floor_light
        return Scene(still_life("mirror"), image.astype(np.float32), (-2.8, 2.4, 6.6), (0.0, 0.6, -0.2))

    def overcast_heavy():
        """Dense, dim cloud over the whole sky and a very broad glow high up; a matte knot among the matte parts."""
        rays = directions(1024)
        cover = clouds(rays, 13, 14)
        base = (0.3 + 0.15 * rays[..., 1:2]) * np.array((0.66, 0.68, 0.7))
        sky = base * (0.85 + 0.3 * cover[..., None]) + glow(rays, (0.2, 0.9, 0.3), 45, (1.6, 1.55, 1.45))
        below, floor_light = ground(rays, (0.05, 0.05, 0.05))
        image = sky * (1 - below) + floor_light
        return Scene(still_life("diffuse"), image.astype(np.float32), (3.6, 2.2, 6.2), (-0.3, 0.5, 0))

    def late_sky():
        """A clear evening sky with bright broken clouds low down, lit windows under the horizon and a low sun."""
        rays = directions(1024)
        height = np.clip(rays[..., 1:2], 0, 1)
        base = np.array((0.25, 0.4, 0.75)) * (0.4 + 0.6 * height) + np.array((1.2, 0.7, 0.35)) * (1 - height) ** 6
        low = np.exp(-(((rays[..., 1:2] - 0.12) / 0.08) ** 2))
        broken = clouds(rays, 11, 22)[..., None] * low * np.array((2.4, 1.9, 1.4))
        sun = disc(rays, (-0.8, 0.25, -0.5), 2.5, (300, 240, 170))
        below, floor_light = ground(rays, (0.03, 0.03, 0.035))
        windows = (clouds(rays, 5, 60)[..., None] > 0.8) * (rays[..., 1:2] > -0.1) * below * np.array((4, 3, 1.6))
        image = (base + broken + sun) * (1 - below) + floor_light + windows
        return Scene(still_life("mirror"), image.astype(np.float32), (3.2, 3.0, 7.0), (-0.2, 0.6, 0))

    def overcast_glass():
        """The overcast sky, with a glass ball: its shadow differs from Cycles' unless focused caustics are on."""
        scene = overcast()
        scene.parts = still_life("mirror", glass=True)
        return scene

    def dark_room():
        """A room lit by one small panel under its ceiling, with a mirror ball and a dim window of sky."""
        rays = directions(256)
        image = (0.02 + 0.01 * rays[..., 1:2]) * np.ones(3)
        room = 4.0
        parts = [
            Part("floor", scenes.floor(room), "diffuse", (0.5, 0.48, 0.45)),
            Part("back", scenes.quad((0, room, -room), (room, 0, 0), (0, room, 0)), "diffuse", (0.7, 0.7, 0.7)),
            Part("left", scenes.quad((-room, room, 0), (0, 0, room), (0, room, 0)), "diffuse", (0.6, 0.3, 0.2)),
            Part("right", scenes.quad((room, room, 0), (0, room, 0), (0, 0, room)), "diffuse", (0.2, 0.35, 0.6)),
            Part("ceiling", scenes.quad((0, 2 * room, 0), (0, 0, room), (room, 0, 0)), "diffuse", (0.7, 0.7, 0.7)),
            Part("panel", scenes.quad((0.5, 2 * room - 0.05, -0.5), (0, 0, 0.6), (0.6, 0, 0)), "emissive", (40, 38, 34)),
            Part("mirror", scenes.sphere((1.2, 0.8, 0.3), 0.8), "mirror", (0.95, 0.95, 0.95)),
            Part("ball", scenes.sphere((-1.4, 0.6, 0.8), 0.6), "diffuse", (0.8, 0.7, 0.3)),
            Part("knot", scenes.knot((-0.6, 1.2, -1.6), 0.35, 400, 32), "diffuse", (0.3, 0.7, 0.4)),
        ]
        return Scene(parts, image.astype(np.float32), (0.0, 3.5, 9.5), (0, 1.4, 0), 55.0)

    def strip():
        """A long thin tilted emitting strip over a knot, a box and a chrome ball, under a dim sky."""
        rays = directions(256)
        image = (0.05 + 0.03 * rays[..., 1:2]) * np.array((0.8, 0.9, 1.0))
        parts = [
            Part("floor", scenes.floor(6), "diffuse", (0.55, 0.55, 0.55)),
            Part("strip", scenes.quad((0, 2.6, 0.2), (1.8, 0.3, 0), (0, 0.02, 0.035)), "emissive", (60, 58, 55)),
            Part("knot", scenes.knot((-0.6, 0.74, 0), 0.45, 500, 40), "diffuse", (0.8, 0.3, 0.12)),
            Part("box", box((1.6, 0.45, -0.6), (0.45, 0.45, 0.45)), "diffuse", (0.25, 0.5, 0.3)),
            Part("chrome", scenes.sphere((1.3, 0.5, 1.1), 0.5), "mirror", (0.9, 0.9, 0.9)),
        ]
        return Scene(parts, image.astype(np.float32), (2.5, 3.6, 7.5), (0.2, 0.6, 0))

    def softboxes():
        """A product shot: two large panels close to the parts, one above and one at the side, a white card, a dim sky."""
        rays = directions(256)
        image = (0.03 + 0.02 * rays[..., 1:2]) * np.array((1.0, 0.95, 0.9))
        parts = [
            Part("floor", scenes.floor(6), "diffuse", (0.6, 0.6, 0.62)),
            Part("plinth", box((0, 0.3, 0), (0.9, 0.3, 0.6)), "diffuse", (0.9, 0.9, 0.88)),
            Part("knot", scenes.knot((-0.3, 0.85, 0), 0.14, 400, 32), "mirror", (0.85, 0.8, 0.7)),
            Part("cube", box((0.5, 0.78, 0.15), (0.18, 0.18, 0.18)), "diffuse", (0.15, 0.3, 0.7)),
            Part("ball", scenes.sphere((0.35, 0.78, -0.35), 0.18), "diffuse", (0.8, 0.15, 0.1)),
            Part("top", scenes.quad((0, 2.1, 0), (0, 0, 0.6), (0.8, 0, 0)), "emissive", (5, 5, 4.7)),
            Part("side", scenes.quad((-1.6, 1.0, 0.3), (0, 0.6, 0), (0.15, 0, 0.9)), "emissive", (3, 3.1, 3.3)),
            Part("card", scenes.quad((1.6, 0.9, 0.2), (0, 0, 0.8), (0, 0.7, 0)), "diffuse", (0.95, 0.95, 0.95)),
        ]
        return Scene(parts, image.astype(np.float32), (1.4, 2.2, 5.0), (0, 0.7, 0))

    def softbox_overhead():
        """One wide panel just above the parts and a narrow strip at the side, a mirror ball and a matte knot."""
        rays = directions(256)
        image = (0.02 + 0.02 * rays[..., 1:2]) * np.array((0.9, 0.95, 1.0))
        parts = [
            Part("floor", scenes.floor(6), "diffuse", (0.5, 0.5, 0.52)),
            Part("plinth", box((0, 0.25, 0), (1.0, 0.25, 0.7)), "diffuse", (0.85, 0.85, 0.85)),
            Part("knot", scenes.knot((-0.35, 0.8, 0.05), 0.16, 400, 32), "diffuse", (0.75, 0.55, 0.3)),
            Part("ball", scenes.sphere((0.45, 0.72, -0.1), 0.22), "mirror", (0.9, 0.9, 0.9)),
            Part("cube", box((0.35, 0.62, 0.42), (0.12, 0.12, 0.12)), "diffuse", (0.2, 0.5, 0.3)),
            Part("top", scenes.quad((0, 1.45, 0), (0, 0, 0.7), (0.9, 0, 0)), "emissive", (3.2, 3.2, 3.0)),
            Part("strip", scenes.quad((1.4, 0.9, 0), (0, 0.5, 0), (0, 0, 0.12)), "emissive", (9, 9, 9.5)),
        ]
        return Scene(parts, image.astype(np.float32), (-1.2, 1.9, 4.6), (0, 0.6, 0))

    def softboxes_far():
        """Two smaller, brighter panels farther from the parts, facing each other across them; a white back wall."""
        rays = directions(256)
        image = (0.04 + 0.02 * rays[..., 1:2]) * np.array((1.0, 0.97, 0.92))
        parts = [
            Part("floor", scenes.floor(6), "diffuse", (0.62, 0.6, 0.58)),
            Part("wall", scenes.quad((0, 1.5, -1.4), (2.5, 0, 0), (0, 1.5, 0)), "diffuse", (0.9, 0.9, 0.9)),
            Part("knot", scenes.knot((0.1, 0.55, 0), 0.2, 400, 32), "mirror", (0.85, 0.8, 0.7)),
            Part("ball", scenes.sphere((-0.7, 0.3, 0.4), 0.3), "diffuse", (0.15, 0.3, 0.75)),
            Part("cube", box((0.8, 0.25, 0.5), (0.25, 0.25, 0.25)), "diffuse", (0.8, 0.2, 0.1)),
            Part("left", scenes.quad((-2.2, 1.6, 0.6), (0, 0.3, 0), (0.1, 0, 0.3)), "emissive", (30, 29, 27)),
            Part("right", scenes.quad((2.2, 1.3, 0.8), (0, 0.25, 0), (-0.08, 0, 0.25)), "emissive", (22, 23, 25)),
        ]
        return Scene(parts, image.astype(np.float32), (0.3, 1.6, 5.2), (0, 0.5, 0))

    return {
        scene.__name__: scene
        for scene in (
            overcast,
            overcast_low_glow,
            overcast_heavy,
            late_sky,
            overcast_glass,
            dark_room,
            strip,
            softboxes,
            softbox_overhead,
            softboxes_far,
        )
    }


def main():
    parser = argparse.ArgumentParser(add_help=False)
    parser.add_argument("--yardstick", type=Path, default=Path("../shared/yardstick"))
    known, rest = parser.parse_known_args()
    yardstick = load_yardstick(known.yardstick.resolve())
    sys.argv = [sys.argv[0], *rest]
    yardstick.main(cases=own_scenes(yardstick.scenes), references=Path("build/own_references"))


if __name__ == "__main__":
    main()
