#!/usr/bin/env python3
"""Lowers each first star of Assets/Sheets/levels.csv to what steady play reaches under nearly every seed.

Reads the scores of scripts/play_every_level.sh (build/release/every_level.txt, or the files given, played under seeds
that the every-level gate does not use: 5001-5003, and online 5004-5008 besides). For each level and number of players
that was played steadily without upgrades (three players: online beside two AI chefs), the first star is at most 90 %
of the lowest score over the seeds, on a multiple of five. A score below half the median of its level's other seeds
is a stall, not a measure, and is left out. Four and five players are lowered in proportion, between two and six. The other stars stay, and
so does a first star that is already lower. Prints, for the notes in docs/content.md, a line for each level:
    level  lowest and median steady scores for 1, 2, 3 and 6 players  first stars for 1 to 6 players
Then run potluck-import.
    scripts/first_stars.py [SCORES...]
"""
import collections, statistics, sys

SHEET = "Assets/Sheets/levels.csv"
scores = collections.defaultdict(list)  # (level, players): steady scores, one a seed
for path in sys.argv[1:] or ["build/release/every_level.txt"]:
    for line in open(path):
        level, way, players, speed, upgraded, seed, score = line.split()[:7]
        if float(speed) == 1 and upgraded == "0":
            scores[(level, int(players))].append(int(score))


def measured(level, players):
    played = scores.get((level, players))
    if not played:
        return None
    kept = [s for s in played if len(played) < 2 or s * 2 >= statistics.median(played)]
    return min(kept), statistics.median(played)


def ceiling(low):
    return max(5, int(low * 0.9) // 5 * 5)


rows = [line.rstrip("\n").split(",") for line in open(SHEET)]
header = rows[0]
column = {name: header.index(name) for name in ("UniqueID", "Players", "Star0", "Star1")}
level = None
first = {}  # level: {players: row}
for row in rows[1:]:
    if len(row) <= column["Star0"]:
        continue
    level = row[column["UniqueID"]] or level
    if row[column["Players"]].endswith("P") and level and not level.startswith("PL"):
        first.setdefault(level, {})[int(row[column["Players"]][0])] = row

for level, sets in first.items():
    before = {players: int(row[column["Star0"]]) for players, row in sets.items()}
    star = dict(before)
    for players in (1, 2, 3, 6):
        found = measured(level, players)
        if found:
            star[players] = min(star[players], ceiling(found[0]))
    for players in (4, 5):  # lowered as much as their neighbours, in proportion
        two, six = star[2] / before[2], star[6] / before[6]
        share = two + (six - two) * (players - 2) / 4
        if share < 1:
            star[players] = int(before[players] * share) // 5 * 5
    for players, row in sets.items():
        star[players] = min(star[players], int(row[column["Star1"]]) - 5)
        row[column["Star0"]] = str(star[players])
    figures = []
    for players in (1, 2, 3, 6):
        found = measured(level, players)
        figures.append(f"{found[0]}/{found[1]:g}" if found else "-")
    print(level, *figures, *(star[p] for p in range(1, 7)))

with open(SHEET, "w") as sheet:
    sheet.writelines(",".join(row) + "\n" for row in rows)
