"""Whether Orca can still speak in the test session (session.sh): a check that waits to hear something asks
this first, so that a screen reader gone silent fails the check at once with the reason, not after a wait."""
import os
import re

# What speech-dispatcher writes to its log when the speech has nowhere to go.
FAILED_AUDIO = re.compile(r"Opening audio failed|server audio not set up|Couldn't open .* plugin|"
                          r"Can't open audio|ALSA ERROR|Audio output failed|Cannot open audio|^error: ", re.IGNORECASE)


class SpeechOutput:
    def __init__(self, orca):
        """orca: the Popen of the Orca the check started."""
        self.orca = orca
        self.logs = os.environ.get("KAZURA_SESSION_LOGS", "")

    def trouble(self):
        """Why Orca cannot speak any more, or None."""
        status = self.orca.poll()
        if status is not None:
            return "Orca ended (status %d)" % status
        for name in ("speech-dispatcher.log", "espeak-ng.log", "speech-sink.log"):
            try:
                with open(os.path.join(self.logs, name), encoding="utf-8", errors="replace") as log:
                    for line in log:
                        if FAILED_AUDIO.search(line):
                            return "the speech cannot play: %s (%s)" % (line.strip(), log.name)
            except OSError:
                pass
        return None

    def played(self):
        """Whether the session's own output (speech_sink.py) has taken sound."""
        try:
            with open(os.path.join(self.logs, "speech-sink.log"), encoding="utf-8") as log:
                return any(line.startswith("playing at ") for line in log)
        except OSError:
            return False
