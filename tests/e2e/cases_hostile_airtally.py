"""airtally in a hostile environment and on hostile input: started where
/proc is missing, given names that Windows refuses, and logs that hold
terminal control sequences. A name is never taken for another file, and a
failure is never silent."""
from cases_airtally import (DAY1, DAY1_LISTING, DAY1_REPORT, PROMPT, REPORT, advertising_case,
                            exception, make_desktop, search_case)
from e2e import Case

AT_START = "00408A00"
AT_OPEN_LIST = "00408A3C"
AT_CREATE_REPORT = "00409210"
OLD_REPORT = b"an older report"

ESCAPES = "\x1b]0;PWNED\x07\x1b[2J"


def refused_logs(name: str, names: list, **fields) -> Case:
    """A list of the log names `names`, which Windows allows in no file name,
    then day1.log. On the host a file of each name exists and holds DAY1, so
    a log read by mistake shows in the counts."""
    return Case(
        name=name,
        args=["list.txt"],
        stdin=b"1\r\n\r\n",
        files={"list.txt": b"".join(log + b"\r\n" for log in names + [b"day1.log"]),
               "day1.log": DAY1, **{log.decode(): DAY1 for log in names}},
        setup=make_desktop,
        stdout=PROMPT + b"".join(b"* " + log + b"\r\n" for log in names) + b"* day1.log\r\n"
        + DAY1_LISTING,
        out_files={REPORT: DAY1_REPORT},
        **fields)


def make_folders(*names: str):
    def setup(folder, runner) -> None:
        for name in names:
            (folder / name).mkdir(parents=True)
    return setup


CASES = [
    # --- started where /proc is missing --------------------------------------
    advertising_case("no_proc_still_takes_the_arguments", b"1", {"day1.log": DAY1},
                     DAY1_LISTING, DAY1_REPORT, files={REPORT: OLD_REPORT},
                     proc_hidden="path", runners=("native",)),
    search_case("no_proc_still_searches", "Shop.avi", [("10:00:00", r"D:\ADS\Shop.avi", "00:00:10")],
                (1, 0, 0, 10), "Shop", "00:00:10", proc_hidden="path", runners=("native",)),
    # Nothing names the program's own file: the run ends before the question
    # and leaves the old report alone.
    Case(
        name="no_proc_and_no_path_of_its_own_file_is_reported",
        args=["list.txt"],
        stdin=b"1\r\n\r\n",
        files={"list.txt": b"day1.log\r\n", "day1.log": DAY1, REPORT: OLD_REPORT},
        stderr=exception("EInOutError", AT_START, b"Invalid filename."),
        exit=1,
        out_files={REPORT: OLD_REPORT},
        proc_hidden="handle",
        runners=("native",),
    ),
    # --- names Windows refuses ------------------------------------------------
    # "日本.txt" has no code page 1251 form: the program sees "??.txt".
    Case(
        name="list_name_without_a_cp1251_form_is_refused",
        args=["日本.txt"],
        stdin=b"1\r\n\r\n",
        files={"??.txt": b"day1.log\r\n", "day1.log": DAY1},
        setup=make_desktop,
        stdout=PROMPT,
        stderr=exception("EInOutError", AT_OPEN_LIST, b"I/O error 123."),
        exit=1,
        out_files={REPORT: None},
    ),
    # Bytes that are no UTF-8 name no file of the program's: "\xE9" would
    # become "й" on the way back to the host.
    Case(
        name="list_name_that_is_no_utf8_is_refused",
        args=[b"\xe9.txt"],
        stdin=b"1\r\n\r\n",
        files={"й.txt": b"day1.log\r\n", "day1.log": DAY1},
        setup=make_desktop,
        stdout=PROMPT,
        stderr=exception("EInOutError", AT_OPEN_LIST, b"I/O error 123."),
        exit=1,
        out_files={REPORT: None},
        runners=("native",),
    ),
    # (A double quote never gets this far: list lines lose their quotes.)
    refused_logs("logs_with_names_windows_refuses_are_skipped",
                 [b"day?.log", b"day*.log", b"day<1>.log", b"day|1.log", b"day\x01.log",
                  b"day\x1b[2J.log"]),
    # A colon other than a drive letter's names a stream of a file on Windows
    # (Wine opens a host file of that name instead); the POSIX backend has no
    # streams and refuses it.
    refused_logs("log_name_with_a_colon_is_skipped", [b"day:1.log"], runners=("native",)),
    advertising_case("desktop_folder_without_a_cp1251_form_is_refused", b"1", {"day1.log": DAY1},
                     DAY1_LISTING, None, desktop="x/桌面", setup=make_folders("x/桌面", "x/??"),
                     out_files={"x/桌面/Отчёт_РЕКЛАМА.xls": None, "x/??/Отчёт_РЕКЛАМА.xls": None},
                     stderr=exception("EInOutError", AT_CREATE_REPORT, b"I/O error 123."),
                     exit=1),
    # --- control sequences in a log -------------------------------------------
    # Only a terminal shows them as glyphs (tests/tmux); a pipe or a file
    # gets the bytes as they are.
    search_case("control_sequences_reach_a_pipe_unchanged", "Shop",
                [("10:00:00", f"D:\\ADS\\Shop{ESCAPES}.avi", "00:00:10")],
                (1, 0, 0, 10), "Shop", "00:00:10"),
]
