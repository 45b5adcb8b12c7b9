"""One tmux pane for the terminal tests: a server with its own socket and
configuration in a work folder, and bounded waits on what the pane shows."""
import argparse
import os
import shutil
import subprocess
import sys
import time
from pathlib import Path
from typing import Callable, NamedTuple

sys.path.insert(0, str(Path(__file__).parent.parent / "e2e"))
import wine  # noqa: E402

WAIT_SECONDS = 15


class Pane:
    def __init__(self, work: Path, session: str, wine_console: bool = False):
        """`wine_console`: the program's console is Wine's, which reads the
        terminal only once it has switched it to raw input."""
        self.session = session
        self.wine_console = wine_console
        self.socket = work / "tmux.sock"
        self.config = work / "tmux.conf"
        # The pane stays after the program ends, so that its last screen can
        # be read.
        self.config.write_text("set -g remain-on-exit on\nset -g default-shell /bin/sh\n")
        self.env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": str(work),
                    "TERM": "xterm-256color", "LANG": "C.UTF-8"}

    def tmux(self, *args: str) -> str:
        return subprocess.run(["tmux", "-u", "-S", str(self.socket), "-f", str(self.config),
                               *args], env=self.env, check=True, capture_output=True,
                              text=True, timeout=WAIT_SECONDS).stdout

    def start(self, command: str, width: int = 160) -> None:
        """Runs `command` in a pane `width` columns wide."""
        self.tmux("new-session", "-d", "-x", str(width), "-y", "40", "-s", self.session, command)

    def keys(self, *keys: str) -> None:
        self.tmux("send-keys", "-t", self.session, *keys)

    def title(self) -> str:
        return self.tmux("display-message", "-p", "-t", self.session, "#{pane_title}").strip()

    def wait_for(self, what: str, test) -> str:
        """The screen, with its colour sequences, once `test` holds for it."""
        deadline = time.monotonic() + WAIT_SECONDS
        while time.monotonic() < deadline:
            screen = self.tmux("capture-pane", "-e", "-p", "-t", self.session)
            if test(screen):
                return screen
            time.sleep(0.1)
        sys.exit(f"FAIL: no {what} within {WAIT_SECONDS} seconds; the pane shows:\n"
                 + self.tmux("capture-pane", "-p", "-t", self.session))

    def ready_for_input(self) -> bool:
        """Whether keys typed now reach the program as typed. Natively the
        terminal's line discipline keeps them until the program reads. Wine's
        console reads the terminal in raw input, which on a busy machine it
        may switch to only after the prompt shows; a key typed before that
        goes through the terminal's cooked mode, and Enter arrives as a line
        feed (shown as ^J)."""
        if not self.wine_console:
            return True
        tty = self.tmux("display-message", "-p", "-t", self.session, "#{pane_tty}").strip()
        modes = subprocess.run(["stty", "-F", tty, "-a"], capture_output=True, text=True,
                               timeout=WAIT_SECONDS).stdout.split()
        return "-icanon" in modes

    def wait_for_input(self, what: str, test) -> str:
        """The screen once `test` holds for it and the program's console is
        ready for input (ready_for_input), so that keys can be typed."""
        return self.wait_for(what + ", ready for input",
                             lambda screen: test(screen) and self.ready_for_input())

    def press_enter_to_end(self, status: Path) -> list:
        """Answers the ENTER prompt and waits until the program's exit status
        is written to `status` by the pane's command; the problems found."""
        self.wait_for_input("console", lambda _: True)
        self.keys("Enter")
        self.wait_for("end of the program", lambda _: status.is_file() and
                      status.read_text().endswith("\n"))
        code = status.read_text().strip()
        return [] if code == "0" else [f"exit status {code}"]

    def close(self) -> None:
        subprocess.run(["tmux", "-S", str(self.socket), "kill-server"], env=self.env,
                       capture_output=True, timeout=WAIT_SECONDS)


def program_options(locales: list) -> argparse.Namespace:
    """The options of a test that runs one program in the pane: the program,
    the work folder and, for the .exe under Wine, the prefix and the locale
    (the first of `locales` by default)."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--exe", required=True, type=Path)
    parser.add_argument("--work", required=True, type=Path)
    parser.add_argument("--wine-root", type=Path, help="run the .exe under Wine in this prefix")
    parser.add_argument("--locale", default=locales[0], help="Wine's locale")
    parser.add_argument("--launcher", type=Path, help="the test launcher rawlaunch.exe, for Wine")
    return parser.parse_args()


class ProgramRun(NamedTuple):
    """How a test starts the program it was given."""
    program: list  # the command's start
    environment: dict
    # Records the Desktop folder under Wine, just before the report is
    # saved: shortly after a program starts in a console, Wine puts its own
    # default there. Natively the user-dirs file of desktop_work_folder
    # names it, and this does nothing.
    record_desktop: Callable[[], None]


def program_run(options: argparse.Namespace, work: Path) -> ProgramRun:
    """The program of `options` run in `work` (made by desktop_work_folder):
    natively, or the .exe under Wine in the prefix and locale of `options`."""
    exe = str(options.exe.resolve())
    if not options.wine_root:
        return ProgramRun([exe], {"HOME": str(work), "XDG_CONFIG_HOME": str(work / "config")},
                          lambda: None)
    prefix = wine.WinePrefix(options.wine_root, options.locale)
    prefix.prepare()
    return ProgramRun(["wine", exe], prefix.environment(), lambda: wine.set_desktop_record(
        prefix, wine.windows_path(work / "Desktop")))


def desktop_work_folder(work: Path, desktop: str = "Desktop") -> Path:
    """Makes `work` afresh with a Desktop folder work/`desktop` that a
    user-dirs file in work/config names; returns it resolved."""
    work = work.resolve()
    shutil.rmtree(work, ignore_errors=True)
    (work / desktop).mkdir(parents=True)
    (work / "config").mkdir()
    (work / "config" / "user-dirs.dirs").write_text(f'XDG_DESKTOP_DIR="{work / desktop}"\n',
                                                    encoding="utf-8")
    return work


def report(problems: list, success: str) -> int:
    """Prints the problems, or `success` when there are none; the exit code."""
    for problem in problems:
        print("FAIL: " + problem)
    if not problems:
        print("ok   " + success)
    return 1 if problems else 0
