#!/usr/bin/env python3
"""Checks the translation files: each holds every text of the sources, none more, and a finished
translation of each that keeps the text's placeholders (%1), its mnemonic (&) when it has one and
its line breaks; lrelease then reports nothing unfinished.

Usage: check_translations.py LUPDATE LRELEASE SOURCE_LIST TS_FILE...
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

PLACEHOLDER = re.compile(r"%\d")
MNEMONIC = re.compile(r"&(?!&)\S")


def messages(ts_file):
    """(context, source) -> translation element, for each message of the file."""
    found = {}
    for context in ElementTree.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            found[(name, message.findtext("source"))] = message.find("translation")
    return found


def faults_of(ts_file, current):
    """What is wrong with one file, against the texts lupdate finds in the sources today."""
    faults = []
    kept = messages(ts_file)
    for key in sorted(current.keys() - kept.keys()):
        faults.append(f"not yet in the file: {key}")
    for key in sorted(kept.keys() - current.keys()):
        faults.append(f"no longer in the sources: {key}")
    for (context, source), translation in sorted(kept.items()):
        text = translation.text or ""
        where = f"{context}: {source!r}"
        if translation.get("type") or not text:
            faults.append(f"unfinished: {where}")
            continue
        if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(text)):
            faults.append(f"placeholders differ: {where} -> {text!r}")
        if bool(MNEMONIC.search(source)) != bool(MNEMONIC.search(text)):
            faults.append(f"mnemonic differs: {where} -> {text!r}")
        if source.count("\n") != text.count("\n"):
            faults.append(f"line breaks differ: {where} -> {text!r}")
    return faults


def main(lupdate, lrelease, source_list, *ts_files):
    failed = False
    with tempfile.TemporaryDirectory() as folder:
        # lupdate over copies says which texts the sources hold now.
        copies = [Path(folder) / Path(ts_file).name for ts_file in ts_files]
        for ts_file, copy in zip(ts_files, copies):
            shutil.copyfile(ts_file, copy)
        subprocess.run([lupdate, "-silent", "-locations", "none", "-no-obsolete", f"@{source_list}",
                        "-ts", *copies], check=True)
        for ts_file, copy in zip(map(Path, ts_files), copies):
            faults = faults_of(ts_file, messages(copy))
            report = subprocess.run([lrelease, ts_file, "-qm", Path(folder) / "out.qm"],
                                    check=True, capture_output=True, text=True).stdout
            if not re.search(r"\(\d+ finished and 0 unfinished\)", report) or "untranslated" in report:
                faults.append(f"lrelease: {report.strip()}")
            for fault in faults:
                print(f"{ts_file.name}: {fault}")
            failed |= bool(faults)
            print(f"{ts_file.name}: {len(messages(ts_file))} texts, {'faults' if faults else 'complete'}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
