#!/usr/bin/python3
"""The design files --save writes against docs/design.schema.json, each read back by --design
to the same bytes, and the results of a design read from a file against
docs/results.schema.json. Usage: check_design_json.py PROGRAM DESIGN_SCHEMA RESULTS_SCHEMA"""
import json
import os
import subprocess
import sys
import tempfile

import jsonschema

program, design_schema_file, results_schema_file = sys.argv[1:4]
validators = {}
for name, path in (("design", design_schema_file), ("results", results_schema_file)):
    with open(path, encoding="utf-8") as f:
        schema = json.load(f)
    jsonschema.Draft202012Validator.check_schema(schema)
    validators[name] = jsonschema.Draft202012Validator(schema)

CASES = [
    ["--frequency", "144.3", "--elements", "6"],
    ["--frequency", "432.2", "--elements", "10", "--element-diameter", "8", "--boom-diameter",
     "15", "--mounting", "through", "--boom-overhang", "50"],
    ["--frequency", "1296.2", "--elements", "20", "--method", "dl6wu"],
    ["--frequency", "144.3", "--elements", "5", "--match", "gamma"],
]

failures = 0
with tempfile.TemporaryDirectory() as directory:
    first, second = os.path.join(directory, "a.json"), os.path.join(directory, "b.json")
    for case in CASES:
        done = subprocess.run([program, "yagi", *case, "--save", first], capture_output=True,
                              check=False)
        if done.returncode not in (0, 4):
            sys.exit(f"{case}: status {done.returncode}: {done.stderr.decode()}")
        with open(first, encoding="utf-8") as f:
            design = json.load(f)
        for error in validators["design"].iter_errors(design):
            print(f"{case}: {error.message} at {list(error.absolute_path)}")
            failures += 1
        done = subprocess.run([program, "yagi", "--design", first, "--save", second, "--format",
                               "json"], capture_output=True, check=False)
        if done.returncode not in (0, 4):
            sys.exit(f"{case} loaded: status {done.returncode}: {done.stderr.decode()}")
        for error in validators["results"].iter_errors(json.loads(done.stdout)):
            print(f"{case} loaded: {error.message} at {list(error.absolute_path)}")
            failures += 1
        with open(first, "rb") as a, open(second, "rb") as b:
            if a.read() != b.read():
                print(f"{case}: saved again, the design file differs")
                failures += 1
if failures:
    sys.exit(1)
print(f"{len(CASES)} design files valid against the schema and read back to the same bytes")
