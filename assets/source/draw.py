#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the six SVG drawings next to this script.

The pictures share parts (the two puppies, the car, the disc layout), so
they are drawn here once and written out as plain SVG files that any
vector editor opens. Run it after changing a drawing, then ../render.sh.
"""
import math
from pathlib import Path

INK = "#2a2035"
FUR = "#fffaf2"
FUR_SHADE = "#e6ddd0"
TAN = "#dc9d5c"
BLUSH = "#ffa8a8"
TONGUE = "#ff6f86"
NIGHT_BLUE = "#1f3380"
NIGHT_FLOOR = "#172866"
YELLOW = "#ffd42e"
RED = "#e3262b"
RED_TOP = "#f4513b"
GLASS = "#93c9ec"
SANS = "font-family=\"Liberation Sans, Nimbus Sans, sans-serif\" font-weight=\"bold\""
SERIF = "font-family=\"P052, serif\" font-weight=\"bold\" font-style=\"italic\""


def svg(width, height, body, view=None):
    """A whole file; `view` keeps one drawing for two files of slightly different size."""
    vw, vh = view or (width, height)
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        "<!-- Written by draw.py: change the drawing there. -->\n"
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="0 0 {vw} {vh}" preserveAspectRatio="none">\n{body}</svg>\n'
    )


def outlined_text(text, x, y, size, fill, outline, style=SANS, width=None, spacing=0):
    stroke = width or size / 7
    return (
        f'<text x="{x}" y="{y}" font-size="{size}" {style} text-anchor="middle" '
        f'letter-spacing="{spacing}" fill="{fill}" stroke="{outline}" stroke-width="{stroke}" '
        f'stroke-linejoin="round" paint-order="stroke">{text}</text>\n'
    )


def heart(x, y, size, fill):
    s = size / 20
    return (
        f'<path transform="translate({x} {y}) scale({s})" d="M 0 8 C -4 4 -12 0 -12 -6 '
        f'C -12 -12 -4 -14 0 -7 C 4 -14 12 -12 12 -6 C 12 0 4 4 0 8 Z" '
        f'fill="{fill}" stroke="{INK}" stroke-width="{2.5 / s}"/>\n'
    )


def star(x, y, r, fill, points=5):
    corners = []
    for i in range(points * 2):
        radius = r if i % 2 == 0 else r * 0.45
        angle = math.pi * i / points - math.pi / 2
        corners.append(f"{x + radius * math.cos(angle):.1f},{y + radius * math.sin(angle):.1f}")
    return (
        f'<polygon points="{" ".join(corners)}" fill="{fill}" stroke="{INK}" '
        f'stroke-width="{r / 6:.1f}" stroke-linejoin="round"/>\n'
    )


def sparkle(x, y, r, fill):
    return (
        f'<path d="M {x} {y - r} Q {x} {y} {x + r} {y} Q {x} {y} {x} {y + r} '
        f'Q {x} {y} {x - r} {y} Q {x} {y} {x} {y - r} Z" fill="{fill}"/>\n'
    )


# The puppies: drawn facing right around the middle of their seat; the one on
# the right is the same drawing mirrored. Parts are separate so that the hug
# can lay the arms over the other puppy's body and under the heads.

def puppy_place(x, y, facing, scale):
    return f'transform="translate({x} {y}) scale({facing * scale} {scale})"'


def leg(x1, x2, top, bottom, fill):
    """A leg coming out of the body: outlined on its sides only, so no seam shows on the chest."""
    return (
        f'<rect x="{x1}" y="{top}" width="{x2 - x1}" height="{bottom - top}" fill="{fill}"/>\n'
        f'<path d="M {x1} {top} V {bottom} M {x2} {top} V {bottom}" stroke="{INK}" stroke-width="3.5"/>\n'
        f'<ellipse cx="{(x1 + x2) / 2 + 2}" cy="{bottom}" rx="{(x2 - x1) / 2 + 5}" ry="8" '
        f'fill="{fill}" stroke="{INK}" stroke-width="3.5"/>\n'
    )


def puppy_body(uid, place, collar, both_front_legs):
    far_leg = leg(20, 36, -58, -6, FUR_SHADE) if both_front_legs else ""
    return f"""<g {place}>
