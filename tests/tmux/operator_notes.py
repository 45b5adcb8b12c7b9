"""Runs a program in a tmux pane where a slip would cost the operator a
report, and checks the lines a terminal alone gets:

- airtally searching `Банк Заря` unquoted over a list whose one log is
  missing: a bright yellow line before the first "* " line names the text
  searched, `Банк`, and one before the ENTER prompt warns that no log was
  read; with the Desktop folder gone before ENTER, the error report is
  followed by a line naming the summary file and "нет такой папки";
- airtally counting over an empty list: the warning before the prompt;
- clipweld over a missing list: "Runtime error 2" is followed by a line
  naming the list and "файл не найден", while the same run into a file and
  into a pipe writes the error line alone; over a list named CONIN$.txt,
  refused at once with "недопустимое имя" instead of reading the console.

With --wine-root the Windows build runs under Wine in the locale --locale.

    python3 operator_notes.py --exe build/native/airtally/airtally --work DIR
    python3 operator_notes.py --exe build/native/clipweld/clipweld --work DIR
    python3 operator_notes.py --exe build/mingw/airtally/airtally.exe --work DIR
        --wine-root build/mingw/wine --locale ru_RU.UTF-8
"""
import re
import shlex
import shutil
import sys
from pathlib import Path

from colours import bright, colours_by_line
from pane import Pane, desktop_work_folder, program_options, program_run, report

sys.path.insert(0, str(Path(__file__).parent.parent / "e2e"))
import wine  # noqa: E402

SEARCHED = 'Ищется только "Банк", остальное не учтено: текст с пробелами берите в кавычки'
NOTHING_READ = "Ни один лог не прочитан: ENTER заменит отчёт пустым, закрытие окна сохранит его"
PROMPT = "Нажмите ENTER для сохранения на Рабочий Стол"
YELLOW = 3


def invocation(environment: dict, program: list) -> str:
    """`program` started with `environment`, as a shell command's start."""
    return ("env " + " ".join(shlex.quote(f"{name}={value}") for name, value in environment.items())
            + " " + " ".join(map(shlex.quote, program)))


def shell(work: Path, environment: dict, program: list, tail: str) -> str:
    """The pane's command: `program` in `work` with `environment`, then `tail`."""
    return f"cd {shlex.quote(str(work))} && {invocation(environment, program)} {tail}"


# Keeps the pane alive once the status is written: the screen of a dead pane
# may lose its first line.
HOLD = "; sleep 60"


def lines_of(screen: str) -> list:
    return [(text.strip(), states) for text, states in colours_by_line(screen) if text.strip()]


def check_yellow(lines: list, yellow: list) -> list:
    """The `yellow` lines on the screen bright yellow, in this order."""
    shown = [(text, states) for text, states in lines if text in yellow]
    if [text for text, _ in shown] != yellow:
        return [f"not the lines {yellow} in this order:\n" + "\n".join(t for t, _ in lines)]
    return [f"line {text!r} shows {sorted(map(str, states))}" for text, states in shown
            if not states <= bright(YELLOW)]


