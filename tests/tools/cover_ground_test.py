"""The scene maker picks each hiding spot's cover from the set that suits the ground under it: the story's
water covers inside the spots file's water outlines, its land covers elsewhere."""

import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools" / "scenes"))
import make_scenes  # noqa: E402

# A pond shaped like a U, so that its middle notch is land: a spot there must not count as water.
POND = [[0, 0], [300, 0], [300, 200], [200, 200], [200, 100], [100, 100], [100, 200], [0, 200]]


class CoverGroundTest(unittest.TestCase):
    def test_ground_follows_the_water_outlines(self):
        cases = [((50, 150), "water"), ((250, 50), "water"), ((150, 150), "land"), ((150, 50), "water"),
                 ((400, 50), "land"), ((150, 250), "land")]
        for point, ground in cases:
            with self.subTest(point=point):
                self.assertEqual(make_scenes.ground_at(point, {"water": [POND]}), ground)

    def test_a_spots_file_without_water_is_all_land(self):
        self.assertEqual(make_scenes.ground_at((150, 50), {}), "land")

    def test_each_ground_draws_from_its_own_covers(self):
        water = make_scenes.cover_pictures("NightSky", "water")
        land = make_scenes.cover_pictures("NightSky", "land")
        self.assertTrue(water and land)
        self.assertTrue(all(picture.parent.name == "Water" for picture in water))
        self.assertFalse(set(water) & set(land))

    def test_water_spots_in_a_story_without_water_covers_are_an_error(self):
        with self.assertRaises(SystemExit) as raised:
            make_scenes.cover("NoSuchStory", 0, (0, 0), (100, 100), "character", None, "water")
        self.assertIn("no water covers", str(raised.exception.code))


if __name__ == "__main__":
    unittest.main()
