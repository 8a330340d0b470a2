"""Colours and gradients. A colour is "#rrggbb[aa]" or the name of a palette."""

import colorsys

from errors import ContentError

# Light, main and dark tone.
PALETTES = {
    "gold": ("#fff6c2", "#ffc928", "#b8730a"),
    "red": ("#ff9c9c", "#ee2444", "#8c0a2c"),
    "orange": ("#ffd58a", "#ff8a14", "#b03e06"),
    "green": ("#b4f752", "#38b41a", "#0f6c10"),
    "teal": ("#9cfbe8", "#14b8a8", "#075c68"),
    "blue": ("#92e0ff", "#1f82e6", "#153c98"),
    "purple": ("#f9a4f4", "#c335d8", "#681398"),
    "pink": ("#ffc6e4", "#ff58a6", "#ac1466"),
    "grey": ("#d8d6e4", "#8c88a4", "#48445e"),
    "silver": ("#ffffff", "#cfe0f2", "#6c84a8"),
    "violet": ("#5c24a4", "#3c1672", "#1e0a40"),
    "night": ("#24104a", "#160730", "#0b021c"),
}


def _channels(color):
    digits = main(color).removeprefix("#")
    if len(digits) == 3:
        digits = "".join(digit * 2 for digit in digits)
    if not main(color).startswith("#") or len(digits) not in (6, 8):
        raise ContentError(f'"{color}" is neither "#rrggbb" nor one of {", ".join(PALETTES)}')
    return list(bytes.fromhex(digits.ljust(8, "f")))


def _hex(channels):
    return "#" + bytes(channels[:3] if channels[3] == 255 else channels).hex()


def mix(first, second, share=0.5):
    return _hex([round(a + (b - a) * share) for a, b in zip(_channels(first), _channels(second))])


def alpha(color, opacity):
    return _hex(_channels(color)[:3] + [round(opacity * 255)])


def main(color):
    return PALETTES[color][1] if color in PALETTES else color


def light(color):
    return PALETTES[color][0] if color in PALETTES else mix(color, "#ffffff", 0.55)


def dark(color):
    if color in PALETTES:
        return PALETTES[color][2]
    # Lowering the lightness keeps a pale colour rich, where mixing in black would turn it grey.
    hue, lightness, saturation = colorsys.rgb_to_hls(*(channel / 255 for channel in _channels(color)[:3]))
    return _hex([round(part * 255) for part in colorsys.hls_to_rgb(hue, lightness * 0.55, saturation * 0.85)] + [255])


def ink(color):
    """The darkest tone, for outlines."""
    return mix(dark(color), "#0c0020", 0.55)


_GRADIENTS = {
    "down": ("linearGradient", 'x2="0" y2="1"'),
    "across": ("linearGradient", ""),
    "radial": ("radialGradient", ""),
}


def _gradient(kind):
    # The id spells out the gradient, so that using one needs no definition.
    return lambda *stops: f"url(#{kind}-{'-'.join(bytes(_channels(stop)).hex() for stop in stops)})"


down, across, radial = map(_gradient, _GRADIENTS)


def paint(color):
    """The fill of a glossy thing."""
    return down(light(color), color, dark(color))


def metal(color):
    """The fill of a polished rim."""
    return down(light(color), mix(light(color), color), color, dark(color), mix(light(color), color, 0.7))


def define_gradient(name):
    """The SVG definition of an id made by down, across or radial; None for any other id."""
    kind, *stops = name.split("-")
    if kind not in _GRADIENTS or len(stops) < 2:
        return None
    tag, direction = _GRADIENTS[kind]
    body = "".join(
        f'<stop offset="{index / (len(stops) - 1):.3f}" stop-color="#{stop[:6]}" '
        f'stop-opacity="{int(stop[6:], 16) / 255:.3f}"/>'
        for index, stop in enumerate(stops)
    )
    return f'<{tag} id="{name}" {direction}>{body}</{tag}>'


FUNCTIONS = dict(mix=mix, alpha=alpha, main=main, light=light, dark=dark, ink=ink)
FUNCTIONS.update(down=down, across=across, radial=radial, paint=paint, metal=metal)
