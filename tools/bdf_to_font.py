#!/usr/bin/env python3
"""Turns an X11 bitmap font into the editor's four-line font file.

Re-run from the repository root to make font.txt again:

    python3 tools/bdf_to_font.py /usr/share/fonts/X11/misc/6x13-ISO8859-1.pcf.gz font.txt

The source is the public-domain misc-fixed 6x13 face of the Debian package xfonts-base; the
.pcf.gz is read through pcf2bdf (Debian package pcf2bdf). A .bdf file may be given instead.

The cell is the font's bounding-box width by its ascent plus descent. Each glyph's bitmap is
placed in the cell by its BBX: its left edge xoff columns from the cell's left, and its top
ascent - (yoff + height) rows below the cell's top. Only printable ASCII (0x20 to 0x7E) is
written, so line 3 of the file is plain ASCII; a character the source lacks is an error.
"""

import subprocess
import sys

FIRST_CHAR = 0x20
LAST_CHAR = 0x7E


def read_bdf_text(path):
    if path.endswith(".bdf"):
        with open(path, encoding="latin-1") as bdf:
            return bdf.read()
    return subprocess.run(
        ["pcf2bdf", path], check=True, capture_output=True
    ).stdout.decode("latin-1")


def parse_bdf(text):
    """Returns (cell width, ascent, descent, {encoding: (bbx, rows of ints)})."""
    properties = {}
    glyphs = {}
    cell_width = None
    lines = iter(text.splitlines())
    for line in lines:
        words = line.split()
        if not words:
            continue
        if words[0] == "FONTBOUNDINGBOX":
            cell_width = int(words[1])
        elif words[0] in ("FONT_ASCENT", "FONT_DESCENT"):
            properties[words[0]] = int(words[1])
        elif words[0] == "STARTCHAR":
            encoding, bbx, rows = None, None, []
            for line in lines:
                words = line.split()
                if words[0] == "ENCODING":
                    encoding = int(words[1])
                elif words[0] == "BBX":
                    bbx = tuple(int(w) for w in words[1:5])
                elif words[0] == "BITMAP":
                    for line in lines:
                        if line.strip() == "ENDCHAR":
                            break
                        rows.append(int(line.strip(), 16))
                    break
            glyphs[encoding] = (bbx, rows)
    return cell_width, properties["FONT_ASCENT"], properties["FONT_DESCENT"], glyphs


def glyph_cell_bits(bbx, rows, cell_width, cell_height, ascent):
    width, height, xoff, yoff = bbx
    row_bytes = (width + 7) // 8
    top = ascent - (yoff + height)
    if xoff < 0 or top < 0 or xoff + width > cell_width or top + height > cell_height:
        raise ValueError(f"bounding box {bbx} does not fit the {cell_width}x{cell_height} cell")
    cell = [["0"] * cell_width for _ in range(cell_height)]
    for r, value in enumerate(rows):
        for c in range(width):
            if value >> (row_bytes * 8 - 1 - c) & 1:
                cell[top + r][xoff + c] = "1"
    return "".join("".join(row) for row in cell)


def main(argv):
    if len(argv) != 3:
        sys.exit(f"usage: {argv[0]} SOURCE.pcf.gz|SOURCE.bdf OUTPUT")
    cell_width, ascent, descent, glyphs = parse_bdf(read_bdf_text(argv[1]))
    cell_height = ascent + descent
    charset = "".join(chr(code) for code in range(FIRST_CHAR, LAST_CHAR + 1))
    bits = []
    for code in range(FIRST_CHAR, LAST_CHAR + 1):
        if code not in glyphs:
            sys.exit(f"the source font has no glyph for 0x{code:02X}")
        bbx, rows = glyphs[code]
        bits.append(glyph_cell_bits(bbx, rows, cell_width, cell_height, ascent))
    with open(argv[2], "w", encoding="ascii", newline="\n") as out:
        out.write(f"{cell_width}\n{cell_height}\n{charset}\n{''.join(bits)}\n")


if __name__ == "__main__":
    main(sys.argv)
