#!/usr/bin/python3
"""The JSON of real command runs against docs/results.schema.json, and the same numbers in
the CSV of the same run; the dish commands' runs in German and in English. Usage:
check_results_json.py PROGRAM SCHEMA"""
import csv
import io
import json
import math
import os
import subprocess
import sys
import tempfile

import jsonschema

program, schema_file = sys.argv[1], sys.argv[2]
with open(schema_file, encoding="utf-8") as f:
    schema = json.load(f)
jsonschema.Draft202012Validator.check_schema(schema)
validator = jsonschema.Draft202012Validator(schema)

# Measured points of a 90 cm dish with f 36 cm, read from both sides of the centre.
POINTS = tempfile.NamedTemporaryFile("w", suffix=".csv", delete=False)
POINTS.write("radius_cm,depth_cm\n" + "".join(f"{r},{r * r / 144 + 0.05 * (-1) ** r}\n"
                                               for r in range(-45, 46, 5)))
POINTS.close()
# Four points fix the curve: the surface's sigma is null with its reason.
FOUR = tempfile.NamedTemporaryFile("w", suffix=".csv", delete=False)
FOUR.write("-20,2.8\n0,0\n10,0.7\n30,6.2\n")
FOUR.close()

# An offset section of z = rho^2 / 200 (f 50 cm), its rim over the circle of 80 cm about
# y = 36 cm, measured turned 20 degrees about x; and six of its points, which fix it exactly.
SURFACE = tempfile.NamedTemporaryFile("w", suffix=".csv", delete=False)
SIX = tempfile.NamedTemporaryFile("w", suffix=".csv", delete=False)
SURFACE.write("x;y;z\n")
for i in range(60):
    r, t = 38 * math.sqrt((i % 6 + 0.5) / 6), i * 2.4
    x, y = r * math.cos(t), 36 + r * math.sin(t)
    z = (x * x + y * y) / 200
    row = f"{x};{y * math.cos(0.349) - z * math.sin(0.349)};{y * math.sin(0.349) + z * math.cos(0.349)}\n"
    SURFACE.write(row)
    if i < 6:
        SIX.write(row)
SURFACE.close()
SIX.close()
OFFSET = ["offset", "--width", "0.8", "--height", "0.85", "--depth", "0.075", "--frequency",
          "10489.5"]

CASES = [
    (["reflector", "--diameter", "0.9", "--depth", "0.140625", "--frequency", "10368",
      "--surface-rms", "0.5", "--feed-diameter", "0.05", "--step", "2"], None),
    # f/D 0.2: the feed model's figures are null with their reason.
    (["reflector", "--diameter", "1", "--focal-length", "0.2", "--frequency", "1296"], None),
    (["reflector", "--fit", POINTS.name, "--frequency", "10368", "--diameter", "0.9",
      "--plot-file", POINTS.name + ".svg"], None),
    (["reflector", "--diameter", "1.2", "--focal-length", "0.5", "--frequency", "1296"], None),
    # f/D 0.255: the best taper at its search limit, null; the builder's can.
    (["reflector", "--diameter", "0.9", "--focal-length", "0.2295", "--frequency", "10368",
      "--can-diameter", "20"], None),
    (["reflector", "--fit", FOUR.name, "--frequency", "10368"], None),
    (["reflector", "--diameter", "3", "--focal-length", "1", "--frequency", "10368"], None),
    (["yagi", "--frequency", "144", "--elements", "5"], None),
    (["yagi", "--frequency", "144.3", "--elements", "6", "--analyse"], None),
    (["yagi", "--frequency", "432.2", "--elements", "10", "--element-diameter", "8",
      "--boom-diameter", "15", "--mounting", "through", "--check"], None),
    (["yagi", "--frequency", "1296", "--elements", "15", "--nominal", "--check"], None),
    (["yagi", "--frequency", "1296.2", "--elements", "20", "--method", "dl6wu", "--check"], None),
    (["yagi", "--frequency", "144.3", "--elements", "6", "--check"], "/nonexistent"),
    (["yagi", "--frequency", "144.3", "--elements", "3", "--optimise", "--evaluations", "20",
      "--match", "hairpin", "--tolerance", "1"], None),
    (["yagi", "--frequency", "144.3", "--elements", "3", "--optimise", "--evaluations", "20",
      "--match", "gamma", "--tolerance", "1"], "/nonexistent"),
    (OFFSET, None),
    (OFFSET + ["--latitude", "52.52", "--longitude", "13.40", "--declination", "4.5",
               "--edge-taper", "12", "--surface-rms", "0.3", "--step", "10"], None),
    (["offset", "--width", "0.8", "--height", "0.865", "--fit", SURFACE.name, "--frequency",
      "10489.5", "--latitude", "-33.9", "--longitude", "18.4"], None),
    (["offset", "--width", "0.8", "--height", "0.865", "--fit", SIX.name, "--frequency",
      "10489.5"], None),
    (OFFSET + ["--feed", "helix", "--feed-frequency", "2400", "--sense", "left"], None),
    # nec2c not on the path: the helix is null with its reason.
    (OFFSET + ["--feed", "helix", "--feed-frequency", "2400"], "/nonexistent"),
    (["reflector", "--diameter", "0.6", "--focal-length", "0.3", "--frequency", "2400",
      "--feed", "helix"], None),
    # nec2c not on the path: the analysis is null with its reason.
    (["yagi", "--frequency", "144.3", "--elements", "6", "--analyse"], "/nonexistent"),
    (["yagi", "--frequency", "432.2", "--elements", "6", "--element-diameter", "8", "--nominal",
      "--check"], None),
    (["yagi", "--frequency", "144.3", "--elements", "6", "--element-diameter", "6", "--match",
      "hairpin", "--check"], None),
]
# The CSV of a nested table (--table): its columns named by their path in the JSON.
TABLES = {("yagi", "--frequency", "432.2", "--elements", "6", "--element-diameter", "8",
           "--nominal", "--check"): "check.sweep"}


