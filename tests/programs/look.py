"""Looks at screenshots and pictures for the tour of the window: where a colour lies, how bright a spot is, whether
two pictures show the same view. Each command prints its finding, or fails with status 1."""

import sys

import numpy as np
from PIL import Image


def pixels(path):
    return np.asarray(Image.open(path).convert("RGB"), dtype=np.float32)


def colour_mask(picture, colour):
    r, g, b = picture[..., 0], picture[..., 1], picture[..., 2]
    if colour == "blue":
        return (b > 140) & (r < 90) & (g < 90)
    if colour == "red":
        return (r > 130) & (g < 70) & (b < 70)
    raise SystemExit(f"no colour is called {colour}")


def find(path, colour, minimum):
    """Prints the centre and the lowest point of the pixels of a colour, if there are at least `minimum` of them."""
    ys, xs = np.nonzero(colour_mask(pixels(path), colour))
    if len(xs) < int(minimum):
        return False
    print(int(xs.mean()), int(ys.mean()), int(xs[ys.argmax()]), int(ys.max()))
    return True


def count(path, colour):
    print(int(colour_mask(pixels(path), colour).sum()))
    return True


def brightness(path, x, y):
    """The mean of a box of 15 by 15 pixels."""
    x, y = int(x), int(y)
    print(int(pixels(path)[y - 7 : y + 8, x - 7 : x + 8].mean()))
    return True


def sky(path, x, y, width, height):
    """The region is blue sky: blue clearly above red."""
    x, y, width, height = map(int, (x, y, width, height))
    region = pixels(path)[y : y + height, x : x + width].reshape(-1, 3).mean(axis=0)
    return region[2] > region[0] + 25


def differs(first, second):
    """The two pictures show different things, not only different noise: their blurred forms differ."""
    small = [np.asarray(Image.open(p).convert("L").resize((40, 25), Image.BOX), dtype=np.float32) for p in (first, second)]
    if small[0].shape != small[1].shape:
        return True
    return np.abs(small[0] - small[1]).mean() > 4


def picture(path, width, height):
    """A picture of the asked size that shows something."""
    image = pixels(path)
    return image.shape[:2] == (int(height), int(width)) and image.std() > 10


commands = {"find": find, "count": count, "brightness": brightness, "sky": sky, "differs": differs, "picture": picture}
sys.exit(0 if commands[sys.argv[1]](*sys.argv[2:]) else 1)
