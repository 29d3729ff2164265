#!/usr/bin/python3
"""Renders every material type and procedural texture on one test piece, and puts the pictures on one sheet.

    scripts/contact_sheet.py build/bin/lumetra4 docs/images/materials.jpg [--passes N] [--size N] [--only NAME ...]
"""

import argparse
import math
from pathlib import Path
import subprocess
import tempfile

from PIL import Image, ImageDraw, ImageFont

COLUMNS = 8
CAPTION_HEIGHT = 26
RED, BLUE, AMBER = "0.55 0.03 0.02", "0.03 0.12 0.5", "0.9 0.5 0.1"


def shader(kind, parameters=""):
    return f'"{kind}" {{ {parameters} }}'


def plastic(colour, roughness=0.0):
    return shader("zev_plastic", f'"diffuse" {colour}, "roughness" {roughness}')


def bumped(bump, material):
    return shader("zev_bumpmap", f'"bumpmap" {bump}, "shader" {material}')


def picture(kind, file, parameters):
    return shader(kind, f'"texture" "{file}", {parameters}')


def layered(layers, opacity_map=0):
    return shader("zev_composite", f'"opacity_map" {opacity_map}, "shaders" [ {", ".join(layers)} ]')


def layer(texture, parameters):
    return shader("zev_advanced", f'"diffuse" ! {texture}, {parameters}')


AROUND = '"project" 6, "shift_u" -0.5, "shift_v" -0.5, "scale_u" 0.125, "scale_v" 0.7'
ON_THE_FRONT = '"project" 2, "shift_u" -0.5, "shift_v" 0.95, "scale_u" 1.3, "scale_v" 0.65, "wrap" off, "two_sided" off'

SAMPLES = {
    "Advanced": shader("zev_advanced", '"diffuse" 0.05 0.3 0.25, "specular" 1 1 1, "roughness" 0.05, '
                       '"specular_transmission" 0.2 0.5 0.45, "roughness_transmission" 0.3'),
    "Anisotropic": shader("zev_anisotropic", '"diffuse" 0.1 0.1 0.1, "specular" 0.8 0.8 0.8, "roughness_x" 0.3, '
                          '"roughness_y" 0.03'),
    "Dielectric": shader("zev_glass"),
    "Dielectric, rough": shader("zev_glass", '"roughness" 0.15'),
    "Diffuse": shader("zev_diffuse", f'"diffuse" {RED}'),
    "Emissive": shader("zev_emissive", '"color" 1 0.4 0.1, "intensity" 1.3'),
    "Gem": shader("zev_gem", '"abbe_number" 15.0'),
    "General": shader("zev_general", f'"diffuse" {BLUE}, "specular" 1 1 1, "roughness" 0.2'),
    "Glass": shader("zev_window_glass", '"transmission" 0.75 0.92 0.85, "two sided" on'),
    "Leather": shader("zev_leather", '"color1" 0.2 0.07 0.025, "color2" 0.07 0.025 0.01, "scale" 1.5'),
    "Liquid": shader("zev_liquid", f'"color" {AMBER}, "transparency" 1.5'),
    "Metallic Paint": shader("metallic_paint", '"base" 0.01 0.03 0.15, "metal" 0.1 0.3 0.8, "metal_roughness" 0.2, '
                             '"metal_flake_size" 1.5, "metal_flake_visibility" 0.5'),
    "Metal": shader("zev_metal", '"color" 0.9 0.9 0.9'),
    "Metal, rough": shader("zev_metal", '"color" 1 0.77 0.34, "roughness" 0.15'),
    "Paint": shader("zev_paint", f'"color" {RED}'),
    "Plastic": plastic("0.8 0.5 0.02", 0.05),
    "Solid Glass": shader("zev_glass_simple", '"color" 0.3 0.8 0.5'),
    "Thin Film": shader("zev_thinfilm", '"ior" 1.8'),
    "Translucent": shader("zev_translucent", '"diffuse" 0.9 0.75 0.55, "transmission" 1 0.35 0.15, "roughness" 0.1'),
    "Velvet": shader("zev_velvet", '"diffuse" 0.12 0.003 0.03, "sheen" 0.7 0.2 0.3'),
    "Cut Away": plastic(BLUE),
    "Flat": shader("zev_constant", f'"color" {RED}'),
    "Ground": plastic(RED),
    "Toon": shader("zev_toon", '"color" 0.9 0.6 0.15, "contour width" 1.5'),
    "Wireframe": shader("show_wireframe"),
    "Xray": shader("zev_xray", '"color" 0.02 0.2 0.8'),
    "Point Light": plastic("0.7 0.7 0.7", 0.15),
    "IES Light": plastic("0.7 0.7 0.7", 0.15),
    "Area Light": plastic("0.7 0.7 0.7", 0.15),
    "Ombrel Paint": shader("brisco_paint", '"_A" 70 130 110, "_B" 7 9 6, "_C" 3 1.5 7'),
    "Grainor Plastic": bumped(shader("zev_noise", '"scale" 0.35, "bump_height" 0.2'),
                              shader("zev_grainor_plastic", '"color" 0.03 0.03 0.035, "roughness" 0.15')),
    "Granite": plastic("! " + shader("zev_granite")),
    "Leather texture": bumped(shader("zev_leather_tex", '"scale" 2.5'),
                              plastic("! " + shader("zev_leather_tex", '"scale" 2.5'), 0.25)),
    "Marble": plastic("! " + shader("zev_marble")),
    "Noise": plastic("! " + shader("zev_noise"), 0.3),
    "Fractal Noise": plastic("! " + shader("zev_fractal_noise"), 0.3),
    "Wood": plastic("! " + shader("zev_wood"), 0.08),
    "Texture and label": layered([
        layer(picture("texture_rgba", "label.png", ON_THE_FRONT), '"specular" 1 1 1'),
        plastic("! " + picture("texture_rgb", "stripes.png", AROUND))]),
    "Bump": bumped(picture("texture_bumpmap_normal", "dots.png", AROUND + ', "bump_scale" -4.0'),
                   plastic("0.75 0.75 0.72", 0.03)),
    "Cut-out": layered([
        layer(picture("texture_rgba", "dots.png", AROUND + ', "contrast" 20.0'),
              '"use_diffuse_map_alpha" on, "opacity_mode" 3'),
        plastic(BLUE)], opacity_map=1),
}

