"""Turns lines of the voice scripts into finished clips."""

import numpy as np
from scipy import signal

import audio
import festival
import letter_sounds
import russian

# Read after an English lead-in and cut off, so that the voice does not fall. Its "t" begins with silence.
SEQUEL = " two."
VOICELESS_LEVEL = -1.5  # dB: a hiss seems louder than a vowel of the same power
MARGIN = (0.01, 0.04)  # seconds of silence before and after: the breath between chained clips
RUMBLE_FILTER = signal.butter(2, 70, "highpass", fs=audio.RATE, output="sos")


def _has_sequel(line):
    return line.leads_on and line.language == "en"


def takes(language, lines):
    texts = [line.spoken.removesuffix("...") + SEQUEL if _has_sequel(line) else line.spoken for line in lines]
    return festival.read_aloud(language, texts)


def _speech(line, take):
    if line.sound:
        return letter_sounds.extract(take, line.language, line.sound)
    if line.language == "ru":
        take = russian.intone(take)
    spoken = take.spoken
    if _has_sequel(line):
        spoken = [phoneme for phoneme in spoken if phoneme.word_id != spoken[-1].word_id]
    start, end = max(spoken[0].start - 0.02, 0), spoken[-1].end + (0.015 if _has_sequel(line) else 0.05)
    return audio.fade(take.samples[audio.count(start) : audio.count(end)], 0.015, 0.035)


def _finish(line, samples):
    samples = signal.sosfilt(RUMBLE_FILTER, samples)
    samples = audio.fade(samples[slice(*audio.audible_span(samples))], 0.003, 0.01)
    is_hiss = line.sound and letter_sounds.is_voiceless(line.sound)
    samples = np.pad(samples, [audio.count(seconds) for seconds in MARGIN])
    return audio.set_level(samples, audio.VOICE_LEVEL + (VOICELESS_LEVEL if is_hiss else 0))


def render(lines):
    """Yields each line with its samples."""
    for language in sorted({line.language for line in lines}):
        own = [line for line in lines if line.language == language]
        for line, take in zip(own, takes(language, own)):
            yield line, _finish(line, _speech(line, take))
