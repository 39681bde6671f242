#!/usr/bin/env python3
"""Splits the game's package for the browser: a small first package and parts fetched later.

    tools/web/package.py split PACKAGE BOOT_DIR PAGE_DIR
        PACKAGE holds Resources/ and assets/ (the native content generator's output). What the
        first screen needs is copied to BOOT_DIR (the build preloads it as doubletake.data);
        every other file goes to PAGE_DIR/files/ under a name made of its content's hash, and
        PAGE_DIR/parts.json says which files make up each part, with their sizes and SHA-256.
    tools/web/package.py finish PAGE_DIR ICONS_DIR
        After the link: copies the icons, writes the web app manifest and the service worker with
        this build's id and file list, and writes a gzip copy beside every file worth it.

A part is fetched whole when first wanted and checked against its hashes before the game sees
it. Names by content mean a file's address never serves two contents, so a cache can never mix
an old build's file into a new one."""
import gzip
import hashlib
import json
import os
import re
import shutil
import sys

# What the boot screen draws and plays, and every small file the game reads at start.
BOOT_PREFIXES = ("assets/", "Resources/Fonts/", "Resources/Sounds/Sfx/",
                 "Resources/StoryThumbnailAtlas")
# The UI art sets drawn before the rest of the game arrives: the boot screen's, and the panel and
# stars of what the screen stack builds at start (a set's pages are listed in the atlas's index).
BOOT_UI_SETS = ("boot", "title", "shared", "mapAndRound")
# Stage pictures: one part per picture, named after it.
STAGE_PAGE = re.compile(r"^Resources/StageImages/AtlasStory_\d+_(?P<picture>.+)_[a-z]\.png$")
# Parts fetched ahead, in this order, once the first screen is up.
LATER_PARTS = (("tutorial", "Resources/Tutorial/"), ("houseads", "Resources/Ads/HouseFull_"))
# Types whose files shrink when compressed (pictures and sounds are compressed already).
COMPRESSIBLE = {".js", ".wasm", ".json", ".atlas", ".html", ".txt", ".ttf", ".db", ".data",
                ".webmanifest", ".svg"}


def sha256(path):
    digest = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            digest.update(block)
    return digest.hexdigest()


def package_files(package):
    for top in ("assets", "Resources"):
        for folder, _, names in os.walk(os.path.join(package, top)):
            for name in sorted(names):
                full = os.path.join(folder, name)
                yield os.path.relpath(full, package).replace(os.sep, "/"), full


def boot_ui_pages(package):
    index_path = os.path.join(package, "Resources", "UI", "UiAtlas.atlas")
    with open(index_path, encoding="utf-8") as f:
        index = json.load(f)
    pages = index.get("pages", [])
    keep = {"Resources/UI/UiAtlas.atlas"}
    for set_name in BOOT_UI_SETS:
        for page in index.get("sets", {}).get(set_name, []):
            keep.add("Resources/UI/" + pages[page])
    return keep


def part_of(relative, boot_ui):
    if relative.startswith(BOOT_PREFIXES) or relative in boot_ui:
        return None
    match = STAGE_PAGE.match(relative)
    if match:
        return "stage:" + match.group("picture")
    for name, prefix in LATER_PARTS:
        if relative.startswith(prefix):
            return name
    return "core"


