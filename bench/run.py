#!/usr/bin/env python3
"""Times airtally against ripgrep and grep over the same logs and prints one
table.

Builds a Release airtally (and clipweld, when the tree has it) in its own
folder, and the Windows build with mingw-w64, writes the corpora once (kept
between runs), warms the page cache and measures, all in one run:
  - advertising mode and search mode against `rg -j1 -F -c 'Script take:'`
    and `grep -F -c 'Script take:'` over a corpus of the given size with 100
    distinct clips;
  - the Windows build under Wine over the same corpus, Wine's start included,
    and over an empty list (Wine's start and the program's own alone);
  - advertising mode with 100 and with 100,000 distinct clips;
  - a long line followed by many lines with a lone CR, against the same
    log without the CRs;
  - the peak memory of advertising mode over a small and a large corpus and
    over a gigabyte without a line end;
  - clipweld over a list of 100,000 paths.

    bench/run.py [--size 1G] [--small 256M] [--runs 5] [--build build/bench]

Needs hyperfine, ripgrep, /usr/bin/time (Debian packages hyperfine, ripgrep
and time) and, for the Windows build, mingw-w64 and Wine (scripts/setup).
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
GREP = "grep -F -c 'Script take:' logs/*.log > grep.out"
RG = "rg -j1 -F -c 'Script take:' logs/*.log > rg.out"
sys.path.insert(0, str(ROOT / "tests" / "e2e"))
import wine  # noqa: E402  (the tests' Wine prefix, made inside the build tree)


def sh(command: list, **kwargs) -> None:
    print("+ " + " ".join(str(part) for part in command), file=sys.stderr)
    subprocess.run(command, check=True, **kwargs)


def build(folder: Path) -> Path:
    sh(["cmake", "-S", ROOT, "-B", folder, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release"],
       stdout=subprocess.DEVNULL)
    listed = "add_subdirectory(clipweld)" in (ROOT / "CMakeLists.txt").read_text()
    targets = ["airtally"] + (["clipweld"] if listed else [])
    sh(["cmake", "--build", folder, "--target"] + targets, stdout=subprocess.DEVNULL)
    return folder


def build_windows(folder: Path) -> Path:
    sh(["cmake", "-S", ROOT, "-B", folder, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
        "-DBUILD_TESTING=OFF",
        f"-DCMAKE_TOOLCHAIN_FILE={ROOT / 'cmake' / 'mingw-w64-x86_64.cmake'}"],
       stdout=subprocess.DEVNULL)
    sh(["cmake", "--build", folder, "--target", "airtally"], stdout=subprocess.DEVNULL)
    return folder / "airtally" / "airtally.exe"


def wine_environment(folder: Path) -> dict:
    """A Wine prefix of the bench's own, whose Desktop is inside the build tree."""
    prefix = wine.WinePrefix(folder / "wine")
    prefix.prepare()
    desktop = folder / "desktop"
    desktop.mkdir(exist_ok=True)
    wine.set_desktop_record(prefix, wine.windows_path(desktop))
    return prefix.environment()


def hostile(folder: Path) -> Path:
    """Logs of hostile shapes: a 64 MiB line, then 20,000 lines holding a lone
    CR (with and without the CRs), and a gigabyte without a line end. The
    long lines are holes in their files, which cost no disk space."""
    out = folder / "hostile"
    out.mkdir(exist_ok=True)
    take = "2 Script take: 1 movie 00:00:05 D:\\_РЕКЛАМА\\Big.avi\r\n".encode("cp1251")
    for name, line in (("lone_cr.log", b"x\ry\r\n"), ("no_cr.log", b"xy\r\n")):
        with open(out / name, "wb") as log:
            log.seek(64 << 20)
            log.write(b"\n" + line * 20_000 + take)
    with open(out / "no_line_end.log", "wb") as log:
        log.truncate(1 << 30)
    for name in ("lone_cr", "no_cr", "no_line_end"):
        (out / f"{name}.txt").write_bytes(f"{name}.log\r\n".encode())
    (out / "answers").write_bytes(b"1\n\n")
    return out


