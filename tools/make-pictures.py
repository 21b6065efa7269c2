#!/usr/bin/env python3
"""Draws the logo, the window's icon, the mode pictures, the trophies and the themes into assets/pictures.

The engine's SVG reader knows shapes, gradients and opacity, but no filters, patterns, clipping or text. So
shadows are stacks of faint shapes, patterns are written out, and letters are strokes.
"""

import math
import random
from pathlib import Path

FOLDER = Path(__file__).resolve().parent.parent / "assets" / "pictures"

GOLD = ["#FFF3B8", "#F7C948", "#D18F1B"]
SILVER = ["#FFFFFF", "#C4CFD8", "#7F8F9D"]
INK = "#14262E"


def save(name, width, height, parts):
    path = FOLDER / f"{name}.svg"
    path.parent.mkdir(parents=True, exist_ok=True)
    opening = f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" ' \
              f'viewBox="0 0 {width} {height}">'
    path.write_text("\n".join([opening, *parts, "</svg>"]) + "\n")


def shape(tag, **attributes):
    def text(value):
        return f"{round(value, 2):g}" if isinstance(value, float) else value

    pairs = " ".join(f'{key.replace("_", "-")}="{text(value)}"' for key, value in attributes.items())
    return f"<{tag} {pairs}/>"


def stroke(path, color, width, opacity=1):
    return shape("path", d=path, fill="none", stroke=color, stroke_width=width, stroke_opacity=opacity,
                 stroke_linecap="round", stroke_linejoin="round")


def group(parts, x=0, y=0, degrees=0, scale=1):
    return "\n".join([f'<g transform="translate({x} {y}) rotate({degrees}) scale({scale})">', *parts, "</g>"])


def gradient(tag, name, colors, place):
    """Evenly spaced stops, each a colour or a pair of colour and opacity."""
    stops = []
    for index, color in enumerate(colors):
        color, opacity = color if isinstance(color, tuple) else (color, 1)
        stops.append(shape("stop", offset=index / (len(colors) - 1), stop_color=color, stop_opacity=opacity))
    return f'<defs><{tag} id="{name}" gradientUnits="userSpaceOnUse" {place}>{"".join(stops)}</{tag}></defs>'


def linear(name, colors, x1, y1, x2, y2):
    return gradient("linearGradient", name, colors, f'x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}"')


def radial(name, colors, x, y, radius):
    return gradient("radialGradient", name, colors, f'cx="{x}" cy="{y}" r="{radius}"')


def sparkle(x, y, size, color="#FFF6CF", opacity=1):
    x, y, size = round(x), round(y), round(size)
    path = f"M{x} {y - size}Q{x} {y} {x + size} {y}Q{x} {y} {x} {y + size}Q{x} {y} {x - size} {y}" \
           f"Q{x} {y} {x} {y - size}z"
    return shape("path", d=path, fill=color, opacity=opacity)


# Tiles

CORNERS = [(-1, -1), (1, -1), (-1, 1), (1, 1)]
PIPS = [[], [(0, 0)], [(1, -1), (-1, 1)], [(1, -1), (0, 0), (-1, 1)], CORNERS, CORNERS + [(0, 0)],
        CORNERS + [(-1, 0), (1, 0)]]
IVORY = linear("ivory", ["#FFFFFA", "#F7EFDA", "#E9DCBC"], -30, -60, 30, 60)


def tile(faces, x, y, degrees=0, scale=1):
    """A tile of 60 by 120 around its centre; without faces it lies face down."""

    def slab(drop, grow, **paint):
        return shape("rect", x=-30 - grow, y=-60 + drop - grow, width=60 + 2 * grow, height=120 + 2 * grow,
                     rx=9 + grow, **paint)

    parts = [slab(7, grow, fill="#000000", opacity=0.07) for grow in (7, 5, 3, 1)]
    parts += [slab(5, 0, fill="#B9A67C"), slab(0, 0, fill="url(#ivory)")]
    if faces is None:
        parts += [slab(0, -4, fill="#9A1F31"), slab(0, -9, fill="none", stroke="#F3CE6B", stroke_width=1.5),
                  sparkle(0, 0, 15, "#FFE9A3")]
    else:
        parts += [stroke("M-22 0H22", "#A8956A", 2), shape("circle", cx=0, cy=0, r=3.2, fill="#D9A22B")]
        for centre, count in zip((-30, 30), faces):
            parts += [shape("circle", cx=15 * dx, cy=centre + 15 * dy, r=5.6, fill=INK) for dx, dy in PIPS[count]]
    return group(parts, x, y, degrees, scale)


