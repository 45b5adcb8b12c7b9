"""Reads a script the way VirtualDub's own interpreter reads it, as far as the
names of the files it opens and saves go.

A string runs from " to the next unescaped ", or to a NUL byte: the lexer
ends the string there and reads on after the NUL as script (its fault, which
lets a NUL in a name run statements). After a backslash, a b f n r t v
give the control characters, x and exactly two hex digits (either case) give
that byte, and any other character stands for itself; a bad \\x is a parse
error. The decoded bytes of a file name are taken as UTF-8, and the name
stops silently at the first invalid sequence or NUL, keeping what came
before.

A statement is a name, "(", arguments (strings or numbers) separated by ",",
")" and ";". Anything else is a parse error, as an injected quote makes it.
"""
import re

CONTROLS = {ord("a"): 7, ord("b"): 8, ord("f"): 12, ord("n"): 10, ord("r"): 13, ord("t"): 9,
            ord("v"): 11}
HEX = b"0123456789abcdefABCDEF"
NAME = re.compile(rb"[A-Za-z_][A-Za-z0-9_]*(?:\.[A-Za-z_][A-Za-z0-9_]*)*")
NUMBER = re.compile(rb"-?[0-9]+")
BLANKS = re.compile(rb"[ \t\r\n]*")
# The calls whose first argument is a file name VirtualDub opens or saves.
FILE_CALLS = ("VirtualDub.Open", "VirtualDub.Append", "VirtualDub.SaveAVI")


class ParseError(Exception):
    pass


def read_string(script: bytes, at: int) -> tuple:
    """The decoded bytes of the string whose opening quote is at `at`, and
    the position after its closing quote."""
    decoded = bytearray()
    at += 1
    while True:
        if at >= len(script):
            raise ParseError("a string without its closing quote")
        byte = script[at]
        if byte == ord('"') or byte == 0:
            return bytes(decoded), at + 1
        if byte != ord("\\"):
            decoded.append(byte)
            at += 1
            continue
        if at + 1 >= len(script):
            raise ParseError("a backslash at the end of the script")
        escaped = script[at + 1]
        if escaped == ord("x"):
            digits = script[at + 2:at + 4]
            if len(digits) != 2 or any(d not in HEX for d in digits):
                raise ParseError(f"a bad \\x escape at byte {at}")
            decoded.append(int(digits, 16))
            at += 4
        else:
            decoded.append(CONTROLS.get(escaped, escaped))
            at += 2


def file_name(decoded: bytes) -> str:
    """A string's decoded bytes as the file name VirtualDub uses."""
    try:
        name = decoded.decode("utf-8")
    except UnicodeDecodeError as error:
        name = decoded[:error.start].decode("utf-8")
    return name.split("\0", 1)[0]


def calls(script: bytes) -> list:
    """Every statement of `script` as (name, arguments): a string argument as
    its decoded bytes, a number as an int."""
    statements = []
    at = BLANKS.match(script).end()
    while at < len(script):
        name = NAME.match(script, at)
        if not name or script[name.end():name.end() + 1] != b"(":
            raise ParseError(f"no call at byte {at}: {script[at:at + 40]!r}")
        at = name.end() + 1
        arguments = []
        while script[at:at + 1] != b")":
            if arguments:
                if script[at:at + 1] != b",":
                    raise ParseError(f"no ',' at byte {at}: {script[at:at + 40]!r}")
                at += 1
            if script[at:at + 1] == b'"':
                value, at = read_string(script, at)
            else:
                number = NUMBER.match(script, at)
                if not number:
                    raise ParseError(f"no argument at byte {at}: {script[at:at + 40]!r}")
                value, at = int(number.group()), number.end()
            arguments.append(value)
        if script[at + 1:at + 2] != b";":
            raise ParseError(f"no ';' at byte {at + 1}")
        statements.append((name.group().decode(), arguments))
        at = BLANKS.match(script, at + 2).end()
    return statements


def opened_and_saved(script: bytes) -> list:
    """(call, file name) of every Open, Append and SaveAVI in `script`, in
    order: the files VirtualDub would open, append and save."""
    return [(name.split(".")[-1], file_name(arguments[0]))
            for name, arguments in calls(script) if name in FILE_CALLS]
