#!/usr/bin/env python3
"""Packs the content for the page: the files the menu and every story share in one package, each story's
own files in a package of their own (fetched when the story opens), and the CJK font in one more (fetched
after the start, or before it when the page starts in Chinese). Each package is Emscripten's data file
and loader script: content-NAME.data and content-NAME.js.

Usage: pack-content.py CONTENT_DIR OUTPUT_DIR LATIN_FONT CJK_FONT
"""
import json
import os
import re
import subprocess
import sys

content, output, latin_font, cjk_font = sys.argv[1:5]
packager = "/usr/share/emscripten/tools/file_packager.py"

# A story's files: its scenes (STORY_Act_N), its folders (Pictures/STORY, Templates/STORY), its atlas and
# its music. The menu's pictures of the stories (Pictures/Menu) are the menu's.
stories = sorted({m.group(1) for name in os.listdir(os.path.join(content, "Scenes"))
                  if (m := re.match(r"(.+)_Act_\d+\.json$", name))})


def story_of(relative):
    parts = relative.split("/")
    stem = os.path.splitext(parts[-1])[0]
    for story in stories:
        if parts[0] == "Scenes" and stem.startswith(story + "_Act_"):
            return story
        if parts[0] in ("Pictures", "Templates") and len(parts) > 2 and parts[1] == story:
            return story
        if relative in (f"Pictures/Atlases/{story}.png", f"Pictures/Atlases/{story}.atlas",
                        f"Sounds/Music/{story}.ogg"):
            return story
    return None


packages = {"core": [], **{story: [] for story in stories}}
for folder, subfolders, files in os.walk(content):
    relative_folder = os.path.relpath(folder, content)
    if relative_folder.split(os.sep)[0] == "Source":  # descriptions the pictures are made from
        subfolders.clear()
        continue
    for name in sorted(files):
        relative = os.path.normpath(os.path.join(relative_folder, name)).replace(os.sep, "/")
        packages[story_of(relative) or "core"].append(relative)

os.makedirs(output, exist_ok=True)


def pack(name, entries):
    """entries: (file on this machine, path in the page's file system)"""
    args = [sys.executable, packager, os.path.join(output, f"content-{name}.data"), "--no-node",
            f"--js-output={os.path.join(output, f'content-{name}.js')}"]
    args += ["--preload"] + [f"{source}@{target}" for source, target in entries]
    done = subprocess.run(args, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if done.returncode != 0:
        sys.exit(f"pack-content: packing {name} failed:\n{done.stderr}")


for name, files in packages.items():
    entries = [(os.path.join(content, f), "/content/" + f) for f in files]
    if name == "core":
        entries.append((latin_font, latin_font))
    pack(name, entries)
pack("cjk", [(cjk_font, cjk_font)])
# What the page's service worker keeps for playing offline, once the menu is up.
with open(os.path.join(output, "content-packages.json"), "w") as listing:
    json.dump([f"content-{name}.{kind}" for name in [*packages, "cjk"] for kind in ("js", "data")], listing)
