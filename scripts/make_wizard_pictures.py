#!/usr/bin/python3
"""Draws the looping pictures of the animation wizard, twenty frames for each kind of motion.

Run from the repository's root; it rewrites src/desktop/resources/ui/wizard/*/*.png.
"""
import math
import os

from PIL import Image, ImageDraw

SIZE = 128
FRAMES = 20
SCALE = 4  # drawn larger, then reduced, for smooth edges
ROOT = os.path.join("src", "desktop", "resources", "ui", "wizard")

BLUE = (59, 117, 186)
GREY = (150, 150, 150)
DARK = (60, 60, 60)
CUBE = [(x, y, z) for x in (-1, 1) for y in (-1, 1) for z in (-1, 1)]
FACES = [(0, 1, 3, 2), (4, 6, 7, 5), (0, 4, 5, 1), (2, 3, 7, 6), (0, 2, 6, 4), (1, 5, 7, 3)]


def rotate_y(p, a):
    x, y, z = p
    return (x * math.cos(a) + z * math.sin(a), y, -x * math.sin(a) + z * math.cos(a))


def rotate_x(p, a):
    x, y, z = p
    return (x, y * math.cos(a) - z * math.sin(a), y * math.sin(a) + z * math.cos(a))


class View:
    """A camera that looks at the origin from `azimuth` and `elevation` at `distance`."""

    def __init__(self, azimuth=0.6, elevation=0.45, distance=9.0, shift=(0.0, 0.0)):
        self.azimuth, self.elevation, self.distance, self.shift = azimuth, elevation, distance, shift

    def camera_space(self, p):
        p = rotate_y(p, -self.azimuth)
        p = rotate_x(p, self.elevation)
        return (p[0] - self.shift[0], p[1] - self.shift[1], p[2] - self.distance)

    def project(self, p):
        x, y, z = self.camera_space(p)
        f = 2.6 * SIZE * SCALE / 10
        return (SIZE * SCALE / 2 + f * x / -z * 4.5, SIZE * SCALE * 0.55 - f * y / -z * 4.5)


def draw_floor(draw, view, radius=2.2, y=-1.0):
    ring = [view.project((radius * math.cos(t), y, radius * math.sin(t))) for t in
            [i * 2 * math.pi / 48 for i in range(48)]]
    draw.polygon(ring, fill=(225, 225, 225, 255), outline=GREY + (255,))


def draw_box(draw, view, transform, colour=BLUE):
    points = [transform(p) for p in CUBE]
    faces = []
    for face in FACES:
        corners = [points[i] for i in face]
        depth = sum(view.camera_space(c)[2] for c in corners) / 4
        a, b, c = (view.camera_space(corners[i]) for i in range(3))
        u = [b[i] - a[i] for i in range(3)]
        v = [c[i] - a[i] for i in range(3)]
        normal = (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])
        length = math.sqrt(sum(n * n for n in normal)) or 1
        light = 0.55 + 0.45 * abs(normal[2] + 0.4 * normal[1]) / length
        faces.append((depth, [view.project(c) for c in corners], light))
    for _, corners, light in sorted(faces, key=lambda f: f[0]):
        shade = tuple(int(c * light) for c in colour) + (255,)
        draw.polygon(corners, fill=shade, outline=DARK + (255,))


def draw_camera(draw, at, facing, size=1.0):
    """A small camera symbol at the picture point `at`, its lens towards `facing` (radians in the picture)."""
    x, y = at
    s = 11 * SCALE * size
    c, d = math.cos(facing), math.sin(facing)
    body = [(x - s * c + s * 0.7 * d, y - s * d - s * 0.7 * c), (x + s * 0.4 * c + s * 0.7 * d, y + s * 0.4 * d - s * 0.7 * c),
            (x + s * 0.4 * c - s * 0.7 * d, y + s * 0.4 * d + s * 0.7 * c), (x - s * c - s * 0.7 * d, y - s * d + s * 0.7 * c)]
    lens = [(x + s * 0.4 * c, y + s * 0.4 * d), (x + s * c + s * 0.5 * d, y + s * d - s * 0.5 * c),
            (x + s * c - s * 0.5 * d, y + s * d + s * 0.5 * c)]
    draw.polygon(body, fill=DARK + (255,))
    draw.polygon(lens, fill=DARK + (255,))


def frame(kind, t):
    """Frame at progress t from 0 to 1."""
    image = Image.new("RGBA", (SIZE * SCALE, SIZE * SCALE), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    ease = 0.5 - 0.5 * math.cos(math.pi * t)
    if kind == "turntable":
        view = View()
        draw_floor(draw, view)
        draw_box(draw, view, lambda p: rotate_y((p[0] * 0.9, p[1] * 0.7 - 0.3, p[2] * 0.9), 2 * math.pi * t))
    elif kind == "translate":
        view = View()
        draw_box(draw, view, lambda p: (p[0] * 0.6 - 1.1 + 2.2 * ease, p[1] * 0.7, p[2] * 0.7))
    elif kind == "rotate":
        view = View()
        draw_box(draw, view, lambda p: rotate_x((p[0] * 0.9, p[1] * 0.9, p[2] * 0.9), math.pi / 2 * ease))
    elif kind == "orbit":
        view = View(azimuth=0.6 + 2 * math.pi * t)
        draw_floor(draw, view)
        draw_box(draw, view, lambda p: (p[0] * 0.9, p[1] * 0.7 - 0.3, p[2] * 0.9))
        angle = 2 * math.pi * t
        draw_camera(draw, (SIZE * SCALE * (0.5 + 0.38 * math.cos(angle)), SIZE * SCALE * (0.14 + 0.06 * math.sin(angle))),
                    math.pi / 2 + angle * 0.0 + (math.pi if math.cos(angle) > 0 else 0), 0.7)
    elif kind == "zoom":
        view = View(distance=16 - 7 * ease)
        draw_box(draw, view, lambda p: (p[0] * 0.9, p[1] * 0.9, p[2] * 0.9))
    elif kind == "inclination":
        view = View(elevation=0.1 + 0.9 * ease)
        draw_floor(draw, view)
        draw_box(draw, view, lambda p: (p[0] * 0.9, p[1] * 0.7 - 0.3, p[2] * 0.9))
    elif kind == "cam_translate":
        view = View(shift=(-1.6 + 3.2 * ease, 0.0))
        draw_box(draw, view, lambda p: (p[0] * 0.8, p[1] * 0.8, p[2] * 0.8))
        draw_camera(draw, (SIZE * SCALE * (0.25 + 0.5 * ease), SIZE * SCALE * 0.1), math.pi / 2, 0.7)
    return image.resize((SIZE, SIZE), Image.LANCZOS)


def main():
    for kind in ("turntable", "translate", "rotate", "orbit", "zoom", "inclination", "cam_translate"):
        folder = os.path.join(ROOT, kind)
        os.makedirs(folder, exist_ok=True)
        loops = kind in ("turntable", "orbit")
        for index in range(FRAMES):
            t = index / FRAMES if loops else index / (FRAMES - 1)
            frame(kind, t).save(os.path.join(folder, "%s_%05d.png" % (kind, index)), optimize=True)


if __name__ == "__main__":
    main()
