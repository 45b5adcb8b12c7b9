"""Runs an airtally search in a tmux pane over a list and a log in Russian and
checks that the pane shows each text in its own code page: the "* " lines
of the list's paths, the clip's name and the Desktop folder as Windows-1251,
the program's own texts and the folded take line as code page 866. The same
run with standard output in a file must give the bytes as they are. With
--wine-root the Windows build runs under Wine in the locale --locale, whose
console code page (866 in ru_RU, 437 in en_US) must make no difference.

    python3 russian_text.py --exe build/airtally/airtally --work DIR
    python3 russian_text.py --exe build/mingw/airtally/airtally.exe --work DIR
        --wine-root build/mingw/wine --locale ru_RU.UTF-8
"""
import shlex
import subprocess
import sys
from pathlib import Path

from pane import Pane, desktop_work_folder, program_options, report

sys.path.insert(0, str(Path(__file__).parent.parent / "e2e"))
import wine  # noqa: E402

DESKTOP = "Рабочий стол"
# The first log is not there (the drive is not even mapped under Wine): its
# "* " line shows all the same. The second lies in the work folder.
LIST = "D:\\AIR\\Логи\\2022-09-01.log\r\nЛоги\\2022-09-02.log\r\n"
TAKE = "20:29:23.703 Script take: Ch1 movie 00:00:31 D:\\AIR\\_РЕКЛАМА\\Магнит осень.avi"
# The search text in small letters: the name shown is the log's "Магнит".
SEARCH = "магнит"


def main() -> int:
    options = program_options(wine.LOCALES)
    work = desktop_work_folder(options.work, DESKTOP)
    (work / "list.txt").write_bytes(LIST.encode("cp1251"))
    (work / "Логи").mkdir()
    (work / "Логи" / "2022-09-02.log").write_bytes((TAKE + "\r\n").encode("cp1251"))
    if options.wine_root:
        prefix = wine.WinePrefix(options.wine_root, options.locale)
        prefix.prepare()
        desktop_shown = wine.windows_path(work / DESKTOP)

        def record_desktop():
            wine.set_desktop_record(prefix, desktop_shown)
        environment = prefix.environment()
        program = ["wine", str(options.exe.resolve())]
    else:
        desktop_shown = str(work / DESKTOP)

        def record_desktop():
            pass  # the user-dirs file
        environment = {"PATH": "/usr/bin:/bin", "HOME": str(work),
                       "XDG_CONFIG_HOME": str(work / "config")}
        program = [str(options.exe.resolve())]
    command = [*program, "list.txt", SEARCH]
    problems = []

    # Standard output in a file: the bytes as the program writes them.
    record_desktop()
    done = subprocess.run(command, input=b"1\r\n\r\n", cwd=work, env=environment,
                          capture_output=True, timeout=120)
    expected = [b"* " + line.encode("cp1251") + b"\r\n" for line in LIST.splitlines()]
    expected += [TAKE.replace("РЕКЛАМА\\Магнит", "реклама\\магнит").encode("cp866") + b"\r\n",
                 b"\r\n" + "Магнит".encode("cp1251") + b"\r\n" + desktop_shown.encode("cp1251")
                 + b"\r\n"]
    for piece in expected:
        if piece not in done.stdout:
            problems.append(f"redirected: no {piece!r} in {done.stdout!r}")
    if done.returncode != 0:
        problems.append(f"redirected: exit status {done.returncode}, {done.stderr!r}")

    # A real console (a terminal natively) shows every text as Russian.
    (work / DESKTOP / "Отчёт_Магнит.xls").unlink(missing_ok=True)
    pane = Pane(work, "russian", wine_console=bool(options.wine_root))
    try:
        pane.start(f"cd {shlex.quote(str(work))} && env "
                   + " ".join(shlex.quote(f"{name}={value}")
                              for name, value in environment.items())
                   + " " + " ".join(map(shlex.quote, command)) + "; echo $? >status")
        pane.wait_for_input("question", lambda screen: "BBEgUTE" in screen)
        pane.keys("1", "Enter")
        screen = pane.wait_for("ENTER prompt", lambda screen: "ENTER" in screen)
        for shown in ("* D:\\AIR\\Логи\\2022-09-01.log", "* Логи\\2022-09-02.log",
                      "D:\\AIR\\_реклама\\магнит осень.avi", "Нажмите ENTER"):
            if shown not in screen:
                problems.append(f"no {shown!r} on the screen")
        record_desktop()
        problems += pane.press_enter_to_end(work / "status")
        # The program has ended: its last screen.
        screen = pane.wait_for("last screen", lambda _: True)
        lines = [line.strip() for line in screen.splitlines()]
        for shown in ("Магнит", desktop_shown):
            if shown not in lines:
                problems.append(f"no line {shown!r} on the screen:\n{screen}")
    finally:
        pane.close()
    if not (work / DESKTOP / "Отчёт_Магнит.xls").is_file():
        problems.append("no summary file in the Desktop folder")
    return report(problems, "the list's paths, the clip's name and the Desktop folder read as "
                  "Russian on the screen, the redirected bytes as written")


if __name__ == "__main__":
    sys.exit(main())
