"""Writes the starter library: materials of every type in folders, textures, a label, backplates, a colour library and
an IES profile. make_library.py FOLDER"""

import math
import struct
import sys
import zlib
from pathlib import Path

import numpy as np


def shader(kind, parameters=""):
    return f'"{kind}" {{ {parameters} }}'


def plastic(colour, roughness=0.05):
    return shader("zev_plastic", f'"diffuse" {colour}, "roughness" {roughness}')


def bumped(bump, material):
    return shader("zev_bumpmap", f'"bumpmap" {bump}, "shader" {material}')


def picture(kind, file, parameters=""):
    return shader(kind, f'"texture" "{file}", {parameters}')


AROUND = '"project" 6, "shift_u" -0.5, "shift_v" -0.5, "scale_u" 0.125, "scale_v" 0.7'
ON_THE_FRONT = '"project" 2, "shift_u" -0.5, "shift_v" 0.95, "scale_u" 1.3, "scale_v" 0.65, "wrap" off, "two_sided" off'

MATERIALS = {
    "Metals": {
        "Chrome": shader("zev_metal", '"color" 0.95 0.95 0.95'),
        "Polished Steel": shader("zev_metal", '"color" 0.75 0.75 0.74, "roughness" 0.02'),
        "Brushed Aluminium": shader("zev_anisotropic", '"diffuse" 0.02 0.02 0.02, "specular" 0.9 0.9 0.9, '
                                    '"roughness_x" 0.3, "roughness_y" 0.03'),
        "Gold": shader("zev_metal", '"color" 1 0.77 0.34'),
        "Satin Gold": shader("zev_metal", '"color" 1 0.77 0.34, "roughness" 0.15'),
        "Copper": shader("zev_metal", '"color" 0.95 0.64 0.54, "roughness" 0.04'),
        "Brass": shader("zev_metal", '"color" 0.91 0.78 0.42, "roughness" 0.06'),
        "Silver": shader("zev_metal", '"color" 0.97 0.96 0.91'),
        "Titanium": shader("zev_metal", '"color" 0.54 0.5 0.46, "roughness" 0.1'),
    },
    "Plastics": {
        "Glossy White": plastic("0.8 0.8 0.8", 0.02),
        "Matte Black": plastic("0.02 0.02 0.02", 0.4),
        "Red ABS": plastic("0.55 0.03 0.02", 0.05),
        "Yellow": plastic("0.8 0.5 0.02", 0.05),
        "Soft Touch Blue": shader("zev_general", '"diffuse" 0.03 0.12 0.5, "specular" 1 1 1, "roughness" 0.2'),
        "Textured Black": bumped(shader("zev_noise", '"scale" 0.35, "bump_height" 0.2'),
                                 shader("zev_grainor_plastic", '"color" 0.03 0.03 0.035, "roughness" 0.15')),
        "Translucent Orange": shader("zev_translucent", '"diffuse" 0.9 0.55 0.2, "transmission" 1 0.35 0.05, '
                                     '"roughness" 0.1'),
        "Rubber": plastic("0.03 0.03 0.03", 0.6),
    },
    "Paints": {
        "Racing Red": shader("zev_paint", '"color" 0.55 0.03 0.02'),
        "Black Gloss": shader("zev_paint", '"color" 0.01 0.01 0.01'),
        "Blue Metallic": shader("metallic_paint", '"base" 0.01 0.03 0.15, "metal" 0.1 0.3 0.8, '
                                '"metal_roughness" 0.2, "metal_flake_size" 1.5, "metal_flake_visibility" 0.5'),
        "Silver Metallic": shader("metallic_paint", '"base" 0.2 0.2 0.21, "metal" 0.6 0.6 0.62, '
                                  '"metal_roughness" 0.25'),
        "Pearl White": shader("metallic_paint", '"base" 0.7 0.66 0.62, "metal" 0.5 0.45 0.45, '
                              '"metal_roughness" 0.2'),
        "Green Flip": shader("brisco_paint", '"_A" 70 130 110, "_B" 7 9 6, "_C" 3 1.5 7, "_set" on'),
        "Matte Grey Paint": shader("zev_diffuse", '"diffuse" 0.25 0.25 0.25'),
    },
    "Glass": {
        "Clear Glass": shader("zev_glass"),
        "Frosted Glass": shader("zev_glass", '"roughness" 0.15'),
        "Window Glass": shader("zev_window_glass", '"transmission" 0.75 0.92 0.85, "two sided" on'),
        "Green Bottle": shader("zev_glass_simple", '"color" 0.3 0.8 0.5'),
        "Coated Lens": shader("zev_thinfilm", '"ior" 1.8'),
        "Tinted Acrylic": shader("zev_advanced", '"diffuse" 0.01 0.04 0.035, "specular" 1 1 1, "roughness" 0.02, '
                                 '"specular_transmission" 0.3 0.85 0.75, "ior" 1.49'),
    },
    "Gems": {
        "Diamond": shader("zev_gem", '"abbe_number" 15.0'),
        "Ruby": shader("zev_gem", '"color" 0.9 0.05 0.1'),
        "Sapphire": shader("zev_gem", '"color" 0.1 0.2 0.9'),
        "Emerald": shader("zev_gem", '"color" 0.1 0.8 0.3'),
    },
    "Liquids": {
        "Water": shader("zev_liquid", '"color" 0.95 0.98 1, "transparency" 10'),
        "Orange Juice": shader("zev_liquid", '"color" 0.9 0.5 0.1, "transparency" 1.5'),
        "Red Wine": shader("zev_liquid", '"color" 0.45 0.02 0.05, "transparency" 0.5'),
        "Perfume": shader("zev_liquid", '"color" 0.95 0.5 0.1, "transparency" 0.8, "ior_out" 1.5'),
    },
    "Fabric": {
        "Red Velvet": shader("zev_velvet", '"diffuse" 0.12 0.003 0.03, "sheen" 0.7 0.2 0.3'),
        "Blue Velvet": shader("zev_velvet", '"diffuse" 0.01 0.02 0.1, "sheen" 0.3 0.4 0.8'),
        "Grey Cloth": shader("zev_diffuse", '"diffuse" 0.35 0.35 0.33'),
        "Denim": shader("zev_diffuse", '"diffuse" ! ' +
                        shader("zev_fractal_noise", '"color1" 0.1 0.16 0.35, "color2" 0.02 0.035 0.09')),
    },
    "Leather": {
        "Brown Leather": shader("zev_leather", '"color1" 0.2 0.07 0.025, "color2" 0.07 0.025 0.01, "scale" 1.5'),
        "Black Leather": shader("zev_leather", '"color1" 0.03 0.03 0.03, "color2" 0.01 0.01 0.01, "scale" 1.5'),
        "Grained Leather": bumped(shader("zev_leather_tex", '"scale" 2.5'),
                                  plastic("! " + shader("zev_leather_tex", '"scale" 2.5'), 0.25)),
    },
    "Stone": {
        "Granite": plastic("! " + shader("zev_granite")),
        "Marble": plastic("! " + shader("zev_marble"), 0.02),
        "Concrete": plastic("! " + shader("zev_noise"), 0.5),
        "Terrazzo": plastic("! " + shader("zev_fractal_noise"), 0.1),
    },
    "Wood": {
        "Oak": plastic("! " + shader("zev_wood"), 0.08),
        "Walnut": plastic("! " + shader("zev_wood", '"scale" 0.6'), 0.2),
        "Lacquered Pine": plastic("! " + shader("zev_wood", '"scale" 1.5'), 0.02),
    },
    "Lights": {
        "Light Panel": shader("zev_mesh_light", '"power" 70.0, "color" 0.7 0.85 1'),
        "Warm Bulb": shader("zev_point_light", '"power" 150.0, "color" 1 0.8 0.6'),
        "Spot": shader("zev_ies_light", '"file" "spot.ies"'),
        "Glowing Orange": shader("zev_emissive", '"color" 1 0.4 0.1, "intensity" 1.3'),
    },
    "Special": {
        "Flat Red": shader("zev_constant", '"color" 0.55 0.03 0.02'),
        "Toon Yellow": shader("zev_toon", '"color" 0.9 0.6 0.15, "contour width" 1.5'),
        "Wireframe": shader("show_wireframe"),
        "X-Ray": shader("zev_xray", '"color" 0.02 0.2 0.8'),
        "Cut Away": shader("zev_cutaway", '"color" 0.9 0.5 0.1'),
        "Shadow Catcher": shader("zev_ground", '"specular" 1 1 1, "roughness" 0.03'),
        "Labelled White": shader("zev_composite", '"shaders" [ ' + shader(
            "zev_advanced", '"diffuse" ! ' + picture("texture_rgba", "label.png", ON_THE_FRONT) +
            ', "specular" 1 1 1') + ", " + plastic("0.8 0.8 0.8", 0.02) + " ]"),
        "Striped": plastic("! " + picture("texture_rgb", "stripes.png", AROUND)),
        "Dotted Bump": bumped(picture("texture_bumpmap_normal", "dots.png", AROUND + ', "bump_scale" -4.0'),
                              plastic("0.75 0.75 0.72", 0.03)),
    },
}


