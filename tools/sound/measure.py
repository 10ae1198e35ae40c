"""Prints figures about the recordings. A line that begins with FAIL is out of bounds."""

import re
import sys

import numpy as np

import audio
import festival
import intended
import listening
import russian
import sources
import voices

MOST_BYTES = 15_000_000
QUIETEST = -40  # dB
MOST_SILENCE = 0.15  # seconds at either end of a voice
MOST_SPREAD = 3  # dB between the loudest voice and the quietest
LEAST_RECOGNISED = 0.85
SENTENCE_WORDS = 3
VOWELS = "аеёиоуыэюя"


def files():
    clips = sources.voices() + sources.effects() + sources.tunes()
    size = sum(clip.file.stat().st_size for clip in clips)
    yield size <= MOST_BYTES, f"{len(clips)} clips, {size / 1e6:.1f} MB"
    peaks, levels = zip(*((np.abs(s).max(), audio.level(s)) for s in (audio.read(clip.file) for clip in clips)))
    yield max(peaks) < 1, f"highest peak {20 * np.log10(max(peaks)):.1f} dB: {clips[np.argmax(peaks)].name}"
    yield min(levels) > QUIETEST, f"quietest clip {min(levels):.1f} dB: {clips[np.argmin(levels)].name}"


def speech():
    recordings = [audio.read(line.file) for line in sources.voices()]
    levels = [audio.level(samples) for samples in recordings]
    yield np.ptp(levels) <= MOST_SPREAD, f"voices from {min(levels):.1f} to {max(levels):.1f} dB"
    spans = [(*audio.audible_span(samples), len(samples)) for samples in recordings]
    before, after = np.max([(start, length - end) for start, end, length in spans], axis=0) / audio.RATE
    yield max(before, after) <= MOST_SILENCE, f"most silence: {before:.2f} s before a voice, {after:.2f} s after"


def seams():
    """A click is a sharper bend in the wave than the tune has near that place."""
    for tune in sources.tunes():
        samples = audio.read(tune.file)
        middle = audio.count(0.1)
        bends = np.abs(np.diff(np.concatenate([samples[-middle:], samples[:middle]]), 2, axis=0)).max(axis=1)
        seam, nearby = bends[middle - 2 : middle].max(), np.percentile(bends, 99)
        yield seam <= nearby, (f"{tune.name}: {len(samples) / audio.RATE:.0f} s at {audio.level(samples):.1f} dB, "
                               f"bend at the seam {seam:.4f}, nearby {nearby:.4f}")


def _says(line, name):
    """Whether the name, as its own clip writes it, stands as a word or words in this line."""
    return re.search(rf"(?<![\w+]){re.escape(name)}(?!\w)", line.text, re.IGNORECASE) is not None


def _words(phonemes):
    words = {}
    for phoneme in phonemes:
        words.setdefault(phoneme.word_id, []).append(phoneme.name)
    return list(words.values())


def _holds(runs, wanted):
    """Whether some runs of phonemes in a row make up the wanted ones."""
    spans = [(start, end) for start in range(len(runs)) for end in range(start + 1, len(runs) + 1)]
    return any(sum(runs[start:end], []) == wanted for start, end in spans)


def _is_as_intended(line, take, wanted):
    if line.phrase.endswith("_sound"):
        # A sound is cut out of its word, which must hold the phonemes that the line names;
        # a letter without a sound says so in words.
        return line.sound == wanted and (not wanted or _holds([[phoneme.name] for phoneme in take.spoken], wanted))
    words = _words(voices.kept_phonemes(line, take))
    return sum(words, []) == wanted if line.phrase.endswith("_letter") else _holds(words, wanted)


