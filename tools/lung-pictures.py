#!/usr/bin/env python3
"""Writes the layers of the ventilator screen's live lung picture as SVG files.

Every layer shares one 200 x 200 canvas, so the screen stacks them in one square:
  lung-c{condition}-s{size}.svg  the lungs, 5 conditions (0 over-compliant, 1 normal, 2-4 stiffer) x 10 sizes
  grid-c{condition}.svg          the texture of each condition, drawn on the fullest lung
  bronchi-{0..3}.svg             severely raised, raised, normal resistance, no measurement
  heart-{0..5}.svg               no oximetry, empty lungs, end of inspiration with weak interaction, moving
                                 volume, end of inspiration with medium and with strong interaction
  pulse.svg, diaphragm.svg, frame.svg

Run from the repository root: tools/lung-pictures.py (writes content/pictures/lung/).
"""

import math
import pathlib

OUT = pathlib.Path(__file__).resolve().parent.parent / "content" / "pictures" / "lung"
CENTRE = (100.0, 108.0)

# One lung (the patient's right, on the viewer's left); the other one is its mirror image.
LOBE = ("M 90 52 C 84 44 66 42 54 56 C 40 72 30 100 28 130 C 26 158 30 178 44 186 "
        "C 58 193 80 188 89 178 C 93 172 94 160 94 140 L 94 78 C 94 66 93 58 90 52 Z")

# (top colour, bottom colour, edge colour) of each condition.
CONDITIONS = [
    ("#F3CDD3", "#D7A3AE", "#F8E3E7"),  # over-compliant: pale and airy
    ("#F6B3BE", "#D9687D", "#FBD5DB"),  # normal
    ("#EE98A5", "#C24E64", "#F5BCC6"),  # mildly stiff
    ("#E0727F", "#A33549", "#EFA0AB"),  # stiff
    ("#C9515D", "#7E2233", "#DD7F89"),  # very stiff
]


def svg(body, defs=""):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">'
            f"<defs>{defs}</defs>{body}</svg>\n")


def scale_of(size):
    return 0.70 + 0.30 * size / 9.0


def around_centre(scale):
    cx, cy = CENTRE
    return f"translate({cx:.3f} {cy:.3f}) scale({scale:.4f}) translate({-cx:.3f} {-cy:.3f})"


def lungs(condition, size):
    top, bottom, edge = CONDITIONS[condition]
    defs = (f'<linearGradient id="fill" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')
    lobe = f'<path d="{LOBE}" fill="url(#fill)" stroke="{edge}" stroke-width="2" stroke-opacity="0.6"/>'
    body = (f'<g transform="{around_centre(scale_of(size))}">{lobe}'
            f'<g transform="translate(200 0) scale(-1 1)">{lobe}</g></g>')
    return svg(body, defs)


def lobe_outline():
    """The lobe as a polygon, sampled along its curves (the pictures' renderer clips nothing)."""
    tokens = LOBE.replace("M", " M ").replace("C", " C ").replace("L", " L ").replace("Z", " ").split()
    points, current, command, numbers = [], None, None, []

    def flush():
        nonlocal current
        if command == "M":
            current = (numbers[0], numbers[1])
            points.append(current)
        elif command == "L":
            current = (numbers[0], numbers[1])
            points.append(current)
        elif command == "C":
            p0, (p1, p2, p3) = current, [(numbers[i], numbers[i + 1]) for i in (0, 2, 4)]
            for step in range(1, 13):
                t = step / 12
                u = 1 - t
                points.append(tuple(u ** 3 * a + 3 * u * u * t * b + 3 * u * t * t * c + t ** 3 * d
                                    for a, b, c, d in zip(p0, p1, p2, p3)))
            current = p3

    for token in tokens:
        if token in "MCL":
            if command:
                flush()
            command, numbers = token, []
        else:
            numbers.append(float(token))
    flush()
    return points


