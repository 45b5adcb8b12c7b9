"""Runs a Windows program under Wine as the crosscompiling emulator of the
unit tests does, trying once more when Wine ended before the program ran
(see wine.started_nothing); passes the program's output and exit code on.

    python3 wine_start.py PROGRAM.exe [ARGUMENT...]
"""
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "e2e"))
import wine  # noqa: E402


def main() -> int:
    command = ["wine"] + sys.argv[1:]
    done = subprocess.run(command, capture_output=True)
    if wine.started_nothing(done.returncode, done.stdout, done.stderr):
        print("note: Wine started nothing; tried again", file=sys.stderr)
        done = subprocess.run(command, capture_output=True)
    sys.stdout.buffer.write(done.stdout)
    sys.stderr.buffer.write(done.stderr)
    return done.returncode


if __name__ == "__main__":
    sys.exit(main())