def corpus(folder: Path, size: str, clips: int, each_once: bool = False) -> Path:
    """The corpus of these parameters, written unless it is there already."""
    out = folder / (f"corpus-each-once-{clips}" if each_once else f"corpus-{size}-{clips}")
    stamp = out / "done"
    if not stamp.exists():
        shutil.rmtree(out, ignore_errors=True)
        sh([sys.executable, ROOT / "bench" / "gen_corpus.py", "--out", out, "--size", size,
            "--clips", str(clips)] + (["--each-once"] if each_once else []))
        stamp.write_text("")
    return out


def environment(folder: Path) -> dict:
    """A Desktop folder inside the build tree, never the user's own."""
    desktop = folder / "desktop"
    desktop.mkdir(exist_ok=True)
    config = folder / "config"
    config.mkdir(exist_ok=True)
    (config / "user-dirs.dirs").write_text(f'XDG_DESKTOP_DIR="{desktop}"\n')
    return dict(os.environ, XDG_CONFIG_HOME=str(config), HOME=str(folder / "home"))


def warm(*corpora: Path) -> None:
    for out in corpora:
        logs = out / "logs"
        for log in logs.iterdir() if logs.exists() else out.glob("*.log"):
            with open(log, "rb") as file:
                while file.read(1 << 24):
                    pass


def hyperfine(commands: dict, cwd: Path, env: dict, runs: int, json_path: Path) -> dict:
    """Mean and standard deviation in seconds of each named shell command."""
    args = ["hyperfine", "--warmup", "1", "--runs", str(runs), "--style", "basic",
            "--export-json", json_path]
    for name, command in commands.items():
        args += ["--command-name", name, command]
    sh(args, cwd=cwd, env=env, stdout=sys.stderr)
    results = json.loads(json_path.read_text())["results"]
    return {r["command"]: (r["mean"], r["stddev"]) for r in results}


def peak_kib(command: str, cwd: Path, env: dict) -> int:
    done = subprocess.run(["/usr/bin/time", "-f", "%M", "sh", "-c", command], cwd=cwd, env=env,
                          capture_output=True, text=True, check=True)
    return int(done.stderr.strip().splitlines()[-1])


def clipweld_list(folder: Path, count: int) -> Path:
    lists = folder / "clipweld"
    lists.mkdir(exist_ok=True)
    path = lists / "list.txt"
    path.write_bytes("".join(f"D:\\Эфир\\Фрагменты\\Клип {k:06d}.avi\r\n"
                             for k in range(count)).encode("utf-8"))
    return lists


