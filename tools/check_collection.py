#!/usr/bin/env python3
"""Checks one built-in collection source file.

The source keeps one record per line; the application joins the lines
(drops every line feed) to get the typing text.  Usage:

  check_collection.py FILE INDEX
"""
import sys

# index: (title, subtitle or None for "any", records, headings, flag, bytes, more_fields, two_fields, tabs)
TABLE = {
    0: ("英語辞書(A〜L)", "A〜L", 473, 11, 0, 52060, 2, 0, False),
    1: ("英語辞書(M〜Z)", "M〜Z", 474, 10, 0, 51891, 1, 0, False),
    2: ("英熟語集", "", 293, 0, 1, 34361, 1, 0, False),
    3: ("基本構文(100)", "現在形/過去形/比較/分詞構文/仮定法/他...", 105, 0, 0, 16071, 0, 0, False),
    4: ("不規則動詞", "原型 過去形 過去分詞", 150, 3, 0, 3450, 0, 0, False),
    5: ("TOEIC英単語集", "TOEICにでる英単語", 601, 3, 1, 21792, 1, 0, False),
    6: ("英会話集1", "一言英会話", 162, 0, 1, 8888, 1, 0, False),
    7: ("英会話集2", "一言英会話", 147, 0, 1, 10451, 1, 0, False),
    8: ("ことわざ集1", "", 367, 0, 1, 32285, 2, 0, True),
    9: ("ことわざ集2", "世界のことわざ", 367, 0, 1, 31698, 4, 2, False),
    10: ("名言集(短い)", "", 146, 0, 1, 14302, 0, 0, True),
    11: ("名言集(長い)", None, 155, 39, 0, 12188, 0, 2, False),
    12: ("映画英語", "映画やビデオの英会話", 244, 0, 0, 11467, 5, 0, False),
    13: ("英語歌詞", None, 171, 25, 0, 12112, 0, 0, False),
    14: ("聖書英語", "聖書に出てくる言葉", 73, 0, 0, 7951, 1, 0, False),
}


def main():
    path, index = sys.argv[1], int(sys.argv[2])
    title, subtitle, records, headings, flag, size, more, two, tabs = TABLE[index]
    raw = open(path, encoding="utf-8").read()
    text = raw.replace("\n", "")
    errors = []
    if text.count("*") != 1:
        errors.append("the text must hold exactly one '*' (the trailer)")
    body, _, trailer = text.partition("*")
    if trailer != str(flag):
        errors.append(f"trailer must be '*{flag}', found '*{trailer}'")
    if not body.endswith(":"):
        errors.append("the last record must end with ':'")
    recs = body.split(":")[:-1]
    head = recs[0].split(";")
    if head[0] != "" or head[1:2] != [title] or (subtitle is not None and (head + [""])[2] != subtitle):
        errors.append(f"header record must be ';{title};{subtitle}', found '{recs[0]}'")
    later = recs[1:]
    n_head = sum(1 for r in later if r.split(";")[0] == "")
    n_more = sum(1 for r in recs if len(r.split(";")) > 3)
    n_two = sum(1 for r in later if r.split(";")[0] != "" and len(r.split(";")) == 2)
    n_short = sum(1 for r in later if len(r.split(";")) < 2)
    if len(later) != records:
        errors.append(f"records after the header: {len(later)}, want {records}")
    if n_head != headings:
        errors.append(f"section headings: {n_head}, want {headings}")
    if n_more != more:
        errors.append(f"records with more than three fields: {n_more}, want {more}")
    if n_two != two:
        errors.append(f"entries with exactly two fields: {n_two}, want {two}")
    if n_short:
        errors.append(f"{n_short} records with fewer than two fields")
    if tabs and "\t" not in body:
        errors.append("some fields of this collection must contain a tab character")
    if not tabs and "\t" in body:
        errors.append("this collection must not contain tab characters")
    for ln, r in enumerate(later, 2):
        f = r.split(";")
        e = f[0]
        if e == "":
            if len(f) != 3:
                errors.append(f"record {ln}: a heading has exactly three fields")
            continue
        if e != e.strip():
            errors.append(f"record {ln}: English field has a leading or trailing blank: {e!r}")
        bad = [c for c in e if not (32 <= ord(c) < 127) or c in "&"]
        if bad:
            errors.append(f"record {ln}: English field has characters that are not typeable: {bad!r} in {e!r}")
        if "  " in e:
            errors.append(f"record {ln}: double blank in English field: {e!r}")
        for x in f[1:3]:
            if "\r" in x:
                errors.append(f"record {ln}: carriage return in a field")
    lines = raw.split("\n")
    for ln, l in enumerate(lines, 1):
        if l and not (l.endswith(":") or l.startswith("*")):
            errors.append(f"line {ln}: each line is one record ending with ':' (or the trailer line)")
    blen = len(text.encode("utf-8"))
    if not (0.8 * size <= blen <= 1.2 * size):
        errors.append(f"size {blen} bytes is not within 20% of {size}")
    seen = {}
    for r in later:
        e = r.split(";")[0]
        if e and e in seen and index != 13:
            errors.append(f"duplicate English text: {e!r}")
        seen[e] = 1
    print(f"records {len(later)}, headings {n_head}, >3 fields {n_more}, 2 fields {n_two}, bytes {blen} (target {size})")
    if errors:
        print("\n".join(errors[:60]))
        print(f"FAILED with {len(errors)} problems")
        sys.exit(1)
    print("OK")


main()
