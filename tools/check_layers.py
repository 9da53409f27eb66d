#!/usr/bin/env python3
"""Lists every include in src/ that reaches a floor its floor does not link, and fails on any.

A floor is a folder of src/ with a CMakeLists.txt. What it links is read from that file: the
LINKS of its yfe_floor call and the libraries of its target_link_libraries calls. A file may
include its own floor and every floor that its floor links, directly or through another floor.
Every form of include is read: quotes or angle brackets, blanks anywhere, and paths relative to
the including file's folder, which may not cross into another floor (the compiler would not
check them). Files directly in src/ (main.cpp) sit on top and may include any floor.

Usage: check_layers.py [project folder]   (the folder that holds src/; default: this project)
"""
import os
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]*)[>"]')
SOURCE_SUFFIXES = {'.h', '.hh', '.hpp', '.hxx', '.inl', '.ipp', '.c', '.cc', '.cpp', '.cxx'}
CALL = re.compile(r'\b(yfe_floor|add_library|target_link_libraries)\s*\(', re.IGNORECASE)
LINK_KEYWORDS = {'PUBLIC', 'PRIVATE', 'INTERFACE', 'LINK_PUBLIC', 'LINK_PRIVATE',
                 'LINK_INTERFACE_LIBRARIES', 'debug', 'optimized', 'general'}


def cmake_calls(text):
    """(command, arguments) of each call of interest, comments dropped."""
    text = re.sub(r'#[^\n]*', '', text)
    for match in CALL.finditer(text):
        depth, end = 1, match.end()
        while end < len(text) and depth:
            depth += {'(': 1, ')': -1}.get(text[end], 0)
            end += 1
        yield match.group(1).lower(), text[match.end():end - 1].split()


def read_floors(src):
    """The floors of src/, each with its targets and the targets it links."""
    floors = {}
    for cmake in sorted(src.glob('*/CMakeLists.txt')):
        targets, links = set(), set()
        for command, args in cmake_calls(cmake.read_text()):
            if not args:
                continue
            if command == 'yfe_floor':
                targets |= {args[0], args[0] + '_static'}
                in_links = False
                for arg in args[1:]:
                    if arg in ('SOURCES', 'LINKS'):
                        in_links = arg == 'LINKS'
                    elif in_links:
                        links.add(arg)
            elif command == 'add_library':
                targets.add(args[0])
            else:
                links |= {arg for arg in args[1:] if arg not in LINK_KEYWORDS}
        floors[cmake.parent.name] = (targets, links)
    return floors


def linked_floors(floors):
    """Each floor with the floors it may include: itself and all it links, however deep."""
    floor_of_target = {target: name for name, (targets, _) in floors.items() for target in targets}
    direct = {name: {floor_of_target[link] for link in links if link in floor_of_target}
              for name, (_, links) in floors.items()}
    reach = {}
    for name in floors:
        seen, todo = {name}, [name]
        while todo:
            for below in direct[todo.pop()] - seen:
                seen.add(below)
                todo.append(below)
        reach[name] = seen
    return reach


def included_floors(src, source, delimiter, written):
    """(floors, beside): the floors that may hold what the include names, and whether it was
    found from the including file's folder. The floors are [] for a header outside src/ (a
    system header), [None] for a file of src/ outside the floors and ['src/'] for a path from
    the file's folder that leaves src/."""
    beside = Path(os.path.normpath(source.parent / written))
    plain = Path(os.path.normpath(written))
    from_folder = delimiter == '"' or written.startswith(('./', '../'))
    # A path that climbs ("../x", "a/../../x") is found from the file's folder or not at all.
    if (from_folder and beside.exists()) or plain.parts[0] == '..':
        try:
            parts = beside.relative_to(src).parts
        except ValueError:
            return ['src/'], True
        return [parts[0] if len(parts) > 1 else None], True
    if len(plain.parts) > 1 and (src / plain.parts[0]).is_dir():
        return [plain.parts[0]], False
    # A header by its bare name, from a floor that gives its own folder to the floors above.
    return [folder.name for folder in sorted(src.iterdir()) if (folder / plain).is_file()], False


def offences(root):
    src = (root / 'src').resolve()
    floors = read_floors(src)
    reach = linked_floors(floors)
    for source in sorted(src.rglob('*')):
        if source.suffix not in SOURCE_SUFFIXES or not source.is_file():
            continue
        where = source.relative_to(src)
        if len(where.parts) == 1:
            continue  # on top of every floor
        floor = where.parts[0]
        if floor not in floors:
            yield f'src/{where}: src/{floor} is not a floor: it has no CMakeLists.txt'
            continue
        for number, line in enumerate(source.read_text(errors='replace').splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            delimiter, written = match.groups()
            if not written.strip():
                continue
            targets, beside = included_floors(src, source, delimiter, written)
            if not targets:
                continue
            place = f'src/{where}:{number}: {line.strip()}'
            linked = [target for target in targets if target in reach[floor]]
            if linked and beside and linked[0] != floor:
                yield f'{place}: a relative path into {linked[0]}; write "{linked[0]}/..."'
            elif linked:
                continue
            elif targets[0] == 'src/':
                yield f'{place}: reaches outside src/'
            elif targets[0] is None:
                yield f'{place}: reaches a file of src/ outside the floors'
            else:
                yield f'{place}: {floor} includes {targets[0]}, which it does not link'


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent)
    found = list(offences(root))
    for offence in found:
        print(offence)
    if found:
        print(f'check-layers: {len(found)} include(s) reach a floor not linked')
        return 1
    print('check-layers: every include stays within the floors linked')
    return 0


if __name__ == '__main__':
    sys.exit(main())
