#!/usr/bin/env python3
"""Checks the include structure of a source tree (default: src/ beside this folder).

Fails when folders include each other in a cycle (a includes b, b includes ... a) or when a
file outside a ui/ folder includes Qt. Each finding names the files that make it."""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)
QT = re.compile(r'^Q[A-Za-z]*(/|$)|^Qt')


def dateien(wurzel):
    for ordner, _, namen in os.walk(wurzel):
        for name in sorted(namen):
            if name.endswith(('.cpp', '.h')):
                pfad = os.path.join(ordner, name)
                yield os.path.relpath(ordner, wurzel).replace(os.sep, '/'), pfad


def ist_ui(ordner):
    return ordner == 'ui' or ordner.endswith('/ui') or '/ui/' in ordner


def kanten_und_qt(wurzel):
    kanten = {}  # (von, nach) -> an example "file: include"
    qt = []
    for ordner, pfad in dateien(wurzel):
        text = open(pfad, encoding='utf-8', errors='replace').read()
        for art, ziel in INCLUDE.findall(text):
            if art == '<':
                if QT.match(ziel) and not ist_ui(ordner):
                    qt.append(f'{os.path.relpath(pfad, wurzel)}: <{ziel}>')
                continue
            zielordner = os.path.dirname(ziel)
            if zielordner and zielordner != ordner and os.path.isdir(os.path.join(wurzel, zielordner)):
                kanten.setdefault((ordner, zielordner), f'{os.path.relpath(pfad, wurzel)}: "{ziel}"')
    return kanten, qt


def zyklen(kanten):
    """The strongly connected components with more than one folder (Tarjan)."""
    nachbarn = {}
    for von, nach in kanten:
        nachbarn.setdefault(von, []).append(nach)
        nachbarn.setdefault(nach, [])
    index, tief, stapel, auf_stapel, ergebnis = {}, {}, [], set(), []

    def besuchen(v):
        index[v] = tief[v] = len(index)
        stapel.append(v)
        auf_stapel.add(v)
        for w in nachbarn[v]:
            if w not in index:
                besuchen(w)
                tief[v] = min(tief[v], tief[w])
            elif w in auf_stapel:
                tief[v] = min(tief[v], index[w])
        if tief[v] == index[v]:
            teil = []
            while True:
                w = stapel.pop()
                auf_stapel.discard(w)
                teil.append(w)
                if w == v:
                    break
            if len(teil) > 1:
                ergebnis.append(sorted(teil))

    sys.setrecursionlimit(10000)
    for v in sorted(nachbarn):
        if v not in index:
            besuchen(v)
    return ergebnis


def main():
    wurzel = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', 'src')
    kanten, qt = kanten_und_qt(wurzel)
    fehler = False
    for teil in zyklen(kanten):
        fehler = True
        print('Include-Zyklus zwischen den Ordnern ' + ', '.join(teil) + ':', file=sys.stderr)
        for (von, nach), beispiel in sorted(kanten.items()):
            if von in teil and nach in teil:
                print(f'  {von} -> {nach}  ({beispiel})', file=sys.stderr)
    for fund in qt:
        fehler = True
        print(f'Qt außerhalb eines ui-Ordners: {fund}', file=sys.stderr)
    return 1 if fehler else 0


if __name__ == '__main__':
    sys.exit(main())
