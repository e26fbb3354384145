#!/usr/bin/python3
"""Checks the resources of the built shooter.exe, what Windows shows of the program file:

    check_resources.py shooter.exe VERSION Data/Dude.bmp

- the icon: one group with every size from 16 to 256 that Windows asks for, each a 32-bit
  picture of that size (the 256-pixel one a PNG, the others bitmaps) showing the player sprite
  with its magenta transparent: at 32 pixels exactly the sprite, grown by whole pixels at 64,
  128 and 256, and at 16 each pixel the average of the four it stands for;
- the version: VERSION in the fixed file info and as ProductVersion and FileVersion, the
  product name "Shooter" and a file description;
- one manifest: per-monitor DPI-aware and declaring Windows 10/11 as supported.
Prints one line per check that holds and exits 0, or says what is wrong and exits 1.

    check_resources.py --same-icon INSTALLER.exe shooter.exe

checks that the installer shows the game's icon: the same pictures, in the same sizes.

Runs with Debian's python3, with pefile (python3-pefile) and Pillow (python3-pil).
"""

import io
import struct
import sys
import xml.etree.ElementTree as ElementTree

import pefile
from PIL import Image

sys.path.insert(0, __file__.rsplit("/", 1)[0])
from check_screen import MAGENTA, read_bmp  # noqa: E402

ICON_SIZES = {16, 20, 24, 32, 40, 48, 64, 128, 256}
WINDOWS_10_AND_11 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def resources(pe, type_id):
    """{resource id: bytes} of one resource type, whatever their language."""
    found = {}
    for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if kind.id != type_id:
            continue
        for entry in kind.directory.entries:
            for language in entry.directory.entries:
                data = language.data.struct
                found[entry.id] = pe.get_data(data.OffsetToData, data.Size)
    return found


def png_rows(data):
    """RGBA rows of an 8-bit RGBA PNG, decoded by Pillow."""
    width, height, depth, colour_type = struct.unpack_from(">IIBB", data, 16)
    if (depth, colour_type) != (8, 6):
        sys.exit(f"the PNG icon is not 8-bit RGBA but depth {depth}, colour type {colour_type}")
    with Image.open(io.BytesIO(data)) as image:
        pixels = list(image.getdata())
    return [pixels[y * width:(y + 1) * width] for y in range(height)]


def icon_picture(data):
    """(width, height, bits, RGBA rows top first) of one icon picture."""
    if data.startswith(PNG_SIGNATURE):
        width, height = struct.unpack_from(">II", data, 16)
        return width, height, 32, png_rows(data)
    header_size, width, double_height, _, bits = struct.unpack_from("<IiiHH", data, 0)
    height = double_height // 2
    rows = []
    for y in range(height - 1, -1, -1):
        row = data[header_size + y * width * 4:][:width * 4]
        rows.append([(row[i + 2], row[i + 1], row[i], row[i + 3]) for i in range(0, len(row), 4)])
    return width, height, bits, rows


