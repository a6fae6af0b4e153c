#!/usr/bin/env python3
"""The MSI installed, upgraded and uninstalled under Wine, as the ordinary user.

Two packages are made from the cross build with tools/package-windows.py:
the project's version and a newer one. In one Wine prefix on its own Xvfb
(winesession.py), with Wine's menu builder off so nothing lands outside it:

- Install (`msiexec /i ... /qn`): varnel.exe, the build's own, in the user's
  LocalAppData\\Programs\\Varnel; the shortcut in the user's Start Menu
  pointing at it, with the installed icon; the uninstall entry with name,
  publisher, version, size, folder and the icon, registered for this user
  alone; the program started through the shortcut opens its window. Pick a
  Colour beside it runs the same program with `--pick --copy`.
- Upgrade: the newer package over it leaves one uninstall entry, the newer
  version's, and one product under the upgrade code; the older package,
  tried again, refuses to replace the newer one.
- Uninstall (`msiexec /x`): every file, folder and registry key the install
  added is gone again, against listings of the prefix's drive and of the
  registry made before the install; the colours the installed program kept
  in %APPDATA%\\Varnel stay as they were.

Windows keeps a per-user product's uninstall entry under HKCU; Wine keeps
every product's under HKLM. The entry is looked for under both, and must be
in exactly one.
"""
import argparse
import os
import shutil
import struct
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "window", "win32"))
from windows_package import make_package, msi_table, project_version  # noqa: E402
from winesession import TIMEOUT, WINE, Session, run_checks, wait_for  # noqa: E402

UNINSTALL = r"Software\Microsoft\Windows\CurrentVersion\Uninstall"
PUBLISHER = "The Varnel developers"
INSTALL_TIMEOUT = 120


def squashed(guid):
    """A GUID as Windows Installer writes it into registry key names."""
    hexes = guid.strip("{}").replace("-", "").upper()
    parts = [hexes[0:8], hexes[8:12], hexes[12:16]] + [hexes[i:i + 2] for i in range(16, 32, 2)]
    return "".join(part[::-1] for part in parts)


def shortcut_fields(path):
    """Target, working folder, icon and arguments of a shell link (the .lnk format:
    a fixed header, the optional item list, the link info with the local
    path, then the counted strings)."""
    data = open(path, "rb").read()
    flags = struct.unpack_from("<I", data, 0x14)[0]
    at = 0x4C
    if flags & 0x1:  # an item list
        at += 2 + struct.unpack_from("<H", data, at)[0]
    target = None
    if flags & 0x2:  # link info
        size, _, _, _, local_base = struct.unpack_from("<IIIII", data, at)
        start = at + local_base
        target = data[start:data.index(b"\0", start)].decode("mbcs" if os.name == "nt" else "latin-1")
        at += size
    unicode = bool(flags & 0x80)
    strings = {}
    for bit, name in ((0x4, "name"), (0x8, "relative"), (0x10, "folder"), (0x20, "arguments"), (0x40, "icon")):
        if flags & bit:
            count = struct.unpack_from("<H", data, at)[0]
            width = 2 if unicode else 1
            raw = data[at + 2:at + 2 + count * width]
            # Wine counts the closing NUL too.
            strings[name] = raw.decode("utf-16-le" if unicode else "latin-1").rstrip("\0")
            at += 2 + count * width
    return target, strings.get("folder"), strings.get("icon"), strings.get("arguments")