<clipPath id="{uid}-body"><ellipse cx="0" cy="-50" rx="42" ry="50"/></clipPath>
<path d="M -30 -22 C -62 -26 -74 -54 -62 -78" fill="none" stroke="{INK}" stroke-width="15" stroke-linecap="round"/>
<path d="M -30 -22 C -62 -26 -74 -54 -62 -78" fill="none" stroke="{FUR}" stroke-width="8" stroke-linecap="round"/>
<circle cx="-62" cy="-78" r="5.5" fill="{TAN}"/>
{far_leg}<ellipse cx="0" cy="-50" rx="42" ry="50" fill="{FUR}"/>
<ellipse cx="-30" cy="-62" rx="24" ry="26" fill="{TAN}" clip-path="url(#{uid}-body)"/>
<ellipse cx="0" cy="-50" rx="42" ry="50" fill="none" stroke="{INK}" stroke-width="3.5"/>
<ellipse cx="-20" cy="-24" rx="24" ry="22" fill="{FUR}" stroke="{INK}" stroke-width="3.5"/>
<ellipse cx="-6" cy="-5" rx="18" ry="8" fill="{FUR}" stroke="{INK}" stroke-width="3.5"/>
{leg(2, 20, -50, -6, FUR)}<path d="M -33 -80 Q 0 -62 33 -80" fill="none" stroke="{INK}" stroke-width="11" stroke-linecap="round"/>
<path d="M -33 -80 Q 0 -62 33 -80" fill="none" stroke="{collar}" stroke-width="6" stroke-linecap="round"/>
<circle cx="6" cy="-66" r="6" fill="{YELLOW}" stroke="{INK}" stroke-width="2.5"/>
</g>
"""


def puppy_arm(place, start, end, reach):
    """A front leg laid round the other puppy, its paw resting on the far side of that puppy's back."""
    path = f"M 14 {start} C 50 {start - 20} {reach - 34} {end - 18} {reach} {end}"
    return f"""<g {place}>
<path d="{path}" fill="none" stroke="{INK}" stroke-width="22" stroke-linecap="round"/>
<path d="{path}" fill="none" stroke="{FUR}" stroke-width="15" stroke-linecap="round"/>
<ellipse cx="{reach + 2}" cy="{end + 2}" rx="11" ry="12" fill="{FUR}" stroke="{INK}" stroke-width="3.5"/>
<path d="M {reach - 2} {end + 7} v 7 M {reach + 5} {end + 7} v 7" stroke="{INK}" stroke-width="2.5" stroke-linecap="round"/>
</g>
"""


def puppy_head(place, tilt, happy):
    """The face sits right of the head's middle, so the puppy looks towards the other one."""
    if happy:
        eyes = (
            f'<path d="M -12 -4 Q -4 -14 4 -4 M 18 -6 Q 25 -14 32 -6" fill="none" '
            f'stroke="{INK}" stroke-width="3.5" stroke-linecap="round"/>\n'
        )
    else:
        eyes = (
            f'<circle cx="-4" cy="-6" r="7.5" fill="{INK}"/><circle cx="24" cy="-8" r="6.5" fill="{INK}"/>\n'
            f'<circle cx="-6.5" cy="-8.5" r="2.6" fill="white"/><circle cx="22" cy="-10.5" r="2.2" fill="white"/>\n'
        )
    return f"""<g {place}><g transform="translate(8 -122) rotate({tilt})">
<path d="M 22 -30 C 46 -40 64 -14 56 12 C 52 24 40 20 38 8 Z" fill="{TAN}" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>
<ellipse cx="0" cy="0" rx="46" ry="41" fill="{FUR}" stroke="{INK}" stroke-width="3.5"/>
<g transform="translate(5 0)">
<ellipse cx="-6" cy="-8" rx="17" ry="16" fill="{TAN}"/>
<ellipse cx="-20" cy="15" rx="8" ry="5" fill="{BLUSH}"/>
<ellipse cx="20" cy="15" rx="24" ry="17" fill="{FUR}" stroke="{INK}" stroke-width="3.5"/>
{eyes}<path d="M 28 14 V 21 M 18 22 Q 23 29 28 21 Q 33 29 38 22" fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>
<path d="M 23 26 Q 28 38 33 26" fill="{TONGUE}" stroke="{INK}" stroke-width="2.5"/>
<path d="M 17 4 Q 28 -3 39 4 Q 37 13 28 14 Q 19 13 17 4 Z" fill="{INK}"/>
<ellipse cx="24" cy="4" rx="3.5" ry="2" fill="white" opacity="0.8"/>
</g>
<path d="M -26 -34 C -52 -42 -68 -14 -60 18 C -56 34 -38 32 -36 16 C -34 -2 -32 -18 -18 -30 Z" fill="{TAN}" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>
</g></g>
"""