def airtally_runs(options, work: Path) -> list:
    (work / "list.txt").write_bytes(b"missing.log\r\n")
    (work / "empty.txt").write_bytes(b"")
    program, environment, record_desktop = program_run(options, work)
    problems = []
    pane = Pane(work, "search-notes", wine_console=bool(options.wine_root))
    try:
        pane.start(shell(work, environment, program, "list.txt Банк Заря; echo $? >status" + HOLD),
                   width=220)
        pane.wait_for_input("question", lambda screen: "BBEgUTE" in screen)
        pane.keys("1", "Enter")
        lines = lines_of(pane.wait_for("ENTER prompt", lambda screen: PROMPT in screen))
        texts = [text for text, _ in lines]
        problems += check_yellow(lines, [SEARCHED, NOTHING_READ])
        if SEARCHED in texts and not texts[texts.index(SEARCHED) + 1].startswith("* missing.log"):
            problems.append("the searched text is not right before the first log's line")
        if NOTHING_READ in texts and texts[texts.index(NOTHING_READ) + 1] != PROMPT:
            problems.append("the warning is not right before the ENTER prompt")
        record_desktop()
        shutil.rmtree(work / "Desktop")
        pane.wait_for_input("console", lambda _: True)
        pane.keys("Enter")
        status = work / "status"
        screen = pane.wait_for("end of the program", lambda _: status.is_file() and
                               status.read_text().endswith("\n"))
        if status.read_text().strip() != "1":
            problems.append(f"exit status {status.read_text().strip()} after the failure")
        # The note follows the report: the file in the folder that is gone.
        after = re.sub(r"\s+", " ", screen.split("Invalid filename.")[-1])
        if not re.search(r"Файл итогов \S*Desktop.Отчёт_\.xls: нет такой папки", after):
            problems.append(f"no note on the summary file after the report:\n{screen}")
    finally:
        pane.close()
    (work / "Desktop").mkdir()
    (work / "status").unlink()
    # A tmux server of its own: the last one may still be going away.
    (work / "second").mkdir()
    pane = Pane(work / "second", "empty-list", wine_console=bool(options.wine_root))
    try:
        pane.start(shell(work, environment, program, "empty.txt; echo $? >status"))
        pane.wait_for_input("question", lambda screen: "BBEgUTE" in screen)
        pane.keys("0", "Enter")
        lines = lines_of(pane.wait_for("ENTER prompt", lambda screen: PROMPT in screen))
        problems += check_yellow(lines, [NOTHING_READ])
        record_desktop()
        problems += pane.press_enter_to_end(work / "status")
    finally:
        pane.close()
    return problems


def clipweld_runs(options, work: Path) -> list:
    # The script lands next to the program: a copy in the work folder.
    options.exe = Path(shutil.copy2(options.exe, work / options.exe.name))
    program, environment, _ = program_run(options, work)
    status = work / "status"
    problems = []
    pane = Pane(work, "clipweld-note", wine_console=bool(options.wine_root))
    try:
        # Into a file and into a pipe first, then onto the terminal, where
        # a list named like the console's input must not wait for typing.
        again = invocation(environment, program)
        pane.start(shell(work, environment, program, "missing.txt >file.txt; ")
                   + f"{again} missing.txt | cat >pipe.txt; {again} missing.txt; "
                   + f"{again} 'CONIN$.txt'; echo $? >status" + HOLD)
        screen = pane.wait_for("end of the program", lambda _: status.is_file() and
                               status.read_text().endswith("\n"))
        if status.read_text().strip() != "123":
            problems.append(f"exit status {status.read_text().strip()}")
        texts = [re.sub("at [0-9A-F]{8}$", "at X", text) for text, _ in lines_of(screen)]
        expected = ["Runtime error 2 at X", "Список missing.txt: файл не найден",
                    "Runtime error 123 at X", "Список CONIN$.txt: недопустимое имя"]
        if texts[:4] != expected:
            problems.append(f"not the error lines and notes {expected}:\n{screen}")
        for name in ("file.txt", "pipe.txt"):
            written = (work / name).read_bytes()
            if not re.fullmatch(rb"Runtime error 2 at [0-9A-F]{8}\r\n", written):
                problems.append(f"{name} holds {written!r}")
    finally:
        pane.close()
    return problems


def main() -> int:
    options = program_options(wine.LOCALES)
    work = desktop_work_folder(options.work)
    if options.exe.name.startswith("clipweld"):
        return report(clipweld_runs(options, work),
                      "the note after the error line on a terminal, not in a file or a pipe")
    return report(airtally_runs(options, work),
                  "the searched text, the warning before ENTER and the note after the report")


if __name__ == "__main__":
    sys.exit(main())
