"""A rig: an SVG picture whose marked groups can be moved, and which may take in other SVG files."""

import re
import xml.etree.ElementTree as ElementTree
from xml.sax.saxutils import escape, quoteattr

from tools import MediaError

# What a joint can do, and the value at which it does nothing: move, turn, scale, squash, fade.
NEUTRAL = {"x": 0, "y": 0, "r": 0, "s": 1, "sx": 1, "sy": 1, "a": 1}


def _parse(path, prefix):
    """Reads a file, with its ids made its own: two pictures often give one name to different gradients."""
    try:
        text = re.sub(r' xmlns(:\w+)?="[^"]*"', "", path.read_text()).replace("xlink:href", "href")
        return ElementTree.fromstring(re.sub(r'( id="|url\(#|href="#)', rf"\g<1>{prefix}-", text))
    except (OSError, ElementTree.ParseError) as error:
        raise MediaError(f"{path}: {error}") from None


def _opening(tag, attributes):
    return f"<{tag}{''.join(f' {name}={quoteattr(value)}' for name, value in attributes.items())}>"


def _draw(parts, pose):
    return "".join(part if isinstance(part, str) else part(pose) for part in parts)


class Rig:
    """Draws any pose as a self-contained SVG. A pose maps "joint.property" to a number and a choice to a name.

    The file is compiled once into parts: text for what never moves, and functions of the pose for what does.
    """

    def __init__(self, path):
        self.files = [path]
        self.rest = {}
        self.choices = {}
        root = _parse(path, "rig")
        self._attributes = root.attrib
        self._parts = self._children(root, path)

    def draw(self, pose, width, height):
        size = {"xmlns": "http://www.w3.org/2000/svg", "width": str(width), "height": str(height)}
        return f"{_opening('svg', self._attributes | size)}{_draw(self._parts, pose)}</svg>"

    def _children(self, element, path):
        return [part for child in element for part in self._compile(child, path)]

    def _compile(self, element, path):
        if element.tag == "image":
            tag, inside = "g", self._picture((path.parent / element.attrib.pop("href")).resolve(),
                                             element.get("data-without"))
        elif "data-choice" in element.attrib:
            tag, inside = "g", [self._choice(element, path)]
        else:
            tag, inside = element.tag, [escape(element.text or "").strip(), *self._children(element, path)]
        if "data-joint" in element.attrib:
            inside = [self._joint(element, inside)]
        return [_opening(tag, element.attrib), *inside, f"</{tag}>"]

    def _picture(self, path, unwanted_paint):
        """Another file's content, with its pivot (by default its centre) at the origin."""
        if path not in self.files:
            self.files.append(path)
        prefix = f"p{self.files.index(path)}"
        root = _parse(path, prefix)
        for shape in root.iterfind(f".//*[@fill='url(#{prefix}-{unwanted_paint})']"):
            shape.set("fill", "none")
        width, height = float(root.attrib.pop("width")), float(root.attrib.pop("height"))
        left, top, box_width, _ = map(float, root.attrib.pop("viewBox").split())
        centre = f"{left + box_width / 2} {top + height * box_width / width / 2}"
        x, y = map(float, root.get("data-pivot", centre).split())
        root.set("transform", f"scale({width / box_width}) translate({-x} {-y})")
        return [_opening("g", root.attrib), *self._children(root, path), "</g>"]

    def _choice(self, element, path):
        name = element.get("data-choice")
        options = {child.attrib["data-name"]: self._compile(child, path) for child in element}
        self.choices[name] = list(options)
        self.rest[name] = self.choices[name][0]
        return lambda pose: _draw(options[pose[name]], pose)

    def _joint(self, element, inside):
        name = element.get("data-joint")
        keys = [f"{name}.{prop}" for prop in NEUTRAL]
        for key, value in zip(keys, NEUTRAL.values()):
            self.rest.setdefault(key, value)
        for prop, value in (setting.split("=") for setting in element.get("data-rest", "").split()):
            self.rest[f"{name}.{prop}"] = float(value)

        def draw(pose):
            x, y, turn, scale, wide, tall, alpha = (pose[key] for key in keys)
            if min(scale, alpha, abs(wide), abs(tall)) < 0.01:
                return ""
            transform = f"translate({x:.2f} {y:.2f}) rotate({turn:.2f}) scale({scale * wide:.4f} {scale * tall:.4f})"
            return f'<g transform="{transform}" opacity="{min(alpha, 1):.3f}">{_draw(inside, pose)}</g>'

        return draw
