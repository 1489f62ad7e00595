#!/usr/bin/env python3
"""Finds the program's recordings in a recording of the sound server's output.

usage: sound_match.py WAVDIR RECORDING EXPECTED

WAVDIR holds the built recordings (NAME.wav); RECORDING is raw signed 16-bit mono at their rate;
EXPECTED is the sounds asked for, in order, separated by spaces. Every sound in the recording
is matched against every recording by correlation from its first sample: "whole" when the
normalised correlation over the recording's full length is high and its energy is all there.
Prints asked, heard and whole; exits 0 only when the sounds heard are the ones asked, in order,
each whole.
"""
import array
import operator
import os
import sys
import wave

THRESHOLD = 200     # a sample louder than this is sound (the null sink's silence is zero)
GAP = 0.1           # this much silence ends a sound that was not matched whole
WHOLE = 0.9         # normalised correlation over the whole recording
QUARTER = 0.6       # each audible quarter: its correlation times its energy ratio (at most 1)
SLACK = 40          # samples either side of the aligned onsets looked at


def load_wave(path):
    with wave.open(path, "rb") as w:
        if w.getsampwidth() != 2 or w.getnchannels() != 1:
            sys.exit(f"{path}: not 16-bit mono")
        rate = w.getframerate()
        samples = array.array("h", w.readframes(w.getnframes()))
    if sys.byteorder != "little":
        samples.byteswap()
    return rate, samples


def onset(x, start, end=None):
    """The first index from start where a sample is louder than THRESHOLD, or -1."""
    end = len(x) if end is None else min(end, len(x))
    block = 512
    i = start
    while i < end:
        chunk = x[i:min(i + block, end)]
        if max(chunk) > THRESHOLD or min(chunk) < -THRESHOLD:
            for j, v in enumerate(chunk):
                if v > THRESHOLD or v < -THRESHOLD:
                    return i + j
        i += block
    return -1


def dot(a, b):
    return sum(map(operator.mul, a, b))


def match(x, at, t, t_onset):
    """(correlation, worst quarter, start) of template t placed with its onset near `at`: the
    correlation over its full length, and the lowest of its audible quarters' correlation times
    energy ratio (a sound cut short, or faded, has a quarter that is missing)."""
    head = t[t_onset:t_onset + 441]
    hh = dot(head, head)
    quick, start = -2.0, 0
    for d in range(-SLACK, SLACK + 1):
        s = at - t_onset + d
        if s < 0 or s + len(t) > len(x):
            continue
        seg = x[s + t_onset:s + t_onset + len(head)]
        ss = dot(seg, seg)
        q = dot(seg, head) / (ss * hh) ** 0.5 if ss else 0.0
        if q > quick:
            quick, start = q, s
    if quick < 0.5:
        return (quick, 0.0, start)
    span = x[start:start + len(t)]
    rho = corr(span, t)
    worst = 2.0
    n = len(t) // 4
    for k in range(4):
        tq, xq = t[k * n:(k + 1) * n], span[k * n:(k + 1) * n]
        te = dot(tq, tq)
        if te < n * 30 * 30:
            continue  # too quiet to tell
        ratio = dot(xq, xq) / te
        worst = min(worst, corr(xq, tq) * min(ratio, 1 / ratio if ratio else 0.0))
    return (rho, worst, start)


def corr(a, b):
    aa, bb = dot(a, a), dot(b, b)
    return dot(a, b) / (aa * bb) ** 0.5 if aa and bb else 0.0


def burst_end(x, at, rate):
    """The end of the sound starting at `at`: the first run of GAP seconds of silence."""
    gap = int(GAP * rate)
    i = at
    while True:
        nxt = onset(x, i + 1, i + 1 + gap)
        if nxt < 0:
            return i + 1
        i = nxt


def main():
    wavdir, recording, expected = sys.argv[1], sys.argv[2], sys.argv[3].split()
    templates = {}
    rate = None
    for name in expected:
        if name not in templates:
            rate, t = load_wave(os.path.join(wavdir, name + ".wav"))
            templates[name] = (t, onset(t, 0))
    # Every recording the program has can be heard, not only the ones asked for.
    for f in sorted(os.listdir(wavdir)):
        name = f[:-4]
        if f.endswith(".wav") and name not in templates:
            rate, t = load_wave(os.path.join(wavdir, f))
            templates[name] = (t, onset(t, 0))
    x = array.array("h")
    with open(recording, "rb") as f:
        x.frombytes(f.read())
    if sys.byteorder != "little":
        x.byteswap()
    heard = []  # (name or None, whole, seconds)
    pos = 0
    while True:
        at = onset(x, pos)
        if at < 0:
            break
        scores = sorted(((match(x, at, t, o), n) for n, (t, o) in templates.items()),
                        reverse=True)
        (rho, worst, start), name = scores[0]
        whole = rho >= WHOLE and worst >= QUARTER
        heard.append((name, whole, at / rate, rho, worst))
        pos = start + len(templates[name][0]) if whole else burst_end(x, at, rate)
    for name, whole, sec, rho, worst in heard:
        print(f"  {sec:8.3f} s  {name:9s} {'whole' if whole else 'PART '}  correlation {rho:.3f}"
              f"  worst quarter {worst:.2f}")
    # The asked-for sequence against the one heard.
    names = [h[0] if h[1] else "part-of-" + h[0] for h in heard]
    i = 0
    ok = True
    asked = 0
    for name in expected:
        asked += 1
        if i < len(names) and names[i] == name:
            i += 1
            continue
        ok = False
        print(f"  missing or not whole: {name} (asked as sound {asked})")
        # Resynchronise on the next whole one of this name, if any.
        while i < len(names) and names[i] != name:
            i += 1
        if i < len(names):
            i += 1
    if i < len(names):
        ok = False
        print(f"  heard but not asked for: {' '.join(names[i:])}")
    whole = sum(1 for h in heard if h[1])
    print(f"asked {asked} heard {len(heard)} whole {whole}")
    return 0 if ok and whole == len(heard) == asked else 1


if __name__ == "__main__":
    sys.exit(main())
