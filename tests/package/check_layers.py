#!/usr/bin/python3
"""Every #include of src/ runs downward: app/ > reflector/, offset/, yagi/ > feeds/ > nec/ >
dialogue/ > platform/; the calculators never include each other; inside a calculator the sub-folders run
downward too (the old dialogue at the bottom, the entry points on top, which nothing below
includes); and outside nec/ the engine is reached through its interface, not its runner.
Usage: check_layers.py SRC_DIR"""
import pathlib
import re
import sys

ALLOWED = {
    "platform": {"platform"},
    "dialogue": {"dialogue", "platform"},
    "nec": {"nec", "dialogue", "platform"},
    "feeds": {"feeds", "nec", "dialogue", "platform"},
    "reflector": {"reflector", "feeds", "nec", "dialogue", "platform"},
    "offset": {"offset", "feeds", "nec", "dialogue", "platform"},
    "yagi": {"yagi", "nec", "dialogue", "platform"},
    "app": {"app", "reflector", "offset", "yagi", "feeds", "nec", "dialogue", "platform"},
}
# Inside each calculator: which of its sub-folders a sub-folder may include. The top (the
# calculator's entry points: its dialogue and its command) may include any of them. A Yagi's
# matching network is part of its design, so the check can judge the antenna with it; fitting
# the network with nec2c is tuning.
INSIDE = {
    "reflector": {
        "dialogue": {"dialogue"},
        "dish": {"dish", "dialogue"},
        "results": {"results", "dish", "dialogue"},
    },
    "offset": {
        "geometry": {"geometry"},
        "aperture": {"aperture", "geometry"},
        "pointing": {"pointing"},
        "results": {"results", "aperture", "geometry", "pointing"},
    },
    "yagi": {
        "dialogue": {"dialogue"},
        "design": {"design", "dialogue"},
        "check": {"check", "design", "dialogue"},
        "tuning": {"tuning", "check", "design", "dialogue"},
        "files": {"files", "tuning", "check", "design", "dialogue"},
        "results": {"results", "tuning", "check", "design", "dialogue"},
        "sheet": {"sheet", "results", "tuning", "check", "design", "dialogue"},
    },
}
# The runner of nec2c itself; everything else runs the engine through nec/model_run.h.
ENGINE_INSIDE = {"nec/nec_run.h"}

include = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/([^"]+)"')
src = pathlib.Path(sys.argv[1])
wrong = []
for path in sorted(src.rglob("*")):
    if path.suffix not in (".h", ".cpp"):
        continue
    parts = path.relative_to(src).parts
    layer = parts[0]
    sub = parts[1] if len(parts) > 2 else None  # None: the calculator's top
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        match = include.match(line)
        if not match:
            continue
        where = f"{path.relative_to(src)}:{number}"
        target, rest = match.group(1), match.group(2)
        if target not in ALLOWED.get(layer, set()):
            wrong.append(f"{where}: {layer}/ includes {target}/")
        elif f"{target}/{rest}" in ENGINE_INSIDE and layer != "nec":
            wrong.append(f"{where}: {layer}/ includes the engine's runner {target}/{rest}")
        elif target == layer and layer in INSIDE:
            target_sub = rest.split("/")[0] if "/" in rest else None
            if target_sub is None and sub is not None:
                wrong.append(f"{where}: {layer}/{sub}/ includes the top of {layer}/")
            elif sub is not None and sub not in INSIDE[layer]:
                wrong.append(f"{where}: {layer}/{sub}/ is no sub-folder the layers know")
            elif sub is not None and target_sub not in INSIDE[layer][sub]:
                wrong.append(f"{where}: {layer}/{sub}/ includes {layer}/{target_sub}/")
print("\n".join(wrong) if wrong else "every include runs downward")
sys.exit(1 if wrong else 0)
