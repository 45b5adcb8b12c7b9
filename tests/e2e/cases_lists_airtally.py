"""airtally over lists as Windows machines make them: saved as "Unicode"
(UTF-16, from a file or standard input), joined with a byte-order mark in
the middle, written by `dir /b` in code page 866 or by `cmd /u` in UTF-16
without a mark, with names whose bytes read
as more than one code page, and with names Windows gives to devices."""
from cases_airtally import (DAY1, DAY1_LISTING, DAY1_REPORT, PROMPT, REPORT, exception,
                            listing, make_desktop, report)
from e2e import Case, cp866, cp1251

BOTH_DAYS = listing(("00:00:30 Магнит осень", 2), ("00:00:15 Shop", 2))
BOTH_DAYS_REPORT = report(("Магнит осень", "00:00:30", 2), ("Shop", "00:00:15", 2))


def utf16(text: str, order: str) -> bytes:
    """`text` as Notepad's "Unicode" (order "le") or "Unicode big endian" saves it."""
    return (b"\xFF\xFE" if order == "le" else b"\xFE\xFF") + text.encode("utf-16-" + order)


def two_logs(name: str, list_bytes: bytes, first: str, second: str, **fields) -> Case:
    """A run over a list naming the logs `first` and `second` (both holding
    DAY1), whose echo shows them in Windows-1251."""
    if "stdout" not in fields:
        fields["stdout"] = PROMPT + cp1251(f"* {first}\r\n* {second}\r\n") + BOTH_DAYS
    fields.setdefault("out_files", {REPORT: BOTH_DAYS_REPORT})
    return Case(name=name, args=["list.txt"], stdin=b"1\r\n\r\n",
                files={"list.txt": list_bytes, first: DAY1, second: DAY1}, setup=make_desktop,
                **fields)


# What the list rules do with a UTF-16 list: a CR alone is dropped, 0x1A at
# a line start ends the list, and a unit whose low byte is LF (Ċ) ends no line.
UNICODE_LIST = "утро.log\r\nдень\r.log\n\x1Aночь.log\r\n"
DEVICE_LOGS = ["AUX.log", "com1.log", "Nul.log", "LPT9 .log", "con.x.log", "conin$.log",
               "CONOUT$.LOG", "Conin$ .x.log", "sub\\conout$.log"]
# Characters whose UTF-16 unit has a low byte of LF or CR (Њ is 0A 04), in
# the first name of a `cmd /u` list: no line end hides in them. The last
# two are of our own choosing.
HIDING_LINE_ENDS = "ЊЍč\u200d┊《」－Ċ∍"


def hidden_line_end(c: str) -> Case:
    """`cmd /u /c dir /b > list.txt` in a folder whose first log's name
    holds `c`; a character 1251 lacks becomes '?', and that log is skipped."""
    first = f"Лето {c} 2022-09-01.log"
    try:
        shown = first.encode("cp1251").decode("cp1251")
        days, day_report = BOTH_DAYS, BOTH_DAYS_REPORT
    except UnicodeEncodeError:
        shown = first.replace(c, "?")
        days, day_report = DAY1_LISTING, DAY1_REPORT
    return two_logs(f"utf16_list_without_a_mark_whose_first_name_holds_u{ord(c):04x}",
                    f"{first}\r\nКадр.log\r\n".encode("utf-16-le"), first, "Кадр.log",
                    stdout=PROMPT + cp1251(f"* {shown}\r\n* Кадр.log\r\n") + days,
                    out_files={REPORT: day_report})


def device_files(folder, runner) -> None:
    """Natively, files of the device names: a build that opened them would
    count their airings."""
    make_desktop(folder, runner)
    if runner.name == "native":
        for name in DEVICE_LOGS:
            path = folder / name.replace("\\", "/")
            path.parent.mkdir(exist_ok=True)
            path.write_bytes(DAY1)


