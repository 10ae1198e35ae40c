"""Cuts a letter's sound out of a word and holds it as a teacher would: "mmm", not "em" or "muh"."""

import numpy as np
from scipy import signal

import audio
import praat

HISSED = {"f", "h", "hh", "s", "sh", "sch"}
BURSTS = {"p", "t", "k", "c", "ch"}
# These cannot be heard without the first moment of the vowel after them.
RELEASED = {"b", "d", "g", "jh", "w", "y"}

HOLD = 0.4  # seconds
GLIDE = 0.14  # seconds of the first of two sounds, as in Я
RELEASE = 0.08  # seconds of vowel
MELODY = (2.5, -2)  # semitones, from start to end
TRILL_RATE = 26  # taps a second in a rolled Russian Р


def is_voiceless(names):
    return set(names) <= HISSED | BURSTS


def _find(take, names):
    spoken = [phoneme.name for phoneme in take.phonemes]
    for index in reversed(range(len(spoken))):
        if spoken[index : index + len(names)] == names:
            return slice(index, index + len(names))
    raise SystemExit(f"/{' '.join(names)}/ is not among the phonemes {' '.join(spoken)}")


def _cut(take, start, end):
    return take.samples[audio.count(start) : audio.count(end)]


def _hiss(take, phoneme):
    """Fresh noise with the phoneme's spectrum; stretched noise would buzz."""
    margin = phoneme.length / 5
    hertz, power = signal.welch(_cut(take, phoneme.start + margin, phoneme.end - margin), audio.RATE, nperseg=256)
    power[hertz < 500] = 0  # the hum of the neighbouring vowels
    bins = np.fft.rfftfreq(audio.count(HOLD), 1 / audio.RATE)
    phases = np.exp(2j * np.pi * np.random.default_rng(1).random(len(bins)))
    noise = np.fft.irfft(np.sqrt(np.interp(bins, hertz, power)) * phases)
    return audio.fade(noise / noise.std(), 0.04, 0.12)


def _voiceless(take, phonemes):
    pieces = []
    for phoneme in phonemes:
        if phoneme.name in HISSED:
            pieces.append(_hiss(take, phoneme))
        else:
            burst = _cut(take, phoneme.start + phoneme.length / 4, phoneme.end)
            pieces.append(audio.fade(burst / burst.std(), 0.005, 0.02))
    return np.concatenate(pieces)


def _voiced(take, language, span):
    phonemes = take.phonemes[span]
    is_released = phonemes[-1].name in RELEASED
    lengths = [phoneme.length for phoneme in take.phonemes]
    if not is_released:
        lengths[span] = [GLIDE] * (len(phonemes) - 1) + [HOLD]
    take = praat.reshape(take, language, lengths, zip((phonemes[0].start, phonemes[-1].end), MELODY))
    start, end = take.phonemes[span][0].start, take.phonemes[span][-1].end
    if is_released:
        return audio.fade(_cut(take, start, end + RELEASE), 0.02, RELEASE * 0.6)
    samples = audio.fade(_cut(take, start, end), 0.04, 0.12)
    if language == "ru" and phonemes[0].name == "r":
        samples *= 1 - 0.9 * np.sin(np.pi * TRILL_RATE * np.arange(len(samples)) / audio.RATE) ** 4
    return samples


def extract(take, language, names):
    span = _find(take, names)
    return _voiceless(take, take.phonemes[span]) if is_voiceless(names) else _voiced(take, language, span)