# The logo and the window's icon

LETTERS = {  # Width and strokes; every letter is 60 high.
    "Z": (40, "M0 0H40L0 60H40"),
    "E": (34, "M34 0H0V60H34M0 30H27"),
    "A": (48, "M0 60L24 0L48 60M9 43H39"),
    "V": (48, "M0 0L24 60L48 0"),
    "D": (42, "M0 0V60H13C52 60 52 0 13 0z"),
    "I": (0, "M0 0V60"),
}
KERNING = {"ZA": -3, "AV": -15, "VE": -2}


def lettering(word, centre, top):
    placed, x = [], 0
    for index, letter in enumerate(word):
        width, path = LETTERS[letter]
        placed.append((x, path))
        x += width + 27 + KERNING.get(word[index:index + 2], 0)
    left = centre - (x - 27) / 2
    layers = [(10, "#000000", 33, 0.12), (8, "#0B1E25", 27, 1), (0, "#0B1E25", 27, 1), (5, "#93590D", 16, 1),
              (0, "url(#letters)", 16, 1)]
    return [linear("letters", GOLD, 0, -8, 0, 68)] + [
        group([stroke(path, color, width, opacity)], left + x, top + drop)
        for drop, color, width, opacity in layers for x, path in placed]


def logo():
    fan = [((1, 2), 168, 112, -32, 0.85), ((4, 1), 392, 112, 32, 0.85), ((3, 5), 220, 88, -16, 0.95),
           ((6, 4), 340, 88, 16, 0.95), ((5, 5), 280, 78, 0, 1.08)]
    save("logo", 560, 250, [IVORY, *(tile(*each) for each in fan), *lettering("ZEZAVEDI", 280, 156),
                            sparkle(92, 96, 13), sparkle(66, 120, 7), sparkle(462, 70, 15), sparkle(490, 108, 8)])


def icon():
    save("icon", 256, 256, [
        IVORY, radial("cloth", ["#23A07A", "#0C4A3E"], 128, 100, 190), linear("rim", GOLD, 0, 0, 0, 256),
        shape("rect", x=8, y=8, width=240, height=240, rx=54, fill="url(#cloth)", stroke="url(#rim)",
              stroke_width=8),
        tile((6, 3), 92, 128, -14, 1.3), tile((5, 5), 162, 126, 12, 1.38)])


# Modes

def badge(colors, path):
    return group([shape("circle", cx=0, cy=4, r=34, fill="#000000", opacity=0.25),
                  linear("badge", colors, 0, -30, 0, 30),
                  shape("circle", cx=0, cy=0, r=30, fill="url(#badge)", stroke="#FFFDF3", stroke_width=4),
                  stroke(path, "#FFFFFF", 7)], 160, 126)


def modes():
    pictures = {
        "fives": [tile((2, 3), 58, 82, -15), tile((5, 5), 114, 78, 9),
                  badge(["#F9BE3B", "#D9780F"], "M9 -15H-7L-9 -2C14 -10 17 16 -1 16Q-7 16 -10 12")],
        "draw": [tile(None, 50, 88, -22, 0.92), tile(None, 82, 80, -6, 0.96), tile((6, 1), 124, 76, 14),
                 badge(["#4FC3F7", "#1878C9"], "M-14 0H14M0 -14V14")],
        "block": [tile((4, 4), 48, 80, 0, 0.92), tile((4, 6), 132, 62, -90, 0.92),
                  badge(["#FF7B6B", "#CF2F36"], "M-15 0H15")],
    }
    for name, parts in pictures.items():
        save(f"modes/{name}", 200, 168, [IVORY, *parts])


def crayon():
    """The mask of the modes' reveal: the brighter a stroke, the sooner it shows."""
    chance = random.Random(3)
    parts = [shape("rect", x=0, y=0, width=200, height=168, fill="#D4D4D4")]
    for x in range(0, 300, 5):
        grey = round(254 - x / 9 - 7 * chance.random())
        parts.append(stroke(f"M{x} -4L{x - 100 + 12 * chance.random():.0f} 172", f"rgb({grey},{grey},{grey})", 6))
    save("modes/crayon", 200, 168, parts)


