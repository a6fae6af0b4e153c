#!/usr/bin/env python3
"""The Windows package as tools/package-windows.py makes it, without Wine.

- Signing: with a throwaway certificate made here by openssl, varnel.exe
  inside the MSI and the MSI itself carry SHA-256 signatures that
  `osslsigncode verify` accepts against that certificate and rejects against
  another, each with a timestamp from a timestamp authority run here on the
  loopback; the password never shows on osslsigncode's command line (a stand-in
  osslsigncode earlier on PATH records its arguments) nor in the output; a
  wrong password fails the build. Without a certificate the build says in one
  line that it is unsigned, and the MSI carries no signature.
- The MSI: the project's version from the build's cache, the fixed upgrade
  code, a product code of its own for every version, a per-user package (no
  ALLUSERS, the summary's no-elevation bit) that keeps Windows Installer's
  rules for a user's profile, which Wine does not enforce (ICE38, ICE64),
  and varnel.exe in it unchanged when unsigned.
- The Start Menu's shortcuts: Varnel, which opens the window, and Pick a
  Colour, which runs `varnel.exe --pick --copy`.
- The winget manifest: its three files against the rules of winget's
  manifest schema 1.10.0 (required fields, patterns, enumerations, lengths),
  and against the MSI (SHA-256, product and upgrade codes, version). Broken
  copies of the manifest show that the rules reject what they should.
"""
import argparse
import copy
import hashlib
import http.server
import os
import re
import secrets
import shutil
import subprocess
import sys
import tempfile
import threading

import yaml

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "window", "win32"))
from windows_package import make_package, msi_property, msi_table, project_version, unsigned_environment  # noqa: E402
from winesession import run_checks  # noqa: E402

# winget's manifest schema 1.10.0, the rules this manifest can meet or break.
PACKAGE_IDENTIFIER = re.compile(r'^[^.\s\\/:*?"<>|\x01-\x1f]{1,32}(\.[^.\s\\/:*?"<>|\x01-\x1f]{1,32}){1,7}$')
PACKAGE_VERSION = re.compile(r'^[^\\/:*?"<>|\x01-\x1f]+$')
LOCALE = re.compile(r"^([a-zA-Z]{2,3}|[iI]-[a-zA-Z]+|[xX]-[a-zA-Z]{1,8})(-[a-zA-Z]{1,8})*$")
_PART = r"(0|[1-9][0-9]{0,3}|[1-5][0-9]{4}|6[0-4][0-9]{3}|65[0-4][0-9]{2}|655[0-2][0-9]|6553[0-5])"
MANIFEST_VERSION = re.compile(rf"^{_PART}(\.{_PART}){{2}}$")
SHA256 = re.compile(r"^[A-Fa-f0-9]{64}$")
URL = re.compile(r"^([Hh][Tt][Tt][Pp][Ss]?)://.+$")
MINIMUM_OS_VERSION = re.compile(rf"^{_PART}(\.{_PART}){{0,3}}$")
PLATFORMS = {"Windows.Desktop", "Windows.Universal"}
INSTALLER_TYPES = {"msix", "msi", "appx", "exe", "zip", "inno", "nullsoft", "wix", "burn", "pwa", "portable",
                   "advancedInstaller"}
SCOPES = {"user", "machine"}
ARCHITECTURES = {"x86", "x64", "arm", "arm64", "neutral"}
INSTALL_MODES = {"interactive", "silent", "silentWithProgress"}
UPGRADE_BEHAVIORS = {"install", "uninstallPrevious", "deny"}

REQUIRED = {
    "version": ["PackageIdentifier", "PackageVersion", "DefaultLocale", "ManifestType", "ManifestVersion"],
    "installer": ["PackageIdentifier", "PackageVersion", "Installers", "ManifestType", "ManifestVersion"],
    "defaultLocale": ["PackageIdentifier", "PackageVersion", "PackageLocale", "Publisher", "PackageName",
                      "License", "ShortDescription", "ManifestType", "ManifestVersion"],
}
# (minimum, maximum) length of the free texts.
LENGTHS = {"Publisher": (2, 256), "PackageName": (2, 256), "License": (3, 512), "ShortDescription": (3, 256),
           "Description": (3, 10000), "Author": (2, 256), "Copyright": (3, 512), "Moniker": (1, 40)}


