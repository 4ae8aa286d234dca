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

# ---- Tiles --------------------------------------------------------------------


class Scatter:
    """Places small things on free grass, away from the road, the tile's
    top and bottom edges (so tiles meet cleanly) and the big pieces."""

    def __init__(self, seed):
        self.rng = random.Random(seed)
        self.blocked = []  # (x, y, r)

    def block(self, x, y, r):
        self.blocked.append((x, y, r))

    def free(self, x, y, r, road_gap):
        if y < 40 + r or y > H - 40 - r:
            return False
        if dist_to_road(x, y) < road_gap + r:
            return False
        return all(math.hypot(x - bx, y - by) > br + r for bx, by, br in self.blocked)

    def spots(self, count, r, road_gap=70, tries=4000):
        found = []
        for _ in range(tries):
            if len(found) >= count:
                break
            x, y = self.rng.uniform(20, W - 20), self.rng.uniform(40, H - 40)
            if self.free(x, y, r, road_gap):
                found.append((x, y))
                self.block(x, y, r)
        return found


def check_clear(name, x, y, r):
    d = dist_to_road(x, y)
    if d < r + 70:
        print(f'  warning: {name} at ({x:.0f},{y:.0f}) is {d:.0f} from the road')


def decorate(scatter, big, small_counts):
    """big: list of (y_for_sorting, svg, x, y, r). Returns the tile body."""
    rng = scatter.rng
    out = ''
    for _, _, x, y, r in big:
        scatter.block(x, y - r * 0.5, r)
    patches = ''
    for x, y in scatter.spots(small_counts['patch'], 90, road_gap=10):
        patches += meadow_patch(x, y, rng.uniform(90, 140), rng.uniform(50, 80), rng)
    tufts = ''.join(tuft(x, y, rng.uniform(0.8, 1.2)) for x, y in scatter.spots(small_counts['tuft'], 14, 64))
    flowers = ''.join(flower(x, y, rng.choice(['#ffffff', '#ff9ccd', '#ffd93b', '#c2adff']), rng.uniform(0.8, 1.1))
                      for x, y in scatter.spots(small_counts['flower'], 14, 66))
    items = list(big)
    for x, y in scatter.spots(small_counts['bush'], 50, 80):
        items.append((y, bush(x, y, rng.uniform(0.8, 1.0)), x, y, 50))
    for x, y in scatter.spots(small_counts['rock'], 30, 70):
        items.append((y, rock(x, y, rng.uniform(0.7, 1.0)), x, y, 30))
    for x, y in scatter.spots(small_counts['tree'], 64, 96):
        kind = rng.random()
        art = pine(x, y, rng.uniform(0.9, 1.1)) if kind < 0.4 else round_tree(x, y, rng.uniform(0.85, 1.05))
        items.append((y, art, x, y, 64))
    items.sort(key=lambda item: item[0])
    out += patches + tufts + flowers
    return out, ''.join(item[1] for item in items)


def tile_a():
    s = Scatter(11)
    # A river from the right edge, under the road where it crosses the middle
    # (y 480), out through the left edge.
    pts = []
    for i in range(0, 41):
        t = i / 40
        # Cubic through (1120,150) -> (540,480) -> (-40,820), crossing the road square on.
        x = (1 - t) ** 3 * 1120 + 3 * (1 - t) ** 2 * t * 800 + 3 * (1 - t) * t ** 2 * 280 + t ** 3 * -40
        y = (1 - t) ** 3 * 150 + 3 * (1 - t) ** 2 * t * 230 + 3 * (1 - t) * t ** 2 * 740 + t ** 3 * 820
        pts.append((x, y))
    for x, y in pts:
        s.block(x, y, 90)
    pieces = [
        (house, 820, 1300, 95, dict(s=1.0)),
        (house, 250, 1690, 95, dict(s=0.9, roof='#33b6ff', roof_shade='#1a7bd4')),
        (fruit_tree, 930, 1140, 60, dict(s=1.0)),
        (fruit_tree, 420, 1790, 55, dict(s=0.85)),
        (windmill, 190, 640, 80, dict(s=0.9)),
        (sheep, 150, 1810, 34, dict(s=1.0)),
        (sheep, 880, 440, 34, dict(s=1.0, flip=True)),
        (sheep, 990, 520, 34, dict(s=0.9)),
        (haystack, 960, 1440, 50, dict(s=0.9)),
    ]
    rendered = []
    for fn, x, y, r, kw in pieces:
        check_clear(fn.__name__, x, y - r * 0.5, r)
        rendered.append((y, fn(x, y, **kw), x, y, r))
    rendered.append((1240, fence(630, 1240, 720, 1230, 0.9), 680, 1230, 40))
    ground, things = decorate(s, rendered, dict(patch=9, tuft=40, flower=26, bush=7, rock=4, tree=12))
    # The bridge sits on the road over the river.
    slope = AMP * 2 * math.pi / PERIOD  # |dx/dy| at the crossing
    angle = math.degrees(math.atan2(1, slope))
    body = f'  <rect x="0" y="0" width="{W}" height="{H}" fill="{GRASS}"/>\n'
    body += ground + river(pts) + road() + bridge(540, 480, angle, length=250, width=124) + things
    return svg(W, H, body)


def tile_b():
    s = Scatter(23)
    big = []
    pieces = [
        (house, 830, 300, 95, dict(s=1.0, roof='#8a63ff', roof_shade='#5b3fd0')),
        (house, 280, 1650, 95, dict(s=1.0, roof='#ff9a1f', roof_shade='#d9630b')),
        (round_tree, 960, 180, 60, dict(s=0.9)),
        (haystack, 420, 1790, 50, dict(s=0.8)),
        (sheep, 120, 1500, 34, dict(s=1.0)),
        (sheep, 990, 1290, 34, dict(s=0.9, flip=True)),
        (fruit_tree, 110, 1780, 55, dict(s=0.85)),
    ]
    for fn, x, y, r, kw in pieces:
        check_clear(fn.__name__, x, y - r * 0.5, r)
        big.append((y, fn(x, y, **kw), x, y, r))
    # Pond inside the left-hand bend.
    s.block(250, 760, 170)
    for px in (700, 860, 960):
        s.block(px, 1180, 70)
    big.append((1180, fence(660, 1200, 1000, 1200, 1.0), 830, 1180, 60))
    ground, things = decorate(s, big, dict(patch=9, tuft=44, flower=30, bush=6, rock=5, tree=16))
    body = f'  <rect x="0" y="0" width="{W}" height="{H}" fill="{GRASS}"/>\n'
    body += ground + pond(240, 760, 150, 86) + road() + things
    return svg(W, H, body)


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
        'map_tile_a.svg': tile_a(),
        'map_tile_b.svg': tile_b(),
        'map_clouds.svg': clouds(),
        'level_node.svg': node(False),
        'level_node_done.svg': node(True),
        'level_node_head.svg': head_node(),
        'you_arrow.svg': you_arrow(),
        'current_glow.svg': glow(),
    }
    for name, text in files.items():
        with open(OUT + name, 'w') as f:
            f.write(text)
        print(f'{name}: {len(text) // 1024} KB')


if __name__ == '__main__':
    main()
