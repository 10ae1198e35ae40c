"""Builds an effect from its recipe: layers of gliding tones and coloured noise."""

import zlib
from dataclasses import dataclass

import numpy as np
from scipy import signal

import audio

# Each partial: its ratio to the pitch, its strength, and how much faster than the first it dies.
TIMBRES = {
    "sine": [(1, 1, 1)],
    "bell": [(1, 1, 1), (2, 0.2, 1.6), (2.76, 0.22, 2.5), (5.4, 0.06, 5)],
    "china": [(1, 1, 1), (1.59, 0.6, 1.3), (2.32, 0.45, 1.7), (3.1, 0.25, 2.4), (4.2, 0.1, 3)],
    "wood": [(1, 1, 1), (2.57, 0.3, 2.2), (4, 0.2, 3.5)],
    "reed": [(1, 1, 1), (2, 0.55, 1), (3, 0.35, 1.2), (4, 0.12, 1.4), (5, 0.06, 1.6)],
    "buzz": [(n, 1 / n**0.9 / (1 + (n / 14) ** 4), 1) for n in range(1, 25)],
}
CRACKS_PER_SECOND = 260
CRACK_DECAY = 0.0012  # seconds
NOISE_STRENGTH = 0.45  # about as loud as a tone of the same gain


@dataclass
class Layer:
    kind: str
    hz: list
    len: float
    at: float = 0
    gain: float = 0
    attack: float = 0
    decay: float = 0
    width: float = 1
    vibrato: tuple = (0, 0)
    flutter: tuple = (0, 0)
    times: float = 1
    every: float = 0
    step: float = 0
    scatter: float = 0
    spread: float = 0


def _parse(row):
    kind, *settings = row.split()
    values = {}
    for name, value in (setting.split("=") for setting in settings):
        numbers = [float(number) for number in value.replace(">", ",").split(",")]
        values[name] = numbers if name in ("hz", "vibrato", "flutter") else numbers[0]
    return Layer(kind, **values)


def _pitch(layer, time, semitones):
    octaves = np.interp(time, np.linspace(0, layer.len, len(layer.hz)), np.log2(layer.hz))
    rate, depth = layer.vibrato
    return 2 ** (octaves + (semitones + depth * np.sin(2 * np.pi * rate * time)) / 12)


def _dying(layer, time, haste=1):
    return np.exp(-time * haste / layer.decay) if layer.decay else 1


def _tone(layer, time, semitones):
    pitch = _pitch(layer, time, semitones)
    phase = 2 * np.pi * np.cumsum(pitch) / audio.RATE
    return sum(strength * np.sin(ratio * phase) * _dying(layer, time, haste)
               for ratio, strength, haste in TIMBRES[layer.kind] if ratio * pitch.max() < audio.RATE / 2)


def _noise(layer, time, semitones, random):
    noise = random.standard_normal(len(time))
    if layer.kind == "crackle":
        cracks = (random.random(len(time)) < CRACKS_PER_SECOND / audio.RATE) * random.uniform(0.2, 1, len(time))
        noise *= signal.lfilter([1], [1, -np.exp(-1 / (CRACK_DECAY * audio.RATE))], cracks)
    window = min(512, len(time) // 2 * 2)
    hertz, moments, spectrum = signal.stft(noise, audio.RATE, nperseg=window)
    octaves_off = np.log2(np.maximum(hertz, 1)[:, None] / _pitch(layer, moments, semitones))
    noise = signal.istft(spectrum * np.exp(-2 * (octaves_off / layer.width) ** 2), nperseg=window)[1][: len(time)]
    return NOISE_STRENGTH * noise / noise.std() * _dying(layer, time)


def _stroke(layer, semitones, random):
    time = np.arange(audio.count(layer.len)) / audio.RATE
    is_noise = layer.kind in ("noise", "crackle")
    samples = _noise(layer, time, semitones, random) if is_noise else _tone(layer, time, semitones)
    rate, depth = layer.flutter
    samples *= audio.amplitude(layer.gain) * (1 - depth * np.sin(np.pi * rate * time) ** 2)
    if layer.decay:
        return audio.fade(samples, layer.attack or 0.002, layer.len / 4)
    return audio.fade(samples, layer.attack or layer.len * 0.3, layer.attack or layer.len * 0.5)


def _mix(effect):
    heading, *rows = effect.text.splitlines()
    random = np.random.default_rng(zlib.crc32(effect.name.encode()))
    strokes = []
    for layer in map(_parse, rows):
        for index in range(int(layer.times)):
            start = layer.at + layer.every * (index + (layer.scatter * random.uniform(-0.5, 0.5) if index else 0))
            semitones = layer.step * index + layer.spread * random.uniform(-1, 1)
            strokes.append((audio.count(start), _stroke(layer, semitones, random)))
    mix = np.zeros(max(start + len(samples) for start, samples in strokes))
    for start, samples in strokes:
        mix[start : start + len(samples)] += samples
    return audio.set_level(mix, audio.VOICE_LEVEL + float(heading.split()[1]))


def render(effects):
    """Yields each effect with its samples."""
    return ((effect, _mix(effect)) for effect in effects)