def check_manifest(kind, document):
    """The problems of one manifest file of the given ManifestType."""
    problems = []

    def pattern(field, regex, value, max_length=None):
        if not isinstance(value, str) or not regex.match(value) or (max_length and len(value) > max_length):
            problems.append(f"{kind}: {field} {value!r} breaks its pattern")

    def one_of(field, allowed, value):
        if value not in allowed:
            problems.append(f"{kind}: {field} {value!r} is none of {sorted(allowed)}")

    if not isinstance(document, dict):
        return [f"{kind}: not a mapping"]
    problems += [f"{kind}: {field} is missing" for field in REQUIRED[kind] if field not in document]
    if document.get("ManifestType") != kind:
        problems.append(f"{kind}: ManifestType is {document.get('ManifestType')!r}")
    if "ManifestVersion" in document:
        pattern("ManifestVersion", MANIFEST_VERSION, document["ManifestVersion"])
    if "PackageIdentifier" in document:
        pattern("PackageIdentifier", PACKAGE_IDENTIFIER, document["PackageIdentifier"], 128)
    if "PackageVersion" in document:
        pattern("PackageVersion", PACKAGE_VERSION, document["PackageVersion"], 128)
    for field in ("DefaultLocale", "PackageLocale", "InstallerLocale"):
        if field in document:
            pattern(field, LOCALE, document[field], 20)
    for field, (low, high) in LENGTHS.items():
        if field in document and not (isinstance(document[field], str) and low <= len(document[field]) <= high):
            problems.append(f"{kind}: {field} is not a text of {low} to {high} characters")
    for field in ("PackageUrl", "PublisherUrl", "LicenseUrl"):
        if field in document:
            pattern(field, URL, document[field], 2048)
    tags = document.get("Tags", [])
    if not isinstance(tags, list) or len(tags) > 16 or len(set(tags)) != len(tags) or \
            any(not isinstance(tag, str) or not 1 <= len(tag) <= 40 for tag in tags):
        problems.append(f"{kind}: Tags {tags!r} are not up to 16 distinct texts of 1 to 40 characters")

    if kind != "installer":
        return problems
    installers = document.get("Installers")
    if not isinstance(installers, list) or not 1 <= len(installers) <= 1024:
        return problems + [f"{kind}: Installers is not a list of 1 to 1024"]
    for n, installer in enumerate(installers):
        for field in ("Architecture", "InstallerUrl", "InstallerSha256"):
            if field not in installer:
                problems.append(f"{kind}: installer {n} has no {field}")
        one_of("Architecture", ARCHITECTURES, installer.get("Architecture"))
        pattern("InstallerUrl", URL, installer.get("InstallerUrl"), 2048)
        pattern("InstallerSha256", SHA256, installer.get("InstallerSha256"))
        # The type may stand at the root or in each installer, but somewhere.
        if "InstallerType" not in installer and "InstallerType" not in document:
            problems.append(f"{kind}: installer {n} has no InstallerType")
        for scope in (document, installer):
            if "InstallerType" in scope:
                one_of("InstallerType", INSTALLER_TYPES, scope["InstallerType"])
            if "Scope" in scope:
                one_of("Scope", SCOPES, scope["Scope"])
            if "UpgradeBehavior" in scope:
                one_of("UpgradeBehavior", UPGRADE_BEHAVIORS, scope["UpgradeBehavior"])
            modes = scope.get("InstallModes", [])
            if len(set(modes)) != len(modes) or not set(modes) <= INSTALL_MODES:
                problems.append(f"{kind}: InstallModes {modes!r}")
            if "MinimumOSVersion" in scope:
                pattern("MinimumOSVersion", MINIMUM_OS_VERSION, scope["MinimumOSVersion"])
            platforms = scope.get("Platform", [])
            if len(set(platforms)) != len(platforms) or not set(platforms) <= PLATFORMS:
                problems.append(f"{kind}: Platform {platforms!r}")
            if "ProductCode" in scope and not (isinstance(scope["ProductCode"], str)
                                               and 1 <= len(scope["ProductCode"]) <= 255):
                problems.append(f"{kind}: ProductCode {scope['ProductCode']!r}")
    for entry in document.get("AppsAndFeaturesEntries", []):
        for field in ("DisplayName", "Publisher", "DisplayVersion", "ProductCode", "UpgradeCode"):
            if field in entry and not (isinstance(entry[field], str) and 1 <= len(entry[field]) <= 256):
                problems.append(f"{kind}: AppsAndFeaturesEntries {field} {entry[field]!r}")
    return problems


