"""Test of the release zip: makes it with cpack, then checks what the
operators get: the programs and the guide are at its top, every program imports
only functions that Windows 7 has (windows7_imports.txt), carries the
project's version and no debug section, and runs under Wine with the same
results in each system language the tests know.

    python3 check_package.py --cpack CPACK --config CPackConfig.cmake
        --objdump OBJDUMP --version VERSION --wine-root DIR --work DIR
"""
import argparse
import re
import shutil
import subprocess
import sys
import zipfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent.parent / "e2e"))
import wine  # noqa: E402
from version_resource import read_version  # noqa: E402

GUIDE = "operators-guide-ru.txt"
WINDOWS7_IMPORTS = Path(__file__).parent / "windows7_imports.txt"
# What each program does with a list file that does not exist.
MISSING_LIST_RUNS = {
    "airtally.exe": (1, "stderr", b"Exception EInOutError in module airtally.exe at 00408A3C.\r\n"
                                  b"File not found.\r\n\r\n"),
    "clipweld.exe": (2, "stdout", None),
}


def allowed_imports() -> set:
    """(DLL, function) pairs of windows7_imports.txt, the DLL in lower case."""
    lines = WINDOWS7_IMPORTS.read_text().splitlines()
    return {(dll.lower(), function) for dll, function in
            (line.split() for line in lines if line.strip() and not line.startswith("#"))}


def imports(objdump: str, exe: Path) -> set:
    """(DLL, function) pairs that `exe` imports by name, the DLL in lower case."""
    dump = subprocess.run([objdump, "-p", str(exe)], capture_output=True, text=True, check=True)
    found, dll = set(), None
    for line in dump.stdout.splitlines():
        named = re.match(r"\s*DLL Name: (\S+)", line)
        if named:
            dll = named.group(1).lower()
            continue
        # An import line: address, hint, name; an import by number has no name.
        entry = re.match(r"\t[0-9a-f]+\t\s*(\d+)(?:\s+(\S+))?$", line)
        if entry and dll:
            found.add((dll, entry.group(2) or f"#{entry.group(1)}"))
    return found


def debug_sections(objdump: str, exe: Path) -> list:
    """The names of the debug sections (.debug_info and the like) in `exe`."""
    dump = subprocess.run([objdump, "-h", str(exe)], capture_output=True, text=True, check=True)
    return re.findall(r"^\s*\d+\s+(\.debug\S*)", dump.stdout, re.MULTILINE)


def version_problems(name: str, exe: Path, version: str) -> list:
    """What is wrong with the version resource of program `name`: the
    project's version `version` in both forms, a description in Russian."""
    found = read_version(exe)
    if found is None:
        return [f"{name}: no version resource"]
    numbers = ".".join((version.split(".") + ["0"] * 4)[:4])
    expected = {"FileVersion": version, "ProductVersion": version, "FileVersion#": numbers,
                "ProductVersion#": numbers, "OriginalFilename": name,
                "ProductName": "Программы эфирного отдела", "Translation": [(0x0419, 1251)]}
    problems = [f"{name}: version resource {key} {found.get(key)!r}, expected {value!r}"
                for key, value in expected.items() if found.get(key) != value]
    if not any("а" <= letter <= "я" for letter in found.get("FileDescription", "")):
        problems.append(f"{name}: description {found.get('FileDescription')!r} is not Russian")
    return problems


def check(options) -> list:
    work = options.work.resolve()
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    subprocess.run([options.cpack, "--config", str(options.config), "-B", str(work)],
                   check=True, stdout=subprocess.DEVNULL)
    zips = list(work.glob("*.zip"))
    if len(zips) != 1:
        return [f"cpack made {len(zips)} zip files"]
    with zipfile.ZipFile(zips[0]) as archive:
        archive.extractall(work / "unpacked")
    files = {path.name: path for path in (work / "unpacked").rglob("*") if path.is_file()}
    # The guide says: unpack into a folder, and the programs are in that folder.
    problems = [f"{path.relative_to(work / 'unpacked')}: not at the top of the zip"
                for path in files.values() if path.parent != work / "unpacked"]
    problems += [f"{name}: not in the zip" for name in ("airtally.exe", GUIDE) if name not in files]
    problems += [f"{name}: unexpected in the zip" for name in files
                 if name != GUIDE and name not in MISSING_LIST_RUNS]

    if GUIDE in files:
        text = files[GUIDE].read_bytes()
        if b"\n" in text.replace(b"\r\n", b""):
            problems.append(f"{GUIDE}: a line does not end in CR LF")
        if "airtally" not in text.decode("cp1251"):
            problems.append(f"{GUIDE}: not the guide")

    allowed = allowed_imports()
    for name, (code, stream, expected) in MISSING_LIST_RUNS.items():
        if name not in files:
            continue
        imported = imports(options.objdump, files[name])
        if not imported:
            problems.append(f"{name}: no imports found in the objdump output")
        problems += [f"{name}: imports {dll} {function}, not known to be in Windows 7"
                     for dll, function in sorted(imported - allowed)]
        problems += version_problems(name, files[name], options.version)
        problems += [f"{name}: debug section {section} left in"
                     for section in debug_sections(options.objdump, files[name])]
        for locale in wine.LOCALES:
            prefix = wine.WinePrefix(options.wine_root, locale)
            prefix.prepare()
            folder = work / f"run-{name}-{locale}"
            folder.mkdir()
            done = prefix.run(["wine", str(files[name]), "no-such-list.txt"], input=b"1\r\n",
                              cwd=folder, capture_output=True, timeout=60)
            output = done.stderr if stream == "stderr" else done.stdout
            if done.returncode != code or (expected is not None and output != expected):
                problems.append(f"{name} with a missing list in {locale}: exit {done.returncode}, "
                                f"stdout {done.stdout!r}, stderr {done.stderr!r}")
    return problems


def main() -> int:
    parser = argparse.ArgumentParser()
    for option in ("--cpack", "--objdump", "--version"):
        parser.add_argument(option, required=True)
    for option in ("--config", "--wine-root", "--work"):
        parser.add_argument(option, required=True, type=Path)
    problems = check(parser.parse_args())
    for problem in problems:
        print("FAIL " + problem)
    print(f"{0 if problems else 1} passed, {1 if problems else 0} failed")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
