"""Levels, edges and files. Samples are floats from -1 to 1 at RATE."""

import subprocess

import numpy as np
import soundfile
from scipy import ndimage, signal

RATE = 32000
VOICE_LEVEL = -19  # dB below full scale; effects and tunes are set against it
CEILING = 0.79  # -2 dB: room for the encoder's overshoot
OGG_QUALITY = 3
FRAME = RATE // 100
PAUSE_DEPTH = 25  # dB below the loudest frame at which a frame stops counting towards the level
SILENCE_DEPTH = 40  # dB below the loudest frame at which a frame is silence


def count(seconds):
    return round(seconds * RATE)


def amplitude(decibels):
    return 10 ** (decibels / 20)


def read(file):
    samples, rate = soundfile.read(file)
    return samples if rate == RATE else signal.resample_poly(samples, RATE, rate)


def write(file, samples):
    file.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(
        ["oggenc", "--quiet", "--raw", f"--raw-chan={samples.ndim}", f"--raw-rate={RATE}",
         f"--quality={OGG_QUALITY}", "--serial=1", f"--output={file}", "-"],
        input=np.round(samples * 32767).astype("<i2").tobytes(), check=True)


def frame_levels(samples):
    frames = samples[: len(samples) // FRAME * FRAME].reshape(len(samples) // FRAME, -1)
    return 10 * np.log10(np.mean(frames**2, axis=1) + 1e-12)


def level(samples):
    """Mean power in dB, pauses left out."""
    levels = frame_levels(samples)
    return 10 * np.log10(np.mean(10 ** (levels[levels > levels.max() - PAUSE_DEPTH] / 10)))


def audible_span(samples):
    levels = frame_levels(samples)
    audible = np.flatnonzero(levels > levels.max() - SILENCE_DEPTH)
    return audible[0] * FRAME, (audible[-1] + 1) * FRAME


def fade(samples, rise, fall):
    time = np.arange(len(samples)) / RATE
    ramp = np.minimum(time / rise, time[::-1] / fall).clip(0, 1)
    return samples * np.sin(ramp * np.pi / 2) ** 2


def limit(samples):
    """Turns the sound down smoothly around any peak above the ceiling."""
    needed = CEILING / np.maximum(np.abs(samples), CEILING)
    held = ndimage.minimum_filter1d(needed, 2 * FRAME + 1)
    return samples * ndimage.uniform_filter1d(held, FRAME + 1)


def set_level(samples, decibels):
    for _ in range(3):  # limiting takes a little of the level away again
        samples = limit(samples * amplitude(decibels - level(samples)))
    return samples