CHECKERED = shader("zev_diffuse", '"diffuse" ! ' + picture("texture_rgb", "checks.png", '"project" 1'))


def part(name, geometry, surface, placement=""):
    return f'object "{name}" {{ geometry {geometry} material "{name}" {{ surface {surface} }} {placement} }}\n'


def ball(name, surface, radius, centre):
    return part(name, '"sphere" {}', surface, f"transform {radius} 0 0 0 0 {radius} 0 0 0 0 {radius} 0 {centre} 1")


def mesh(vertices, triangles):
    points = ", ".join(" ".join(f"{value:.5f}" for value in vertex) for vertex in vertices)
    indices = ", ".join(str(index) for triangle in triangles for index in triangle)
    return f'"triangles" {{ "vertices" [ {points} ], "triangles" [ {indices} ], "smooth_angle" 30.0 }}'


def square(half_side, y=0.0, x=0.0, z=0.0, up=True):
    corners = [(x + a * half_side, y, z + b * half_side) for a, b in ((-1, 1), (-1, -1), (1, -1), (1, 1))]
    return mesh(corners if up else corners[::-1], [(0, 1, 2), (2, 3, 0)])


def test_piece(sides, steps):
    """A closed solid of revolution: a ball with a groove, on a foot."""

    def arc(start, end):
        count = max(1, round((end - start) / 180 * steps))
        angles = (math.radians(start + (end - start) * i / count) for i in range(count + 1))
        return [(math.cos(angle), 1.15 + math.sin(angle)) for angle in angles]

    lower, upper = arc(-58, -16), arc(-7, 90)
    groove = [(0.84, lower[-1][1]), (0.84, upper[0][1])]
    profile = [(0, 0.002), (0.85, 0.002), (0.85, 0.12), (0.79, 0.18), (0.53, 0.18)] + lower + groove + upper
    turns = [2 * math.pi * side / sides for side in range(sides)]
    vertices = [(radius * math.cos(turn), y, radius * math.sin(turn)) for radius, y in profile for turn in turns]
    triangles = []
    for ring in range(len(profile) - 1):
        for side in range(sides):
            a, b = ring * sides + side, ring * sides + (side + 1) % sides
            triangles += [(a, b, b + sides)] if ring > 0 else []
            triangles += [(a, b + sides, a + sides)] if ring < len(profile) - 2 else []
    return mesh(vertices, triangles)


LAMPS = {
    "Point Light": ball("Lamp", shader("zev_point_light", '"power" 150.0, "color" 1 0.8 0.6'), 0.1, "-1.7 2.6 1.6"),
    "IES Light": ball("Lamp", shader("zev_ies_light", '"file" "lamp.ies"'), 0.1, "-0.5 3.6 0.6"),
    "Area Light": part("Lamp", square(0.8, y=3.2, x=-1.5, z=1.2, up=False),
                       shader("zev_mesh_light", '"power" 70.0, "color" 0.7 0.85 1')),
}
TOOLS = {"Cut Away": ball("Tool", shader("zev_cutaway", f'"color" {AMBER}'), 0.75, "0.45 1.75 0.75")}
FLOORS = {"Ground": shader("zev_ground", '"specular" 1 1 1, "roughness" 0.03')}
COARSE = {"Wireframe": (20, 10), "Gem": (10, 5)}
DIM = {"Emissive", *LAMPS}


