#!/usr/bin/env python3
"""A sound card of its own for the desktop tests: reads the WAV stream that ALSA's file plugin pipes into it and
takes the samples no faster than they would play, so that speech-dispatcher, and Orca waiting on it, keep the
pace they have with a player's speakers. The sound itself goes nowhere. Started by ALSA, once per opening of the
test session's default device (see session.sh)."""
import fcntl
import struct
import sys
import time

F_SETPIPE_SZ = 1031  # Linux: the pipe holds one page, so what ALSA has written is heard within ~0.1 s
HEADER = 44


def main():
    stream = sys.stdin.buffer
    try:
        fcntl.fcntl(stream.fileno(), F_SETPIPE_SZ, 4096)
    except OSError:
        pass  # not a pipe, or an old kernel: a longer lag, the same pace
    header = stream.read(HEADER)
    if len(header) < HEADER:
        return 0  # opened and closed without a sound
    if header[0:4] != b"RIFF" or header[8:12] != b"WAVE":
        sys.stderr.write("speech_sink: not a WAV stream\n")
        return 1
    channels, rate = struct.unpack("<HI", header[22:28])
    bits = struct.unpack("<H", header[34:36])[0]
    bytesPerSecond = rate * channels * bits // 8
    if bytesPerSecond <= 0:
        sys.stderr.write("speech_sink: no sample rate in the header\n")
        return 1
    # When the sound written so far has played out; silence in between does not count as playing.
    playedOut = time.monotonic()
    while True:
        chunk = stream.read1(4096)
        if not chunk:
            return 0
        now = time.monotonic()
        playedOut = max(playedOut, now) + len(chunk) / bytesPerSecond
        if playedOut > now:
            time.sleep(playedOut - now)


if __name__ == "__main__":
    sys.exit(main())
