#!/usr/bin/env python3
"""Packs the cross-built varnel.exe into a per-user MSI and writes its winget
manifest beside it (scripts/package-windows runs it after the build).

    package-windows.py --build build-windows --out build-windows-package

The version is the project's, read from the build's CMake cache; --version
replaces it, for a test's older or newer package only. The product code is
made from the fixed upgrade code and the version, so every version has its
own and the same version always the same one.

With VARNEL_SIGN_PKCS12 naming a PKCS#12 file (its password in
VARNEL_SIGN_PASSWORD), varnel.exe is signed before it is packed and the MSI
after, SHA-256, with a timestamp from VARNEL_SIGN_TIMESTAMP_URL when set.
The password reaches osslsigncode through a pipe, never on a command line.
"""
import argparse
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import uuid

SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
WXS = os.path.join(SOURCE, "data", "windows", "varnel.wxs")

# Never to change: Windows Installer knows every version of Varnel by it,
# and replaces an older one with a newer one only when both carry it.
UPGRADE_CODE = "E7CCF9FF-8458-4B5A-9FF1-B23874AA771A"

RELEASE = {
    "identifier": "Varnel.Varnel",
    "name": "Varnel",
    "publisher": "The Varnel developers",
    "license": "MIT",
    "copyright": "Copyright 2026 The Varnel developers",
    "short_description": "A tiny colour mixer",
    "description": ("Type the red, green and blue parts of a screen colour, each a whole number from 0 to 255, "
                    "and Varnel shows the mixed colour, tints each box with its own channel and shows the "
                    "six-digit hex code in large type."),
    "tags": ["colour", "color", "rgb", "hex"],
}
# Where the release's MSI is published, unless VARNEL_RELEASE_URL says; the
# manifest must name an address winget downloads the installer from.
DEFAULT_RELEASE_URL = "https://varnel.invalid/releases/{version}"
MANIFEST_VERSION = "1.10.0"


def fail(message):
    sys.exit(f"package-windows: {message}")


def cached_version(build):
    cache = os.path.join(build, "CMakeCache.txt")
    try:
        with open(cache, encoding="utf-8") as lines:
            for line in lines:
                if line.startswith("CMAKE_PROJECT_VERSION:"):
                    return line.split("=", 1)[1].strip()
    except OSError:
        pass
    fail(f"no project version in {cache}; build the windows preset first")


def check_version(version):
    """Windows Installer compares major.minor.build, at most 255.255.65535."""
    match = re.fullmatch(r"(\d+)\.(\d+)\.(\d+)", version)
    if not match or int(match[1]) > 255 or int(match[2]) > 255 or int(match[3]) > 65535:
        fail(f"version {version!r} is not major.minor.patch within 255.255.65535")


def product_code(version):
    return "{%s}" % str(uuid.uuid5(uuid.UUID(UPGRADE_CODE), version)).upper()


def signing():
    """The certificate from the environment, or None for an unsigned build."""
    pkcs12 = os.environ.get("VARNEL_SIGN_PKCS12")
    if not pkcs12:
        return None
    if not os.path.isfile(pkcs12):
        fail(f"VARNEL_SIGN_PKCS12 names no file: {pkcs12}")
    return {"pkcs12": pkcs12, "password": os.environ.get("VARNEL_SIGN_PASSWORD", ""),
            "timestamp": os.environ.get("VARNEL_SIGN_TIMESTAMP_URL")}


def sign(certificate, unsigned, signed, description):
    read_end, write_end = os.pipe()
    command = ["osslsigncode", "sign", "-pkcs12", certificate["pkcs12"], "-readpass", f"/dev/fd/{read_end}",
               "-h", "sha256", "-n", description, "-in", unsigned, "-out", signed]
    if certificate["timestamp"]:
        command[2:2] = ["-ts", certificate["timestamp"]]
    if os.path.exists(signed):
        os.remove(signed)  # osslsigncode will not write over a file
    try:
        process = subprocess.Popen(command, pass_fds=(read_end,), stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                   text=True)
    finally:
        os.close(read_end)
    with os.fdopen(write_end, "w") as password:
        password.write(certificate["password"] + "\n")
    output = process.communicate()[0]
    if process.returncode != 0:
        fail(f"signing {os.path.basename(signed)} failed:\n{output}")


def yaml_lines(value, indent=0):
    """Block-style YAML of nested mappings, lists and scalars, the form
    winget's own manifests take. Texts are double-quoted with JSON's
    escapes, which are YAML's too, so any text reads back as it was."""
    pad = "  " * indent
    if isinstance(value, dict):
        lines = []
        for key, item in value.items():
            if isinstance(item, (dict, list)):
                lines.append(f"{pad}{key}:")
                lines += yaml_lines(item, indent + (1 if isinstance(item, dict) else 0))
            else:
                lines.append(f"{pad}{key}: {json.dumps(item, ensure_ascii=False)}")
        return lines
    if isinstance(value, list):
        lines = []
        for item in value:
            if isinstance(item, (dict, list)):
                inner = yaml_lines(item, indent + 1)
                lines += [f"{pad}- {inner[0].lstrip()}"] + inner[1:]
            else:
                lines.append(f"{pad}- {json.dumps(item, ensure_ascii=False)}")
        return lines
    raise TypeError(f"not a mapping or a list: {value!r}")


