# SPDX-FileCopyrightText: 2026 The developers of VOK
# SPDX-License-Identifier: GPL-3.0-or-later

"""The cases, what each one works with, and the checks after it.

A module of this folder defines cases with the decorator `case`:

    @case("a scriptlet sends SIGINT to its parent")
    def parent_gets_sigint(stage):
        window = stage.window()
        ...

A case returns a short text (or None) if everything held, and raises Lost, NotStruck or Lacks otherwise. An
AssertionError or guidriver.Failure counts as Lost.
"""

import collections
import fcntl
import importlib
import json
import os
import pathlib
import shutil
import signal
import subprocess
import tempfile
import time
import traceback

from guidriver import Failure, Program, Screen
from recorder import BUILD, SANDBOX, Recorder, wait_for_scriptlet

# In the URL of a repository of each root: it must not appear in any output.
SECRET = "t0rtured-s3cret"
LOCK, MARKER, REPORT = "run/vok/vok.lock", "var/lib/vok/transaction.json", "var/lib/vok/report.txt"
_TAG = "VOK_TORTURE"  # in the environment of each process of a case
_CONFIGURATION = ("etc/yum.conf", "etc/dnf/dnf.conf", "etc/yum.repos.d/*.repo")

Case = collections.namedtuple("Case", "name title function")
_cases = []


class Lost(Exception):
    """Something was lost or told wrongly."""


class NotStruck(Exception):
    """The fault did not happen, so the case shows nothing."""


class Lacks(Exception):
    """A right or a program is missing."""


def case(title):
    def note(function):
        name = f"{function.__module__}.{function.__name__}"
        _cases.append(Case(name, title, function))
        return function
    return note


def load(folder):
    """Imports the modules of the folder; all cases in order."""
    for path in sorted(folder.glob("*.py")):
        if path.stem != "frame":
            importlib.import_module(path.stem)
    return list(_cases)


def needs(*programs):
    missing = [name for name in programs if not shutil.which(name)]
    if missing:
        raise Lacks("missing programs: " + ", ".join(missing))


def needs_root():
    if os.geteuid():
        raise Lacks("needs root")


def lost_if(condition, text):
    if condition:
        raise Lost(text)


def struck(condition, text):
    if not condition:
        raise NotStruck(text)


