"""The colours a tmux pane shows, read from a `capture-pane -e` text."""
import re

SGR = re.compile(r"\x1b\[([0-9;]*)m")


def colours_by_line(capture: str) -> list:
    """For each line of a `capture-pane -e` text: its visible text and the set
    of (bold, foreground, background) states its non-blank characters show,
    with None for a default colour."""
    bold, foreground, background = False, None, None
    lines = []
    for raw in capture.split("\n"):
        text, states, at = "", set(), 0
        for match in list(SGR.finditer(raw)) + [None]:
            chunk = raw[at:match.start() if match else len(raw)]
            text += chunk
            if chunk.strip():
                states.add((bold, foreground, background))
            if not match:
                break
            at = match.end()
            codes = [int(code) if code else 0 for code in match.group(1).split(";")]
            while codes:
                code = codes.pop(0)
                if code == 0:
                    bold, foreground, background = False, None, None
                elif code == 1:
                    bold = True
                elif code == 22:
                    bold = False
                elif 30 <= code <= 37 or 90 <= code <= 97:
                    foreground = code
                elif code == 39:
                    foreground = None
                elif 40 <= code <= 47 or 100 <= code <= 107:
                    background = code
                elif code == 49:
                    background = None
                elif code in (38, 48):  # an extended colour: 5;n or 2;r;g;b
                    extended = codes[:2] if codes[:1] == [5] else codes[:4]
                    del codes[:len(extended)]
                    if code == 38:
                        foreground = (38, *extended)
                    else:
                        background = (48, *extended)
        lines.append((text, states))
    return lines


def bright(colour: int) -> set:
    """The states a terminal may show the bright ANSI colour `colour` (0-7)
    in: bold with the normal colour, or the bright colour itself."""
    return {(True, 30 + colour, None), (False, 90 + colour, None), (True, 90 + colour, None)}
