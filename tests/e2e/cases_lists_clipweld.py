"""clipweld over lists as Windows machines make them: saved as "Unicode"
(UTF-16, from a file or standard input, or from `cmd /u` without a mark),
with a NUL in a line, joined with a
byte-order mark in the middle, written by `dir /b` in code page 866, with
names whose bytes read as more than one code page, and named like a device.
VirtualDub's reading of each script names exactly the listed files."""
from cases_clipweld import (AT_OPEN_LIST, JOIN_END, SCRIPT, append_line, clip, error_line,
                            open_line, uses)
from cases_lists_airtally import HIDING_LINE_ENDS, utf16


def is_russian(c: str) -> bool:
    return "А" <= c <= "я" or c in "Ёё"


def escaped(name: str) -> bytes:
    """EscapeScriptPath of `name` in UTF-8: separators doubled, Russian
    letters as the escapes of their small forms."""
    out = b""
    for c in name:
        if c in "\\/":
            out += b"\\\\"
        elif is_russian(c):
            out += b"".join(b"\\x%02x" % byte for byte in c.lower().encode("utf-8"))
        else:
            out += c.encode("utf-8")
    return out


def as_read(name: str) -> str:
    """The name VirtualDub reads from the escaped `name`: Russian letters small."""
    return "".join(c.lower() if is_russian(c) else c for c in name)


def joined(name: str, list_bytes: bytes, names: list, **fields):
    """A join-mode run whose script opens names[0] and appends the others."""
    lines = [open_line(escaped(names[0]))] + [append_line(escaped(n)) for n in names[1:]]
    fields.setdefault("files", {})["list.txt"] = list_bytes
    return clip(name, args=fields.pop("args", ["list.txt"]), stdout=b"".join(lines),
                out_files={SCRIPT: b"".join(lines) + JOIN_END},
                check=uses(("Open", as_read(names[0])),
                           *(("Append", as_read(n)) for n in names[1:])),
                **fields)


UNICODE_LIST = "C:\\Видео\\Ёлка 2.avi\r\nD:\\b\r.avi\n日本.avi\r\n\x1AD:\\skipped.avi"
UNICODE_NAMES = ["C:\\Видео\\Ёлка 2.avi", "D:\\b.avi", "日本.avi"]
# `cmd /u /c dir /b` in a folder whose first name is Russian; the list
# itself is among the names. К is 1A 04.
RUSSIAN_FIRST = "Лето.avi\r\nlist.txt\r\nКадр.avi\r\n"
RUSSIAN_FIRST_NAMES = ["Лето.avi", "list.txt", "Кадр.avi"]
BOX_NAMES = ["└┘.avi", "Итог ∙ √2 ■.avi"]
BOX_NAMES_866 = "".join(name + "\r\n" for name in BOX_NAMES).rstrip().encode("cp866")

CASES = [
    joined("utf16_le_list", utf16(UNICODE_LIST, "le"), UNICODE_NAMES),
    joined("utf16_be_list", utf16(UNICODE_LIST, "be"), UNICODE_NAMES),
    joined("utf16_list_from_standard_input", b"", UNICODE_NAMES, args=[],
           stdin=utf16(UNICODE_LIST, "le")),
    # Nothing after a NUL reaches the script: VirtualDub's lexer would end
    # the string there and run the rest of the line.
    joined("nul_in_a_line_ends_the_name",
           b'C:\\rec\\a.avi\x00");VirtualDub.Close();VirtualDub.Exit(7);//\r\n'
           b"b.avi\x00\x00\r\n", ["C:\\rec\\a.avi", "b.avi"]),
    joined("nul_in_a_utf16_line_ends_the_name",
           utf16('a.avi\x00");VirtualDub.Exit(7);//\r\nb.avi', "le"), ["a.avi", "b.avi"]),
    # Lists joined with `copy a.txt+b.txt`.
    joined("byte_order_mark_on_a_later_line",
           "\ufeffa.avi\r\n\ufeffЁлка.avi\r\n".encode("utf-8"), ["a.avi", "Ёлка.avi"]),
    # A 1251 name that is valid UTF-8 too: the reading that names the
    # existing file wins; with none, the first reading (UTF-8) stands.
    joined("windows_1251_name_that_is_valid_utf8",
           "ЛЁД№1.avi\r\nД–1.avi\r\n".encode("cp1251"), ["ЛЁД№1.avi", "Ė1.avi"],
           files={"ЛЁД№1.avi": b"video"}),
    joined("utf8_reading_wins_when_both_exist", "ЛЁД№1.avi\r\n".encode("cp1251"),
           ["˨Ĺ1.avi"], files={"ЛЁД№1.avi": b"video", "˨Ĺ1.avi": b"video"}),
    # `dir /b > list.txt` on a Russian Windows: names in code page 866.
    joined("code_page_866_list", "Утро.avi\r\nночь.avi\r\n".encode("cp866"),
           ["Утро.avi", "ночь.avi"], files={"Утро.avi": b"video", "ночь.avi": b"video"}),
    # № and Ukrainian letters, which are no Russian letters in 866.
    joined("code_page_866_list_of_any_letters", "Выпуск №5.avi\r\nЇжак.avi\r\n".encode("cp866"),
           ["Выпуск №5.avi", "Їжак.avi"], files={"Выпуск №5.avi": b"video", "Їжак.avi": b"video"}),
    # `cmd /u /c dir /b > list.txt`: UTF-16 LE without a byte-order mark.
    joined("utf16_list_without_a_mark", UNICODE_LIST.encode("utf-16-le"), UNICODE_NAMES),
    # ... where the first name starts with a Russian letter (Л is 1B 04, no
    # NUL second) or the first line is empty: the first line end tells.
    joined("utf16_list_without_a_mark_whose_first_name_is_russian",
           RUSSIAN_FIRST.encode("utf-16-le"), RUSSIAN_FIRST_NAMES),
    joined("utf16_list_without_a_mark_from_standard_input", b"", RUSSIAN_FIRST_NAMES, args=[],
           stdin=RUSSIAN_FIRST.encode("utf-16-le")),
    joined("utf16_list_without_a_mark_with_an_empty_first_line",
           "\r\nЛето.avi".encode("utf-16-le"), ["", "Лето.avi"]),
] + [
    # A first name holding a character whose unit has a low byte of LF or
    # CR (Њ is 0A 04) hides no line end.
    joined(f"utf16_list_without_a_mark_whose_first_name_holds_u{ord(c):04x}",
           f"Лето {c} 1.avi\r\nКадр.avi\r\n".encode("utf-16-le"), [f"Лето {c} 1.avi", "Кадр.avi"])
    for c in HIDING_LINE_ENDS
] + [
    # `dir /b` in 866 of names with characters 1251 lacks: read straight.
    joined("code_page_866_list_of_box_lines_and_signs", BOX_NAMES_866, BOX_NAMES,
           files={name: b"video" for name in BOX_NAMES}),
    # A list named like a device ends the run as a refused name does.
    clip("list_named_like_a_device", args=["AUX.txt"],
         stdout=error_line(123, AT_OPEN_LIST), exit=123, out_files={SCRIPT: b""}),
    clip("list_named_like_a_serial_port", args=["com1"],
         stdout=error_line(123, AT_OPEN_LIST), exit=123, out_files={SCRIPT: b""}),
    clip("list_named_like_the_console_input", args=["CONIN$.txt"],
         stdout=error_line(123, AT_OPEN_LIST), exit=123, out_files={SCRIPT: b""}),
]
