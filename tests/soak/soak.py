#!/usr/bin/env python3
"""A random-key soak of the reader's session.

Runs the reader in a private tmux server on a pseudo terminal and sends it
random keys drawn from every binding of both built-in key tables, random
answers to its reads and random resizes, among them resizes while an
incremental search waits.  Each session runs in the C locale or a UTF-8
one, and most with a random key file (compiled by the built keymint) that
binds any command, the numeric-argument ones often, to any key; those keys
are sent too.  After every step it waits until the reader is idle again,
blocked in its input wait, and with the built-in sanitizers and the
session's checked invariants any fault ends the run of the reader; every
few steps a full redraw (the signal a resize sends) must leave the screen
as it was.  A reader that never comes back to its input wait is stuck.
Each finding is written to the output directory with the bytes of its
session, which --restore replays at the same size when the session had no
resize and no key file.

    soak.py --bindir DIR --srcdir DIR [--keys N] [--seed S] [--out DIR]
    soak.py --bindir DIR --srcdir DIR --replay FINDING.txt [--reduce]

A finding's .txt lists its session's steps in order: keys sent (in hex), a
resize, and each redraw check.  --replay runs those steps again in a fresh
session on the same document, with the same key table, locale and key file
and at the same starting size, and tells whether the reader fails on the
way or a redraw check still changes the screen (status 1) or neither
(status 0).  --reduce then drops steps, splits the keys of a step and drops
key file bindings for as long as the reader still fails or a redraw still
changes the screen (a delta debugging of the steps, checks included), and
prints the shortest sequence found in the same form, with the key file's
source, ready to be kept as a screen case.
"""

import argparse
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

ANSWER_WORDS = [
    "Top", "(dir)", "(wide)Index", "(scrivel)Top", "Wide", "Marks", "Notes",
    "Index", "中文", "café", "索引", "한국어", "e\u0301", "keymint", "Invocation",
    "*", "Overview", "foo", "a", "the", "9", "0", "-", "(packed)Top", "(split)",
    "nonexistent", "Footnotes", "*Completions*", "line 3", "\\", "[", ".*",
]
ENDINGS = ["\r", "\r", "\t", "?", "\x07", " ", "\x1b", "", "\x7f"]
LOCALES = ["C", "C.UTF-8"]
# Commands a random key file binds more often than the others: those that
# read a numeric argument and run the next key, and the incremental search.
FAVOURED = ["numeric-arg-digit-loop", "add-digit-to-numeric-arg", "universal-argument",
            "isearch-forward", "isearch-backward"]
# Commands no key file binds: a height set apart from the terminal's is
# undone by the resize signal of every redraw check.
UNBOUND = ["set-screen-height"]


class Finding(Exception):
    pass


def read_file(path):
    try:
        with open(path) as f:
            return f.read()
    except OSError:
        return None


