#!/usr/bin/env python3
"""Writes a synthetic corpus of playout logs for the benchmark.

The logs look like the channel's own (Windows-1251, CR LF; see examples/logs):
daily logs whose clock runs from 06:00 to 06:00 with the bytes, take lines
among device, cue and trace lines, advertising takes among programme takes,
and evening announcer blocks that open and close around some of the
advertising breaks. The shape is set by:

    --take-every N       one line in N is a take line (3 to 50; default 12.5)
    --ads-share F        the share of take lines that air advertising (0.5)
    --announcer-share F  the share of evening take lines that open an
                         announcer block, and again of those that close one
                         (0.06)
    --cyrillic-share F   the share of the other lines that are operators'
                         notes in Russian, nearly all Cyrillic letters (0)
    --long-share F       the share of the other lines that are long trace
                         lines, about --long-size bytes each (0; 2000)

The same arguments always give the same bytes.

    gen_corpus.py --out DIR --size 1G --clips 100 [shape options]

DIR gets logs/*.log, list.txt (the log paths in Windows form), answers (the
console answers of an advertising run) and search.txt (a clip name that is
on air often, in UTF-8, for search mode).
"""
import argparse
import multiprocessing
import random
from pathlib import Path

BRANDS = ["Банк Заря", "АвтоМир", "Гастроном Север", "Окна Века", "Рябинка", "Стоматология",
          "Мебель Дом", "Аптека Здоровье", "Велнор Телеком", "Строймаркет", "Shop", "Fitness Pro"]
PRODUCTS = ["вклад", "Сокол", "осень", "акция", "Улыбка", "скидки", "новинка", "лето",
            "кредит", "зима", "распродажа", "open"]
PROGRAMMES = ["Погода", "Новости", "Фильм Дом у озера", "Утро на Велноре", "Мультфильмы",
              "Спорт неделя", "Концерт", "Ток-шоу Вечер"]
FILLER = [
    "Device VTR1: status OK",
    "Device VTR2: status OK",
    "Script cue: Ch1 next item ready",
    "Script status: Ch1 on air",
    "Audio: level L -12.5 dB R -12.8 dB",
    "Net: heartbeat from AIR-2 ok",
    "Device VTR1: timecode 00:12:34:05",
    "Trace: buffer 87% free, 3 items queued",
    "Device GPI: input 4 low",
]
# Operators' notes: slices of this text, repeated to any length.
NOTES = ("Смена кассеты в магнитофоне второго канала прошла без замечаний, звук проверен "
         "по обоим каналам, уровень в норме. Выпуск новостей задержан на две минуты по "
         "просьбе редакции, реклама сдвинута целиком, анонсы вечернего эфира без изменений. "
         "Дежурный инженер сообщил о кратковременной потере синхронизации на входе студии, "
         "резервный тракт включён вручную и отключён после восстановления сигнала. ")
NOTES = NOTES * 64
# Long trace lines: slices of this text, mostly ASCII with a few Russian words.
TRACE = ("queue item 0042 state=ready dur=00:00:30 src=VTR1 tc=00:12:34:05 gpi=4:low "
         "buffer=87% frames=750 dropped=0 audio=L-12.5/R-12.8 note=эфир по графику; ")
TRACE = TRACE * 256
DAY_MS = 86_400_000
EVENING_MS = 20 * 3_600_000


