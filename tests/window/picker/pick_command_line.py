"""`varnel --pick` under Xvfb, as a script calls it: no window, the picker at
once, the colour taken on stdout in the form asked for, nothing after a
cancel, status 4 with one line where the colour cannot be written (stdout
full or closed, as a daemon may leave it), and status 3 with one line where
another program holds the pointer. A colour picked is a recent colour, and
a store that cannot be written changes nothing of the pick but a line on
stderr. With --copy the colour is on the clipboard once the program has
returned, served by a part of it that keeps none of its descriptors and
ends when another program copies or the X server goes, answering first
every paste asked for before that; a cancelled pick leaves the clipboard
as it was and no server.
The desktop entry's Pick a Colour runs such a copied pick.
The root is painted one known colour, in a world of the test's own
(tests/window/common/xsession.py). Usage: pick_command_line.py VARNEL DESKTOP_ENTRY"""

import os
import subprocess
import signal
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "common"))
import xsession  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = "#4080C0"

# Arguments after --pick, how the pick ends (keys, or a click), the status
# and stdout.
ROWS = [
    (["--format=hex"], ["Return"], 0, "#4080C0\n"),
    ([], ["space"], 0, "4080C0\n"),
    (["--format=code"], "click", 0, "4080C0\n"),
    (["--format=rgb"], ["Right", "Return"], 0, "rgb(64, 128, 192)\n"),
    # A 15 x 15 sample at the screen's first pixel: only what is on the
    # screen counts, so the root's colour, not a mean with black.
    (["--format=hex"], ["shift+Left", "shift+Up", *["bracketright"] * 4, "Return"], 0, "#4080C0\n"),
    (["--format=hex"], ["Escape"], 1, ""),
    (["--format=hex"], "right click", 1, ""),
]

# --pick --copy: arguments after --pick, how the pick ends, the status,
# stdout, and the clipboard's text after the program returned (None: as it
# was before).
COPY_ROWS = [
    (["--copy", "--format=hex"], ["Return"], 0, "#4080C0\n", "#4080C0"),
    (["--format=rgb", "--copy"], "click", 0, "rgb(64, 128, 192)\n", "rgb(64, 128, 192)"),
    (["--copy"], ["Escape"], 1, "", None),
    # A desktop's shortcut may leave stdout closed: the clipboard is what it
    # asked for, and the status says stdout failed.
    (["--copy", "--format=hex"], ["Return"], 4, ">&-", "#4080C0"),
]
BEFORE = "before the pick"


def desktop_action(path, action):
    """The words of the action's Exec, as the desktop runs them (our Exec
    needs no quoting)."""
    group = None
    with open(path, encoding="utf-8") as file:
        for line in file.read().splitlines():
            if line.startswith("["):
                group = line
            elif group == f"[Desktop Action {action}]" and line.startswith("Exec="):
                return line[len("Exec="):].split()
    return []

# Where stdout goes when the colour picked cannot be written: the pick ends
# with status 4 and one line on stderr, never with the colour written into
# the X connection, which a closed stdout once became.
NOT_WRITTEN = [
    ("stdout closed", ">&-"),
    ("stdout on a full disk", ">/dev/full"),
]


def magnifier_shown(session, program):
    """Whether the program shows a window, its magnifier: the pick is on.
    (Probing the grab with a grab of our own could take it first.)"""
    found = session.run("xdotool", "search", "--onlyvisible", "--pid", str(program.pid), check=False)
    return bool(found.stdout.split())


