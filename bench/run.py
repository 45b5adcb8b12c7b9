#!/usr/bin/env python3
"""Times airtally against cat and ripgrep over the same logs and prints one
table.

Builds a Release airtally (and clipweld, when the tree has it) in its own
folder, and the Windows build with mingw-w64, writes the corpora once (kept
in the build folder between runs, about 5 GiB at --size 1G), warms the page
cache and measures, all in one run:
  - over each corpus shape (SHAPES: the project's own, a dense one with a
    take line every third line and Russian notes, a sparse one with a take
    line in 50 and long lines; 100 distinct clips each): advertising mode and
    search mode against `cat logs/*.log > /dev/null` (the read limit; target
    1.2 × on the sparse shape) and `rg -j1 -F -c 'Script take:'`, and `grep -F -c` on the
    project's shape;
  - the Windows build under Wine over each shape, less Wine's own start: the
    Wine run over an empty list, measured with it, is subtracted, and the
    rest is compared with the native run (target 1.3 ×);
  - the read path, quiet and with both processors busy (two busy loops at
    the bench's priority): advertising mode on all processors and on one
    (taskset -c 0), and search mode, over the project's gigabyte and over
    10,000 small logs (25 lines each; there cat maps and unmaps a buffer per
    file, so it is no read limit) against cat, ripgrep on one thread
    (rg -j1) and ripgrep on as many threads as it likes (rg), the
    Windows build over the small logs under Wine less Wine's start against
    the native run; and against cat, advertising mode over a take line in 7
    (2.4 ×) and logs without a line end (2.0 ×);
  - advertising mode over the project's shape with 100, 1,000 and 10,000
    distinct clips, in one hyperfine run (10,000 / 100 target 1.25 ×);
  - search mode for the name of one of the 1,000 clips, of Latin letters
    alone, on one processor, against rg -j1 of that name (target 1.4 ×);
  - a 64 MiB line followed by many lines with a lone CR, against the same
    log without the CRs;
  - clipweld over a list of 100,000 paths;
  - the peak memory of advertising mode over one log and over each whole
    corpus, with 10,000 clips, on one processor, after a 64 MiB line and
    over a gigabyte without a line end (target under 16 MiB), and of a
    search that matches every take line of the project's gigabyte.

Times are medians of hyperfine's runs (± the standard deviation) and ratios
are of medians: the machine is shared and a median minds the odd slow run
less. The commands of a block run in turns, one run of each a turn, so that
a spell of load, which on this machine lasts seconds, slows them alike.

    bench/run.py [--size 1G] [--runs 5] [--build build/bench]
                 [--airtally PATH] [--airtally-exe PATH] [--baseline PATH]

--airtally and --airtally-exe time the given builds instead of building the
tree's own. --baseline times the given native airtally and this build in
turn, a pair at a time (4 × runs pairs, the order swapped every pair), in
advertising mode over the 1,000 and 10,000-clip corpora and in both modes
over the dense shape, and gives the median of the pairs' ratios (target
1.05) and their quartiles: build the tree before a change, keep its binary,
and pass it as the baseline after. On a busy machine two identical builds
differ by up to 10% in 10 pairs; a 5% verdict wants a quiet machine or more
--runs.

--size 128M makes a quick trial (its corpora are kept beside the 1G ones);
there Wine's start outweighs the scan, so the Wine rows are mostly noise,
and the fixed cost of 10,000 clips weighs more against the scan than at 1G.
The table is also written to table.txt in the build folder. At 1G with
--runs 5 a first run takes about 8 minutes on two cores, 4 of them writing
the corpora; later runs about 3.

Needs hyperfine, ripgrep and /usr/bin/time (scripts/setup --bench installs
them) and, for the Windows build, mingw-w64 and Wine (scripts/setup).
"""
import argparse
import contextlib
import json
import os
import shlex
import shutil
import statistics
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
CAT = "cat logs/*.log > /dev/null"
GREP = "grep -F -c 'Script take:' logs/*.log > grep.out"
RG = "rg -j1 -F -c 'Script take:' logs/*.log > rg.out"
RG_THREADS = "rg -F -c 'Script take:' logs/*.log > rg.out"
# Clip 142 of gen_corpus.py, the first whose name has Latin letters alone;
# a corpus of 1,000 clips airs it.
LATIN_CLIP = "Shop open.avi"
# The corpus shapes: what each is, and its generator arguments.
SHAPES = {
    "project": ("a take line in 12.5 lines, half of them advertising", []),
    "dense": ("a take line in 3, half the other lines Russian notes",
              ["--take-every", "3", "--cyrillic-share", "0.5"]),
    "sparse": ("a take line in 50, a tenth of the others about 2 KB long",
               ["--take-every", "50", "--long-share", "0.1", "--long-size", "2000"]),
}
sys.path.insert(0, str(ROOT / "tests" / "e2e"))
import wine  # noqa: E402  (the tests' Wine prefix, made inside the build tree)


