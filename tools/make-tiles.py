#!/usr/bin/env python3
"""Draws the tiles, and the pip, shadow and flash of a tile on the table, into assets/pictures/tiles.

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


def bevelled(rim, bevel, face):
    return [radial("face", face, WIDTH / 2, LENGTH / 2, 84), upright(-0.7, fill=rim), upright(-1.5, fill=bevel[0]),
            upright(-2.5, fill=bevel[1]), upright(-3.5, fill="url(#face)")]


def body():
    middle = LENGTH / 2
    return [*bevelled("#A8946A", ["#E2D4AF", "#FFFDF4"], ["#FFFEF8", "#FAF3E0", "#EDE0BF"]),
            stroke(f"M9 {middle}H{WIDTH - 9}", "#FFFFFF", 3.4, 0.9), stroke(f"M9 {middle}H{WIDTH - 9}", "#9C8759", 1.5),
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
    x, y, gold = WIDTH / 2, LENGTH / 2, "#C9A552"
    save("tiles/tile_back", WIDTH, LENGTH,
         [*bevelled("#A8946A", ["#E2D4AF", "#FFFDF4"], ["#FFFBEE", "#F5EBD0", "#E3D2A8"]),
          upright(-9, fill="none", stroke=gold, stroke_width=1.6), pictures.sparkle(x, y, 17, gold),
          pictures.sparkle(x, y - 36, 6, gold), pictures.sparkle(x, y + 36, 6, gold)])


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
    """A white halo around a tile, to be tinted."""
    width, height = 130, 196

    def ring(grow, stroke_width, opacity):
        return slab(width / 2, height / 2, WIDTH, LENGTH, grow, fill="none", stroke="#FFFFFF",
                    stroke_width=stroke_width, stroke_opacity=opacity)

    halo = [ring(reach / 2, reach, 0.075) for reach in range(30, 2, -2)]
    save("tiles/flash", width, height,
         [*halo, slab(width / 2, height / 2, WIDTH, LENGTH, 0, fill="#FFFFFF", opacity=0.3), ring(1, 5, 1)])


if __name__ == "__main__":
    fronts()
    back()
    shadow()
    flash()
    save("tiles/pip", PIP_BOX, PIP_BOX, pip(PIP_BOX / 2, PIP_BOX / 2, "pip"))