# Trophies

def cup(metal, shade):
    handle = "M92 78H58C52 124 74 148 108 154M208 78H242C248 124 226 148 192 154"
    return [
        linear("metal", [metal[1], metal[0], metal[1], metal[2]], 86, 0, 214, 0),
        shape("ellipse", cx=150, cy=274, rx=80, ry=9, fill="#000000", opacity=0.25),
        stroke(handle, shade, 17), stroke(handle, metal[1], 11),
        shape("path", d="M136 176H164C162 204 166 216 186 228H114C134 216 138 204 136 176z", fill="url(#metal)"),
        shape("path", d="M86 56H214C216 136 196 184 150 188C104 184 84 136 86 56z", fill="url(#metal)"),
        shape("rect", x=128, y=184, width=44, height=10, rx=5, fill=shade),
        shape("rect", x=86, y=60, width=128, height=7, fill=shade, opacity=0.45),
        shape("rect", x=78, y=46, width=144, height=16, rx=8, fill="url(#metal)"),
        stroke("M103 80C104 112 109 136 120 154", "#FFFFFF", 6, 0.55),
        shape("rect", x=102, y=226, width=96, height=38, rx=6, fill="#5A3A22"),
        shape("rect", x=90, y=258, width=120, height=15, rx=6, fill="#422816"),
        shape("rect", x=124, y=235, width=52, height=16, rx=3, fill="url(#metal)")]


def polygon(x, y, radii, points):
    corners = []
    for index in range(points):
        angle, radius = 2 * math.pi * index / points, radii[index % len(radii)]
        corners.append(f"{x + radius * math.sin(angle):.1f} {y - radius * math.cos(angle):.1f}")
    return "M" + "L".join(corners) + "z"


def trophies():
    glow = radial("glow", [("#FFE08A", 0.75), ("#FFD45E", 0.35), ("#FFD45E", 0)], 150, 140, 140)
    save("trophies/win", 300, 290, [
        glow, shape("circle", cx=150, cy=140, r=140, fill="url(#glow)", opacity=0.5),
        shape("path", d=polygon(150, 140, [150, 150, 20], 42), fill="url(#glow)"), *cup(GOLD, "#B5760F"),
        shape("path", d=polygon(150, 119, [32, 14], 10), fill="#B5760F"),
        shape("path", d=polygon(150, 116, [32, 14], 10), fill="#FFFBE6"),
        sparkle(44, 48, 15), sparkle(258, 40, 11), sparkle(256, 196, 14), sparkle(52, 204, 9)])
    save("trophies/lose", 300, 290, [
        *cup(SILVER, "#6A7A88"), shape("circle", cx=133, cy=104, r=6, fill="#4B5A67"),
        shape("circle", cx=167, cy=104, r=6, fill="#4B5A67"), stroke("M131 142Q150 124 169 142", "#4B5A67", 6)])


# Themes. A pattern covers any width and height, so that a thumbnail can show a close-up of it.