class Session:
    """One run of the reader in a tmux window of its own."""

    def __init__(self, soak, name, doc, vi, size, locale, key_source):
        self.soak = soak
        self.name = name
        self.size = self.start_size = size
        self.vi = vi
        self.doc = doc
        self.locale = locale
        self.key_source = key_source
        self.log = []  # (kind, data) in the order sent, redraw checks too
        self.differences = []  # (before, after) of each redraw that changed the screen
        self.dir = os.path.join(soak.scratch, name)
        os.makedirs(self.dir)
        wrapper = os.path.join(self.dir, "wrapper")
        with open(wrapper, "w") as f:
            # C-c and C-\\ typed reach the terminal's process group as
            # signals: the wrapper outlives them to tell the reader's status.
            f.write('trap : INT QUIT TSTP\necho $$ >"$1/pid"\ncd "$1"\nshift\n"$@"\n'
                    'echo $? >"$(pwd)/status"\nexec cat >/dev/null\n')
        args = [soak.info, "-f", doc] + (["--vi-keys"] if vi else [])
        keyfile = "/nonexistent/soak-keys"
        if key_source is not None:
            source = os.path.join(self.dir, "keys.src")
            keyfile = os.path.join(self.dir, "keys.key")
            with open(source, "w") as f:
                f.write(key_source)
            run = subprocess.run([soak.keymint, "--output", keyfile, source],
                                 capture_output=True, text=True)
            if run.returncode != 0:
                raise Finding("keymint refused a key source: %s" % run.stderr.strip())
        env = ["env", "LC_ALL=" + locale, "TERM=screen", "HOME=" + self.dir,
               "INFOPATH=" + soak.infopath, "KEYMINT=" + keyfile,
               "INFO_PRINT_COMMAND=cat >/dev/null",
               "INFO_MAN_COMMAND=" + os.path.join(soak.srcdir, "tests/fixtures/batch/fakeman"),
               "ASAN_OPTIONS=detect_leaks=0:abort_on_error=0:log_path=" +
               os.path.join(self.dir, "asan"),
               "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:log_path=" +
               os.path.join(self.dir, "ubsan")]
        soak.tmux("new-session", "-d", "-s", name, "-x", str(size[0]), "-y", str(size[1]),
                  " ".join(shell_quote(a) for a in ["bash", wrapper, self.dir] + env + args))
        deadline = time.time() + 30
        self.pid = None
        while time.time() < deadline:
            wpid = read_file(os.path.join(self.dir, "pid"))
            if wpid:
                kids = read_file("/proc/%s/task/%s/children" % (wpid.strip(), wpid.strip()))
                if kids and kids.split():
                    self.pid = int(kids.split()[0])
                    break
            time.sleep(0.005)
        if not self.pid:
            raise Finding("the reader did not start")
        self.wait_idle(None, "start")

    # The reader is blocked in its input wait: select with no time limit.
    def state(self):
        stat = read_file("/proc/%d/stat" % self.pid)
        if stat is None:
            return "gone", None
        st = stat.rsplit(")", 1)[1].split()[0]
        sc = read_file("/proc/%d/syscall" % self.pid)
        return st, sc.split() if sc else None

    def switches(self):
        status = read_file("/proc/%d/status" % self.pid) or ""
        total = 0
        for line in status.splitlines():
            if line.endswith("ctxt_switches:") or "ctxt_switches" in line:
                total += int(line.split()[1])
        return total

    def ended(self):
        return read_file(os.path.join(self.dir, "status")) is not None

    def idle(self, quiet=False):
        """Blocked in select(2) or pselect6(2) for input; when quiet, with
        no time limit, so that no timed note or pause can change the screen."""
        st, sc = self.state()
        if st == "T":
            os.kill(self.pid, signal.SIGCONT)
            return False
        if not sc or sc[0] not in ("23", "270"):
            return False
        return not quiet or sc[5] == "0x0"

    def wait_idle(self, before, what, need_wakeup=True, quiet=False):
        start = time.time()
        woke = before is None or not need_wakeup
        while True:
            if self.ended():
                return False
            if not woke:
                woke = self.switches() != before
                if not woke and time.time() - start > 2:
                    woke = True  # the keys changed nothing the kernel counts
            if woke and self.idle(quiet):
                # Still idle a moment later: nothing was left to read.
                time.sleep(0.002)
                if self.idle(quiet):
                    return True
            if time.time() - start > self.soak.stuck_after:
                raise Finding("stuck after %s" % what)
            time.sleep(0.001)

    def send(self, data, what):
        self.log.append(("keys", data))
        self.soak.keys_sent += len(data)
        self.soak.by_locale[self.locale][1] += len(data)
        before = self.switches()
        hexes = ["%02x" % b for b in data]
        self.soak.tmux("send-keys", "-t", self.name, "-H", *hexes)
        return self.wait_idle(before, what)

    def resize(self, size):
        if size == self.size:
            return True
        self.log.append(("resize", size))
        self.size = size
        self.soak.resizes += 1
        self.soak.by_locale[self.locale][2] += 1
        before = self.switches()
        self.soak.tmux("resize-window", "-t", self.name, "-x", str(size[0]), "-y", str(size[1]))
        return self.wait_idle(before, "a resize to %dx%d" % size)

    def capture(self):
        last = None
        for _ in range(50):
            now = self.soak.tmux("capture-pane", "-p", "-e", "-t", self.name)
            if now == last:
                return now
            last = now
            time.sleep(0.005)
        return last

    def check_redraw(self):
        if not self.wait_idle(None, "a pause", quiet=True):
            return False
        self.log.append(("redraw", None))
        first = self.capture()
        before = self.switches()
        try:
            os.kill(self.pid, signal.SIGWINCH)
        except ProcessLookupError:
            return False
        if not self.wait_idle(before, "a redraw", quiet=True):
            return False
        second = self.capture()
        self.soak.redraws += 1
        if first != second:
            self.differences.append((first, second))
        return True

    def report(self):
        """The sanitizer's report or the status of an ended reader, if any."""
        text = []
        for f in sorted(os.listdir(self.dir)):
            if f.startswith("asan") or f.startswith("ubsan"):
                text.append(read_file(os.path.join(self.dir, f)) or "")
        status = read_file(os.path.join(self.dir, "status"))
        return status.strip() if status else None, "".join(text)

    def close(self):
        self.soak.tmux("kill-session", "-t", self.name, check=False)


