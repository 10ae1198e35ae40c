"""Reads the texts in assets/sound. A clip's name is its resource path below "Sounds/"."""

import re
from dataclasses import dataclass
from pathlib import Path

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "sound"
RECORDED = FOLDER / "recorded"
LANGUAGES = ("en", "ru")


@dataclass(frozen=True)
class Clip:
    name: str
    text: str

    @property
    def file(self):
        return RECORDED / f"{self.name}.ogg"


@dataclass(frozen=True)
class Line(Clip):
    language: str
    phrase: str

    @property
    def sound(self):
        """The phonemes of a letter's sound ("/k s/ box"); empty for an ordinary line."""
        return self.text.split("/")[1].split() if self.text.startswith("/") else []

    @property
    def spoken(self):
        """All that the synthesiser reads, the words to be cut off included."""
        return re.sub("[()]", "", self.text.split("/")[-1]).strip()

    @property
    def run_up(self):
        """How many words, written in brackets at the start, are read and then cut off."""
        return len(self.text.partition(")")[0].split()) if self.text.startswith("(") else 0

    @property
    def leads_on(self):
        return self.text.endswith("...")


def _rows(file_name):
    rows = (FOLDER / file_name).read_text(encoding="utf-8").splitlines()
    return [row for row in rows if row.strip() and not row.lstrip().startswith("#")]


def lines(language):
    result = []
    for row in _rows(f"voice-{language}.txt"):
        phrase, _, text = (part.strip() for part in row.partition("|"))
        if not text:
            raise SystemExit(f"voice-{language}.txt: expected 'path | text' in: {row}")
        result.append(Line(f"Voice/{language}/{phrase}-{language}", text, language, phrase))
    return result


def voices():
    return [line for language in LANGUAGES for line in lines(language)]


def effects():
    recipes = re.split(r"\n(?=\S)", "\n".join(_rows("effects.txt")))
    return [Clip(f"Effects/{recipe.split()[0]}", recipe) for recipe in recipes]


def tunes():
    scores = sorted((FOLDER / "music").glob("*.abc"))
    return [Clip(f"Music/{score.stem}", score.read_text(encoding="utf-8")) for score in scores]