def puppies(hugging):
    heading = outlined_text("BEST FRIENDS", 196, 62, 44, YELLOW, INK, width=7, spacing=1)
    floor = f'<ellipse cx="196" cy="272" rx="190" ry="26" fill="{NIGHT_FLOOR}"/>\n'
    background = f'<rect width="392" height="294" fill="{NIGHT_BLUE}"/>\n' + floor
    scale = 1.12
    if hugging:
        left = puppy_place(146, 272, 1, scale)
        right = puppy_place(246, 272, -1, scale)
        scene = (
            puppy_arm(right, start=-62, end=-70, reach=140)
            + puppy_body("left", left, "#e8413c", both_front_legs=False)
            + puppy_body("right", right, "#34c46a", both_front_legs=False)
            + puppy_arm(left, start=-64, end=-58, reach=124)
            + puppy_head(left, tilt=10, happy=True)
            + puppy_head(right, tilt=10, happy=True)
            + heart(196, 104, 34, "#ff4f7b")
            + heart(160, 90, 18, "#ff8fab")
            + heart(234, 92, 16, "#ff8fab")
        )
    else:
        left = puppy_place(104, 272, 1, scale)
        right = puppy_place(288, 272, -1, scale)
        scene = (
            puppy_body("left", left, "#e8413c", both_front_legs=True)
            + puppy_body("right", right, "#34c46a", both_front_legs=True)
            + puppy_head(left, tilt=0, happy=False)
            + puppy_head(right, tilt=0, happy=False)
        )
    sparkles = "".join(
        sparkle(x, y, r, "#fff3a8")
        for x, y, r in [(22, 106, 7), (370, 118, 8), (40, 176, 5), (352, 190, 5), (196, 160, 6)]
    )
    return background + sparkles + scene + heading


# The car: one drawing in a 295 by 108 frame for both files, so the car keeps
# its place when the strip switches between the two widths.

def cobblestones():
    parts = ['<rect y="56" width="295" height="52" fill="#1e1f27"/>\n']
    top, height = 56.0, 4.0
    row = 0
    while top < 108:
        width = height * 2.2
        x = -(row % 2) * width / 2
        while x < 295:
            shade = "#3c3e4b" if int(x / width + row) % 3 else "#464856"
            parts.append(
                f'<rect x="{x + 0.6:.1f}" y="{top + 0.5:.1f}" width="{width - 1.2:.1f}" '
                f'height="{height - 1:.1f}" rx="{height / 3:.1f}" fill="{shade}"/>\n'
            )
            x += width
        top += height
        height *= 1.28
        row += 1
    return "".join(parts)


def between(a, b, t):
    return a + (b - a) * t


def bonnet_stripe(t1, t2):
    """A racing stripe from the roof down the bonnet, given by its place across the car (0 to 1)."""
    corners = [
        (between(92, 203, t1), 40), (between(92, 203, t2), 40),
        (between(70, 225, t2), 57), (between(70, 225, t1), 57),
    ]
    roof = [(between(121, 174, t1), 11), (between(121, 174, t2), 11),
            (between(114, 181, t2), 18), (between(114, 181, t1), 18)]
    nose = [(between(70, 225, t1), 57), (between(70, 225, t2), 57),
            (between(70, 225, t2), 66), (between(70, 225, t1), 66)]

    def polygon(points):
        return " ".join(f"{x:.1f},{y}" for x, y in points)

    return "".join(
        f'<polygon points="{polygon(p)}" fill="#111116"/>\n' for p in (roof, corners, nose)
    )


def headlight_glow(x, y):
    rays = "".join(
        f'<line x1="{x + 20 * math.cos(a):.1f}" y1="{y + 14 * math.sin(a):.1f}" '
        f'x2="{x + 46 * math.cos(a):.1f}" y2="{y + 34 * math.sin(a):.1f}" />'
        for a in (math.radians(d) for d in range(0, 360, 30))
    )
    return (
        f'<ellipse cx="{x}" cy="{y}" rx="48" ry="40" fill="url(#glow)"/>\n'
        f'<g stroke="white" stroke-width="3" stroke-linecap="round" opacity="0.85">{rays}</g>\n'
        f'<ellipse cx="{x}" cy="{y}" rx="19" ry="9" fill="white"/>\n'
    )


