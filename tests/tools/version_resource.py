"""Reads the version resource of a Windows program file: the fixed file
version and the strings of its StringFileInfo block, as Explorer's Details
tab shows them.

    python3 version_resource.py PROGRAM.exe
"""
import struct
import sys
from pathlib import Path
from typing import Optional

RT_VERSION = 16


def resource_data(image: bytes, resource_type: int) -> Optional[bytes]:
    """The data of the first resource of `resource_type`, or None."""
    pe = struct.unpack_from("<I", image, 0x3C)[0]
    if image[pe:pe + 4] != b"PE\0\0":
        raise ValueError("not a PE file")
    sections, optional_size = struct.unpack_from("<H12xH", image, pe + 6)
    optional = pe + 24
    magic = struct.unpack_from("<H", image, optional)[0]
    directories = optional + (112 if magic == 0x20B else 96)
    rsrc_rva = struct.unpack_from("<I", image, directories + 2 * 8)[0]
    table = optional + optional_size
    # Each section: its address in memory, its size and its place in the file.
    spans = [struct.unpack_from("<12xIII", image, table + 40 * i) for i in range(sections)]

    def offset(rva: int) -> int:
        for address, raw_size, raw_offset in spans:
            if address <= rva < address + raw_size:
                return raw_offset + rva - address
        raise ValueError(f"RVA {rva:#x} outside every section")

    if rsrc_rva == 0:
        return None
    root = offset(rsrc_rva)

    def entries(directory: int) -> list:
        named, numbered = struct.unpack_from("<12xHH", image, root + directory)
        first = root + directory + 16
        return [struct.unpack_from("<II", image, first + 8 * i) for i in range(named + numbered)]

    # Three levels: type, name, language; the last entry points at the data.
    level = [entry for entry in entries(0) if entry[0] == resource_type]
    for _ in range(2):
        if not level or not level[0][1] & 0x80000000:
            return None
        level = entries(level[0][1] & 0x7FFFFFFF)
    if not level:
        return None
    data_rva, size = struct.unpack_from("<II", image, root + level[0][1])
    start = offset(data_rva)
    return image[start:start + size]


def _node(data: bytes, at: int) -> tuple:
    """One VS_VERSIONINFO-style node at `at`: (key, value bytes or text,
    children, end)."""
    length, value_length, kind = struct.unpack_from("<HHH", data, at)
    end = at + length
    key_end = at + 6
    while data[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = data[at + 6:key_end].decode("utf-16-le")
    cursor = (key_end + 2 + 3) & ~3
    if kind == 1:  # text: the length counts UTF-16 units, the NUL included
        value = data[cursor:cursor + 2 * value_length].decode("utf-16-le").rstrip("\0")
        cursor += 2 * value_length
    else:
        value = data[cursor:cursor + value_length]
        cursor += value_length
    children = []
    cursor = (cursor + 3) & ~3
    while cursor < end:
        child = _node(data, cursor)
        children.append(child)
        cursor = (child[3] + 3) & ~3
    return key, value, children, end


def read_version(path: Path) -> Optional[dict]:
    """The version resource of program file `path`: "FileVersion#" and
    "ProductVersion#" the fixed versions as "a.b.c.d", "Translation" as
    (language, code page) pairs, and every string by its name; None when
    the file has none."""
    data = resource_data(path.read_bytes(), RT_VERSION)
    if data is None:
        return None
    key, fixed, children, _ = _node(data, 0)
    if key != "VS_VERSION_INFO" or len(fixed) < 52:
        raise ValueError("no VS_VERSION_INFO")
    signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<6I", fixed)
    if signature != 0xFEEF04BD:
        raise ValueError("no VS_FIXEDFILEINFO")
    result = {
        "FileVersion#": f"{file_ms >> 16}.{file_ms & 0xFFFF}.{file_ls >> 16}.{file_ls & 0xFFFF}",
        "ProductVersion#":
            f"{product_ms >> 16}.{product_ms & 0xFFFF}.{product_ls >> 16}.{product_ls & 0xFFFF}",
    }
    for block, _, tables, _ in children:
        if block == "StringFileInfo":
            for table, _, strings, _ in tables:
                result["Block"] = table
                result.update((name, text) for name, text, _, _ in strings)
        elif block == "VarFileInfo":
            for name, value, _, _ in tables:
                if name == "Translation":
                    result[name] = [struct.unpack_from("<HH", value, i)
                                    for i in range(0, len(value), 4)]
    return result


if __name__ == "__main__":
    for name, value in (read_version(Path(sys.argv[1])) or {}).items():
        print(f"{name}: {value}")
