"""Draws the VR viewer's buttons and its loading picture, as RGBA PNG files, into the folder given."""
import sys
from pathlib import Path

from PIL import Image, ImageDraw

SCALE = 4  # drawn larger, then reduced, for smooth edges
DARK = (30, 34, 40, 200)
LIGHT = (255, 255, 255, 235)
ACCENT = (255, 140, 40, 255)


def canvas(width, height):
    image = Image.new("RGBA", (width * SCALE, height * SCALE), (0, 0, 0, 0))
    return image, ImageDraw.Draw(image)


def finish(image, width, height, path):
    image.resize((width, height), Image.LANCZOS).save(path)


def corners(draw, width, height, inward):
    """Four corner marks, pointing out of the frame or into it."""
    s = SCALE
    margin, length, line = 8 * s, 7 * s, 3 * s
    for x, dx in ((margin, 1), (width * s - margin, -1)):
        for y, dy in ((margin - 2 * s, 1), (height * s - margin + 2 * s, -1)):
            if inward:
                x0, y0 = x + dx * length, y + dy * length
                draw.line([(x0, y), (x0, y0), (x, y0)], fill=LIGHT, width=line, joint="curve")
            else:
                draw.line([(x + dx * length, y), (x, y), (x, y + dy * length)], fill=LIGHT, width=line, joint="curve")


def size_button(path, inward):
    width, height = 38, 32
    image, draw = canvas(width, height)
    draw.rounded_rectangle([0, 0, width * SCALE - 1, height * SCALE - 1], radius=6 * SCALE, fill=DARK)
    corners(draw, width, height, inward)
    finish(image, width, height, path)


def play_button(path):
    side = 92
    image, draw = canvas(side, side)
    s = SCALE
    draw.ellipse([2 * s, 2 * s, (side - 2) * s, (side - 2) * s], fill=DARK, outline=LIGHT, width=3 * s)
    draw.polygon([(36 * s, 26 * s), (36 * s, 66 * s), (68 * s, 46 * s)], fill=LIGHT)
    finish(image, side, side, path)


def logo(path):
    """A lit sphere on its shadow: what the product renders."""
    side = 80
    image, draw = canvas(side, side)
    s = SCALE
    draw.ellipse([14 * s, 62 * s, 66 * s, 74 * s], fill=(0, 0, 0, 60))
    for step in range(40, 0, -1):
        t = step / 40
        shade = int(60 + 170 * (1 - t) ** 0.8)
        colour = (min(255, shade + 40), int(shade * 0.55) + 20, int(shade * 0.2), 255)
        radius = 30 * t * s
        cx, cy = 40 * s - (1 - t) * 8 * s, 36 * s - (1 - t) * 8 * s
        draw.ellipse([cx - radius, cy - radius, cx + radius, cy + radius], fill=colour)
    draw.ellipse([24 * s, 20 * s, 34 * s, 28 * s], fill=(255, 240, 220, 200))
    finish(image, side, side, path)


def main():
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    size_button(folder / "GoFullScreenIcon.png", inward=False)
    size_button(folder / "GoFixedSizeIcon.png", inward=True)
    play_button(folder / "play_arrow.png")
    logo(folder / "lum_logo.png")


if __name__ == "__main__":
    main()
