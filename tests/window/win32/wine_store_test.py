#!/usr/bin/env python3
"""The Windows program's colour store under Wine, as tests/store checks the
Linux one, through varnel_store_driver.exe: the program's own store code,
adding colours one by one and printing each once its save has returned.

- storm: at least 1,000 kill -9 at random moments of the driver; after each,
  the store reads and holds every colour printed before the kill.
- writers: two drivers at once, 500 colours each, leave 1,000.
- unreadable: a store that is truncated, empty, newer, corrupt, nonsense or
  over 1 MB is kept aside under a new name, never written over, said once
  on stderr with both paths, and what could be read goes on.
- unwritable: a store that cannot be replaced says the colours are not
  saved and leaves the file as it was.

The store's folder has letters from outside ASCII in its path, so the
UTF-16 paths are what is tested. The store is read here with its published
format, not the program's reader.
"""
import os
import random
import re
import select
import shutil
import subprocess
import sys
import tempfile
import time

from winesession import WINE, run_checks, run_main

KILLS = 1000
# Below the palette's bound, however many adds the storm lets through.
COLOURS = 8000
# The kills fall anywhere from a driver's start to its TIMED-th add: Wine's
# start of a process takes about as long as forty adds, so about a third of
# the kills or more come after an add.
TIMED = 60
# A folder named as a user with letters from outside ASCII might be.
USER = "Zoë-Ψ"


def read_store(data):
    """The store's lists by its format: "varnel-colours 1", then "recent" and
    "palette" lines of six hex digits, then "end" and nothing after; None
    where it does not read so."""
    lines = data.split(b"\n")
    if len(lines) < 3 or lines[0] != b"varnel-colours 1" or lines[-2:] != [b"end", b""]:
        return None
    recent, palette = [], []
    for line in lines[1:-2]:
        found = re.fullmatch(rb"(recent|palette) ([0-9A-F]{6})", line)
        if not found:
            return None
        (recent if found[1] == b"recent" else palette).append(found[2].decode())
    return recent, palette


class Store:
    """A store folder of the test's own, in memory where the machine has it,
    as tests/store's: the promises are about a process killed, not a
    machine losing power, and thousands of flushes on the disk stall a busy
    run's other tests."""

    def __init__(self):
        base = "/dev/shm" if os.access("/dev/shm", os.W_OK) else None
        self.root = tempfile.mkdtemp(prefix="varnel-wine-store-", dir=base)
        self.folder = os.path.join(self.root, USER, "Varnel")
        self.store = os.path.join(self.folder, "colours.txt")

    def windows(self, path):
        return "Z:" + path.replace("/", "\\")

    def remove(self):
        shutil.rmtree(self.root, ignore_errors=True)

    def aside(self):
        if not os.path.isdir(self.folder):
            return []
        return sorted(os.path.join(self.folder, name) for name in os.listdir(self.folder)
                      if name.startswith("colours.txt.unreadable-"))