def sprite_as_icon(sprite_path, size):
    """The player sprite at a size that is a whole multiple or a whole fraction of its own,
    as RGBA rows: magenta transparent, a pixel that stands for several their average, weighted
    by how opaque each is."""
    sprite_size, _, pixels = read_bmp(sprite_path)
    block = max(1, sprite_size // size)
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            sx, sy = x * sprite_size // size, y * sprite_size // size
            covered = [pixels[(sy + j) * sprite_size + sx + i]
                       for j in range(block) for i in range(block)]
            opaque = [colour for colour in covered if colour != MAGENTA]
            if not opaque:
                row.append((0, 0, 0, 0))
                continue
            average = tuple(sum(colour[c] for colour in opaque) // len(opaque) for c in range(3))
            row.append(average + (255 * len(opaque) // len(covered),))
        rows.append(row)
    return rows


def check_icon(pe, sprite_path):
    groups = resources(pe, pefile.RESOURCE_TYPE["RT_GROUP_ICON"])
    pictures = resources(pe, pefile.RESOURCE_TYPE["RT_ICON"])
    if len(groups) != 1:
        sys.exit(f"{len(groups)} icon groups, not 1")
    group = next(iter(groups.values()))
    _, kind, count = struct.unpack_from("<HHH", group, 0)
    sizes = set()
    compared = []
    for i in range(count):
        entry = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * i)
        width, height, bits, picture_id = entry[0], entry[1], entry[5], entry[7]
        width, height = width or 256, height or 256
        if picture_id not in pictures:
            sys.exit(f"the icon group names picture {picture_id}, which is not there")
        real = icon_picture(pictures[picture_id])
        if real[:3] != (width, height, 32) or bits != 32:
            sys.exit(f"icon picture {picture_id} is {real[:3]}, "
                     f"its entry says {width, height, bits}")
        sizes.add(width)
        if 32 % width == 0 or width % 32 == 0:
            # A fully transparent pixel's colour is not seen, so it does not count.
            seen = [[p if p[3] else (0, 0, 0, 0) for p in row] for row in real[3]]
            if seen != sprite_as_icon(sprite_path, width):
                sys.exit(f"the {width}-pixel icon is not the player sprite")
            compared.append(width)
    if kind != 1 or sizes != ICON_SIZES:
        sys.exit(f"icon sizes {sorted(sizes)}, not {sorted(ICON_SIZES)}")
    print(f"icon: sizes {sorted(sizes)}; those of {sorted(compared)} pixels show the player sprite")


def check_version(pe, version):
    fixed = pe.VS_FIXEDFILEINFO[0]
    numbers = [int(n) for n in version.split(".")] + [0]
    expected_ms = numbers[0] << 16 | numbers[1]
    expected_ls = numbers[2] << 16 | numbers[3]
    for name in ("File", "Product"):
        ms, ls = getattr(fixed, name + "VersionMS"), getattr(fixed, name + "VersionLS")
        if (ms, ls) != (expected_ms, expected_ls):
            found = f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}"
            sys.exit(f"fixed {name} version {found}, not {version}")
    strings = {}
    for info in pe.FileInfo[0]:
        for table in getattr(info, "StringTable", []):
            strings.update({k.decode(): v.decode() for k, v in table.entries.items()})
    expected = {"ProductName": "Shooter", "ProductVersion": version, "FileVersion": version,
                "OriginalFilename": "shooter.exe"}
    for key, value in expected.items():
        if strings.get(key) != value:
            sys.exit(f"version string {key} is {strings.get(key)!r}, not {value!r}")
    if not strings.get("FileDescription"):
        sys.exit("the version has no FileDescription")
    print(f"version: {version}, {strings['ProductName']}, \"{strings['FileDescription']}\"")


def check_manifest(pe):
    manifests = resources(pe, pefile.RESOURCE_TYPE["RT_MANIFEST"])
    if list(manifests) != [1]:
        sys.exit(f"manifests with ids {list(manifests)}, not the one with id 1")
    root = ElementTree.fromstring(manifests[1])
    # Namespaces differ per element; the local names are what Windows looks for.
    found = {}
    for element in root.iter():
        name = element.tag.rsplit("}", 1)[-1]
        found.setdefault(name, []).append(element)
    dpi_aware = [e.text.strip().lower() for e in found.get("dpiAware", [])]
    dpi_awareness = [e.text.strip().lower() for e in found.get("dpiAwareness", [])]
    if dpi_aware != ["true/pm"] or not dpi_awareness or "permonitorv2" not in dpi_awareness[0]:
        sys.exit(f"not per-monitor DPI-aware: dpiAware {dpi_aware}, dpiAwareness {dpi_awareness}")
    supported = [e.get("Id", "").lower() for e in found.get("supportedOS", [])]
    if WINDOWS_10_AND_11 not in supported:
        sys.exit(f"Windows 10/11 is not among the supported systems {supported}")
    print("manifest: per-monitor DPI-aware, Windows 10/11 supported")


def icon_pictures(path):
    """The pictures of a program's icons, as their bytes, sorted."""
    return sorted(resources(pefile.PE(path), pefile.RESOURCE_TYPE["RT_ICON"]).values())


def main():
    if sys.argv[1] == "--same-icon":
        installer, exe = sys.argv[2:4]
        if icon_pictures(installer) != icon_pictures(exe):
            sys.exit(f"{installer} does not show the icon of {exe}")
        print("the installer shows the game's icon")
        return
    exe, version, sprite = sys.argv[1:4]
    pe = pefile.PE(exe)
    check_icon(pe, sprite)
    check_version(pe, version)
    check_manifest(pe)


if __name__ == "__main__":
    main()
