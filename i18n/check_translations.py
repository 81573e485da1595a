#!/usr/bin/env python3
"""Fails when a translation file is out of step with the code.

Runs lupdate, as update_translations does but keeping what vanished, over
copies of the files, then reads the copies: a text the code has and a file
lacks comes out unfinished, a text a file holds that the code no longer has
comes out vanished, and a translation never finished stays unfinished.

usage: check_translations.py LUPDATE SOURCES.lst FULL.ts... --plural-only PLURALS.ts -- OPTIONS...
"""
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path


def faults(ts_file):
    found = []
    for context in ET.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("unfinished", "vanished", "obsolete", "missing"):
                found.append(f"{kind}: {name}: {source!r}")
            elif message.get("numerus") == "yes":
                forms = [form.text for form in translation.iter("numerusform")]
                if not forms or not all(forms):
                    found.append(f"plural forms missing: {name}: {source!r}")
            elif not translation.text:
                found.append(f"empty: {name}: {source!r}")
    return found


def main(argv):
    lupdate, sources = argv[1], argv[2]
    rest = argv[3:]
    options = rest[rest.index("--") + 1:] if "--" in rest else []
    files = rest[: rest.index("--")] if "--" in rest else rest
    plural_only = set()
    if "--plural-only" in files:
        at = files.index("--plural-only")
        plural_only.add(files[at + 1])
        del files[at]
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        for original in files:
            copy = Path(scratch) / Path(original).name
            shutil.copyfile(original, copy)
            extra = ["-pluralonly"] if original in plural_only else []
            run = subprocess.run([lupdate, *options, *extra, "@" + sources, "-ts", str(copy)],
                                 capture_output=True, text=True)
            warnings = [line for line in (run.stdout + run.stderr).splitlines()
                        if "warning" in line.lower() or "error" in line.lower()]
            if run.returncode != 0 or warnings:
                failures.append(f"{original}: lupdate says:\n  " + "\n  ".join(
                    warnings or [run.stdout + run.stderr]))
            failures += [f"{original}: {fault}" for fault in faults(copy)]
    if failures:
        print("\n".join(failures))
        print(f"\n{len(failures)} fault(s); 'cmake --build build --target update_translations' "
              "brings the files up to date, then translate what is unfinished.")
        return 1
    print(f"{len(files)} translation file(s) complete and in step with the code")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
