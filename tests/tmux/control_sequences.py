"""Runs an airtally search in a tmux pane over a list line and a take line
that hold terminal control sequences (retitle the window, clear the screen),
and checks that the pane shows them as the glyphs a code page 866 console
shows and obeys neither: the title and the lines above stay.

    python3 control_sequences.py --exe build/airtally/airtally --work DIR
"""
import argparse
import sys
from pathlib import Path

from pane import Pane, desktop_work_folder, report

SEQUENCES = b"\x1b]0;PWNED\x07\x1b[2J"
# ESC shows as "←", BEL as "•".
GLYPHS = "←]0;PWNED•←[2J"


def main() -> int:
    parser = argparse.ArgumentParser()
    parser.add_argument("--exe", required=True, type=Path)
    parser.add_argument("--work", required=True, type=Path)
    options = parser.parse_args()
    work = desktop_work_folder(options.work)
    (work / "list.txt").write_bytes(b"day" + SEQUENCES + b".log\r\nshop.log\r\n")
    (work / "shop.log").write_bytes(
        b"10:00:00.040 Script take: Ch1 movie 00:00:10 D:\\ADS\\Shop" + SEQUENCES + b".avi\r\n")
    command = (f"cd '{work}' && env HOME='{work}' XDG_CONFIG_HOME='{work}/config' "
               f"'{options.exe.resolve()}' list.txt Shop; echo $? >status")
    pane = Pane(work, "controls")
    try:
        pane.start(command)
        pane.wait_for_input("question", lambda screen: "BBEgUTE" in screen)
        title = pane.title()
        pane.keys("1", "Enter")
        screen = pane.wait_for("ENTER prompt", lambda screen: "ENTER" in screen)
        problems = []
        if "BBEgUTE" not in screen:
            problems.append("the question was cleared off the screen")
        for shown in ("* day" + GLYPHS + ".log", "D:\\ADS\\Shop" + GLYPHS + ".avi"):
            if shown not in screen:
                problems.append(f"no {shown!r} on the screen")
        if pane.title() != title:
            problems.append(f"the title changed from {title!r} to {pane.title()!r}")
        problems += pane.press_enter_to_end(work / "status")
    finally:
        pane.close()
    return report(problems, "control sequences shown as glyphs, the screen and the title untouched")


if __name__ == "__main__":
    sys.exit(main())
