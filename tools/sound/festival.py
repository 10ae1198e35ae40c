"""Has Festival read lines, and tells where each phoneme lies in the result."""

import re
import subprocess
import tempfile
from dataclasses import dataclass, replace
from pathlib import Path

import numpy as np

import audio

VOICES = {
    # A little slower than the voice's own rate, for small listeners; its hard "t" makes "letter" "lecture".
    "en": """(voice_cmu_us_slt_arctic_hts)
             (set! hts_engine_params (append hts_engine_params '(("-r" 0.88))))
             (lex.add.entry '("letter" n (((l eh) 1) ((d er) 0))))""",
    "ru": "(voice_msu_ru_nsh_clunits)",
}
FULL_VOICE = 10  # dB below a vowel's loudest moment
SPELLED_OUT = re.compile(r"([\w-]+)\[([^]]+)\]")  # word[phonemes]

SAY = r"""
(define (say text file)
  (let ((utt (SynthText text)))
    (utt.save.wave utt file 'riff)
    (mapcar (lambda (seg)
              (format t "%s %f %s %s %s\n" (item.name seg) (item.feat seg "end")
                      (item.feat seg "R:SylStructure.parent.parent.R:Token.parent.id")
                      (item.feat seg "R:SylStructure.parent.parent.R:Token.parent.name")
                      (item.feat seg "R:SylStructure.parent.parent.R:Token.parent.punc")))
            (utt.relation.items utt 'Segment))
    (format t "\n")))
"""


@dataclass(frozen=True)
class Phoneme:
    name: str
    start: float
    end: float
    word_id: str
    word: str
    punctuation: str  # what follows the word; "0" for nothing

    @property
    def length(self):
        return self.end - self.start

    @property
    def is_pause(self):
        return self.name == "pau"


@dataclass(frozen=True)
class Take:
    samples: np.ndarray
    phonemes: list

    @property
    def spoken(self):
        return [phoneme for phoneme in self.phonemes if not phoneme.is_pause]

    def cut(self, start, end):
        return self.samples[audio.count(start) : audio.count(end)]

    def split(self, phoneme, start, end):
        """The take with that phoneme in three pieces, and the middle piece."""
        pieces = [replace(phoneme, end=start), replace(phoneme, start=start, end=end), replace(phoneme, start=end)]
        index = self.phonemes.index(phoneme)
        return Take(self.samples, self.phonemes[:index] + pieces + self.phonemes[index + 1 :]), pieces[1]

    def loud_part(self, phoneme):
        """From when to when a vowel is at full voice: one that ends a word is often half silence."""
        levels = audio.frame_levels(self.cut(phoneme.start, phoneme.end))
        loud = np.flatnonzero(levels > levels.max() - FULL_VOICE)
        start, end = phoneme.start + np.array([loud[0] + 0.2, loud[-1] + 0.8]) * audio.FRAME / audio.RATE
        return start, end


def _commands(text, file):
    entries = []

    def enter(match):
        # A made-up word, so that the entry cannot change a real one such as "a".
        word = "xq" + re.sub("[^a-z]", "", match[2]) + "o"
        entries.append(f"""(lex.add.entry (list "{word}" 'n (lex.syllabify.phstress '({match[2]}))))""")
        return word

    text = SPELLED_OUT.sub(enter, text).replace('"', "")
    return "\n".join([*entries, f'(say "{text}" "{file}")'])


def _phonemes(listing):
    phonemes = []
    for row in listing.splitlines():
        name, end, *word = row.split()
        phonemes.append(Phoneme(name, phonemes[-1].end if phonemes else 0, float(end), *word))
    return phonemes


def read_aloud(language, texts):
    """One take for each text."""
    if not texts:
        return []
    with tempfile.TemporaryDirectory() as folder:
        files = [Path(folder, f"{index}.wav") for index in range(len(texts))]
        program = Path(folder, "read.scm")
        program.write_text("\n".join([VOICES[language], SAY, *map(_commands, texts, files)]), encoding="utf-8")
        output = subprocess.check_output(["festival", "--batch", program], encoding="utf-8")
        listings = output.strip().split("\n\n")
        return [Take(audio.read(file), _phonemes(listing)) for file, listing in zip(files, listings, strict=True)]
