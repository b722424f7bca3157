#!/usr/bin/env python3
"""Writes the seed corpora: for program_fuzz the scripted sessions of the tests, as keys; for
the number targets a few words and values of the formatting and parsing tables.

Header (3 bytes): adapter index, video mode, printer byte (see program_fuzz.cpp); then the keys:
"\n" is Enter, b"\x00" + scan code an extended key, b"\x03" Ctrl-Break.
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