def check_manifest_set(documents):
    """The rules across the three files: one package, one version, the
    default locale the locale file's."""
    problems = []
    for kind in REQUIRED:
        problems += check_manifest(kind, documents[kind])
    for field in ("PackageIdentifier", "PackageVersion"):
        values = {documents[kind].get(field) for kind in REQUIRED}
        if len(values) != 1:
            problems.append(f"the files disagree on {field}: {values}")
    if documents["version"].get("DefaultLocale") != documents["defaultLocale"].get("PackageLocale"):
        problems.append("DefaultLocale is not the locale file's PackageLocale")
    return problems


# Broken copies of the manifest that the rules must reject: (what, kind,
# change), the change applied to a copy of that file.
BROKEN = [
    ("identifier without a dot", "version", lambda d: d.update(PackageIdentifier="Varnel")),
    ("identifier with a blank", "defaultLocale", lambda d: d.update(PackageIdentifier="Varnel.Var nel")),
    ("version with a slash", "installer", lambda d: d.update(PackageVersion="1.0/0")),
    ("short SHA-256", "installer", lambda d: d["Installers"][0].update(InstallerSha256="ABC")),
    ("unknown installer type", "installer", lambda d: d.update(InstallerType="msi-per-user")),
    ("unknown scope", "installer", lambda d: d.update(Scope="both")),
    ("unknown platform", "installer", lambda d: d.update(Platform=["Windows.Server"])),
    ("five-part system version", "installer", lambda d: d.update(MinimumOSVersion="10.0.0.0.1")),
    ("no installer address", "installer", lambda d: d["Installers"][0].pop("InstallerUrl")),
    ("an address that is not http(s)", "installer", lambda d: d["Installers"][0].update(InstallerUrl="ftp://x/y.msi")),
    ("wrong manifest type", "defaultLocale", lambda d: d.update(ManifestType="locale")),
    ("manifest version of two parts", "version", lambda d: d.update(ManifestVersion="1.10")),
    ("no license", "defaultLocale", lambda d: d.pop("License")),
    ("two-letter short description", "defaultLocale", lambda d: d.update(ShortDescription="ok")),
    ("files of two versions", "defaultLocale", lambda d: d.update(PackageVersion="9.9.9")),
]


class TimestampServer:
    """An RFC 3161 timestamp authority on this machine's loopback, answering
    with `openssl ts -reply` under a throwaway certificate of its own."""

    def __init__(self, folder):
        self.folder = folder
        self.cert = os.path.join(folder, "tsa.pem")
        key = os.path.join(folder, "tsa.key")
        run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", self.cert,
             "-days", "2", "-subj", "/CN=Varnel test timestamps",
             "-addext", "extendedKeyUsage=critical,timeStamping", "-addext", "keyUsage=critical,digitalSignature"])
        with open(os.path.join(folder, "tsa-serial"), "w") as serial:
            serial.write("01\n")
        self.config = os.path.join(folder, "tsa.cnf")
        with open(self.config, "w") as config:
            config.write("[tsa]\ndefault_tsa = here\n[here]\n"
                         f"serial = {folder}/tsa-serial\nsigner_cert = {self.cert}\nsigner_key = {key}\n"
                         "signer_digest = sha256\ndefault_policy = 1.2.3.4.1\ndigests = sha256\n"
                         "ess_cert_id_alg = sha256\n")
        self.requests = 0
        server = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_POST(self):
                query = os.path.join(server.folder, "tsa-query")
                with open(query, "wb") as out:
                    out.write(self.rfile.read(int(self.headers["Content-Length"])))
                reply = subprocess.run(["openssl", "ts", "-reply", "-config", server.config, "-queryfile", query],
                                       capture_output=True).stdout
                server.requests += 1
                self.send_response(200)
                self.send_header("Content-Type", "application/timestamp-reply")
                self.send_header("Content-Length", str(len(reply)))
                self.end_headers()
                self.wfile.write(reply)

            def log_message(self, *args):
                pass

        self.http = http.server.HTTPServer(("127.0.0.1", 0), Handler)
        self.url = f"http://127.0.0.1:{self.http.server_port}/"
        self.thread = threading.Thread(target=self.http.serve_forever)
        self.thread.start()

    def stop(self):
        self.http.shutdown()
        self.thread.join()
        self.http.server_close()


