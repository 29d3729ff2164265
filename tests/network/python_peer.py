#!/usr/bin/env python3
"""A render slave of its own, written from the wire format alone, for a master on the loopback address.

It checks the handshake (a wrong magic gets no answer, an unknown kind is answered and dropped), then connects as a
slave, reports its cores, waits for its band of a 16 x 8 image and for a camera, sends the band as two frame packets
of a known pattern and waits for the master to say that the frame is assembled. Exit status 0 means all of that went
as it should; the reason is printed otherwise.
"""

import socket
import struct
import sys
import zlib

MAGIC = b"LMRT"
STATE, FRAME, UNKNOWN_KIND = 0, 1, 5
TYPES = {"Region": 2, "Camera": 3, "FrameAssembled": 8, "Cores": 11}


def fail(reason):
    print("python peer:", reason, file=sys.stderr)
    sys.exit(1)


def connect(port, kind, machine_id, magic=MAGIC):
    conn = socket.create_connection(("127.0.0.1", port), timeout=10)
    conn.sendall(magic + bytes(4) + struct.pack("<I", kind) + bytes(4) + struct.pack("<Q", machine_id))
    return conn


def read_exactly(conn, size):
    data = b""
    while len(data) < size:
        chunk = conn.recv(size - len(data))
        if not chunk:
            return data
        data += chunk
    return data


def expect_reply(conn):
    reply = read_exactly(conn, 12)
    if len(reply) != 12 or reply[:4] != MAGIC or struct.unpack("<I", reply[4:8])[0] != 0:
        fail("no handshake reply: %r" % reply)


# Qt 4.8 data streams: big-endian, strings in UTF-16, variants as a type, a null flag and the value.

def read_string(data, at):
    (length,) = struct.unpack_from(">I", data, at)
    at += 4
    if length == 0xFFFFFFFF:
        return "", at
    return data[at:at + length].decode("utf-16-be"), at + length


def read_variant(data, at):
    kind, _null = struct.unpack_from(">IB", data, at)
    at += 5
    if kind == 1:
        return data[at] != 0, at + 1
    if kind in (2, 3):
        return struct.unpack_from(">i" if kind == 2 else ">I", data, at)[0], at + 4
    if kind == 6:
        return struct.unpack_from(">d", data, at)[0], at + 8
    if kind == 10:
        return read_string(data, at)
    if kind == 12:
        (length,) = struct.unpack_from(">I", data, at)
        return data[at + 4:at + 4 + length], at + 4 + length
    fail("variant type %d not expected" % kind)


def parse_state(payload):
    (size,) = struct.unpack_from(">I", payload, 0)
    data = zlib.decompress(payload[4:])
    if len(data) != size:
        fail("uncompressed size differs")
    kind, count = struct.unpack_from(">iI", data, 0)
    at, values = 8, {}
    for _ in range(count):
        key, at = read_string(data, at)
        values[key], at = read_variant(data, at)
    return kind, values


def write_string(text):
    raw = text.encode("utf-16-be")
    return struct.pack(">I", len(raw)) + raw


def state_packet(kind, values):
    body = struct.pack(">iI", kind, len(values))
    for key in sorted(values, reverse=True):
        value = values[key]
        body += write_string(key)
        if isinstance(value, bool):
            body += struct.pack(">IBB", 1, 0, value)
        else:
            body += struct.pack(">IBi", 2, 0, value)
    payload = struct.pack(">I", len(body)) + zlib.compress(body)
    return struct.pack(">I", len(payload)) + payload


def next_state(conn):
    header = read_exactly(conn, 4)
    if len(header) < 4:
        fail("the master closed the state connection")
    (length,) = struct.unpack(">I", header)
    return parse_state(read_exactly(conn, length))


def frame_packet(width, first, end, frame_id, pixels):
    payload = struct.pack(">iiiiibI", 21, width, first, end, 1, 0, frame_id) + pixels
    return struct.pack(">I", len(payload)) + payload


def pattern(width, first, end):
    return bytes((x * 13 + row * 29 + c * 71) % 256 for row in range(first, end) for x in range(width) for c in range(3))


def main():
    port = int(sys.argv[1])

    wrong = connect(port, STATE, 1, magic=b"XXXX")
    wrong.settimeout(2)
    try:
        if wrong.recv(12):
            fail("a wrong magic was answered")
    except socket.timeout:
        pass
    wrong.close()

    odd = connect(port, UNKNOWN_KIND, 1)
    expect_reply(odd)
    odd.settimeout(5)
    if odd.recv(1) != b"":
        fail("an unknown kind of connection was kept")
    odd.close()

    state = connect(port, STATE, 77)
    expect_reply(state)
    frames = connect(port, FRAME, 77)
    expect_reply(frames)
    state.sendall(state_packet(TYPES["Cores"], {"cores": 2, "refresh_balance": True}))

    band = None
    while True:
        kind, values = next_state(state)
        if kind == TYPES["Region"] and values["screen_x"] == 16:
            band = values
        elif kind == TYPES["Camera"] and band:
            if len(values["rt_cam"]) != 76:
                fail("the camera record has %d bytes" % len(values["rt_cam"]))
            frame_id = values["rt_frame_id"]
            break

    def send_band():
        width, first, end = band["screen_x"], band["y_min"], band["y_max"]
        middle = (first + end) // 2
        for a, b in ((first, middle), (middle, end)):
            frames.sendall(frame_packet(width, a, b, frame_id, pattern(width, a, b)))

    # Rows count only for the newest change: a later one gets the band again, with its frame id.
    send_band()
    while True:
        kind, values = next_state(state)
        if kind == TYPES["FrameAssembled"]:
            print("python peer: frame assembled")
            return
        if kind == TYPES["Region"]:
            band = values
        if values.get("rt_frame_id", 0) > frame_id:
            frame_id = values["rt_frame_id"]
            send_band()


main()
