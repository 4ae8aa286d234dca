#!/usr/bin/env python3
"""Writes the level-map drawings in this folder: python3 make_map_art.py

The road follows x = 540 + 300 sin(2 pi y / 960) in map units (y up from the
bottom of a tile), the same curve as game/map/map_path.h; a tile is 1080x1920,
a whole number of waves, so the road leaves the top of a tile exactly where it
enters the next one. Small things are scattered with fixed seeds, so running
it again gives the same files. The player's head is put together from the
face pieces in ../faces/."""
import json
import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = HERE + '/'
FACES = os.path.join(HERE, '..', 'faces') + '/'
W, H = 1080, 1920
AMP, PERIOD, MID = 300.0, 960.0, 540.0
INK = '#3a2a5d'


def road_x(y_svg):
    # Map y runs up, SVG y runs down: y_map = 1920 - y_svg (mod the period).
    return MID - AMP * math.sin(2 * math.pi * y_svg / PERIOD)


def road_points(y0=-40, y1=H + 40, step=6):
    pts = []
    y = y0
    while y <= y1:
        pts.append((road_x(y), y))
        y += step
    return pts


def dist_to_road(x, y):
    best = 1e9
    for yy in range(int(y) - 400, int(y) + 400, 4):
        d = math.hypot(road_x(yy) - x, yy - y)
        best = min(best, d)
    return best


def poly(pts):
    return 'M' + ' L'.join(f'{x:.1f},{y:.1f}' for x, y in pts)


def svg(w, h, body, defs=''):
    d = f'  <defs>\n{defs}  </defs>\n' if defs else ''
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'{d}{body}</svg>\n')


def circle(cx, cy, r, fill, extra=''):
    return f'  <circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}" fill="{fill}"{extra}/>\n'


def ellipse(cx, cy, rx, ry, fill, extra=''):
    return f'  <ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="{fill}"{extra}/>\n'


def shadow(cx, cy, rx, ry=None):
    return ellipse(cx, cy, rx, ry or rx * 0.32, INK, ' opacity="0.2"')

# ---- Grass and small things ---------------------------------------------------

GRASS = '#8fd85a'
GRASS_LIGHT = '#a4e46c'
GRASS_DARK = '#6cbf3e'


def meadow_patch(cx, cy, rx, ry, rng):
    # A soft lighter blob made of a few ellipses in one colour.
    out = ''
    for _ in range(4):
        ox, oy = rng.uniform(-rx * 0.4, rx * 0.4), rng.uniform(-ry * 0.3, ry * 0.3)
        out += ellipse(cx + ox, cy + oy, rx * rng.uniform(0.55, 0.8), ry * rng.uniform(0.6, 0.9), GRASS_LIGHT)
    return out


def tuft(x, y, s=1.0):
    return (f'  <path d="M{x - 10 * s:.1f},{y:.1f} L{x - 14 * s:.1f},{y - 14 * s:.1f} M{x:.1f},{y:.1f} '
            f'L{x:.1f},{y - 19 * s:.1f} M{x + 10 * s:.1f},{y:.1f} L{x + 14 * s:.1f},{y - 14 * s:.1f}" '
            f'fill="none" stroke="{GRASS_DARK}" stroke-width="{5 * s:.1f}" stroke-linecap="round"/>\n')


def flower(x, y, petal, s=1.0):
    out = ''
    for i in range(5):
        a = i * 2 * math.pi / 5 - math.pi / 2
        out += circle(x + math.cos(a) * 7 * s, y + math.sin(a) * 7 * s, 6.5 * s, petal,
                      f' stroke="{INK}" stroke-width="{2.5 * s:.1f}"')
    for i in range(5):
        a = i * 2 * math.pi / 5 - math.pi / 2
        out += circle(x + math.cos(a) * 7 * s, y + math.sin(a) * 7 * s, 5.2 * s, petal)
    out += circle(x, y, 4.5 * s, '#ffd93b', f' stroke="{INK}" stroke-width="{2 * s:.1f}"')
    return out


def rock(x, y, s=1.0):
    return (shadow(x, y + 4 * s, 26 * s, 8 * s)
            + f'  <path d="M{x - 26 * s:.1f},{y:.1f} Q{x - 24 * s:.1f},{y - 26 * s:.1f} {x - 4 * s:.1f},{y - 28 * s:.1f} '
            f'Q{x + 22 * s:.1f},{y - 28 * s:.1f} {x + 26 * s:.1f},{y:.1f} Z" fill="#c9c3dc" stroke="{INK}" '
            f'stroke-width="{5 * s:.1f}" stroke-linejoin="round"/>\n'
            + ellipse(x - 6 * s, y - 18 * s, 10 * s, 5 * s, '#ece9f5'))


def bush(x, y, s=1.0):
    out = shadow(x, y + 2 * s, 46 * s, 10 * s)
    blobs = [(-24, -16, 22), (0, -26, 26), (24, -16, 21)]
    for bx, by, r in blobs:
        out += circle(x + bx * s, y + by * s, (r + 5) * s, INK)
    for bx, by, r in blobs:
        out += circle(x + bx * s, y + by * s, r * s, '#4dbb35')
    out += ellipse(x - 4 * s, y - 36 * s, 14 * s, 7 * s, '#8ee05a', ' opacity="0.9"')
    out += circle(x + 14 * s, y - 20 * s, 4 * s, '#ff4f6d')
    out += circle(x - 18 * s, y - 12 * s, 4 * s, '#ff4f6d')
    return out

# ---- Trees ----------------------------------------------------------------------


def round_tree(x, y, s=1.0, crown='#4dbb35', shade='#36952a', light='#8ee05a'):
    out = shadow(x, y + 2 * s, 52 * s, 14 * s)
    out += (f'  <rect x="{x - 11 * s:.1f}" y="{y - 58 * s:.1f}" width="{22 * s:.1f}" height="{60 * s:.1f}" '
            f'rx="{8 * s:.1f}" fill="#a8653a" stroke="{INK}" stroke-width="{5 * s:.1f}"/>\n')
    blobs = [(-30, -88, 34), (30, -88, 34), (0, -120, 42), (0, -84, 36)]
    for bx, by, r in blobs:
        out += circle(x + bx * s, y + by * s, (r + 5.5) * s, INK)
    for bx, by, r in blobs:
        out += circle(x + bx * s, y + by * s, r * s, crown)
    out += ellipse(x, y - 66 * s, 50 * s, 14 * s, shade, ' opacity="0.7"')
    out += ellipse(x - 10 * s, y - 134 * s, 22 * s, 12 * s, light, ' opacity="0.9"')
    out += ellipse(x - 34 * s, y - 100 * s, 10 * s, 7 * s, light, ' opacity="0.8"')
    return out


def fruit_tree(x, y, s=1.0):
    out = round_tree(x, y, s)
    for fx, fy in [(-28, -92), (18, -110), (30, -80), (-6, -136), (-14, -76)]:
        out += circle(x + fx * s, y + fy * s, 7 * s, '#ff4f5e', f' stroke="{INK}" stroke-width="{2.5 * s:.1f}"')
    return out


def pine(x, y, s=1.0):
    out = shadow(x, y + 2 * s, 40 * s, 11 * s)
    out += (f'  <rect x="{x - 9 * s:.1f}" y="{y - 34 * s:.1f}" width="{18 * s:.1f}" height="{36 * s:.1f}" '
            f'rx="6" fill="#a8653a" stroke="{INK}" stroke-width="{5 * s:.1f}"/>\n')
    layers = [(0, 44, 30), (-36, 36, 30), (-70, 27, 28)]
    for dy, half, hgt in layers:
        by = y - 30 * s + dy * s
        pts = f'{x - half * s:.1f},{by:.1f} {x:.1f},{by - (hgt + 28) * s:.1f} {x + half * s:.1f},{by:.1f}'
        out += (f'  <polygon points="{pts}" fill="#2fa857" stroke="{INK}" stroke-width="{11 * s:.1f}" '
                f'stroke-linejoin="round"/>\n')
        out += (f'  <polygon points="{pts}" fill="#2fa857" stroke="#2fa857" stroke-width="{1 * s:.1f}" '
                f'stroke-linejoin="round"/>\n')
        hl = f'{x - half * 0.55 * s:.1f},{by - 6 * s:.1f} {x:.1f},{by - (hgt + 22) * s:.1f} {x - 4 * s:.1f},{by - 6 * s:.1f}'
        out += f'  <polygon points="{hl}" fill="#6fd58a" opacity="0.8"/>\n'
    return out

# ---- Buildings --------------------------------------------------------------------


