"""Turns lines of the voice scripts into finished clips."""

import numpy as np
from scipy import signal

import audio
import festival
import letter_sounds
import russian

# Read after an English lead-in and cut off, so that the voice does not fall.
SEQUEL = ", two."
ONSET, OFFSET = 0.025, 0.05  # seconds in which the voice rises before its first phoneme and dies after its last
VOICELESS_LEVEL = -1  # dB: a hiss seems louder than a vowel of the same power
MARGIN = (0.01, 0.04)  # seconds of silence before and after: the breath between chained clips
# A tablet's speaker cannot play the bass, so the bass must not make up the level.
BASS_FILTER = signal.butter(1, 200, "highpass", fs=audio.RATE, output="sos")


def _has_sequel(line):
    return line.leads_on and line.language == "en"


def _reading(line):
    return line.spoken.removesuffix("...") + SEQUEL if _has_sequel(line) else line.spoken


def kept_phonemes(line, take):
    words = list(dict.fromkeys(phoneme.word_id for phoneme in take.spoken))
    kept = words[line.run_up : -1 if _has_sequel(line) else None]
    return [phoneme for phoneme in take.spoken if phoneme.word_id in kept]


def _speech(line, take):
    if line.sound:
        return letter_sounds.extract(take, line.language, line.sound)
    if line.language == "ru":
        take = russian.intone(take)
    kept = kept_phonemes(line, take)
    start = kept[0].start if line.run_up else max(kept[0].start - ONSET, 0)
    return audio.fade(take.cut(start, kept[-1].end + OFFSET), ONSET, OFFSET * 0.7)


def _finish(line, samples):
    samples = signal.sosfilt(BASS_FILTER, samples)
    samples = audio.fade(samples[slice(*audio.audible_span(samples))], 0.003, 0.01)
    is_hiss = line.sound and letter_sounds.is_voiceless(line.sound)
    samples = np.pad(samples, [audio.count(seconds) for seconds in MARGIN])
    return audio.set_level(samples, audio.VOICE_LEVEL + (VOICELESS_LEVEL if is_hiss else 0))


def render(lines):
    """Yields each line with its samples."""
    for language in sorted({line.language for line in lines}):
        own = [line for line in lines if line.language == language]
        for line, take in zip(own, festival.read_aloud(language, [_reading(line) for line in own])):
            yield line, _finish(line, _speech(line, take))
