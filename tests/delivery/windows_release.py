"""windows_release.py ZIP VERSION LICENSE EPOCH: the Windows zip holds, in one folder named after
it, the .exe, README.txt and LICENSE.txt; the texts have CRLF line ends, the licence is LICENSE's;
the .exe's version resource names VERSION and its manifest is there. Each entry has EPOCH (UTC)
as its time, fixed permissions and no extra field; the .exe's link time is EPOCH. Exits 1 with
the reasons."""
import calendar
import io
import sys
import time
import zipfile

import pefile

zip_path, version, license_path, epoch = sys.argv[1:5]
epoch = int(epoch)
problems = []
folder = f"tomb-proba-{version}-windows-x86_64/"
if not zip_path.endswith(folder[:-1] + ".zip"):
    problems.append(f"zip name: {zip_path}")

with zipfile.ZipFile(zip_path) as z:
    names = sorted(z.namelist())
    want = sorted(folder + n for n in ("tomb-proba.exe", "README.txt", "LICENSE.txt"))
    if names != want:
        problems.append(f"zip holds {names}, not {want}")
    files = {n[len(folder):]: z.read(n) for n in names if n.startswith(folder)}
    utc = time.gmtime(epoch)
    for info in z.infolist():
        mode = "755" if info.filename.endswith(".exe") else "644"
        if info.extra:
            problems.append(f"{info.filename}: extra fields {info.extra!r}")
        # DOS times have two-second steps: within one second of EPOCH, in UTC.
        if abs(calendar.timegm(info.date_time + (0, 0, 0)) - epoch) > 1:
            problems.append(f"{info.filename}: time {info.date_time}, not {time.strftime('%F %T', utc)} UTC")
        if oct(info.external_attr >> 16 & 0o777)[2:] != mode:
            problems.append(f"{info.filename}: permissions {oct(info.external_attr >> 16)}")

for name in ("README.txt", "LICENSE.txt"):
    text = files.get(name, b"")
    if b"\n" in text.replace(b"\r\n", b""):
        problems.append(f"{name}: a line end that is not CRLF")
if files.get("LICENSE.txt", b"").replace(b"\r\n", b"\n") != open(license_path, "rb").read():
    problems.append("LICENSE.txt is not LICENSE")
if f"tomb-proba {version} for Windows".encode() not in files.get("README.txt", b""):
    problems.append("README.txt does not name the version")

pe = pefile.PE(data=files.get("tomb-proba.exe", b""))
if pe.FILE_HEADER.TimeDateStamp != epoch:
    problems.append(f".exe link time {pe.FILE_HEADER.TimeDateStamp}, not {epoch}")
fixed = pe.VS_FIXEDFILEINFO[0]
numbers = [fixed.FileVersionMS >> 16, fixed.FileVersionMS & 0xFFFF, fixed.FileVersionLS >> 16, fixed.FileVersionLS & 0xFFFF]
if numbers != [int(p) for p in version.split(".")] + [0]:
    problems.append(f"FileVersion {numbers}")
strings = {}
for info in pe.FileInfo[0]:
    for table in getattr(info, "StringTable", []):
        strings.update({k.decode(): v.decode() for k, v in table.entries.items()})
for key in ("FileVersion", "ProductVersion"):
    if strings.get(key) != version:
        problems.append(f"{key} string: {strings.get(key)!r}")
if "MIT" not in strings.get("LegalCopyright", ""):
    problems.append(f"LegalCopyright: {strings.get('LegalCopyright')!r}")

manifests = [e for e in pe.DIRECTORY_ENTRY_RESOURCE.entries if e.id == pefile.RESOURCE_TYPE["RT_MANIFEST"]]
if not manifests or manifests[0].directory.entries[0].id != 1:
    problems.append("no manifest of id 1")
else:
    data = manifests[0].directory.entries[0].directory.entries[0].data.struct
    xml = pe.get_data(data.OffsetToData, data.Size)
    if b'level="asInvoker"' not in xml or f'version="{version}.0"'.encode() not in xml:
        problems.append(f"manifest: {xml[:200]!r}")

if problems:
    print("\n".join(problems))
    sys.exit(1)
print("ok")