def house(x, y, s=1.0, roof='#ff4f5e', roof_shade='#c92c45', wall='#fff5df'):
    def p(px, py):
        return f'{x + px * s:.1f},{y + py * s:.1f}'
    sw = f'stroke="{INK}" stroke-width="{6 * s:.1f}" stroke-linejoin="round"'
    out = shadow(x, y + 4 * s, 92 * s, 16 * s)
    # Chimney behind the roof.
    out += f'  <rect x="{x + 30 * s:.1f}" y="{y - 172 * s:.1f}" width="{22 * s:.1f}" height="{50 * s:.1f}" fill="#d9725b" {sw}/>\n'
    # Walls.
    out += f'  <polygon points="{p(-66, 0)} {p(-66, -92)} {p(66, -92)} {p(66, 0)}" fill="{wall}" {sw}/>\n'
    out += f'  <polygon points="{p(-60, -2)} {p(-60, -20)} {p(60, -20)} {p(60, -2)}" fill="#ffe2b0"/>\n'
    # Roof.
    out += f'  <polygon points="{p(-84, -86)} {p(0, -168)} {p(84, -86)}" fill="{roof}" {sw}/>\n'
    out += f'  <polygon points="{p(-70, -90)} {p(0, -158)} {p(-12, -90)}" fill="#ffffff" opacity="0.22"/>\n'
    out += f'  <polygon points="{p(-84, -86)} {p(84, -86)} {p(76, -96)} {p(-76, -96)}" fill="{roof_shade}"/>\n'
    # Door and windows.
    out += (f'  <rect x="{x - 16 * s:.1f}" y="{y - 56 * s:.1f}" width="{32 * s:.1f}" height="{56 * s:.1f}" '
            f'rx="{14 * s:.1f}" fill="#a8653a" {sw}/>\n')
    out += circle(x + 8 * s, y - 28 * s, 3.5 * s, '#ffd93b')
    for wx in (-44, 44):
        out += (f'  <rect x="{x + (wx - 14) * s:.1f}" y="{y - 74 * s:.1f}" width="{28 * s:.1f}" height="{28 * s:.1f}" '
                f'rx="{6 * s:.1f}" fill="#7fd0ff" {sw}/>\n')
        out += (f'  <path d="M{x + wx * s:.1f},{y - 74 * s:.1f} L{x + wx * s:.1f},{y - 46 * s:.1f} '
                f'M{x + (wx - 14) * s:.1f},{y - 60 * s:.1f} L{x + (wx + 14) * s:.1f},{y - 60 * s:.1f}" '
                f'stroke="{INK}" stroke-width="{4 * s:.1f}"/>\n')
    # Round attic window.
    out += circle(x, y - 118 * s, 13 * s, '#7fd0ff', f' {sw}')
    return out


def windmill(x, y, s=1.0):
    def p(px, py):
        return f'{x + px * s:.1f},{y + py * s:.1f}'
    sw = f'stroke="{INK}" stroke-width="{6 * s:.1f}" stroke-linejoin="round"'
    out = shadow(x, y + 4 * s, 70 * s, 14 * s)
    out += f'  <polygon points="{p(-48, 0)} {p(-30, -170)} {p(30, -170)} {p(48, 0)}" fill="#fff5df" {sw}/>\n'
    out += f'  <polygon points="{p(-40, -180)} {p(0, -222)} {p(40, -180)} {p(34, -166)} {p(-34, -166)}" fill="#33b6ff" {sw}/>\n'
    out += (f'  <rect x="{x - 15 * s:.1f}" y="{y - 50 * s:.1f}" width="{30 * s:.1f}" height="{50 * s:.1f}" '
            f'rx="{13 * s:.1f}" fill="#a8653a" {sw}/>\n')
    hub = (x, y - 168 * s)
    for k in range(4):
        a = math.radians(25 + 90 * k)
        ca, sa = math.cos(a), math.sin(a)

        def q(u, v):
            return f'{hub[0] + (u * ca - v * sa) * s:.1f},{hub[1] + (u * sa + v * ca) * s:.1f}'
        out += f'  <polygon points="{q(14, -5)} {q(120, -5)} {q(120, 28)} {q(40, 28)}" fill="#ffffff" {sw}/>\n'
        out += f'  <path d="M{q(10, 0)} L{q(124, 0)}" stroke="{INK}" stroke-width="{8 * s:.1f}" stroke-linecap="round"/>\n'
        out += f'  <path d="M{q(10, 0)} L{q(122, 0)}" stroke="#a8653a" stroke-width="{3 * s:.1f}" stroke-linecap="round"/>\n'
    out += circle(hub[0], hub[1], 12 * s, '#ffd93b', f' {sw}')
    return out


def haystack(x, y, s=1.0):
    out = shadow(x, y + 3 * s, 50 * s, 11 * s)
    out += (f'  <path d="M{x - 48 * s:.1f},{y:.1f} Q{x - 46 * s:.1f},{y - 80 * s:.1f} {x:.1f},{y - 82 * s:.1f} '
            f'Q{x + 46 * s:.1f},{y - 80 * s:.1f} {x + 48 * s:.1f},{y:.1f} Z" fill="#ffcc2e" stroke="{INK}" '
            f'stroke-width="{6 * s:.1f}" stroke-linejoin="round"/>\n')
    for k in range(-2, 3):
        out += (f'  <path d="M{x + k * 16 * s:.1f},{y - 8 * s:.1f} L{x + k * 12 * s:.1f},{y - 58 * s:.1f}" '
                f'stroke="#e58f00" stroke-width="{4 * s:.1f}" stroke-linecap="round"/>\n')
    out += ellipse(x - 16 * s, y - 60 * s, 14 * s, 8 * s, '#fff1a3', ' opacity="0.9"')
    return out


def sheep(x, y, s=1.0, flip=False):
    f = -1 if flip else 1
    out = shadow(x, y + 2 * s, 34 * s, 8 * s)
    for lx in (-14, 12):
        out += (f'  <path d="M{x + lx * s:.1f},{y - 14 * s:.1f} L{x + lx * s:.1f},{y:.1f}" stroke="{INK}" '
                f'stroke-width="{8 * s:.1f}" stroke-linecap="round"/>\n')
    blobs = [(-16, -26, 14), (0, -32, 16), (16, -26, 14), (0, -20, 16)]
    for bx, by, r in blobs:
        out += circle(x + bx * s, y + by * s, (r + 5) * s, INK)
    for bx, by, r in blobs:
        out += circle(x + bx * s, y + by * s, r * s, '#ffffff')
    out += ellipse(x + f * 30 * s, y - 30 * s, 11 * s, 13 * s, '#5b4a86', f' stroke="{INK}" stroke-width="{4 * s:.1f}"')
    out += circle(x + f * 34 * s, y - 32 * s, 2.5 * s, '#ffffff')
    return out


def fence(x0, y0, x1, y1, s=1.0):
    out = ''
    n = max(2, int(math.hypot(x1 - x0, y1 - y0) / (34 * s)))
    for rail in (-18, -34):
        out += (f'  <path d="M{x0:.1f},{y0 + rail * s:.1f} L{x1:.1f},{y1 + rail * s:.1f}" stroke="{INK}" '
                f'stroke-width="{11 * s:.1f}" stroke-linecap="round"/>\n')
        out += (f'  <path d="M{x0:.1f},{y0 + rail * s:.1f} L{x1:.1f},{y1 + rail * s:.1f}" stroke="#f2c77f" '
                f'stroke-width="{5 * s:.1f}" stroke-linecap="round"/>\n')
    for i in range(n + 1):
        t = i / n
        px, py = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
        out += (f'  <rect x="{px - 6 * s:.1f}" y="{py - 46 * s:.1f}" width="{12 * s:.1f}" height="{48 * s:.1f}" '
                f'rx="{5 * s:.1f}" fill="#f2c77f" stroke="{INK}" stroke-width="{4.5 * s:.1f}"/>\n')
    return out

# ---- Water -----------------------------------------------------------------------

WATER = '#5cc8ff'
WATER_LIGHT = '#9be0ff'


def river(pts, width=96):
    d = poly(pts)
    out = f'  <path d="{d}" fill="none" stroke="#d8f2a0" stroke-width="{width + 36}" stroke-linecap="round" stroke-linejoin="round"/>\n'
    out += f'  <path d="{d}" fill="none" stroke="{INK}" stroke-width="{width + 12}" stroke-linecap="round" stroke-linejoin="round"/>\n'
    out += f'  <path d="{d}" fill="none" stroke="{WATER}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"/>\n'
    out += f'  <path d="{d}" fill="none" stroke="{WATER_LIGHT}" stroke-width="{width * 0.42:.0f}" stroke-linecap="round" stroke-linejoin="round" opacity="0.7"/>\n'
    out += (f'  <path d="{d}" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" '
            f'stroke-dasharray="18 46" opacity="0.85"/>\n')
    return out


