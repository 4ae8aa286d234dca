#!/usr/bin/env python3
"""Lays out the three variants' level lists from a pacing plan.

tools/level_lists/lay_out_lists.py content [--write]   (without --write it prints the rows)

- rows 0-2: one family level each (they teach the puzzle);
- then blocks of three rows: [other], [family row], [other];
- an "other" slot introduces the next type alone while types remain to meet,
  spread over the first INTRO_ROWS rows; otherwise it replays a met type (its
  next, harder template), alone early on and as a mixed row of two later;
- a family row is a family level alone early on, later shared with a met type,
  and where a variant has family levels to spare, [family, other, family].
The variants differ only in their family levels (the A/B test's subject).
"""
import json, glob, os, sys, collections

content = sys.argv[1]
write = '--write' in sys.argv

# Easy to hard, and alternating kinds (drag, tap, swipe, guess, paint).
TYPE_ORDER = [
    'tap', 'image_guess', 'clean_picture', 'pexeso', 'maze', 'word_trace', 'swipe', 'make_up',
    'emoji_mix', 'selector', 'car', 'pop', 'outline_guess', 'sort', 'stop', 'shave',
    'memorize_it', 'emoji_table', 'path', 'differences', 'pin', 'suitcase',
]
# Ids whose names don't sort easy to hard.
EXPLICIT = {
    'clean_picture': ['clean_sunflowers', 'clean_kitten', 'clean_family', 'clean_lighthouse'],
    'make_up': ['makeup_rose', 'makeup_ruby', 'makeup_peach', 'makeup_plum'],
    'shave': ['shave_brown', 'shave_pirate', 'shave_wizard'],
    'sort': ['sort_hair', 'sort_glasses', 'sort_magic'],
}
ROWS = 72
INTRO_ROWS = 52

templates = collections.defaultdict(list)
for f in sorted(glob.glob(os.path.join(content, 'levels/templates/*.json'))):
    builder = json.load(open(f))['builder']
    templates[builder].append(os.path.basename(f)[:-5])
for b, ids in EXPLICIT.items():
    if b in templates:
        assert sorted(ids) == sorted(templates[b]), (b, templates[b])
        templates[b] = ids
unknown = set(templates) - set(TYPE_ORDER) - {'family', 'test_buttons'}
if unknown:
    sys.exit(f'no place in the plan for: {sorted(unknown)}')
types = [t for t in TYPE_ORDER if t in templates]


class Pool:
    """A type's templates in order; a one-template type cycles its own layouts."""

    def __init__(self, ids):
        self.ids, self.next = ids, 0

    def take(self):
        id_ = self.ids[self.next % len(self.ids)]
        self.next += 1
        if self.next >= len(self.ids) and len(self.ids) > 1:
            self.next = 1  # after one pass the first, easiest layout stays behind
        return id_


def families(variant):
    plain = [i for i in templates['family'] if int(i.split('_')[1]) <= 26]
    halves = [i for i in templates['family'] if int(i.split('_')[1]) > 26]
    if variant == 0:
        return plain
    # Half-breed families take every fourth family level after the first
    # three; the second variant meets them three family levels later.
    out, h = list(plain[:3]), list(halves)
    rest = plain[3:]
    k = 0 if variant == 1 else 1
    while rest or h:
        if h and k % 4 == 0:
            out.append(h.pop(0))
        elif rest:
            out.append(rest.pop(0))
        else:
            out.append(h.pop(0))
        k += 1
    return out


def layout(variant):
    fam = families(variant)
    pools = {t: Pool(templates[t]) for t in types}
    rows = [[fam.pop(0)] for _ in range(3)]
    blocks = (ROWS - 3) // 3
    other_slots = 2 * blocks
    intro_slots = sum(1 for s in range(other_slots) if 3 + (s // 2) * 3 + (s % 2) * 2 < INTRO_ROWS)
    intro_at = {round(k * (intro_slots - 1) / max(len(types) - 1, 1)): t for k, t in enumerate(types)}
    met, last_seen = [], {}
    spare = len(fam) - blocks  # family levels beyond one per block

    def practice(n, row_index):
        # The met types seen longest ago, n of them.
        chosen = sorted(met, key=lambda t: last_seen.get(t, -1))[:n]
        for t in chosen:
            last_seen[t] = row_index
        return [pools[t].take() for t in chosen]

    for b in range(blocks):
        for slot in (0, 1, 2):
            row_index = len(rows)
            if slot == 1:
                late = row_index >= INTRO_ROWS // 2 and met
                if late and spare > 0 and b % 2 == 1 and len(fam) >= 2:
                    spare -= 1
                    rows.append([fam.pop(0)] + practice(1, row_index) + [fam.pop(0)])
                elif late and b % 2 == 0:
                    rows.append([fam.pop(0)] + practice(1, row_index))
                else:
                    rows.append([fam.pop(0)])
                continue
            s = 2 * b + (slot // 2)
            if s in intro_at:
                t = intro_at[s]
                met.append(t)
                last_seen[t] = row_index
                rows.append([pools[t].take()])
            else:
                rows.append(practice(2 if row_index >= INTRO_ROWS // 2 and len(met) >= 2 else 1, row_index))
    return rows


files = ['control.json', 'half_breeds_1.json', 'half_breeds_2.json']
for v, name in enumerate(files):
    rows = layout(v)
    text = '{\n  "MultiLevels": [\n' + ',\n'.join('    ' + json.dumps(r) for r in rows) + '\n  ]\n}\n'
    print(f'{name}: {len(rows)} rows, {sum(len(r) for r in rows)} sub-levels')
    if write:
        open(os.path.join(content, 'levels', name), 'w').write(text)
    else:
        for i, r in enumerate(rows):
            print(f'  {i:2} {r}')
