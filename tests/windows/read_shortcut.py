#!/usr/bin/env python3
"""Reads a Windows shortcut (.lnk) and prints what it starts, one "name: value" line each:

    read_shortcut.py Shooter.lnk
    target: C:\\Program Files\\Shooter\\shooter.exe
    working folder: C:\\Program Files\\Shooter
    arguments:
    icon: C:\\Program Files\\Shooter\\shooter.exe

The target is the local path of the link's LinkInfo (base path and suffix, in their Unicode
form where the shortcut has one); the other values are its string data. Exits 1 with a message
for a file that is not a shortcut or is cut short.
"""

import struct
import sys

HEADER_SIZE = 0x4C
LINK_CLSID = bytes.fromhex("0114020000000000c000000000000046")

HAS_TARGET_ID_LIST = 0x01
HAS_LINK_INFO = 0x02
IS_UNICODE = 0x80
# The string data that follows, in file order: (flag, name printed, or None when not printed).
STRINGS = [(0x04, None), (0x08, None), (0x10, "working folder"), (0x20, "arguments"),
           (0x40, "icon")]
VOLUME_ID_AND_LOCAL_BASE_PATH = 0x01


class CutShort(Exception):
    pass


def unpack(fmt, data, offset):
    if offset + struct.calcsize(fmt) > len(data):
        raise CutShort(f"ends inside a field at byte {offset}")
    return struct.unpack_from(fmt, data, offset)


def c_string(data, offset, unicode):
    """The zero-ended string at offset: 8-bit (the Windows code page) or UTF-16."""
    if unicode:
        end = offset
        while data[end:end + 2] not in (b"\0\0", b""):
            end += 2
        if data[end:end + 2] != b"\0\0":
            raise CutShort("a Unicode path has no end")
        return data[offset:end].decode("utf-16-le")
    end = data.find(b"\0", offset)
    if end < 0:
        raise CutShort("a path has no end")
    return data[offset:end].decode("cp1252")


def link_target(info):
    """The local path a LinkInfo structure names."""
    header_size, flags, _, base_offset, _, suffix_offset = unpack("<6I", info, 4)
    if not flags & VOLUME_ID_AND_LOCAL_BASE_PATH:
        raise CutShort("the link names no local path")
    if header_size >= 0x24:
        base_unicode, suffix_unicode = unpack("<2I", info, 28)
        return c_string(info, base_unicode, True) + c_string(info, suffix_unicode, True)
    return c_string(info, base_offset, False) + c_string(info, suffix_offset, False)


def read(data):
    header_size, clsid, flags = unpack("<I16sI", data, 0)
    if header_size != HEADER_SIZE or clsid != LINK_CLSID:
        sys.exit("not a Windows shortcut")
    offset = HEADER_SIZE
    if flags & HAS_TARGET_ID_LIST:
        offset += 2 + unpack("<H", data, offset)[0]
    if not flags & HAS_LINK_INFO:
        sys.exit("the shortcut has no LinkInfo, so no target path")
    (info_size,) = unpack("<I", data, offset)
    values = {"target": link_target(data[offset:offset + info_size])}
    offset += info_size
    unicode = bool(flags & IS_UNICODE)
    for flag, name in STRINGS:
        if not flags & flag:
            continue
        (count,) = unpack("<H", data, offset)
        size = count * (2 if unicode else 1)
        text = data[offset + 2:offset + 2 + size]
        if len(text) != size:
            raise CutShort("a string runs past the end")
        offset += 2 + size
        if name:
            # Wine counts the string's terminating zero in its length; Windows does not.
            values[name] = text.decode("utf-16-le" if unicode else "cp1252").rstrip("\0")
    return values


def main():
    with open(sys.argv[1], "rb") as f:
        data = f.read()
    try:
        values = read(data)
    except CutShort as error:
        sys.exit(f"{sys.argv[1]}: {error}")
    for name in ("target", "working folder", "arguments", "icon"):
        print(f"{name}: {values.get(name, '')}")


if __name__ == "__main__":
    main()