def run(command, env=None, check=True):
    result = subprocess.run(command, env=env, capture_output=True, text=True)
    if check and result.returncode != 0:
        raise AssertionError(f"{command[0]} failed ({result.returncode}):\n{result.stdout}{result.stderr}")
    return result


# The folders of a user's profile that Windows Installer knows by name.
USER_PROFILE_FOLDERS = {"LocalAppDataFolder", "AppDataFolder", "ProgramMenuFolder", "StartMenuFolder",
                        "DesktopFolder", "PersonalFolder", "StartupFolder"}
REGISTRY_KEY_PATH = 4  # a component's Attributes bit: its key path is a Registry row
HKCU = "1"
ON_UNINSTALL = {"2", "3"}


def check_user_profile_rules(msi):
    """Windows Installer's validation rules for what goes into a user's
    profile, which Wine does not enforce: every component there is keyed by a
    value under HKCU (ICE38), and every folder the package makes there is
    removed on uninstall (ICE64)."""
    problems = []
    parents = {row[0]: row[1] for row in msi_table(msi, "Directory")}

    def in_profile(directory):
        while directory:
            if directory in USER_PROFILE_FOLDERS:
                return True
            directory = parents.get(directory)
        return False

    registry = {row[0]: row for row in msi_table(msi, "Registry")}
    for component, _, directory, attributes, _, key_path in msi_table(msi, "Component"):
        if not in_profile(directory):
            continue
        row = registry.get(key_path)
        if not int(attributes) & REGISTRY_KEY_PATH or not row or row[1] != HKCU:
            problems.append(f"ICE38: {component} in {directory} is not keyed by a value under HKCU")
    removed = {row[3] for row in msi_table(msi, "RemoveFile") if not row[2] and row[4] in ON_UNINSTALL}
    for directory in parents:
        if directory not in USER_PROFILE_FOLDERS and in_profile(directory) and directory not in removed:
            problems.append(f"ICE64: {directory} is not removed on uninstall")
    return problems


