#!/usr/bin/env python3
"""Writes the seed corpora: for program_fuzz the scripted sessions of the tests, as keys; for
the number targets a few words and values of the formatting and parsing tables; for the design
files one of each format (the first byte: 0 design file, 1 CSV, 2 NEC-2 deck).

Header (3 bytes): adapter index, video mode, printer byte (see program_fuzz.cpp); then the keys:
"\n" is Enter, b"\x00" + scan code an extended key, b"\x03" Ctrl-Break.
For command_line_fuzz: the input file's bytes, 0x01, then the argument words, each ended by 0x00.
Run from anywhere: python3 fuzz/make_seeds.py
"""
import struct
from pathlib import Path

VGA, HERC, NONE = 0, 1, 10
COLOUR, MONO, NO_GROUP = 3, 7, 12
PRINTER_OK = 0
PRINTER_FULL_MID_REPORT = 0x21  # out of paper after 128 bytes
F1, UP = b"\x00\x3b", b"\x00\x48"

SEEDS = {
    "menu_zero": (VGA, COLOUR, PRINTER_OK, b"0\n"),
    "exit_box_then_yes": (VGA, COLOUR, PRINTER_OK, b"3\nN" + b"-1\n" + F1 + b"99\nj"),
    "break_at_menu": (VGA, COLOUR, PRINTER_OK, b"12\x03"),
    "reflector_screen_gain": (VGA, COLOUR, PRINTER_OK,
                              b"1\n 1.2\n0.5\n1296\nSJJ0.8\n0.3\n2304\nSNNNJN"),
    "reflector_report": (VGA, COLOUR, PRINTER_OK, b"1\n 1.2\n0.5\n1296\nDNNJ"),
    "reflector_report_fails": (HERC, MONO, PRINTER_FULL_MID_REPORT, b"1\n 1.2\n0.5\n1296\nD"),
    "reflector_bad_entries": (VGA, COLOUR, PRINTER_OK,
                              b"1\n x\n1,2\n1.2.3\n1e40\n0\n0\n0\nS" + UP + b"NNJ"),
    "yagi_5_drawing": (VGA, COLOUR, PRINTER_OK, b"2\n 144\n5\nJ NJ"),
    "yagi_15_hercules": (HERC, MONO, PRINTER_OK, b"2\n 432\n15 2\nJ J\n50\n3\nN NJ"),
    "yagi_counts_refused": (VGA, NO_GROUP, PRINTER_OK, b"2\n 144\n2\n16\n-3\n1234\n9\nNNJ"),
    "no_adapter": (NONE, COLOUR, PRINTER_OK, b"1\n"),
}

WORDS = [b"0", b"-1", b"+32767", b"32768", b"$7FFF", b"1.5", b"-.5", b"1e38", b"2.9E-39", b"1,2"]

# value, width, decimals, capacity
REALS = [(1296.0, 10, 2, 8), (-0.05, 0, 3, 0), (1.7e38, 12, 0, 15), (123456789012.5, -1, 1, 5),
         (0.5, 6, 0, 3)]

DESIGNS = {
    "design_file": b"\x00" + b"""{"format_version": 1, "frequency_mhz": 144.3,
 "boom": {"diameter_mm": 20, "mounting": "through"}, "boom_overhang_mm": 30,
 "elements": [{"role": "reflector", "position_mm": 0, "length_mm": 1040, "diameter_mm": 6},
  {"role": "driven", "position_mm": 300, "length_mm": 990, "diameter_mm": 10},
  {"role": "director", "position_mm": 500, "length_mm": 940, "diameter_mm": 6}],
 "match": {"kind": "gamma", "velocity_factor": 0.66, "parts": {"rod_length_cm": 13}}}
""",
    "csv": b"\x01name;position_cm;length_cm;diameter_mm;role\nR;0;104;6;reflector\nS;30;99;10;\n"
           b"D1;50;94,5;6;director\n",
    "deck": b"\x02CM three\nCE\nGW 1 11 0 -0.52 0 0 0.52 0 0.003\nGW 2 11 0 -0.495 0.3 0 0.495 0.3 "
            b"0.005\nGW 3 11 0 -0.47 0.5 0 0.47 0.5 0.003\nGE 0\nLD 5 0 0 0 3.5E7\n"
            b"EX 0 2 6 0 1 0\nFR 0 1 0 0 144.3 0\nEN\n",
}