class Install:
    def __init__(self, args, folder):
        self.args = args
        self.folder = folder
        self.version = project_version(args.build)
        major, minor, patch = (int(v) for v in self.version.split("."))
        self.newer = f"{major}.{minor}.{patch + 1}"
        self.msi = {v: self.package(v) for v in (self.version, self.newer)}

        self.session = Session(None, args.probe)
        # Wine's menu builder would copy the shortcut into the desktop's
        # menus, outside the prefix.
        self.session.env["WINEDLLOVERRIDES"] += ";winemenubuilder.exe=d"

    def package(self, version):
        result, msi = make_package(self.args.tool, self.args.build, os.path.join(self.folder, version), version)
        if result.returncode != 0:
            raise AssertionError(f"packaging {version} failed:\n{result.stdout}{result.stderr}")
        properties = {row[0]: row[1] for row in msi_table(msi, "Property")}
        return {"path": msi, "code": properties["ProductCode"], "upgrade": properties["UpgradeCode"],
                "components": [row[1] for row in msi_table(msi, "Component")]}

    # --- Wine --------------------------------------------------------------

    def wine(self, *command, timeout=TIMEOUT):
        return subprocess.run([WINE, *command], env=self.session.env, capture_output=True, text=True,
                              timeout=timeout)

    def msiexec(self, *command, check=True):
        result = self.wine("msiexec", *command, "/qn", timeout=INSTALL_TIMEOUT)
        if check and result.returncode != 0:
            raise AssertionError(f"msiexec {' '.join(command)} exited with {result.returncode}")
        return result.returncode

    def windows_folder(self, variable):
        return self.wine("cmd", "/c", f"echo %{variable}%").stdout.strip()

    def unix(self, windows_path):
        return self.wine("winepath", "-u", windows_path).stdout.strip()

    def registry(self, key):
        """{key: {value name: text}} below a key, from `reg export`."""
        export = os.path.join(self.drive, "varnel-registry.reg")
        result = self.wine("reg", "export", key, r"C:\varnel-registry.reg", "/y")
        if result.returncode != 0 and self.wine("reg", "query", key).returncode != 0:
            return {}  # no such key
        if result.returncode != 0:
            raise AssertionError(f"reg export {key} failed: {result.stdout}{result.stderr}")
        with open(export, encoding="utf-16") as text:
            lines = text.read().splitlines()
        os.remove(export)
        keys, current = {}, None
        for line in lines:
            if line.startswith("[") and line.endswith("]"):
                current = keys.setdefault(line[1:-1], {})
            elif current is not None and "=" in line:
                name, value = line.split("=", 1)
                current[name] = value
        return keys

    def uninstall_entries(self):
        """{(hive, product code): values} of every uninstall entry named Varnel."""
        entries = {}
        for hive in ("HKCU", "HKLM"):
            for key, values in self.registry(f"{hive}\\{UNINSTALL}").items():
                if values.get('"DisplayName"') == '"Varnel"':
                    entries[(hive, key.rsplit("\\", 1)[1])] = values
        return entries

    def files(self):
        """Every file and folder of the prefix's drive C, folders ending in /."""
        found = set()
        for root, folders, files in os.walk(self.drive):
            rel = os.path.relpath(root, self.drive)
            found.update(os.path.join(rel, f) + "/" for f in folders)
            found.update(os.path.join(rel, f) for f in files)
        return found

    def snapshot(self):
        return self.files(), {**self.registry("HKCU"), **self.registry(r"HKLM\Software")}

    # --- the checks -------------------------------------------------------

    def start(self):
        self.session.start()
        self.drive = os.path.join(self.session.env["WINEPREFIX"], "drive_c")
        self.before = self.snapshot()
        self.install_dir = self.windows_folder("LOCALAPPDATA") + "\\Programs\\Varnel"
        self.exe = self.install_dir + "\\varnel.exe"
        programs = self.windows_folder("APPDATA") + "\\Microsoft\\Windows\\Start Menu\\Programs\\"
        self.shortcut = programs + "Varnel.lnk"
        self.pick_shortcut = programs + "Pick a Colour.lnk"

    def installed(self):
        problems = []
        first = self.msi[self.version]
        self.msiexec("/i", first["path"])
        with open(self.unix(self.exe), "rb") as installed, open(os.path.join(self.args.build, "varnel.exe"),
                                                                 "rb") as built:
            if installed.read() != built.read():
                problems.append(f"{self.exe} is not the build's varnel.exe")

        for shortcut, wanted_arguments in ((self.shortcut, None), (self.pick_shortcut, "--pick --copy")):
            lnk = self.unix(shortcut)
            if not os.path.isfile(lnk):
                return problems + [f"no shortcut {shortcut}"]
            target, working, icon, arguments = shortcut_fields(lnk)
            if target != self.exe or (working or "").rstrip("\\") != self.install_dir or arguments != wanted_arguments:
                problems.append(f"{shortcut} runs {target!r} with {arguments!r} in {working!r}")
            with open(os.path.join(self.args.build, "window", "win32", "varnel.ico"), "rb") as built:
                if not icon or not os.path.isfile(self.unix(icon)) or open(self.unix(icon), "rb").read() != built.read():
                    problems.append(f"{shortcut}'s icon {icon!r} is not the program's icon, installed")

        entries = self.uninstall_entries()
        if list(entries) not in ([("HKCU", first["code"])], [("HKLM", first["code"])]):
            return problems + [f"uninstall entries: {sorted(entries)}"]
        values = next(iter(entries.values()))
        size_kb = -(-os.path.getsize(os.path.join(self.args.build, "varnel.exe")) // 1024)
        wanted = {'"Publisher"': f'"{PUBLISHER}"', '"DisplayVersion"': f'"{self.version}"',
                  '"Size"': f'"{size_kb}"',
                  '"InstallLocation"': '"' + (self.install_dir + "\\").replace("\\", "\\\\") + '"'}
        wrong = {name: values.get(name) for name, value in wanted.items() if values.get(name) != value}
        if wrong:
            problems.append(f"uninstall entry: {wrong}, expected {wanted}")

        # Registered for this user: Windows Installer's per-user records, none
        # of the machine's.
        registry = self.snapshot()[1]
        product = squashed(first["code"])
        user_keys = [k for k in registry if k.startswith("HKEY_CURRENT_USER\\Software\\Microsoft\\Installer\\Products\\")
                     and k.endswith(product)]
        machine_keys = [k for k in registry if f"\\UserData\\S-1-5-18\\Products\\{product}" in k]
        if not user_keys or machine_keys:
            problems.append(f"not a per-user product: user {user_keys}, machine {machine_keys}")
        # The Apps & Features icon: ARPPRODUCTICON, which Windows Installer
        # keeps with the product.
        icon_value = registry.get(user_keys[0], {}).get('"ProductIcon"', "") if user_keys else ""
        if not icon_value.lower().endswith('varnel.ico"'):
            problems.append(f"the product's icon is {icon_value!r}")
        return problems

    def opens_through_shortcut(self):
        # `start` opens the link as Explorer does. Its output goes nowhere:
        # the program would hold a pipe open as long as it runs.
        subprocess.Popen([WINE, "start", "/unix", self.unix(self.shortcut)], env=self.session.env,
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).wait(timeout=TIMEOUT)
        state = wait_for("the window opened through the shortcut",
                         lambda: (lambda s: s if s and "Label1" in s else None)(self.session.probe()))
        problems = [] if state.get("Label1", ("",))[0] == "000000" else [f"the label reads {state.get('Label1')}"]
        self.session.probe("close")
        wait_for("the window to close", lambda: True if self.session.probe() is None else None)
        return problems

    def upgraded(self):
        problems = []
        first, second = self.msi[self.version], self.msi[self.newer]
        self.msiexec("/i", second["path"])
        entries = self.uninstall_entries()
        codes = [code for _, code in entries]
        if codes != [second["code"]]:
            problems.append(f"after the upgrade the uninstall entries are {sorted(entries)}, "
                            f"expected the one of {second['code']}")
        elif next(iter(entries.values())).get('"DisplayVersion"') != f'"{self.newer}"':
            problems.append(f"the entry's version is {next(iter(entries.values())).get('DisplayVersion')}")
        registry = self.snapshot()[1]
        related = [k for k in registry if k.endswith("\\UpgradeCodes\\" + squashed(first["upgrade"]))]
        for key in related:
            products = sorted(registry[key])
            if products != [f'"{squashed(second["code"])}"']:
                problems.append(f"{key} lists {products}")
        if not os.path.isfile(self.unix(self.exe)) or not os.path.isfile(self.unix(self.shortcut)):
            problems.append("the upgrade lost the program or its shortcut")

        # The older package, tried over the newer one, refuses.
        if self.msiexec("/i", first["path"], check=False) == 0:
            problems.append("the older package installed over the newer one")
        if [code for _, code in self.uninstall_entries()] != [second["code"]]:
            problems.append(f"after the older package the entries are {sorted(self.uninstall_entries())}")
        return problems

    def keep_a_colour(self):
        """The installed program opened with a colour, which it keeps in the
        user's store: the store's bytes, and its folder and file as
        files() names them."""
        process = subprocess.Popen([WINE, self.exe, "#336699"], env=self.session.env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        try:
            store = os.path.join(self.unix(self.windows_folder("APPDATA")), "Varnel", "colours.txt")
            wait_for("the colour kept", lambda: True if os.path.exists(store) and
                     b"recent 336699" in open(store, "rb").read() else None)
        finally:
            self.session.probe("close")
            try:
                process.wait(timeout=TIMEOUT)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        with open(store, "rb") as f:
            kept = f.read()
        # winepath answers through the prefix's dosdevices link.
        folder = os.path.relpath(os.path.realpath(os.path.dirname(store)), os.path.realpath(self.drive))
        return store, kept, {folder + "/", os.path.join(folder, "colours.txt"), os.path.join(folder, "colours.lock")}

    def uninstalled(self):
        problems = []
        store, kept, users = self.keep_a_colour()
        self.msiexec("/x", self.msi[self.newer]["code"])
        # The user's colours are no part of the package: they stay, as they
        # were.
        if not os.path.exists(store) or open(store, "rb").read() != kept:
            problems.append(f"the user's colours in {store} did not outlive the uninstall")
        files, registry = self.snapshot()
        before_files, before_registry = self.before
        added = sorted(files - before_files - users)
        # Windows Installer's own folders, there on every Windows already,
        # stay, empty.
        left = [path for path in added if not (path.endswith("/Installer/") and
                                                not os.listdir(os.path.join(self.drive, path)))]
        if left:
            problems.append(f"left in drive C: {left}")
        marks = {"varnel"}
        for msi in self.msi.values():
            for guid in [msi["code"], msi["upgrade"], *msi["components"]]:
                marks |= {guid.strip("{}").lower(), squashed(guid).lower()}
        for key in sorted(set(registry) - set(before_registry)):
            # Wine's own services fill in machine keys in the background
            # (NetworkCards, at any moment): a new machine key is the
            # package's only where it names the package, which the marks
            # below look for. Every key of the user's is the package's.
            if registry[key] and key.startswith("HKEY_CURRENT_USER\\"):
                problems.append(f"left in the registry: {key} with {registry[key]}")
        for key, values in registry.items():
            text = (key + repr(values)).lower()
            found = [mark for mark in marks if mark in text and mark not in repr(before_registry.get(key, "")).lower()]
            if found:
                problems.append(f"the registry still names {found} in {key}")
        return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tool", required=True)
    parser.add_argument("--build", required=True)
    parser.add_argument("--probe", required=True)
    args = parser.parse_args()
    folder = tempfile.mkdtemp(prefix="varnel-msi-wine-")
    install = None
    failures = 1
    try:
        install = Install(args, folder)
        install.start()
        failures = run_checks([
            (f"msiexec /i {install.version}: program, shortcut and uninstall entry for this user", install.installed),
            ("the Start Menu shortcut opens the window", install.opens_through_shortcut),
            (f"msiexec /i {install.newer} over it: one entry, the newer one; {install.version} refuses to go back",
             install.upgraded),
            ("msiexec /x: no file, folder or registry key left", install.uninstalled),
        ])
    except (AssertionError, subprocess.SubprocessError, OSError) as error:
        print(f"FAIL setting up: {error}")
    finally:
        if install:
            install.session.stop()
        shutil.rmtree(folder, ignore_errors=True)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
