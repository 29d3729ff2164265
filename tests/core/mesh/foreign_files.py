"""An independent writer and reader of zevT files.

write FOLDER: writes one textured triangle in both layouts and byte orders.
read FILE: prints the header and the chunks of a file.
"""
import struct
import sys
from pathlib import Path

VERTICES = [0, 0, 0, 1, 0, 0, 0, 2, 0]
NORMALS = [0, 0, 1] * 3
MOTION = [0.5, 0, 0] * 3
UVS = [0, 0, 1, 0, 0, 1]


def pack(order, code, values):
    return struct.pack(f"{order}{len(values)}{code}", *values)


def chunked(order):
    chunks = {
        1: pack(order, "f", VERTICES),
        2: pack(order, "i", [0, 2, 1]),
        13: pack(order, "H", [5, 0]),
        3: pack(order, "f", NORMALS),
        4: pack(order, "f", UVS),
        5: pack(order, "f", MOTION),
        8: pack(order, "i", [2, 0, 0, 5, 4]) + b"oak\0steel\0",
    }
    header = b"zevT" + bytes([order == ">", 2, 0, 0]) + pack(order, "i", [3, 1]) + bytes(24)
    return header + b"".join(pack(order, "i", [tag, len(data)]) + data for tag, data in chunks.items())


def fixed(order):
    two_pairs_each = [x for vertex in range(3) for x in UVS[2 * vertex : 2 * vertex + 2] + [9, 9]]
    header = b"zevT" + bytes([order == ">", 1, 1, 1]) + bytes(28) + pack(order, "i", [3, 1, 2])
    geometry = pack(order, "f", VERTICES) + pack(order, "i", [0, 2, 1]) + bytes([5])
    return header + geometry + pack(order, "f", two_pairs_each + NORMALS + MOTION)


def write(folder):
    for layout in (chunked, fixed):
        for name, order in (("little", "<"), ("big", ">")):
            (folder / f"{layout.__name__}_{name}").write_bytes(layout(order))


def read(path):
    data = path.read_bytes()
    print(*struct.unpack_from("<4s4B2i6f", data))
    data = data[40:]
    while data:
        tag, size = struct.unpack_from("<2i", data)
        print(tag, *struct.unpack_from(f"<{size // 4}{'i' if tag == 2 else 'f'}", data, 8))
        data = data[8 + size :]


{"write": write, "read": read}[sys.argv[1]](Path(sys.argv[2]))