def letters():
    """Every clip that says a letter's name or its sound, against the names and sounds taught at school."""
    for language, table in intended.LETTERS.items():
        lines = {line.phrase: line for line in sources.lines(language)}
        jobs = []  # a clip and the phonemes that it must say
        for letter, wanted in table.items():
            name, sound = (part.split() for part in wanted.split("/"))
            clips = {kind: lines[f"Letters/{letter}_{kind}"] for kind in ("letter", "sound", "1", "2")}
            written = clips["letter"].text.rpartition(")")[2].strip(" .")
            jobs += [(clips["letter"], name), (clips["2"], name), (clips["sound"], sound)]
            jobs += [(clips["1"], name)] if _says(clips["1"], written) else []
        takes = festival.read_aloud(language, [line.spoken for line, _ in jobs])
        wrong = [f"\n       {line.phrase}: {' '.join(p.name for p in take.spoken)}, intended {' '.join(wanted)}"
                 for (line, wanted), take in zip(jobs, takes) if not _is_as_intended(line, take, wanted)]
        yield not wrong, (f"{language}: {len(jobs) - len(wrong)} of {len(jobs)} clips say their letter's name or sound "
                          "as intended" + "".join(wrong))


def stresses():
    lines = [line for line in sources.lines("ru") if not line.sound]
    right = {}
    for take in festival.read_aloud("ru", [line.spoken for line in lines]):
        for word_id, word in {phoneme.word_id: phoneme.word.lower() for phoneme in take.spoken}.items():
            marked = [vowel[0] in "+ё" for vowel in re.findall(rf"\+?[{VOWELS}]", word)]
            chosen = [phoneme.name in russian.STRESSED for phoneme in take.spoken
                      if phoneme.word_id == word_id and phoneme.name in russian.STRESSED | russian.UNSTRESSED]
            if len(marked) > 1:
                right[word] = right.get(word, True) and marked == chosen
    wrong = [word for word in right if not right[word]]
    yield not wrong, f"ru: {len(right) - len(wrong)} of {len(right)} longer words stressed as marked {' '.join(wrong)}"


def recognition():
    english = [line for line in sources.lines("en") if not line.sound]
    lines = [line for line in english if not line.leads_on and len(listening.words(line.text)) >= SENTENCE_WORDS]
    right, total, misheard = 0, 0, ""
    for line, heard in zip(lines, listening.hear([audio.read(line.file) for line in lines])):
        said = listening.words(line.text)
        right += listening.words_in_common(said, heard)
        total += len(said)
        if said != heard:
            misheard += f"\n       {line.phrase}: {' '.join(said)} -> {' '.join(heard)}"
    yield right / total >= LEAST_RECOGNISED, (
        f"en: {right} of {total} words in {len(lines)} sentences recognised ({right / total:.1%}){misheard}")


def names():
    """Each name after its lead-in, as the game plays it: a lone syllable is too short for the recogniser."""
    english = {line.phrase: line for line in sources.lines("en")}
    for kind, pattern in (("letter", r"Letters/._letter"), ("number", r"Numbers/\d")):
        lines = [line for phrase, line in english.items() if re.fullmatch(pattern, phrase)]
        said = [listening.words(line.text)[0] for line in lines]
        lead_in = english[f"GeneralPhrases/choose_{kind}"]
        chains = [np.concatenate([audio.read(lead_in.file), audio.read(line.file)]) for line in lines]
        heard = listening.hear(chains, f"{' '.join(listening.words(lead_in.text))} ({' | '.join(said)})")
        confused = [f"{name}->{''.join(words[-1:])}" for name, words in zip(said, heard) if [name] != words[-1:]]
        right = len(lines) - len(confused)
        yield right / len(lines) >= LEAST_RECOGNISED, (
            f"en: {right} of {len(lines)} {kind}s told apart {' '.join(confused)}")


def main():
    is_sound = True
    for measure in (files, speech, seams, letters, stresses, recognition, names):
        for passed, figures in measure():
            print("ok  " if passed else "FAIL", figures, flush=True)
            is_sound &= bool(passed)
    return 0 if is_sound else 1


if __name__ == "__main__":
    sys.exit(main())
