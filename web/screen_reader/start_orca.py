# Starts Debian's Orca as /usr/bin/orca does, with two changes for a test:
# - beside any other Orca of the same user: Orca refuses to start while a
#   process of that user is named "orca", though each test's Orca has a
#   display and a D-Bus session of its own;
# - its debug log written line by line, so that a test reads each utterance
#   as it is said, and not once a buffer fills.
import builtins
import importlib.machinery
import importlib.util
import sys

loader = importlib.machinery.SourceFileLoader('orca_command', '/usr/bin/orca')
command = importlib.util.module_from_spec(importlib.util.spec_from_loader('orca_command', loader))
loader.exec_module(command)
command.otherOrcas = lambda: []
command.open = lambda file, mode='r': builtins.open(file, mode, buffering=1)
sys.argv = ['orca'] + sys.argv[1:]
sys.exit(command.main())
