#!/usr/bin/env python3
"""Every text the sources mark for translation has a finished translation in every language.

lupdate reads the sources into a fresh catalogue in a temporary folder; each committed .ts must
hold every message of it (context and source text) with a translation that is not empty, not
marked unfinished, with the same %1, %2 ... placeholders and, where the source has a keyboard
mnemonic (&Save), one of its own, which no other caption of that window shares unless their
English ones do. Messages the sources no longer hold must not linger.

Usage: check_translations.py LUPDATE SOURCE_ROOT TRANSLATIONS_DIR LANGUAGE...
"""
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

SOURCE_FOLDERS = ("mainwindow", "editor", "toolkit")


def messages(path):
    """(context, source) -> (translation text, type) of a .ts file."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            found[(name, message.findtext("source"))] = (
                translation.text or "" if translation is not None else "",
                translation.get("type", "") if translation is not None else "unfinished",
            )
    return found


def placeholders(text):
    return sorted(re.findall(r"%\d", text))


def mnemonic(text):
    """The key of a caption's mnemonic (&Save: s), or None."""
    found = re.search(r"&([^&\s])", text.replace("&&", ""))
    return found.group(1).lower() if found else None


def has_mnemonic(text):
    return mnemonic(text) is not None


def clashes_of(marked, committed, language):
    """Two captions of one window that share a mnemonic where their English ones do not."""
    problems = []
    by_context = {}
    for (context, source), (text, _) in committed.items():
        if (context, source) in marked and mnemonic(source) and mnemonic(text):
            by_context.setdefault((context, mnemonic(text)), []).append((source, text))
    for (context, key), captions in sorted(by_context.items()):
        if len({mnemonic(source) for source, _ in captions}) > 1:
            shown = ", ".join(repr(text) for _, text in captions)
            problems.append(f"{language}: {context}: {shown} share the mnemonic {key!r}")
    return problems


def problems_of(marked, committed, language):
    problems = []
    for key in sorted(marked):
        context, source = key
        where = f"{language}: {context}: {source!r}"
        if key not in committed:
            problems.append(f"{where} has no translation")
            continue
        text, kind = committed[key]
        if kind in ("unfinished", "obsolete", "vanished") or not text.strip():
            problems.append(f"{where} is not translated ({kind or 'empty'})")
        elif placeholders(text) != placeholders(source):
            problems.append(f"{where} has the placeholders {placeholders(text)}")
        elif has_mnemonic(source) and not has_mnemonic(text):
            problems.append(f"{where} lost its mnemonic: {text!r}")
    for key in sorted(set(committed) - set(marked)):
        problems.append(f"{language}: {key[0]}: {key[1]!r} is no longer in the sources")
    return problems


def main():
    lupdate, root, translations = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3])
    languages = sys.argv[4:]
    with tempfile.TemporaryDirectory() as folder:
        fresh = Path(folder) / "fresh.ts"
        subprocess.run(
            [lupdate, "-silent", "-locations", "none", "-no-obsolete",
             *[str(root / f) for f in SOURCE_FOLDERS], "-ts", str(fresh)],
            check=True)
        marked = messages(fresh)
    if not marked:
        print("lupdate found no text marked for translation")
        return 1
    problems = []
    for language in languages:
        committed = messages(translations / f"tintwright_{language}.ts")
        problems += problems_of(marked, committed, language)
        problems += clashes_of(marked, committed, language)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