def write_session(f, doc, vi, start_size, steps, locale, key_source, size=None):
    """The lines --replay reads back: a session's document, table, locale,
    key file source (in hex), sizes and steps."""
    f.write("document: %s\nvi-keys: %s\nlocale: %s\n" % (doc, vi, locale))
    if key_source is not None:
        f.write("key-source: %s\n" % key_source.encode().hex())
    f.write("start-size: %dx%d\n" % start_size)
    if size:
        f.write("size: %s\n" % (size,))
    f.write("steps:\n")
    for kind, data in steps:
        if kind == "keys":
            f.write("  keys %s\n" % data.hex())
        elif kind == "resize":
            f.write("  resize %dx%d\n" % data)
        else:
            f.write("  redraw\n")


def read_session(path):
    """A finding's document name, vi flag, starting size, steps, locale and
    key file source (None for the built-in tables alone)."""
    with open(path) as f:
        lines = f.read().split("\n")
    at = lines.index("steps:")
    fields = {}
    # The fields stand just above the steps; the screens of "what" above
    # them may hold any text.
    for line in reversed(lines[:at]):
        key, sep, value = line.partition(": ")
        if not sep or key not in ("document", "vi-keys", "locale", "key-source", "start-size",
                                  "size"):
            break
        fields[key] = value
    steps = []
    for line in lines[at + 1:]:
        if not line.startswith("  "):
            break
        kind, _, arg = line.strip().partition(" ")
        if kind == "keys":
            steps.append(("keys", bytes.fromhex(arg)))
        elif kind == "resize":
            steps.append(("resize", parse_size(arg)))
        elif kind == "redraw":
            steps.append(("redraw", None))
    source = fields.get("key-source")
    return (os.path.basename(fields["document"]), fields["vi-keys"] == "True",
            parse_size(fields["start-size"]), steps, fields.get("locale", "C.UTF-8"),
            bytes.fromhex(source).decode() if source is not None else None)


def parse_size(text):
    w, h = text.split("x")
    return int(w), int(h)


