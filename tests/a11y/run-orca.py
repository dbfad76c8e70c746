# Starts Orca as /usr/bin/orca does, with two differences a test needs: the
# debug log is written line by line, so that it can be read while Orca runs,
# and Orca does not refuse to start because another user's session (on
# another bus) runs an Orca of its own.
import functools
import runpy
import sys

sys.argv = ["orca"] + sys.argv[1:]
launcher = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")
main = launcher["main"]
main.__globals__["open"] = functools.partial(open, buffering=1)
main.__globals__["otherOrcas"] = lambda: []
sys.exit(main())
