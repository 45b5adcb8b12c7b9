"""airtally over logs of hostile shapes, in an address space far smaller than
the logs: a gigabyte without a line end, a long line followed by many lines
with a lone CR (which once took minutes), and a take line too large to hold,
which ends the run with the out-of-memory report."""
from cases_airtally import (DAY1, DAY1_LISTING, DAY1_REPORT, PROMPT, REPORT, exception,
                            make_desktop, report, listing, summary, summary_file)
from e2e import Case, cp1251
from memory_sweep import swept

GIB = 1 << 30
# Far less than any of the logs below, and more than the program needs.
LIMIT_MB = 48


def sparse_log(name: str, head: bytes, size: int, tail: bytes):
    """A setup that writes `name`: `head`, NUL bytes up to `size`, `tail`. The
    NULs are a hole in the file, so the log costs no disk space."""
    def setup(folder, runner) -> None:
        make_desktop(folder, runner)
        with open(folder / name, "wb") as log:
            log.write(head)
            log.seek(size)
            log.write(tail)
    return setup


def limited(name: str, setup, console: bytes, **fields) -> Case:
    return Case(
        name=name,
        args=["list.txt"],
        stdin=b"1\r\n\r\n",
        files={"list.txt": b"big.log\r\nday1.log\r\n", "day1.log": DAY1},
        setup=setup,
        stdout=PROMPT + b"* big.log\r\n" + console,
        address_space_mb=LIMIT_MB,
        runners=("native",),
        **fields)


LONE_CR_LINES = b"x\ry\r\n" * 20000
OUT_OF_MEMORY = exception("EOutOfMemory", "00402C4A", b"Out of memory.")


def out_of_memory_report(normal, limited) -> bool:
    """The report on standard error, after a part of the normal console."""
    return (limited.exit == 1 and limited.stderr == OUT_OF_MEMORY.replace(b"{module}", b"airtally")
            and normal.stdout.startswith(limited.stdout))


# A search text of 120 KB: folded when the run starts.
LONG_SEARCH = "Z" * 120000

AD_TAKE = cp1251("2 Script take: 1 movie 00:00:05 D:\\_РЕКЛАМА\\Big.avi\r\n")

CASES = [
    limited("gigabyte_without_line_end", sparse_log("big.log", b"", GIB, b"x"),
            b"* day1.log\r\n" + DAY1_LISTING, out_files={REPORT: DAY1_REPORT}),
    limited("long_line_then_lone_cr_lines",
            sparse_log("big.log", b"", 64 << 20, b"\n" + LONE_CR_LINES + AD_TAKE),
            b"* day1.log\r\n" + listing(("00:00:05 Big", 1), ("00:00:30 Магнит осень", 1),
                                        ("00:00:15 Shop", 1)),
            out_files={REPORT: report(("Big", "00:00:05", 1), ("Магнит осень", "00:00:30", 1),
                                      ("Shop", "00:00:15", 1))}),
    # A take line is held whole once it is known to be one: a gigabyte of it
    # does not fit, and the echo of the log before it stays on the console.
    limited("take_line_larger_than_memory",
            sparse_log("big.log", cp1251("2 Script take: 1 movie D:\\_РЕКЛАМА\\"), GIB, b"\r\n"),
            b"", stderr=exception("EOutOfMemory", "00402C4A", b"Out of memory."), exit=1,
            out_files={REPORT: None}),
    # Memory running out anywhere, from the start-up on, in both modes.
    swept(Case(name="any_memory_limit_advertising", args=["list.txt"], stdin=b"1\r\n\r\n",
               files={"list.txt": b"day1.log\r\n", "day1.log": DAY1}, setup=make_desktop,
               stdout=PROMPT + b"* day1.log\r\n" + DAY1_LISTING,
               out_files={REPORT: DAY1_REPORT}), out_of_memory_report),
    swept(Case(name="any_memory_limit_long_search", args=["list.txt", LONG_SEARCH],
               stdin=b"1\r\n\r\n", files={"list.txt": b"day1.log\r\n", "day1.log": DAY1},
               setup=make_desktop,
               stdout=PROMPT + b"* day1.log\r\n" + summary(LONG_SEARCH.encode(), 0, 0, 0, 0, b""),
               out_files={"Desktop/Отчёт_.xls": summary_file(b"", "00:00:00", 0)}),
          out_of_memory_report),
]