def car(bright):
    lens = "white" if bright else "#8f8a74"
    defs = (
        '<defs><radialGradient id="glow">'
        '<stop offset="0" stop-color="white" stop-opacity="1"/>'
        '<stop offset="0.3" stop-color="#fffbe0" stop-opacity="0.7"/>'
        '<stop offset="1" stop-color="#fff8c8" stop-opacity="0"/>'
        "</radialGradient></defs>\n"
    )
    scenery = '<rect width="295" height="56" fill="#1a2044"/>\n' + cobblestones()
    if bright:
        scenery += '<ellipse cx="147.5" cy="104" rx="130" ry="10" fill="#fffbe0" opacity="0.3"/>\n'
    body = f"""<ellipse cx="147.5" cy="100" rx="106" ry="6" fill="black" opacity="0.5"/>
<rect x="56" y="74" width="30" height="28" rx="6" fill="#2b2b35" stroke="{INK}" stroke-width="2"/>
<rect x="209" y="74" width="30" height="28" rx="6" fill="#2b2b35" stroke="{INK}" stroke-width="2"/>
<path d="M 121 11 L 174 11 L 181 18 L 114 18 Z" fill="{RED_TOP}" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>
<path d="M 114 18 L 181 18 L 199 40 L 96 40 Z" fill="{GLASS}" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>
<path d="M 126 20 L 138 20 L 122 38 L 110 38 Z" fill="white" opacity="0.55"/>
<path d="M 96 36 L 84 34 L 82 42 L 94 42 Z M 199 36 L 211 34 L 213 42 L 201 42 Z" fill="{RED}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>
<path d="M 92 40 L 203 40 L 225 57 L 70 57 Z" fill="{RED_TOP}" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>
<path d="M 58 57 L 237 57 Q 246 58 246 66 L 243 84 Q 242 91 233 91 L 62 91 Q 53 91 52 84 L 49 66 Q 49 58 58 57 Z" fill="{RED}" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>
{bonnet_stripe(0.37, 0.46)}{bonnet_stripe(0.54, 0.63)}<rect x="113" y="70" width="69" height="15" rx="6" fill="#17171d" stroke="{INK}" stroke-width="2"/>
<path d="M 118 77.5 H 177" stroke="#3a3a46" stroke-width="2"/>
<circle cx="147.5" cy="63" r="3" fill="{YELLOW}" stroke="{INK}" stroke-width="1.2"/>
<path d="M 57 61 L 101 63 Q 100 72 92 73 L 64 72 Q 56 70 57 61 Z" fill="#242430" stroke="{INK}" stroke-width="2"/>
<path d="M 238 61 L 194 63 Q 195 72 203 73 L 231 72 Q 239 70 238 61 Z" fill="#242430" stroke="{INK}" stroke-width="2"/>
<ellipse cx="79" cy="67" rx="15" ry="4.5" fill="{lens}"/>
<ellipse cx="216" cy="67" rx="15" ry="4.5" fill="{lens}"/>
<path d="M 70 65.5 h 8 M 207 65.5 h 8" stroke="white" stroke-width="1.5" stroke-linecap="round" opacity="0.6"/>
<rect x="60" y="79" width="12" height="5" rx="2" fill="#ffa020" stroke="{INK}" stroke-width="1.2"/>
<rect x="223" y="79" width="12" height="5" rx="2" fill="#ffa020" stroke="{INK}" stroke-width="1.2"/>
"""
    glow = headlight_glow(79, 67) + headlight_glow(216, 67) if bright else ""
    return defs + scenery + body + glow


# The disc labels: one layout in a disc of radius 250, scaled to each file.