def inside(point, polygon):
    x, y = point
    result = False
    for (x1, y1), (x2, y2) in zip(polygon, polygon[1:] + polygon[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            result = not result
    return result


def in_lungs(x, y, margin):
    """Whether a mark of that radius lies wholly inside one of the two lungs."""
    outline = lobe_outline()
    probes = [(x, y), (x - margin, y), (x + margin, y), (x, y - margin), (x, y + margin)]
    return (all(inside(p, outline) for p in probes)
            or all(inside((200 - px, py), outline) for px, py in probes))


def grid(condition):
    marks = []
    if condition == 0:
        # Large, thin-walled air spaces.
        for cx, cy, r in [(52, 98, 9), (64, 130, 11), (50, 160, 8), (78, 164, 7), (74, 100, 6)]:
            for x in (cx, 200 - cx):
                marks.append(f'<circle cx="{x}" cy="{cy}" r="{r}" fill="none" stroke="#FFFFFF" '
                             'stroke-opacity="0.55" stroke-width="1.6"/>')
    elif condition >= 2:
        spacing = {2: 16, 3: 11, 4: 8}[condition]
        radius = {2: 1.6, 3: 2.2, 4: 2.8}[condition]
        opacity = {2: 0.30, 3: 0.40, 4: 0.50}[condition]
        for row, y in enumerate(range(40, 196, spacing)):
            x = 20 + (spacing / 2 if row % 2 else 0)
            while x < 182:
                if in_lungs(x, y, radius + 1):
                    marks.append(f'<circle cx="{x:.1f}" cy="{y}" r="{radius}" fill="#5A0F1E" '
                                 f'fill-opacity="{opacity}"/>')
                x += spacing
        if condition == 4:
            for cx, cy in [(52, 160), (148, 162), (60, 132), (140, 128)]:
                marks.append(f'<ellipse cx="{cx}" cy="{cy}" rx="14" ry="10" fill="#5A0F1E" fill-opacity="0.35"/>')
    return svg("".join(marks))


def bronchi(kind):
    colour, width, dash = [
        ("#F2994A", 3.0, ""),  # severely raised: narrow and orange
        ("#F2C94C", 4.0, ""),  # raised: yellow
        ("#FBEFF1", 5.5, ""),  # normal: wide open
        ("#8FA1B6", 4.0, ' stroke-dasharray="6 5"'),  # no measurement
    ][kind]
    branch = ("M 100 58 C 96 70 88 76 80 82 M 80 82 C 70 90 62 104 56 122 M 80 82 C 76 98 76 116 78 134 "
              "M 66 100 C 58 104 50 110 44 118")
    paths = (f'<path d="M 100 6 L 100 60" />'
             f'<path d="{branch}"/><path d="{branch}" transform="translate(200 0) scale(-1 1)"/>')
    body = (f'<g fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" '
            f'stroke-linejoin="round"{dash}>{paths}</g>')
    return svg(body)


HEART = "M 0 -6 C -4 -14 -16 -12 -16 -2 C -16 8 -4 14 0 20 C 4 14 16 8 16 -2 C 16 -12 4 -14 0 -6 Z"


def heart(kind):
    fill, stroke, scale_x, scale_y, opacity = [
        ("none", "#8FA1B6", 1.0, 1.0, 1.0),  # no oximetry: outline only
        ("#E5485A", "#FFB3BC", 1.0, 1.0, 0.85),  # lungs empty: at rest
        ("#E5485A", "#FFB3BC", 1.0, 1.0, 1.0),  # end of inspiration, hardly squeezed
        ("#E5485A", "#FFB3BC", 0.96, 0.96, 1.0),  # volume moving
        ("#E5485A", "#F2C94C", 0.90, 0.84, 1.0),  # end of inspiration, squeezed
        ("#D9534F", "#F2994A", 0.82, 0.70, 1.0),  # end of inspiration, strongly squeezed
    ][kind]
    body = (f'<g transform="translate(112 150) scale({scale_x} {scale_y})" opacity="{opacity}">'
            f'<path d="{HEART}" fill="{fill}" stroke="{stroke}" stroke-width="2"/></g>')
    return svg(body)


def pulse():
    trace = "M 150 24 L 160 24 L 164 14 L 170 34 L 174 20 L 178 24 L 190 24"
    body = (f'<path d="{trace}" fill="none" stroke="#FF5A6E" stroke-width="2.5" stroke-linecap="round" '
            'stroke-linejoin="round"/>')
    return svg(body)


def diaphragm():
    body = ('<path d="M 22 192 C 50 170 80 174 100 184 C 120 174 150 170 178 192" fill="none" '
            'stroke="#2FB8C6" stroke-width="4" stroke-linecap="round"/>')
    return svg(body)


def frame():
    return svg('<rect x="3" y="3" width="194" height="194" rx="14" fill="none" stroke="#3CCB7F" '
               'stroke-width="3"/>')


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    files = {}
    for condition in range(len(CONDITIONS)):
        for size in range(10):
            files[f"lung-c{condition}-s{size}.svg"] = lungs(condition, size)
        files[f"grid-c{condition}.svg"] = grid(condition)
    for kind in range(4):
        files[f"bronchi-{kind}.svg"] = bronchi(kind)
    for kind in range(6):
        files[f"heart-{kind}.svg"] = heart(kind)
    files["pulse.svg"] = pulse()
    files["diaphragm.svg"] = diaphragm()
    files["frame.svg"] = frame()
    for name, text in files.items():
        (OUT / name).write_text(text)
    print(f"wrote {len(files)} pictures to {OUT}")


if __name__ == "__main__":
    main()
