#!/usr/bin/python3
"""Joins the city and the levels into the two built-in documents that the backend client loads.

usage: join-data.py OUTPUT_FOLDER

The sources are described in assets/README.md. A source that contradicts another stops the build.
"""

import itertools
import json
import sys
from pathlib import Path

ASSETS = Path(__file__).resolve().parent.parent / "assets"
NO_REWARD = {"diamonds": 0, "lifeReward": 0, "teaTableReward": "", "voucherReward": ""}


def read(name):
    try:
        return json.loads((ASSETS / name).read_text(encoding="utf-8"))
    except (OSError, ValueError) as error:
        sys.exit(f"assets/{name}: {error}")


class City:
    """What city.json says of each place, at the position where places.json has drawn it."""

    def __init__(self):
        self.city = read("data/city.json")
        self.places = read("data/places.json")
        self.sponsors = read("data/sponsors.json")
        self.chest_price = read("data/JSON/gameSettings.json")["priceChestOpen"]

    def gps(self, point, picture):
        """Pictures count y downwards; the game counts it upwards, with every map centred on the world map's centre."""
        world_width, world_height = self.places["world"]["size"]
        width, height = picture["size"]
        return {"lat": point[0] + (world_width - width) / 2, "lon": (world_height + height) / 2 - point[1]}

    def area(self, area_id, area):
        drawn = self.places["areas"][area_id]
        sponsor = self.sponsors[area["sponsor"]]
        hubs = {
            hub_id: {
                "id": hub_id,
                "title": area["hubs"][hub_id],
                "goldIndices": self.city["goldIndices"],
                "totalLevelCount": len(self.places["hubs"][hub_id]["levels"]),
                "GPS": self.gps(self.places["hubs"][hub_id]["pin"], drawn),
                "InGameYOffset": 0,
                "sponsor": sponsor,
            }
            for hub_id in drawn["hubs"]
        }
        chests = [
            {
                "id": f"{area_id}_chest_{number}",
                "title": chest["title"],
                "unlockPrice": self.chest_price,
                "GPS": self.gps(point, drawn),
                "sponsor": sponsor,
                "Content": {"Reward": NO_REWARD | chest["reward"]},
            }
            for number, (chest, point) in enumerate(zip(area["chests"], drawn["chests"], strict=True), 1)
        ]
        info_points = [
            {"id": f"{area_id}_info_{number}", "GPS": self.gps(point, drawn), "Content": content}
            for number, (content, point) in enumerate(zip(area["infoPoints"], drawn["infoPoints"], strict=True), 1)
        ]
        return {
            "id": area_id,
            "title": area["title"],
            "GPS": self.gps(drawn["pin"], self.places["world"]),
            "sponsor": sponsor,
            "hubList": hubs,
            "treasureChestList": chests,
            "infoPointList": info_points,
        }

    def areas(self):
        return {area_id: self.area(area_id, area) for area_id, area in self.city["areas"].items()}


def read_levels(catalogue):
    levels = {}
    for level_id in itertools.chain(*catalogue.values()):
        if level_id in levels:
            sys.exit(f"assets/levels/catalogue.json: {level_id} is listed twice")
        # The level editor saves the same format under another extension, and its file wins.
        saved = f"levels/{level_id}.txt"
        levels[level_id] = read(saved if (ASSETS / saved).exists() else f"levels/{level_id}.json")
        if levels[level_id].get("id") != level_id:
            sys.exit(f'assets/levels/{level_id}.json: its "id" is not its name')
    return levels


def main(output):
    city = City()
    catalogue = read("levels/catalogue.json")
    levels = read_levels(catalogue)
    game_data = {
        "areaList": city.areas(),
        "allLevelInfo": {
            level_id: {
                "id": level_id,
                "title": level["title"],
                "isGolden": level_id in catalogue["golden"],
                "sponsor": sponsor,
            }
            for (level_id, level), sponsor in zip(levels.items(), itertools.cycle(city.sponsors.values()))
        },
        "levelOrder": catalogue["normal"],
        "goldenLevelOrder": catalogue["golden"],
    }
    output.mkdir(parents=True, exist_ok=True)
    for name, document in (("gameDataHalloween", game_data), ("levels", {"levelData": levels})):
        (output / f"{name}.json").write_text(json.dumps(document, ensure_ascii=False), encoding="utf-8")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(Path(sys.argv[1]))