class Stage:
    """What one case works with: a root of its own, and programs on it. `clean_start` is False once the case
    expects the next start to show a message; see after()."""

    def __init__(self, place, model):
        self.place = pathlib.Path(place)
        self.root = self.place / "root"
        self.outputs = self.place / "outputs"
        self.outputs.mkdir()
        subprocess.run([SANDBOX, "copy", model, self.root], check=True)
        self._tag = f"{os.getpid()}-{self.place.name}"
        os.environ[_TAG] = self._tag
        self.configuration = self.read_configuration()
        self.screens = []
        self.windows = []
        self.next_start = []  # titles of the dialogs that the next start must show

    # Programs

    def window(self, *arguments, **options):
        """A Recorder on the root whose first collection has ended."""
        with self.outputs.joinpath(f"window{len(self.windows)}.txt").open("wb") as errors:
            window = Recorder(self.root, *arguments, errors=errors, **options)
        self.windows.append(window)
        window.opened = window.do("wait", timeout=180)
        return window

    def screen(self, size="1280x900x24"):
        """A virtual display that lasts until the case ends or its processes are killed."""
        needs("Xvfb", "openbox", "xdotool", "dbus-daemon")
        screen = Screen(size)
        screen.__enter__()
        self.screens.append(screen)
        return screen

    def program(self, *arguments, under=(), **options):
        """The real program; needs a screen."""
        os.environ["VOKSHARE"] = str(BUILD / "share" / "vok")
        log = self.outputs / f"program{len(list(self.outputs.iterdir()))}.txt"
        return Program([*under, SANDBOX, "run", self.root, "--", BUILD / "bin" / "vok", *arguments], log, **options)

    def apply(self, window, marks, rules=()):
        """Marks {action: names} in a Recorder's window and applies; the answer at the end. `rules` come before the
        answer OK to the listing."""
        for action, names in marks.items():
            window.do("mark", names=names, action=action)
        window.do("answer", rules=[*rules, {"title": "Apply", "button": "OK"}])
        window.do("press", button="applyButton")
        return window.do("wait", timeout=300)

    # What can be asked of the root

    def tool(self, name, *arguments):
        """The status and the output of rpm or dnf on the root."""
        done = subprocess.run([SANDBOX, name, self.root, *arguments], text=True, errors="replace",
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
        return done.returncode, done.stdout

    def installed(self):
        """The installed packages as name-version-release.arch, without keys."""
        status, output = self.tool("rpm", "-qa")
        lost_if(status, f"rpm -qa failed: {output}")
        return {line for line in output.split() if not line.startswith("gpg-pubkey-")}

    def read_configuration(self):
        """{path in the root: its bytes} of the configuration files."""
        return {str(path.relative_to(self.root)): path.read_bytes() for pattern in _CONFIGURATION
                for path in sorted(self.root.glob(pattern)) if path.is_file()}

    def marker(self):
        """What the marker of a running transaction holds, or None."""
        try:
            return json.loads((self.root / MARKER).read_text(encoding="utf-8"))
        except (OSError, ValueError):
            return None

    def wait_for_scriptlet(self, words, timeout=120):
        """Waits until rpm runs a shell scriptlet that holds these words."""
        wait_for_scriptlet(self.root, words, timeout)

    def processes(self):
        """[(pid, command line)] of the processes that this case started and that still run."""
        found = []
        wanted = f"{_TAG}={self._tag}".encode()
        for path in pathlib.Path("/proc").glob("[0-9]*"):
            try:
                if int(path.name) != os.getpid() and wanted in (path / "environ").read_bytes().split(b"\0"):
                    command = (path / "cmdline").read_bytes().replace(b"\0", b" ").decode(errors="replace").strip()
                    if command:
                        found.append((int(path.name), command))
            except OSError:
                continue
        return found

    # After the case

    def close(self):
        """Ends whatever the case left open."""
        for window in self.windows:
            if window.process.poll() is None:
                window.close()
        for screen in self.screens:
            screen.__exit__()
        self.screens = []

    def after(self):
        """The checks after every case. Raises Lost."""
        ours = [one for one in self._settled() if "Xvfb" not in one[1]]
        lost_if(ours, f"processes are left: {ours}")
        status, output = self.tool("rpm", "--verifydb")
        lost_if(status, f"the rpm database is not sound: {output}")
        now = self.read_configuration()
        changed = [path for path in {*now, *self.configuration} if now.get(path) != self.configuration.get(path)]
        lost_if(changed, f"configuration files changed: {changed}")
        self._lock_is_free()
        titles = self._start()
        lost_if(titles != self.next_start, f"the next start showed {titles}, not {self.next_start}")
        if self.next_start:
            titles = self._start()
            lost_if(titles, f"a second start showed {titles} again")
        left = [path for path in (MARKER, REPORT) if (self.root / path).exists()]
        lost_if(left, f"left behind: {left}")
        self._no_secrets()

    def _settled(self):
        end = time.monotonic() + 10
        while time.monotonic() < end and self.processes():
            time.sleep(0.1)
        return self.processes()

    def _lock_is_free(self):
        path = self.root / LOCK
        if not path.exists():
            return
        with path.open("r+b") as lock:
            try:
                fcntl.lockf(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
            except OSError:
                raise Lost("the lock is still held") from None

    def _start(self):
        """Starts the program and quits it; the titles of the dialogs."""
        window = self.window()
        titles = [dialog["title"] for dialog in window.opened["dialogs"]]
        self.outputs.joinpath(f"log{len(self.windows)}.txt").write_text(window.logged(), encoding="utf-8")
        lost_if(window.close(), "the next start did not end with status 0")
        return titles

    def _no_secrets(self):
        wanted = SECRET.encode()
        places = [self.outputs, self.root / "var/log", self.root / "var/lib", self.root / "var/cache", self.root / "tmp",
                  self.root / "root"]
        for place in places:
            for path in place.rglob("*"):
                if path.is_file() and not path.is_symlink() and wanted in path.read_bytes():
                    raise Lost(f"a password is in {path}")


def _model(place):
    """A sandbox with a repository whose URL holds a password and that is switched off."""
    model = pathlib.Path(place, "model")
    subprocess.run([SANDBOX, "create", model], check=True, stdout=subprocess.DEVNULL)
    (model / "etc/yum.repos.d/secret.repo").write_text(
        f"[secret]\nname=Secret\nbaseurl=https://joe:{SECRET}@repo.example/9/\nenabled=0\npassword={SECRET}\n",
        encoding="utf-8")
    return model


def _run_one(one, place, model):
    """(result, note) of a case."""
    stage = None
    try:
        stage = Stage(place, model)
        try:
            note = one.function(stage) or ""
        finally:
            stage.close()
        stage.after()
        return "held", note
    except Lacks as error:
        return "not run", str(error)
    except NotStruck as error:
        return "not struck", str(error)
    except (Lost, AssertionError, Failure) as error:
        return "LOST", str(error)
    except Exception:
        return "LOST", traceback.format_exc()
    finally:
        if stage:
            stage.close()
            for pid, _ in stage.processes():
                os.kill(pid, signal.SIGKILL)


def _run_apart(one, place, model):
    """The same in a process of its own: the accessibility library connects to one message bus in its lifetime, and each
    display has another."""
    reading, writing = os.pipe()
    pid = os.fork()
    if pid == 0:
        status = 1
        try:
            with open(writing, "w", encoding="utf-8") as stream:
                json.dump(_run_one(one, place, model), stream)
            status = 0
        finally:
            os._exit(status)
    os.close(writing)
    with open(reading, encoding="utf-8") as stream:
        result = stream.read()
    os.waitpid(pid, 0)
    return json.loads(result) if result else ("LOST", "the case ended its own process")


def run(chosen):
    """Runs cases and prints their table; the exit status."""
    rows, counts = [], collections.Counter()
    with tempfile.TemporaryDirectory(prefix="vok-torture-") as place:
        model = _model(place)
        for number, one in enumerate(chosen, 1):
            started = time.monotonic()
            own = pathlib.Path(place, f"case{number}")
            own.mkdir()
            result, note = _run_apart(one, own, model)
            counts[result] += 1
            rows.append((one.name, result, time.monotonic() - started, one.title))
            print(f"{one.name}: {result}{': ' if note else ''}{note}", flush=True)
            keep = os.environ.get("TORTURE_KEEP")
            if keep and result in ("LOST", "not struck"):
                shutil.copytree(own, pathlib.Path(keep, one.name), symlinks=True, dirs_exist_ok=True)
            subprocess.run(["rm", "-rf", own], check=True)
    print()
    for name, result, seconds, title in rows:
        print(f"{name:<34} {result:<10} {seconds:6.1f} s  {title}")
    print("\n" + ", ".join(f"{counts[result]} {result}" for result in ("held", "LOST", "not struck", "not run")))
    return 1 if counts["LOST"] or counts["not struck"] or not counts["held"] else 0
