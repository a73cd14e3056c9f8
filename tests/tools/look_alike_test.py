"""The scene maker refuses an act that shows the shape of a thing to find anywhere else: in its picture or
in the story's scenery and moving pieces, in any colour."""

import json
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools" / "scenes"))
import make_scenes  # noqa: E402


class LookAlikeTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        root = pathlib.Path(self.folder.name)
        self.addCleanup(make_scenes.use_content, make_scenes.CONTENT)
        make_scenes.use_content(root)
        self.source = root / "Source"

    def tearDown(self):
        self.folder.cleanup()

    def describe(self, path, figures):
        file = self.source / path
        file.parent.mkdir(parents=True, exist_ok=True)
        shapes = [{"use": figure, "at": [10, 10], "colors": {"cap": colour}} for figure, colour in figures]
        file.write_text(json.dumps({"size": [20, 20], "shapes": shapes}))

    def test_a_shape_of_a_thing_elsewhere_in_the_act_is_named_in_any_colour(self):
        for figure in ("Cap", "Stem", "Stone", "Wing"):
            self.describe(f"Figures/Woods/{figure}.figure.json", [])
        # The mushroom to find: a cap on a stem; the cap figure is drawn from the stem's.
        self.describe("Figures/Woods/Cap.figure.json", [("Figures/Woods/Stem.figure.json", "#fff")])
        self.describe("Pictures/Woods/Collectibles/Mushroom.picture.json", [("Figures/Woods/Cap.figure.json", "#e33")])
        thing = ["Pictures/Woods/Collectibles/Mushroom.png"]
        cases = [
            ("a fair act", [("Figures/Woods/Stone.figure.json", "#999")], [], []),
            ("a yellow mushroom painted in the picture", [("Figures/Woods/Cap.figure.json", "#ff0")], [],
             ["Woods act 1: Pictures/Woods/Act1.picture.json draws Figures/Woods/Cap.figure.json, the shape of Mushroom to find",
              "Woods act 1: Pictures/Woods/Act1.picture.json draws Figures/Woods/Stem.figure.json, the shape of Mushroom to find"]),
            ("a moving piece drawn from its shape", [], [("Figures/Woods/Stem.figure.json", "#00f")],
             ["Woods act 1: Pictures/Woods/Moving/Sprite.picture.json draws Figures/Woods/Stem.figure.json, the shape of Mushroom to find"]),
        ]
        for index, (what, picture, moving, expected) in enumerate(cases):
            with self.subTest(what):
                make_scenes.figures_of.cache_clear()
                self.describe("Pictures/Woods/Act1.picture.json", picture)
                self.describe("Pictures/Woods/Moving/Sprite.picture.json", moving)
                self.assertEqual(make_scenes.look_alikes("Woods", 1, thing), expected)

    def test_the_games_acts_show_no_look_alike(self):
        make_scenes.use_content(pathlib.Path(__file__).resolve().parents[2] / "content")
        make_scenes.figures_of.cache_clear()
        for story in make_scenes.STORIES:
            for act in range(1, make_scenes.ACTS + 1):
                art_story, character, items, collectibles = make_scenes.act_art(story[0], act)
                things = ([f"Pictures/{art_story}/Character/{character}.png"] +
                          [f"Pictures/{art_story}/Items/{name}.png" for name in items] +
                          [f"Pictures/{art_story}/Collectibles/{name}.png" for name in collectibles])
                with self.subTest(story=story[0], act=act):
                    self.assertEqual(make_scenes.look_alikes(story[0], act, things), [])


if __name__ == "__main__":
    unittest.main()
