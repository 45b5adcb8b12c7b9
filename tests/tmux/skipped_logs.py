"""Runs an airtally count in a tmux pane over a list naming logs that cannot
be opened, and checks what the pane shows: the "* " line of each such log
bright yellow with its reason after it, then one bright yellow line with how
many of the listed logs were skipped, before the listing; every other line
in the default colours.

Natively the list names a missing log, a folder, a log the program may
not read (as root the program runs as nobody, since root reads any file),
devices' names (the console's own among them) and a path too long for
Windows.
With --wine-root the Windows build runs under Wine in the locale --locale,
through the launcher --launcher, which holds the third log open for writing
meanwhile, as the playout automation holds the day's log.

    python3 skipped_logs.py --exe build/native/airtally/airtally --work DIR
    python3 skipped_logs.py --exe build/mingw/airtally/airtally.exe --work DIR
        --wine-root build/mingw/wine --locale ru_RU.UTF-8
        --launcher build/mingw/tests/tools/rawlaunch.exe
"""
import os
import shlex
import sys
from pathlib import Path

from colours import bright, colours_by_line
from pane import Pane, desktop_work_folder, program_options, program_run, report

sys.path.insert(0, str(Path(__file__).parent.parent / "e2e"))
import wine  # noqa: E402

TAKE = "10:00:00.040 Script take: Ch1 movie 00:00:10 D:\\AIR\\_РЕКЛАМА\\Shop.avi\r\n"
# 260 bytes: as long as no path may be.
LONG = "long" * 64 + ".log"
LIST = (f"shop.log\r\nmissing.log\r\nday.log\r\nfolder.log\r\ncon.log\r\nconin$.log\r\n"
        f"CONOUT$.LOG\r\n{LONG}\r\n")
YELLOW = 3


def main() -> int:
    options = program_options(wine.LOCALES)
    work = desktop_work_folder(options.work)
    (work / "list.txt").write_bytes(LIST.encode("cp1251"))
    (work / "shop.log").write_bytes(TAKE.encode("cp1251"))
    (work / "day.log").write_bytes(TAKE.encode("cp1251"))
    (work / "folder.log").mkdir()
    program, environment, record_desktop = program_run(options, work)
    if options.wine_root:
        # The launcher holds day.log open for writing while the program runs.
        (work / "command-line").write_bytes(b"airtally list.txt")
        program = ["wine", str(options.launcher.resolve()),
                   wine.windows_path(options.exe.resolve()), "command-line", "day.log"]
        day_reason = "занят другой программой"
    else:
        program = [*program, "list.txt"]
        (work / "day.log").chmod(0)
        if os.geteuid() == 0:
            program = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups",
                       "--", *program]
            # Where nobody writes the report.
            (work / "Desktop").chmod(0o777)
        day_reason = "нет доступа"
    command = (f"cd {shlex.quote(str(work))} && env "
               + " ".join(shlex.quote(f"{name}={value}") for name, value in environment.items())
               + " " + " ".join(map(shlex.quote, program)) + "; echo $? >status")
    expected_yellow = [
        "* missing.log  (пропущен: не найден)",
        f"* day.log  (пропущен: {day_reason})",
        "* folder.log  (пропущен: нет доступа)",
        "* con.log  (пропущен: недопустимое имя)",
        # The console's own names: Windows would read what is typed, or
        # fail on the screen buffer and end the run.
        "* conin$.log  (пропущен: недопустимое имя)",
        "* CONOUT$.LOG  (пропущен: недопустимое имя)",
        f"* {LONG}  (пропущен: слишком длинный путь)",
        "Пропущено логов: 7 из 8",
    ]
    pane = Pane(work, "skipped", wine_console=bool(options.wine_root))
    problems = []
    try:
        pane.start(command, width=320)
        pane.wait_for_input("question", lambda screen: "BBEgUTE" in screen)
        pane.keys("1", "Enter")
        screen = pane.wait_for("ENTER prompt", lambda screen: "ENTER" in screen)
        lines = [(text.strip(), states) for text, states in colours_by_line(screen)
                 if text.strip()]
        texts = [text for text, _ in lines]
        for text, states in lines:
            expected = bright(YELLOW) if text in expected_yellow else {(False, None, None)}
            if not states <= expected:
                problems.append(f"line {text!r} shows {sorted(map(str, states))}")
        missing = [text for text in expected_yellow if text not in texts]
        if missing:
            problems.append(f"no lines {missing} on the screen:\n{screen}")
        else:
            # The count comes after the last log's line, before the listing.
            count = texts.index(expected_yellow[-1])
            if texts[count - 1] != expected_yellow[-2] or not texts[count + 1].startswith("---"):
                problems.append(f"the count line is out of place:\n{screen}")
        if "* shop.log" not in texts:
            problems.append("no plain line for the log that was read")
        record_desktop()
        problems += pane.press_enter_to_end(work / "status")
    finally:
        pane.close()
    return report(problems, "the skipped logs with their reasons and their count bright yellow, "
                  "the rest in the default colours")


if __name__ == "__main__":
    sys.exit(main())
