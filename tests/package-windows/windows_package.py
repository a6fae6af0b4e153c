"""What the Windows package's tests share: the project's version as the
cross build's cache holds it, making a package with the tool, and reading
an MSI's tables with msiinfo."""
import os
import subprocess
import sys


def project_version(build):
    with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8") as cache:
        return next(line.split("=", 1)[1].strip() for line in cache if line.startswith("CMAKE_PROJECT_VERSION:"))


def unsigned_environment():
    """This process's environment without a signing certificate."""
    return {k: v for k, v in os.environ.items() if not k.startswith("VARNEL_SIGN_")}


def make_package(tool, build, out, version=None, env=None):
    """Runs tools/package-windows.py into out; gives its result and the MSI's
    path (None when it made none)."""
    command = [sys.executable, tool, "--build", build, "--out", out]
    if version:
        command += ["--version", version]
    result = subprocess.run(command, env=env or unsigned_environment(), capture_output=True, text=True)
    msis = [f for f in os.listdir(out) if f.endswith(".msi")] if os.path.isdir(out) else []
    return result, os.path.join(out, msis[0]) if msis else None


def msi_table(msi, table):
    """The rows of an MSI table as lists of fields (msiinfo's export: three
    header lines, then a row a line, fields split by tabs)."""
    export = subprocess.run(["msiinfo", "export", msi, table], capture_output=True, text=True, check=True)
    return [row.split("\t") for row in export.stdout.splitlines()[3:]]


def msi_property(msi, name):
    return {row[0]: row[1] for row in msi_table(msi, "Property")}.get(name)
