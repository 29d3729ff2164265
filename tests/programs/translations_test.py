#!/usr/bin/env python3
"""Brings a copy of every translation source up to date with the program's texts, as the build's "translations"
target does, and fails when a catalogue lacks a text, leaves one unfinished or loses a placeholder of its source, or
when a text writes a plural as "(s)" without being a count's text (`%n`), which only a count's text resolves. It also
fails on a translation that repeats its English source unless translations_like_english.txt lists it as a text that
the language writes so, and where one word of a language names two things that the user meets side by side.

    translations_test.py LUPDATE SOURCE_ROOT SCRATCH_FOLDER
"""
import pathlib
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET

lupdate, root, scratch = sys.argv[1], pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
catalogues = sorted((root / "src/desktop/resources/language").glob("lumetra_*.ts"))
if not catalogues:
    sys.exit("no translation sources found")

shutil.rmtree(scratch, ignore_errors=True)
scratch.mkdir(parents=True)
copies = [shutil.copy(catalogue, scratch / catalogue.name) for catalogue in catalogues]
subprocess.run([lupdate, "-silent", "-recursive", root / "src/desktop", root / "src/libs", root / "src/network", "-I", root / "src",
                "-locations", "none", "-no-obsolete", "-ts", *copies], check=True)


def placeholders(text):
    return sorted(re.findall(r"%L?\d|%n", text or ""))


def shown(text):
    """A text as it reads on the screen: without access keys and a trailing ellipsis or colon."""
    return re.sub(r"\(&\w\)|&(?=\w)|[.:\u2026\uff1a]+$", "", text or "").strip()


like_english = {tuple(line.split("\t", 1)) for line in
                (pathlib.Path(__file__).with_name("translations_like_english.txt").read_text(encoding="utf-8")
                 .splitlines()) if line and not line.startswith("#")}

# Things that the user meets together and that each language names with words of their own.
distinct = [
    (("LumPreferencesDialog", "Preferences"), ("LumProjectWindow", "Settings")),  # the window and the project's tab
    (("LumMainWindow", "Preferences"), ("LumRealtimeOverlay", "Set Environment")),  # the menu entry and a drop's notice
]


failures = 0
for copy in map(pathlib.Path, copies):
    faults = []
    messages = 0
    language = re.fullmatch(r"lumetra_(\w+)\.ts", copy.name).group(1)
    translated = {}
    for context in ET.parse(copy).getroot().iter("context"):
        name = context.find("name").text
        for message in context.findall("message"):
            messages += 1
            source = message.find("source").text or ""
            translation = message.find("translation")
            forms = [form.text for form in translation.findall("numerusform")] or [translation.text]
            if "(s)" in source and message.get("numerus") != "yes":
                faults.append(f"{name}: \"{source}\" writes a plural as (s) but takes no count")
            elif translation.get("type") == "unfinished" or not all(forms):
                faults.append(f"{name}: \"{source}\" is not translated")
            elif any(not set(placeholders(form)) <= set(placeholders(source)) for form in forms) or (
                    message.get("numerus") != "yes" and placeholders(forms[0]) != placeholders(source)):
                faults.append(f"{name}: \"{source}\" has other placeholders in its translation")
            elif message.get("numerus") != "yes" and forms[0] == source and re.search(r"[A-Za-z]{2}", source) and (
                    language, source) not in like_english:
                faults.append(f"{name}: \"{source}\" is left in English")
            translated[(name, source)] = shown(forms[0])
    for first, second in distinct:
        if first not in translated or second not in translated:
            faults.append(f"{first} or {second} is no longer a text of the program")
        elif translated[first] == translated[second]:
            faults.append(f"{first[0]} \"{first[1]}\" and {second[0]} \"{second[1]}\" are both "
                          f"\"{translated[first]}\"")
    print(f"{copy.name}: {messages} texts, {len(faults)} faults")
    for fault in faults[:20]:
        print(f"    {fault}")
    if len(faults) > 20:
        print(f"    and {len(faults) - 20} more")
    failures += len(faults)
sys.exit(1 if failures else 0)
