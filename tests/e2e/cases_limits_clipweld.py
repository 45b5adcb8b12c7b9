"""clipweld over a list too large to hold, in an address space far smaller
than the list: the run ends with run-time error 203, the lines echoed before
it kept."""
from cases_clipweld import SCRIPT, clip, error_line, open_line

LIMIT_MB = 48


def sparse_list(folder, runner) -> None:
    """A list of one path, then a gigabyte without a line end (a hole in the
    file, which costs no disk space)."""
    with open(folder / "list.txt", "wb") as listed:
        listed.write(b"a.avi\r\n")
        listed.seek(1 << 30)
        listed.write(b"x")


CASES = [
    clip(
        "list_line_larger_than_memory",
        args=["list.txt"],
        setup=sparse_list,
        stdout=open_line(b"a.avi") + error_line(203, "00402A1E"),
        exit=203,
        out_files={SCRIPT: open_line(b"a.avi")},
        address_space_mb=LIMIT_MB,
        runners=("native",),
    ),
]
