"""Draws the VR wizard's looping pictures: a shaded cube seen along the path that each kind of VR output takes
around it, 20 frames a kind, as "<kind>/Wizard Cube.<n>.png" in the folder given."""
import math
import sys
from pathlib import Path

from PIL import Image, ImageDraw

SIZE = 160
SCALE = 3  # drawn larger, then reduced, for smooth edges
FRAMES = 20
FACE_COLOURS = [(232, 122, 44), (70, 130, 200), (96, 178, 90), (220, 196, 64), (170, 90, 190), (200, 70, 80)]
LIGHT = (0.4, 0.8, 0.45)

# Each kind: the azimuth and the inclination of the view, in degrees, for a frame's phase from 0 to 1.
KINDS = {
    "full": lambda t: (360 * t, 70 * math.sin(2 * math.pi * t)),
    "hemi": lambda t: (360 * t, 40 + 38 * math.sin(2 * math.pi * t)),
    "tumble": lambda t: (360 * t, 360 * t),
    "custom": lambda t: (-60 + 120 * abs(2 * t - 1), 25 + 20 * math.sin(4 * math.pi * t)),
}

CORNERS = [(x, y, z) for x in (-1, 1) for y in (-1, 1) for z in (-1, 1)]
FACES = [  # corner indices, counter-clockwise seen from outside
    (0, 1, 3, 2), (4, 6, 7, 5), (0, 4, 5, 1), (2, 3, 7, 6), (0, 2, 6, 4), (1, 5, 7, 3)]


def rotate(point, azimuth, inclination):
    x, y, z = point
    a, i = math.radians(azimuth), math.radians(inclination)
    x, z = x * math.cos(a) - z * math.sin(a), x * math.sin(a) + z * math.cos(a)
    y, z = y * math.cos(i) - z * math.sin(i), y * math.sin(i) + z * math.cos(i)
    return x, y, z


def normal(points):
    (ax, ay, az), (bx, by, bz), (cx, cy, cz) = points[0], points[1], points[2]
    ux, uy, uz = bx - ax, by - ay, bz - az
    vx, vy, vz = cx - ax, cy - ay, cz - az
    nx, ny, nz = uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx
    length = math.sqrt(nx * nx + ny * ny + nz * nz) or 1
    return nx / length, ny / length, nz / length


def draw_frame(azimuth, inclination):
    side = SIZE * SCALE
    image = Image.new("RGBA", (side, side), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    draw.ellipse([side * 0.2, side * 0.84, side * 0.8, side * 0.94], fill=(0, 0, 0, 60))
    corners = [rotate(c, azimuth, inclination) for c in CORNERS]
    distance = 5.0
    focal = side * 0.9

    def project(p):
        x, y, z = p
        w = focal / (distance - z)
        return side / 2 + x * w, side / 2 - y * w

    faces = []
    for index, face in enumerate(FACES):
        points = [corners[i] for i in face]
        n = normal(points)
        if n[2] <= 0:  # facing away from the viewer
            continue
        depth = sum(p[2] for p in points) / 4
        shade = 0.45 + 0.55 * max(0.0, n[0] * LIGHT[0] + n[1] * LIGHT[1] + n[2] * LIGHT[2])
        colour = tuple(min(255, int(c * shade)) for c in FACE_COLOURS[index]) + (255,)
        faces.append((depth, [project(p) for p in points], colour))
    for _, polygon, colour in sorted(faces):
        draw.polygon(polygon, fill=colour, outline=(30, 30, 30, 255))
    return image.resize((SIZE, SIZE), Image.LANCZOS)


def main(folder):
    for kind, path in KINDS.items():
        target = Path(folder) / kind
        target.mkdir(parents=True, exist_ok=True)
        for frame in range(FRAMES):
            azimuth, inclination = path(frame / FRAMES)
            draw_frame(azimuth + 30, inclination).save(target / f"Wizard Cube.{frame}.png")


if __name__ == "__main__":
    main(sys.argv[1])
