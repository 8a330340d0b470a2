"""The jobs that make PNG files."""

from jobs import run_tool


def draw_svg(recipe, output):
    svg, scale = recipe
    source = output.with_suffix(".svg")
    source.write_text(svg, encoding="utf-8")
    run_tool("rsvg-convert", f"--zoom={scale}", "--output", output, source)


def draw_emoji(recipe, output):
    """136 by 128 pixels, the one size that the font holds. rsvg-convert cannot draw colour emoji itself."""
    emoji, family = recipe
    text = output.with_suffix(".txt")
    text.write_text(emoji, encoding="utf-8")
    options = ["-q", "--pixels", f"--font={family} 109", "--background=transparent", "--margin=0"]
    run_tool("pango-view", *options, "-o", output, text)
