#!/usr/bin/env python3
"""Holds the folders' dependencies to the table in folders.txt.

A folder is a layer's subfolder (engine/scene, toolkit/popup), the files at a layer's top (engine), or a
folder of tests/, bench/, tools/ and fuzz/. Fails when an include goes from one folder to another along
no line of the table, or when the table's lines close a cycle (printing it). The table's "still to cut"
lines are includes that close a cycle today: they are allowed, left out of the cycle check, and are the
ones to untangle; one that is no longer used must leave the table.

    check_folders.py SOURCE_DIR [TABLE]   (TABLE: folders.txt beside this script)
"""
import os
import re
import sys

TOPS = ('engine', 'toolkit', 'game', 'app', 'tests', 'bench', 'tools', 'fuzz')
INCLUDE = re.compile(r'\s*#\s*include\s*"([^"]+)"')


def folder_of(path):
    parts = path.split('/')
    return '/'.join(parts[:2]) if len(parts) > 2 else parts[0]


def included_file(including, name):
    # The test and benchmark programs reach their helpers as "support/...".
    if name.startswith('support/'):
        return including.split('/')[0] + '/' + name
    return name


def includes(root):
    for top in TOPS:
        for folder, _, files in os.walk(os.path.join(root, top)):
            for file in sorted(files):
                if not file.endswith(('.cpp', '.hpp')):
                    continue
                path = os.path.relpath(os.path.join(folder, file), root)
                with open(os.path.join(root, path), errors='replace') as text:
                    for number, line in enumerate(text, 1):
                        match = INCLUDE.match(line)
                        if match:
                            target = included_file(path, match.group(1))
                            if target.split('/')[0] in TOPS:
                                yield path, number, target


def read_table(file):
    allowed, still_to_cut = set(), set()
    with open(file) as text:
        for number, line in enumerate(text, 1):
            line = line.split('#')[0].strip()
            if not line:
                continue
            if line.startswith('still to cut:'):
                source, _, target = line[len('still to cut:'):].partition('->')
                still_to_cut.add((source.strip(), target.strip()))
                continue
            source, colon, targets = line.partition(':')
            if not colon:
                sys.exit(f'{file}:{number}: a line is "folder: folders it includes"')
            allowed.update((source.strip(), target) for target in targets.split())
    return allowed, still_to_cut


def find_cycle(edges):
    graph = {}
    for source, target in edges:
        graph.setdefault(source, []).append(target)
    state, path = {}, []

    def visit(node):
        state[node] = 'open'
        path.append(node)
        for next_node in sorted(graph.get(node, ())):
            if state.get(next_node) == 'open':
                return path[path.index(next_node):] + [next_node]
            if next_node not in state:
                found = visit(next_node)
                if found:
                    return found
        state[node] = 'done'
        path.pop()
        return None

    for node in sorted(graph):
        if node not in state:
            found = visit(node)
            if found:
                return found
    return None


def main():
    root = sys.argv[1]
    table = sys.argv[2] if len(sys.argv) > 2 else os.path.join(os.path.dirname(os.path.abspath(__file__)), 'folders.txt')
    allowed, still_to_cut = read_table(table)
    status = 0
    used = set()
    for path, number, target in includes(root):
        edge = (folder_of(path), folder_of(target))
        if edge[0] == edge[1]:
            continue
        used.add(edge)
        if edge not in allowed and edge not in still_to_cut:
            print(f'{path}:{number}: {edge[0]} may not include {edge[1]} ({target}); see tests/layers/folders.txt')
            status = 1
    cycle = find_cycle(allowed)
    if cycle:
        print('the folders depend on each other in a cycle: ' + ' -> '.join(cycle))
        status = 1
    for source, target in sorted(still_to_cut - used):
        print(f'{source} no longer includes {target}: take "still to cut: {source} -> {target}" out of the table')
        status = 1
    if status == 0:
        print(f'folders: {len(used)} folder-to-folder dependencies follow the table, without a cycle '
              f'({len(still_to_cut)} still to cut)')
    return status


if __name__ == '__main__':
    sys.exit(main())
