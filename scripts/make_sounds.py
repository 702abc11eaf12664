#!/usr/bin/env python3
"""Writes the game's short synthesized sound clips to assets/Sounds/ (16-bit mono WAV).

Run again after changing a recipe; the output is deterministic. The clips are our own
synthesis and carry no licence restrictions.
"""
import math
import os
import struct
import sys
import wave

RATE = 22050


def tone(freq, seconds, volume=0.5, attack=0.005, decay=None, shape="sine", sweep=0.0):
    """A tone with a short attack and an exponential decay; `sweep` bends the pitch (Hz per second)."""
    n = int(RATE * seconds)
    decay = decay if decay is not None else seconds / 4
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq + sweep * t
        phase += 2 * math.pi * f / RATE
        if shape == "square":
            v = 1.0 if math.sin(phase) >= 0 else -1.0
        elif shape == "triangle":
            v = 2 / math.pi * math.asin(math.sin(phase))
        else:
            v = math.sin(phase)
        env = min(1.0, t / attack) * math.exp(-t / decay)
        out.append(v * env * volume)
    return out


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def mix(*tracks):
    length = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(length)]


def noise_burst(seconds, volume=0.3, seed=7):
    state = seed
    out = []
    n = int(RATE * seconds)
    for i in range(n):
        state = (1103515245 * state + 12345) & 0x7FFFFFFF
        v = state / 0x3FFFFFFF - 1.0
        out.append(v * volume * math.exp(-i / (n / 5)))
    return out


def clip_btn_click():
    return tone(1800, 0.05, 0.45, attack=0.001, decay=0.01, shape="triangle")


def clip_coin():
    return tone(988, 0.07, 0.4, decay=0.05, shape="square") + tone(1319, 0.25, 0.4, decay=0.08, shape="square")


def clip_unlock():
    notes = [523, 659, 784, 1047]
    return sum((tone(f, 0.09, 0.4, decay=0.06, shape="triangle") for f in notes), [])


def clip_level_up():
    notes = [392, 523, 659, 784, 1047]
    body = sum((tone(f, 0.08, 0.35, decay=0.07, shape="square") for f in notes), [])
    return body + tone(1047, 0.4, 0.35, decay=0.15, shape="square")


def clip_cash_register():
    bell = mix(tone(2093, 0.5, 0.35, decay=0.15), tone(2637, 0.5, 0.2, decay=0.12))
    return noise_burst(0.06) + silence(0.02) + bell


CLIPS = {
    "btnClick": clip_btn_click,
    "coin": clip_coin,
    "unlock": clip_unlock,
    "levelUp": clip_level_up,
    "cashRegister": clip_cash_register,
}


def write(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples)
        w.writeframes(frames)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "assets", "Sounds")
    os.makedirs(folder, exist_ok=True)
    for name, make in CLIPS.items():
        write(os.path.join(folder, name + ".wav"), make())
        print(os.path.join(folder, name + ".wav"))


if __name__ == "__main__":
    main()
