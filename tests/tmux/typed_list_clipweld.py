"""Runs clipweld without a list in a tmux pane and types the list, as the
README tells an operator to: each typed line shows its script line at once,
before the next is typed, and the input's end ends the run. A typed line
whose line end falls at an even offset (`ab` and its LF natively) is no
UTF-16 text waiting for a NUL: the terminal has handed over all it has.
With --wine-root the Windows build runs under Wine in the locale --locale,
where Ctrl+Z and ENTER end the input once `stty susp undef` has kept the
terminal from stopping `wine` on Ctrl+Z.

    python3 typed_list_clipweld.py --exe build/native/clipweld/clipweld --work DIR
    python3 typed_list_clipweld.py --exe build/mingw/clipweld/clipweld.exe --work DIR
        --wine-root build/mingw/wine --locale ru_RU.UTF-8
"""
import shlex
import shutil
import sys
from pathlib import Path

from pane import Pane, desktop_work_folder, program_options, program_run, report

sys.path.insert(0, str(Path(__file__).parent.parent / "e2e"))
import wine  # noqa: E402

OPEN = 'VirtualDub.Open("ab","",0);'
APPEND = 'VirtualDub.Append("c.avi");'


def main() -> int:
    options = program_options(wine.LOCALES)
    work = desktop_work_folder(options.work)
    # The script lands next to the program: a copy in the work folder.
    exe = Path(shutil.copy2(options.exe, work / options.exe.name))
    options.exe = exe
    program, environment, _ = program_run(options, work)
    before, end_keys = ("stty susp undef && ", ["C-z", "Enter"]) if options.wine_root else (
        "", ["C-d"])
    status = work / "status"
    pane = Pane(work, "typed-list", wine_console=bool(options.wine_root))
    problems = []
    try:
        pane.start(f"cd {shlex.quote(str(work))} && {before}env "
                   + " ".join(shlex.quote(f"{name}={value}")
                              for name, value in environment.items())
                   + " " + " ".join(map(shlex.quote, program)) + "; echo $? >status")
        pane.wait_for_input("console", lambda _: True)
        pane.keys("ab", "Enter")
        pane.wait_for_input("first line's Open", lambda screen: OPEN in screen)
        pane.keys("c.avi", "Enter")
        pane.wait_for_input("second line's Append", lambda screen: APPEND in screen)
        pane.keys(*end_keys)
        pane.wait_for("end of the program", lambda _: status.is_file() and
                      status.read_text().endswith("\n"))
        if status.read_text().strip() != "0":
            problems.append(f"exit status {status.read_text().strip()}")
        script = (work / "mergevid.vcf").read_bytes()
        if not script.startswith((OPEN + "\r\n" + APPEND + "\r\n").encode()):
            problems.append(f"the script starts {script[:80]!r}")
    finally:
        pane.close()
    return report(problems, "each typed line's script line shown at once, the input's end "
                  "ending the run")


if __name__ == "__main__":
    sys.exit(main())
