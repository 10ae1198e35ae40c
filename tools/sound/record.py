"""Records the clips whose text has changed, and removes those whose text is gone."""

import argparse
import hashlib
from fnmatch import fnmatch

import audio
import effects
import music
import sources
import voices

LEDGER = sources.FOLDER / "recorded.txt"  # each clip, with a digest of the text that it was made from


def _digest(clip):
    return hashlib.sha256(clip.text.encode()).hexdigest()[:12]


def main():
    parser = argparse.ArgumentParser(prog="record", description=__doc__)
    parser.add_argument("again", nargs="*", help="clips to record even if unchanged, such as 'Effects/*'")
    again = parser.parse_args().again
    ledger = dict(row.split() for row in LEDGER.read_text().splitlines()) if LEDGER.exists() else {}

    def is_due(clip):
        is_fresh = clip.file.exists() and ledger.get(clip.name) == _digest(clip)
        return not is_fresh or any(fnmatch(clip.name, pattern) for pattern in again)

    work = {voices.render: sources.voices(), effects.render: sources.effects(), music.render: sources.tunes()}
    for name in ledger.keys() - {clip.name for clips in work.values() for clip in clips}:
        sources.Clip(name, "").file.unlink(missing_ok=True)
        del ledger[name]
        print("removed", name)
    try:
        for render, clips in work.items():
            for clip, samples in render([clip for clip in clips if is_due(clip)]):
                audio.write(clip.file, samples)
                ledger[clip.name] = _digest(clip)
                print(f"{len(samples) / audio.RATE:5.2f} s  {clip.name}")
    finally:
        LEDGER.write_text("".join(f"{name} {digest}\n" for name, digest in sorted(ledger.items())))


if __name__ == "__main__":
    main()
