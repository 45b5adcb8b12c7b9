"""Runs a program where /proc is an empty folder, as in a container or a
chroot that has none: in a mount namespace of its own (with a user namespace
too when not run as root) whose /proc is an empty tmpfs.

    path    the program is started by its path relative to the current folder
    handle  the program is started from an open handle of its file that the
            start closes, so that no path the system keeps names the file
"""
import os
import sys
from pathlib import Path

MODES = ("path", "handle")

# Starts sys.argv[1:] from a close-on-exec handle of the file sys.argv[1].
BY_HANDLE = ("import os, sys; os.execve(os.open(sys.argv[1], os.O_RDONLY | os.O_CLOEXEC), "
             "sys.argv[1:], os.environ)")


def command(mode: str, program: Path, args: list, cwd: Path) -> list:
    """The command that runs `program` with `args` in `cwd` with /proc hidden."""
    if mode not in MODES:
        raise ValueError(f"unknown way to start without /proc {mode!r}")
    unshare = ["unshare", "--mount"] if os.geteuid() == 0 else \
        ["unshare", "--map-root-user", "--mount"]
    started = [os.path.join(".", os.path.relpath(program, cwd))] + args
    if mode == "handle":
        started = [sys.executable, "-c", BY_HANDLE] + started
    # The run fails, rather than passes unseen, when /proc cannot be hidden.
    return unshare + ["--", "sh", "-c", 'mount -t tmpfs none /proc && exec "$@"', "sh"] + started