class Driver:
    def __init__(self, session, store, first, count):
        self.session = session
        self.process = session.spawn([WINE, session.driver, store.windows(store.folder), str(first), str(count)],
                                     stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.out = b""

    def end(self, kill, wait):
        """Kills it first where asked, then reads what it printed until its
        output ends, within the wait: (exit status or None where it had to be
        killed for taking too long, the lines printed, stderr)."""
        if kill:
            self.process.kill()
        give_up = time.monotonic() + wait
        err = b""
        streams = [self.process.stdout, self.process.stderr]
        timed_out = False
        while streams:
            left = give_up - time.monotonic()
            if left <= 0:
                timed_out = True
                self.process.kill()
                break
            ready, _, _ = select.select(streams, [], [], min(left, 0.5))
            for stream in ready:
                data = os.read(stream.fileno(), 65536)
                if not data:
                    streams.remove(stream)
                elif stream is self.process.stdout:
                    self.out += data
                else:
                    err += data
        self.process.wait()
        self.process.stdout.close()
        self.process.stderr.close()
        self.session.processes.remove(self.process)
        lines = self.out.decode().split()
        # A line cut short by the kill was never printed whole.
        if self.out and not self.out.endswith(b"\n"):
            lines = lines[:-1]
        return None if timed_out else self.process.returncode, lines, err.decode("utf-8", "replace")


def storm(session):
    store = Store()
    try:
        printed = set()
        started = time.monotonic()
        status, lines, err = Driver(session, store, 0, TIMED).end(False, 120)
        if status != 0 or len(lines) != TIMED:
            return [f"the driver did not add {TIMED} colours: status {status}, {len(lines)} printed, {err[:300]!r}"]
        printed.update(lines)
        # However long those take here: a loaded machine is slower at both.
        span = max(0.012, time.monotonic() - started)
        following, after_an_add = TIMED, 0
        chance = random.Random()
        for kill in range(KILLS):
            driver = Driver(session, store, following, COLOURS - following)
            time.sleep(chance.uniform(0, span))
            status, lines, err = driver.end(True, 60)
            if status is None:
                return [f"the driver's output did not end after kill {kill}"]
            if lines:
                after_an_add += 1
                following = int(lines[-1], 16) + 1
                if following >= COLOURS:
                    following = 0
            printed.update(lines)
            if not os.path.exists(store.store):
                if printed:
                    return [f"the store is gone after kill {kill}"]
                continue
            with open(store.store, "rb") as f:
                read = read_store(f.read())
            if read is None:
                return [f"after kill {kill} the store does not read"]
            lost = printed - set(read[1])
            if lost:
                return [f"{sorted(lost)[:5]} were added before kill {kill} but are not kept"]
        problems = []
        if store.aside():
            problems.append(f"a good store was set aside: {store.aside()}")
        print(f"{after_an_add} of {KILLS} kills came after an add", flush=True)
        # A storm whose kills all came before the first add tests nothing.
        if after_an_add <= KILLS // 4:
            problems.append(f"only {after_an_add} of {KILLS} kills came after an add")
        return problems
    finally:
        store.remove()


def writers(session):
    store = Store()
    try:
        first, second = Driver(session, store, 0, 500), Driver(session, store, 500, 500)
        ended = [first.end(False, 300), second.end(False, 120)]
        problems = [f"a driver ended {status} having printed {len(lines)}: {err[:300]!r}"
                    for status, lines, err in ended if status != 0 or len(lines) != 500]
        with open(store.store, "rb") as f:
            read = read_store(f.read())
        if read is None:
            return problems + ["the store does not read"]
        palette = set(read[1])
        if len(palette) != 1000 or not {"000000", "0001F3", "0001F4", "0003E7"} <= palette:
            problems.append(f"the palette holds {len(palette)} colours, expected 000000 to 0003E7")
        return problems
    finally:
        store.remove()


# name, the store's bytes, whether 336699 is read from them
UNREADABLE = [
    ("truncated", b"varnel-colours 1\npalette 336699\n", True),
    ("empty", b"", False),
    ("newer version", b"varnel-colours 2\npalette 336699\nend\n", True),
    ("lines after the end", b"varnel-colours 1\npalette 336699\nend\nmore\n", True),
    ("a zero byte", b"varnel-colours 1\npalette 33\x006699\nend\n", False),
    ("edited into nonsense", b"my colours:\nred, green\n", False),
    ("over 1 MB", b"a" * (1024 * 1024 + 1), False),
]


def unreadable(session, data, keeps):
    store = Store()
    try:
        os.makedirs(store.folder)
        with open(store.store, "wb") as f:
            f.write(data)
        status, lines, err = Driver(session, store, 1, 1).end(False, 60)
        aside = store.aside()
        problems = []
        if status != 0 or lines != ["000001"]:
            problems.append(f"the driver ended {status}, printing {lines}: {err[:300]!r}")
        if len(aside) != 1:
            return problems + [f"kept aside: {aside}"]
        with open(aside[0], "rb") as f:
            if f.read() != data:
                problems.append("the file kept aside is not the store as it was")
        told = [line for line in err.splitlines() if line.strip()]
        if len(told) != 1 or store.windows(store.store) not in told[0] or store.windows(aside[0]) not in told[0]:
            problems.append(f"stderr says {told}, expected one line naming {store.windows(store.store)} "
                            f"and {store.windows(aside[0])}")
        with open(store.store, "rb") as f:
            read = read_store(f.read())
        if read is None:
            return problems + ["the store written after does not read"]
        if "000001" not in read[1] or ("336699" in read[1]) != keeps:
            problems.append(f"the palette is {read[1]}, expected 000001{' and 336699' if keeps else ''}")
        # The same fault again: a second name, and the first file as it was.
        with open(store.store, "wb") as f:
            f.write(data + b"again")
        status, lines, err = Driver(session, store, 2, 1).end(False, 60)
        both = store.aside()
        if status != 0 or len(both) != 2 or "kept as" not in err:
            return problems + [f"the second fault: status {status}, kept aside {both}, stderr {err[:300]!r}"]
        with open(aside[0], "rb") as f:
            if f.read() != data:
                problems.append("the first file kept aside changed")
        with open(both[1] if both[0] == aside[0] else both[0], "rb") as f:
            if f.read() != data + b"again":
                problems.append("the second file kept aside is not the store as it was")
        return problems
    finally:
        store.remove()


def unwritable(session):
    """Root passes any mode, so the store is made impossible to replace
    another way: the temporary file's name is taken by a folder."""
    store = Store()
    try:
        os.makedirs(os.path.join(store.folder, "colours.txt.new"))
        before = b"varnel-colours 1\npalette 336699\nend\n"
        with open(store.store, "wb") as f:
            f.write(before)
        status, lines, err = Driver(session, store, 1, 1).end(False, 60)
        problems = []
        if status != 1 or lines or "not saved" not in err:
            problems.append(f"the driver ended {status}, printing {lines}, stderr {err[:300]!r}; expected status 1 "
                            "and a line that the colours are not saved")
        with open(store.store, "rb") as f:
            if f.read() != before:
                problems.append("the store changed")
        return problems
    finally:
        store.remove()


def main(session, args):
    session.driver = args.driver
    if args.check == "storm":
        return run_checks([(f"a storm of {KILLS} kills", lambda: storm(session))])
    return run_checks([("two writers", lambda: writers(session))] +
                      [(f"a store {name}", lambda r=r: unreadable(session, *r)) for name, *r in UNREADABLE] +
                      [("a store that cannot be replaced", lambda: unwritable(session))])


if __name__ == "__main__":
    sys.exit(run_main(__doc__, main, [("--driver", {"required": True}),
                                      ("--check", {"choices": ["storm", "others"], "required": True})]))
