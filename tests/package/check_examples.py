#!/usr/bin/python3
"""Every example of the README and the manual page, run, against what it quotes:
- the README's shell examples ("$ parayagi ..."): every output line they show (not "...")
  stands in the program's output, in that order;
- the README's table of one Yagi per band: gain, F/B and SWR at the design frequency and the
  worst across the band, as the check's JSON gives them rounded as shown;
- the manual page's examples: every number a comment before a command quotes is in that
  command's output (decimal comma or point).
Usage: check_examples.py PARAYAGI README MANUAL_PAGE..."""
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile

program, readme, pages = sys.argv[1], sys.argv[2], sys.argv[3:]
problems = []

# What the examples read: a used dish's points and a Yagi's elements.
FILES = {
    "schuessel.csv": "r_cm,depth_cm\n0,7.50\n10,6.94\n20,5.28\n30,2.50\n40,-1.39\n",
    "elemente.csv": "role,position_mm,length_mm,diameter_mm\nreflector,0,1036,4\n"
                    "driven,300,985,4\ndirector,450,935,4\ndirector,720,925,4\n",
}


def run(words, directory):
    environment = {k: v for k, v in os.environ.items()
                   if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")}
    done = subprocess.run([program] + words, cwd=directory, capture_output=True, text=True,
                          env=environment, timeout=600)
    return done.returncode, done.stdout + done.stderr


def readme_examples(text):
    """(words, shown lines) of each "$ parayagi" block."""
    lines = text.splitlines()
    i = 0
    while i < len(lines):
        m = re.match(r"^( +)\$ parayagi (.*)$", lines[i])
        if not m:
            i += 1
            continue
        indent = m.group(1)
        command = m.group(2)
        while command.endswith("\\"):
            i += 1
            command = command[:-1] + " " + lines[i].strip()
        shown = []
        i += 1
        while i < len(lines) and (lines[i].startswith(indent) or lines[i] == "") \
                and not re.match(r"^ +\$ ", lines[i]):
            if lines[i] == "" and (i + 1 >= len(lines) or not lines[i + 1].startswith(indent)):
                break
            shown.append(lines[i][len(indent):])
            i += 1
        yield shlex.split(command), shown


def check_shown(words, shown, output):
    actual = [line.rstrip() for line in output.splitlines()]
    at = 0
    for line in shown:
        if line.strip() in ("...", ""):
            continue
        try:
            at = actual.index(line.rstrip(), at) + 1
        except ValueError:
            problems.append(f"parayagi {' '.join(words)}: does not show {line.strip()!r}")
            return


def band_rows(text):
    for m in re.finditer(r"^\| [^|]+ \| `(yagi [^`]+)` \| ([^|]+) \| ([^|]+) \| ([^|]+) \| "
                         r"F/B ([^,]+), SWR ([^|]+) \|", text, re.M):
        yield (shlex.split(m.group(1)), m.group(2), m.group(3), m.group(4), m.group(5),
               m.group(6))


def number(text):
    return float(re.search(r"[−-]?[0-9]+(?:\.[0-9]+)?", text).group(0).replace("−", "-"))


def decimals(text):
    value = re.search(r"[0-9]+(?:\.([0-9]+))?", text)
    return len(value.group(1) or "")


def check_band_row(row, directory):
    words, gain, fb, swr, worst_fb, worst_swr = row
    status, output = run(words + ["--format", "json"], directory)
    try:
        check = json.loads(output[:output.rindex("}") + 1])["check"]
    except (ValueError, KeyError):
        problems.append(f"parayagi {' '.join(words)}: no check in its JSON (status {status})")
        return
    steps = check["sweep"]
    figures = [(gain, check["gain_dbi"]), (fb, check["front_to_back_db"]),
               (swr, check["swr_50"]),
               (worst_fb, min(s["front_to_back_db"] for s in steps)),
               (worst_swr, max(s["swr_50"] for s in steps if s["swr_50"] is not None))]
    for quoted, value in figures:
        # Shown rounded half away from zero, as the program writes its figures.
        if abs(value - number(quoted)) > 0.5 * 10 ** -decimals(quoted) + 1e-9:
            problems.append(f"parayagi {' '.join(words)}: quotes {quoted.strip()}, gives {value}")


def page_examples(text):
    """(words, quoted numbers) of each command in the EXAMPLES section's .EX blocks."""
    section = re.split(r'^\.SH "?(?:BEISPIELE|EXAMPLES)"?$', text, flags=re.M)
    if len(section) < 2:
        return
    body = section[1].split("\n.SH")[0]
    for block in re.findall(r"^\.EX\n(.*?)^\.EE", body, re.M | re.S):
        lines = block.replace("\\-", "-").replace("\\e", "\\").splitlines()
        comment = ""
        i = 0
        while i < len(lines):
            line = lines[i]
            if line.startswith("#"):
                comment += " " + line[1:]
            elif line.startswith("parayagi "):
                command = line
                while command.endswith("\\"):
                    i += 1
                    command = command[:-1] + " " + lines[i].strip()
                quoted = re.findall(r"[−-]?[0-9]+,[0-9]+|[−-]?[0-9]+\.[0-9]+", comment)
                yield shlex.split(command[len("parayagi "):]), quoted
                comment = ""
            i += 1


with tempfile.TemporaryDirectory() as directory:
    for name, contents in FILES.items():
        with open(os.path.join(directory, name), "w", encoding="utf-8") as f:
            f.write(contents)
    text = open(readme, encoding="utf-8").read()
    for words, shown in readme_examples(text):
        status, output = run(words, directory)
        check_shown(words, shown, output)
    for row in band_rows(text):
        check_band_row(row, directory)
    for page in pages:
        for words, quoted in page_examples(open(page, encoding="utf-8").read()):
            status, output = run(words, directory)
            if status not in (0, 4):
                problems.append(f"{os.path.basename(page)}: parayagi {' '.join(words)} ends with "
                                f"status {status}: {output.strip().splitlines()[-1:]}")
            # A quoted figure is one of the output's, or one of them rounded as quoted.
            given = [(float(n.replace(",", ".")), len(n.replace(",", ".").split(".")[1]))
                     for n in re.findall(r"-?[0-9]+[.,][0-9]+", output)]
            for figure in quoted:
                value = float(figure.replace(",", ".").replace("−", "-"))
                places = len(figure.replace(",", ".").split(".")[1])
                if not any(d >= places and abs(g - value) <= 0.5 * 10 ** -places + 1e-9
                           for g, d in given):
                    problems.append(f"{os.path.basename(page)}: parayagi {' '.join(words)}: "
                                    f"quotes {figure}, which its output does not hold")

print("\n".join(problems) if problems else "every example gives what it quotes")
sys.exit(1 if problems else 0)