def split(package, boot_dir, page_dir):
    boot_ui = boot_ui_pages(package)
    if os.path.isdir(boot_dir):
        shutil.rmtree(boot_dir)
    files_dir = os.path.join(page_dir, "files")
    if os.path.isdir(files_dir):
        shutil.rmtree(files_dir)
    os.makedirs(files_dir)
    parts = {}
    for relative, full in package_files(package):
        part = part_of(relative, boot_ui)
        if part is None:
            target = os.path.join(boot_dir, relative)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            shutil.copyfile(full, target)
            continue
        digest = sha256(full)
        stored = digest[:20] + os.path.splitext(relative)[1]
        shutil.copyfile(full, os.path.join(files_dir, stored))
        parts.setdefault(part, []).append({"path": relative, "url": "files/" + stored,
                                           "size": os.path.getsize(full), "sha256": digest})
    # The remote values the page serves unless an operator serves others (serve.py --remote-config).
    shutil.copyfile(os.path.join(package, "assets", "remote_config.json"),
                    os.path.join(page_dir, "remote-config.json"))
    order = [name for name, _ in LATER_PARTS if name in parts]
    with open(os.path.join(page_dir, "parts.json"), "w", encoding="utf-8") as f:
        json.dump({"ahead": order, "parts": parts}, f, indent=1, sort_keys=True)
    # The build's stamp: the link re-packs the first package when it changes.
    with open(os.path.join(boot_dir, ".stamp"), "w", encoding="utf-8") as f:
        f.write(hashlib.sha256(json.dumps(parts, sort_keys=True).encode()).hexdigest())
    return 0


MANIFEST = {
    "name": "Double Take",
    "short_name": "Double Take",
    "description": "Spot the differences between two pictures before the time runs out.",
    "start_url": "./",
    "scope": "./",
    "display": "fullscreen",
    "display_override": ["fullscreen", "standalone"],
    "orientation": "any",
    "background_color": "#1d2b4f",
    "theme_color": "#1d2b4f",
    "categories": ["games"],
}
# The sizes browsers ask for; the maskable one keeps its art inside the safe circle.
ICONS = (("icon-192.png", "192x192", "any"), ("icon-512.png", "512x512", "any"),
         ("icon-maskable-512.png", "512x512", "maskable"))
# The files every start needs, kept by the service worker as one set per build.
SHELL = ("./", "index.html", "doubletake.js", "doubletake.wasm", "doubletake.worker.js",
         "doubletake.data", "parts.json", "manifest.webmanifest")


def compress(page_dir):
    for folder, _, names in os.walk(page_dir):
        for name in names:
            full = os.path.join(folder, name)
            if os.path.splitext(name)[1] not in COMPRESSIBLE:
                continue
            with open(full, "rb") as f:
                raw = f.read()
            packed = gzip.compress(raw, compresslevel=9, mtime=0)
            gz = full + ".gz"
            if len(packed) < 0.9 * len(raw):
                with open(gz, "wb") as f:
                    f.write(packed)
            elif os.path.exists(gz):
                os.remove(gz)


def finish(page_dir, icons_dir):
    icons_out = os.path.join(page_dir, "icons")
    os.makedirs(icons_out, exist_ok=True)
    icons = []
    for name, size, purpose in ICONS:
        shutil.copyfile(os.path.join(icons_dir, name), os.path.join(icons_out, name))
        icons.append({"src": "icons/" + name, "sizes": size, "type": "image/png",
                      "purpose": purpose})
    manifest = dict(MANIFEST, icons=icons)
    with open(os.path.join(page_dir, "manifest.webmanifest"), "w", encoding="utf-8") as f:
        json.dump(manifest, f, indent=1)
    shell = list(SHELL) + ["icons/" + name for name, _, _ in ICONS]
    build = hashlib.sha256()
    for name in shell[1:]:
        build.update(name.encode())
        build.update(sha256(os.path.join(page_dir, name)).encode())
    build_id = build.hexdigest()[:16]
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "sw.js"), encoding="utf-8") as f:
        worker = f.read()
    worker = worker.replace("__BUILD_ID__", build_id).replace("__SHELL__", json.dumps(shell))
    with open(os.path.join(page_dir, "sw.js"), "w", encoding="utf-8") as f:
        f.write(worker)
    with open(os.path.join(page_dir, "build.json"), "w", encoding="utf-8") as f:
        json.dump({"build": build_id}, f)
    compress(page_dir)
    return 0


def main(argv):
    if len(argv) == 5 and argv[1] == "split":
        return split(*argv[2:])
    if len(argv) == 4 and argv[1] == "finish":
        return finish(*argv[2:])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
