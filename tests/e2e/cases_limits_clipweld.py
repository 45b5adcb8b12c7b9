"""clipweld over a list too large to hold, in an address space far smaller
than the list: the run ends with run-time error 203, the lines echoed before
it kept."""
from cases_clipweld import RESAVED_TWO_FILES, SCRIPT, TWO_FILES, clip, error_line, open_line
from memory_sweep import swept

LIMIT_MB = 48


def sparse_list(folder, runner) -> None:
    """A list of one path, then a gigabyte without a line end (a hole in the
    file, which costs no disk space)."""
    with open(folder / "list.txt", "wb") as listed:
        listed.write(b"a.avi\r\n")
        listed.seek(1 << 30)
        listed.write(b"x")


OUT_OF_MEMORY = error_line(203, "00402A1E")


def out_of_memory_report(normal, limited) -> bool:
    """The run-time error line after a part of the normal echo."""
    return (limited.exit == 203 and limited.stdout.endswith(OUT_OF_MEMORY) and not limited.stderr
            and normal.stdout.startswith(limited.stdout[:-len(OUT_OF_MEMORY)]))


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
    # Memory running out anywhere, from the start-up and the arguments on.
    swept(clip("any_memory_limit", args=["list.txt", "D:\\out\\"], files={"list.txt": TWO_FILES},
               stdout=open_line(b"C:\\\\rec\\\\a.avi") + open_line(b"C:\\\\rec\\\\b.avi"),
               out_files={SCRIPT: RESAVED_TWO_FILES}), out_of_memory_report),
]