def clip_name(index: int) -> str:
    """The file name of advertising clip `index`; distinct for every index."""
    brand = BRANDS[index % len(BRANDS)]
    product = PRODUCTS[(index // len(BRANDS)) % len(PRODUCTS)]
    series = index // (len(BRANDS) * len(PRODUCTS))
    return f"{brand} {product}" + (f" {series}" if series else "") + ".avi"


def clock(ms: int) -> str:
    ms %= DAY_MS
    return (f"{ms // 3_600_000:02d}:{ms // 60_000 % 60:02d}:{ms // 1000 % 60:02d}"
            f".{ms % 1000:03d}")


def duration(seconds: int) -> str:
    return f"{seconds // 3600:02d}:{seconds // 60 % 60:02d}:{seconds % 60:02d}"


def other_line(rng: random.Random, shape: dict) -> str:
    """A line that is no take line."""
    if shape["cyrillic_share"] and rng.random() < shape["cyrillic_share"]:
        at = rng.randrange(1000)
        return "Примечание: " + NOTES[at:at + rng.randrange(60, 240)]
    if shape["long_share"] and rng.random() < shape["long_share"]:
        at = rng.randrange(1000)
        size = shape["long_size"]
        return "Trace: " + TRACE[at:at + rng.randrange(size // 2, size * 3 // 2)]
    return FILLER[rng.randrange(len(FILLER))]


def take_text(rng: random.Random, evening: bool, in_block: bool, clips: int,
              shape: dict) -> tuple:
    """The text of a take line, and whether an announcer block is open after it."""
    kind = rng.random()
    ads, announcer = shape["ads_share"], shape["announcer_share"]
    if kind < ads:
        # Popular clips go to air far more often than the rest.
        clip = clip_name(int(clips * rng.random() ** 3))
        folder = rng.choice(["D:\\AIR\\_РЕКЛАМА", "E:\\ADS\\_реклама"])
        seconds = rng.choice([10, 15, 20, 25, 30])
        return f"Script take: Ch1 movie {duration(seconds)} {folder}\\{clip}", in_block
    if kind < ads + announcer and evening and not in_block:
        return (f"Script take: Ch1 movie 00:00:10 D:\\AIR\\_диктор\\"
                f"Анонс {rng.randrange(1, 9)}.avi"), True
    if kind < ads + 2 * announcer and in_block:
        closing = rng.choice(["Над Программой ", "Велнор КЕТ - Титры "])
        return (f"Script take: Ch1 movie 00:00:05 D:\\AIR\\{closing}"
                f"{rng.randrange(1, 4)}.avi"), False
    seconds = rng.randrange(180, 6000)
    return (f"Script take: Ch1 movie {duration(seconds)} "
            f"D:\\AIR\\Программы\\{rng.choice(PROGRAMMES)}.avi"), in_block


def write_log(job) -> None:
    path, size, clips, seed, shape = job
    rng = random.Random(seed)
    take_chance = 1 / shape["take_every"]
    lines = []
    length = 0
    in_block = False
    while length < size:
        # The clock follows the bytes, so every log covers one whole day
        # (its evening included) whatever its lines' lengths.
        ms = 6 * 3_600_000 + length * DAY_MS // size
        if rng.random() >= take_chance:
            text = other_line(rng, shape)
        else:
            # Announcer blocks run in the evening, so their takes begin with "2".
            evening = ms % DAY_MS >= EVENING_MS
            text, in_block = take_text(rng, evening, in_block, clips, shape)
        line = f"{clock(ms)} {text}\r\n"
        lines.append(line)
        length += len(line)  # one byte a character in Windows-1251
    Path(path).write_bytes("".join(lines).encode("cp1251"))


def parse_size(text: str) -> int:
    units = {"K": 1 << 10, "M": 1 << 20, "G": 1 << 30}
    if text[-1].upper() in units:
        return int(float(text[:-1]) * units[text[-1].upper()])
    return int(text)


def main() -> None:
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True, type=Path)
    parser.add_argument("--size", default="1G", help="total size, e.g. 256M or 1G")
    parser.add_argument("--clips", type=int, default=100, help="distinct advertising clips")
    parser.add_argument("--log-size", default="8M", help="size of one daily log")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--take-every", type=float, default=12.5)
    parser.add_argument("--ads-share", type=float, default=0.5)
    parser.add_argument("--announcer-share", type=float, default=0.06)
    parser.add_argument("--cyrillic-share", type=float, default=0.0)
    parser.add_argument("--long-share", type=float, default=0.0)
    parser.add_argument("--long-size", type=int, default=2000)
    options = parser.parse_args()
    total, log_size = parse_size(options.size), parse_size(options.log_size)
    count = max(1, round(total / log_size))
    (options.out / "logs").mkdir(parents=True, exist_ok=True)
    names = [f"day{k:04d}.log" for k in range(count)]
    shape = {key: getattr(options, key) for key in (
        "take_every", "ads_share", "announcer_share", "cyrillic_share", "long_share",
        "long_size")}
    jobs = [(options.out / "logs" / name, total // count, options.clips,
             options.seed * 1_000_003 + k, shape) for k, name in enumerate(names)]
    with multiprocessing.Pool() as pool:
        pool.map(write_log, jobs)
    (options.out / "list.txt").write_bytes(
        "".join(f"logs\\{name}\r\n" for name in names).encode("cp1251"))
    (options.out / "answers").write_bytes(b"1\n\n")
    (options.out / "search.txt").write_text(clip_name(0)[:-4], encoding="utf-8")


if __name__ == "__main__":
    main()
