#!/usr/bin/env python3
"""A sound card of its own for the desktop tests: reads the WAV stream that ALSA's file plugin pipes into it and
takes the samples no faster than they would play, so that speech-dispatcher, and Orca waiting on it, keep the
pace they have with a player's speakers. The sound itself goes nowhere. Started by ALSA, once per opening of the
test session's default device (see session.sh). Each opening adds lines to speech-sink.log in the session's
logs: that it plays, how much it played when the device closes, or why it could not; and for each piece of
sound, "sound START END", when it plays on the system's monotonic clock (the one time.monotonic() reads in
every process), so that a check can tell when each utterance was heard and for how long."""
import fcntl
import os
import struct
import sys
import time

F_SETPIPE_SZ = 1031  # Linux: the pipe holds one page, so what ALSA has written is heard within ~0.1 s
HEADER = 44


def Report(line):
    with open(os.path.join(os.environ.get("KAZURA_SESSION_LOGS", "."), "speech-sink.log"), "a") as log:
        log.write(line + "\n")


def Play():
    """Plays the stream out; returns what it did, or raises ValueError with why it could not."""
    stream = sys.stdin.buffer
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
    # When the sound written so far has played out; silence in between does not count as playing.
    playedOut = time.monotonic()
    played = 0
    while True:
        chunk = stream.read1(4096)
        if not chunk:
            return "played %.2f s of sound at %d Hz" % (played / bytesPerSecond, rate)
        played += len(chunk)
        now = time.monotonic()
        start = max(playedOut, now)
        playedOut = start + len(chunk) / bytesPerSecond
        Report("sound %.3f %.3f" % (start, playedOut))
        if playedOut > now:
            time.sleep(playedOut - now)


def main():
    try:
        Report(Play())
        return 0
    except Exception as error:
        Report("error: %s" % error)
        return 1


if __name__ == "__main__":
    sys.exit(main())