def write_materials(folder):
    for group, materials in MATERIALS.items():
        (folder / group).mkdir(parents=True, exist_ok=True)
        for name, surface in materials.items():
            text = f'//--zev:mat:3--\n#define material "{name}" {{ surface {surface} }}\n'
            (folder / group / f"{name}.mtl").write_text(text, encoding="utf-8")


def write_png(path, pixels):
    """Pixels as an array of rows of RGB or RGBA bytes, top row first."""
    height, width, channels = pixels.shape
    rows = b"".join(b"\0" + pixels[y].astype(np.uint8).tobytes() for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    colour_type = 6 if channels == 4 else 2
    header = struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)
    Path(path).write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) +
                           chunk(b"IEND", b""))


def grid(width, height):
    """The centres of the pixels, from 0 to 1, top row first."""
    v, u = np.meshgrid((np.arange(height) + 0.5) / height, (np.arange(width) + 0.5) / width, indexing="ij")
    return u, v


def mix(a, b, t):
    t = np.clip(t, 0, 1)[..., None]
    return np.array(a) * (1 - t) + np.array(b) * t


def write_textures(folder):
    folder.mkdir(parents=True, exist_ok=True)
    u, v = grid(128, 128)
    write_png(folder / "checks.png", np.where(((u < 0.5) == (v < 0.5))[..., None], 190, 140).repeat(3, -1))
    write_png(folder / "stripes.png", np.where(((u + v) % 0.5 < 0.25)[..., None], [20, 110, 130], [235, 230, 215]))
    from_centre = np.hypot(2 * u % 1 - 0.5, 2 * v % 1 - 0.5) / 0.4
    write_png(folder / "dots.png", (255 * np.maximum(0, 1 - from_centre**2))[..., None].repeat(3, -1))

    u, v = grid(256, 256)
    weave = (np.floor(u * 16) + np.floor(v * 16)) % 2
    along = np.where(weave == 1, u * 16 % 1, v * 16 % 1)
    shade = 20 + 45 * np.sin(np.pi * along)
    write_png(folder / "carbon fibre.png", np.stack([shade, shade, shade + 4], -1))
    rng = np.random.default_rng(7)
    streaks = np.cumsum(rng.normal(0, 1, 256))
    shade = 150 + 25 * (streaks - streaks.mean()) / streaks.std()
    shade = np.broadcast_to(shade[:, None], (256, 256)) + rng.normal(0, 6, (256, 256))
    write_png(folder / "brushed metal.png", np.clip(np.stack([shade, shade, shade + 3], -1), 0, 255))

    labels = folder / "Labels"
    labels.mkdir(exist_ok=True)
    u, v = grid(512, 256)
    x, y = u * 512, v * 256
    corner = np.hypot(np.maximum(np.abs(x - 256) - 168, 0), np.maximum(np.abs(y - 128) - 40, 0))
    badge = np.clip(80.5 - corner, 0, 1)
    ring = np.clip(1 - np.abs(np.hypot(x - 110, y - 128) - 55) / 6, 0, 1)
    bar = ((x > 200) & (x < 430) & (np.abs(y - 108) < 12)) | ((x > 200) & (x < 370) & (np.abs(y - 150) < 9))
    white = np.maximum(ring, bar)
    colour = mix([190, 30, 30], [255, 255, 255], white)
    write_png(labels / "label.png", np.concatenate([colour, 255 * badge[..., None]], -1))


