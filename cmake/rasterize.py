"""rasterize.py DRAWING.svg PICTURE: renders a dialog picture (.bmp, 24 bits on white) or an icon (.ico)."""
import io
import subprocess
import sys

from PIL import Image

drawing, picture = sys.argv[1:]
is_icon = picture.endswith(".ico")
background = [] if is_icon else ["--background-color=white"]
image = Image.open(io.BytesIO(subprocess.check_output(["rsvg-convert", *background, drawing])))
if is_icon:
    image.save(picture, sizes=[image.size], bitmap_format="bmp")
else:
    image.convert("RGB").save(picture)