def disc(width, height, dark, scene, lower_ground, sum_text):
    """The label layout: rainbow, title and subject on top, scene round the hub, the sum below."""
    ground, title, title_outline, sum_fill, sum_outline = (
        (NIGHT_BLUE, YELLOW, INK, "white", INK) if dark else ("#dff2ff", NIGHT_BLUE, "white", INK, "white")
    )
    scale = (min(width, height) / 2 - 6) / 250
    end = math.radians(25)
    rainbow = "".join(
        f'<path d="M {-r * math.cos(end):.1f} {-r * math.sin(end):.1f} '
        f'A {r} {r} 0 0 1 {r * math.cos(end):.1f} {-r * math.sin(end):.1f}" '
        f'fill="none" stroke="{colour}" stroke-width="7"/>\n'
        for r, colour in zip(range(236, 200, -7), ["#e8413c", "#ff9a1f", "#ffd42e", "#4cc24a", "#3a8ee8"])
    )
    lettering = (
        outlined_text("Talvoren", 0, -150, 70, title, title_outline, SERIF, width=9)
        + outlined_text("ΠΡΟΣΘΕΣΗ", 0, -96, 36, "#e8413c", "white", SANS, width=7, spacing=4)
        + outlined_text(sum_text, 0, 138, 38, sum_fill, sum_outline, SANS, width=8)
        + outlined_text("Άθροισμα 10", 0, 200, 40, "white", INK, SANS, width=8)
    )
    return f"""<rect width="{width}" height="{height}" fill="white"/>
<g transform="translate({width / 2} {height / 2}) scale({scale:.4f})">
<clipPath id="face"><circle r="248"/></clipPath>
<circle r="250" fill="{ground}"/>
<g clip-path="url(#face)">
{rainbow}{lower_ground}{scene}</g>
{lettering}<circle r="74" fill="#eef1f6" fill-opacity="0.85" stroke="{INK}" stroke-width="4"/>
<circle r="46" fill="none" stroke="#b8c0cc" stroke-width="3"/>
<circle r="23" fill="white" stroke="{INK}" stroke-width="4"/>
<circle r="250" fill="none" stroke="{INK}" stroke-width="5"/>
<circle r="240" fill="none" stroke="{INK}" stroke-width="1.5" opacity="0.4"/>
</g>
"""


def apple(x, y, r=11):
    return (
        f'<circle cx="{x}" cy="{y}" r="{r}" fill="#e8413c" stroke="{INK}" stroke-width="2.5"/>\n'
        f'<path d="M {x} {y - r} q 2 -6 6 -8" fill="none" stroke="#6b3e1f" stroke-width="2.5"/>\n'
        f'<circle cx="{x - r / 3}" cy="{y - r / 3}" r="{r / 4}" fill="white" opacity="0.7"/>\n'
    )


def orchard_scene():
    sun_rays = "".join(
        f'<line x1="{168 + 34 * math.cos(a):.1f}" y1="{-62 + 34 * math.sin(a):.1f}" '
        f'x2="{168 + 46 * math.cos(a):.1f}" y2="{-62 + 46 * math.sin(a):.1f}"/>'
        for a in (math.radians(d) for d in range(0, 360, 45))
    )
    tree = f"""<rect x="-176" y="10" width="26" height="100" rx="6" fill="#9a5b2e" stroke="{INK}" stroke-width="3.5"/>
<circle cx="-186" cy="-10" r="44" fill="#3fae49" stroke="{INK}" stroke-width="3.5"/>
<circle cx="-130" cy="-16" r="44" fill="#3fae49" stroke="{INK}" stroke-width="3.5"/>
<circle cx="-160" cy="-52" r="46" fill="#3fae49" stroke="{INK}" stroke-width="3.5"/>
<path d="M -210 -8 Q -160 30 -104 -10" fill="#3fae49"/>
{apple(-190, -30)}{apple(-160, -70)}{apple(-130, -36)}{apple(-170, -10)}{apple(-112, 2)}{apple(-200, 10)}"""
    basket = f"""{apple(140, 28, 13)}{apple(166, 26, 13)}{apple(192, 30, 13)}{apple(154, 12, 13)}
<path d="M 124 36 L 212 36 L 202 86 L 134 86 Z" fill="#c98a3c" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>
<path d="M 128 52 H 208 M 131 69 H 205 M 150 36 V 86 M 168 36 V 86 M 186 36 V 86" stroke="#8a5a24" stroke-width="2.5"/>"""
    return f"""<g stroke="#ffb01f" stroke-width="5" stroke-linecap="round">{sun_rays}</g>
<circle cx="168" cy="-62" r="26" fill="{YELLOW}" stroke="{INK}" stroke-width="3.5"/>
<path d="M 70 -50 a 14 14 0 0 1 26 -8 a 18 18 0 0 1 32 6 a 12 12 0 0 1 4 22 h -58 a 12 12 0 0 1 -4 -20 Z" fill="white" stroke="{INK}" stroke-width="3"/>
{tree}{basket}"""