def ddmin(items, fails):
    """A sublist of items for which fails holds and from which no part that
    delta debugging tries can be dropped (at the end, no single item)."""
    n = 2
    while len(items) >= 2:
        chunk = -(-len(items) // n)
        parts = [items[i:i + chunk] for i in range(0, len(items), chunk)]
        for i in range(len(parts)):
            rest = [x for j, p in enumerate(parts) if j != i for x in p]
            if fails(rest):
                items, n = rest, max(n - 1, 2)
                break
        else:
            if n >= len(items):
                break
            n = min(2 * n, len(items))
    return items


def shell_quote(s):
    return "'" + s.replace("'", "'\\''") + "'"


class Soak:
    def __init__(self, args):
        self.args = args
        args.bindir = os.path.abspath(args.bindir)
        self.info = os.path.join(args.bindir, "info")
        self.keymint = os.path.join(args.bindir, "keymint")
        self.srcdir = os.path.abspath(args.srcdir)
        self.rng = random.Random(args.seed)
        self.scratch = tempfile.mkdtemp(prefix="soak.", dir=os.environ.get("TMPDIR", "/tmp"))
        self.socket = os.path.join(self.scratch, "tmux")
        self.stuck_after = args.stuck_after
        self.keys_sent = self.resizes = self.redraws = self.sessions = 0
        # Sessions, keys and resizes of each locale.
        self.by_locale = {locale: [0, 0, 0] for locale in LOCALES}
        self.findings = []
        self.screen_findings = 0
        self.sizes_seen = set()
        self.docs = self.make_documents()
        keys_program = os.path.join(args.bindir, "soak-keys")
        self.commands = [c for c in subprocess.run([keys_program, "--commands"],
                                                   capture_output=True, text=True,
                                                   check=True).stdout.split()
                         if c not in UNBOUND]
        self.bindings = {}
        # The text-window keys of the split and of the incremental searches.
        self.split_keys = {}
        self.search_keys = {}
        for vi in (False, True):
            out = subprocess.run([keys_program] + (["--vi-keys"] if vi else []),
                                 capture_output=True, text=True, check=True).stdout
            table = {"info": [], "echo": []}
            self.split_keys[vi] = []
            self.search_keys[vi] = []
            for line in out.splitlines():
                where, hexes, command = line.split(" ", 2)
                table[where].append(bytes.fromhex(hexes))
                if where == "info" and command == "split-window":
                    self.split_keys[vi].append(bytes.fromhex(hexes))
                elif where == "info" and command in ("isearch-forward", "isearch-backward"):
                    self.search_keys[vi].append(bytes.fromhex(hexes))
            self.bindings[vi] = table
        conf = os.path.join(self.scratch, "tmux.conf")
        with open(conf, "w") as f:
            f.write("set -g status off\nset -g escape-time 0\n"
                    "set -g default-size 80x24\nset -g remain-on-exit off\n")
        self.tmux("-f", conf, "start-server", ";", "set", "-g", "exit-empty", "off")

    def make_documents(self):
        """The documents of every kind, with a compressed one made here."""
        fixtures = os.path.join(self.srcdir, "tests/fixtures")
        docs = os.path.join(self.scratch, "docs")
        os.makedirs(docs)
        shutil.copy(os.path.join(fixtures, "soak/wide.info"), docs)
        shutil.copy(os.path.join(fixtures, "soak/dir"), docs)
        shutil.copy(os.path.join(self.srcdir, "doc/scrivel.info"), docs)
        for part in ("split.info", "split.info-1", "split.info-2"):
            shutil.copy(os.path.join(fixtures, "store", part), docs)
        with open(os.path.join(fixtures, "search/search.info"), "rb") as src:
            packed = subprocess.run(["gzip", "-c"], stdin=src, capture_output=True,
                                    check=True).stdout
        with open(os.path.join(docs, "packed.info.gz"), "wb") as f:
            f.write(packed)
        self.infopath = docs
        return [os.path.join(docs, d) for d in
                ("scrivel.info", "scrivel.info", "wide.info", "split.info", "packed.info.gz")]

    def tmux(self, *args, check=True):
        run = subprocess.run(["tmux", "-S", self.socket] + list(args), capture_output=True,
                             text=True)
        if check and run.returncode != 0 and "kill-session" not in args:
            raise Finding("tmux %s failed: %s" % (args[0], run.stderr.strip()))
        return run.stdout

    def random_size(self):
        r = self.rng.random()
        if r < 0.3:
            size = (self.rng.randint(1, 12), self.rng.randint(1, 8))
        elif r < 0.5:
            size = (self.rng.randint(1, 230), self.rng.randint(1, 60))
        elif r < 0.55:
            size = self.rng.choice([(1, 1), (230, 60), (1, 60), (230, 1)])
        else:
            size = (self.rng.randint(20, 120), self.rng.randint(5, 40))
        self.sizes_seen.add(size)
        return size

    def random_key_sequence(self):
        """One to three key bytes, never the special-key marker (C-k and its
        Meta form), which a key file writes otherwise."""
        key = self.rng.choice([b for b in range(1, 256) if b not in (0x0B, 0x8B)])
        r = self.rng.random()
        if r < 0.6:
            return bytes([key])
        if r < 0.8:
            return bytes([0x1B, key])
        if r < 0.9:
            return bytes([0x18, key])
        return bytes([self.rng.choice([0x1B, 0x18]), self.rng.choice(b"0123456789-"), key])

    def random_key_source(self):
        """A key file's source binding a few random keys in each map, and the
        keys it binds, for the steps to send."""
        lines, keys = [], []
        for section in ("#info", "#echo-area"):
            lines.append(section)
            for _ in range(self.rng.randint(1, 15)):
                seq = self.random_key_sequence()
                if self.rng.random() < 0.3:
                    command = self.rng.choice(FAVOURED)
                else:
                    command = self.rng.choice(self.commands)
                lines.append("%s %s" % ("".join("\\%03o" % b for b in seq), command))
                keys.append(seq)
        return "\n".join(lines) + "\n", keys

    def random_answer(self):
        text = self.rng.choice(ANSWER_WORDS)
        if self.rng.random() < 0.3:
            text = text[: self.rng.randint(0, len(text))]
        return (text + self.rng.choice(ENDINGS)).encode()

    def search_and_shrink(self, vi):
        """Steps that start an incremental search, often in one of two
        windows, and resize the screen while it waits for a key."""
        steps = []
        if self.split_keys[vi] and self.rng.random() < 0.7:
            steps.append(("keys", self.rng.choice(self.split_keys[vi])))
        steps.append(("keys", self.rng.choice(self.search_keys[vi])))
        steps.append(("resize", (self.rng.randint(1, 120), self.rng.randint(1, 12))))
        steps.append(("keys", self.random_answer()))
        if self.rng.random() < 0.5:
            steps.append(("resize", self.random_size()))
        return steps

    def random_steps(self, vi, bound):
        """One step, or a few that belong together; bound holds the keys the
        session's key file binds."""
        table = self.bindings[vi]
        r = self.rng.random()
        if bound and r < 0.12:
            return [("keys", self.rng.choice(bound))]
        if r < 0.6:
            return [("keys", self.rng.choice(table["info"]))]
        if r < 0.78:
            return [("keys", self.rng.choice(table["echo"]))]
        if r < 0.92:
            return [("keys", self.random_answer())]
        if r < 0.96 and self.search_keys[vi]:
            return self.search_and_shrink(vi)
        return [("resize", self.random_size())]

    def record(self, session, what, fault=True):
        status, report = session.report()
        n = len(self.findings) + self.screen_findings + 1
        if not fault:
            self.screen_findings += 1
            if self.screen_findings > self.args.max_findings:
                return
        base = os.path.join(self.args.out, "finding-%d" % n)
        os.makedirs(self.args.out, exist_ok=True)
        keys = b"".join(d for k, d in session.log if k == "keys")
        with open(base + ".keys", "wb") as f:
            f.write(keys)
        with open(base + ".txt", "w") as f:
            f.write("what: %s\nstatus: %s\n" % (what, status))
            write_session(f, session.doc, session.vi, session.start_size, session.log,
                          session.locale, session.key_source, session.size)
            f.write("report:\n%s\nscreen:\n%s\n" % (report, self.tmux(
                "capture-pane", "-p", "-t", session.name, check=False)))
        if fault:
            self.findings.append(base)
        print("soak: finding %d: %s (%s)" % (n, what.splitlines()[0], base + ".txt"),
              file=sys.stderr)

    def run(self):
        started = time.time()
        while self.keys_sent < self.args.keys and len(self.findings) < self.args.max_findings:
            self.sessions += 1
            vi = self.rng.random() < 0.5
            doc = self.rng.choice(self.docs)
            size = self.random_size() if self.rng.random() < 0.5 else (80, 24)
            self.sizes_seen.add(size)
            locale = self.rng.choice(LOCALES)
            key_source, bound = None, []
            if self.rng.random() < 0.7:
                key_source, bound = self.random_key_source()
            self.by_locale[locale][0] += 1
            name = "s%d" % self.sessions
            try:
                session = Session(self, name, doc, vi, size, locale, key_source)
            except Finding as f:
                print("soak: %s" % f, file=sys.stderr)
                return 2
            budget = self.rng.randint(100, self.args.session_keys)
            sent = 0
            try:
                steps = 0
                alive = True
                while alive and sent < budget and self.keys_sent < self.args.keys:
                    steps += 1
                    for kind, data in self.random_steps(vi, bound):
                        if kind == "keys":
                            sent += len(data)
                            alive = session.send(data, "keys %s" % data.hex())
                        else:
                            alive = session.resize(data)
                        if not alive:
                            break
                    if alive and steps % self.args.check_every == 0:
                        alive = session.check_redraw()
                        for first, second in session.differences:
                            self.record(session, "a full redraw changed the screen\n"
                                        "--- before\n%s\n--- after\n%s" % (first, second),
                                        fault=False)
                        session.differences.clear()
                status, report = session.report()
                # Ends by quit, or by the interrupt and quit signals that
                # C-c and C-\\ send, are a session's normal ends.
                if not alive and (status not in ("0", "130", "131") or report):
                    self.record(session, "the reader ended with status %s" % status)
                elif report:
                    self.record(session, "a sanitizer report")
            except Finding as f:
                self.record(session, str(f))
            session.close()
            shutil.rmtree(session.dir, ignore_errors=True)
        elapsed = time.time() - started
        sizes = sorted(self.sizes_seen)
        print("soak: %d keys, %d sessions, %d resizes, %d redraw checks, sizes %dx%d to %dx%d"
              " (%d distinct), %.0f s, %d faults, %d redraw differences"
              % (self.keys_sent, self.sessions, self.resizes, self.redraws,
                 min(w for w, h in sizes), min(h for w, h in sizes),
                 max(w for w, h in sizes), max(h for w, h in sizes), len(sizes), elapsed,
                 len(self.findings), self.screen_findings))
        for locale in LOCALES:
            print("soak: locale %s: %d sessions, %d keys, %d resizes"
                  % ((locale,) + tuple(self.by_locale[locale])))
        return 1 if self.findings else 0

    def replay(self, doc, vi, size, steps, locale, key_source):
        """Runs steps in a fresh session: the first redraw that changed the
        screen, as (before, after), or None.  A fault on the way (a stuck or
        failed reader, a sanitizer report) is kept in replay_fault."""
        self.replay_fault = None
        self.sessions += 1
        self.by_locale[locale][0] += 1
        session = Session(self, "r%d" % self.sessions, doc, vi, size, locale, key_source)
        try:
            for kind, data in steps:
                if kind == "keys":
                    alive = session.send(data, "keys %s" % data.hex())
                elif kind == "resize":
                    alive = session.resize(data)
                else:
                    alive = session.check_redraw()
                if session.differences:
                    return session.differences[0]
                if not alive:
                    break
            status, report = session.report()
            if (not alive and status not in ("0", "130", "131")) or report:
                self.replay_fault = "the reader ended with status %s\n%s" % (status, report)
            return None
        except Finding as f:
            self.replay_fault = str(f)
            print("soak: replay: %s" % f, file=sys.stderr)
            return None
        finally:
            session.close()
            shutil.rmtree(session.dir, ignore_errors=True)

    def reduce(self, doc, vi, size, steps, locale, key_source, fault=False):
        """The steps and key file lines left when none can go and no key be
        dropped while a redraw still changes the screen (or, with fault, the
        reader still fails on the way).  A redraw check always ends the steps
        of a redraw difference."""
        tries = [0]
        end = [] if fault else [("redraw", None)]

        def fails(candidate, source):
            tries[0] += 1
            diff = self.replay(doc, vi, size, candidate + end, locale, source)
            return self.replay_fault is not None if fault else diff is not None

        if steps and steps[-1][0] == "redraw" and not fault:
            steps = steps[:-1]
        while True:
            steps = ddmin(steps, lambda candidate: fails(candidate, key_source))
            shorter = list(steps)
            for i, (kind, data) in enumerate(shorter):
                if kind != "keys" or len(data) < 2:
                    continue
                keys = ddmin(list(data), lambda k: fails(
                    shorter[:i] + [("keys", bytes(k))] + shorter[i + 1:], key_source))
                shorter[i] = ("keys", bytes(keys))
            if shorter == steps:
                break
            steps = shorter
        if key_source is not None:
            # The section lines stay; bindings go while the finding holds.
            lines = key_source.splitlines()
            kept = ddmin(list(range(len(lines))), lambda picked: fails(steps, "".join(
                lines[j] + "\n" for j in range(len(lines))
                if j in picked or lines[j].startswith("#"))))
            key_source = "".join(lines[j] + "\n" for j in range(len(lines))
                                 if j in kept or lines[j].startswith("#"))
        print("soak: reduced in %d replays" % tries[0], file=sys.stderr)
        return steps + end, key_source

    def close(self):
        self.tmux("kill-server", check=False)
        shutil.rmtree(self.scratch, ignore_errors=True)


def replay(soak, args):
    name, vi, size, steps, locale, key_source = read_session(args.replay)
    doc = os.path.join(soak.infopath, name)
    diff = soak.replay(doc, vi, size, steps, locale, key_source)
    fault = soak.replay_fault
    if diff is None and not fault:
        print("soak: replay: the reader did not fail and every redraw left the screen as"
              " it was")
        return 0
    if args.reduce:
        steps, key_source = soak.reduce(doc, vi, size, steps, locale, key_source,
                                        fault=bool(fault))
        diff = soak.replay(doc, vi, size, steps, locale, key_source)
        if diff is None and not soak.replay_fault:
            print("soak: replay: the reduced steps no longer fail (a flaky finding?)",
                  file=sys.stderr)
        fault = soak.replay_fault
        write_session(sys.stdout, doc, vi, size, steps, locale, key_source)
        if key_source is not None:
            print("key file source:\n%s" % key_source, end="")
    if fault:
        print("what: %s" % fault)
    elif diff:
        print("what: a full redraw changed the screen\n--- before\n%s\n--- after\n%s"
              % diff)
    return 1


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bindir", required=True)
    parser.add_argument("--srcdir", required=True)
    parser.add_argument("--keys", type=int, default=3000)
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--session-keys", type=int, default=600)
    parser.add_argument("--check-every", type=int, default=10)
    parser.add_argument("--stuck-after", type=float, default=60)
    parser.add_argument("--max-findings", type=int, default=5)
    parser.add_argument("--out", default=".")
    parser.add_argument("--replay", metavar="FINDING.txt")
    parser.add_argument("--reduce", action="store_true")
    args = parser.parse_args()
    if args.seed is None:
        args.seed = random.randrange(1 << 30)
    print("soak: seed %d" % args.seed, file=sys.stderr)
    if not shutil.which("tmux"):
        print("soak: tmux is not installed; skipping", file=sys.stderr)
        return 77
    soak = Soak(args)

    # A driver stopped from outside (a test's time limit) still ends its
    # tmux server and removes its scratch directory.
    def stop(signum, _frame):
        raise SystemExit(128 + signum)

    signal.signal(signal.SIGTERM, stop)
    signal.signal(signal.SIGHUP, stop)
    try:
        if args.replay:
            return replay(soak, args)
        return soak.run()
    finally:
        soak.close()


if __name__ == "__main__":
    sys.exit(main())
