"""The metainfo a software centre reads, and the desktop entry beside it.

    metainfo_test.py installed --build DIR --project-url URL
        installs the build into a folder of its own and holds the installed
        metainfo to both AppStream validators (appstream-util validate
        --nonet; appstreamcli validate --pedantic --no-net, no error or
        warning) and the installed desktop entry to desktop-file-validate;
        every address starts with the build's project address, and the
        keywords and the program the metainfo provides are the desktop
        entry's, as GLib reads the entry.
    metainfo_test.py inputs --source DIR
        tools/metainfo.py with an address of its own builds every address
        on it, and refuses an address or a changelog it cannot use, with
        its reason.
"""
import argparse
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

from gi.repository import GLib

APP_ID = "org.varnel.Varnel"
TIMEOUT = 120  # seconds for one validator or install; never a measure of speed
LANG = "{http://www.w3.org/XML/1998/namespace}lang"
failures = []


def run(*command, **kwargs):
    try:
        return subprocess.run(command, capture_output=True, text=True, timeout=TIMEOUT, **kwargs)
    except subprocess.TimeoutExpired:
        sys.exit(f"{command[0]} did not finish within {TIMEOUT} s")
    except FileNotFoundError:
        sys.exit(f"{command[0]} is not installed (scripts/packages.txt, group test)")


def validate(metainfo, desktop):
    answer = run("appstream-util", "validate", "--nonet", metainfo)
    if answer.returncode != 0 or answer.stdout.strip() != f"{metainfo}: OK":
        failures.append(f"appstream-util validate --nonet:\n{answer.stdout}{answer.stderr}")
    answer = run("appstreamcli", "validate", "--pedantic", "--no-net", "--no-color", metainfo)
    # Pedantic notes and infos are neither errors nor warnings; the one
    # note left is the upper case of the id, which desktops know it by.
    flagged = [line for line in answer.stdout.splitlines() if line.startswith(("E:", "W:"))]
    if answer.returncode != 0 or flagged:
        failures.append(f"appstreamcli validate --pedantic --no-net:\n{answer.stdout}{answer.stderr}")
    if desktop:
        answer = run("desktop-file-validate", desktop)
        if answer.returncode != 0 or answer.stdout.strip() or answer.stderr.strip():
            failures.append(f"desktop-file-validate:\n{answer.stdout}{answer.stderr}")


def addresses(metainfo):
    root = ElementTree.parse(metainfo).getroot()
    urls = {url.get("type"): url.text for url in root.iter("url")}
    images = [image.text for image in root.iter("image")]
    return urls, images


def check_addresses(metainfo, project):
    urls, images = addresses(metainfo)
    expected = {"homepage": project, "bugtracker": project + "/issues"}
    if urls != expected:
        failures.append(f"addresses {urls}, expected {expected}")
    names = ["window.png", "menu.png", "magnifier.png"]
    if images != [f"{project}/screenshots/{name}" for name in names]:
        failures.append(f"screenshots {images}, expected {names} under {project}/screenshots/")


def installed(args):
    with tempfile.TemporaryDirectory(prefix="varnel-metainfo-") as folder:
        answer = run("cmake", "--install", args.build, "--prefix", "/usr", env=dict(os.environ, DESTDIR=folder))
        if answer.returncode != 0:
            sys.exit(f"cmake --install failed:\n{answer.stdout}{answer.stderr}")
        share = os.path.join(folder, "usr", "share")
        metainfo = os.path.join(share, "metainfo", f"{APP_ID}.metainfo.xml")
        desktop = os.path.join(share, "applications", f"{APP_ID}.desktop")
        validate(metainfo, desktop)
        check_addresses(metainfo, args.project_url.rstrip("/"))

        entry = GLib.KeyFile()
        entry.load_from_file(desktop, GLib.KeyFileFlags.KEEP_TRANSLATIONS)
        wanted = {}
        for key in entry.get_keys("Desktop Entry")[0]:
            if key == "Keywords" or key.startswith("Keywords["):
                language = key[len("Keywords["):-1] if "[" in key else None
                wanted[language] = entry.get_string_list("Desktop Entry", key)
        root = ElementTree.parse(metainfo).getroot()
        given = {}
        for keyword in root.iter("keyword"):
            given.setdefault(keyword.get(LANG), []).append(keyword.text)
        if given != wanted:
            failures.append(f"keywords {given}, expected the desktop entry's {wanted}")
        program = entry.get_string("Desktop Entry", "Exec").split()[0]
        binaries = [binary.text for binary in root.iter("binary")]
        if binaries != [program]:
            failures.append(f"provides {binaries}, expected the desktop entry's {program}")


