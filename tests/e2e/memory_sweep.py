"""A run repeated under address-space limits from 4 MiB upward in steps of
64 KiB, until the normal result holds: wherever memory runs out, the start-up
included, the program gives its out-of-memory report, never an abort.

Below some limit the system cannot even load the program (the dynamic loader
reports that and exits 127 before the program's first instruction); those
runs are counted apart."""
import dataclasses
import re

from e2e import Case

START_MB = 4
STEP_MB = 1 / 16
# The normal result this many steps in a row ends the sweep.
STEADY = 16
CEILING_MB = 64
LOADER_FAILURE = re.compile(rb"error while loading shared libraries|cannot allocate TLS")


def swept(case: Case, out_of_memory) -> Case:
    """`case` with a check that sweeps it. `out_of_memory(normal, limited)`
    tells whether the Result `limited` is the program's out-of-memory report
    after a prefix of the Result `normal`."""
    def check(folder, runner, result) -> list:
        problems = []
        reports = 0
        steady = 0
        limit = START_MB
        while steady < STEADY and limit <= CEILING_MB and len(problems) < 5:
            limited = runner.run(dataclasses.replace(case, address_space_mb=limit, check=None),
                                 folder)
            normal = limited == result
            steady = steady + 1 if normal else 0
            if out_of_memory(result, limited):
                reports += 1
            elif not normal and not (limited.exit == 127 and not limited.stdout
                                     and LOADER_FAILURE.search(limited.stderr)):
                problems.append(f"at {limit * 1024:.0f} KiB: exit {limited.exit}, "
                                f"stdout ...{limited.stdout[-80:]!r}, stderr {limited.stderr[:200]!r}")
            limit += STEP_MB
        if steady < STEADY and not problems:
            problems.append(f"no steady normal result up to {CEILING_MB} MiB")
        if reports == 0:
            problems.append("no limit gave the out-of-memory report")
        return problems
    case.check = check
    case.runners = ("native",)
    # The normal run has room enough; the limit also leaves the case out of
    # a sanitizer build, whose shadow memory alone is larger.
    case.address_space_mb = CEILING_MB
    return case
