"""Loads the sound recipes and resolves them into concrete, self-contained jobs.

A recipe file holds families; a family holds shared parameters, layers and
variants. Resolving a variant replaces every "$name" by its parameter and
evaluates every "=expression", so that the renderer only ever sees numbers and
plain strings, and so that the hash of a resolved job changes exactly when what
it would render changes.
"""

import ast
import hashlib
import json
import math
import operator
import os
import re

# Where each kind of sound lands in the output folder.
FOLDERS = {"cue": "Sound", "voice": "Sound", "music": "Music", "ambiance": "Ambiance"}

_NOTE = re.compile(r"^([A-Ga-g])(#|s|b)?(-?\d)$")
_SEMITONE = {"c": -9, "d": -7, "e": -5, "f": -4, "g": -2, "a": 0, "b": 2}


def note_hz(text):
    """Frequency of a note name such as "C5", "F#4", "Fs4" or "Bb3" (A4 = 440 Hz), or None."""
    m = _NOTE.match(text)
    if not m:
        return None
    letter, accidental, octave = m.groups()
    semis = _SEMITONE[letter.lower()] + 12 * (int(octave) - 4)
    if accidental in ("#", "s"):
        semis += 1
    elif accidental == "b":
        semis -= 1
    return 440.0 * 2.0 ** (semis / 12.0)


class RecipeError(Exception):
    pass


_BINOPS = {ast.Add: operator.add, ast.Sub: operator.sub, ast.Mult: operator.mul,
           ast.Div: operator.truediv, ast.Pow: operator.pow, ast.Mod: operator.mod}
_UNOPS = {ast.USub: operator.neg, ast.UAdd: operator.pos}
_FUNCS = {"min": min, "max": max, "round": round, "abs": abs, "sqrt": math.sqrt,
          # semitone ratio, so "=f*st(7)" is a fifth above f
          "st": lambda n: 2.0 ** (n / 12.0)}


def evaluate(expr, params, where):
    """Evaluates a small arithmetic expression over the parameters; nothing else is allowed."""

    def ev(node):
        if isinstance(node, ast.Expression):
            return ev(node.body)
        if isinstance(node, ast.Constant) and isinstance(node.value, (int, float)):
            return node.value
        if isinstance(node, ast.BinOp) and type(node.op) in _BINOPS:
            return _BINOPS[type(node.op)](ev(node.left), ev(node.right))
        if isinstance(node, ast.UnaryOp) and type(node.op) in _UNOPS:
            return _UNOPS[type(node.op)](ev(node.operand))
        if isinstance(node, ast.Name):
            if node.id in params:
                value = params[node.id]
                if isinstance(value, str):
                    hz = note_hz(value)
                    if hz is None:
                        raise RecipeError(f"{where}: parameter {node.id} is not a number")
                    return hz
                return value
            hz = note_hz(node.id)
            if hz is not None:
                return hz
            raise RecipeError(f"{where}: unknown name {node.id!r} in {expr!r}")
        if (isinstance(node, ast.Call) and isinstance(node.func, ast.Name)
                and node.func.id in _FUNCS and not node.keywords):
            return _FUNCS[node.func.id](*[ev(a) for a in node.args])
        raise RecipeError(f"{where}: unsupported expression {expr!r}")

    try:
        tree = ast.parse(expr, mode="eval")
    except SyntaxError as exc:
        raise RecipeError(f"{where}: bad expression {expr!r}") from exc
    value = ev(tree)
    # Rounded so that the hash does not depend on the last bit of a float.
    return round(float(value), 9)


def substitute(value, params, where):
    if isinstance(value, str):
        if value.startswith("$"):
            key = value[1:]
            if key not in params:
                raise RecipeError(f"{where}: unknown parameter {value!r}")
            return substitute(params[key], params, where)
        if value.startswith("="):
            return evaluate(value[1:], params, where)
        return value
    if isinstance(value, list):
        return [substitute(v, params, where) for v in value]
    if isinstance(value, dict):
        return {k: substitute(v, params, where) for k, v in value.items()}
    return value


# Keys of a family (or of one variant) that describe the sound; everything else in a
# variant is a parameter override.
_BODY_KEYS = ("layers", "fx", "loop", "music", "level", "kind")


def _resolve_params(raw, where):
    params = {}
    for key, value in raw.items():
        params[key] = substitute(value, params, where)
    return params


def expand_family(family, file_kind, source):
    """Yields the job of every variant of one family."""
    stem = family.get("name")
    if not isinstance(stem, str) or not stem:
        raise RecipeError(f"{source}: a family without a name")
    variants = family.get("variants")
    if variants is None:
        variants = {"": {}}
    if not isinstance(variants, dict) or not variants:
        raise RecipeError(f"{source}: {stem}: variants must be a non-empty object")
    for index, (key, override) in enumerate(variants.items()):
        name = stem + key
        where = f"{source}: {name}"
        raw = dict(family.get("params", {}))
        raw["i"] = index
        raw["k"] = int(key) if key.isdigit() else index
        for k, v in override.items():
            if k not in _BODY_KEYS:
                raw[k] = v
        params = _resolve_params(raw, where)
        body = {}
        for k in _BODY_KEYS:
            if k in override:
                body[k] = override[k]
            elif k in family:
                body[k] = family[k]
        kind = body.pop("kind", file_kind)
        if kind not in FOLDERS:
            raise RecipeError(f"{where}: unknown kind {kind!r}")
        job = substitute(body, params, where)
        if "layers" not in job and "music" not in job:
            raise RecipeError(f"{where}: neither layers nor music")
        job["kind"] = kind
        job["name"] = name
        job["path"] = f"{FOLDERS[kind]}/{name}.mp3"
        yield job


def load_all(recipe_dir):
    """Every job of every recipe file, keyed by output path, in a stable order."""
    jobs = {}
    files = sorted(f for f in os.listdir(recipe_dir) if f.endswith(".json"))
    if not files:
        raise RecipeError(f"no recipe files in {recipe_dir}")
    for fname in files:
        with open(os.path.join(recipe_dir, fname), encoding="utf-8") as fh:
            try:
                data = json.load(fh)
            except json.JSONDecodeError as exc:
                raise RecipeError(f"{fname}: {exc}") from exc
        kind = data.get("kind", "cue")
        for family in data.get("families", []):
            for job in expand_family(family, kind, fname):
                if job["path"] in jobs:
                    raise RecipeError(f"{fname}: {job['path']} is defined twice")
                job["source"] = fname
                jobs[job["path"]] = job
    return jobs


def job_hash(job, salt):
    # The source file name is left out: moving a family to another file changes nothing.
    data = {k: v for k, v in job.items() if k != "source"}
    text = json.dumps(data, sort_keys=True, separators=(",", ":"))
    return hashlib.sha256((salt + "\n" + text).encode("utf-8")).hexdigest()[:20]
