"""Runs airtally in a tmux pane and types what the README tells an operator
to type. An empty answer (only ENTER) to the question goes on at once over
the list given: natively the terminal hands it over as its LF alone, which
must not wait for a second byte. Without a list, a log path typed in and the
end of the input: the run then goes on by itself, with no ENTER pressed, and
saves the report at once. Natively Ctrl+D at the start of a line ends the
input. With --wine-root the Windows build runs under Wine in the locale
--locale, whose console takes Ctrl+D for a character; there Ctrl+Z and
ENTER end the input, as in a Windows console, once `stty susp undef` has
kept the terminal from stopping `wine` on Ctrl+Z.

    python3 typed_input.py --exe build/airtally/airtally --work DIR
    python3 typed_input.py --exe build/mingw/airtally/airtally.exe --work DIR
        --wine-root build/mingw/wine --locale ru_RU.UTF-8
"""
import shlex
import sys
from pathlib import Path

from pane import Pane, desktop_work_folder, program_options, program_run, report

sys.path.insert(0, str(Path(__file__).parent.parent / "e2e"))
import wine  # noqa: E402

REPORT = Path("Desktop") / "Отчёт_РЕКЛАМА.xls"


def main() -> int:
    options = program_options(wine.LOCALES)
    work = desktop_work_folder(options.work)
    (work / "list.txt").write_bytes(b"day1.log\r\n")
    (work / "day1.log").write_bytes(
        b"10:00:00.040 Script take: Ch1 movie 00:00:15 D:\\AIR\\_\xd0\xc5\xca\xcb\xc0\xcc\xc0"
        b"\\Shop.avi\r\n")
    program, environment, record_desktop = program_run(options, work)
    # Wine's console takes Ctrl+D for a character; Ctrl+Z and ENTER end its
    # input once the terminal no longer stops the program on Ctrl+Z.
    before, end_keys = ("stty susp undef && ", ["C-z", "Enter"]) if options.wine_root else (
        "", ["C-d"])
    status = work / "status"

    def start(session: str, arguments: list) -> Pane:
        status.unlink(missing_ok=True)
        (work / REPORT).unlink(missing_ok=True)
        pane = Pane(work, session, wine_console=bool(options.wine_root))
        pane.start(f"cd {shlex.quote(str(work))} && {before}env "
                   + " ".join(shlex.quote(f"{name}={value}")
                              for name, value in environment.items())
                   + " " + " ".join(map(shlex.quote, program + arguments))
                   + "; echo $? >status")
        return pane

    problems = []
    pane = start("answer", ["list.txt"])
    try:
        pane.wait_for_input("question", lambda screen: "BBEgUTE" in screen)
        pane.keys("Enter")
        pane.wait_for_input("ENTER prompt after an empty answer",
                            lambda screen: "Нажмите ENTER" in screen)
        record_desktop()
        problems += pane.press_enter_to_end(status)
    finally:
        pane.close()
    if not (work / REPORT).is_file():
        problems.append("no report after an empty answer")

    pane = start("typed", [])
    try:
        pane.wait_for_input("question", lambda screen: "BBEgUTE" in screen)
        pane.keys("1", "Enter")
        pane.keys("day1.log", "Enter")
        pane.wait_for_input("log's line", lambda screen: "* day1.log" in screen)
        record_desktop()
        pane.keys(*end_keys)
        pane.wait_for("end of the program", lambda _: status.is_file() and
                      status.read_text().endswith("\n"))
        screen = pane.wait_for("last screen", lambda _: True)
        if status.read_text().strip() != "0":
            problems.append(f"typed list: exit status {status.read_text().strip()}")
        for shown in ("00:00:15 Shop", "Нажмите ENTER"):
            if shown not in screen:
                problems.append(f"typed list: no {shown!r} on the screen:\n{screen}")
    finally:
        pane.close()
    if not (work / REPORT).is_file():
        problems.append("no report after the typed list ended")
    return report(problems, "an empty answer goes on at once; typed input ended, the report "
                  "saved without an ENTER")


if __name__ == "__main__":
    sys.exit(main())