def sh(command: list, **kwargs) -> None:
    print("+ " + " ".join(str(part) for part in command), file=sys.stderr)
    subprocess.run(command, check=True, **kwargs)


def build(folder: Path, targets: list) -> Path:
    sh(["cmake", "-S", ROOT, "-B", folder, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release"],
       stdout=subprocess.DEVNULL)
    listed = "add_subdirectory(clipweld)" in (ROOT / "CMakeLists.txt").read_text()
    targets = targets + (["clipweld"] if listed else [])
    if targets:
        sh(["cmake", "--build", folder, "--target"] + targets, stdout=subprocess.DEVNULL)
    return folder


def build_windows(folder: Path) -> Path:
    sh(["cmake", "-S", ROOT, "-B", folder, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
        "-DBUILD_TESTING=OFF",
        f"-DCMAKE_TOOLCHAIN_FILE={ROOT / 'cmake' / 'mingw-w64-x86_64.cmake'}"],
       stdout=subprocess.DEVNULL)
    sh(["cmake", "--build", folder, "--target", "airtally"], stdout=subprocess.DEVNULL)
    return folder / "airtally" / "airtally.exe"


def prepare_wine(prefix: wine.WinePrefix, folder: Path) -> None:
    """Makes the bench's Wine prefix ready, with its Desktop inside the build
    tree. Done before each Wine block: the server lingers only a while after
    its last program, and a new one's first start of Wine's services sets
    the Desktop record back to its default."""
    prefix.prepare()
    desktop = folder / "desktop"
    desktop.mkdir(exist_ok=True)
    wine.set_desktop_record(prefix, wine.windows_path(desktop))


def hostile(folder: Path) -> Path:
    """Logs of hostile shapes: a 64 MiB line, then 20,000 lines holding a lone
    CR (with and without the CRs), a gigabyte without a line end and a 64 MiB
    line of letters. The first long lines are holes in their files, which
    cost no disk space."""
    out = folder / "hostile"
    out.mkdir(exist_ok=True)
    take = "2 Script take: 1 movie 00:00:05 D:\\_РЕКЛАМА\\Big.avi\r\n".encode("cp1251")
    for name, line in (("lone_cr.log", b"x\ry\r\n"), ("no_cr.log", b"xy\r\n")):
        with open(out / name, "wb") as log:
            log.seek(64 << 20)
            log.write(b"\n" + line * 20_000 + take)
    with open(out / "no_line_end.log", "wb") as log:
        log.truncate(1 << 30)
    (out / "x_line.log").write_bytes(b"x" * (64 << 20))
    for name in ("lone_cr", "no_cr", "no_line_end", "x_line"):
        (out / f"{name}.txt").write_bytes(f"{name}.log\r\n".encode())
    (out / "answers").write_bytes(b"1\n\n")
    return out


def generated(out: Path, arguments: list) -> Path:
    """The corpus in `out`, written by gen_corpus.py unless it is there already."""
    stamp = out / "done"
    if not stamp.exists():
        shutil.rmtree(out, ignore_errors=True)
        sh([sys.executable, ROOT / "bench" / "gen_corpus.py", "--out", out] + arguments)
        stamp.write_text("")
    return out


def corpus(folder: Path, shape: str, size: str, clips: int) -> Path:
    return generated(folder / f"corpus-{shape}-{size}-{clips}",
                     ["--size", size, "--clips", str(clips)] + SHAPES[shape][1])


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
        for log in (out / "logs").iterdir():
            with open(log, "rb") as file:
                while file.read(1 << 24):
                    pass


def hyperfine(commands: dict, cwd: Path, env: dict, runs: int, json_path: Path,
              warmup: int = 1) -> dict:
    """The wall times in seconds of each named shell command's runs."""
    args = ["hyperfine", "--warmup", str(warmup), "--runs", str(runs), "--style", "basic",
            "--export-json", json_path]
    for name, command in commands.items():
        args += ["--command-name", name, command]
    sh(args, cwd=cwd, env=env, stdout=sys.stderr)
    results = json.loads(json_path.read_text())["results"]
    return {r["command"]: r["times"] for r in results}


def in_turns(turns: int, commands_of, cwd: Path, env: dict, json_path: Path,
             warmup: int = 1) -> dict:
    """The times in seconds of each named shell command over `turns` turns,
    one run of each a turn; `commands_of(turn)` gives a turn's commands in
    the order they run. A spell of load, which on this machine lasts
    seconds, so slows the commands of a turn alike."""
    times = {}
    for turn in range(turns):
        found = hyperfine(commands_of(turn), cwd, env, 1, json_path, warmup if turn == 0 else 0)
        for command, found_times in found.items():
            times.setdefault(command, []).extend(found_times)
    return times


def summary(times: list) -> tuple:
    """The median and the standard deviation of `times`."""
    return statistics.median(times), statistics.stdev(times) if len(times) > 1 else 0.0


def peak_kib(command: str, cwd: Path, env: dict) -> int:
    done = subprocess.run(["/usr/bin/time", "-f", "%M", "sh", "-c", command], cwd=cwd, env=env,
                          capture_output=True, text=True, check=True)
    return int(done.stderr.strip().splitlines()[-1])


def take_lines(out: Path) -> int:
    """The take lines of a corpus, from the counts rg wrote there."""
    return sum(int(line.rsplit(":", 1)[1]) for line in (out / "rg.out").read_text().split())


def clipweld_list(folder: Path, count: int) -> Path:
    lists = folder / "clipweld"
    lists.mkdir(exist_ok=True)
    path = lists / "list.txt"
    path.write_bytes("".join(f"D:\\Эфир\\Фрагменты\\Клип {k:06d}.avi\r\n"
                             for k in range(count)).encode("utf-8"))
    return lists


class Table:
    """The rows of the printed table: a measure, its time, a ratio, a target."""

    def __init__(self, times: dict):
        self.times = times
        self.rows = []

    def time(self, what: str, name: str) -> None:
        median, dev = self.times[name]
        self.rows.append((what, f"{median:.3f} ± {dev:.3f} s", "", ""))

    def ratio(self, what: str, name: str, base: str, target: float = None,
              less: str = None) -> None:
        """The row `name` / `base`; with `less`, (`name` − `less`) / `base`."""
        median, dev = self.times[name]
        if less:
            median -= self.times[less][0]
        ratio = median / self.times[base][0]
        verdict = "" if target is None else (
            f"≤ {target:g} " + ("yes" if ratio <= target else "NO"))
        self.rows.append((what, f"{median:.3f} ± {dev:.3f} s", f"{ratio:.2f}", verdict))

    def paired(self, what: str, name: str, ratios: list, target: float) -> None:
        """The row `name` with the ratios of pairs: their median, and their
        quartiles to show how far the machine's noise reaches."""
        median, dev = self.times[name]
        low, ratio, high = statistics.quantiles(ratios, n=4)
        verdict = (f"≤ {target:g} " + ("yes" if ratio <= target else "NO")
                   + f" (quartiles {low:.2f}–{high:.2f})")
        self.rows.append((what, f"{median:.3f} ± {dev:.3f} s", f"{ratio:.2f}", verdict))

    def note(self, what: str) -> None:
        self.rows.append((what, "", "", ""))

    def text(self) -> str:
        # The headings (rows without a value) may run past the columns.
        width = max(len(r[0]) for r in self.rows if r[1])
        lines = [f"{'measure':<{width}}  {'median':>18}  {'ratio':>5}  target"]
        for what, value, ratio, target in self.rows:
            lines.append(f"{what:<{width}}  {value:>18}  {ratio:>5}  {target}".rstrip()
                         if value else what)
        return "\n".join(lines)


class Bench:
    """The measurements of one run: the programs timed, where and how often,
    the times so far and the table they make."""

    def __init__(self, folder: Path, options: argparse.Namespace, airtally: Path,
                 windows: Path, search: str):
        self.folder = folder
        self.runs = options.runs
        self.size = options.size
        self.airtally = airtally
        self.windows = windows
        self.baseline = options.baseline.resolve() if options.baseline else None
        self.search = search
        self.env = environment(folder)
        self.wine = wine.WinePrefix(folder / "wine")
        self.wine_env = self.wine.environment()
        self.times = {}
        self.ratios = {}
        self.table = Table(self.times)

    def listed(self, list_name: str) -> str:
        """Advertising mode over another list."""
        return f"{quoted(self.airtally)} {list_name} < answers > airtally.out"

    def advertising(self, program: Path) -> str:
        return f"{quoted(program)} list.txt < answers > airtally.out"

    def searching(self, program: Path, text: str = None) -> str:
        """Search mode for `text`, the corpus's own search text without it."""
        return (f"{quoted(program)} list.txt {shlex.quote(text or self.search)}"
                " < answers > airtally.out")

    def measure(self, name: str, commands: dict, cwd: Path = None, wine_run: bool = False,
                runs: int = None, warmup: int = 1) -> None:
        """Each command `runs` times, in turns (in_turns)."""
        if wine_run:
            prepare_wine(self.wine, self.folder)
        times = in_turns(runs or self.runs, lambda turn: commands, cwd or self.folder,
                         self.wine_env if wine_run else self.env, self.folder / f"{name}.json",
                         warmup)
        self.times.update({command: summary(found) for command, found in times.items()})

    def paired(self, name: str, pairs: dict, cwd: Path = None) -> None:
        """For each label of `pairs`, its two commands (the baseline's and
        this build's) 4 × runs times in turn, a pair at a time and the order
        swapped every pair, so that a change in the machine's load falls on
        both alike. The ratio is the median of the pairs' ratios."""
        def commands_of(turn: int) -> dict:
            commands = {}
            for label, (first, second) in pairs.items():
                both = [(f"{label} 0", first), (f"{label} 1", second)]
                commands.update(both if turn % 2 == 0 else reversed(both))
            return commands

        times = in_turns(4 * self.runs, commands_of, cwd or self.folder, self.env,
                         self.folder / f"{name}.json")
        for label in pairs:
            before, after = times[f"{label} 0"], times[f"{label} 1"]
            self.times[f"{label}, baseline"] = summary(before)
            self.times[f"{label}, this build"] = summary(after)
            self.ratios[label] = [a / b for a, b in zip(after, before)]

    def compared(self, label: str, target: float = 1.05) -> None:
        """The rows of a label measured by `paired`."""
        self.table.time(f"  {label}, baseline", f"{label}, baseline")
        self.table.paired(f"  {label}, this build / baseline", f"{label}, this build",
                          self.ratios[label], target)

    def shape(self, shape: str, out: Path) -> None:
        """Both modes against cat and rg, natively and under Wine, and
        against the baseline over the dense shape."""
        warm(out)
        commands = {f"{shape} cat": CAT, f"{shape} rg": RG}
        if shape == "project":
            commands[f"{shape} grep"] = GREP
        commands.update({f"{shape} advertising": self.advertising(self.airtally),
                         f"{shape} search": self.searching(self.airtally)})
        self.measure(shape, commands, out)
        # Wine's start and the program's own with nothing to read: the part
        # of the Wine run that no speed of the scan can change.
        (out / "empty.txt").write_bytes(b"")
        self.measure(f"{shape}-wine", {
            f"{shape} wine empty list":
            f"wine {quoted(self.windows)} empty.txt < answers > wine.out",
            f"{shape} wine advertising": f"wine {self.advertising(self.windows)}",
            f"{shape} wine search": f"wine {self.searching(self.windows)}"},
            out, wine_run=True)
        compared = self.baseline and shape == "dense"
        if compared:
            self.paired(f"{shape}-baseline", {
                f"{shape} advertising": (self.advertising(self.baseline),
                                         self.advertising(self.airtally)),
                f"{shape} search": (self.searching(self.baseline),
                                    self.searching(self.airtally))}, out)

        table = self.table
        table.note(f"{shape} ({SHAPES[shape][0]}; {take_lines(out)} take lines in {self.size})")
        table.time("  cat logs/*.log > /dev/null", f"{shape} cat")
        table.ratio("  rg -j1 -F -c / cat", f"{shape} rg", f"{shape} cat")
        if shape == "project":
            table.ratio("  grep -F -c / cat", f"{shape} grep", f"{shape} cat")
        for mode in ("advertising", "search"):
            table.ratio(f"  {mode} / cat", f"{shape} {mode}", f"{shape} cat",
                        1.2 if shape == "sparse" else None)
            table.ratio(f"  {mode} / rg -j1", f"{shape} {mode}", f"{shape} rg")
        table.time("  Wine's start, an empty list", f"{shape} wine empty list")
        for mode in ("advertising", "search"):
            table.ratio(f"  Wine {mode} less Wine's start / native", f"{shape} wine {mode}",
                        f"{shape} {mode}", 1.3, less=f"{shape} wine empty list")
        for mode in ("advertising", "search") if compared else ():
            self.compared(f"{shape} {mode}")

    def read_path(self, big: Path, small: Path, seventh: Path, odd: Path) -> None:
        """Advertising mode against cat, rg -j1 and rg on all its threads over
        the project's shape and over 10,000 small logs, quiet and with both
        processors busy with two busy loops at the same priority; over the
        small logs also the Windows build under Wine, less Wine's start,
        against the native run. Over small logs cat is no read limit: into
        /dev/null it maps and unmaps a fresh 128 KiB buffer for every file.
        Then against cat: advertising mode over a take line in 7 (target 2.4)
        and logs without a line end (target 2.0)."""
        cases = {f"project, {self.size}": big, "10000 small logs": small}
        for load in ("quiet", "busy"):
            with busy_loops(2 if load == "busy" else 0):
                for what, out in cases.items():
                    warm(out)
                    label = f"{what}, {load}"
                    self.measure(f"read-{what}-{load}".replace(", ", "-").replace(" ", "-"), {
                        f"{label} cat": CAT, f"{label} rg -j1": RG, f"{label} rg": RG_THREADS,
                        f"{label} advertising": self.advertising(self.airtally),
                        f"{label} advertising, one processor":
                        "taskset -c 0 " + self.advertising(self.airtally),
                        f"{label} search": self.searching(self.airtally)}, out)
        (small / "empty.txt").write_bytes(b"")
        self.measure("read-small-wine", {
            "small wine empty list": f"wine {quoted(self.windows)} empty.txt < answers > wine.out",
            "small wine advertising": f"wine {self.advertising(self.windows)}"},
            small, wine_run=True)
        warm(seventh)
        self.measure("seventh", {"seventh cat": CAT,
                                 "seventh advertising": self.advertising(self.airtally)},
                     seventh)
        self.measure("no-line-end", {
            f"{name} cat": f"cat {name}.log > /dev/null" for name in ("no_line_end", "x_line")}
            | {f"{name} advertising": self.listed(f"{name}.txt")
               for name in ("no_line_end", "x_line")}, odd)

        table = self.table
        table.note("the read path (advertising mode; busy: two busy loops on the two processors)")
        for load in ("quiet", "busy"):
            for what in cases:
                label = f"{what}, {load}"
                table.time(f"  {label}: cat", f"{label} cat")
                for rival in ("rg -j1", "rg"):
                    table.ratio(f"  {label}: {rival} / cat", f"{label} {rival}", f"{label} cat")
                for run in ("advertising", "advertising, one processor", "search"):
                    for rival in ("cat", "rg -j1", "rg"):
                        table.ratio(f"  {label}: {run} / {rival}", f"{label} {run}",
                                    f"{label} {rival}")
        table.ratio("  10000 small logs, quiet: Wine less Wine's start / native",
                    "small wine advertising", "10000 small logs, quiet advertising",
                    less="small wine empty list")
        table.note("the read path against cat")
        table.ratio("  advertising, a take line in 7 / cat", "seventh advertising",
                    "seventh cat", 2.4)
        table.ratio("  1 GiB without a line end / cat", "no_line_end advertising",
                    "no_line_end cat", 2.0)
        table.ratio("  a 64 MiB line of letters / cat", "x_line advertising", "x_line cat", 2.0)

    def clips(self, corpora: dict) -> None:
        """Advertising mode with each number of clips, in one hyperfine run so
        that they share the machine's mood; each command goes to its corpus."""
        warm(*corpora.values())
        self.measure("clips", {f"{count} clips": inside(out, self.advertising(self.airtally))
                               for count, out in corpora.items()})
        if self.baseline:
            self.paired("clips-baseline", {
                f"{count} clips": (inside(out, self.advertising(self.baseline)),
                                   inside(out, self.advertising(self.airtally)))
                for count, out in corpora.items() if count != 100})
        table = self.table
        table.note(f"distinct clips (the project's shape, advertising mode, {self.size})")
        table.time("  100 clips", "100 clips")
        for count in (1_000, 10_000):
            table.ratio(f"  {count} / 100 clips", f"{count} clips", "100 clips",
                        1.25 if count == 10_000 else None)
            if self.baseline:
                self.compared(f"{count} clips")

    def latin_search(self, out: Path) -> None:
        """Search mode for the name of one clip, of Latin letters alone, on
        one processor, against rg -j1 of the same name (target 1.4): the
        search text's places are found before the take lines."""
        warm(out)
        self.measure("latin", {
            "latin rg -j1":
            f"taskset -c 0 rg -j1 -F -c {shlex.quote(LATIN_CLIP)} logs/*.log > rg.out",
            "latin search": "taskset -c 0 " + self.searching(self.airtally, LATIN_CLIP)}, out)
        self.table.ratio(f"{LATIN_CLIP} searched over 1000 clips, one processor / rg -j1",
                         "latin search", "latin rg -j1", 1.4)

    def lone_cr(self, odd: Path) -> None:
        self.measure("hostile", {name: self.listed(f"{name}.txt") for name in ("lone_cr", "no_cr")},
                     odd)
        self.table.ratio("64 MiB line, 20000 lone-CR lines / without the CRs", "lone_cr",
                         "no_cr")

    def clipweld(self, clipweld: Path) -> None:
        # A folder without virtualdub.exe: nothing is started.
        lists = clipweld_list(self.folder, 100_000)
        self.measure("clipweld", {"clipweld": f"{quoted(clipweld)} list.txt > clipweld.out"}, lists)
        self.table.time("clipweld, 100000 paths", "clipweld")

    def memory(self, shapes: dict, many_clips: Path, odd: Path) -> list:
        """The lines of the peak memory table."""
        project = shapes["project"]
        (project / "one.txt").write_bytes(
            (project / "list.txt").read_bytes().split(b"\n")[0] + b"\n")
        run = {"project, one log": (self.listed("one.txt"), project)}
        run.update({f"{shape}, {self.size}": (self.advertising(self.airtally), out)
                    for shape, out in shapes.items()})
        run[f"project, {self.size}, 10000 clips"] = (self.advertising(self.airtally),
                                                     many_clips)
        run[f"project, {self.size}, one processor"] = (
            "taskset -c 0 " + self.advertising(self.airtally), project)
        run[f"project, {self.size}, search matching every take line"] = (
            f"{quoted(self.airtally)} list.txt 'Script take' < answers > airtally.out", project)
        run["a 64 MiB line"] = (self.listed("lone_cr.txt"), odd)
        run["1 GiB without a line end"] = (self.listed("no_line_end.txt"), odd)
        lines = ["peak memory, advertising mode on all processors unless said"]
        width = max(len(what) for what in run)
        for what, (command, cwd) in run.items():
            kib = peak_kib(command, cwd, self.env)
            target = ("  (target under 16 MiB: " + ("yes" if kib < 16 << 10 else "NO") + ")"
                      if what.startswith("1 GiB") else "")
            lines.append(f"  {what:<{width}}  {kib / 1024:6.1f} MiB{target}")
        return lines


@contextlib.contextmanager
def busy_loops(count: int):
    """`count` shell loops that keep a processor each busy while the block
    inside runs, at the same priority as the bench."""
    loops = [subprocess.Popen(["sh", "-c", "while :; do :; done"]) for _ in range(count)]
    try:
        yield
    finally:
        for loop in loops:
            loop.kill()
            loop.wait()


def quoted(path: Path) -> str:
    return shlex.quote(str(path))


def inside(out: Path, command: str) -> str:
    return f"cd {quoted(out)} && {command}"


def main() -> int:
    parser = argparse.ArgumentParser()
    parser.add_argument("--size", default="1G", help="the size of each corpus")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--build", type=Path, default=ROOT / "build" / "bench")
    parser.add_argument("--airtally", type=Path, help="a native airtally to time instead")
    parser.add_argument("--airtally-exe", type=Path, help="a Windows airtally to time instead")
    parser.add_argument("--baseline", type=Path, help="a native airtally to compare with")
    options = parser.parse_args()
    folder = options.build.resolve()
    folder.mkdir(parents=True, exist_ok=True)
    binaries = build(folder / "release", [] if options.airtally else ["airtally"])
    airtally = (options.airtally or binaries / "airtally" / "airtally").resolve()
    windows = (options.airtally_exe or build_windows(folder / "mingw")).resolve()

    size = options.size
    shapes = {shape: corpus(folder, shape, size, 100) for shape in SHAPES}
    clips = {100: shapes["project"]}
    clips.update({count: corpus(folder, "project", size, count) for count in (1_000, 10_000)})
    odd = hostile(folder)
    small = generated(folder / "corpus-small-10000",
                      ["--size", "17000000", "--log-size", "1700", "--clips", "100"])
    seventh = generated(folder / f"corpus-seventh-{size}",
                        ["--size", size, "--clips", "100", "--take-every", "7"])

    bench = Bench(folder, options, airtally, windows,
                  (shapes["project"] / "search.txt").read_text(encoding="utf-8"))
    for shape, out in shapes.items():
        bench.shape(shape, out)
    bench.read_path(shapes["project"], small, seventh, odd)
    bench.clips(clips)
    bench.latin_search(clips[1_000])
    bench.lone_cr(odd)
    clipweld = binaries / "clipweld" / "clipweld"
    if clipweld.exists():
        bench.clipweld(clipweld)
    report = "\n".join([bench.table.text(), ""] + bench.memory(shapes, clips[10_000], odd))
    (folder / "table.txt").write_text(report + "\n")
    print("\n" + report)
    return 0


if __name__ == "__main__":
    sys.exit(main())
