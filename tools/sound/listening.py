"""What pocketsphinx hears in the English recordings."""

import difflib
import re
import subprocess
import tempfile
from pathlib import Path

import numpy as np
import soundfile
from scipy import signal

import audio

MODEL = Path("/usr/share/pocketsphinx/model/en-us")
MODEL_RATE = 16000
LEAD = 0.25  # seconds of quiet around each clip


def words(text):
    return re.findall(r"[a-z']+", re.sub(r"\[.*?\]|\(.*?\)", "", text).lower())


def hear(recordings, grammar=None):
    """The words heard in each recording: any English, or what the JSGF rule allows."""
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        for index, recording in enumerate(recordings):
            samples = signal.resample_poly(np.pad(recording, audio.count(LEAD)), MODEL_RATE, audio.RATE)
            samples += np.random.default_rng(1).normal(0, 1e-4, len(samples))  # digital silence upsets the model
            soundfile.write(folder / f"{index}.wav", samples, MODEL_RATE)
        (folder / "list").write_text("".join(f"{index}\n" for index in range(len(recordings))))
        language = ["-lm", MODEL / "en-us.lm.bin"]
        if grammar:
            (folder / "grammar").write_text(f"#JSGF V1.0; grammar g; public <one> = {grammar};")
            language = ["-jsgf", folder / "grammar"]
        subprocess.run(["pocketsphinx_batch", "-hmm", MODEL / "en-us", "-dict", MODEL / "cmudict-en-us.dict",
                        *language, "-adcin", "yes", "-adchdr", "44", "-cepdir", folder, "-cepext", ".wav",
                        "-ctl", folder / "list", "-hyp", folder / "heard", "-logfn", folder / "log"], check=True)
        return [words(row.rpartition("(")[0]) for row in (folder / "heard").read_text().splitlines()]


def words_in_common(said, heard):
    return sum(block.size for block in difflib.SequenceMatcher(None, said, heard).get_matching_blocks())
