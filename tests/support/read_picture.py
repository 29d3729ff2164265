"""Prints a picture's width, height and channel names, then its values, top row first, as OpenImageIO reads them."""

import sys

import OpenImageIO as oiio

config = oiio.ImageSpec()
config.attribute("oiio:UnassociatedAlpha", 1)
picture = oiio.ImageInput.open(sys.argv[1], config)
spec = picture.spec()
print(spec.width, spec.height, "".join(spec.channelnames))
print(*picture.read_image(oiio.FLOAT).flatten())