def write_backplates(folder):
    folder.mkdir(parents=True, exist_ok=True)
    u, v = grid(1280, 720)
    write_png(folder / "Studio Grey.png", mix([235, 235, 238], [120, 120, 126], v**1.5))
    write_png(folder / "Warm Vignette.png",
              mix([250, 240, 225], [90, 70, 55], np.hypot(u - 0.5, v - 0.45) * 1.4))
    sky = mix([70, 120, 200], [200, 220, 240], v / 0.65)
    write_png(folder / "Blue Sky.png",
              np.where((v < 0.65)[..., None], sky, mix([120, 130, 110], [80, 85, 70], (v - 0.65) / 0.35)))
    wall = mix([245, 245, 245], [215, 215, 215], v / 0.6)
    table = mix([150, 110, 80], [95, 60, 40], (v - 0.6) / 0.4)
    edge = np.clip((v - 0.6) * 200 + 0.5, 0, 1)[..., None]
    write_png(folder / "Table Top.png", wall * (1 - edge) + table * edge)


def xyz(srgb):
    """XYZ (D65, white at Y = 100) of an sRGB colour given in bytes, as the program's colours hold it: in floats."""
    linear = [100 * (((c / 255 + 0.055) / 1.055) ** 2.4 if c / 255 > 0.04045 else c / 255 / 12.92) for c in srgb]
    r, g, b = linear
    values = (0.412453 * r + 0.357580 * g + 0.180423 * b, 0.212671 * r + 0.715160 * g + 0.072169 * b,
              0.019334 * r + 0.119193 * g + 0.950227 * b)
    return tuple(struct.unpack(">f", struct.pack(">f", v))[0] for v in values)