def job(name, environment, size, passes):
    contents = part("Piece", test_piece(*COARSE.get(name, (96, 64))), SAMPLES[name])
    contents += part("Floor", square(30), FLOORS.get(name, CHECKERED)) + LAMPS.get(name, "") + TOOLS.get(name, "")
    return f"""//---orvane:vor:4---
version 4
load "zevrtopt.so" {{
  "render_standalone" on, "no_wait" on, "use_realtime_renderer" on, "max_frames" {passes}, "effects" off,
  "detailed_indirect_illumination" on, "indirect_trace_level" 2, "realtime_trace_level" 16,
  "render_width" {size}, "render_height" {size}, "render_output_type" 5
}}
options {{ trace level 16 }}
camera "Camera" {{
  position 0 4.0 7.0 direction 0 -3.1 -7.0 up 0 1 0 fov 22
  reflection map "zev_envmap" {{ "file" "{environment}", "ground" off, "brightness" {0.1 if name in DIM else 1.0} }}
}}
group "Sample" {{
{contents}}}
image {{ resolution {size} {size} gamma 2.2 default graphics off default pic off output "sample.png" "png" "rgb" }}
"""


def font(size):
    return ImageFont.truetype("DejaVuSans.ttf", size)


def draw_pictures(folder):
    def generate(name, colour_at, size=128):
        image = Image.new("RGB", (size, size))
        image.putdata([colour_at((x + 0.5) / size, (y + 0.5) / size) for y in range(size) for x in range(size)])
        image.save(folder / name)

    def dot(u, v):
        from_centre = math.hypot(2 * u % 1 - 0.5, 2 * v % 1 - 0.5) / 0.4
        return (round(255 * max(0, 1 - from_centre**2)),) * 3

    generate("checks.png", lambda u, v: (190,) * 3 if (u < 0.5) == (v < 0.5) else (140,) * 3)
    generate("stripes.png", lambda u, v: (20, 110, 130) if (u + v) % 0.5 < 0.25 else (235, 230, 215))
    generate("dots.png", dot)

    label = Image.new("RGBA", (512, 256), (190, 30, 30, 0))
    pen = ImageDraw.Draw(label)
    pen.rounded_rectangle((8, 8, 503, 247), 80, fill=(190, 30, 30, 255))
    pen.text((256, 128), "Label", font=font(150), fill="white", anchor="mm")
    label.save(folder / "label.png")

    angles = range(0, 95, 5)
    candelas = [round(14000 * math.exp(-((angle / 14) ** 2)) + 12000 * (25 <= angle <= 30)) for angle in angles]
    numbers = [1, -1, 1, len(angles), 1, 1, 2, 0, 0, 0, 1, 1, 50, *angles, 0, *candelas]
    (folder / "lamp.ies").write_text("IESNA:LM-63-2002\nTILT=NONE\n" + " ".join(map(str, numbers)) + "\n")


def render(name, options, folder):
    environment = options.program.parent / "content/Environments/startup.hdr"
    (folder / "sample.zsn").write_text(job(name, environment, options.size, options.passes))
    (folder / "sample.png").unlink(missing_ok=True)
    run = subprocess.run([options.program, "-server", "sample.zsn"], cwd=folder, capture_output=True, text=True)
    if run.returncode != 0 or not (folder / "sample.png").exists():
        raise SystemExit(f"{name} could not be rendered:\n{run.stdout}{run.stderr}")
    return Image.open(folder / "sample.png").convert("RGB")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program", type=lambda path: Path(path).resolve())
    parser.add_argument("sheet", type=Path)
    parser.add_argument("--passes", type=int, default=128)
    parser.add_argument("--size", type=int, default=200, help="pixels along the side of one sample")
    parser.add_argument("--only", nargs="+", choices=SAMPLES, default=list(SAMPLES), metavar="NAME")
    options = parser.parse_args()

    columns, cell_height = min(COLUMNS, len(options.only)), options.size + CAPTION_HEIGHT
    sheet = Image.new("RGB", (columns * options.size, math.ceil(len(options.only) / columns) * cell_height), "white")
    with tempfile.TemporaryDirectory() as temporary:
        draw_pictures(Path(temporary))
        for index, name in enumerate(options.only):
            x, y = index % columns * options.size, index // columns * cell_height
            sheet.paste(render(name, options, Path(temporary)), (x, y))
            centre = (x + options.size / 2, y + options.size + CAPTION_HEIGHT / 2)
            ImageDraw.Draw(sheet).text(centre, name, font=font(14), fill="#222", anchor="mm")
    sheet.save(options.sheet, quality=86, optimize=True)


if __name__ == "__main__":
    main()
