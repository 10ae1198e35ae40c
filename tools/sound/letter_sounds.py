"""Cuts a letter's sound out of a word and holds it as a teacher would: "mmm", not "em" or "muh"."""

import numpy as np
from scipy import ndimage, signal

import audio
import praat

HISSED = {"f", "h", "hh", "s", "sh", "sch"}
BURSTS = {"p", "t", "k", "c", "ch"}
# These cannot be heard without the first moment of the vowel after them.
RELEASED = {"b", "d", "g", "jh", "w", "y"}

HOLD = 0.4  # seconds
GLIDE = 0.14  # seconds of the first of two sounds, as in Я
RELEASE = 0.09  # seconds of vowel
PUFF = 0.12  # seconds
MELODY = (2.5, -2)  # semitones, from start to end
TRILL_RATE = 26  # taps a second in a rolled Russian Р
HUM_FILTER = signal.butter(4, 400, "highpass", fs=audio.RATE, output="sos")


def is_voiceless(names):
    return set(names) <= HISSED | BURSTS


def _find(take, names):
    spoken = [phoneme.name for phoneme in take.phonemes]
    for index in reversed(range(len(spoken))):
        if spoken[index : index + len(names)] == names:
            return take.phonemes[index : index + len(names)]
    raise SystemExit(f"/{' '.join(names)}/ is not among the phonemes {' '.join(spoken)}")


def _noise_like(samples, seconds):
    """Fresh noise with the same spectrum; stretched noise would buzz."""
    hertz, power = signal.welch(samples, audio.RATE, nperseg=256)
    power[hertz < 500] = 0  # the hum of the neighbouring vowels
    bins = np.fft.rfftfreq(audio.count(seconds), 1 / audio.RATE)
    phases = np.exp(2j * np.pi * np.random.default_rng(1).random(len(bins)))
    noise = np.fft.irfft(np.sqrt(np.interp(bins, hertz, power)) * phases)
    return noise / noise.std()


def _voiceless(take, phoneme):
    third = phoneme.length / 3
    if phoneme.name in HISSED:
        return audio.fade(_noise_like(take.cut(phoneme.start + third / 2, phoneme.end - third / 2), HOLD), 0.04, 0.12)
    burst = signal.sosfilt(HUM_FILTER, take.cut(phoneme.start + third, phoneme.end))
    # A puff of breath follows the burst, which alone is a mere click.
    peak = np.argmax(audio.frame_levels(burst)) * audio.FRAME
    puff = np.pad(audio.fade(_noise_like(burst[peak:], PUFF), 0.015, PUFF * 0.85), (peak, len(burst) - peak))
    return np.pad(audio.fade(burst / burst.std(), 0.005, 0.015), (0, len(puff) - len(burst))) + puff * 0.8


def _held(take, language, first, last):
    is_vowel = last.name[0] in "aeiouy"
    start, end = take.loud_part(last) if is_vowel else (last.start, last.end)
    # The ends of a phoneme already lean towards its neighbours.
    take, core = take.split(last, start + (end - start) / 4, end - (end - start) / 4)
    lengths = [HOLD if p == core else GLIDE if p == first else p.length for p in take.phonemes]
    begin, finish = take.phonemes.index(core if first == last else first), take.phonemes.index(core)
    take = praat.reshape(take, language, lengths, zip((core.start, core.end), MELODY))
    samples = take.cut(take.phonemes[begin].start, take.phonemes[finish].end)
    samples = samples / np.sqrt(ndimage.gaussian_filter1d(samples**2, audio.count(0.02)))  # an even breath
    if language == "ru" and last.name == "r":
        samples *= 1 - 0.9 * np.sin(np.pi * TRILL_RATE * np.arange(len(samples)) / audio.RATE) ** 4
    return audio.fade(samples, 0.04 if first == last else GLIDE, 0.12)


def extract(take, language, names):
    phonemes = _find(take, names)
    if is_voiceless(names):
        return np.concatenate([_voiceless(take, phoneme) for phoneme in phonemes])
    if names[-1] in RELEASED:
        return audio.fade(take.cut(phonemes[0].start, phonemes[-1].end + RELEASE), 0.02, RELEASE * 0.6)
    return _held(take, language, phonemes[0], phonemes[-1])