# The locale each language is chosen by; none need be installed.
LOCALES = {"de": "de_DE.UTF-8", "en": "en_US.UTF-8"}


def run(arguments, path, form, more=(), language="de"):
    env = {k: v for k, v in os.environ.items() if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES")}
    env["LANG"] = LOCALES[language]
    if path is not None:
        env["PATH"] = path
    done = subprocess.run([program, *arguments, "--format", form, *more], capture_output=True,
                          env=env, check=False)
    if done.returncode not in (0, 3, 4):
        sys.exit(f"{arguments}: status {done.returncode}: {done.stderr.decode()}")
    return done.stdout.decode("utf-8")


def flat(document, prefix=""):
    """The scalars of a JSON object as the CSV names them: nested keys joined by dots."""
    values = {}
    for key, value in document.items():
        if isinstance(value, dict):
            values.update(flat(value, prefix + key + "."))
        elif isinstance(value, list) and all(isinstance(word, str) for word in value):
            values[prefix + key] = "; ".join(value)  # problems, warnings
        elif not isinstance(value, list) and not key.endswith("_reason") and key not in (
                "format_version", "calculator", "language"):
            values[prefix + key] = value
    return values


def same(field, value):
    if value is None:
        return field == ""
    if isinstance(value, bool):
        return field == ("true" if value else "false")
    if isinstance(value, (int, float)):
        return float(field) == float(value)
    return field == value


failures = 0
runs = [(arguments, path, language) for arguments, path in CASES
        for language in (("de", "en") if arguments[0] in ("reflector", "offset") else ("de",))]
for arguments, path, language in runs:
    document = json.loads(run(arguments, path, "json", language=language))
    for error in validator.iter_errors(document):
        print(f"{arguments} ({language}): {error.message} at {list(error.absolute_path)}")
        failures += 1
    if document.get("language") != language:
        print(f"{arguments}: language {document.get('language')!r}, the locale asked for {language}")
        failures += 1
    nested = TABLES.get(tuple(arguments))
    more = ("--table", nested.split(".")[-1]) if nested else ()
    records = list(csv.reader(io.StringIO(run(arguments, path, "csv", more, language))))
    header, rows = records[0], records[1:]
    if nested:
        table = document
        for key in nested.split("."):
            table = table[key]
    else:
        table = next(v for v in document.values()
                     if isinstance(v, list) and v and isinstance(v[0], dict))
    column = (nested + ".") if nested else ""
    scalars = flat(document)
    if len(rows) != len(table):
        print(f"{arguments}: {len(rows)} CSV records for {len(table)} JSON rows")
        failures += 1
    for record, row in zip(rows, table):
        for name, field in zip(header, record):
            own = name[len(column):] if name.startswith(column) else None
            value = row[own] if own in row else scalars.get(name, "missing")
            if not same(field, value):
                print(f"{arguments}: CSV {name} = {field!r}, JSON {value!r}")
                failures += 1
os.unlink(POINTS.name)
os.unlink(POINTS.name + ".svg")
os.unlink(FOUR.name)
os.unlink(SURFACE.name)
os.unlink(SIX.name)
if failures:
    sys.exit(1)
print(f"{len(runs)} runs valid against the schema, CSV equal to JSON")