def pick(session, arguments, ending, stdout=None, env=None):
    """Picks, ended so; stdout to a pipe the test reads, or as the shell's
    redirection `stdout` sends it."""
    command = [sys.argv[1], "--pick", *arguments]
    if stdout:
        command = ["sh", "-c", f'exec "$0" "$@" {stdout}', *command]
    program = subprocess.Popen(command, env=env or session.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    try:
        problems = []
        for _ in range(100):
            if magnifier_shown(session, program) or program.poll() is not None:
                break
            time.sleep(0.1)
        else:
            problems.append("the picker never took the pointer")
        windows = session.run("xdotool", "search", "--onlyvisible", "--name", "^Varnel$", check=False).stdout
        if windows.strip():
            problems.append("a window opened")
        session.run("xdotool", "mousemove", "10", "10")
        if ending == "click":
            session.run("xdotool", "click", "1")
        elif ending == "right click":
            session.run("xdotool", "click", "3")
        else:
            for key in ending:
                session.run("xdotool", "key", key)
        try:
            out, err = program.communicate(timeout=20)
        except subprocess.TimeoutExpired:
            program.kill()
            # A clipboard's server that kept the pipes would keep them open.
            end_servers(session)
            try:
                out, err = program.communicate(timeout=xsession.TIMEOUT)
            except subprocess.TimeoutExpired:
                out, err = "", ""
            problems.append("the pick did not end within 20 s of its last key, or left its output open")
        return problems, program.returncode, out, err
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()


def servers(session):
    """The pids of the program's processes on the session's display: after
    a pick has returned, only its clipboard's server can be one."""
    program = os.path.realpath(sys.argv[1])
    found = []
    for name in os.listdir("/proc"):
        try:
            if not name.isdigit() or os.readlink(f"/proc/{name}/exe") != program:
                continue
            with open(f"/proc/{name}/environ", "rb") as file:
                if f"DISPLAY={session.env['DISPLAY']}".encode() in file.read().split(b"\0"):
                    found.append(int(name))
        except OSError:
            pass  # gone meanwhile, or not ours to read
    return found


def gone(pid, timeout=xsession.TIMEOUT):
    """Whether the process has ended (or is a zombie no one reaped yet)
    within the bound."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            with open(f"/proc/{pid}/stat", encoding="utf-8") as file:
                if file.read().rsplit(")", 1)[1].split()[0] == "Z":
                    return True
        except OSError:
            return True
        time.sleep(0.05)
    return False


def end_servers(session):
    for pid in servers(session):
        os.kill(pid, 9)
        gone(pid)


class Unanswered(Exception):
    """A paste that got no answer: the program pasting into would hang."""


PASTE = ["xclip", "-o", "-selection", "clipboard"]


def clipboard(session):
    try:
        return session.run(*PASTE, check=False).stdout
    except subprocess.TimeoutExpired:
        raise Unanswered(f"a paste got no answer in {xsession.TIMEOUT:.0f} s") from None


def take_clipboard(session, text):
    """Another program copies `text`: xclip in the foreground, ended by the
    caller. None if it never held the clipboard."""
    holder = session.spawn(["xclip", "-quiet", "-i", "-selection", "clipboard"], stdin=subprocess.PIPE,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, text=True)
    holder.stdin.write(text)
    holder.stdin.close()
    try:
        xsession.wait_for(f"xclip to hold {text!r}", lambda: clipboard(session) == text)
    except AssertionError:
        session.end(holder)
        return None
    return holder


def queued(pid):
    """The bytes waiting unread on the process's one socket, its X
    connection (the server keeps no other)."""
    sockets = set()
    try:
        for name in os.listdir(f"/proc/{pid}/fd"):
            target = os.readlink(f"/proc/{pid}/fd/{name}")
            if target.startswith("socket:["):
                sockets.add(target[len("socket:["):-1])
    except OSError:
        return 0  # it has ended
    found = subprocess.run(["ss", "-xn"], capture_output=True, text=True, timeout=xsession.TIMEOUT).stdout
    for line in found.splitlines()[1:]:
        fields = line.split()
        if len(fields) >= 6 and fields[5] in sockets:
            return int(fields[2])
    return 0


def resume(pid):
    try:
        os.kill(pid, signal.SIGCONT)
    except ProcessLookupError:
        pass  # it has ended


def paste_as_it_loses(session, server, copied, pastes=8):
    """Pastes that reach the clipboard's server just before another
    program's copy: the server is held still until all wait in its queue,
    so it answers them and then learns it has lost the clipboard. Answers
    written just before it ends must still reach the X server, or the
    programs pasting hang. The problems, and the holder of the copy."""
    os.kill(server, signal.SIGSTOP)
    holder = None
    readers = []
    try:
        try:
            for count in range(1, pastes + 1):
                readers.append(session.spawn(PASTE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                             text=True))
                xsession.wait_for(f"paste {count} to reach the clipboard's server",
                                  lambda: queued(server) >= 32 * count)
            holder = session.spawn(["xclip", "-quiet", "-i", "-selection", "clipboard"], stdin=subprocess.PIPE,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, text=True)
            holder.stdin.write("after the pick")
            holder.stdin.close()
            xsession.wait_for("the copy to reach the clipboard's server", lambda: queued(server) >= 32 * (pastes + 1))
        except AssertionError as error:
            return [str(error)], holder
        finally:
            resume(server)
        pasted = []
        deadline = time.monotonic() + xsession.TIMEOUT
        for reader in readers:
            try:
                pasted.append(reader.communicate(timeout=max(0.0, deadline - time.monotonic()))[0])
            except subprocess.TimeoutExpired:
                pasted.append(None)
        if pasted != [copied] * pastes:
            return [f"of {pastes} pastes asked for just before another program copied, "
                    f"{pasted.count(None)} got no answer in {xsession.TIMEOUT:.0f} s and "
                    f"{pastes - pasted.count(None) - pasted.count(copied)} another text than {copied!r}"], holder
        return [], holder
    finally:
        resume(server)
        for reader in readers:
            session.end(reader)


def copy_row(session, arguments, ending, status, out, copied):
    """One --pick --copy: stdout to a pipe the test reads to its end (as a
    shell's `| cat` does), unless `out` is a redirection."""
    try:
        before = take_clipboard(session, BEFORE)
    except Unanswered as unanswered:
        return [f"before the pick: {unanswered}"]
    if before is None:
        return ["xclip could not take the clipboard"]
    redirect = out if out.startswith(">") else None
    try:
        problems, got_status, got_out, err = pick(session, arguments, ending, redirect)
        expected_out = "" if redirect else out
        expected_err = 1 if redirect else 0
        if got_status != status or got_out != expected_out or len(err.splitlines()) != expected_err:
            problems.append(f"status {got_status}, stdout {got_out!r}, stderr {err!r}; expected {status}, "
                            f"{expected_out!r} and {expected_err} lines")
        now = clipboard(session)
        if now != (BEFORE if copied is None else copied):
            problems.append(f"the clipboard holds {now!r} after the program returned")
        serving = servers(session)
        if copied is None:
            if serving:
                problems.append(f"processes {serving} left behind")
            return problems
        if len(serving) != 1:
            return problems + [f"{len(serving)} servers of the clipboard, expected 1"]
        answered, after = paste_as_it_loses(session, serving[0], copied)
        problems += answered
        if after is not None:
            session.end(after)
        if not gone(serving[0]):
            problems.append("the server went on after another program took the clipboard")
        return problems
    except Unanswered as unanswered:
        return [str(unanswered)]
    finally:
        session.end(before)
        end_servers(session)


def main():
    session = xsession.Session(prefix="varnel-pick-cli-")
    failures = []
    try:
        session.start_x()
        session.run("xsetroot", "-solid", ROOT)
        for arguments, ending, status, out in ROWS:
            problems, got_status, got_out, err = pick(session, arguments, ending)
            name = f"--pick {' '.join(arguments)} ended by {ending}"
            if got_status != status or got_out != out or err:
                problems.append(f"status {got_status}, stdout {got_out!r}, stderr {err!r}; "
                                f"expected {status}, {out!r} and nothing")
            failures += [f"{name}: {p}" for p in problems]
            print(("FAIL " if problems else "ok   ") + name)

        for arguments, ending, status, out, copied in COPY_ROWS:
            problems = copy_row(session, arguments, ending, status, out, copied)
            name = f"--pick {' '.join(arguments)}{' ' + out if out.startswith('>') else ''} ended by {ending}"
            failures += [f"{name}: {p}" for p in problems]
            print(("FAIL " if problems else "ok   ") + name)

        # What the desktop's launcher runs for Pick a Colour, ended as a user
        # would: the colour on the clipboard, served on.
        words = desktop_action(sys.argv[2], "pick")
        if words[:2] != ["varnel", "--pick"]:
            problems = [f"the action runs {words}"]
        else:
            problems = copy_row(session, words[2:], ["Return"], 0, "4080C0\n", "4080C0")
        failures += [f"the desktop entry's Pick a Colour: {p}" for p in problems]
        print(("FAIL " if problems else "ok   ") + "the desktop entry's Pick a Colour")

        # Every colour picked, none cancelled: the same one, once.
        recent = subprocess.run([sys.argv[1], "--recent"], env=session.env, capture_output=True, text=True,
                                timeout=20)
        if (recent.returncode, recent.stdout) != (0, "4080C0\n"):
            failures.append(f"--recent after the picks: status {recent.returncode}, stdout {recent.stdout!r}, "
                            f"stderr {recent.stderr!r}; expected 0 and 4080C0 once")
        print(("ok   " if recent.stdout == "4080C0\n" else "FAIL ") + "the picks are the recent colours")

        # A file where the store's folder should be.
        blocked = os.path.join(session.folder, "blocked")
        os.makedirs(blocked)
        with open(os.path.join(blocked, "varnel"), "w", encoding="utf-8") as file:
            file.write("not a folder")
        problems, got_status, got_out, err = pick(session, [], ["Return"],
                                                  env=dict(session.env, XDG_DATA_HOME=blocked))
        if got_status != 0 or got_out != "4080C0\n" or len(err.splitlines()) != 1 or "not saved" not in err:
            problems.append(f"status {got_status}, stdout {got_out!r}, stderr {err!r}; expected 0, the colour "
                            f"and one line saying it is not saved")
        failures += [f"--pick with a store that cannot be written: {p}" for p in problems]
        print(("FAIL " if problems else "ok   ") + "--pick with a store that cannot be written")

        for name, stdout in NOT_WRITTEN:
            problems, got_status, got_out, err = pick(session, [], ["Return"], stdout)
            # The reason after the colon is the system's, in the user's language.
            if got_status != 4 or got_out or len(err.splitlines()) != 1 or \
                    not err.startswith("varnel: cannot write to standard output: "):
                problems.append(f"status {got_status}, stdout {got_out!r}, stderr {err!r}; expected 4, nothing "
                                f"and the one line that says why")
            failures += [f"--pick with {name}: {p}" for p in problems]
            print(("FAIL " if problems else "ok   ") + "--pick with " + name)

        # Another program holds the pointer: nothing can be picked.
        holder = subprocess.Popen([sys.executable, os.path.join(HERE, "xgrab.py"), "pointer"], env=session.env,
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        if holder.stdout.readline().strip() != "grabbed":
            failures.append("the other program could not take the pointer")
        done = subprocess.run([sys.argv[1], "--pick"], env=session.env, capture_output=True, text=True, timeout=20)
        holder.stdin.close()
        holder.wait()
        lines = done.stderr.splitlines()
        if done.returncode != 3 or done.stdout or len(lines) != 1 or "another program holds" not in done.stderr:
            failures.append(f"--pick with the pointer held elsewhere: status {done.returncode}, stdout "
                            f"{done.stdout!r}, stderr {done.stderr!r}; expected 3, nothing and one line")
        print(("ok   " if done.returncode == 3 else "FAIL ") + "--pick with the pointer held elsewhere")

        # The X server goes: the clipboard's server goes with it.
        problems, got_status, _, err = pick(session, ["--copy"], ["Return"])
        serving = servers(session)
        if got_status != 0 or len(serving) != 1:
            problems.append(f"status {got_status}, stderr {err!r}, {len(serving)} servers; expected 0 and 1")
        session.stop()
        problems += [f"process {pid} went on after the X server had gone" for pid in serving if not gone(pid)]
        for pid in serving:
            if not gone(pid, 0):
                os.kill(pid, 9)
        failures += [f"--pick --copy when the X server goes: {p}" for p in problems]
        print(("FAIL " if problems else "ok   ") + "--pick --copy when the X server goes")
    finally:
        # Only while the X server is the test's: once it has gone, another
        # test's may take its number.
        if session.processes:
            end_servers(session)
        session.stop()
    if failures:
        sys.exit("\n".join(failures))
    print(f"{len(ROWS) + len(COPY_ROWS) + len(NOT_WRITTEN) + 5} picks from the command line as expected")


if __name__ == "__main__":
    try:
        main()
    except subprocess.TimeoutExpired as error:
        # main() has ended its world by now; a tool that hung is one line.
        sys.exit(f"{' '.join(map(str, error.cmd))} did not end within {error.timeout:.0f} s")
