"""Starts Debian's Orca as /usr/bin/orca does, with two differences.

The launcher refuses to start while any other Orca of the same user runs, and
with --replace kills every one of them: on a computer where other sessions run
a screen reader of their own, this one must neither wait for them nor end
them. And its debug log is written line by line, for the test to read what it
says as it says it.
"""

import builtins
import runpy
import sys

launcher = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")
main = launcher["main"]
main.__globals__["otherOrcas"] = lambda: []
main.__globals__["setProcessName"] = lambda name: None  # leaves others' "pgrep -x orca" alone
main.__globals__["open"] = lambda path, mode="r": builtins.open(path, mode, buffering=1, encoding="utf-8")
sys.exit(main())