def yaml_document(schema, fields):
    header = f"# yaml-language-server: $schema=https://aka.ms/winget-manifest.{schema}.{MANIFEST_VERSION}.schema.json"
    return "\n".join([header, "", *yaml_lines(fields)]) + "\n"


def write_manifests(folder, version, msi, sha256, code, release_url):
    ident = RELEASE["identifier"]
    common = {"PackageIdentifier": ident, "PackageVersion": version}
    documents = {
        f"{ident}.yaml": ("version", {**common, "DefaultLocale": "en-US", "ManifestType": "version",
                                      "ManifestVersion": MANIFEST_VERSION}),
        f"{ident}.installer.yaml": ("installer", {
            **common,
            "InstallerType": "msi",
            "Scope": "user",
            # Per-monitor DPI awareness v2, which the program's manifest asks
            # for, came with Windows 10.
            "Platform": ["Windows.Desktop"],
            "MinimumOSVersion": "10.0.0.0",
            "InstallModes": ["interactive", "silent", "silentWithProgress"],
            "UpgradeBehavior": "install",
            "ProductCode": code,
            "AppsAndFeaturesEntries": [{"DisplayName": RELEASE["name"], "Publisher": RELEASE["publisher"],
                                        "DisplayVersion": version, "ProductCode": code,
                                        "UpgradeCode": "{%s}" % UPGRADE_CODE}],
            "Installers": [{"Architecture": "x64",
                            "InstallerUrl": f"{release_url.rstrip('/')}/{os.path.basename(msi)}",
                            "InstallerSha256": sha256}],
            "ManifestType": "installer",
            "ManifestVersion": MANIFEST_VERSION,
        }),
        f"{ident}.locale.en-US.yaml": ("defaultLocale", {
            **common,
            "PackageLocale": "en-US",
            "Publisher": RELEASE["publisher"],
            "PackageName": RELEASE["name"],
            "License": RELEASE["license"],
            "Copyright": RELEASE["copyright"],
            "ShortDescription": RELEASE["short_description"],
            "Description": RELEASE["description"],
            "Tags": RELEASE["tags"],
            "ManifestType": "defaultLocale",
            "ManifestVersion": MANIFEST_VERSION,
        }),
    }
    os.makedirs(folder, exist_ok=True)
    for name, (schema, fields) in documents.items():
        with open(os.path.join(folder, name), "w", encoding="utf-8") as out:
            out.write(yaml_document(schema, fields))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", required=True, help="the windows preset's build folder")
    parser.add_argument("--out", required=True, help="where the MSI and the manifest go")
    parser.add_argument("--version", help="instead of the project's version (tests only)")
    args = parser.parse_args()

    version = args.version or cached_version(args.build)
    check_version(version)
    code = product_code(version)
    release_url = os.environ.get("VARNEL_RELEASE_URL") or DEFAULT_RELEASE_URL.format(version=version)
    if not re.match(r"https?://.", release_url, re.I):
        fail(f"VARNEL_RELEASE_URL {release_url!r} is no http(s) address")
    program = os.path.join(args.build, "varnel.exe")
    icon = os.path.join(args.build, "window", "win32", "varnel.ico")
    for needed in (program, icon):
        if not os.path.isfile(needed):
            fail(f"{needed} is missing; build the windows preset first")

    out = os.path.abspath(args.out)
    stage = os.path.join(out, "stage")
    shutil.rmtree(stage, ignore_errors=True)
    os.makedirs(stage)
    certificate = signing()
    # wixl finds its sources by names relative to the folder it runs in.
    shutil.copyfile(icon, os.path.join(stage, "varnel.ico"))
    staged = os.path.join(stage, "varnel.exe")
    if certificate:
        sign(certificate, program, staged, "Varnel")
    else:
        shutil.copyfile(program, staged)

    msi = os.path.join(out, f"varnel-{version}-x64.msi")
    unsigned = os.path.join(stage, "varnel.msi") if certificate else msi
    size_kb = (os.path.getsize(staged) + 1023) // 1024
    defines = {"Version": version, "ProductCode": code, "UpgradeCode": "{%s}" % UPGRADE_CODE,
               "SizeKB": str(size_kb)}
    command = ["wixl", "-a", "x64", "-o", unsigned, WXS]
    for name, value in defines.items():
        command[1:1] = ["-D", f"{name}={value}"]
    result = subprocess.run(command, cwd=stage, capture_output=True, text=True)
    if result.returncode != 0:
        fail(f"wixl failed:\n{result.stdout}{result.stderr}")
    if certificate:
        sign(certificate, unsigned, msi, "Varnel installer")
    shutil.rmtree(stage)

    with open(msi, "rb") as package:
        sha256 = hashlib.sha256(package.read()).hexdigest().upper()
    manifests = os.path.join(out, "manifests", "v", "Varnel", "Varnel", version)
    write_manifests(manifests, version, msi, sha256, code, release_url)

    if not certificate:
        print("Unsigned build: set VARNEL_SIGN_PKCS12 and VARNEL_SIGN_PASSWORD to sign varnel.exe and the MSI")
    print(f"Built {msi} (version {version}, product code {code}, SHA-256 {sha256})")
    print(f"winget manifest in {manifests}")


if __name__ == "__main__":
    main()
