#!/usr/bin/env python3
"""Reads llvm-cov's JSON export and prints, per source file of src/, the functions that no test ran.

A template's copies count as one function: it ran if any copy did.
"""
import collections, json, subprocess, sys

report = json.load(sys.stdin)
ran = {}  # (file, line) -> (mangled name, whether it ran)
for data in report["data"]:
    for function in data["functions"]:
        if not function["filenames"] or not function["regions"]:
            continue
        key = (function["filenames"][0], function["regions"][0][0])
        name, before = ran.get(key, (function["name"], False))
        ran[key] = (name, before or function["count"] > 0)

unrun = sorted((file, line, name) for (file, line), (name, did) in ran.items() if not did)
mangled = "\n".join(name.split(":")[-1] for _, _, name in unrun)
readable = subprocess.run(["llvm-cxxfilt-19"], input=mangled, capture_output=True, text=True).stdout.splitlines()

by_file = collections.defaultdict(list)
for (file, line, _), name in zip(unrun, readable):
    by_file[file].append((line, name))
root = sys.argv[1] if len(sys.argv) > 1 else ""
for file in sorted(f for f in by_file if f.startswith(root + "src/")):
    print(f"{file.removeprefix(root)} ({len(by_file[file])})")
    for line, name in by_file[file]:
        print(f"  {line}: {name}")
