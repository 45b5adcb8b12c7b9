"""Runs an airtally search in a tmux pane, as an operator would, and checks
what the pane shows: the Russian texts as Russian, the summary line bright
green, every other line in the terminal's default colours. With --wine-root
the Windows build runs under Wine, whose console then shows the text, in the
locale --locale: in en_US.UTF-8 the console's code page is 437, yet the code
page 866 texts must read as Russian.

    python3 summary_colour.py --exe build/airtally/airtally --work DIR
    python3 summary_colour.py --exe build/mingw/airtally/airtally.exe --work DIR
        --wine-root build/mingw/wine --locale en_US.UTF-8

The tmux server has its own socket and configuration in DIR, the program its
own home and Desktop folder there; every wait is bounded.
"""
import shlex
import sys
from pathlib import Path

from colours import bright, colours_by_line
from pane import Pane, desktop_work_folder, program_options, program_run, report

sys.path.insert(0, str(Path(__file__).parent.parent / "e2e"))
import wine  # noqa: E402

def main() -> int:
    options = program_options(wine.LOCALES)
    work = desktop_work_folder(options.work)
    (work / "list.txt").write_bytes(b"shop.log\r\n")
    (work / "shop.log").write_bytes(
        b"10:00:00.040 Script take: Ch1 movie 00:00:10 D:\\ADS\\Shop.avi\r\n"
        b"10:05:00.040 Script take: Ch1 movie 00:00:15 D:\\ADS\\Shop.avi\r\n")
    program, environment, record_desktop = program_run(options, work)
    command = (f"cd {shlex.quote(str(work))} && env "
               + " ".join(shlex.quote(f"{name}={value}") for name, value in environment.items())
               + " " + " ".join(map(shlex.quote, program)) + " list.txt Shop.avi; echo $? >status")
    pane = Pane(work, "summary", wine_console=bool(options.wine_root))
    try:
        pane.start(command)
        pane.wait_for_input("question", lambda screen: "BBEgUTE" in screen)
        pane.keys("1", "Enter")
        screen = pane.wait_for("ENTER prompt", lambda screen: "ENTER" in screen)
        lines = [line for line in colours_by_line(screen) if line[0].strip()]
        summary = [i for i, (text, _) in enumerate(lines) if "ФАЙЛ Shop.avi СЫГРАН" in text]
        problems = []
        if not any("Нажмите ENTER для сохранения на Рабочий Стол" in text for text, _ in lines):
            problems.append("no ENTER prompt in Russian")
        if len(summary) != 1:
            problems.append("no single summary line")
        else:
            bright_green = bright(2)
            for i, (text, states) in enumerate(lines):
                expected = bright_green if i == summary[0] else {(False, None, None)}
                if not states <= expected:
                    problems.append(f"line {text!r} shows {sorted(map(str, states))}")
        record_desktop()
        problems += pane.press_enter_to_end(work / "status")
        if not (work / "Desktop" / "Отчёт_Shop.xls").is_file():
            problems.append("no summary file on the Desktop")
    finally:
        pane.close()
    return report(problems,
                  "Russian texts, the summary line bright green, the rest in the default colours")


if __name__ == "__main__":
    sys.exit(main())
