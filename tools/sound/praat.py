"""Gives a take new phoneme lengths and a new melody, keeping the voice's timbre."""

import subprocess
import tempfile
from dataclasses import replace
from pathlib import Path

import soundfile

import audio
from festival import Take

PITCH = {"en": 180, "ru": 125}  # Hz: the middle of each voice
EDGE = 0.0001  # seconds in which one phoneme's stretch gives way to the next one's


def reshape(take, language, lengths, melody):
    """lengths: seconds for each phoneme. melody: (time in the take, semitones from the voice's middle)."""
    middle = PITCH[language]
    script = ['sound = Read from file: "in.wav"',
              f"manipulation = To Manipulation: 0.005, {middle * 0.55}, {middle * 2.2}",
              'Create DurationTier: "lengths", 0, object[sound].xmax']
    phonemes, clock = [], 0
    for phoneme, length in zip(take.phonemes, lengths, strict=True):
        stretch = length / max(phoneme.length, EDGE)
        script += [f"Add point: {time}, {stretch}" for time in (phoneme.start + EDGE, phoneme.end - EDGE)]
        phonemes.append(replace(phoneme, start=clock, end=clock + length))
        clock += length
    script += ["plusObject: manipulation", "Replace duration tier",
               'Create PitchTier: "melody", 0, object[sound].xmax',
               *(f"Add point: {time}, {middle * 2 ** (semitones / 12)}" for time, semitones in melody),
               "plusObject: manipulation", "Replace pitch tier",
               "selectObject: manipulation",
               "random_initializeWithSeedUnsafelyButPredictably (1)",
               "Get resynthesis (overlap-add)", 'Save as WAV file: "out.wav"']
    with tempfile.TemporaryDirectory() as folder:
        soundfile.write(Path(folder, "in.wav"), take.samples / 2, audio.RATE)  # halved: overlaps add up
        Path(folder, "reshape.praat").write_text("\n".join(script))
        subprocess.run(["praat_nogui", "--no-pref-files", "--run", Path(folder, "reshape.praat")], check=True)
        return Take(audio.read(Path(folder, "out.wav")), phonemes)
