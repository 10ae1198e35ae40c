"""Rhythm and melody for the Russian voice.

Festival joins pieces of a recorded novel as they are, each with the pitch and length that it had there.
"""

import numpy as np

import praat

STRESSED = {"aa", "ee", "ii", "oo", "uu", "yy"}
UNSTRESSED = {"a", "e", "i", "u", "y", "ae", "ay", "ur"}
SONORANTS = {"m", "mm", "n", "l", "ll"}

# Shortest and longest, in seconds.
CONSONANT = (0.07, 0.14)
WEAK_VOWEL = (0.07, 0.11)
STRONG_VOWEL = (0.12, 0.16)
LAST_STRONG_VOWEL = (0.15, 0.2)
LONE_VOWEL = (0.25, 0.3)
LONE_SONORANT = (0.15, 0.2)  # all that tells "эм" from "эн"
VOWEL_EDGE = (0, 0.05)
PAUSE = (0.14, 0.25)
MOST_STRETCH = 5

# Semitones at the start and the end of a phrase's last stressed vowel, and at the end of the phrase.
ENDINGS = {"!": (6, -1, -4), "?": (5, -1, -3), ".": (3.5, -2.5, -4), ",": (0, 3, 1), "...": (0, 2.5, 2)}
ACCENT = (1, 4)  # the rise on every earlier stressed vowel
DECLINE = 0.7  # each accent is this much lower than the one before


def _phrases(take):
    phrases, spoken = [[]], take.spoken
    for phoneme, following in zip(spoken, spoken[1:] + [None]):
        phrases[-1].append(phoneme)
        if following and following.word_id != phoneme.word_id and phoneme.punctuation in ENDINGS:
            phrases.append([])
    return phrases


def _accents(phrase):
    """The stressed vowels of the words whose stress the script marks."""
    return [p for p in phrase if p.name in STRESSED and set(p.word) & set("+ёЁ")]


def _melody(phrase, last):
    earlier = [vowel for vowel in _accents(phrase) if vowel.end <= last.start]
    points = [(phrase[0].start - 0.01, 0)] if phrase[0].end <= last.start else []
    for index, vowel in enumerate(earlier):
        points += [(time, tone - DECLINE * index) for time, tone in zip((vowel.start, vowel.end), ACCENT)]
    start, end, tail = ENDINGS[phrase[-1].punctuation]
    if earlier and last.start - earlier[-1].end > 0.2:
        points.append((last.start - 0.12, 1))
    return points + [(last.start + last.length / 5, start), (last.end, end), (phrase[-1].end, tail)]


def intone(take):
    bounds, melody = {}, []
    for phrase in _phrases(take):
        if not _accents(phrase):
            raise SystemExit(f"No stress is marked in the phrase that ends with: {phrase[-1].word}")
        *earlier, last = _accents(phrase)
        take, core = take.split(last, *take.loud_part(last))
        is_one_syllable = sum(p.name in STRESSED | UNSTRESSED for p in phrase) == 1
        bounds |= {p: VOWEL_EDGE for p in take.phonemes if last.start <= p.start < last.end}
        bounds |= dict.fromkeys(earlier, STRONG_VOWEL) | {core: LONE_VOWEL if is_one_syllable else LAST_STRONG_VOWEL}
        if is_one_syllable and phrase[-1].name in SONORANTS:
            bounds[phrase[-1]] = LONE_SONORANT
        melody += _melody(phrase, core)

    def length(phoneme):
        usual = PAUSE if phoneme.is_pause else WEAK_VOWEL if phoneme.name in STRESSED | UNSTRESSED else CONSONANT
        return min(np.clip(phoneme.length, *bounds.get(phoneme, usual)), phoneme.length * MOST_STRETCH)

    return praat.reshape(take, "ru", [length(phoneme) for phoneme in take.phonemes], melody)