def pond(cx, cy, rx, ry):
    out = ellipse(cx, cy + 4, rx + 22, ry + 16, '#d8f2a0')
    out += ellipse(cx, cy, rx + 6, ry + 6, INK)
    out += ellipse(cx, cy, rx, ry, WATER)
    out += ellipse(cx - rx * 0.15, cy - ry * 0.2, rx * 0.65, ry * 0.45, WATER_LIGHT, ' opacity="0.8"')
    out += ellipse(cx + rx * 0.35, cy + ry * 0.35, rx * 0.22, ry * 0.1, '#ffffff', ' opacity="0.8"')
    for lx, ly in [(-0.45, 0.25), (0.4, -0.3)]:
        px, py = cx + rx * lx, cy + ry * ly
        out += (f'  <path d="M{px:.1f},{py:.1f} L{px + 20:.1f},{py - 8:.1f} A22,14 0 1 1 {px + 20:.1f},{py + 8:.1f} Z" '
                f'fill="#4dbb35" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>\n')
    out += flower(cx + rx * 0.45 - 6, cy - ry * 0.3 - 4, '#ff9ccd', 0.8)
    return out


def bridge(cx, cy, angle_deg, length=190, width=118):
    """Wooden planks laid along the road, centred on (cx, cy)."""
    a = math.radians(angle_deg)
    ux, uy = math.cos(a), math.sin(a)      # along the road
    vx, vy = -uy, ux                        # across the road

    def pt(u, v):
        return f'{cx + ux * u + vx * v:.1f},{cy + uy * u + vy * v:.1f}'
    hl, hw = length / 2, width / 2
    out = f'  <polygon points="{pt(-hl, -hw)} {pt(hl, -hw)} {pt(hl, hw)} {pt(-hl, hw)}" fill="#3a2a5d" opacity="0.25" transform="translate(0 10)"/>\n'
    out += (f'  <polygon points="{pt(-hl, -hw)} {pt(hl, -hw)} {pt(hl, hw)} {pt(-hl, hw)}" fill="#c98650" '
            f'stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>\n')
    k = -hl + 14
    while k < hl - 8:
        out += f'  <path d="M{pt(k, -hw + 4)} L{pt(k, hw - 4)}" stroke="#93532c" stroke-width="4" stroke-linecap="round"/>\n'
        k += 22
    for side in (-1, 1):
        out += f'  <path d="M{pt(-hl - 6, side * (hw + 4))} L{pt(hl + 6, side * (hw + 4))}" stroke="{INK}" stroke-width="20" stroke-linecap="round"/>\n'
        out += f'  <path d="M{pt(-hl - 6, side * (hw + 4))} L{pt(hl + 6, side * (hw + 4))}" stroke="#f2c77f" stroke-width="9" stroke-linecap="round"/>\n'
        for u in (-hl - 6, 0, hl + 6):
            out += circle(*map(float, pt(u, side * (hw + 4)).split(',')), 10, '#c98650', f' stroke="{INK}" stroke-width="5"')
    return out

# ---- Road -----------------------------------------------------------------------


def road():
    d = poly(road_points())
    out = (f'  <path d="{d}" fill="none" stroke="{INK}" stroke-width="128" stroke-linecap="round" '
           f'stroke-linejoin="round" opacity="0.16" transform="translate(0 10)"/>\n')
    out += f'  <path d="{d}" fill="none" stroke="{INK}" stroke-width="124" stroke-linecap="round" stroke-linejoin="round"/>\n'
    out += f'  <path d="{d}" fill="none" stroke="#e9b867" stroke-width="112" stroke-linecap="round" stroke-linejoin="round"/>\n'
    out += f'  <path d="{d}" fill="none" stroke="#ffe3a3" stroke-width="92" stroke-linecap="round" stroke-linejoin="round"/>\n'
    out += (f'  <path d="{d}" fill="none" stroke="#fff3d2" stroke-width="40" stroke-linecap="round" '
            f'stroke-linejoin="round" opacity="0.7"/>\n')
    out += (f'  <path d="{d}" fill="none" stroke="#e9b867" stroke-width="13" stroke-linecap="round" '
            f'stroke-dasharray="1 38"/>\n')
    return out

# ---- Scenery sets ------------------------------------------------------------------
#
# The road is the same on every tile; what stands beside it changes every two
# tiles (a stretch): meadow, beach, snow, town. Everything that stands up (trees,
# houses, rocks...) keeps its whole drawing, not just its foot, ROAD_CLEAR from
# the road's centre line, which is more than half the biggest button (the
# current level's medallion, 200x212): so no button ever stands on scenery,
# wherever on the road the page puts it. Things also keep EDGE_CLEAR from a
# tile's top and bottom, where the strip that joins two sets is drawn.

ROAD_CLEAR = 120
EDGE_CLEAR = 150
ROAD_SAMPLES = [(road_x(y), y) for y in range(-500, H + 500, 3)]


def rect_road_gap(box):
    x0, y0, x1, y1 = box
    best = 1e9
    for rx, ry in ROAD_SAMPLES:
        if ry < y0 - 400 or ry > y1 + 400:
            continue
        dx = max(x0 - rx, 0, rx - x1)
        dy = max(y0 - ry, 0, ry - y1)
        best = min(best, math.hypot(dx, dy))
    return best


# How far each drawing reaches from its foot (x, y), per unit of scale:
# (left/right half width, height above the foot, depth below it).
REACH = {
    'round_tree': (70, 168, 8), 'fruit_tree': (70, 168, 8), 'pine': (52, 160, 8), 'snow_pine': (54, 164, 8),
    'house': (94, 180, 10), 'shop': (94, 180, 10), 'windmill': (132, 300, 10), 'haystack': (54, 88, 8),
    'sheep': (46, 54, 8), 'bush': (56, 60, 8), 'rock': (30, 34, 10), 'palm': (92, 196, 8),
    'umbrella': (76, 146, 8), 'sandcastle': (58, 118, 8), 'beach_ball': (26, 48, 6), 'snowman': (46, 156, 8),
    'igloo': (86, 96, 8), 'lamp': (24, 156, 8), 'fountain': (90, 118, 12), 'bench': (50, 52, 8),
}


def box_of(kind, x, y, s):
    hw, up, down = REACH[kind]
    return (x - hw * s, y - up * s, x + hw * s, y + down * s)


