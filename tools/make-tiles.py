#!/usr/bin/env python3
"""Draws the tiles, and the pip, shadow, flash and sheen of a tile on the table, into assets/pictures/tiles.

Lengths are hundredths of a world unit: a tile is 66 by 132. On the table a tile's picture turns with the tile,
so it is lit evenly. Its thickness is part of the shadow, which always falls down and to the right.
"""

import importlib
import sys

sys.dont_write_bytecode = True

pictures = importlib.import_module("make-pictures")
save, shape, stroke, radial = pictures.save, pictures.shape, pictures.stroke, pictures.radial

WIDTH, LENGTH, CORNER = 66, 132, 9
PIP_BOX, PIP_RADIUS = 16, 6.7
PIP_PAIRS = [(17.5, -18), (17.5, 18), (17.5, 0)]


def slab(x, y, width, height, grow, **paint):
    """A rounded rectangle around a centre."""
    return shape("rect", x=float(x - width / 2 - grow), y=float(y - height / 2 - grow), width=float(width + 2 * grow),
                 height=float(height + 2 * grow), rx=float(max(CORNER + grow, 1)), **paint)


def upright(grow, **paint):
    return slab(WIDTH / 2, LENGTH / 2, WIDTH, LENGTH, grow, **paint)


def blank():
    """The dark rim keeps tiles apart where they touch."""
    return [radial("face", ["#FFFEF8", "#FAF3E0", "#EDE0BF"], WIDTH / 2, LENGTH / 2, 84), upright(-0.3, fill="#76633C"),
            upright(-1.3, fill="#DCCBA0"), upright(-2.5, fill="#FFFDF4"), upright(-3.7, fill="url(#face)")]


def body():
    middle = LENGTH / 2
    return [*blank(),
            stroke(f"M9 {middle}H{WIDTH - 9}", "#FFFFFF", 4, 0.9), stroke(f"M9 {middle}H{WIDTH - 9}", "#7E6A40", 1.9),
            radial("brass", ["#FFF3B8", "#E2AE38", "#8F6110"], WIDTH / 2, middle, 3.6),
            shape("circle", cx=WIDTH / 2, cy=middle, r=3.3, fill="url(#brass)")]


def pip(x, y, name):
    """A drilled hollow: dark under its upper left edge, with a glint on the far side."""
    return [shape("circle", cx=x + 0.5, cy=y + 0.6, r=PIP_RADIUS + 0.4, fill="#FFFFFF"),
            radial(name, ["#3B5561", "#14262E", "#060E12"], x + 2.2, y + 2.6, PIP_RADIUS * 1.35),
            shape("circle", cx=float(x), cy=float(y), r=PIP_RADIUS, fill=f"url(#{name})")]


def pip_places(value):
    places = [(sign * x, sign * y) for x, y in PIP_PAIRS[:value // 2] for sign in (1, -1)]
    return places + [(0, 0)] * (value % 2)


def fronts():
    tiles = [(a, b) for a in range(7) for b in range(a, 7)]
    for number, values in enumerate(tiles):
        centres = [(WIDTH / 2 + x, top + WIDTH / 2 + y)
                   for top, value in zip((0, WIDTH), values) for x, y in pip_places(value)]
        pips = [part for index, (x, y) in enumerate(centres) for part in pip(x, y, f"pip{index}")]
        save(f"tiles/tile_{number}", WIDTH, LENGTH, body() + pips)


def back():
    """Garnet enamel with a gold inlay, set into the ivory."""
    x, y, gold = WIDTH / 2, LENGTH / 2, "#F3CE6B"

    def lozenge(half_width, half_length, **paint):
        return shape("path", d=f"M{x} {y - half_length}l{half_width} {half_length}l{-half_width} {half_length}"
                               f"l{-half_width} {-half_length}z", **paint)

    save("tiles/tile_back", WIDTH, LENGTH,
         [*blank(), radial("enamel", ["#C93A45", "#9A1F31", "#611022"], x - 6, y - 18, 86),
          upright(-4.2, fill="#4A0B19"), upright(-5.2, fill="url(#enamel)"),
          upright(-9.5, fill="none", stroke=gold, stroke_width=1.5, stroke_opacity=0.85),
          lozenge(19, 32, fill="#4A0B19", fill_opacity=0.55, stroke=gold, stroke_width=1.8),
          pictures.sparkle(x, y, 13, "#FFE9A3"), pictures.sparkle(x, y - 44, 6, gold),
          pictures.sparkle(x, y + 44, 6, gold)])


def shadow():
    """For a tile that lies on its side, with its centre this far up and left of the picture's."""
    width, height = 200, 134
    x, y = width / 2 - 22.9, height / 2 - 21.6

    def lying(drop, grow, **paint):
        return slab(x + drop, y + drop, LENGTH, WIDTH, grow, **paint)

    soft = [lying(7.5, grow, fill="#000000", opacity=0.04) for grow in range(10, -3, -1)]
    side = [lying(drop, -0.7, fill=color) for drop, color in [(4, "#7E6C45"), (3, "#AE9A6C"), (1.5, "#C8B688")]]
    save("tiles/shadow", width, height, soft + side)


def flash():
    """A white halo to be tinted. It lies under the tile."""
    width, height = 130, 196

    def layer(grow, opacity):
        return slab(width / 2, height / 2, WIDTH, LENGTH, grow, fill="#FFFFFF", opacity=opacity)

    save("tiles/flash", width, height,
         [*(layer(grow, round(0.02 + 0.12 * (1 - grow / 31), 3)) for grow in range(30, 5, -2)), layer(5.5, 1)])


def sheen():
    """Light along the edges of a tinted tile, which would otherwise look flat."""
    rings = [upright(-1 - reach / 2, fill="none", stroke="#FFFFFF", stroke_width=reach, stroke_opacity=0.11)
             for reach in range(1, 9)]
    save("tiles/sheen", WIDTH, LENGTH,
         [radial("light", [("#FFFFFF", 0.24), ("#FFFFFF", 0.14), ("#FFFFFF", 0.04)], WIDTH / 2, LENGTH / 2, 70),
          upright(-1, fill="url(#light)"), *rings])


if __name__ == "__main__":
    fronts()
    back()
    shadow()
    flash()
    sheen()
    save("tiles/pip", PIP_BOX, PIP_BOX, pip(PIP_BOX / 2, PIP_BOX / 2, "pip"))
