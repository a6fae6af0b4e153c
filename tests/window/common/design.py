"""The window's design as the program was built with it, read from the
design.json that tools/DesignJson.cpp writes at build time, in the forms the
scripted tests use: figures relative to the client area."""
import json


class Design:
    def __init__(self, path):
        with open(path, encoding="utf-8") as file:
            design = json.load(file)
        self.client = tuple(design["client"])
        self.title = design["title"]
        self.box_names = tuple(design["boxes"])
        self.box_accessible_names = tuple(design["box_accessible_names"])
        self.label_name = design["label"]
        self.rects = {name: tuple(rect) for name, rect in design["controls"].items()}
        self.boxes = [self.rects[name] for name in self.box_names]
        self.label = self.rects[self.label_name]
        self.label_background = tuple(design["label_background"])
        spots, areas = design["spots"], design["areas"]
        self.band_spot = tuple(spots["band"])
        self.label_spot = tuple(spots["label"])
        # Each box's tint, read at its corner spot.
        self.box_spots = [(x + spots["box_corner"][0], y + spots["box_corner"][1]) for x, y, _, _ in self.boxes]
        self.band_area = points(areas["band"])
        # Relative to a box's top-left.
        self.box_corner_area = points(areas["box_corner"])
        # The label's menu, top to bottom, without its separators.
        self.label_menu = [MenuEntry(entry) for entry in design["label_menu"] if entry]

    def menu_entry(self, name):
        return next(entry for entry in self.label_menu if entry.name == name)

    def label_middle(self):
        x, y, width, height = self.label
        return x + min(width, self.client[0]) // 2, y + height // 2


class MenuEntry:
    def __init__(self, entry):
        self.name = entry["name"]
        self.needs_colour = entry["needs_colour_on_clipboard"]
        # Disabled while Set as Reference keeps no colour.
        self.needs_reference = entry["needs_reference"]
        marked = entry["text"]
        # As shown, and the key that chooses it in the open menu.
        self.text = marked.replace("&", "", 1)
        at = marked.find("&")
        self.letter = marked[at + 1].lower() if at >= 0 else None


def points(rect):
    x, y, width, height = rect
    return [(x + dx, y + dy) for dy in range(height) for dx in range(width)]