CASES = [
    two_logs("utf16_le_list", utf16(UNICODE_LIST, "le"), "утро.log", "день.log"),
    two_logs("utf16_be_list", utf16(UNICODE_LIST, "be"), "утро.log", "день.log"),
    # A character that 1251 lacks becomes '?': that log is skipped.
    Case(
        name="utf16_list_with_a_name_1251_cannot_spell",
        args=["list.txt"],
        stdin=b"1\r\n\r\n",
        files={"list.txt": utf16("日本.log\r\nday1.log", "le"), "日本.log": DAY1,
               "day1.log": DAY1},
        setup=make_desktop,
        stdout=PROMPT + b"* ??.log\r\n* day1.log\r\n" + DAY1_LISTING,
        out_files={REPORT: DAY1_REPORT},
    ),
    # PowerShell's `... | airtally.exe`: the answer, the list and ENTER all
    # come from standard input in UTF-16.
    Case(
        name="utf16_list_from_standard_input",
        stdin=utf16("0\r\nлоги\\день.log\r\n", "le"),
        files={"логи/день.log": DAY1},
        setup=make_desktop,
        stdout=PROMPT + cp1251("* логи\\день.log\r\n") + listing(("00:00:15 Shop", 1)),
        out_files={REPORT: report(("Shop", "00:00:15", 1))},
    ),
    # Lists joined with `copy a.txt+b.txt`: the second list's mark is no
    # part of its first name.
    two_logs("byte_order_mark_on_a_later_line",
             "\ufeffутро.log\r\n\ufeffдень.log\r\n".encode("utf-8"), "утро.log", "день.log"),
    # A 1251 name that is valid UTF-8 too (every letter followed by –, №, «,
    # », Ё, ё, NBSP or °): the reading that names the existing log wins.
    two_logs("windows_1251_name_that_is_valid_utf8",
             cp1251("Д–1.log\r\nЛЁД№1.log\r\n"), "Д–1.log", "ЛЁД№1.log"),
    # Bytes that read as "а.log" in UTF-8 and "Р°.log" in 1251, when both
    # name a log: UTF-8 wins.
    Case(
        name="utf8_reading_wins_when_both_exist",
        args=["list.txt"],
        stdin=b"1\r\n\r\n",
        files={"list.txt": "а.log\r\n".encode("utf-8"), "а.log": DAY1, "Р°.log": b""},
        setup=make_desktop,
        stdout=PROMPT + cp1251("* а.log\r\n") + DAY1_LISTING,
        out_files={REPORT: DAY1_REPORT},
    ),
    # `dir /b > list.txt` on a Russian Windows: names in code page 866.
    two_logs("code_page_866_list", cp866("утро.log\r\nЁлка день.log\r\n"), "утро.log",
             "Ёлка день.log"),
    # `dir /b` in 866 of names with № and Ukrainian letters, which are no
    # Russian letters there.
    two_logs("code_page_866_list_of_any_letters", cp866("Выпуск №5.log\r\nЇжак день.log\r\n"),
             "Выпуск №5.log", "Їжак день.log"),
    # `cmd /u /c dir /b /s > list.txt`: UTF-16 LE without a byte-order mark,
    # known by the NUL after the first character (a drive letter in full
    # paths).
    Case(
        name="utf16_list_without_a_mark",
        args=["list.txt"],
        stdin=b"1\r\n\r\n",
        files={"list.txt": "AIR\\утро.log\r\nAIR\\день.log\r\n".encode("utf-16-le"),
               "AIR/утро.log": DAY1, "AIR/день.log": DAY1},
        setup=make_desktop,
        stdout=PROMPT + cp1251("* AIR\\утро.log\r\n* AIR\\день.log\r\n") + BOTH_DAYS,
        out_files={REPORT: BOTH_DAYS_REPORT},
    ),
    # ... where the first name starts with a Russian letter (Л is 1B 04, no
    # NUL second; К is 1A 04) or the first line is empty: the first line end
    # tells. `cmd /u /c dir /b > list.txt` in the logs' folder lists the list.
    two_logs("utf16_list_without_a_mark_whose_first_name_is_russian",
             "Лето.log\r\nlist.txt\r\nКадр.log\r\n".encode("utf-16-le"), "Лето.log",
             "Кадр.log"),
    two_logs("utf16_list_without_a_mark_with_an_empty_first_line",
             "\r\nутро.log\r\nдень.log".encode("utf-16-le"), "утро.log", "день.log"),
] + [hidden_line_end(c) for c in HIDING_LINE_ENDS] + [
    # An answer saved by Notepad as "UTF-8 with BOM": the mark is no part of
    # the answer 0.
    Case(
        name="answer_after_a_utf8_byte_order_mark",
        stdin="\ufeff0\r\nлоги\\день.log\r\n".encode("utf-8"),
        files={"логи/день.log": DAY1},
        setup=make_desktop,
        stdout=PROMPT + cp1251("* логи\\день.log\r\n") + listing(("00:00:15 Shop", 1)),
        out_files={REPORT: report(("Shop", "00:00:15", 1))},
    ),
    # No reading names a file: the first stands, and the log is skipped.
    Case(
        name="no_reading_names_a_file",
        args=["list.txt"],
        stdin=b"1\r\n\r\n",
        files={"list.txt": cp866("утро.log\r\n") + cp1251("Д–1.log\r\n")},
        setup=make_desktop,
        stdout=PROMPT + b"* " + cp1251(cp866("утро.log").decode("cp1251")) + b"\r\n"
        + b"* ?1.log\r\n" + listing(),
        out_files={REPORT: report()},
    ),
    # Logs named like devices are skipped like other names Windows refuses;
    # no run waits on a serial port.
    Case(
        name="device_names_are_skipped",
        args=["list.txt"],
        stdin=b"1\r\n\r\n",
        files={"list.txt": cp1251("".join(name + "\r\n" for name in DEVICE_LOGS) + "day1.log"),
               "day1.log": DAY1},
        setup=device_files,
        stdout=PROMPT + cp1251("".join(f"* {name}\r\n" for name in DEVICE_LOGS + ["day1.log"]))
        + DAY1_LISTING,
        out_files={REPORT: DAY1_REPORT},
    ),
] + [
    Case(
        name=f"list_named_like_a_device_{label}",
        args=[list_name],
        stdin=b"1\r\n",
        stdout=PROMPT,
        stderr=exception("EInOutError", "00408A3C", b"I/O error 123."),
        exit=1,
    )
    for label, list_name in (("aux", "aux.txt"), ("con", "CON"), ("com1", "logs\\COM1 .txt"),
                             ("conin", "CONIN$.txt"), ("conout", "conout$"))
]
