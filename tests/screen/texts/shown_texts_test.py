#!/usr/bin/env python3
"""Fails when a text that the ventilator screen shows has no German translation.

The shown ids are read from the screen's own sources each run, so a new text that the screen starts to
show is caught without touching this test: text names (ID_...) and numeric ids passed to text(...) in
the QML and C++ of the screen, the ids of its named text constants, the numeric ids in the screen's model lists and data files, the alarm
texts and help texts of the alarm table, and the parameter names, units and mode names that the
screen's controls take from the id mapper.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[3])
TEXT_LIST = ROOT / "content/ventilator-languages/texts.tsv"
SOURCES = [ROOT / "content/screen", ROOT / "src/screen"]
EXTRA_SOURCES = [ROOT / "src/simulator/patient/LanguageIDMapper.cpp", ROOT / "src/simulator/core/VentModeUtiliy.cpp"]
ALARM_TABLE = ROOT / "src/screen/alarms/AlarmTable.cpp"

NAME = re.compile(r"\bID_[A-Za-z0-9_]+\b")
TEXT_CALL = re.compile(r"\btext\(\s*(\d+)\s*\)")
LABELLED_ENTRY = re.compile(r",\s*\"[^\"]*\"\s*,\s*(\d+)\s*\]")
NUMBER_MODEL = re.compile(r"\bmodel:\s*\[([\d,\s]+)\]")
TEXT_CONSTANT = re.compile(r"\bconstexpr int \w+Text = (\d+);")
DATA_ID = re.compile(r"\"\w*LanguageId\"\s*:\s*(\d+)")
ALARM_ROW = re.compile(r"^\s*\{[^{}]*,\s*(\d+),\s*(\d+)\},", re.MULTILINE)


def read_texts():
    rows = {}
    for line in TEXT_LIST.read_text(encoding="utf-8").splitlines():
        if not line or line.startswith("#"):
            continue
        number, name, english, german = line.split("\t")
        rows[int(number)] = (name, english, german)
    return rows


def source_files():
    for folder in SOURCES:
        for path in sorted(folder.rglob("*")):
            if path.suffix in {".qml", ".cpp", ".h", ".json"}:
                yield path
    yield from EXTRA_SOURCES


def shown_ids(rows):
    by_name = {name: number for number, (name, _, _) in rows.items()}
    shown = {}
    for path in source_files():
        source = path.read_text(encoding="utf-8")
        where = str(path.relative_to(ROOT))
        for name in NAME.findall(source):
            if name in by_name:
                shown.setdefault(by_name[name], where)
        numbers = TEXT_CALL.findall(source) + LABELLED_ENTRY.findall(source) + DATA_ID.findall(source)
        numbers += TEXT_CONSTANT.findall(source)
        for model in NUMBER_MODEL.findall(source):
            numbers += re.findall(r"\d+", model)
        if path == ALARM_TABLE:
            numbers += [number for row in ALARM_ROW.findall(source) for number in row]
        for number in numbers:
            if int(number) in rows:
                shown.setdefault(int(number), where)
    return shown


def main():
    rows = read_texts()
    shown = shown_ids(rows)
    if len(shown) < 100:
        sys.exit(f"only {len(shown)} shown texts found: the sources have moved, update this test")
    missing = [(number, where) for number, where in sorted(shown.items()) if not rows[number][2]]
    for number, where in missing:
        name, english, _ = rows[number]
        print(f"{number} {name} \"{english}\" (shown by {where}) has no German text")
    print(f"{len(shown)} shown texts, {len(missing)} without German")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