CHANGELOG = """# Changes

## 1.1.0 (2026-06-02)

Two boxes & more.

- One
  and two

## 1.0.0 (2026-05-01)

The first.
"""

# (what, project address, changelog, version, a word of the reason)
REFUSED = [
    ("no scheme", "varnel.example", CHANGELOG, "1.0.0", "VARNEL_PROJECT_URL"),
    ("not http", "ftp://varnel.example", CHANGELOG, "1.0.0", "VARNEL_PROJECT_URL"),
    ("a blank in the path", "https://varnel.example/my project", CHANGELOG, "1.0.0", "VARNEL_PROJECT_URL"),
    ("a query", "https://varnel.example/varnel?page=1", CHANGELOG, "1.0.0", "VARNEL_PROJECT_URL"),
    ("markup", "https://varnel.example/<b>", CHANGELOG, "1.0.0", "VARNEL_PROJECT_URL"),
    ("the version built has no notes", "https://varnel.example", CHANGELOG, "1.2.0", "1.2.0"),
    ("a line after the list that is not in it", "https://varnel.example", CHANGELOG + "\n- item\nloose\n", "1.0.0",
     "line 15"),
    ("a heading without notes", "https://varnel.example", CHANGELOG + "\n## 0.9.0 (2026-04-01)\n", "1.0.0",
     "0.9.0"),
    ("oldest first", "https://varnel.example", "## 1.0.0 (2026-05-01)\n\nA.\n\n## 1.1.0 (2026-06-02)\n\nB.\n",
     "1.0.0", "newest first"),
    ("no date", "https://varnel.example", "## 1.0.0 (2026-13-01)\n\nA.\n", "1.0.0", "2026-13-01"),
]


def inputs(args):
    tool = os.path.join(args.source, "tools", "metainfo.py")
    data = os.path.join(args.source, "data")

    def make(folder, url, changelog, version):
        path = os.path.join(folder, "CHANGELOG.md")
        with open(path, "w", encoding="utf-8") as file:
            file.write(changelog)
        out = os.path.join(folder, f"{APP_ID}.metainfo.xml")
        answer = run(sys.executable, tool, "--template", os.path.join(data, f"{APP_ID}.metainfo.xml.in"),
                     "--desktop", os.path.join(data, f"{APP_ID}.desktop"), "--changelog", path,
                     "--project-url", url, "--version", version, "--out", out)
        return answer, out

    with tempfile.TemporaryDirectory(prefix="varnel-metainfo-") as folder:
        answer, out = make(folder, "https://example.org/varnel/", CHANGELOG, "1.1.0")
        if answer.returncode != 0:
            sys.exit(f"metainfo.py failed:\n{answer.stderr}")
        validate(out, None)
        # The trailing slash given is not doubled.
        check_addresses(out, "https://example.org/varnel")
        root = ElementTree.parse(out).getroot()
        releases = [(r.get("version"), r.get("date"), [e.text for e in r.iter() if e.tag in ("p", "li")])
                    for r in root.iter("release")]
        expected = [("1.1.0", "2026-06-02", ["Two boxes & more.", "One and two"]),
                    ("1.0.0", "2026-05-01", ["The first."])]
        if releases != expected:
            failures.append(f"releases {releases}, expected {expected}")
        for what, url, changelog, version, reason in REFUSED:
            if os.path.exists(out):
                os.remove(out)
            answer, _ = make(folder, url, changelog, version)
            if answer.returncode == 0 or reason not in answer.stderr or os.path.exists(out):
                failures.append(f"{what}: status {answer.returncode}, {answer.stderr.strip()!r}; expected a refusal "
                                f"naming {reason!r} and no file")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("mode", choices=("installed", "inputs"))
    parser.add_argument("--build")
    parser.add_argument("--project-url")
    parser.add_argument("--source")
    args = parser.parse_args()
    (installed if args.mode == "installed" else inputs)(args)
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
