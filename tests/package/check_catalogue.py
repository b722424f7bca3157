#!/usr/bin/python3
"""The English catalogue is complete and clean: every text the sources mark for translation
(Tr, N_) has an English msgstr in po/en/*.po, none is fuzzy or empty or given twice, the
catalogue holds no text the sources no longer have, and msgfmt --check holds every placeholder
of every file.
Usage: check_catalogue.py SOURCE_DIR"""
import pathlib
import subprocess
import sys
import tempfile

from po_entries import entries


root = pathlib.Path(sys.argv[1])
parts = sorted((root / "po" / "en").glob("*.po"))
sources = sorted(str(p) for p in (root / "src").rglob("*") if p.suffix in (".h", ".cpp"))
problems = []
with tempfile.TemporaryDirectory() as tmp:
    pot = pathlib.Path(tmp) / "parayagi.pot"
    # With its header: without one xgettext writes ASCII and drops every umlaut.
    subprocess.run(["xgettext", "--language=C++", "--from-code=UTF-8", "--keyword=Tr",
                    "--keyword=N_", "--no-location", "-o", str(pot)] + sources,
                   check=True)
    wanted = entries(pot.read_text(encoding="utf-8")) if pot.exists() else {}
    for part in parts:
        check = subprocess.run(["msgfmt", "--check", "-o", "/dev/null", str(part)],
                               capture_output=True, text=True)
        if check.returncode != 0:
            problems.append(f"msgfmt --check {part.name}: " + check.stderr.strip())
have = {}
for part in parts:
    for msgid, (msgstr, fuzzy, _) in entries(part.read_text(encoding="utf-8")).items():
        if msgid in have:
            problems.append(f"given twice ({part.name}): {msgid!r}")
        have[msgid] = (msgstr, fuzzy)
for msgid in sorted(wanted):
    if msgid not in have:
        problems.append(f"no English for: {msgid!r}")
for msgid, (msgstr, fuzzy) in sorted(have.items()):
    if msgid not in wanted:
        problems.append(f"no longer in the sources: {msgid!r}")
    elif not msgstr or fuzzy:
        problems.append(f"untranslated or fuzzy: {msgid!r}")
print("\n".join(problems) if problems else f"{len(wanted)} texts, every one in English")
sys.exit(1 if problems else 0)