class Checks:
    def __init__(self, args, folder):
        self.args = args
        self.folder = folder
        self.version = project_version(args.build)
        self.env = unsigned_environment()

    def package(self, name, env=None, version=None, check=True):
        out = os.path.join(self.folder, name)
        result, msi = make_package(self.args.tool, self.args.build, out, version, env)
        if check and result.returncode != 0:
            raise AssertionError(f"packaging failed:\n{result.stdout}{result.stderr}")
        return result, out, msi

    def certificate(self, name):
        key, cert, p12 = (os.path.join(self.folder, f"{name}.{ext}") for ext in ("key", "pem", "p12"))
        password = secrets.token_hex(12)
        env = dict(self.env, VARNEL_TEST_PASSWORD=password)
        run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", cert, "-days", "2",
             "-subj", f"/CN=Varnel test signing {name}", "-addext", "extendedKeyUsage=codeSigning"], env=env)
        run(["openssl", "pkcs12", "-export", "-inkey", key, "-in", cert, "-out", p12,
             "-passout", "env:VARNEL_TEST_PASSWORD"], env=env)
        return cert, p12, password

    def verify(self, path, ca):
        # No timestamp is looked for here: the throwaway certificates are
        # checked as they are.
        return run(["osslsigncode", "verify", "-CAfile", ca, "-in", path], check=False)

    def extracted_exe(self, msi, name):
        folder = os.path.join(self.folder, name)
        os.makedirs(folder)
        run(["msiextract", "-C", folder, msi])
        found = [os.path.join(root, f) for root, _, files in os.walk(folder) for f in files if f == "varnel.exe"]
        if len(found) != 1:
            raise AssertionError(f"the MSI holds {len(found)} varnel.exe")
        return found[0]

    def signing(self):
        problems = []
        cert, p12, password = self.certificate("release")
        other, _, _ = self.certificate("other")
        # A stand-in osslsigncode first on PATH records its arguments and
        # hands over to the real one.
        shims = os.path.join(self.folder, "shims")
        os.makedirs(shims)
        arguments = os.path.join(self.folder, "osslsigncode-arguments")
        with open(os.path.join(shims, "osslsigncode"), "w") as shim:
            shim.write(f'#!/bin/sh\nprintf "%s\\n" "$@" >> "{arguments}"\nexec {shutil.which("osslsigncode")} "$@"\n')
        os.chmod(os.path.join(shims, "osslsigncode"), 0o755)
        env = dict(self.env, VARNEL_SIGN_PKCS12=p12, VARNEL_SIGN_PASSWORD=password,
                   PATH=shims + os.pathsep + os.environ["PATH"])
        timestamps = TimestampServer(self.folder)
        try:
            # The loopback is reached directly, whatever proxy is set.
            stamped = {k: v for k, v in env.items() if k.lower() not in ("http_proxy", "https_proxy")}
            result, _, msi = self.package("signed", env=dict(stamped, VARNEL_SIGN_TIMESTAMP_URL=timestamps.url))
        finally:
            timestamps.stop()
        if timestamps.requests != 2:
            problems.append(f"{timestamps.requests} timestamp requests, expected one for each signature")
        output = result.stdout + result.stderr
        if password in output:
            problems.append("the build printed the password")
        if re.search(r"\bunsigned\b", output, re.I):
            problems.append(f"a signed build says it is unsigned: {output!r}")
        with open(arguments) as recorded:
            recorded = recorded.read()
        if recorded.count("sign\n") != 2:
            problems.append(f"expected two osslsigncode sign runs, recorded:\n{recorded}")
        if password in recorded:
            problems.append("the password was on osslsigncode's command line")
        exe = self.extracted_exe(msi, "signed-contents")
        for what, path in (("varnel.exe in the MSI", exe), ("the MSI", msi)):
            accepted = self.verify(path, cert)
            if accepted.returncode != 0:
                problems.append(f"{what}: osslsigncode verify rejects it:\n{accepted.stdout}{accepted.stderr}")
            elif not re.search(r"Message digest algorithm\s*:\s*SHA256", accepted.stdout):
                problems.append(f"{what}: not signed with SHA-256:\n{accepted.stdout}")
            stamp = run(["osslsigncode", "verify", "-CAfile", cert, "-TSA-CAfile", timestamps.cert, "-in", path],
                        check=False).stdout
            if "Timestamp Server Signature verification: ok" not in stamp:
                problems.append(f"{what}: no timestamp verified against the timestamp server's certificate")
            if self.verify(path, other).returncode == 0:
                problems.append(f"{what}: verify accepts it against another certificate too")

        wrong = dict(env, VARNEL_SIGN_PASSWORD=password[::-1])
        result, _, _ = self.package("wrong-password", env=wrong, check=False)
        if result.returncode == 0:
            problems.append("a wrong password still built a package")
        if password[::-1] in result.stdout + result.stderr:
            problems.append("a failed signing printed the password")
        return problems

    def unsigned(self):
        problems = []
        result, _, msi = self.package("plain")
        lines = [line for line in result.stdout.splitlines() + result.stderr.splitlines()
                 if re.search(r"\bunsigned\b", line, re.I)]
        if len(lines) != 1:
            problems.append(f"expected one line saying the build is unsigned, got {lines}")
        if self.verify(msi, "/dev/null").returncode == 0:
            problems.append("osslsigncode verify accepts the unsigned MSI")
        with open(self.extracted_exe(msi, "plain-contents"), "rb") as packed, \
                open(os.path.join(self.args.build, "varnel.exe"), "rb") as built:
            if packed.read() != built.read():
                problems.append("the unsigned MSI's varnel.exe is not the build's")
        return problems

    def versions(self):
        problems = []
        _, _, msi = self.package("project-version")
        if msi_property(msi, "ProductVersion") != self.version:
            problems.append(f"ProductVersion {msi_property(msi, 'ProductVersion')} is not the project's {self.version}")
        problems += check_user_profile_rules(msi)
        if msi_property(msi, "ALLUSERS") is not None:
            problems.append("the package sets ALLUSERS, which asks for a machine-wide install")
        source = re.search(r"^Source: (\d+)", run(["msiinfo", "suminfo", msi]).stdout, re.M)
        if not source or not int(source[1]) & 8:
            problems.append(f"the summary does not mark the package as needing no elevation: {source}")
        _, _, newer = self.package("newer", version="1.2.3")
        codes = {name: (msi_property(m, "ProductCode"), msi_property(m, "UpgradeCode"))
                 for name, m in (("project", msi), ("1.2.3", newer))}
        if codes["project"][0] == codes["1.2.3"][0]:
            problems.append("two versions share a product code")
        if codes["project"][1] != codes["1.2.3"][1]:
            problems.append("two versions have different upgrade codes")
        _, _, again = self.package("same-version-again")
        if msi_property(again, "ProductCode") != codes["project"][0]:
            problems.append("the same version got another product code")
        result, _, _ = self.package("bad-version", version="1.0.0; rm -rf /", check=False)
        if result.returncode == 0:
            problems.append("a version that is not major.minor.patch was taken")
        return problems

    def shortcuts(self):
        """The Start Menu's two, in the Shortcut table as Windows Installer
        reads it: a long name after the short one and a bar."""
        _, _, msi = self.package("shortcuts")
        found = {row[2].split("|")[-1]: (row[1], row[4], row[5], row[8], row[11]) for row in msi_table(msi, "Shortcut")}
        # name: folder, target, arguments, icon, working folder
        wanted = {"Varnel": ("ProgramMenuFolder", "[INSTALLDIR]varnel.exe", "", "varnel.ico", "INSTALLDIR"),
                  "Pick a Colour": ("ProgramMenuFolder", "[INSTALLDIR]varnel.exe", "--pick --copy", "varnel.ico",
                                    "INSTALLDIR")}
        names = [row[2] for row in msi_table(msi, "Shortcut")]
        problems = [f"the shortcut's name {name!r} is longer than 8.3 without a short name before it"
                    for name in names if "|" not in name and (len(name) > 8 or " " in name)]
        return problems + ([] if found == wanted else [f"the shortcuts are {found}, expected {wanted}"])

    def manifest(self):
        problems = []
        _, out, msi = self.package("manifest")
        folder = os.path.join(out, "manifests", "v", "Varnel", "Varnel", self.version)
        files = {"version": "Varnel.Varnel.yaml", "installer": "Varnel.Varnel.installer.yaml",
                 "defaultLocale": "Varnel.Varnel.locale.en-US.yaml"}
        if sorted(os.listdir(folder)) != sorted(files.values()):
            return [f"{folder} holds {sorted(os.listdir(folder))}"]
        documents = {}
        for kind, name in files.items():
            with open(os.path.join(folder, name), encoding="utf-8") as text:
                documents[kind] = yaml.safe_load(text)
        problems += check_manifest_set(documents)

        installer = documents["installer"]
        with open(msi, "rb") as package:
            sha256 = hashlib.sha256(package.read()).hexdigest()
        expected = {
            "the SHA-256": (installer["Installers"][0]["InstallerSha256"].lower(), sha256),
            "the installer type": (installer.get("InstallerType"), "msi"),
            "the scope": (installer.get("Scope"), "user"),
            "the version": (installer["PackageVersion"], msi_property(msi, "ProductVersion")),
            "the product code": (installer.get("ProductCode"), msi_property(msi, "ProductCode")),
            "the upgrade code": (installer["AppsAndFeaturesEntries"][0].get("UpgradeCode"),
                                 msi_property(msi, "UpgradeCode")),
            "the publisher": (documents["defaultLocale"]["Publisher"], msi_property(msi, "Manufacturer")),
            "the installer's file name": (installer["Installers"][0]["InstallerUrl"].rsplit("/", 1)[1],
                                          os.path.basename(msi)),
        }
        for what, (found, wanted) in expected.items():
            if found != wanted:
                problems.append(f"manifest: {what} is {found!r}, the MSI's {wanted!r}")

        for what, kind, change in BROKEN:
            broken = copy.deepcopy(documents)
            change(broken[kind])
            if not check_manifest_set(broken):
                problems.append(f"the rules take a manifest with {what}")
        return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tool", required=True)
    parser.add_argument("--build", required=True)
    args = parser.parse_args()
    folder = tempfile.mkdtemp(prefix="varnel-msi-")
    try:
        checks = Checks(args, folder)
        failures = run_checks([
            ("signed and timestamped with throwaway certificates: verify accepts it, the password stays hidden",
             checks.signing),
            ("unsigned: one line says so, no signature, the build's own varnel.exe", checks.unsigned),
            ("the project's version, per-user package, a product code per version", checks.versions),
            ("the winget manifest against the schema's rules and the MSI", checks.manifest),
            ("the Start Menu's shortcuts: the window, and the pick onto the clipboard", checks.shortcuts),
        ])
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
