#!/usr/bin/env python3
"""A sound card of its own for the desktop tests: reads the WAV stream that ALSA's file plugin writes into a named
pipe and takes the samples no faster than they would play, so that speech-dispatcher, and Orca waiting on it, keep
the pace they have with a player's speakers. The sound itself goes nowhere. Started once by session.sh, it serves
every opening of the session's default device in turn, so an opening costs no more than a sound card's would (a
synthesizer run per utterance opens it once an utterance). Each opening adds lines to speech-sink.log in the session's logs, every time on the system's monotonic clock (the
one time.monotonic() reads in every process): "opened T" as it opens; for each piece of sound that can be heard,
"sound START END" as it plays (silence plays too, at the same pace, but is no piece: a voice's silence before and
after its words, or an output kept open, is not heard); and when the device closes, "closed T" with how much it
played, or why it could not."""
import array
import fcntl
import os
import struct
import sys
import time

F_SETPIPE_SZ = 1031  # Linux: the pipe holds one page, so what ALSA has written is heard within ~0.1 s
HEADER = 44
# A sample this far from zero is heard (1/256 of full scale, about -48 dB); quieter ones are the silence a
# synthesizer writes before and after its words.
AUDIBLE = 128


def Report(line):
    with open(os.path.join(os.environ.get("KAZURA_SESSION_LOGS", "."), "speech-sink.log"), "a") as log:
        log.write(line + "\n")


def Audible(chunk, bits, frame):
    """The bytes of a chunk from its first to its last sample that can be heard, (first, end), or None: for 16-bit
    little-endian samples; any other format counts as heard throughout."""
    if bits != 16 or sys.byteorder != "little":
        return (0, len(chunk))
    samples = array.array("h")
    samples.frombytes(chunk[:len(chunk) - len(chunk) % 2])
    loud = [i for i, s in enumerate(samples) if s > AUDIBLE or s < -AUDIBLE]
    if not loud:
        return None
    return (loud[0] * 2 // frame * frame, (loud[-1] * 2 // frame + 1) * frame)


def Play(stream):
    """Plays the stream out; returns what it did, or raises ValueError with why it could not."""
    try:
        fcntl.fcntl(stream.fileno(), F_SETPIPE_SZ, 4096)
    except OSError:
        pass  # not a pipe, or an old kernel: a longer lag, the same pace
    header = stream.read(HEADER)
    if len(header) < HEADER:
        return "opened and closed without a sound"
    if header[0:4] != b"RIFF" or header[8:12] != b"WAVE":
        raise ValueError("not a WAV stream")
    channels, rate = struct.unpack("<HI", header[22:28])
    bits = struct.unpack("<H", header[34:36])[0]
    bytesPerSecond = rate * channels * bits // 8
    if bytesPerSecond <= 0:
        raise ValueError("no sample rate in the header")
    Report("playing at %d Hz" % rate)
    # When the sound written so far has played out.
    playedOut = time.monotonic()
    played = heard = 0
    while True:
        chunk = stream.read1(4096)
        if not chunk:
            return "played %.2f s of sound at %d Hz, %.2f s of it heard" % (
                played / bytesPerSecond, rate, heard / bytesPerSecond)
        played += len(chunk)
        now = time.monotonic()
        start = max(playedOut, now)
        playedOut = start + len(chunk) / bytesPerSecond
        span = Audible(chunk, bits, channels * bits // 8)
        if span:
            heard += span[1] - span[0]
            Report("sound %.3f %.3f" % (start + span[0] / bytesPerSecond, start + span[1] / bytesPerSecond))
        if playedOut > now:
            time.sleep(playedOut - now)


def main():
    """Usage: speech_sink.py PIPE: serves each opening of the device, until the session ends it."""
    while True:
        # Opening a named pipe waits for its writer: the device opening.
        with open(sys.argv[1], "rb") as stream:
            Report("opened %.3f" % time.monotonic())
            try:
                Report("closed %.3f: %s" % (time.monotonic(), Play(stream)))
            except Exception as error:
                Report("error: %s" % error)
                # Whatever is left of this opening goes nowhere.
                while stream.read(65536):
                    pass


if __name__ == "__main__":
    sys.exit(main())
