#!/usr/bin/env python3
"""Writes the word list's names that only the headers know: the public functions of the application's classes and
helpers, the enumerations and constants, and the keys that the device's profile stores.

    function_names.py OUTPUT.cpp GROUP=HEADER[,HEADER...] ...

Each group is one of:
  class:PREFIX:CLASS     the public member functions of CLASS, as PREFIX.NAME
  managers:PREFIX        for each class NAMEManager, its public member functions, as PREFIX.name.FUNCTION
  helpers:PREFIX         the functions of each namespace helper::NAME, as PREFIX.NAME.FUNCTION
  enum:PREFIX:ENUM       the values of ENUM, as PREFIX.VALUE
  constants:PREFIX       each enumeration's values as PREFIX.ENUM.VALUE, each other constant as PREFIX.NAME
  keys:PREFIX            the keys in "storage.set" and "read" calls, as PREFIX.KEY
The order of the groups is kept, and within a group the order of the headers.
"""

import pathlib
import re
import sys

COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
STRING = re.compile(r'"(?:[^"\\\n]|\\.)*"')
CLASS = re.compile(r"\b(class|struct)\s+(\w+)(?:\s+final)?\s*(?::[^{;]*)?\{")
NAMESPACE = re.compile(r"\bnamespace\s+([\w:]+)\s*\{")
FUNCTION = re.compile(r"(?:^|[;{}:]|\n)\s*(?:template\s*<[^;{}]*?>\s*)?"
                      r"(?:(?:static|virtual|inline|constexpr|explicit|friend|\[\[nodiscard\]\])\s+)*"
                      r"(?:[\w:<>,\s\*&]+?[\s\*&]+)?(~?\w+)\s*\((?![^()]*\)\s*\()")
ENUM = re.compile(r"\benum\s+(?:class\s+)?(\w+)(?:\s*:\s*[\w:]+)?\s*\{([^}]*)\}")
CONSTANT = re.compile(r"\binline\s+constexpr\s+[\w:<>,\s]+?\b(\w+)(?:\s*\{|\s*=)")
KEY = re.compile(r'(?:storage\.set|read(?:<[^>]*>)?|text|getFormatField)\(\s*"([^"]+)"')
NOT_FUNCTIONS = {"if", "for", "while", "switch", "return", "sizeof", "decltype", "static_assert", "operator",
                 "alignas", "noexcept", "catch"}


def plain(text):
    """The text without comments and with every string emptied, so that braces inside them count for nothing."""
    text = COMMENT.sub(" ", text)
    return STRING.sub('""', text)


def body(text, start):
    """The text between the brace before `start` and its partner."""
    depth = 1
    at = start
    while depth and at < len(text):
        if text[at] == "{":
            depth += 1
        elif text[at] == "}":
            depth -= 1
        at += 1
    return text[start:at - 1]


def top_level(text):
    """The text outside every nested brace."""
    out, depth = [], 0
    for letter in text:
        if letter == "{":
            depth += 1
            out.append(";" if depth == 1 else "")
        elif letter == "}":
            depth -= 1
            out.append(";" if depth == 0 else "")
        elif depth == 0:
            out.append(letter)
    return "".join(out)


def functions(declarations, owner=None):
    names = []
    for match in FUNCTION.finditer(declarations):
        name = match.group(1)
        if name in NOT_FUNCTIONS or name == owner or name.startswith("~") or name[0].isupper() and owner is None:
            continue
        if name not in names:
            names.append(name)
    return names


def public_part(kind, text):
    """The public declarations of a class body."""
    parts, public = [], kind == "struct"
    for piece in re.split(r"\b(public|private|protected)\s*:", text):
        if piece in ("public", "private", "protected"):
            public = piece == "public"
        elif public:
            parts.append(piece)
    return top_level("".join(parts))


def classes(text):
    for match in CLASS.finditer(text):
        yield match.group(1), match.group(2), body(text, match.end())


def members(text, wanted):
    for kind, name, inside in classes(text):
        if name == wanted:
            return [f for f in functions(public_part(kind, inside), owner=name) if f != "operator"]
    return []


def main():
    output = pathlib.Path(sys.argv[1])
    words = []
    for argument in sys.argv[2:]:
        group, _, headers = argument.partition("=")
        kind, _, rest = group.partition(":")
        prefix, _, name = rest.partition(":")
        texts = [plain(pathlib.Path(header).read_text(encoding="utf-8")) for header in headers.split(",")]
        raw = [pathlib.Path(header).read_text(encoding="utf-8") for header in headers.split(",")]
        for text, source in zip(texts, raw):
            if kind == "class":
                words += [f"{prefix}.{f}" for f in members(text, name)]
            elif kind == "managers":
                for class_kind, class_name, inside in classes(text):
                    if class_name.endswith("Manager") and class_name != "Manager":
                        key = class_name[0].lower() + class_name[1:-len("Manager")]
                        words += [f"{prefix}.{key}.{f}" for f in
                                  functions(public_part(class_kind, inside), owner=class_name) if f != "operator"]
            elif kind == "helpers":
                for match in NAMESPACE.finditer(text):
                    parts = match.group(1).split("::")
                    if len(parts) >= 2 and parts[-2] == "helper":
                        words += [f"{prefix}.{parts[-1]}.{f}" for f in functions(top_level(body(text, match.end())))]
            elif kind == "enum":
                for match in ENUM.finditer(text):
                    if match.group(1) == name:
                        words += [f"{prefix}.{value}" for value in enumerators(match.group(2))]
            elif kind == "constants":
                for match in ENUM.finditer(text):
                    words += [f"{prefix}.{match.group(1)}.{value}" for value in enumerators(match.group(2))]
                words += [f"{prefix}.{match.group(1)}" for match in CONSTANT.finditer(text)]
            elif kind == "keys":
                for key in KEY.findall(COMMENT.sub(" ", source)):
                    if f"{prefix}.{key}" not in words:
                        words.append(f"{prefix}.{key}")
            else:
                sys.exit(f"function_names.py: no such group: {kind}")
    lines = ["// Made by the build from the headers: do not edit.", "", "#include <span>", "#include <string_view>",
             "", "namespace korvane {", "", "std::span<const std::string_view> builtNames() {",
             "    static constexpr std::string_view names[] = {"]
    lines += [f'        "{word}",' for word in words]
    lines += ["    };", "    return names;", "}", "", "}  // namespace korvane", ""]
    text = "\n".join(lines)
    if not output.exists() or output.read_text(encoding="utf-8") != text:
        output.write_text(text, encoding="utf-8")


def enumerators(text):
    values = []
    for part in text.split(","):
        value = part.split("=")[0].strip()
        if re.fullmatch(r"\w+", value):
            values.append(value)
    return values


if __name__ == "__main__":
    main()