def main() -> int:
    parser = argparse.ArgumentParser()
    parser.add_argument("--size", default="1G", help="the large corpus")
    parser.add_argument("--small", default="256M", help="the small corpus, for memory")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--build", type=Path, default=ROOT / "build" / "bench")
    options = parser.parse_args()
    folder = options.build.resolve()
    folder.mkdir(parents=True, exist_ok=True)
    binaries = build(folder / "release")
    airtally = binaries / "airtally" / "airtally"
    env = environment(folder)

    windows = build_windows(folder / "mingw")
    wine_env = wine_environment(folder)
    few = corpus(folder, options.size, 100)
    many = corpus(folder, options.size, 100_000)
    small = corpus(folder, options.small, 100)
    once = corpus(folder, options.size, 100_000, each_once=True)
    odd = hostile(folder)
    warm(few, many, small, once, odd)
    search = (few / "search.txt").read_text(encoding="utf-8")
    advertising = f"{airtally} list.txt < answers > airtally.out"
    searching = f"{airtally} list.txt '{search}' < answers > airtally.out"

    times = hyperfine({"rg 100": RG, "grep 100": GREP, "advertising 100": advertising,
                       "search 100": searching}, few, env, options.runs, folder / "few.json")
    # Wine's start and the program's own with nothing to read: the part of
    # the Wine run that no speed of the scan can change.
    (few / "empty.txt").write_bytes(b"")
    times.update(hyperfine({"wine empty list": f"wine {windows} empty.txt < answers > wine.out",
                            "wine advertising 100": f"wine {windows} list.txt < answers > wine.out",
                            "wine search 100":
                            f"wine {windows} list.txt '{search}' < answers > wine.out"},
                           few, wine_env, options.runs, folder / "wine.json"))
    times.update(hyperfine({"rg 100000": RG, "advertising 100000": advertising},
                           many, env, options.runs, folder / "many.json"))
    times.update(hyperfine({"each once 100000": advertising}, once, env, options.runs,
                           folder / "once.json"))
    times.update(hyperfine({name: f"{airtally} {name}.txt < answers > airtally.out"
                            for name in ("lone_cr", "no_cr")},
                           odd, env, options.runs, folder / "hostile.json"))
    memory = {f"{options.small} 100 clips": peak_kib(advertising, small, env),
              f"{options.size} 100 clips": peak_kib(advertising, few, env),
              "each once 100000 clips": peak_kib(advertising, once, env),
              f"{options.size} 100000 clips": peak_kib(advertising, many, env),
              "1G without a line end": peak_kib(
                  f"{airtally} no_line_end.txt < answers > airtally.out", odd, env)}

    rows = []

    def row(what: str, name: str, base: str) -> None:
        mean, dev = times[name]
        rows.append((what, f"{mean:.3f} ± {dev:.3f} s", f"{mean / times[base][0]:.2f}"))

    row(f"rg -j1 -F -c, {options.size}, 100 clips", "rg 100", "rg 100")
    row("grep -F -c / rg", "grep 100", "rg 100")
    row("airtally advertising, 100 clips / rg", "advertising 100", "rg 100")
    row("airtally search / rg", "search 100", "rg 100")
    row("Windows build under Wine, advertising / native", "wine advertising 100",
        "advertising 100")
    row("Windows build under Wine, search / native", "wine search 100", "search 100")
    row("  of it: Wine's start, an empty list / native advertising", "wine empty list",
        "advertising 100")
    row(f"rg -j1 -F -c, {options.size}, 100000 clips", "rg 100000", "rg 100000")
    row("airtally advertising, 100000 clips / rg", "advertising 100000", "rg 100000")
    row("airtally advertising, 100000 / 100 clips", "advertising 100000", "advertising 100")
    # What 100,000 clips cost whatever the corpus: the tally's growth, the
    # listing and the report, measured over one log that airs each clip once.
    row("  of it: every clip aired once (end phase)", "each once 100000", "advertising 100")
    scan = times["advertising 100000"][0] - times["each once 100000"][0]
    rows.append(("  the rest (the scan), 100000 / 100 clips", f"{scan:.3f} s",
                 f"{scan / times['advertising 100'][0]:.2f}"))

    row("64 MiB line, 20000 lone-CR lines / without the CRs", "lone_cr", "no_cr")

    clipweld = binaries / "clipweld" / "clipweld"
    if clipweld.exists():
        # A folder without virtualdub.exe: nothing is started.
        lists = clipweld_list(folder, 100_000)
        times.update(hyperfine({"clipweld": f"{clipweld} list.txt > clipweld.out"}, lists, env,
                               options.runs, folder / "clipweld.json"))
        rows.append(("clipweld, 100000 paths", f"{times['clipweld'][0]:.3f} s", ""))

    width = max(len(r[0]) for r in rows)
    print(f"\n{'measure':<{width}}  {'time':>18}  ratio")
    for what, value, ratio in rows:
        print(f"{what:<{width}}  {value:>18}  {ratio}")
    print(f"\n{'peak memory, advertising mode':<{width}}  max RSS")
    for what, kib in memory.items():
        print(f"{what:<{width}}  {kib / 1024:.1f} MiB")
    return 0


if __name__ == "__main__":
    sys.exit(main())