def string(text):
    data = text.encode("utf-16-be")
    return struct.pack(">I", len(data)) + data


COLOURS = {
    "Lumetra Colors": {
        "Basics": [("White", (245, 245, 245)), ("Black", (16, 16, 16)), ("Red", (200, 20, 20)),
                   ("Orange", (240, 120, 20)), ("Yellow", (245, 200, 20)), ("Green", (30, 150, 60)),
                   ("Blue", (20, 70, 180)), ("Violet", (110, 40, 160))],
        "Greys": [(f"Grey {level}", (level, level, level)) for level in (32, 64, 96, 128, 160, 192, 224)],
        "Car Paints": [("Racing Red", (190, 10, 20)), ("British Green", (0, 66, 37)), ("Signal Yellow", (250, 200, 0)),
                       ("Midnight Blue", (20, 30, 70)), ("Gunmetal", (83, 86, 90))],
    }
}


def write_colours(folder):
    folder.mkdir(parents=True, exist_ok=True)
    for library, groups in COLOURS.items():
        data = struct.pack(">IhB", 0xA0B0F1F1, 3, 0) + string(library) + struct.pack(">I", 0)
        data += struct.pack(">I", len(groups))
        for group, colours in groups.items():
            data += string(group) + struct.pack(">I", len(colours))
            for name, srgb in colours:
                data += string(name) + struct.pack(">i3d", 1, *xyz(srgb))
            data += struct.pack(">I", 0)
        (folder / f"{library}.vlq").write_bytes(data)


def write_ies(folder):
    """A spot of 60 degrees: full intensity within 20 degrees of its axis, falling smoothly to none at 35."""
    folder.mkdir(parents=True, exist_ok=True)
    angles = list(range(0, 95, 5))
    candela = [round(1000 * (1 if a <= 20 else max(0.0, math.cos(math.pi / 2 * (a - 20) / 15)) if a < 35 else 0), 1)
               for a in angles]
    lines = ["IESNA:LM-63-2002", "[TEST] Lumetra starter content", "[MANUFAC] Lumetra", "[LUMCAT] SPOT-60",
             "[LUMINAIRE] Spot, 60 degrees", "TILT=NONE",
             f"1 1000 1 {len(angles)} 1 1 2 0.1 0.1 0.05", "1.0 1.0 40",
             " ".join(map(str, angles)), "0", " ".join(map(str, candela))]
    (folder / "spot.ies").write_text("\r\n".join(lines) + "\r\n", encoding="ascii")


if __name__ == "__main__":
    root = Path(sys.argv[1])
    write_materials(root / "Materials")
    write_textures(root / "Textures")
    write_backplates(root / "Backplates")
    write_colours(root / "Colors")
    write_ies(root / "Textures" / "IES")