def orchard_hills():
    return f"""<path d="M -260 120 Q -120 70 20 110 Q 150 140 260 90 V 260 H -260 Z" fill="#8fd460" stroke="{INK}" stroke-width="3.5"/>
<path d="M -260 170 Q -80 140 60 165 Q 180 185 260 150 V 260 H -260 Z" fill="#5fb548" stroke="{INK}" stroke-width="3.5"/>
"""


def space_scene():
    stars = "".join(
        star(x, y, r, YELLOW)
        for x, y, r in [(-205, -40, 10), (-95, -60, 7), (95, -70, 7), (215, 40, 9), (120, 60, 8),
                        (-85, 85, 6), (150, -100, 8), (-160, -100, 8), (200, 95, 7), (0, 92, 6)]
    )
    rocket = f"""<g transform="translate(-150 20) rotate(20)">
<path d="M -14 50 Q 0 90 14 50 Z" fill="#ff9a1f" stroke="{INK}" stroke-width="3"/>
<path d="M -8 50 Q 0 74 8 50 Z" fill="{YELLOW}"/>
<path d="M -22 20 L -40 56 L -18 48 Z M 22 20 L 40 56 L 18 48 Z" fill="#e8413c" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>
<path d="M 0 -70 C 34 -40 30 20 22 52 L -22 52 C -30 20 -34 -40 0 -70 Z" fill="#f2f4f8" stroke="{INK}" stroke-width="3.5"/>
<path d="M 0 -70 C 14 -58 20 -46 23 -36 L -23 -36 C -20 -46 -14 -58 0 -70 Z" fill="#e8413c" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>
<circle cx="0" cy="-6" r="15" fill="{GLASS}" stroke="{INK}" stroke-width="4"/>
<path d="M -6 -12 a 8 8 0 0 1 8 -4" fill="none" stroke="white" stroke-width="3" stroke-linecap="round"/>
</g>"""
    planet = f"""<g transform="translate(160 -20)">
<ellipse rx="64" ry="16" fill="none" stroke="{INK}" stroke-width="12" transform="rotate(-18)"/>
<ellipse rx="64" ry="16" fill="none" stroke="#ffb01f" stroke-width="6" transform="rotate(-18)"/>
<circle r="36" fill="#b06ee8" stroke="{INK}" stroke-width="3.5"/>
<path d="M -30 -14 Q 0 -4 32 -18 M -34 8 Q 0 18 34 4" fill="none" stroke="#8e4fd0" stroke-width="6"/>
<path d="M -64 0 A 64 16 0 0 0 64 0" transform="rotate(-18)" fill="none" stroke="{INK}" stroke-width="12"/>
<path d="M -64 0 A 64 16 0 0 0 64 0" transform="rotate(-18)" fill="none" stroke="#ffb01f" stroke-width="6"/>
</g>"""
    return stars + rocket + planet


def moon_ground():
    craters = "".join(
        f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.45:.1f}" fill="#9aa3b8" stroke="{INK}" stroke-width="2.5"/>\n'
        for x, y, r in [(-150, 170, 22), (150, 160, 18), (-60, 236, 16), (90, 232, 20)]
    )
    return f"""<path d="M -260 150 Q 0 100 260 150 V 260 H -260 Z" fill="#c9cfdd" stroke="{INK}" stroke-width="3.5"/>
{craters}"""


def main():
    here = Path(__file__).resolve().parent
    files = {
        "PuppiesApart": svg(392, 294, puppies(hugging=False)),
        "PuppiesHugging": svg(392, 292, puppies(hugging=True), view=(392, 294)),
        "CarLightsDim": svg(295, 108, car(bright=False)),
        "CarLightsBright": svg(300, 108, car(bright=True), view=(295, 108)),
        "DiscLabel1": svg(604, 517, disc(604, 517, False, orchard_scene(), orchard_hills(), "6 + 4 = 10")),
        "DiscLabel2": svg(584, 547, disc(584, 547, True, space_scene(), moon_ground(), "3 + 7 = 10")),
    }
    for name, text in files.items():
        (here / f"{name}.svg").write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
