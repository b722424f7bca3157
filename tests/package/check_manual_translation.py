#!/usr/bin/python3
"""Every paragraph of the German manual page docs/parayagi.1 has its English in po/man/*.po:
none untranslated or fuzzy, none missing, none the master no longer has. Each problem names
the paragraph by its line in the master and its beginning, so the translator finds it.
po4a (Debian's package po4a) reads the master as the build does, into a scratch directory.
Usage: check_manual_translation.py SOURCE_DIR"""
import pathlib
import shutil
import subprocess
import sys
import tempfile

from po_entries import entries

root = pathlib.Path(sys.argv[1])
translations = sorted((root / "po" / "man").glob("*.po"))
problems = []
with tempfile.TemporaryDirectory() as scratch:
    # The master, the configuration and the translations alone: a template a translator's run
    # of po4a left in the source tree would stand in for the master's paragraphs.
    copy = pathlib.Path(scratch)
    (copy / "docs").mkdir()
    (copy / "po" / "man").mkdir(parents=True)
    shutil.copy(root / "docs" / "parayagi.1", copy / "docs")
    for part in [root / "po" / "man" / "po4a.cfg", *translations]:
        shutil.copy(part, copy / "po" / "man")
    subprocess.run(["po4a", "--quiet", "--no-translations", "--porefs", "full", "--srcdir",
                    scratch, "--destdir", scratch, str(copy / "po" / "man" / "po4a.cfg")],
                   check=True)
    paragraphs = entries((pathlib.Path(scratch) / "po" / "man" / "parayagi.pot")
                         .read_text(encoding="utf-8"))


def beginning(text):
    line = text.replace("\n", " ")
    return repr(line if len(line) <= 70 else line[:70] + "...")


for translation in translations:
    have = entries(translation.read_text(encoding="utf-8"))
    for paragraph, (_, _, where) in paragraphs.items():
        msgstr, fuzzy, _ = have.get(paragraph, ("", False, ""))
        if paragraph not in have:
            problems.append(f"{where}: no {translation.stem} paragraph for {beginning(paragraph)}")
        elif not msgstr or fuzzy:
            state = "fuzzy" if fuzzy else "untranslated"
            problems.append(f"{where}: {state} in {translation.name}: {beginning(paragraph)}")
    for paragraph in sorted(set(have) - set(paragraphs)):
        problems.append(f"{translation.name} holds what the master no longer has: "
                        f"{beginning(paragraph)} (po4a --no-translations po/man/po4a.cfg drops it)")
print("\n".join(problems) if problems
      else f"{len(paragraphs)} paragraphs, every one translated in {len(translations)} file(s)")
sys.exit(1 if problems else 0)