FIT = b"0,0\n10,0.52\n20,2.08\n30,4.69\n40,8.33\n50,13.02\n"
YAGI = ["yagi", "--frequency", "144", "--elements", "6"]
REFLECTOR = ["reflector", "--diameter", "1.2", "--focal-length", "0.5", "--frequency", "1296"]
# name: (input file, arguments)
COMMANDS = {
    "help": (b"", ["--help"]),
    "version": (b"", ["--version"]),
    "yagi_help": (b"", ["yagi", "--help"]),
    "yagi_text": (b"", YAGI),
    "yagi_json_dl6wu": (b"", ["yagi", "--frequency", "432", "--elements", "12", "--method", "dl6wu",
                             "--format", "json"]),
    "yagi_csv_boom": (b"", YAGI + ["--format", "csv", "--boom-diameter", "20", "--mounting",
                                   "through", "--element-diameter", "6"]),
    "yagi_nominal": (b"", YAGI + ["--nominal"]),
    "yagi_deck": (b"", YAGI + ["--nec", "yagi.nec"]),
    "yagi_deck_stdout": (b"", YAGI + ["--nec", "-"]),
    "yagi_analyse": (b"", YAGI + ["--analyse"]),
    "yagi_analyse_json": (b"", YAGI + ["--analyse", "--format", "json"]),
    "yagi_check": (b"", YAGI + ["--check"]),
    "yagi_check_band": (b"", YAGI + ["--check", "--band", "144:146"]),
    "yagi_plot_file": (b"", YAGI + ["--plot-file", "chart.png"]),
    "yagi_plot_swr_svg": (b"", YAGI + ["--plot", "swr", "--plot-file", "chart.svg"]),
    "yagi_match": (b"", YAGI + ["--match", "gamma", "--velocity-factor", "0.8"]),
    "yagi_folded": (b"", YAGI + ["--match", "folded-dipole"]),
    "yagi_tolerance": (b"", YAGI + ["--tolerance", "1", "--position-tolerance", "2", "--seed",
                                   "7"]),
    "yagi_optimise": (b"", YAGI + ["--optimise", "--evaluations", "20", "--min-fb", "15",
                                  "--max-swr", "2", "--free-boom"]),
    "reflector_text": (b"", REFLECTOR),
    "reflector_json": (b"", REFLECTOR + ["--format", "json", "--edge-taper", "12",
                                         "--surface-rms", "1", "--feed-diameter", "0.1"]),
    "reflector_depth_csv": (b"", ["reflector", "--diameter", "1.2", "--depth", "0.18",
                                  "--frequency", "10368", "--format", "csv"]),
    "reflector_template_svg": (b"", REFLECTOR + ["--template", "dish.svg", "--step", "5"]),
    "reflector_template_pdf": (b"", REFLECTOR + ["--template", "dish.pdf"]),
    "reflector_fit": (FIT, ["reflector", "--fit", "in", "--frequency", "10368"]),
    "reflector_fit_plot": (FIT, ["reflector", "--fit", "in", "--frequency", "10368",
                                 "--plot-file", "fit.pdf"]),
    "refused": (b"", ["yagi", "--frequency", "0,9", "--elements", "99"]),
}

root = Path(__file__).resolve().parent / "corpus"


def write(target, name, data):
    (root / target).mkdir(parents=True, exist_ok=True)
    (root / target / name).write_bytes(data)


for name, (adapter, mode, printer, keys) in SEEDS.items():
    write("program", name, bytes([adapter, mode, printer]) + keys)
for i, word in enumerate(WORDS):
    write("number_parse", f"word_{i}", word)
for i, (value, width, decimals, capacity) in enumerate(REALS):
    write("format_real", f"real_{i}", struct.pack("<db", value, width) + bytes([decimals, capacity]))
for name, text in DESIGNS.items():
    write("design_file", name, text)
for name, (contents, words) in COMMANDS.items():
    write("command_line", name, contents + b"\x01" + b"\x00".join(w.encode() for w in words))
