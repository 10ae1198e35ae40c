"""Plays a score through FluidSynth and closes it into a loop."""

import math
import subprocess
import tempfile
from itertools import accumulate
from pathlib import Path

import mido
import numpy as np

import audio

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
LEVEL = audio.VOICE_LEVEL - 3  # the game turns music down by 10 dB more
RING_OUT = 4  # seconds left for the last notes and the room
REVERB_SEND = 55  # of 127


def _loop_seconds(midi):
    """The length up to the bar line after the last note."""
    messages = mido.merge_tracks(midi.tracks)
    ticks = accumulate(message.time for message in messages)
    last = max(tick for tick, message in zip(ticks, messages) if message.type == "note_off")
    meter = next(message for message in messages if message.type == "time_signature")
    tempo = next(message.tempo for message in messages if message.type == "set_tempo")
    bar = midi.ticks_per_beat * 4 * meter.numerator // meter.denominator
    return mido.tick2second(math.ceil(last / bar) * bar, midi.ticks_per_beat, tempo)


def _add_room(midi):
    sends = [mido.Message("control_change", channel=channel, control=91, value=REVERB_SEND) for channel in range(16)]
    # FluidSynth stops at the last event, so an idle one keeps it going.
    wait = mido.second2tick(midi.length + RING_OUT, midi.ticks_per_beat,
                            min(message.tempo for message in midi if message.type == "set_tempo"))
    midi.tracks.append(mido.MidiTrack([*sends, sends[0].copy(time=round(wait))]))


def _play(tune):
    with tempfile.TemporaryDirectory() as folder:
        score, notes, wave = (Path(folder, name) for name in ("tune.abc", "tune.mid", "tune.wav"))
        score.write_text(tune.text, encoding="utf-8")
        report = subprocess.check_output(["abc2midi", score, "-o", notes], text=True)
        if "Error" in report or "Warning" in report:
            raise SystemExit(f"{tune.name}: {report}")
        midi = mido.MidiFile(notes)
        length = audio.count(_loop_seconds(midi))
        _add_room(midi)
        midi.save(notes)
        subprocess.run(["fluidsynth", "-niq", "--chorus=0", "-o", "synth.reverb.room-size=0.55", "-O", "float",
                        "-r", str(audio.RATE), "-F", wave, SOUND_FONT, notes], check=True)
        samples = audio.read(wave)
    # What still rings after the last bar belongs under the first.
    loop, tail = samples[:length], samples[length:]
    loop[: len(tail)] += tail
    return loop * min(audio.amplitude(LEVEL - audio.level(loop)), audio.CEILING / np.abs(loop).max())


def render(tunes):
    """Yields each tune with its samples."""
    return ((tune, _play(tune)) for tune in tunes)
