"""Tiny SVG writer: shapes as element strings, numbers printed with a fixed
precision so that the output is byte-identical on every run and machine."""

import math

INK = "#2a1f3d"   # the one outline colour (palette.INK)
LINE = 4.0        # outline width in sprite pixels (inner detail lines use half)


def num(v):
    """Fixed two-decimal formatting without trailing zeros ("-0" becomes "0")."""
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def _style(fill, stroke, width, extra=""):
    parts = ['fill="%s"' % (fill or "none")]
    if stroke:
        parts.append('stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"'
                     % (stroke, num(width)))
    if extra:
        parts.append(extra)
    return " ".join(parts)


def circle(cx, cy, r, fill, stroke=INK, width=LINE, extra=""):
    return '<circle cx="%s" cy="%s" r="%s" %s/>' % (num(cx), num(cy), num(r), _style(fill, stroke, width, extra))


def ellipse(cx, cy, rx, ry, fill, stroke=INK, width=LINE, extra=""):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (
        num(cx), num(cy), num(rx), num(ry), _style(fill, stroke, width, extra))


def rect(x, y, w, h, fill, rx=0, stroke=INK, width=LINE, extra=""):
    r = ' rx="%s"' % num(rx) if rx else ""
    return '<rect x="%s" y="%s" width="%s" height="%s"%s %s/>' % (
        num(x), num(y), num(w), num(h), r, _style(fill, stroke, width, extra))


def poly(points, fill, stroke=INK, width=LINE, extra=""):
    pts = " ".join("%s,%s" % (num(x), num(y)) for x, y in points)
    return '<polygon points="%s" %s/>' % (pts, _style(fill, stroke, width, extra))


def path(d, fill, stroke=INK, width=LINE, extra=""):
    return '<path d="%s" %s/>' % (d, _style(fill, stroke, width, extra))


def line(points, colour, width, extra=""):
    pts = " ".join("%s,%s" % (num(x), num(y)) for x, y in points)
    return ('<polyline points="%s" fill="none" stroke="%s" stroke-width="%s" '
            'stroke-linejoin="round" stroke-linecap="round"%s/>' % (pts, colour, num(width),
                                                                   (" " + extra) if extra else ""))


def limb(points, fill, thickness, outline=INK, ow=LINE):
    """A round-capped tube along a polyline, outlined: the ink line under a
    thinner fill line gives limbs with clean joints at any bend."""
    return line(points, outline, thickness + 2 * ow) + line(points, fill, thickness)


def group(children, transform="", extra=""):
    t = ' transform="%s"' % transform if transform else ""
    e = (" " + extra) if extra else ""
    return "<g%s%s>%s</g>" % (t, e, "".join(children))


def tr(x=0, y=0, rot=0, cx=0, cy=0, sx=1, sy=None):
    """Transform text: translate(x,y) rotate(rot about cx,cy) scale."""
    out = []
    if x or y:
        out.append("translate(%s %s)" % (num(x), num(y)))
    if rot:
        out.append("rotate(%s %s %s)" % (num(rot), num(cx), num(cy)))
    if sy is None:
        sy = sx
    if sx != 1 or sy != 1:
        out.append("scale(%s %s)" % (num(sx), num(sy)))
    return " ".join(out)


def pt(x, y, ang, length):
    """Point at `length` from (x, y) along `ang` degrees (0 = straight down,
    positive turns toward +x), the convention of the limb chains."""
    a = math.radians(ang)
    return (x + math.sin(a) * length, y + math.cos(a) * length)


def rot_pt(x, y, cx, cy, deg):
    a = math.radians(deg)
    dx, dy = x - cx, y - cy
    return (cx + dx * math.cos(a) - dy * math.sin(a), cy + dx * math.sin(a) + dy * math.cos(a))


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def document(width, height, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>\n'
            % (width, height, width, height, body))


def shade(hex_colour, f):
    """Lighter (f > 0) or darker (f < 0) copy of a #rrggbb colour, by a fraction."""
    h = hex_colour.lstrip("#")
    rgb = [int(h[i:i + 2], 16) for i in (0, 2, 4)]
    if f >= 0:
        rgb = [round(c + (255 - c) * f) for c in rgb]
    else:
        rgb = [round(c * (1 + f)) for c in rgb]
    return "#%02x%02x%02x" % tuple(max(0, min(255, c)) for c in rgb)
