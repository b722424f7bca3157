#!/usr/bin/python3
"""Every #include of src/ runs downward: app/ > reflector/, yagi/ > dialogue/ > platform/, and
the calculators never include each other. Usage: check_layers.py SRC_DIR"""
import pathlib
import re
import sys

ALLOWED = {
    "platform": {"platform"},
    "dialogue": {"dialogue", "platform"},
    "nec": {"nec", "dialogue", "platform"},
    "reflector": {"reflector", "dialogue", "platform"},
    "yagi": {"yagi", "nec", "dialogue", "platform"},
    "app": {"app", "reflector", "yagi", "nec", "dialogue", "platform"},
}
include = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/')
src = pathlib.Path(sys.argv[1])
wrong = []
for path in sorted(src.rglob("*")):
    if path.suffix not in (".h", ".cpp"):
        continue
    layer = path.relative_to(src).parts[0]
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        match = include.match(line)
        if match and match.group(1) not in ALLOWED.get(layer, set()):
            wrong.append(f"{path.relative_to(src)}:{number}: {layer}/ includes {match.group(1)}/")
print("\n".join(wrong) if wrong else "every include runs downward")
sys.exit(1 if wrong else 0)