class Scenery:
    """What stands on one tile: drawings sorted back to front, and the boxes
    they cover (written to scenery.json for the game's layout check)."""

    def __init__(self, seed):
        self.rng = random.Random(seed)
        self.items = []   # (foot y, svg)
        self.boxes = []   # (x0, y0, x1, y1) in SVG units
        self.ground = ''  # flat things under the road (patches, flowers, water)
        self.keep_out = []  # areas taken by ground features
        self.report = True  # say when a hand-placed thing does not fit

    def fits(self, box):
        x0, y0, x1, y1 = box
        if x0 < 6 or x1 > W - 6 or y0 < EDGE_CLEAR or y1 > H - EDGE_CLEAR:
            return False
        if rect_road_gap(box) < ROAD_CLEAR:
            return False
        for bx0, by0, bx1, by1 in self.boxes + self.keep_out:
            if x0 < bx1 and bx0 < x1 and y0 < by1 and by0 < y1:
                return False
        return True

    def put(self, kind, fn, x, y, s=1.0, **kw):
        box = box_of(kind, x, y, s)
        if not self.fits(box):
            if self.report:
                print(f'  {kind} at ({x:.0f}, {y:.0f}) does not fit')
            return False
        self.boxes.append(box)
        self.items.append((y, fn(x, y, s, **kw)))
        return True

    def put_near(self, kind, fn, x, y, s=1.0, **kw):
        # Hand-placed things move the least they must to keep clear.
        self.report = False
        for r in range(0, 260, 20):
            for k in range(max(1, r // 10)):
                a = 2 * math.pi * k / max(1, r // 10)
                if self.put(kind, fn, x + r * math.cos(a), y + r * math.sin(a), s, **kw):
                    self.report = True
                    return True
        self.report = True
        print(f'  {kind} near ({x:.0f}, {y:.0f}) does not fit')
        return False

    def scatter(self, kind, fn, count, scale=(0.85, 1.05), tries=3000, **kw):
        placed = 0
        self.report = False
        for _ in range(tries):
            if placed >= count:
                break
            s = self.rng.uniform(*scale)
            if self.put(kind, fn, self.rng.uniform(20, W - 20), self.rng.uniform(EDGE_CLEAR, H - EDGE_CLEAR), s, **kw):
                placed += 1
        self.report = True
        return placed

    def flat(self, count, make, r=16, gap=64):
        # Small flat things (flowers, tufts, shells): anywhere off the road.
        for _ in range(count * 40):
            if count <= 0:
                break
            x, y = self.rng.uniform(20, W - 20), self.rng.uniform(30, H - 30)
            if dist_to_road(x, y) < gap + r:
                continue
            if any(x0 - r < x < x1 + r and y0 - r < y < y1 + r for x0, y0, x1, y1 in self.keep_out):
                continue
            self.ground += make(x, y, self.rng)
            count -= 1

    def body(self, ground_colour):
        out = f'  <rect x="0" y="0" width="{W}" height="{H}" fill="{ground_colour}"/>\n'
        out += self.ground + road()
        out += ''.join(svg for _, svg in sorted(self.items, key=lambda item: item[0]))
        return out

    def footprint(self):
        # Map units: y up from the bottom of the tile.
        return [[round(x0, 1), round(H - y1, 1), round(x1, 1), round(H - y0, 1)] for x0, y0, x1, y1 in self.boxes]


def patches(scn, count, colour, rx=(90, 140), ry=(50, 80)):
    for _ in range(count):
        x, y = scn.rng.uniform(60, W - 60), scn.rng.uniform(80, H - 80)
        a, b = scn.rng.uniform(*rx), scn.rng.uniform(*ry)
        for _ in range(4):
            ox, oy = scn.rng.uniform(-a * 0.4, a * 0.4), scn.rng.uniform(-b * 0.3, b * 0.3)
            scn.ground += ellipse(x + ox, y + oy, a * scn.rng.uniform(0.55, 0.8), b * scn.rng.uniform(0.6, 0.9), colour)


# ---- Beach things -------------------------------------------------------------------

SAND = '#ffe9b0'
SAND_DARK = '#f5d28a'
SEA = '#3fb8f5'


def palm(x, y, s=1.0):
    out = shadow(x + 20 * s, y + 2 * s, 60 * s, 12 * s)
    trunk = f'M{x:.1f},{y:.1f} Q{x - 6 * s:.1f},{y - 90 * s:.1f} {x + 22 * s:.1f},{y - 150 * s:.1f}'
    out += f'  <path d="{trunk}" fill="none" stroke="{INK}" stroke-width="{26 * s:.1f}" stroke-linecap="round"/>\n'
    out += f'  <path d="{trunk}" fill="none" stroke="#c98650" stroke-width="{15 * s:.1f}" stroke-linecap="round"/>\n'
    for k in range(5):
        ty = y - (22 + k * 26) * s
        tx = x - 4 * s + k * 4.5 * s
        out += (f'  <path d="M{tx - 7 * s:.1f},{ty:.1f} L{tx + 7 * s:.1f},{ty - 4 * s:.1f}" stroke="#93532c" '
                f'stroke-width="{4 * s:.1f}" stroke-linecap="round"/>\n')
    top = (x + 22 * s, y - 152 * s)
    fronds = [(-84, 18), (-56, -30), (0, -44), (56, -28), (84, 20)]
    for fx, fy in fronds:
        d = (f'M{top[0]:.1f},{top[1]:.1f} Q{top[0] + fx * 0.5 * s:.1f},{top[1] + (fy - 30) * s:.1f} '
             f'{top[0] + fx * s:.1f},{top[1] + fy * s:.1f}')
        out += f'  <path d="{d}" fill="none" stroke="{INK}" stroke-width="{30 * s:.1f}" stroke-linecap="round"/>\n'
        out += f'  <path d="{d}" fill="none" stroke="#3cb84a" stroke-width="{19 * s:.1f}" stroke-linecap="round"/>\n'
        out += f'  <path d="{d}" fill="none" stroke="#8ee05a" stroke-width="{5 * s:.1f}" stroke-linecap="round" opacity="0.8"/>\n'
    for cx, cy in [(-8, 6), (8, 8)]:
        out += circle(top[0] + cx * s, top[1] + cy * s, 9 * s, '#a8653a', f' stroke="{INK}" stroke-width="{4 * s:.1f}"')
    return out


def umbrella(x, y, s=1.0, colour='#ff4f5e'):
    out = shadow(x, y + 2 * s, 62 * s, 12 * s)
    out += (f'  <path d="M{x:.1f},{y:.1f} L{x:.1f},{y - 112 * s:.1f}" stroke="{INK}" stroke-width="{11 * s:.1f}" '
            f'stroke-linecap="round"/>\n')
    out += (f'  <path d="M{x:.1f},{y:.1f} L{x:.1f},{y - 112 * s:.1f}" stroke="#fff5df" stroke-width="{5 * s:.1f}" '
            f'stroke-linecap="round"/>\n')
    top = y - 140 * s
    canopy = (f'M{x - 72 * s:.1f},{top + 30 * s:.1f} Q{x:.1f},{top - 36 * s:.1f} {x + 72 * s:.1f},{top + 30 * s:.1f} '
              f'Q{x + 36 * s:.1f},{top + 18 * s:.1f} {x:.1f},{top + 30 * s:.1f} Q{x - 36 * s:.1f},{top + 18 * s:.1f} '
              f'{x - 72 * s:.1f},{top + 30 * s:.1f} Z')
    out += f'  <path d="{canopy}" fill="{colour}" stroke="{INK}" stroke-width="{6 * s:.1f}" stroke-linejoin="round"/>\n'
    stripe = (f'M{x - 24 * s:.1f},{top + 24 * s:.1f} Q{x - 10 * s:.1f},{top - 8 * s:.1f} {x:.1f},{top - 3 * s:.1f} '
              f'Q{x + 10 * s:.1f},{top - 8 * s:.1f} {x + 24 * s:.1f},{top + 24 * s:.1f} Q{x:.1f},{top + 20 * s:.1f} '
              f'{x - 24 * s:.1f},{top + 24 * s:.1f} Z')
    out += f'  <path d="{stripe}" fill="#ffffff"/>\n'
    return out


def sandcastle(x, y, s=1.0):
    sw = f'stroke="{INK}" stroke-width="{5 * s:.1f}" stroke-linejoin="round"'
    out = shadow(x, y + 3 * s, 56 * s, 11 * s)
    out += (f'  <rect x="{x - 52 * s:.1f}" y="{y - 50 * s:.1f}" width="{104 * s:.1f}" height="{50 * s:.1f}" '
            f'rx="{6 * s:.1f}" fill="#f2c77f" {sw}/>\n')
    for tx in (-34, 34):
        out += (f'  <rect x="{x + (tx - 15) * s:.1f}" y="{y - 84 * s:.1f}" width="{30 * s:.1f}" height="{40 * s:.1f}" '
                f'rx="{4 * s:.1f}" fill="#f2c77f" {sw}/>\n')
    out += (f'  <rect x="{x - 18 * s:.1f}" y="{y - 96 * s:.1f}" width="{36 * s:.1f}" height="{52 * s:.1f}" '
            f'rx="{4 * s:.1f}" fill="#ffd99a" {sw}/>\n')
    out += (f'  <path d="M{x:.1f},{y - 96 * s:.1f} L{x:.1f},{y - 116 * s:.1f} L{x + 16 * s:.1f},{y - 110 * s:.1f} '
            f'L{x:.1f},{y - 104 * s:.1f}" fill="#ff4f5e" {sw}/>\n')
    out += (f'  <rect x="{x - 9 * s:.1f}" y="{y - 26 * s:.1f}" width="{18 * s:.1f}" height="{26 * s:.1f}" '
            f'rx="{9 * s:.1f}" fill="#c98650" {sw}/>\n')
    return out


def beach_ball(x, y, s=1.0):
    out = shadow(x, y + 2 * s, 24 * s, 6 * s)
    cy = y - 22 * s
    out += circle(x, cy, 22 * s, '#ffffff', f' stroke="{INK}" stroke-width="{5 * s:.1f}"')
    out += (f'  <path d="M{x:.1f},{cy - 22 * s:.1f} Q{x - 16 * s:.1f},{cy:.1f} {x:.1f},{cy + 22 * s:.1f} '
            f'Q{x - 26 * s:.1f},{cy:.1f} {x:.1f},{cy - 22 * s:.1f} Z" fill="#ff4f5e"/>\n')
    out += (f'  <path d="M{x:.1f},{cy - 22 * s:.1f} Q{x + 16 * s:.1f},{cy:.1f} {x:.1f},{cy + 22 * s:.1f} '
            f'Q{x + 26 * s:.1f},{cy:.1f} {x:.1f},{cy - 22 * s:.1f} Z" fill="#33b6ff"/>\n')
    out += circle(x, cy, 22 * s, 'none', f' stroke="{INK}" stroke-width="{5 * s:.1f}"')
    return out


def shell(x, y, rng):
    colour = rng.choice(['#ff9ccd', '#fff5df', '#ffb27a'])
    return (f'  <path d="M{x - 10:.1f},{y:.1f} Q{x:.1f},{y - 22:.1f} {x + 10:.1f},{y:.1f} Z" fill="{colour}" '
            f'stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>\n')


def starfish(x, y, rng):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5 + rng.uniform(-0.1, 0.1)
        k = 13 if i % 2 == 0 else 6
        pts.append(f'{x + math.cos(a) * k:.1f},{y + math.sin(a) * k:.1f}')
    return (f'  <polygon points="{" ".join(pts)}" fill="#ff9a1f" stroke="{INK}" stroke-width="3" '
            f'stroke-linejoin="round"/>\n')


def sea(scn, open_below, open_above):
    """The sea along the right of the tile. It runs on into the next beach tile
    where that side is open; elsewhere the shore bends out to the tile's side,
    so it ends before the strip that joins the next set."""
    side = 1
    edge = W + 40
    pts = []
    for i in range(0, 81):
        y = -20 + (H + 40) * i / 80
        to_top, to_bottom = y - 40, H - 40 - y
        ends = [d for d, open_ in ((to_top, open_above), (to_bottom, open_below)) if not open_]
        t = min(1, max(0, min(ends) / 520)) if ends else 1
        reach = 200 * (t * t * (3 - 2 * t)) + 12 * math.sin(2 * math.pi * y / 480)
        pts.append((W - reach, y))
    shore = ' L'.join(f'{x:.1f},{y:.1f}' for x, y in pts)
    water = f'M{edge},-20 L{shore} L{edge},{H + 20} Z'
    out = f'  <path d="{water}" fill="#fff3cf" stroke="#fff3cf" stroke-width="60" stroke-linejoin="round"/>\n'
    out += f'  <path d="{water}" fill="{INK}" stroke="{INK}" stroke-width="12" stroke-linejoin="round"/>\n'
    out += f'  <path d="{water}" fill="{SEA}"/>\n'
    inner = [(x + 34, y) for x, y in pts if W - x > 60]
    if inner:
        out += (f'  <path d="M{" L".join(f"{x:.1f},{y:.1f}" for x, y in inner)}" fill="none" stroke="#9be0ff" '
                f'stroke-width="10" stroke-linecap="round" stroke-dasharray="30 26" opacity="0.9"/>\n')
    for _ in range(10):
        wy = scn.rng.uniform(300, H - 300)
        wx = W - 80 + scn.rng.uniform(-30, 30)
        out += (f'  <path d="M{wx - 20:.1f},{wy:.1f} Q{wx - 10:.1f},{wy - 10:.1f} {wx:.1f},{wy:.1f} '
                f'Q{wx + 10:.1f},{wy - 10:.1f} {wx + 20:.1f},{wy:.1f}" fill="none" stroke="#ffffff" '
                f'stroke-width="5" stroke-linecap="round" opacity="0.85"/>\n')
    scn.ground += out
    scn.keep_out.append((W - 240, 0, W, H))


def beach_tile(seed, upper):
    # The stretch's lower tile opens its sea upwards, the upper one downwards.
    scn = Scenery(seed)
    patches(scn, 8, '#fff3cf')
    sea(scn, open_below=upper, open_above=not upper)
    scn.scatter('palm', palm, 6)
    for colour in ('#ff4f5e', '#33b6ff', '#ffcc2e'):
        scn.scatter('umbrella', umbrella, 1, colour=colour)
    scn.scatter('sandcastle', sandcastle, 2, (0.8, 1.0))
    scn.scatter('beach_ball', beach_ball, 3, (0.9, 1.1))
    scn.scatter('rock', rock, 3, (0.7, 1.0))
    scn.flat(18, shell)
    scn.flat(10, starfish)
    return scn, SAND


# ---- Snow things --------------------------------------------------------------------

SNOW = '#f3f8ff'
SNOW_SHADE = '#dce9fb'


def snow_pine(x, y, s=1.0):
    out = pine(x, y, s).replace('#2fa857', '#2b8f63').replace('#6fd58a', '#5fbf8a')
    for dy, half in [(-30 - 28, 30), (-66 - 27, 24), (-100 - 26, 18)]:
        by = y + dy * s
        out += (f'  <path d="M{x - half * s:.1f},{by + 10 * s:.1f} Q{x:.1f},{by - 14 * s:.1f} {x + half * s:.1f},{by + 10 * s:.1f} '
                f'Q{x:.1f},{by + 2 * s:.1f} {x - half * s:.1f},{by + 10 * s:.1f} Z" fill="#ffffff"/>\n')
    return out


def snowman(x, y, s=1.0):
    out = shadow(x, y + 2 * s, 44 * s, 10 * s)
    for cy, r in [(-38, 40), (-102, 28)]:
        out += circle(x, y + cy * s, (r + 5) * s, INK)
        out += circle(x, y + cy * s, r * s, '#ffffff')
        out += ellipse(x + r * 0.3 * s, y + (cy + r * 0.35) * s, r * 0.55 * s, r * 0.35 * s, SNOW_SHADE)
    out += (f'  <path d="M{x - 26 * s:.1f},{y - 80 * s:.1f} Q{x:.1f},{y - 70 * s:.1f} {x + 26 * s:.1f},{y - 80 * s:.1f}" '
            f'fill="none" stroke="{INK}" stroke-width="{16 * s:.1f}" stroke-linecap="round"/>\n')
    out += (f'  <path d="M{x - 26 * s:.1f},{y - 80 * s:.1f} Q{x:.1f},{y - 70 * s:.1f} {x + 26 * s:.1f},{y - 80 * s:.1f}" '
            f'fill="none" stroke="#ff4f5e" stroke-width="{9 * s:.1f}" stroke-linecap="round"/>\n')
    out += (f'  <rect x="{x - 24 * s:.1f}" y="{y - 150 * s:.1f}" width="{48 * s:.1f}" height="{24 * s:.1f}" '
            f'rx="{6 * s:.1f}" fill="#5b4a86" stroke="{INK}" stroke-width="{5 * s:.1f}"/>\n')
    for ex in (-9, 9):
        out += circle(x + ex * s, y - 106 * s, 3.5 * s, INK)
    out += (f'  <path d="M{x:.1f},{y - 98 * s:.1f} L{x + 22 * s:.1f},{y - 94 * s:.1f} L{x:.1f},{y - 91 * s:.1f} Z" '
            f'fill="#ff9a1f" stroke="{INK}" stroke-width="{3 * s:.1f}" stroke-linejoin="round"/>\n')
    for by in (-50, -30):
        out += circle(x, y + by * s, 4 * s, INK)
    return out


def igloo(x, y, s=1.0):
    sw = f'stroke="{INK}" stroke-width="{6 * s:.1f}" stroke-linejoin="round"'
    out = shadow(x, y + 3 * s, 86 * s, 13 * s)
    out += f'  <path d="M{x - 80 * s:.1f},{y:.1f} A{80 * s:.1f},{88 * s:.1f} 0 0 1 {x + 80 * s:.1f},{y:.1f} Z" fill="#ffffff" {sw}/>\n'
    for k, yy in enumerate((-28, -56)):
        half = math.sqrt(max(0, 1 - (yy / 88) ** 2)) * 80
        out += (f'  <path d="M{x - half * s:.1f},{y + yy * s:.1f} L{x + half * s:.1f},{y + yy * s:.1f}" stroke="{SNOW_SHADE}" '
                f'stroke-width="{5 * s:.1f}" stroke-linecap="round"/>\n')
    out += f'  <path d="M{x - 26 * s:.1f},{y:.1f} A{26 * s:.1f},{34 * s:.1f} 0 0 1 {x + 26 * s:.1f},{y:.1f} Z" fill="#5b4a86" {sw}/>\n'
    return out


def snow_rock(x, y, s=1.0):
    return rock(x, y, s) + ellipse(x - 2 * s, y - 26 * s, 20 * s, 6 * s, '#ffffff')


def ice_pond(scn, cx, cy, rx, ry):
    out = ellipse(cx, cy, rx + 6, ry + 6, INK)
    out += ellipse(cx, cy, rx, ry, '#bfe6ff')
    out += ellipse(cx - rx * 0.2, cy - ry * 0.2, rx * 0.6, ry * 0.4, '#e6f6ff', ' opacity="0.9"')
    for k in range(3):
        x0 = cx - rx * 0.5 + k * rx * 0.35
        out += (f'  <path d="M{x0:.1f},{cy - ry * 0.25:.1f} L{x0 + 26:.1f},{cy + ry * 0.2:.1f}" stroke="#ffffff" '
                f'stroke-width="6" stroke-linecap="round"/>\n')
    scn.ground += out
    scn.keep_out.append((cx - rx - 10, cy - ry - 10, cx + rx + 10, cy + ry + 10))


def snowflake(x, y, rng):
    out = ''
    for k in range(3):
        a = math.radians(k * 60)
        dx, dy = math.cos(a) * 9, math.sin(a) * 9
        out += (f'  <path d="M{x - dx:.1f},{y - dy:.1f} L{x + dx:.1f},{y + dy:.1f}" stroke="#b9d3f5" stroke-width="3.5" '
                f'stroke-linecap="round"/>\n')
    return out


def snow_tile(seed, pond_at):
    scn = Scenery(seed)
    patches(scn, 10, SNOW_SHADE)
    ice_pond(scn, *pond_at)
    scn.scatter('igloo', igloo, 1)
    scn.scatter('snowman', snowman, 3, (0.85, 1.0))
    scn.scatter('snow_pine', snow_pine, 14, (0.85, 1.1))
    scn.scatter('rock', snow_rock, 4, (0.7, 1.0))
    scn.flat(30, snowflake)
    return scn, SNOW


# ---- Town things --------------------------------------------------------------------

LAWN = '#9ddc6a'


def shop(x, y, s=1.0, roof='#33b6ff', roof_shade='#1a7bd4', stripe='#ff4f5e'):
    out = house(x, y, s, roof=roof, roof_shade=roof_shade, wall='#fffbf1')
    top = y - 96 * s
    for k in range(6):
        x0 = x + (-66 + k * 22) * s
        colour = stripe if k % 2 == 0 else '#ffffff'
        out += (f'  <path d="M{x0:.1f},{top:.1f} L{x0 + 22 * s:.1f},{top:.1f} L{x0 + 22 * s:.1f},{top + 18 * s:.1f} '
                f'Q{x0 + 11 * s:.1f},{top + 28 * s:.1f} {x0:.1f},{top + 18 * s:.1f} Z" fill="{colour}" stroke="{INK}" '
                f'stroke-width="{4 * s:.1f}" stroke-linejoin="round"/>\n')
    return out


def lamp(x, y, s=1.0):
    out = shadow(x, y + 2 * s, 20 * s, 6 * s)
    out += (f'  <path d="M{x:.1f},{y:.1f} L{x:.1f},{y - 122 * s:.1f}" stroke="{INK}" stroke-width="{13 * s:.1f}" '
            f'stroke-linecap="round"/>\n')
    out += (f'  <path d="M{x:.1f},{y:.1f} L{x:.1f},{y - 122 * s:.1f}" stroke="#5b4a86" stroke-width="{6 * s:.1f}" '
            f'stroke-linecap="round"/>\n')
    out += circle(x, y - 136 * s, 17 * s, '#fff1a3', f' stroke="{INK}" stroke-width="{5 * s:.1f}"')
    out += circle(x - 5 * s, y - 141 * s, 5 * s, '#ffffff')
    out += (f'  <rect x="{x - 14 * s:.1f}" y="{y - 10 * s:.1f}" width="{28 * s:.1f}" height="{12 * s:.1f}" '
            f'rx="{4 * s:.1f}" fill="#5b4a86" stroke="{INK}" stroke-width="{4 * s:.1f}"/>\n')
    return out


def fountain(x, y, s=1.0):
    sw = f'stroke="{INK}" stroke-width="{6 * s:.1f}" stroke-linejoin="round"'
    out = shadow(x, y + 6 * s, 90 * s, 16 * s)
    out += ellipse(x, y - 10 * s, 84 * s, 26 * s, '#c9c3dc', f' {sw}')
    out += ellipse(x, y - 16 * s, 70 * s, 17 * s, SEA)
    out += ellipse(x - 18 * s, y - 20 * s, 24 * s, 6 * s, '#9be0ff')
    out += (f'  <rect x="{x - 10 * s:.1f}" y="{y - 70 * s:.1f}" width="{20 * s:.1f}" height="{56 * s:.1f}" '
            f'rx="{6 * s:.1f}" fill="#c9c3dc" {sw}/>\n')
    out += ellipse(x, y - 72 * s, 34 * s, 10 * s, '#c9c3dc', f' {sw}')
    for side in (-1, 1):
        out += (f'  <path d="M{x:.1f},{y - 80 * s:.1f} Q{x + side * 30 * s:.1f},{y - 120 * s:.1f} {x + side * 52 * s:.1f},{y - 28 * s:.1f}" '
                f'fill="none" stroke="#9be0ff" stroke-width="{7 * s:.1f}" stroke-linecap="round"/>\n')
    out += circle(x, y - 100 * s, 9 * s, '#ffffff', f' stroke="#9be0ff" stroke-width="{4 * s:.1f}"')
    return out


def bench(x, y, s=1.0):
    sw = f'stroke="{INK}" stroke-width="{5 * s:.1f}" stroke-linejoin="round"'
    out = shadow(x, y + 2 * s, 48 * s, 8 * s)
    for lx in (-36, 30):
        out += f'  <rect x="{x + lx * s:.1f}" y="{y - 24 * s:.1f}" width="{8 * s:.1f}" height="{24 * s:.1f}" fill="#5b4a86" {sw}/>\n'
    out += f'  <rect x="{x - 46 * s:.1f}" y="{y - 30 * s:.1f}" width="{92 * s:.1f}" height="{12 * s:.1f}" rx="{4 * s:.1f}" fill="#c98650" {sw}/>\n'
    out += f'  <rect x="{x - 46 * s:.1f}" y="{y - 50 * s:.1f}" width="{92 * s:.1f}" height="{12 * s:.1f}" rx="{4 * s:.1f}" fill="#c98650" {sw}/>\n'
    return out


def plaza(scn, cx, cy, w, h):
    out = (f'  <rect x="{cx - w / 2 - 6:.1f}" y="{cy - h / 2 - 6:.1f}" width="{w + 12:.1f}" height="{h + 12:.1f}" '
           f'rx="40" fill="{INK}"/>\n')
    out += f'  <rect x="{cx - w / 2:.1f}" y="{cy - h / 2:.1f}" width="{w:.1f}" height="{h:.1f}" rx="34" fill="#e6e1f0"/>\n'
    for k in range(int(w // 60)):
        for j in range(int(h // 50)):
            if (k + j) % 2 == 0:
                out += (f'  <rect x="{cx - w / 2 + 18 + k * 60:.1f}" y="{cy - h / 2 + 14 + j * 50:.1f}" width="38" '
                        f'height="24" rx="8" fill="#d3cde3"/>\n')
    scn.ground += out


def town_tile(seed, plazas):
    scn = Scenery(seed)
    patches(scn, 6, '#b4e686')
    for cx, cy, w, h in plazas:
        plaza(scn, cx, cy, w, h)
        scn.put('fountain', fountain, cx, cy + 40, 0.9)
        scn.keep_out.append((cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2))
    roofs = [('#ff4f5e', '#c92c45'), ('#33b6ff', '#1a7bd4'), ('#8a63ff', '#5b3fd0'), ('#ff9a1f', '#d9630b')]
    for k in range(6):
        roof, shade = roofs[k % len(roofs)]
        scn.scatter('house', house, 1, (0.8, 0.95), roof=roof, roof_shade=shade)
    scn.scatter('shop', shop, 2, (0.8, 0.9))
    scn.scatter('lamp', lamp, 6, (0.9, 1.0))
    scn.scatter('bench', bench, 3, (0.9, 1.0))
    scn.scatter('round_tree', round_tree, 5, (0.8, 0.95))
    scn.flat(16, lambda x, y, rng: flower(x, y, rng.choice(['#ffffff', '#ff9ccd', '#ffd93b']), 0.9))
    return scn, LAWN


# ---- Meadow --------------------------------------------------------------------------


def meadow_ground(scn):
    patches(scn, 9, GRASS_LIGHT)
    scn.flat(40, lambda x, y, rng: tuft(x, y, rng.uniform(0.8, 1.2)), 14, 64)
    scn.flat(28, lambda x, y, rng: flower(x, y, rng.choice(['#ffffff', '#ff9ccd', '#ffd93b', '#c2adff']),
                                          rng.uniform(0.8, 1.1)), 14, 66)


def meadow_small(scn, trees):
    scn.scatter('bush', bush, 7, (0.8, 1.0))
    scn.scatter('rock', rock, 4, (0.7, 1.0))
    scn.scatter('pine', pine, trees // 3, (0.9, 1.1))
    scn.scatter('round_tree', round_tree, trees - trees // 3, (0.85, 1.05))


def meadow_a():
    scn = Scenery(11)
    # A river from the right edge, under the road where it crosses the middle
    # (y 480), out through the left edge.
    pts = []
    for i in range(0, 41):
        t = i / 40
        x = (1 - t) ** 3 * 1120 + 3 * (1 - t) ** 2 * t * 800 + 3 * (1 - t) * t ** 2 * 280 + t ** 3 * -40
        y = (1 - t) ** 3 * 330 + 3 * (1 - t) ** 2 * t * 330 + 3 * (1 - t) * t ** 2 * 640 + t ** 3 * 700
        pts.append((x, y))
    for x, y in pts:
        scn.keep_out.append((x - 80, y - 80, x + 80, y + 80))
    meadow_ground(scn)
    scn.ground += river(pts)
    scn.put_near('windmill', windmill, 200, 1700, 0.85)
    scn.put_near('house', house, 850, 1330, 1.0)
    scn.put_near('house', house, 880, 1010, 0.9, roof='#33b6ff', roof_shade='#1a7bd4')
    scn.put_near('haystack', haystack, 990, 1500, 0.9)
    for x, y, flip in [(130, 1480, False), (930, 820, True), (120, 300, False)]:
        scn.put_near('sheep', sheep, x, y, 1.0, flip=flip)
    scn.scatter('fruit_tree', fruit_tree, 3, (0.85, 1.0))
    meadow_small(scn, 12)
    body = scn.body(GRASS)
    # The bridge is part of the road, so it goes over the river and under the things.
    slope = AMP * 2 * math.pi / PERIOD
    angle = math.degrees(math.atan2(1, slope))
    y_cross = 480
    body = body.replace(road(), road() + bridge(road_x(y_cross), y_cross, angle, length=250, width=124), 1)
    return scn, body


def meadow_b():
    scn = Scenery(23)
    meadow_ground(scn)
    scn.keep_out.append((240 - 180, 760 - 110, 240 + 180, 760 + 110))
    scn.ground += pond(240, 760, 150, 86)
    scn.put_near('house', house, 850, 330, 1.0, roof='#8a63ff', roof_shade='#5b3fd0')
    scn.put_near('house', house, 250, 1660, 1.0, roof='#ff9a1f', roof_shade='#d9630b')
    scn.put_near('haystack', haystack, 430, 1740, 0.8)
    for x, y, flip in [(110, 1440, False), (990, 1300, True)]:
        scn.put_near('sheep', sheep, x, y, 1.0, flip=flip)
    scn.scatter('fruit_tree', fruit_tree, 2, (0.85, 1.0))
    meadow_small(scn, 16)
    return scn, scn.body(GRASS)


# The stretches, in the order the road passes them; each has two tiles.
GROUND = {'meadow': GRASS, 'beach': SAND, 'snow': SNOW, 'town': LAWN}


def themes():
    out = {}
    out['meadow'] = [meadow_a(), meadow_b()]
    for name, make, args in [('beach', beach_tile, [(31, False), (37, True)]),
                             ('snow', snow_tile, [(41, (780, 330, 170, 90)), (43, (250, 700, 160, 86))]),
                             ('town', town_tile, [(53, [(800, 330, 300, 200)]), (59, [(250, 700, 300, 200)])])]:
        tiles = []
        for a, b in args:
            scn, ground = make(a, b)
            tiles.append((scn, scn.body(ground)))
        out[name] = tiles
    return out


def edge(ground):
    """The strip drawn over the seam where one set gives way to the next, 1080x240:
    the upper set's ground with a wavy hem reaching 120 into the lower tile, and the
    road over it (the seam is at the strip's y 120)."""
    w, h, seam = 1080, 240, 120
    pts = [(x, seam + 24 + 18 * math.sin(x / 54) + 8 * math.sin(x / 23)) for x in range(-20, w + 21, 12)]
    hem = ' L'.join(f'{x:.1f},{y:.1f}' for x, y in pts)
    out = f'  <path d="M-20,-20 L{hem} L{w + 20},-20 Z" fill="{INK}" opacity="0.18" transform="translate(0 8)"/>\n'
    out += f'  <path d="M-20,-20 L{hem} L{w + 20},-20 Z" fill="{INK}" transform="translate(0 5)"/>\n'
    out += f'  <path d="M-20,-20 L{hem} L{w + 20},-20 Z" fill="{ground}"/>\n'
    road_pts = [(road_x(y - seam), y) for y in range(-60, h + 61, 6)]
    out += road().replace(poly(road_points()), poly(road_pts))
    return svg(w, h, out)


def write_tiles(files):
    footprints = []
    for name, tiles in themes().items():
        entry = {'name': name, 'edge': f'art/map/map_edge_{name}.svg', 'tiles': []}
        for k, (scn, body) in enumerate(tiles):
            file = f'map_{name}_{"ab"[k]}.svg'
            files[file] = svg(W, H, body)
            entry['tiles'].append({'art': f'art/map/{file}', 'standing': scn.footprint()})
        files[f'map_edge_{name}.svg'] = edge(GROUND[name])
        footprints.append(entry)
    return footprints


def clouds():
    """The top of the map: a cloud bank the road disappears into, 1080x720."""
    w, h = 1080, 720
    rng = random.Random(5)
    front = []
    for i in range(15):
        x = -30 + i * 80 + rng.uniform(-10, 10)
        y = 520 + math.sin(i * 1.7) * 40 + rng.uniform(-8, 8)
        front.append((x, y, rng.uniform(82, 112)))
    back = []
    for i in range(11):
        x = -10 + i * 112 + rng.uniform(-14, 14)
        y = 340 + math.sin(i * 2.1 + 1) * 40
        back.append((x, y, rng.uniform(90, 120)))
    top = min(y for _, y, _ in back)
    low = min(y for _, y, _ in front)
    out = f'  <rect x="0" y="0" width="{w}" height="{top:.0f}" fill="#bfe8ff"/>\n'
    for i, (row, tint, gloss) in enumerate(((back, '#eaf6ff', '#ffffff'), (front, '#ffffff', '#e6f4ff'))):
        if i == 1:
            # Fill between the rows so no grass shows through the bank.
            out += f'  <rect x="0" y="{top:.0f}" width="{w}" height="{low - top:.0f}" fill="#eaf6ff"/>\n'
        for x, y, r in row:
            out += circle(x, y + 16, r, INK, ' opacity="0.12"')
        for x, y, r in row:
            out += circle(x, y, r + 6, INK)
        for x, y, r in row:
            out += circle(x, y, r, tint)
        for x, y, r in row[1::2]:
            out += ellipse(x - r * 0.25, y - r * 0.5, r * 0.32, r * 0.14, gloss, ' opacity="0.95"')
    return svg(w, h, out)

def top_band():
    """The cloud bank the level plate sits on, 1080x560: plain sky in the top 300
    (behind a phone's notch), then clouds whose puffs reach down to about 540.
    The map scrolls under it, so a button leaves the screen behind the clouds and
    never peeks out beside the plate."""
    w, h = 1080, 560
    rng = random.Random(8)
    puffs = []
    for i in range(13):
        x = -20 + i * 92 + rng.uniform(-10, 10)
        puffs.append((x, 468 + math.sin(i * 1.9) * 14, rng.uniform(62, 76)))
    out = f'  <rect x="0" y="0" width="{w}" height="470" fill="#bfe8ff"/>\n'
    for x, y, r in puffs:
        out += circle(x, y + 14, r, INK, ' opacity="0.16"')
    for x, y, r in puffs:
        out += circle(x, y, r + 6, INK)
    out += f'  <rect x="0" y="300" width="{w}" height="170" fill="#eaf6ff"/>\n'
    for x, y, r in puffs:
        out += circle(x, y, r, '#ffffff')
    for x, y, r in puffs[1::2]:
        out += ellipse(x - r * 0.25, y - r * 0.45, r * 0.3, r * 0.13, '#e6f4ff', ' opacity="0.95"')
    return svg(w, h, out)

# ---- Level nodes ------------------------------------------------------------------


def node(star):
    """A round level button, 150x158: ink ring, shade lip, placeholder face."""
    w, h = 150, 158
    cx, cy, r = 75, 72, 66
    defs = ('    <linearGradient id="face" x1="0%" y1="0%" x2="0%" y2="100%">\n'
            '      <stop offset="0%" stop-color="#ff80ff"/>\n'
            '      <stop offset="45%" stop-color="#ff00ff"/>\n'
            '      <stop offset="100%" stop-color="#ff00ff"/>\n'
            '    </linearGradient>\n')
    out = circle(cx, cy + 16, r + 2, INK, ' opacity="0.22"')
    out += circle(cx, cy + 10, r + 6, INK)
    out += circle(cx, cy, r + 6, INK)
    out += circle(cx, cy + 10, r, '#cc00cc')
    out += circle(cx, cy, r, 'url(#face)')
    out += ellipse(cx, cy - 32, 42, 20, '#ff80ff', ' opacity="0.75"')
    out += ellipse(cx - 27, cy - 34, 11, 6.5, '#ffffff', ' opacity="0.9" transform="rotate(-35 48 38)"')
    out += circle(cx - 12, cy - 47, 4, '#ffffff', ' opacity="0.9"')
    if star:
        out += star_shape(cx + 40, cy + 42, 27)
    return svg(w, h, out, defs)


def star_shape(cx, cy, r):
    def pts(rr, dy=0):
        p = []
        for i in range(10):
            a = -math.pi / 2 + i * math.pi / 5
            k = rr if i % 2 == 0 else rr * 0.47
            p.append(f'{cx + math.cos(a) * k:.1f},{cy + dy + math.sin(a) * k:.1f}')
        return ' '.join(p)
    out = f'  <polygon points="{pts(r, 4)}" fill="{INK}" opacity="0.25" stroke="{INK}" stroke-opacity="0.25" stroke-width="11" stroke-linejoin="round"/>\n'
    out += f'  <polygon points="{pts(r)}" fill="{INK}" stroke="{INK}" stroke-width="11" stroke-linejoin="round"/>\n'
    out += f'  <polygon points="{pts(r)}" fill="url(#gold)" stroke="url(#gold)" stroke-width="2" stroke-linejoin="round"/>\n'
    out += ellipse(cx - r * 0.3, cy - r * 0.2, r * 0.16, r * 0.1, '#ffffff', ' opacity="0.95"')
    return out.replace('url(#gold)', '#ffcc2e')


def face_layers():
    def inner(name, colours=None):
        text = open(FACES + name).read()
        text = text[text.index('>', text.index('<svg')) + 1:text.rindex('</svg>')]
        if colours:
            main, shade, hi = colours
            text = text.replace('#ff00ff', main).replace('#cc00cc', shade).replace('#ff80ff', hi)
        return text
    palettes = json.load(open(FACES + 'palettes.json'))
    hair = tuple(palettes['hair']['Brown'][k] for k in ('main', 'shade', 'highlight'))
    eyes = (palettes['eyes']['Blue']['main'], palettes['eyes']['Blue']['shade'], palettes['eyes']['Blue']['shade'])
    skin = ('#ffd3a8', '#f2ab7c', '#ffe9d4')
    return ''.join([inner('hair_m2_back.svg', hair), inner('ears_1.svg', skin), inner('face_1.svg', skin),
                    inner('eyes_1.svg', eyes), inner('eyebrows_1.svg'), inner('mouth_m1.svg'),
                    inner('nose_1.svg', skin), inner('hair_m2_front.svg', hair)])


def head_node():
    """The current level: the player's head in a gold medallion, 200x212."""
    w, h = 200, 212
    cx, cy, r = 100, 104, 88
    defs = ('    <linearGradient id="gold" x1="0%" y1="0%" x2="0%" y2="100%">\n'
            '      <stop offset="0%" stop-color="#fff1a3"/>\n'
            '      <stop offset="45%" stop-color="#ffcc2e"/>\n'
            '      <stop offset="100%" stop-color="#ffb21a"/>\n'
            '    </linearGradient>\n'
            '    <linearGradient id="sky" x1="0%" y1="0%" x2="0%" y2="100%">\n'
            '      <stop offset="0%" stop-color="#eef9ff"/>\n'
            '      <stop offset="100%" stop-color="#8fd3ff"/>\n'
            '    </linearGradient>\n')
    out = circle(cx, cy + 18, r + 2, INK, ' opacity="0.22"')
    out += circle(cx, cy + 12, r + 7, INK)
    out += circle(cx, cy, r + 7, INK)
    out += circle(cx, cy + 12, r, '#e58f00')
    out += circle(cx, cy, r, 'url(#gold)')
    out += circle(cx, cy + 2, r - 16, INK)
    out += circle(cx, cy + 2, r - 21, 'url(#sky)')
    scale = 0.37
    fx, fy = 256, 250
    out += f'  <g transform="translate({cx - fx * scale:.1f} {cy + 4 - fy * scale:.1f}) scale({scale})">\n'
    out += face_layers()
    out += '  </g>\n'
    out += ellipse(cx - 50, cy - 52, 15, 8, '#ffffff', ' opacity="0.9" transform="rotate(-40 50 52)"')
    out += circle(cx - 30, cy - 74, 4.5, '#ffffff', ' opacity="0.9"')
    return svg(w, h, out, defs)


def you_arrow():
    """A chunky arrow pointing down at the current level, 112x120; tip at (56, 112)."""
    w, h = 112, 124
    shape = 'M56,112 L104,58 L76,58 L76,14 Q76,8 70,8 L42,8 Q36,8 36,14 L36,58 L8,58 Z'
    defs = ('    <linearGradient id="red" x1="0%" y1="0%" x2="0%" y2="100%">\n'
            '      <stop offset="0%" stop-color="#ff9ca4"/>\n'
            '      <stop offset="40%" stop-color="#ff4f5e"/>\n'
            '      <stop offset="100%" stop-color="#e8384e"/>\n'
            '    </linearGradient>\n')
    out = f'  <path d="{shape}" fill="{INK}" opacity="0.22" stroke="{INK}" stroke-opacity="0.22" stroke-width="12" stroke-linejoin="round" transform="translate(0 6)"/>\n'
    out += f'  <path d="{shape}" fill="{INK}" stroke="{INK}" stroke-width="13" stroke-linejoin="round"/>\n'
    out += f'  <path d="{shape}" fill="url(#red)"/>\n'
    out += '  <path d="M56,112 L104,58 L92,58 L56,98 Z" fill="#c92c45" opacity="0.6"/>\n'
    out += '  <rect x="43" y="15" width="10" height="40" rx="5" fill="#ffffff" opacity="0.75"/>\n'
    return svg(w, h, out, defs)


def glow():
    """Soft light and rays behind the current level, 320x320."""
    w = h = 320
    c = 160
    defs = ('    <radialGradient id="glow" cx="50%" cy="50%" r="50%">\n'
            '      <stop offset="0%" stop-color="#fff6b8" stop-opacity="1"/>\n'
            '      <stop offset="45%" stop-color="#ffe879" stop-opacity="0.75"/>\n'
            '      <stop offset="100%" stop-color="#ffe36a" stop-opacity="0"/>\n'
            '    </radialGradient>\n'
            '    <radialGradient id="rays" cx="50%" cy="50%" r="50%">\n'
            '      <stop offset="0%" stop-color="#ffffff" stop-opacity="0.9"/>\n'
            '      <stop offset="100%" stop-color="#ffffff" stop-opacity="0"/>\n'
            '    </radialGradient>\n')
    out = circle(c, c, 160, 'url(#glow)')
    rays = ''
    for k in range(10):
        a0 = math.radians(k * 36 - 7)
        a1 = math.radians(k * 36 + 7)
        r = 160
        rays += (f' M{c},{c} L{c + math.cos(a0) * r:.1f},{c + math.sin(a0) * r:.1f} '
                 f'L{c + math.cos(a1) * r:.1f},{c + math.sin(a1) * r:.1f} Z')
    out += f'  <path d="{rays.strip()}" fill="url(#rays)"/>\n'
    return svg(w, h, out, defs)


def main():
    os.makedirs(OUT, exist_ok=True)
    files = {
        'map_clouds.svg': clouds(),
        'map_top_band.svg': top_band(),
        'level_node.svg': node(False),
        'level_node_done.svg': node(True),
        'level_node_head.svg': head_node(),
        'you_arrow.svg': you_arrow(),
        'current_glow.svg': glow(),
    }
    sets = write_tiles(files)
    with open(os.path.join(HERE, '..', '..', 'map', 'scenery.json'), 'w') as f:
        json.dump({'stretchTiles': 2, 'roadClear': ROAD_CLEAR, 'sets': sets}, f, indent=1)
        f.write('\n')
    for name, text in files.items():
        with open(OUT + name, 'w') as f:
            f.write(text)
        print(f'{name}: {len(text) // 1024} KB')


if __name__ == '__main__':
    main()