def lattice(width, height, step_x, step_y):
    """The points of a grid whose every other row is shifted by half a step."""
    return [(column * step_x + row % 2 * step_x // 2, row * step_y)
            for row in range(-1, height // step_y + 3) for column in range(-1, width // step_x + 2)]


def repeated(points, motif):
    return "".join(f"M{x} {y}{motif}" for x, y in points)


def felt(width, height, _):
    points = lattice(width, height, 120, 90)
    return [shape("path", d=repeated(points, "l60 90h-120z"), fill="#000000", opacity=0.022),
            stroke(repeated(points, "m-60 90l60 -90l60 90"), "#C8FFE6", 2, 0.05),
            shape("path", d=repeated(points, "m0 -7l5 7l-5 7l-5 -7z"), fill="#F7E3A1", opacity=0.13)]


def walnut(width, height, chance):
    parts = []
    for left in range(-90, width, 180):
        parts.append(shape("rect", x=left, y=0, width=180, height=height, opacity=0.02 + 0.07 * chance.random(),
                           fill=chance.choice(["#000000", "#FFB870"])))
        sway = [(y, 16 * chance.random() - 8) for y in range(0, height + 480, 240)]
        for offset in range(12, 172, 11):
            x, strength = left + offset + 5 * chance.random(), 0.6 + chance.random()
            curve = "".join(f"S{x + bend * strength:.0f} {y + 120} {x + bend * strength:.0f} {y + 240}"
                            for y, bend in sway)
            parts.append(stroke(f"M{x:.0f} 0{curve}", "#1E0D03", 1 + 3 * chance.random(),
                                0.05 + 0.13 * chance.random()))
        seams = f"M{left} 0V{height}M{left} {int(height * chance.random())}h180"
        parts += [group([stroke(seams, "#FFD9A8", 2, 0.1)], 3, 3), stroke(seams, "#160902", 4, 0.5)]
    return parts


def midnight(width, height, chance):
    def anywhere():
        return width * chance.random(), height * chance.random()

    count = width * height // 9000
    rings = [shape("circle", cx=width // 2, cy=height // 2, r=radius, fill="none", stroke="#B9C8FF",
                   stroke_width=2, stroke_opacity=0.06) for radius in range(150, height, 130)]
    dust = [shape("circle", cx=round(x), cy=round(y), r=1.2 + 1.8 * chance.random(), fill="#DDE6FF",
                  opacity=0.15 + 0.4 * chance.random()) for x, y in (anywhere() for _ in range(count))]
    return rings + dust + [sparkle(*anywhere(), 8 + 10 * chance.random(), opacity=0.4) for _ in range(count // 8)]


def velvet(width, height, _):
    points = lattice(width, height, 200, 100)
    quatrefoil = "m-33 -33a33 33 0 0 1 66 0a33 33 0 0 1 0 66a33 33 0 0 1 -66 0a33 33 0 0 1 0 -66z"
    flower = "q-14 -16 0 -34q14 18 0 34q16 -14 34 0q-18 14 -34 0q14 16 0 34q-14 -18 0 -34q-16 14 -34 0q18 -14 34 0z"
    return [shape("path", d=repeated(points, quatrefoil), fill="#000000", opacity=0.07),
            stroke(repeated(points, quatrefoil), "#FFC98A", 2.5, 0.1),
            shape("path", d=repeated(points, flower), fill="#FFC98A", opacity=0.08)]


def lagoon(width, height, _):
    parts = []
    for y in range(-40, height + 80, 80):
        start = -240 + y // 80 % 2 * 120
        crest = f"M{start} {y}q60 -44 120 0" + "t120 0" * (width // 120 + 3)
        parts += [shape("path", d=f"{crest}v34H{start}z", fill="#00222E", opacity=0.05),
                  stroke(crest, "#D2FBFF", 3, 0.1), group([stroke(crest, "#D2FBFF", 2, 0.05)], 0, 16)]
    return parts


def slate(width, height, chance):
    return [shape("path", d=polygon(x, y, [77], 6), fill=chance.choice(["#000000", "#FFFFFF"]),
                  fill_opacity=0.045 * chance.random(), stroke="#0A0F14", stroke_width=3, stroke_opacity=0.3)
            for x, y in lattice(width, height, 138, 120)]


THEMES = [(felt, ["#1F8F68", "#136B50", "#07352B"]), (walnut, ["#8F5A2F", "#6B3D1D", "#331A0A"]),
          (midnight, ["#33459A", "#1D2766", "#0A0E2C"]), (velvet, ["#962640", "#6C162F", "#300815"]),
          (lagoon, ["#1A9BB0", "#0F718C", "#073850"]), (slate, ["#56646F", "#39444E", "#171D23"])]


def themes():
    for pattern, colors in THEMES:
        for suffix, width, height in [("", 1440, 2400), ("_thumb", 420, 520)]:
            light = radial("light", colors, width // 2, int(height * 0.45), int(height * 0.62))
            ground = shape("rect", x=0, y=0, width=width, height=height, fill="url(#light)")
            save(f"themes/{pattern.__name__}{suffix}", width, height,
                 [light, ground, *pattern(width, height, random.Random(7))])


if __name__ == "__main__":
    for draw in (logo, icon, modes, crayon, trophies, themes):
        draw()
