#!/usr/bin/env python3
"""Brings a copy of every translation source up to date with the program's texts, as the build's "translations"
target does, and fails when a catalogue lacks a text, leaves one unfinished or loses a placeholder of its source, or
when a text writes a plural as "(s)" without being a count's text (`%n`), which only a count's text resolves. It also
fails on a translation that repeats its English source (but for case, spaces and hyphens) unless
translations_like_english.txt lists it as a text that the language writes so, on a line of that list that no text
needs, where one word of a language names two things that the user meets side by side, where one act that the user
starts from several places is named in two ways, and where a box asks its question in the words of its own heading.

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


def folded(text):
    """A text as it reads on the screen, but for case, spaces and hyphens: "Antialiasing" folds as "Anti aliasing"."""
    return re.sub(r"[\s\-]", "", shown(text)).casefold()


like_english = {tuple(line.split("\t", 1)) for line in
                (pathlib.Path(__file__).with_name("translations_like_english.txt").read_text(encoding="utf-8")
                 .splitlines()) if line and not line.startswith("#")}

# Things that the user meets together and that each language names with words of their own.
distinct = [
    (("LumPreferencesDialog", "Preferences"), ("LumProjectWindow", "Settings")),  # the window and the project's tab
    (("LumMainWindow", "Preferences"), ("LumRealtimeOverlay", "Set Environment")),  # the menu entry and a drop's notice
]

# Places that start one act, which each language names with one word wherever the user starts it.
same = [
    (("LumMainWindow", "Render"), ("LumRenderDialog", "Render"), ("LumHotkeyDialog", "Render")),  # entry, button, key
    (("LumMainWindow", "Import"), ("LumMainWindow", "&Import..."), ("LumImportDialog", "&Import")),  # tool, entry, button
    (("LumMainWindow", "&Save"), ("LumMainWindow", "Save")),  # the File menu's entry, the save question's button
]


failures = 0
for copy in map(pathlib.Path, copies):
    faults = []
    messages = 0
    language = re.fullmatch(r"lumetra_(\w+)\.ts", copy.name).group(1)
    translated = {}
    listed = {source for code, source in like_english if code == language}
    needed = set()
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
            elif message.get("numerus") != "yes" and folded(forms[0]) == folded(source) and re.search(
                    r"[A-Za-z]{2}", source):
                if source in listed:
                    needed.add(source)
                else:
                    faults.append(f"{name}: \"{source}\" is left in English (\"{forms[0]}\")")
            translated[(name, source)] = shown(forms[0])
    # A box asks "Are you sure ...?" under a short heading of its own; the two read alike only by mistake.
    for (name, source), text in translated.items():
        if source.startswith("Are you sure"):
            for (other_name, other), other_text in translated.items():
                if other_name == name and not other.startswith("Are you sure") and other_text == text:
                    faults.append(f"{name}: \"{source}\" and \"{other}\" are both \"{text}\"")
    for first, second in distinct:
        if first not in translated or second not in translated:
            faults.append(f"{first} or {second} is no longer a text of the program")
        elif translated[first] == translated[second]:
            faults.append(f"{first[0]} \"{first[1]}\" and {second[0]} \"{second[1]}\" are both "
                          f"\"{translated[first]}\"")
    for group in same:
        names = {translated.get(place) for place in group}
        if None in names:
            faults.append(f"a text of {group} is no longer a text of the program")
        elif len(names) > 1:
            faults.append(f"one act is named {' and '.join(sorted(names))}: {group}")
    for source in sorted(listed - needed):
        faults.append(f"translations_like_english.txt lists \"{source}\", which no text writes as its English source")
    print(f"{copy.name}: {messages} texts, {len(faults)} faults")
    for fault in faults[:20]:
        print(f"    {fault}")
    if len(faults) > 20:
        print(f"    and {len(faults) - 20} more")
    failures += len(faults)
sys.exit(1 if failures else 0)
